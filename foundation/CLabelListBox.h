// The table of custom label formats ('LLBX'): one row per format of a CDBLabel list, showing its
// name; a row dragged up or down moves its format there in the list.
#pragma once
#include "foundation/CTable.h"

class CDBLabel;

class CLabelListBox : public CTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CLabelListBox;
  explicit CLabelListBox(LayoutStream& stream);

  // The list the rows show (not owned); one row per format.
  void SetList(CDBLabel* list);
  CDBLabel* GetList() const { return itsList; }
  // Whether dragging a row moves its format (on by default).
  void SetMovable(bool movable) { itsMovable = movable; }
  // Makes the rows follow the list's count.
  void SyncRows();
  // Moves the format of row `from` to row `to` and selects it there.
  void MoveRow(TableIndexT from, TableIndexT to);

 protected:
  void DrawCell(const STableCell& cell, const Rect& frame) override;
  void ClickCell(const STableCell& cell, const MouseDownEvent& event) override;

 private:
  CDBLabel* itsList = nullptr;
  bool itsMovable = true;
};
