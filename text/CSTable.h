// The suggestion list of the spelling dialog: one column of words, each cell a Str255.
#pragma once
#include "foundation/CTable.h"

class CSTable : public CTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CSTable;
  static constexpr UInt32 kCellSize = 256;
  explicit CSTable(LayoutStream& stream);

  // The word of a row; empty for a row that does not exist.
  void GetWord(TableIndexT row, Str255 word) const;

 protected:
  // The word in 9-point plain text on white, 4 dots in from the left and 4 above the bottom.
  void DrawCell(const STableCell& cell, const Rect& frame) override;
};
