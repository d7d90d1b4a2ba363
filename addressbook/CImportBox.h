// The table of the delimited-text import: column 1 shows one record of the file, a value per
// row (positive id: that file column is imported, negative: left out, shown red without the
// import mark); column 2 the database field each file column feeds, dragged up and down to
// pair them. Rows are at least the import order's fields, and one per file column beyond.
#pragma once
#include "addressbook/CFieldBox.h"

class CImportBox : public CTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CImportBox;
  // Rows shown for the file's columns at most; a longer line shows its first columns.
  static constexpr SInt32 kMostRows = 1000;
  // The small icon of an imported file column.
  static constexpr SInt16 kImportMark = 514;

  explicit CImportBox(LayoutStream& stream);

  // The caller's field ids in import order (one per field of the import view), kept.
  void SetFieldList(const SInt32* ids) { itsFieldIDs = ids; }
  // Shows one record: `count` values of `itemSize` bytes each, NUL-terminated, one after
  // another. With `first` the table is built anew with the fields in column 2.
  void DrawContents(const char* values, SInt32 count, SInt32 itemSize, bool first);
  // The import's mapping: per field in catalogue order (28 entries) the file column (from 1)
  // that feeds it, 0 for none.
  void GetOrder(SInt32* mapping) const;
  // Exchanges two cells' data when both lie in column 2.
  void SwapIndex(const STableCell& a, const STableCell& b);
  void InvertCellFlag(const STableCell& cell);
  TFieldCell GetFieldCell(const STableCell& cell) const;
  SInt32 GetRowCount() const { return itsRows; }

  void HiliteCell(const STableCell& cell) override;
  void UnhiliteCell(const STableCell& cell) override { HiliteCell(cell); }

 protected:
  void DrawCell(const STableCell& cell, const Rect& frame) override;
  void DrawImportCell(const STableCell& cell, Style face);
  bool DragSelfAction(const STableCell& cell, const STableCell& previous) override;
  void ClickCell(const STableCell& cell, const MouseDownEvent& event) override;
  void DrawBackground(const Rect&) override {}

 private:
  // Column 2's cells are drawn this far right of their frames, past column 1's mark.
  static constexpr SInt16 kFieldShift = 18;
  Rect ShownFrame(const STableCell& cell) const;

  SInt32 itsRows = 0;  // 32 bits: a line may hold more columns than 16 bits count
  const SInt32* itsFieldIDs = nullptr;
};
