#include "foundation/C3DCaption.h"

#include "foundation/ThemePanes.h"
#include "framework/ThemePainter.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"

C3DCaption::C3DCaption(LayoutStream& stream)
    : Pane(stream), traits_(stream.ReadTextTraits()), text_(stream.ReadPString()) {}

StringPtr C3DCaption::GetDescriptor(Str255 outDescriptor) const {
  StdToP(text_, outDescriptor);
  return outDescriptor;
}

void C3DCaption::SetDescriptor(ConstStr255Param text) {
  text_ = PToStd(text);
  Refresh();
}

void C3DCaption::DrawSelf() {
  DrawInSavedState(*this, [this](const Rect& frame, bool) {
    // A glyph reaching past the frame (a J's hook) would outlast a new text: the caption
    // erases only its frame when the text changes.
    RgnHandle saved = NewRgn(), clip = NewRgn();
    GetClip(saved);
    RectRgn(clip, &frame);
    SectRgn(clip, saved, clip);
    SetClip(clip);
    DrawThemeText(&frame, text_, traits_.justification, IsEnabled());
    SetClip(saved);
    DisposeRgn(clip);
    DisposeRgn(saved);
  });
}
