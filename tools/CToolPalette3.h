// The tool chooser of print view (layout 1002, palette 3): a row of two-state buttons, button
// tool + 1 sending command 2001 + tool. Its status is a tool command; it lights that button.
#pragma once
#include "framework/CommandNumbers.h"
#include "tools/CSimplePalette.h"

class CToolPalette3 : public CSimplePalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CToolPalette3;
  static constexpr SInt32 kToolCommandBase = kCmdFirstTool - 1;
  explicit CToolPalette3(LayoutStream& stream) : CSimplePalette(stream) { itsBaseResID = 1002; }

  // `status` points to a 32-bit tool command (2001 + tool; 2000 lights nothing).
  void ChangeStatusTool(const void* status, Boolean force) override;
  void ClickInGoAway(const EventRecord&) override {}
  PaneIDT GetLitButton() const { return itsLit; }

 private:
  PaneIDT itsLit = 0;
};
