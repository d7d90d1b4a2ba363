/*
 * Adds an icon or a centred title over what StdControl draws, and settles when a press or tracking
 * is passed on as a message or a new value.
 */
#include "foundation/StdButtons.h"

#include "foundation/ControlRules.h"
#include "framework/ThemePainter.h"
#include "platform/Icons.h"

// ---- CStdButton ----

CStdButton::CStdButton(LayoutStream& stream)
    : StdControl(stream, ControlKind::BevelButton), iconID_(SInt16(GetRefCon())) {
  // The bevel replaces the layout's control and starts off.
  StopBroadcasting();
  // Done with broadcasting stopped, so that the starting value is not announced as a change.
  SetValue(0);
  StartBroadcasting();
}

void CStdButton::DrawSelf() {
  StdControl::DrawSelf();
  if (iconID_ == 0) return;
  Rect frame;
  CalcLocalFrameRect(frame);
  const Rect box = ControlRules::CenteredIconBox(frame);
  PlotCIcon(&box, GetCIcon(iconID_),
            IsActive() && IsEnabled() ? kTransformNone : kTransformDisabled);
}

// ---- CStdTextButton ----

void CStdTextButton::DrawSelf() {
  StdControl::DrawSelf();
  Rect frame;
  CalcLocalFrameRect(frame);
  const short middle = short((frame.top + frame.bottom) / 2);
  // A band 16 pixels high about the middle: a frame from 20 to 40 gives 22 to 38.
  Rect line{short(middle - 8), frame.left, short(middle + 8), frame.right};
  DrawThemeText(&line, GetTitle(), teCenter, IsActive() && IsEnabled());
}

void CStdTextButton::HotSpotResult(SInt16) {
  if (GetValue() == 0) BroadcastValueMessage();
}

// ---- CStdLiveControl ----

Boolean CStdLiveControl::TrackHotSpot(SInt16 part, Point localPt, SInt16) {
  const SInt32 before = GetValue();
  SInt32 after;
  const SInt16 released = TrackControl(part, localPt, &after);
  // Taken on any difference, even when the release falls on no part; the result reports only the
  // part.
  if (after != before) SetValue(after);
  return released != kControlNoPart;
}
