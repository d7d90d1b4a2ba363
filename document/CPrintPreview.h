// The start-label picker of the pre-print dialog ('CPrp'): a sheet preview on which a click
// selects the label where printing is to start; the labels before it are shown grey, as used.
// A click inside the printable area broadcasts 'clpr' with the selected label's number.
#pragma once
#include "document/CPPane.h"
#include "framework/Broadcaster.h"

constexpr MessageT kStartLabelMessage = FourCC("clpr");

class CPrintPreview : public CPPane, public Broadcaster {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPrintPreview;
  explicit CPrintPreview(LayoutStream& stream) : CPPane(stream) {}
  explicit CPrintPreview(const PaneInfo& info) : CPPane(info) {}

  // The selected label's number, from 1 in row order.
  SInt32 GetSelectedLabel() const;
  // Selects the label under a local point (the last one in row order where rectangles
  // overlap); nothing before the pane is first drawn, or for a format without labels.
  void GetLabelCell(Point local);
  // The frames are always reported as visible.
  Boolean CalcLocalFrameRect(Rect& outRect) const override;

 protected:
  void ClickSelf(const MouseDownEvent& event) override;
  // The grid, then the labels before the selected one in grey.
  void DrawLabelPreview() override;
  void DrawGray();

 private:
  // A label's rectangle at the last draw's scale, not stopped at the sheet's edges.
  Rect CellRect(SInt16 column, SInt16 row) const;

  SInt16 itsSelectedRow = 0;
  SInt16 itsSelectedColumn = 0;
};
