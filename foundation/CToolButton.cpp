/*
 * Draws the tool button in two layers, a themed bevel and then the picture, both following the
 * button's pressed and lit state.
 */
#include "foundation/CToolButton.h"

#include "framework/ThemePainter.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"

void CToolButton::DrawGraphic(SInt16 graphicID) {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  const bool pressed = GetHilite() != kControlNoPart;
  const ThemeState state = !IsEnabled() ? ThemeState::Inactive
                           : pressed    ? ThemeState::Pressed
                                        : ThemeState::Active;
  DrawThemeBevelButton(&frame, state, GetValue() != 0);
  auto picture = reinterpret_cast<PicHandle>(GetResource(kPictureType, graphicID));
  Rect size;
  // The bevel is already drawn, so a missing picture leaves a blank button.
  if (!picture || !QDGetPictureBounds(picture, &size)) return;
  const SInt16 width = SInt16(size.right - size.left), height = SInt16(size.bottom - size.top);
  const SInt16 shift = pressed || GetValue() != 0 ? 1 : 0;
  Rect box;
  // The sum of the edges less the width, halved, centres the picture: a frame from 0 to 24 and a
  // width of 16 give 4, or 5 when shifted.
  box.left = SInt16((frame.left + frame.right - width) / 2 + shift);
  box.top = SInt16((frame.top + frame.bottom - height) / 2 + shift);
  box.right = SInt16(box.left + width);
  box.bottom = SInt16(box.top + height);
  DrawPicture(picture, &box);
}
