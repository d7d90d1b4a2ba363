/*
 * Shows one record of a text file beside the fields its columns feed, and turns the pairing into
 * an import mapping. DrawContents fills column 2 only when the table is built anew, so the user's
 * pairing outlasts a change of record. Clicks and drags alter the cells alone: the sign of a
 * column 1 id says whether the row is imported, the row of a column 2 id which file column feeds
 * that field. GetOrder reads both. SetFieldList has to come before the first DrawContents, which
 * otherwise finds no fields to enter.
 */
#include "addressbook/CImportBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "database/FieldCatalogue.h"
#include "foundation/ScreenHelpers.h"
#include "platform/Fonts.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"
#include "platform/Resources.h"

namespace {
const RGBColor kLeftOutRed{0xDD00, 0x0000, 0x0000};

// Cuts a text from its end until it is at most `width` pixels wide in the cells' font.
void CutToWidth(StringPtr text, Style face, SInt16 width) {
  // The port's font, size and style are put back at the end, since measuring has to happen in the
  // cells' own font.
  GrafPtr port;
  GetPort(&port);
  const short font = GetPortTextFont(port), size = GetPortTextSize(port);
  const Style oldFace = GetPortTextFace(port);
  TextFont(kFontDejaVuSans);
  TextSize(9);
  TextFace(face);
  while (text[0] > 0 && StringWidth(text) > width) --text[0];
  TextFont(font);
  TextSize(size);
  TextFace(oldFace);
}
}  // namespace

CImportBox::CImportBox(LayoutStream& stream) : CTable(stream) {
  SetCellDataSize(sizeof(TFieldCell));
}

TFieldCell CImportBox::GetFieldCell(const STableCell& cell) const {
  TFieldCell data;
  GetCellData(cell, &data);
  return data;
}

void CImportBox::DrawContents(const char* values, SInt32 count, SInt32 itemSize, bool first) {
  const SInt32 fields = getCountBaseFields(kViewImport);
  count = std::min(count, kMostRows);
  // A short record still gets a row per field: with 20 fields, 12 values give 20 rows, and a first
  // record of 25 values gives 25.
  itsRows = count < fields ? fields : std::max(itsRows, count);
  TableIndexT rows, cols;
  GetTableSize(rows, cols);
  if (first) {
    RemoveRows(rows, 1);
    rows = 0;
  }
  const TFieldCell empty;
  // Only the missing rows are added, after the last one, so existing cells keep their ids.
  if (TableIndexT(itsRows) > rows) InsertRows(UInt32(itsRows) - rows, rows, &empty);
  for (SInt32 r = 1; first && r <= std::min(itsRows, fields) && itsFieldIDs; ++r) {
    TFieldCell field;
    Str255 name;
    // A field switched off (negative) still shows its name.
    BaseFieldID2Name(short(std::abs(itsFieldIDs[r - 1])), name, false, false);
    name[0] = std::min<UInt8>(name[0], 31);
    std::memcpy(field.name, name, size_t(name[0]) + 1);
    field.id = SInt16(itsFieldIDs[r - 1]);
    SetCellData({TableIndexT(r), 2}, &field);
  }
  for (SInt32 r = 1; r <= itsRows; ++r) {
    TFieldCell value = GetFieldCell({TableIndexT(r), 1});
    value.name[0] = 0;
    if (r <= count) {
      const char* item = values + size_t(r - 1) * size_t(itemSize);
      // The search stops at the slot's end, so a value that fills it without a NUL is not read
      // past.
      const size_t length = strnlen(item, size_t(itemSize));
      value.name[0] = UInt8(std::min<size_t>(length, 31));
      std::memcpy(value.name + 1, item, value.name[0]);
    }
    // Only a cell without an id takes column 2's, switched-off sign included; on later records the
    // sign the user chose stays. Rows past the field list start with 0 in both columns.
    if (value.id == 0) value.id = GetFieldCell({TableIndexT(r), 2}).id;
    SetCellData({TableIndexT(r), 1}, &value);
  }
}

void CImportBox::GetOrder(SInt32* mapping) const {
  std::fill(mapping, mapping + kBaseFieldCount, 0);
  for (SInt32 r = 1; r <= itsRows; ++r) {
    // Column 1 says whether the column is imported; a field's id may come switched off.
    const SInt16 field = SInt16(std::abs(GetFieldCell({TableIndexT(r), 2}).id));
    const SInt32 index = fieldID2Index(field, kViewCatalogue);
    // Only the sign of column 1's id counts, because a drag moves column 2 alone. Row 3, switched
    // on and holding the field of index 5, gives mapping[4] = 3.
    if (field != 0 && index > 0 && GetFieldCell({TableIndexT(r), 1}).id > 0)
      mapping[index - 1] = r;
  }
}

