/*
 * Stores a grid of cells, each a block of cellSize_ bytes, in one row-by-row list, and draws,
 * selects and hit-tests them. Rows and columns count from 1, and a default STableCell stands for
 * no selection. Adding or removing rows also shifts the selection, then resizes the scrolled image
 * and redraws. Drawing and clicks meet in the same geometry: GetCellFrame turns a cell into a
 * local rectangle, CellAt a local point into a cell.
 */
#include "framework/LTable.h"

#include <algorithm>
#include <cstring>

#include "framework/LayoutStream.h"
#include "framework/Scroller.h"
#include "framework/ThemePainter.h"
#include "platform/QuickDraw.h"

LTable::LTable(LayoutStream& stream) : View(stream) {
  // At least 1, because CellAt and GetShownRows divide by it.
  rowHeight_ = std::max<SInt16>(stream.ReadS16(), 1);
  colWidth_ = stream.ReadS16();
  cols_ = TableIndexT(std::max<SInt16>(stream.ReadS16(), 1));
  // A column width of 0 is the table's width, shared by its columns.
  if (colWidth_ <= 0) colWidth_ = SInt16(std::max<SInt32>(GetFrameSize().width / SInt32(cols_), 1));
}

void LTable::SetCellDataSize(UInt32 size) {
  cellSize_ = size;
  // Existing cells keep their leading bytes; added bytes are zero.
  for (std::vector<uint8_t>& cell : cells_) cell.resize(size);
}

void LTable::InsertRows(UInt32 count, TableIndexT afterRow, const void* data) {
  if (count == 0) return;
  // Row 0 inserts in front, and a row past the end appends.
  const TableIndexT after = std::min(afterRow, rows_);
  std::vector<uint8_t> cell(cellSize_, 0);
  if (data) std::memcpy(cell.data(), data, cellSize_);
  // With 3 columns, inserting after row 2 starts at list index 6.
  cells_.insert(cells_.begin() + std::ptrdiff_t(after * cols_), size_t(count) * cols_, cell);
  rows_ += count;
  // The selection follows its cell: with row 5 selected, 2 rows inserted after row 3 make it row
  // 7.
  if (selected_.row > after) selected_.row += count;
  ResizeImageToCells();
  Refresh();
}

void LTable::RemoveRows(UInt32 count, TableIndexT fromRow) {
  if (fromRow < 1 || fromRow > rows_ || count == 0) return;
  // Trimmed before use, so the erase stays inside the list and rows_ cannot wrap below zero.
  count = std::min(count, rows_ - fromRow + 1);
  const auto first = cells_.begin() + std::ptrdiff_t((fromRow - 1) * cols_);
  cells_.erase(first, first + std::ptrdiff_t(size_t(count) * cols_));
  rows_ -= count;
  // Removing 2 rows from row 3 turns a selection in row 6 into row 4; one in row 3 or 4 is
  // cleared.
  if (selected_.row >= fromRow + count)
    selected_.row -= count;
  else if (selected_.row >= fromRow)
    selected_ = STableCell{};
  ResizeImageToCells();
  Refresh();
}

void LTable::GetTableSize(TableIndexT& rows, TableIndexT& cols) const {
  rows = rows_;
  cols = cols_;
}

bool LTable::IsValidCell(const STableCell& cell) const {
  return cell.row >= 1 && cell.row <= rows_ && cell.col >= 1 && cell.col <= cols_;
}

size_t LTable::IndexOf(const STableCell& cell) const {
  return size_t(cell.row - 1) * cols_ + (cell.col - 1);
}

void LTable::GetCellData(const STableCell& cell, void* data) const {
  if (IsValidCell(cell)) std::memcpy(data, cells_[IndexOf(cell)].data(), cellSize_);
}

void LTable::SetCellData(const STableCell& cell, const void* data) {
  if (!IsValidCell(cell)) return;
  std::memcpy(cells_[IndexOf(cell)].data(), data, cellSize_);
  InvalidateCell(cell);
}

