// The list of database fields of the data-entry options and the export and report choices: one
// row per field, dragged into another order, switched off and on by a double click (a switched-
// off field has its id negated and shows red).
#pragma once
#include "foundation/CTable.h"

// A cell of the field lists: a name (at most 31 characters) and a signed field id.
struct TFieldCell {
  Str31 name = {0};
  SInt16 id = 0;
};

class CFieldBox : public CTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFieldBox;
  explicit CFieldBox(LayoutStream& stream);

  // Appends a row per signed field id, named after the field (user fields by the active
  // database's names).
  void DrawContents(const SInt32* ids, SInt16 count);
  // The signed id of every row, top to bottom.
  void GetOrder(SInt32* list) const;
  void SwapIndex(const STableCell& a, const STableCell& b);
  // Switches the cell's field off or on.
  void InvertCellFlag(const STableCell& cell);
  TFieldCell GetFieldCell(const STableCell& cell) const;

 protected:
  void DrawCell(const STableCell& cell, const Rect& frame) override;
  // Draws a cell with its row's text, in `face`.
  virtual void DrawFieldCell(const STableCell& cell, Style face);
  // The dragged field travels with the mouse one row at a time.
  bool DragSelfAction(const STableCell& cell, const STableCell& previous) override;
  // A double click switches the field; no click message.
  void ClickCell(const STableCell& cell, const MouseDownEvent& event) override;

  SInt16 itsRows = 0;
};
