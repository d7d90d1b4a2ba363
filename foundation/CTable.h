// The program's table pane: a table that tells its listeners of clicks, 'Tb1c' for a click on a
// cell and 'Tb2c' for a double click (parameter: the STableCell), follows the mouse while the
// button is held (DragSelf), marks its selected cell by inverting it (outlined while inactive)
// and can show and redraw one cell or one column. Its image is its cells; inside a CScroller
// it scrolls.
#pragma once
#include "framework/Broadcaster.h"
#include "framework/LTable.h"

constexpr MessageT msg_TableClick = FourCC("Tb1c");
constexpr MessageT msg_TableDoubleClick = FourCC("Tb2c");

class CTable : public LTable, public Broadcaster {
 public:
  explicit CTable(LayoutStream& stream) : LTable(stream) {}

  // The cell's frame in local coordinates; true when it meets the shown part of the table.
  bool FetchLocalCellFrame(const STableCell& cell, Rect& frame) const;
  void RefreshCell(const STableCell& cell);
  // Redraws the shown cells of a column at the next update.
  void RefreshCol(TableIndexT col);
  // Scrolls the table up or down so that the cell's row shows when it does not show whole;
  // 1 when it scrolled.
  UInt8 ScrollToCell(const STableCell& cell, UInt8 refresh);
  // Whole rows that fit in the frame.
  SInt32 GetLocalFrameRows() const;

  // Follows the mouse from `cell` (the click at `mouse`, local) while the button is down and
  // selects the cell it ends on; true when the cell under the mouse ever changed.
  virtual bool DragSelf(const STableCell& cell, Point mouse);
  // The drag went from `previous` to `cell`; true lets the selection follow the mouse.
  virtual bool DragSelfAction(const STableCell& cell, const STableCell& previous);
  // Both toggle the mark of the selected cell (whatever cell is given): inverted while the
  // table is active, an inverted outline while it is not.
  virtual void HiliteCell(const STableCell& cell);
  virtual void UnhiliteCell(const STableCell& cell);
  using LTable::HiliteCell;

 protected:
  void ClickSelf(const MouseDownEvent& event) override;
  // Runs DragSelf from the clicked cell, then tells the listeners of a single or double click.
  void ClickCell(const STableCell& cell, const MouseDownEvent& event) override;
  void InvalidateCell(const STableCell& cell) override { RefreshCell(cell); }
  void DrawSelf() override;
  void DeactivateSelf() override;
  // What lies under the cells; the theme's field colour.
  virtual void DrawBackground(const Rect& shown);
  // Marks `frame` (local) as the selected cell's.
  virtual void MarkCellFrame(const Rect& frame);
  // The list tables' cell: `frame` erased on white and `text` in 9-point face `face` (in
  // `color` when given) 4 pixels in from its left and 4 above its bottom, all on the focused
  // table with the pen and text settings kept.
  void DrawCellText(const Rect& frame, ConstStr255Param text, Style face, const RGBColor* color);

 private:
  // Scrolls one row toward a local point above or below the frame.
  void AutoScrollToward(Point local);
};
