// The text format bar (layout 1001, palette 2): font (pane 1) and size (pane 3) fields, face
// buttons 5 to 7, alignment buttons 8 to 11, step-leading buttons 12 to 14, the colour pop-up
// (pane 32), the leading field (33) and the tracking field (35) with their arrows (34, 36).
// It keeps the last StatusTool2 it showed, and paints the swatch the colour pop-up names in the
// chosen colour of the label document.
#pragma once
#include "platform/QuickDraw.h"
#include "tools/CSimplePalette.h"
#include "tools/StatusTools.h"

class CEditPalette;

class CToolPalette2 : public CSimplePalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CToolPalette2;
  static constexpr SInt16 kRefreshMark = 10000;
  static constexpr UInt8 kAlignmentMark = 16;
  explicit CToolPalette2(LayoutStream& stream);

  void ChangeStatusTool(const void* status, Boolean force) override;
  void GetStatusTool(void* status) override;
  void ListenToMessage(MessageT message, void* param) override;
  void UpdateControlsStatus() override;
  void GetHintString(Str255 text) override;
  // Enables or disables a control from the status of its value message.
  void FindControlStatus(Pane* control);

 protected:
  void FinishCreateSelf() override;
  // The palette's ground, then the swatch in its colour.
  void DrawSelf() override;

 private:
  // The swatch takes colour `index` (1 to 16) of the application's label document, white
  // without one, and is redrawn.
  void ColorSwatch(SInt32 index);
  void ShowStatus(const StatusTool2& status, Boolean force);
  // Enables or disables a pane (and, `withField`, its field) from a command's status; shows
  // the mark in the field.
  void FollowFieldStatus(CommandT command, PaneIDT pane, CEditPalette* field, bool withField);

  StatusTool2 itsStatus;
  CEditPalette* itsLeading = nullptr;
  CEditPalette* itsTracking = nullptr;
  Pane* itsSwatch = nullptr;
  RGBColor itsSwatchColor{0xFFFF, 0xFFFF, 0xFFFF};
};
