// The fields palette's picture button: its normal or pushed graphic by its value (0 or 1),
// with a caption centred near its bottom; clicks and the mouse go to the palette it lies in.
#pragma once
#include "foundation/GraphicButton.h"
#include "platform/Pictures.h"

class CPictButton : public GraphicButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPictButton;
  explicit CPictButton(LayoutStream& stream) : GraphicButton(stream) {}

  void SetCaption(ConstStr255Param caption);
  const unsigned char* GetCaption() const { return itsCaption; }
  // A picture of the button as drawn now; null when it cannot be recorded.
  PicHandle CreateDragImage();
  void Click(MouseDownEvent& event) override;

 protected:
  void DrawSelf() override;
  void DrawText();
  void AdjustMouseSelf(Point portPt, const EventRecord& event) override;

 private:
  Str255 itsCaption = {0};
};
