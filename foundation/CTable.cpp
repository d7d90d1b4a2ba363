/*
 * Turns a click into a tracked selection and keeps a reversible mark on the selected cell.
 * DragSelf follows the mouse until the button is released and selects the cell it ended on; after
 * that the listeners are told. Cell frames and mouse points are compared in local coordinates, and
 * FetchLocalCellFrame decides whether a cell shows. The mark is made by inversion, so a second
 * pass takes it off again, and each change of state must draw it exactly once.
 */
#include "foundation/CTable.h"

#include <algorithm>

#include "foundation/ColorPenState.h"
#include "framework/Scroller.h"
#include "framework/ThemePainter.h"
#include "framework/Window.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/QuickDraw.h"

bool CTable::FetchLocalCellFrame(const STableCell& cell, Rect& frame) const {
  // The frame is written even when the result is false, so callers should use it only after true.
  frame = GetCellFrame(cell);
  Rect shown, common;
  // SectRect accepts any overlap, so a cell cut off by the edge counts as shown.
  return IsValidCell(cell) && CalcLocalFrameRect(shown) && SectRect(&frame, &shown, &common);
}

void CTable::RefreshCell(const STableCell& cell) {
  Rect frame;
  if (FetchLocalCellFrame(cell, frame)) RefreshLocalRect(frame);
}

void CTable::RefreshCol(TableIndexT col) {
  TableIndexT rows, cols;
  GetTableSize(rows, cols);
  Rect all{}, frame;
  bool any = false;
  for (TableIndexT row = 1; row <= rows; ++row) {
    if (!FetchLocalCellFrame({row, col}, frame)) continue;
    // The first shown cell gives the top and left, and later ones only stretch the rectangle, so a
    // single refresh covers them all.
    if (!any) all = frame;
    all.bottom = frame.bottom;
    all.right = frame.right;
    any = true;
  }
  if (any) RefreshLocalRect(all);
}

UInt8 CTable::ScrollToCell(const STableCell& cell, UInt8 refresh) {
  Rect frame;
  if (!IsValidCell(cell) || FetchLocalCellFrame(cell, frame)) return 0;
  Rect shown;
  CalcLocalFrameRect(shown);
  const SInt32 height = shown.bottom - shown.top;
  // The cell's frame in the image: a far cell's local frame is held to 16 bits.
  const SInt32 cellTop = SInt32(cell.row - 1) * GetRowHeight();
  // A cell above the view goes to its top, any other to its bottom. With rows of 16 in a frame 160
  // high, row 30 begins at 464 and the image scrolls to 464 + 16 - 160 = 320.
  const SInt32 top = cellTop < GetScrollPosition().v ? cellTop : cellTop + GetRowHeight() - height;
  ScrollImageTo(GetScrollPosition().h, std::max<SInt32>(top, 0), refresh);
  if (auto* scroller = dynamic_cast<Scroller*>(GetSuperView())) scroller->AdjustScrollBars();
  return 1;
}

// The division drops a row that is cut off: 165 pixels hold 10 rows of 16. The row height must not
// be 0.
SInt32 CTable::GetLocalFrameRows() const { return GetFrameSize().height / GetRowHeight(); }

void CTable::ClickSelf(const MouseDownEvent& event) {
  const STableCell cell = CellAt(event.whereLocal);
  if (IsValidCell(cell)) ClickCell(cell, event);
}

void CTable::ClickCell(const STableCell& cell, const MouseDownEvent& event) {
  DragSelf(cell, event.whereLocal);
  // The message names the cell first pressed, even when the drag ended on another. It points to
  // this local copy, so a listener must copy the cell to keep it.
  STableCell clicked = cell;
  if (GetClickCount() == 1) BroadcastMessage(msg_TableClick, &clicked);
  if (GetClickCount() == 2) BroadcastMessage(msg_TableDoubleClick, &clicked);
}

bool CTable::DragSelf(const STableCell& cell, Point mouse) {
  STableCell previous = cell;
  Point last = mouse;
  bool moved = false;
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    // A mouse at rest does nothing, so scrolling beyond the frame goes on only while the mouse
    // keeps moving.
    if (pt.h == last.h && pt.v == last.v) continue;
    last = pt;
    AutoScrollToward(pt);
    STableCell under = CellAt(pt);
    // Points outside the cells leave `previous` alone, so a release out there selects the last
    // valid cell.
    if (!IsValidCell(under) || under == previous) continue;
    if (DragSelfAction(under, previous)) SelectCell(under);
    previous = under;
    moved = true;
  }
  // Selects the final cell even when DragSelfAction held the selection back during the drag; a
  // plain click is selected here too.
  SelectCell(previous);
  return moved;
}

