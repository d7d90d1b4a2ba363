// The pattern pickers: row r shows pattern r of pattern list 200 in black on white.
// CPatTable serves the fill panel, CFPatTable the border panel and CLPatTable the line panel,
// the last two with a wider white margin; a click sets the panel's pattern.
#pragma once
#include "inspectors/CPickerTable.h"

constexpr SInt16 kFramePatternList = 200;
constexpr SInt16 kFramePatternCount = 24;

class CPatTable : public CPickerTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPatTable;
  explicit CPatTable(LayoutStream& stream) : CPickerTable(stream) {}

 protected:
  CPatTable(LayoutStream& stream, short inset) : CPickerTable(stream), inset_(inset) {}
  void FinishCreateSelf() override { FillRows(kFramePatternCount); }
  void DrawCell(const STableCell& cell, const Rect& frame) override;

 private:
  short inset_ = 2;
};

class CFPatTable : public CPatTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFPatTable;
  explicit CFPatTable(LayoutStream& stream) : CPatTable(stream, 3) {}
};

class CLPatTable : public CPatTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CLPatTable;
  explicit CLPatTable(LayoutStream& stream) : CPatTable(stream, 3) {}
};