void CImportBox::SwapIndex(const STableCell& a, const STableCell& b) {
  if (a.col != 2 || b.col != 2) return;
  const TFieldCell first = GetFieldCell(a), second = GetFieldCell(b);
  SetCellData(a, &second);
  SetCellData(b, &first);
}

void CImportBox::InvertCellFlag(const STableCell& cell) {
  TFieldCell data = GetFieldCell(cell);
  data.id = SInt16(-data.id);
  SetCellData(cell, &data);
}

Rect CImportBox::ShownFrame(const STableCell& cell) const {
  Rect frame = GetCellFrame(cell);
  if (cell.col == 2) OffsetRect(&frame, kFieldShift, 0);
  return frame;
}

// The cell passed in is ignored: the mark goes on the selected cell. UnhiliteCell runs the same
// code.
void CImportBox::HiliteCell(const STableCell&) {
  Rect frame;
  const STableCell selected = GetSelectedCell();
  if (!FetchLocalCellFrame(selected, frame) || !FocusDraw()) return;
  MarkCellFrame(ShownFrame(selected));
}

void CImportBox::DrawCell(const STableCell& cell, const Rect&) { DrawImportCell(cell, normal); }

void CImportBox::DrawImportCell(const STableCell& cell, Style face) {
  Rect frame;
  if (!FetchLocalCellFrame(cell, frame) || !FocusDraw()) return;
  // The fetched frame served only as a test; column 2 is drawn in its shifted place.
  frame = ShownFrame(cell);
  const TFieldCell data = GetFieldCell(cell);
  Str255 text;
  std::memcpy(text, data.name, size_t(data.name[0]) + 1);
  const SInt16 width = SInt16(frame.right - frame.left);
  // Both columns leave 8 pixels free, and column 2 loses 18 more to kFieldShift: a frame 150 wide
  // leaves its text 124.
  CutToWidth(text, face, SInt16(width - (cell.col == 2 ? 26 : 8)));
  if (cell.col == 2) {
    DrawCellText(frame, text, face, nullptr);
    return;
  }
  DrawCellText(frame, text, face, data.id < 0 ? &kLeftOutRed : nullptr);
  // The mark is a strip 7 pixels wide in the gap that kFieldShift opens. It is erased before the
  // id is tested, so a column just switched off loses its icon.
  Rect mark{frame.top, SInt16(frame.right + 5), frame.bottom, SInt16(frame.right + 12)};
  EraseRect(&mark);
  if (data.id <= 0) return;
  Handle icon = GetResource(FourCC("SICN"), kImportMark);
  RgnHandle clip = NewRgn(), area = NewRgn();
  GetClip(clip);
  RectRgn(area, &mark);
  // A SICN is 16 pixels wide, more than the strip, so drawing is clipped to the strip, within the
  // clip already set.
  SectRgn(clip, area, area);
  SetClip(area);
  DrawSICN(icon, 0, mark.left, SInt16(mark.top + (mark.bottom - mark.top - 16) / 2), nullptr);
  SetClip(clip);
  DisposeRgn(clip);
  DisposeRgn(area);
}

bool CImportBox::DragSelfAction(const STableCell& cell, const STableCell& previous) {
  if (cell.col != previous.col) {
    DrawImportCell(previous, normal);
    return true;
  }
  if (cell.col == 2) {
    // HiliteCell is called before and after the swap because the two cells are redrawn in between.
    // The dragged field, now in `cell`, shows bold italic until ClickCell refreshes it.
    HiliteCell(GetSelectedCell());
    SwapIndex(cell, previous);
    DrawImportCell(cell, bold | italic);
    DrawImportCell(previous, normal);
    HiliteCell(GetSelectedCell());
  }
  return true;
}

void CImportBox::ClickCell(const STableCell& cell, const MouseDownEvent& event) {
  DragSelf(cell, event.whereLocal);
  // After the drag the selection, not the cell first clicked, is the one to act on.
  const STableCell final = GetSelectedCell();
  RefreshCell(final);
  STableCell clicked = final;
  if (GetClickCount() == 2) {
    if (cell.col == 1) InvertCellFlag(final);
    SelectCell(final);
    RefreshCell(final);
    BroadcastMessage(msg_TableDoubleClick, &clicked);
  }
  if (GetClickCount() == 1) BroadcastMessage(msg_TableClick, &clicked);
}
