// The sheet preview ('CPpn'): a sheet of label stock scaled to fit the pane, the printer's
// printable area with the band outside it shaded, and the grid of labels of one format. Its
// owner gives it the format and the print specification before it is drawn; without a
// specification it shows the default US Letter paper.
#pragma once
#include <vector>

#include "foundation/TLabel.h"
#include "foundation/ThemePanes.h"
#include "platform/Printing.h"

// One label of the grid as the pane draws it, in pane coordinates.
struct PreviewLabel {
  SInt16 column = 0;
  SInt16 row = 0;
  Rect rect{};
};

class CPPane : public CThreeDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPPane;
  explicit CPPane(LayoutStream& stream);
  explicit CPPane(const PaneInfo& info);

  void SetLabel(const TLabel& label) { itsLabel = label; }
  const TLabel& GetLabel() const { return itsLabel; }
  void SetPrintSpec(PrintSpec* spec) { itsPrintSpec = spec; }
  // What the last draw computed: paper points per pixel, the sheet and the printable area.
  double GetScale() const { return itsScale; }
  const Rect& GetSheetRect() const { return itsSheetRect; }
  const Rect& GetPrintableRect() const { return itsPrintableRect; }
  // The labels the grid draws at the last draw's scale: those starting inside the sheet.
  std::vector<PreviewLabel> LabelCells() const;

 protected:
  void DrawSelf() override;
  // Draws over the sheet once it is drawn: the grid, clipped inside the sheet.
  virtual void DrawLabelPreview();
  // Computes the scale, sheet and printable area and draws them; false when the pane is too
  // small (30 pixels or less either way).
  bool DrawPage();
  void DrawDeadZone();
  void DrawLabels();

  double itsScale = 0;
  Rect itsSheetRect{};
  Rect itsPrintableRect{};
  Rect itsPaperRect{};
  Rect itsPageRect{};
  TLabel itsLabel;
  PrintSpec* itsPrintSpec = nullptr;

 private:
  void InitLabel();
};
