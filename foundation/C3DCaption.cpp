#include "foundation/C3DCaption.h"

#include "foundation/ThemePanes.h"
#include "framework/ThemePainter.h"
#include "platform/MacRoman.h"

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
    DrawThemeText(&frame, text_, traits_.justification, IsEnabled());
  });
}
