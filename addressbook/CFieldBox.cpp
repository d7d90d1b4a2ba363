/*
 * Keeps a reorderable list of fields in table cells that hold a name and a signed id, negative
 * when the field is off. DrawContents loads the ids, dragging swaps cells, a double click flips a
 * sign, and GetOrder reads the result from top to bottom.
 */
#include "addressbook/CFieldBox.h"

#include <cstdlib>
#include <cstring>

#include "database/FieldCatalogue.h"
#include "platform/QuickDraw.h"

namespace {
const RGBColor kSwitchedOffRed{0xDD00, 0x0000, 0x0000};
}  // namespace

// The size must be set before rows go in, since cells are copied as whole TFieldCell records.
CFieldBox::CFieldBox(LayoutStream& stream) : CTable(stream) { SetCellDataSize(sizeof(TFieldCell)); }

TFieldCell CFieldBox::GetFieldCell(const STableCell& cell) const {
  TFieldCell data;
  GetCellData(cell, &data);
  return data;
}

void CFieldBox::DrawContents(const SInt32* ids, SInt16 count) {
  for (SInt16 i = 0; i < count; ++i) {
    TFieldCell data;
    Str255 name;
    BaseFieldID2Name(short(std::abs(ids[i])), name, false, true);
    // Cut to 31 characters, 32 bytes with the length byte.
    name[0] = std::min<UInt8>(name[0], 31);
    std::memcpy(data.name, name, size_t(name[0]) + 1);
    data.id = SInt16(ids[i]);
    TableIndexT rows, cols;
    // Read again for each field, so that the new row goes after the last.
    GetTableSize(rows, cols);
    InsertRows(1, rows, &data);
  }
  itsRows = count;
}

// The caller's array needs one entry per row.
void CFieldBox::GetOrder(SInt32* list) const {
  TableIndexT rows, cols;
  GetTableSize(rows, cols);
  for (TableIndexT row = 1; row <= rows; ++row) list[row - 1] = GetFieldCell({row, 1}).id;
}

void CFieldBox::SwapIndex(const STableCell& a, const STableCell& b) {
  // Both cells are read before either is written.
  const TFieldCell first = GetFieldCell(a), second = GetFieldCell(b);
  SetCellData(a, &second);
  SetCellData(b, &first);
}

void CFieldBox::InvertCellFlag(const STableCell& cell) {
  TFieldCell data = GetFieldCell(cell);
  data.id = SInt16(-data.id);
  SetCellData(cell, &data);
}

void CFieldBox::DrawCell(const STableCell& cell, const Rect&) { DrawFieldCell(cell, normal); }

void CFieldBox::DrawFieldCell(const STableCell& cell, Style face) {
  Rect frame;
  if (!FetchLocalCellFrame(cell, frame)) return;
  const TFieldCell data = GetFieldCell(cell);
  DrawCellText(frame, data.name, face, data.id < 0 ? &kSwitchedOffRed : nullptr);
}

// After the swap the dragged field sits in `cell`, drawn bold italic, and the one it passed in
// `previous`, drawn plain.
bool CFieldBox::DragSelfAction(const STableCell& cell, const STableCell& previous) {
  HiliteCell(GetSelectedCell());
  SwapIndex(cell, previous);
  DrawFieldCell(cell, bold | italic);
  DrawFieldCell(previous, normal);
  HiliteCell(GetSelectedCell());
  return true;
}

void CFieldBox::ClickCell(const STableCell& cell, const MouseDownEvent& event) {
  DragSelf(cell, event.whereLocal);
  // The drag may have moved the selection, so the cell is asked for again; refreshing it removes
  // the bold italic.
  const STableCell final = GetSelectedCell();
  RefreshCell(final);
  if (GetClickCount() != 2) return;
  InvertCellFlag(final);
  SelectCell(final);
  RefreshCell(final);
}
