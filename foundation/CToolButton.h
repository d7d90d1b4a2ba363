// A tool's button in the tool strip and the tool chooser: a two-state bevel button in the
// theme with a small picture of the tool centred on it. The value 1 shows it lit (the tool is
// current); a click broadcasts the value message. Its layout data are the graphic button's,
// with graphics 'PICT' and the picture as the normal graphic.
#pragma once
#include "foundation/GraphicButton.h"

class CToolButton : public GraphicButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CToolButton;
  explicit CToolButton(LayoutStream& stream) : GraphicButton(stream) {}

 protected:
  // The bevel in its state, then the picture at its own size in the middle, a pixel down and
  // right while pushed or lit.
  void DrawGraphic(SInt16 graphicID) override;
};
