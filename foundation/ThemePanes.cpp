/*
 * Draws group boxes and edit-text frames through the theme. Each constructor reads its own fields
 * from the layout stream after the base pane's, and each DrawSelf passes a small drawing function
 * to DrawInSavedState, which supplies the frame and active state and restores the port afterwards.
 */
#include "foundation/ThemePanes.h"

#include "foundation/C3DMode.h"
#include "framework/ThemePainter.h"

namespace {

void DrawEditFrame(Rect frame, bool active) {
  RGBBackColor(&k3DWhite);
  EraseRect(&frame);
  // The theme draws its edge outside the rectangle it is given, so the inset of 2 keeps that edge
  // on the whitened area: a frame 100 wide passes 96.
  InsetRect(&frame, 2, 2);
  DrawThemeEditTextFrame(&frame, active);
}

}  // namespace

C3DPanel::C3DPanel(LayoutStream& stream) : Pane(stream), kind_(stream.ReadU8()) {}

C3DPanel::C3DPanel(const PaneInfo& info, UInt8 kind) : Pane(info), kind_(kind) {}

void C3DPanel::DrawSelf() {
  // Other kinds leave before the port's state is touched.
  if (kind_ != k3DPanelGroup && kind_ != k3DPanelEditFrame) return;
  DrawInSavedState(*this, [this](const Rect& frame, bool active) {
    if (kind_ == k3DPanelGroup) {
      DrawThemeGroupBox(&frame, false, active);
    } else {
      DrawEditFrame(frame, active);
    }
  });
}

C3DFrame::C3DFrame(LayoutStream& stream) : Pane(stream), data_(stream.ReadU8()) {}

void C3DFrame::DrawSelf() {
  DrawInSavedState(*this,
                   [](const Rect& frame, bool active) { DrawThemeGroupBox(&frame, true, active); });
}

CThreeDPanel::CThreeDPanel(LayoutStream& stream) : Pane(stream) {
  for (RGBColor& grey : grays_) grey = ByteToGray(stream.ReadU8());
  byte_ = stream.ReadU8();
  value_ = stream.ReadS16();
}

void CThreeDPanel::DrawSelf() {
  DrawInSavedState(*this, [](const Rect& frame, bool active) {
    PenNormal();
    RGBForeColor(&k3DBlack);
    DrawEditFrame(frame, active);
  });
}

CThreeDFrame::CThreeDFrame(LayoutStream& stream) : Pane(stream) {
  for (RGBColor& grey : grays_) grey = ByteToGray(stream.ReadU8());
  byte_ = stream.ReadU8();
  // Read only to move the stream past it; otherwise whatever is read next would start a byte
  // early.
  stream.ReadU8();  // spare
}

void CThreeDFrame::DrawSelf() {
  DrawInSavedState(*this,
                   [](const Rect& frame, bool active) { DrawThemeGroupBox(&frame, true, active); });
}
