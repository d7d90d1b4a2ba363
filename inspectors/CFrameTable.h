// The line-style pickers: row r draws a black line of style r. CFrameTable serves the border
// panel, CFrameTbl the line panel; a click sets the panel's line style.
#pragma once
#include "inspectors/CPickerTable.h"

class CFrameTable : public CPickerTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFrameTable;
  static constexpr SInt16 kStyleRows = 9;
  explicit CFrameTable(LayoutStream& stream) : CPickerTable(stream) {}

 protected:
  void FinishCreateSelf() override { FillRows(kStyleRows); }
  void DrawCell(const STableCell& cell, const Rect& frame) override;
};

class CFrameTbl : public CFrameTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFrameTbl;
  explicit CFrameTbl(LayoutStream& stream) : CFrameTable(stream) {}
};
