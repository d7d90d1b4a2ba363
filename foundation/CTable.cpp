#include "foundation/CTable.h"

#include "framework/Scroller.h"
#include "platform/QuickDraw.h"

bool CTable::FetchLocalCellFrame(const STableCell& cell, Rect& frame) const {
  frame = GetCellFrame(cell);
  Rect shown, common;
  return IsValidCell(cell) && CalcLocalFrameRect(shown) && SectRect(&frame, &shown, &common);
}

void CTable::RefreshCell(const STableCell& cell) {
  Rect frame;
  if (FetchLocalCellFrame(cell, frame)) Refresh();
}

UInt8 CTable::ScrollToCell(const STableCell& cell, UInt8 refresh) {
  if (!IsValidCell(cell)) return 0;
  const Rect frame = GetCellFrame(cell);
  Rect shown;
  CalcLocalFrameRect(shown);
  if (frame.top >= shown.top && frame.bottom <= shown.bottom) return 0;
  const SInt32 height = shown.bottom - shown.top;
  const SInt32 top = frame.top < shown.top ? frame.top : SInt32(frame.bottom) - height;
  ScrollImageTo(GetScrollPosition().h, top, refresh);
  if (auto* scroller = dynamic_cast<Scroller*>(GetSuperView())) scroller->AdjustScrollBars();
  return 1;
}

void CTable::ClickCell(const STableCell& cell, const MouseDownEvent&) {
  STableCell clicked = cell;
  BroadcastMessage(GetClickCount() >= 2 ? msg_TableDoubleClick : msg_TableClick, &clicked);
}
