/*
 * Draws the record list straight from the engine and turns record numbers into table rows.
 * DrawSelf works out which rows are on view, lets PreloadRows fetch a block of records around
 * them, then has DrawCell read and draw them one by one. The range preloaded last is remembered
 * between draws, so small scrolls need no new fetch. Document and engine may both be null; the
 * rows then show a dash.
 */
#include "addressbook/CQWBrowser.h"

#include <algorithm>

#include "addressbook/QWBaseWindowDocument.h"
#include "database/BaseConfig.h"
#include "database/FieldCatalogue.h"
#include "database/QWBase.h"
#include "foundation/Dates.h"
#include "foundation/PStrings.h"
#include "platform/Fonts.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"

namespace {
// The cache holds this many records; a list that fits in it is never preloaded.
constexpr SInt32 kBrowserCacheRecords = 40;
}  // namespace

void CQWBrowser::AddRecord(SInt32 n) {
  if (n > 0) InsertRows(UInt32(n), 0, nullptr);
}

void CQWBrowser::DeleteRecord() { RemoveRows(1, 1); }

void CQWBrowser::DeleteAllRecord() {
  TableIndexT rows, cols;
  GetTableSize(rows, cols);
  RemoveRows(rows, 1);
}

void CQWBrowser::SelectRecord(SInt32 n) { SelectCell({TableIndexT(n + 1), 1}); }

void CQWBrowser::RefreshRecord(SInt32 n) { RefreshCell({TableIndexT(n + 1), 1}); }

void CQWBrowser::ScrollToRecord(SInt32 n, Boolean redraw) {
  ScrollToCell({TableIndexT(n + 1), 1}, redraw);
}

SInt32 CQWBrowser::GetSelectedRecord() const {
  const STableCell cell = GetSelectedCell();
  return IsValidCell(cell) ? SInt32(cell.row) - 1 : -1;
}

// A frame of 12 whole rows gives a step of 11, so one row stays in view across a page move.
SInt32 CQWBrowser::GetScreenRecord() const { return std::max<SInt32>(GetLocalFrameRows() - 1, 1); }

bool CQWBrowser::DragSelfAction(const STableCell& cell, const STableCell&) {
  SelectCell(cell);
  STableCell clicked = cell;
  BroadcastMessage(msg_TableClick, &clicked);
  return false;
}

void CQWBrowser::PreloadRows(SInt32 first, SInt32 last) {
  TableIndexT rows, cols;
  GetTableSize(rows, cols);
  if (!itsBase || !itsBase->GetCache().IsEnabled() || SInt32(rows) <= kBrowserCacheRecords) return;
  // Both ends must lie in the last range for the fetch to be skipped.
  if (first >= itsCacheFirst && last <= itsCacheLast) return;
  // Scrolling up centres the block near the first row, otherwise near the last. With 100 records
  // and range 0 to 27, showing 20 to 29 gives low 9 and high 47; going back to 5 to 14 gives -15
  // and 23, clamped to 0 and 23. The 39 records stay within the cache's 40.
  SInt32 low = (first < itsCacheFirst ? first : last) - 20;
  SInt32 high = low + 38;
  low = std::max<SInt32>(low, 0);
  high = std::min<SInt32>(high, SInt32(rows) - 1);
  itsCacheFirst = low;
  itsCacheLast = high;
  itsBase->Browser_cache(low, high);
}

void CQWBrowser::DrawSelf() {
  Rect shown;
  if (!CalcLocalFrameRect(shown)) return;
  RgnHandle clip = NewRgn();
  GetClip(clip);
  Rect clipBounds, area;
  GetRegionBounds(clip, &clipBounds);
  DisposeRgn(clip);
  if (!SectRect(&shown, &clipBounds, &area)) return;
  // The last pixel row of the area is its bottom less one.
  Rect rowsArea = area;
  --rowsArea.bottom;
  TableIndexT first, last;
  GetShownRows(rowsArea, first, last);
  const SInt32 topRow = SInt32(first), bottomRow = SInt32(last);
  // DrawCell reads through the engine's Current() record, so this call and its counterpart after
  // the loop bracket the reads.
  if (itsBase) itsBase->Curr2Browser(false);
  PreloadRows(topRow - 1, bottomRow - 1);

  GrafPtr port;
  GetPort(&port);
  const short font = GetPortTextFont(port), size = GetPortTextSize(port);
  const Style face = GetPortTextFace(port);
  RGBColor back;
  GetBackColor(&back);
  TextFont(kFontDejaVuSans);
  TextSize(9);
  TextFace(normal);
  const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
  RGBBackColor(&white);
  EraseRect(&area);
  for (SInt32 row = topRow; row <= bottomRow; ++row) {
    // Tested before each row, so a damage mark that appears while reading stops the loop; the
    // remaining rows stay blank, as the area is already erased.
    if (itsDoc && itsDoc->GetBaseData().prefix.damaged != 0) break;
    DrawCell({TableIndexT(row), 1}, GetCellFrame({TableIndexT(row), 1}));
  }
  if (itsBase) itsBase->Curr2Browser(true);
  TextFont(font);
  TextSize(size);
  TextFace(face);
  RGBBackColor(&back);
  // The erase took the highlight away, so it is put back last, with the port's own colours
  // restored.
  HiliteCell(GetSelectedCell());
}

void CQWBrowser::DrawCell(const STableCell& cell, const Rect& frame) {
  Rect shownFrame;
  if (!FetchLocalCellFrame(cell, shownFrame)) return;
  // The dash stays when the record cannot be read.
  Str255 text = {1, '-'};
  if (itsDoc && itsBase && itsBase->Read_n(SInt32(cell.row) - 1, false, false) >= 0) {
    const SInt32 fieldID = itsDoc->GetBaseData().listFieldID;
    itsBase->Current().GetField(fieldID, text);
    Str255 shown;
    // An empty date, or one that does not convert, is drawn as the field holds it.
    if (fieldID == kFieldDate && text[0] &&
        PDateToStringDate(text, shown, SInt8(itsBase->GetDateFormat())))
      CopyPString(text, shown);
  }
  EraseRect(&frame);
  MoveTo(SInt16(frame.left + 4), SInt16(frame.bottom - 4));
  DrawString(text);
}
