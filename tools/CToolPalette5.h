// A palette whose every control follows the current document's command status (layout 1004's
// base: controls linked from 'RidL' 1014); hints from string list 1003 (item: pane id - 299).
#pragma once
#include "tools/CSimplePalette.h"

class CToolPalette5 : public CSimplePalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CToolPalette5;
  static constexpr SInt16 kHintList = 1003;
  static constexpr PaneIDT kHintBase = 299;
  explicit CToolPalette5(LayoutStream& stream) : CSimplePalette(stream) { itsBaseResID = 1004; }

  void UpdateControlsStatus() override;
  void GetHintString(Str255 text) override;
};