bool CTable::DragSelfAction(const STableCell&, const STableCell&) { return true; }

void CTable::AutoScrollToward(Point local) {
  Rect shown;
  if (!CalcLocalFrameRect(shown)) return;
  SInt32 dv = 0;
  if (local.v < shown.top) dv = -GetRowHeight();
  if (local.v >= shown.bottom) dv = GetRowHeight();
  if (dv == 0) return;
  const SInt32 lowest = std::max<SInt32>(0, GetImageSize().height - GetFrameSize().height);
  // An image 480 high in a frame of 160 stops at 320, and an image shorter than the frame stays at
  // 0.
  const SInt32 top = std::clamp<SInt32>(GetScrollPosition().v + dv, 0, lowest);
  if (top == GetScrollPosition().v) return;
  ScrollImageTo(GetScrollPosition().h, top, true);
  if (auto* scroller = dynamic_cast<Scroller*>(GetSuperView())) scroller->AdjustScrollBars();
  FocusDraw();
}

void CTable::HiliteCell(const STableCell&) {
  Rect frame;
  const STableCell selected = GetSelectedCell();
  if (!FetchLocalCellFrame(selected, frame) || !FocusDraw()) return;
  MarkCellFrame(frame);
}

// Inverting again removes the mark, but only while GetSelectedCell() still names the marked cell
// and the active state is the one it was marked in.
void CTable::UnhiliteCell(const STableCell& cell) { HiliteCell(cell); }

void CTable::MarkCellFrame(const Rect& frame) {
  TColorPenState saved;
  GetColorAndPenState(&saved);
  PenNormal();
  const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
  RGBForeColor(&black);
  RGBBackColor(&white);
  if (IsActive()) {
    InvertRect(&frame);
  } else {
    PenMode(patXor);
    FrameRect(&frame);
  }
  SetColorAndPenState(&saved, true);
}

void CTable::DeactivateSelf() {
  Rect frame;
  if (!IsVisible() || !FetchLocalCellFrame(GetSelectedCell(), frame) || !FocusDraw()) return;
  TColorPenState saved;
  GetColorAndPenState(&saved);
  PenNormal();
  // Swaps the active mark for the inactive one without a redraw: this inversion takes the filled
  // mark off, and the XOR frame below adds the outline.
  InvertRect(&frame);
  PenMode(patXor);
  FrameRect(&frame);
  SetColorAndPenState(&saved, true);
}

void CTable::DrawBackground(const Rect& shown) {
  RGBColor fore;
  GetForeColor(&fore);
  const RGBColor field = GetThemeColor(ThemeColor::Field);
  RGBForeColor(&field);
  PaintRect(&shown);
  RGBForeColor(&fore);
}

void CTable::DrawSelf() {
  Rect shown;
  if (!CalcLocalFrameRect(shown)) return;
  DrawBackground(shown);
  TableIndexT rows, cols;
  GetTableSize(rows, cols);
  TableIndexT first, last;
  GetShownRows(shown, first, last);
  for (TableIndexT row = first; row <= last; ++row)
    for (TableIndexT col = 1; col <= cols; ++col) DrawCell({row, col}, GetCellFrame({row, col}));
  // The mark comes last, since the background and the cells would paint over it. They have just
  // wiped any older mark, so one toggle leaves it on.
  HiliteCell(GetSelectedCell());
}

void CTable::DrawCellText(const Rect& frame, ConstStr255Param text, Style face,
                          const RGBColor* color) {
  if (!FocusDraw()) return;
  TColorPenState saved;
  GetColorAndPenState(&saved);
  GrafPtr port;
  GetPort(&port);
  // The font, size and face are put back one by one at the end, apart from the saved colour and
  // pen state.
  const short font = GetPortTextFont(port), size = GetPortTextSize(port);
  const Style oldFace = GetPortTextFace(port);
  TextFont(kFontDejaVuSans);
  TextSize(9);
  TextFace(face);
  const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
  RGBBackColor(&white);
  RGBForeColor(color ? color : &black);
  EraseRect(&frame);
  // Sets the text's baseline: a frame with left 10 and bottom 50 starts the text at h 14, v 46.
  MoveTo(SInt16(frame.left + 4), SInt16(frame.bottom - 4));
  DrawString(text);
  TextFont(font);
  TextSize(size);
  TextFace(oldFace);
  SetColorAndPenState(&saved, true);
}