void LTable::SelectCell(const STableCell& cell) {
  // An invalid cell clears the selection.
  const STableCell chosen = IsValidCell(cell) ? cell : STableCell{};
  if (chosen == selected_) return;
  if (IsValidCell(selected_)) InvalidateCell(selected_);
  selected_ = chosen;
  if (IsValidCell(selected_)) InvalidateCell(selected_);
}

Rect LTable::GetCellFrame(const STableCell& cell) const {
  const SInt32 top = SInt32(cell.row - 1) * rowHeight_, left = SInt32(cell.col - 1) * colWidth_;
  const Point topLeft = ImageToLocalPoint(left, top);
  const Point bottomRight = ImageToLocalPoint(left + colWidth_, top + rowHeight_);
  return Rect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

STableCell LTable::CellAt(Point local) const {
  const SPoint32 at = LocalToImagePoint(local);
  // Negative positions are refused before dividing, since -5 / 16 truncates to 0 and would hit row
  // 1.
  if (at.v < 0 || at.h < 0) return {};
  const STableCell cell{TableIndexT(at.v / rowHeight_) + 1, TableIndexT(at.h / colWidth_) + 1};
  return IsValidCell(cell) ? cell : STableCell{};
}

void LTable::GetShownRows(const Rect& local, TableIndexT& first, TableIndexT& last) const {
  const SInt32 top = LocalToImagePoint(Point{local.top, local.left}).v;
  const SInt32 bottom = LocalToImagePoint(Point{local.bottom, local.right}).v;
  // With rows 16 high, image positions 20 to 50 give rows 2 to 4. An empty table gives last 0,
  // below first, so DrawSelf draws no cells.
  first = TableIndexT(std::max<SInt32>(top, 0) / rowHeight_) + 1;
  last = std::min<TableIndexT>(rows_, TableIndexT(std::max<SInt32>(bottom, 0) / rowHeight_) + 1);
}

void LTable::InvalidateCell(const STableCell&) { Refresh(); }

void LTable::ResizeImageToCells() {
  ResizeImageTo(SInt32(cols_) * colWidth_, SInt32(rows_) * rowHeight_, false);
  const SPoint32 scroll = GetScrollPosition();
  // Removing rows can leave the view scrolled past the new end, so it is pulled back to the lowest
  // valid position, or 0 when everything fits.
  const SInt32 lowest = std::max<SInt32>(0, GetImageSize().height - GetFrameSize().height);
  if (scroll.v > lowest) ScrollImageTo(scroll.h, lowest, false);
  if (auto* scroller = dynamic_cast<Scroller*>(GetSuperView())) scroller->AdjustScrollBars();
}

void LTable::DrawSelf() {
  Rect shown;
  if (!CalcLocalFrameRect(shown)) return;
  // The foreground colour is saved around painting the background, so that cells are drawn with
  // it.
  RGBColor fore;
  GetForeColor(&fore);
  const RGBColor field = GetThemeColor(ThemeColor::Field);
  RGBForeColor(&field);
  PaintRect(&shown);
  RGBForeColor(&fore);
  TableIndexT first, last;
  GetShownRows(shown, first, last);
  for (TableIndexT row = first; row <= last; ++row)
    for (TableIndexT col = 1; col <= cols_; ++col) {
      const STableCell cell{row, col};
      const Rect frame = GetCellFrame(cell);
      DrawCell(cell, frame);
      // Highlighting comes after the cell's drawing because it inverts the pixels already there.
      if (cell == selected_) HiliteCell(cell, frame);
    }
}

void LTable::HiliteCell(const STableCell&, const Rect& frame) { InvertRect(&frame); }

void LTable::ClickSelf(const MouseDownEvent& event) {
  const STableCell cell = CellAt(event.whereLocal);
  if (!IsValidCell(cell)) return;
  // Selected first, so ClickCell runs with the clicked cell already the selection.
  SelectCell(cell);
  ClickCell(cell, event);
}
