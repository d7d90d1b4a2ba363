/*
 * Shows the document's labels as they would print, as a whole sheet or as one label fitted to the
 * view, and lets the user step, zoom, scroll and mask label positions. The view rectangle is
 * computed first, and the zoom and sheet rectangles follow from it. Drawing puts the document into
 * its print state, and for each open position moves the record source on, shifts the page's frames
 * to the label, draws them and shifts them back. Stepping and clicking change the current page,
 * first record, current label and mask, which drawing then reads.
 */
#include "document/CDPrintPreview.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "database/ActiveBase.h"
#include "document/CPrintDoc.h"
#include "document/CTesseDoc.h"
#include "document/DeadZone.h"
#include "document/DocumentHost.h"
#include "foundation/AppCursors.h"
#include "foundation/ColorPenState.h"
#include "foundation/Geometry.h"
#include "framework/Control.h"
#include "framework/Window.h"
#include "platform/Cursors.h"
#include "platform/MacRoman.h"
#include "platform/Regions.h"
#include "platform/Sound.h"

namespace {

constexpr RGBColor kPreviewGrey{0xAAAA, 0xAAAA, 0xAAAA};
// Pixels between the pane's frame and the view rectangle.
constexpr SInt16 kPreviewInset = 3;
constexpr short kNoStepBeep = 10;

// Drops the fraction toward zero and holds the result in 16 bits: -2.9 gives -2 and 40000.7 gives
// 32767.
SInt16 TruncTo16(double v) { return SInt16(std::clamp(std::trunc(v), -32768.0, 32767.0)); }

// The paper and page of the print specification with their own top-left at the origin.
void PaperAndPage(CTesseDoc& document, Rect& paper, Rect& page) {
  // A paper without width or height makes both rectangles fall back to the defaults. After the
  // shift, right and bottom are the width and height, which the scale code uses directly.
  const PageFormat& format = document.GetPrintSpec().format;
  const bool known = format.paper.right > format.paper.left && format.paper.bottom > format.paper.top;
  paper = known ? format.paper : kDefaultPaperRect;
  page = known ? format.page : kDefaultPageRect;
  OffsetRect(&paper, SInt16(-paper.left), SInt16(-paper.top));
  OffsetRect(&page, SInt16(-page.left), SInt16(-page.top));
}

}  // namespace

CDPrintPreview::CDPrintPreview(LayoutStream& stream) : View(stream) {}

CDPrintPreview::CDPrintPreview(const PaneInfo& pane) : View(pane, ViewInfo{}) {}

DocumentHost* CDPrintPreview::Host() const {
  return itsDocument ? itsDocument->GetHost() : nullptr;
}

Pane* CDPrintPreview::MainWindowControl(PaneIDT id) const {
  DocumentHost* host = Host();
  return host ? host->GetPrintViewControl(id) : nullptr;
}

// Negative counts become 0, and the product is taken in 32 bits so that two 16-bit counts cannot
// overflow it.
SInt32 CDPrintPreview::Cells() const {
  if (!itsDocument) return 0;
  const TDocState& state = itsDocument->GetState();
  return SInt32(std::max<SInt16>(state.columns, 0)) * std::max<SInt16>(state.rows, 0);
}

SInt32 CDPrintPreview::Masked(SInt32 n) const {
  if (!itsDocument) return 0;
  return n < 0 ? itsDocument->countNonPrintedLabels() : itsDocument->countNonPrintedLabels(n);
}

// A position outside the mask, or a document without one, counts as open.
bool CDPrintPreview::IsMasked(SInt32 position) const {
  const UInt8* mask = itsDocument ? itsDocument->GetNotPrintedMask() : nullptr;
  return mask && position >= 0 && size_t(position) < itsDocument->GetNotPrintedMaskSize() &&
         mask[position] != 0;
}

SInt32 CDPrintPreview::RecordCount() const {
  if (itsSource == kSourceDatabase) return UActiveBase::GetNumRecords();
  DocumentHost* host = Host();
  if (itsSource == kSourceMusic && host) return host->GetTrackCount();
  return 0;
}

SInt16 CDPrintPreview::Scaled(double points) const {
  return TruncTo16(points * itsZoomNumerator / itsZoomDenominator);
}

// --- Showing and hiding ---

void CDPrintPreview::ShowPreview() {
  Show();
  Enable();
  SetData();
  Refresh();
}

// The frames drawn here are those of the document's current page, so the counters, the track and
// the scaled geometry are set back before that page is shown again. The update used keeps the
// document's changed state. A preview that is already hidden returns at once.
void CDPrintPreview::HidePreview() {
  if (!IsVisible()) return;
  Hide();
  StopRepeating();
  if (!itsDocument) return;
  CCurrPage* page = itsDocument->GetCurrPage();
  page->SetAllCounterFrame(0);
  if (DocumentHost* host = Host()) host->GoToTrack(1);
  page->SetScaleAllFrame();
  itsDocument->InvalidPage();
  page->SetRedrawAllFrame(1);
  page->UpdateInvalidFrameUnchanged(0);
}

void CDPrintPreview::ShowSelf() {
  DocumentHost* host = Host();
  if (!host) return;
  host->SetCurrentDocument(itsDocument);
  host->SetLabelDocument(itsDocument);
  if (Commander* window = host->GetMainWindowCommander()) window->SetSuperCommander(itsDocument);
}

void CDPrintPreview::SetData() {
  if (!itsDocument) return;
  itsFirstPage = itsDocument->GetFirstPageNumber();
  itsPageCount = itsDocument->GetCountPage();
  itsCurrentPage = itsFirstPage;
  // The view rectangle has to be known before any scale. CalcScaleAndRect runs even for the
  // one-label view, because it sets itsLabelRect, which SetScaleForLabel does not; SetScale then
  // picks the zoom for the view in use.
  CalcViewRect();
  // The sheet's scale comes from the paper and the view alone: the page is loaded for print
  // only when it is drawn.
  CalcScaleAndRect();
  itsFirstRecord = 1;
  itsCurrentLabel = 1;
  SetScale();
  ShowWholeRange();
}

void CDPrintPreview::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  View::ResizeFrameBy(dh, dv, refresh);
  // A hidden preview needs no new scale here, as SetData computes it when the preview is shown.
  if (!IsVisible() || !itsDocument) return;
  CalcViewRect();
  CalcScaleAndRect();
  SetScale();
}

void CDPrintPreview::CalcViewRect() {
  CalcLocalFrameRect(itsViewRect);
  InsetRect(&itsViewRect, kPreviewInset, kPreviewInset);
}

void CDPrintPreview::SetScale() {
  if (IsOneLabel())
    SetScaleForLabel();
  else
    CalcScaleAndRect();
}

// The one-label view fits the label into the view rectangle.
void CDPrintPreview::SetScaleForLabel() {
  // Sizes below 1 are raised to 1 to avoid a division by zero. A label of 200 by 100 in a view of
  // 600 by 400 gives 300 across and 400 down, so the zoom is 300/100. The image takes the size of
  // the view and is scrolled to its start, so nothing is left to scroll.
  if (!itsDocument) return;
  const TDocState& state = itsDocument->GetState();
  const SInt32 width = std::max<SInt32>(state.pageWidth, 1);
  const SInt32 height = std::max<SInt32>(state.pageHeight, 1);
  const SInt32 across = SInt32(itsViewRect.right - itsViewRect.left) * 100 / width;
  const SInt32 down = SInt32(itsViewRect.bottom - itsViewRect.top) * 100 / height;
  itsZoomNumerator = SInt16(std::clamp<SInt32>(std::min(across, down), 1, 32767));
  itsZoomDenominator = 100;
  ResizeImageTo(itsViewRect.right - itsViewRect.left, itsViewRect.bottom - itsViewRect.top, false);
  ScrollImageTo(0, 0, false);
}

// The whole percentage at which the paper fills the view rectangle the most.
SInt16 CDPrintPreview::FitScale(const Rect& paper) const {
  // The smaller ratio wins so that both sides fit: paper of 595 by 842 in a view of 400 by 600
  // gives 67 and 71, hence 67. The upper limit stays one below kPreviewOneLabel, so a fitted sheet
  // never takes that value.
  const SInt32 width = std::max<SInt32>(paper.right, 1), height = std::max<SInt32>(paper.bottom, 1);
  const SInt32 across = SInt32(itsViewRect.right - itsViewRect.left) * 100 / width;
  const SInt32 down = SInt32(itsViewRect.bottom - itsViewRect.top) * 100 / height;
  return SInt16(std::clamp<SInt32>(std::min(across, down), 1, kPreviewOneLabel - 1));
}

void CDPrintPreview::CalcScaleAndRect() {
  if (!itsDocument) return;
  // A scale that a caller passed unchecked is kept inside the preview's range.
  if (itsScale != kPreviewFit) itsScale = std::clamp<SInt16>(itsScale, kPreviewMinScale, kPreviewOneLabel);
  Rect paper, page;
  PaperAndPage(*itsDocument, paper, page);
  const double viewWidth = itsViewRect.right - itsViewRect.left;
  const double viewHeight = itsViewRect.bottom - itsViewRect.top;
  const SInt16 scale = itsScale == kPreviewFit ? FitScale(paper) : itsScale;
  itsZoomNumerator = scale;
  itsZoomDenominator = 100;
  // f is the number of paper units per pixel: 2 at a scale of 50, where a paper 600 wide covers
  // 300 pixels.
  const double f = 100.0 / scale;
  Rect& sheet = itsSheetRect;
  // Centres the sheet: in a view 500 wide starting at 3, a sheet 300 wide starts at 103. Paper
  // larger than the view would start at a negative place, so it is held at 0 and scrolling reaches
  // the rest.
  sheet.left = std::max<SInt16>(0, TruncTo16((viewWidth - paper.right / f) * 0.5 + itsViewRect.left));
  sheet.top = std::max<SInt16>(0, TruncTo16((viewHeight - paper.bottom / f) * 0.5 + itsViewRect.top));
  sheet.right = TruncTo16(sheet.left + paper.right / f);
  sheet.bottom = TruncTo16(sheet.top + paper.bottom / f);
  itsPrintableRect = sheet;
  // The printable area is centred on the sheet, with half the difference on each side: a paper of
  // 600 and a page of 540 at scale 50 leave 15 pixels left and right.
  InsetRect(&itsPrintableRect, TruncTo16((paper.right - page.right) / (2 * f)),
            TruncTo16((paper.bottom - page.bottom) / (2 * f)));
  // The sheet moves only after itsPrintableRect has been taken from it, so the printable area
  // keeps its place.
  OffsetRect(&sheet, -1, -1);
  ResizeImageTo(SInt32(scale) * paper.right / 100, SInt32(scale) * paper.bottom / 100, false);
  const TDocState& state = itsDocument->GetState();
  itsLabelRect = Rect{0, 0, state.pageHeight, state.pageWidth};
}

// --- The record source and the main window's controls ---

void CDPrintPreview::setPreviewDBTarget(SInt32 source) {
  itsSource = source;
  if (Pane* popup = MainWindowControl(kPreviewSourcePopup)) popup->SetValue(source);
  ShowWholeRange();
}

void CDPrintPreview::ShowWholeRange() {
  // Without records, every open position of the sheet; a range beyond them would print a
  // second sheet.
  const SInt32 last = HasSource() ? RecordCount() : Cells() - Masked();
  // The range starts at 1: a sheet of 24 positions with 3 masked and no source shows 1 to 21.
  for (auto [id, value] :
       {std::pair{kPreviewFirstField, SInt32(1)}, std::pair{kPreviewLastField, last}})
    if (Pane* field = MainWindowControl(id)) {
      Str255 text;
      StdToP(std::to_string(value), text);
      field->SetDescriptor(text);
    }
}

// The first number goes into h and the last into v; a field that is not there gives 0.
void CDPrintPreview::getFromToLaels(Point* range) const {
  const Pane* first = MainWindowControl(kPreviewFirstField);
  const Pane* last = MainWindowControl(kPreviewLastField);
  range->h = first ? Clamp16(first->GetValue()) : 0;
  range->v = last ? Clamp16(last->GetValue()) : 0;
}

bool CDPrintPreview::IsSourceOffered(SInt32 source) const {
  if (source == kSourceDatabase) return UActiveBase::GetNumRecords() > 0;
  DocumentHost* host = Host();
  if (source == kSourceMusic) return host && host->GetTrackCount() > 0;
  return source == kSourceNone;
}

bool CDPrintPreview::HandleTool5Command(CommandT command, void* param) {
  // Without a parameter the value is 0. A step that fails beeps but still counts as handled, so
  // the result only tells whether the command belongs to this view.
  const SInt32 value = param ? *static_cast<const SInt32*>(param) : 0;
  switch (command) {
    case kPreviewPrevious:
    case kPreviewNext: {
      const SInt32 direction = command == kPreviewNext ? kPreviewForward : 0;
      bool stepped = false;
      if (!IsOneLabel()) {
        stepped = SetNextPrevPage(direction);
      } else if (command == kPreviewPrevious) {
        stepped = SetNextPrevLabel(direction);
      } else {
        // In the one-label view a disabled Next button also stops the command, so it beeps instead
        // of stepping; if there is no button the step is tried.
        const Pane* next = MainWindowControl(kPreviewNextButton);
        if (!next || next->IsEnabled()) stepped = SetNextPrevLabel(direction);
      }
      if (!stepped) SysBeep(kNoStepBeep);
      RefreshLabels();
      return true;
    }
    case kPreviewScale:
      itsScale = value == kPreviewFit
                     ? kPreviewFit
                     : SInt16(std::clamp<SInt32>(value, kPreviewMinScale, kPreviewOneLabel));
      SetScale();
      Refresh();
      return true;
    case kPreviewSource:
      // A value outside the known sources leaves the current one in place.
      if (value >= kSourceDatabase && value <= kSourceMusic) itsSource = value;
      ShowWholeRange();
      Refresh();
      return true;
    default:
      return false;
  }
}

bool CDPrintPreview::FindCommandStatus(CommandT command) const {
  if (command == kPreviewScale || command == kPreviewSource) return true;
  if ((command != kPreviewPrevious && command != kPreviewNext) || !itsDocument) return false;
  const SInt32 cells = Cells(), masked = Masked(), per = cells - masked;
  const SInt32 records = RecordCount();
  if (!IsOneLabel()) {
    // Without a record source no page stepping is offered.
    if (!HasSource()) return false;
    const SInt16 lastPage = SInt16(itsFirstPage + itsPageCount - 1);
    // Next is offered while a page follows, or while records lie beyond this sheet: first record
    // 21 with 20 open positions ends at 40, so 45 records leave more to show.
    if (command == kPreviewNext)
      return itsCurrentPage != lastPage || itsFirstRecord + per - 1 < records;
    return itsCurrentPage != itsFirstPage || itsFirstRecord != 1;
  }
  if (command == kPreviewPrevious) return itsCurrentLabel != 1;
  if (!HasSource()) return itsCurrentLabel < cells - Masked(itsCurrentLabel - 1);
  if (per <= 0) return true;
  // The records run out before this sheet is full, so the limit comes from the records left and
  // not from the number of positions.
  if (itsFirstRecord + per - 1 > records)
    return itsCurrentLabel <
           records - itsFirstRecord + itsDocument->countFirstPrintedLabels();
  return itsCurrentLabel < cells;
}

bool CDPrintPreview::HandleKeyPress(const EventRecord& event) {
  const UInt8 key = UInt8(event.message & charCodeMask);
  bool handled = true;
  // Arrow keys press the buttons, so they take the same way as a click and do nothing while the
  // button is disabled.
  auto push = [this](PaneIDT id) {
    if (auto* button = dynamic_cast<Control*>(MainWindowControl(id)); button && button->IsEnabled())
      button->SimulateHotSpotClick(kControlButtonPart);
  };
  if (key == kLeftArrowChar) {
    push(kPreviewPreviousButton);
  } else if (key == kRightArrowChar) {
    push(kPreviewNextButton);
  } else if (key == '+') {
    if (itsScale != kPreviewRealSize)
      if (Pane* one = MainWindowControl(kPreviewScaleControl)) one->SetValue(1);
  } else if (key == '-') {
    if (itsScale == kPreviewRealSize)
      if (Pane* one = MainWindowControl(kPreviewScaleControl)) one->SetValue(0);
  } else {
    handled = false;
  }
  if (DocumentHost* host = Host()) host->RefreshToolStatus();
  return handled;
}

// --- Stepping ---

bool CDPrintPreview::SetNextPrevPage(SInt32 direction) {
  // The document's pages are stepped first and the records after them. With pages 1 and 2, 20 open
  // positions and 45 records, Next goes from page 1 to page 2 at record 1, then to page 1 at
  // record 21, and so on up to page 2 at record 41, where it stops.
  const SInt32 per = Cells() - Masked();
  const SInt16 lastPage = SInt16(itsFirstPage + itsPageCount - 1);
  itsCurrentLabel = 1;
  bool stepped = false;
  if (direction == kPreviewForward) {
    if (itsCurrentPage < lastPage) {
      ++itsCurrentPage;
      stepped = true;
    } else if (!HasSource()) {
      stepped = itsCurrentPage != lastPage;
      itsCurrentPage = itsFirstPage;
    } else if (per <= 0 || RecordCount() < itsFirstRecord + per) {
      itsCurrentPage = lastPage;
    } else {
      itsFirstRecord += per;
      itsCurrentPage = itsFirstPage;
      stepped = true;
    }
  } else if (itsCurrentPage != itsFirstPage) {
    --itsCurrentPage;
    stepped = true;
  } else if (!HasSource()) {
    itsCurrentPage = lastPage;
  } else {
    // Going back before the first page shows the last page for the preceding records: 21 less 20
    // gives record 1. From record 1 the result would be -19, so it is set to 1 again and no step
    // is reported.
    itsFirstRecord -= per;
    if (itsFirstRecord <= 0 || per <= 0) {
      itsFirstRecord = 1;
    } else {
      itsCurrentPage = lastPage;
      stepped = true;
    }
  }
  CalcScaleAndRect();
  return stepped;
}

bool CDPrintPreview::SetNextPrevLabel(SInt32 direction) {
  if (direction != kPreviewForward) {
    if (--itsCurrentLabel >= 1) return true;
    itsCurrentLabel = 1;
    return false;
  }
  ++itsCurrentLabel;
  // Masked positions before the label use up no record and are taken off the record number.
  const SInt32 before = Masked(itsCurrentLabel - 1);
  if (!HasSource()) {
    const SInt32 limit = Cells() - before;
    if (itsCurrentLabel <= limit) return true;
    itsCurrentLabel = SInt16(std::max<SInt32>(limit, 1));
    return false;
  }
  // Tests the same record number that DrawCurrentLabel uses. With first record 1, label 5 and 2
  // positions masked before it, record 3 is needed; with just 2 records the step is undone.
  if (RecordCount() >= itsFirstRecord + itsCurrentLabel - before - 1) return true;
  --itsCurrentLabel;
  return false;
}

// Rounds the first record down to the start of its sheet. With 20 open positions and first record
// 21, c is 20: the sheet starts at 21, and label 3 with one masked position before it gets 22.
// Without records a sheet starts at 1 and a single label uses its own number.
SInt32 CDPrintPreview::CounterStart(bool sheet) const {
  const SInt32 per = Cells() - Masked();
  // A sheet without an open position takes no records: its counters start as without a source.
  const bool records = HasSource() && per > 0;
  SInt32 c = 1;
  if (records) c = ((itsFirstRecord + per - 1) / per - 1) * per;
  if (sheet) return records ? c + 1 : c;
  if (!records) return itsCurrentLabel;
  return c + itsCurrentLabel - Masked(itsCurrentLabel - 1);
}

void CDPrintPreview::SetCounter(bool sheet) {
  if (!itsDocument) return;
  const SInt32 c = CounterStart(sheet);
  // The frames' counters take a number counted from 0, while GoToTrack gets the one counted from
  // 1.
  itsDocument->GetCurrPage()->SetAllCounterFrame(Clamp16(c - 1));
  if (DocumentHost* host = Host()) host->GoToTrack(c);
}

void CDPrintPreview::OffsetLabelRect(Rect* rect, SInt16 column, SInt16 row) const {
  const TDocState& state = itsDocument->GetState();
  const double n = itsZoomNumerator, d = itsZoomDenominator;
  *rect = Rect{0, 0, ScaleSNum(state.pageHeight, itsZoomNumerator, itsZoomDenominator),
               ScaleSNum(state.pageWidth, itsZoomNumerator, itsZoomDenominator)};
  // The whole sum is cut to pixels once, so rounding does not build up across the columns. At
  // 50/100, a width of 200, a gap of 10, a margin of 30 and a sheet at 102 put column 2 at 210 +
  // 102 + 15 = 327.
  const SInt16 h = TruncTo16(column * (state.horizontalGap + state.pageWidth) * n / d +
                             itsSheetRect.left + state.leftMargin * n / d);
  const SInt16 v = TruncTo16(row * (state.verticalGap + state.pageHeight) * n / d +
                             itsSheetRect.top + state.topMargin * n / d);
  OffsetRect(rect, h, v);
}

// --- Clicks ---

bool CDPrintPreview::GetLabelCell(Point local, UInt16 modifiers) {
  UInt8* mask = itsDocument ? itsDocument->GetNotPrintedMask() : nullptr;
  if (!mask) return false;
  const TDocState& state = itsDocument->GetState();
  // Limiting the count to the mask's size keeps the writes below inside the mask.
  const SInt32 cells = std::min<SInt32>(Cells(), SInt32(itsDocument->GetNotPrintedMaskSize()));
  // With a source, the positions past the records' open positions take no click.
  SInt32 clickable = cells;
  if (HasSource()) {
    // Counts positions until enough open ones are found for the records: with position 0 masked
    // and 2 records, positions 0 to 2 can be clicked. Masked ones among them stay clickable so
    // that they can be opened again.
    SInt32 open = 0, records = RecordCount();
    for (clickable = 0; clickable < cells && open < records; ++clickable)
      if (!mask[clickable]) ++open;
  }
  SInt32 hit = -1;
  for (SInt32 position = 0; position < clickable && hit < 0; ++position) {
    Rect r;
    // The columns cannot be 0 here, because then Cells() is 0 and the loop does not run.
    OffsetLabelRect(&r, SInt16(position % state.columns), SInt16(position / state.columns));
    if (PtInRect(local, &r)) hit = position;
  }
  if (hit < 0) return false;
  if (modifiers & shiftKey) {
    // Shift masks the run from the first masked position to the hit: first 2 and hit 5 give 2 to
    // 5. A hit before the first masked position leaves the run empty and opens the sheet. If none
    // is masked, the hit is toggled.
    SInt32 first = 0;
    while (first < cells && !mask[first]) ++first;
    if (first == cells) {
      mask[hit] = !mask[hit];
    } else {
      for (SInt32 p = 0; p < cells; ++p) mask[p] = p >= first && p <= hit;
    }
  } else if (modifiers & cmdKey) {
    mask[hit] = !mask[hit];
  } else {
    // A plain click makes the hit the first open position: those before it are masked and the rest
    // opened, so a click on the first position opens the whole sheet.
    for (SInt32 p = 0; p < cells; ++p) mask[p] = p < hit;
  }
  return true;
}

void CDPrintPreview::ClickLabel(Point local, UInt16 modifiers) {
  if (IsOneLabel() || !PtInRect(local, &itsSheetRect)) return;
  const SInt32 before = Masked();
  GetLabelCell(local, modifiers);
  const SInt32 after = Masked();
  // Moves the first record by the change in open positions: a second sheet starting at 21 starts
  // at 19 once two more positions are masked. The result is held at 1 or more.
  if (before != after && itsFirstRecord > 1)
    itsFirstRecord = std::max<SInt32>(1, itsFirstRecord + before - after);
  if (before != after && !HasSource()) ShowWholeRange();
  Refresh();
}

void CDPrintPreview::ClickSelf(const MouseDownEvent& event) {
  // An Option-click starts the repeating that calls SpendTime for the drag and changes no mask.
  // The start is kept in global coordinates, which SpendTime compares with.
  if ((event.macEvent.modifiers & optionKey) && GetClickCount() == 1) {
    if (!IsRepeating()) StartRepeating();
    itsLastMouse = event.macEvent.where;
    return;
  }
  ClickLabel(event.whereLocal, event.macEvent.modifiers);
}

bool CDPrintPreview::IsImageLargerThanFrame() const {
  Rect frame;
  CalcLocalFrameRect(frame);
  const SDimension32 image = GetImageSize();
  return image.width > frame.right - frame.left || image.height > frame.bottom - frame.top;
}

// The hand-scrolling drag: the image follows the mouse while the button is down.
void CDPrintPreview::SpendTime(const EventRecord& event) {
  Point now = event.where;
  // The mouse is read in the view's coordinates and turned into global ones through the port.
  // Without a window or focus the event's own position serves.
  if (Window* window = GetWindow(); window && FocusDraw()) {
    GetMouse(&now);
    LocalToPortPoint(now);
    window->PortToGlobalPoint(now);
  }
  if (now.h == itsLastMouse.h && now.v == itsLastMouse.v) return;
  if (IsImageLargerThanFrame()) {
    Rect frame;
    CalcLocalFrameRect(frame);
    const SDimension32 image = GetImageSize();
    const SPoint32 at = GetScrollPosition();
    // The furthest scroll is the part of the image that does not fit, or 0 if it fits. A mouse
    // move of 10 to the left scrolls 10 further right, as far as that limit.
    const SInt32 maxH = std::max<SInt32>(0, image.width - (frame.right - frame.left));
    const SInt32 maxV = std::max<SInt32>(0, image.height - (frame.bottom - frame.top));
    ScrollImageTo(std::clamp<SInt32>(at.h + itsLastMouse.h - now.h, 0, maxH),
                  std::clamp<SInt32>(at.v + itsLastMouse.v - now.v, 0, maxV), true);
  }
  itsLastMouse = now;
}

void CDPrintPreview::EventMouseUp(const EventRecord&) {
  if (!IsRepeating()) return;
  StopRepeating();
  InitCursor();
}

void CDPrintPreview::AdjustMouseSelf(Point, const EventRecord& event) {
  // The special cursor shows just where an Option-drag can scroll; otherwise, or if it is not
  // loaded, the normal arrow returns.
  if (IsImageLargerThanFrame() && (event.modifiers & optionKey) && gFrameInsideCurs)
    SetCursor(*gFrameInsideCurs);
  else
    InitCursor();
}

// --- Drawing ---

void CDPrintPreview::DrawSelf() { DrawSample(); }

void CDPrintPreview::DrawSample() {
  TColorPenState saved;
  GetColorAndPenState(&saved);
  PenNormal();
  BackColor(whiteColor);
  Pattern white;
  BackPat(GetQDGlobalsWhite(&white));
  Rect frame;
  CalcLocalFrameRect(frame);
  EraseRect(&frame);
  PenSize(1, 1);
  if (itsDocument && itsDocument->GetCountPage() > 0) {
    // The zoom is set after the print preparation, since the page's own PrepareForPrint puts it at
    // 1:1. The restore must follow on both drawing paths and takes the same page number. A
    // document without pages leaves the erased background.
    itsDocument->PrepareForPrint(1, itsCurrentPage, SourceMergeContext(itsSource));
    itsDocument->GetCurrPage()->SetScale(itsZoomNumerator, itsZoomDenominator, kZoomOther, 1);
    if (IsOneLabel()) {
      DrawCurrentLabel();
    } else {
      DrawPage();
      DrawPageLabels();
    }
    itsDocument->RestoreFromPrint(itsCurrentPage);
  }
  SetColorAndPenState(&saved, true);
}

void CDPrintPreview::DrawPage() {
  ForeColor(blackColor);
  FrameRect(&itsSheetRect);
  // Two strips, two pixels thick and shifted by two, form the sheet's shadow below and to the
  // right.
  const Rect bottom{itsSheetRect.bottom, SInt16(itsSheetRect.left + 2), SInt16(itsSheetRect.bottom + 2),
                    SInt16(itsSheetRect.right + 2)};
  const Rect right{SInt16(itsSheetRect.top + 2), itsSheetRect.right, SInt16(itsSheetRect.bottom + 2),
                   SInt16(itsSheetRect.right + 2)};
  PaintRect(&bottom);
  PaintRect(&right);
  DrawDeadZone();
}

void CDPrintPreview::DrawDeadZone() {
  Pattern grey;
  DrawDeadZoneBand(itsSheetRect, itsPrintableRect, kPreviewGrey, *GetQDGlobalsGray(&grey));
}

// Records count from 1 here and from 0 in GoToRecord. For the database the record decides the
// result and the track follows; for music it is the other way round. Without a source each
// position succeeds, so the open ones are drawn.
bool CDPrintPreview::StepSource(SInt32 record) {
  DocumentHost* host = Host();
  if (itsSource == kSourceDatabase) {
    if (!UActiveBase::GoToRecord(record - 1)) return false;
    if (host) host->GoToTrack(record);
    return true;
  }
  if (itsSource == kSourceMusic) {
    if (!host || host->GetTrackCount() <= 0 || !host->GoToTrack(record)) return false;
    UActiveBase::GoToRecord(record - 1);
    return true;
  }
  return itsSource == kSourceNone;
}

void CDPrintPreview::DrawFramesAt(Point at) {
  CCurrPage* page = itsDocument->GetCurrPage();
  // The offset is taken back to unscaled units before the frames are moved by it.
  itsDocument->UnscalePoint(&at);
  page->OffsetFrames(at, 1);
  // AlignAllFrame lays the texts out again itself when it moves something, so the layout is called
  // here only if it did not.
  if (!page->AlignAllFrame()) page->FrameSupertTMain();
  page->DrawFrames(1);
  // A frame's move replaces the move it remembers: a move by none takes it back.
  page->OffsetFrames(Point{0, 0}, 0);
}

void CDPrintPreview::DrawPageLabels() {
  SetCounter(true);
  const TDocState& state = itsDocument->GetState();
  RgnHandle kept = NewRgn(), clip = NewRgn();
  GetClip(kept);
  SInt32 record = itsFirstRecord;
  for (SInt16 row = 0; row < state.rows; ++row) {
    for (SInt16 column = 0; column < state.columns; ++column) {
      const SInt32 position = SInt32(row) * state.columns + column;
      Rect r;
      OffsetLabelRect(&r, column, row);
      if (!IsMasked(position)) {
        // A record the source does not have ends the row.
        if (!StepSource(record)) break;
        // Stepping the source calls into the host, so the drawing focus is set again before the
        // clip.
        FocusDraw();
        // A masked position uses up no record: with first record 21 and position 1 masked,
        // positions 0, 2 and 3 show 21, 22 and 23.
        ++record;
        RgnHandle shape = itsDocument->LabelShapeRgn(r);
        // Crossing the label's shape with the clip found at the start keeps the frames inside both
        // the label and the area being drawn.
        SectRgn(shape, kept, clip);
        DisposeRgn(shape);
        SetClip(clip);
        DrawFramesAt(Point{r.top, r.left});
      }
      // The outline is drawn under the full clip again, as the label's own clip could cut it.
      SetClip(kept);
      DrawFillFrameBorder(r, position);
    }
  }
  SetClip(kept);
  DisposeRgn(kept);
  DisposeRgn(clip);
}

// Scales the label and centres it: 300 pixels wide in a view of 500 starting at 3, it begins at
// 103. Drawing and refreshing share this, so they agree on the place.
Rect CDPrintPreview::CurrentLabelRect() const {
  Rect r = itsLabelRect;
  r.bottom = ScaleSNum(r.bottom, itsZoomNumerator, itsZoomDenominator);
  r.right = ScaleSNum(r.right, itsZoomNumerator, itsZoomDenominator);
  OffsetRect(&r, SInt16(itsViewRect.left + (itsViewRect.right - itsViewRect.left - r.right) / 2),
             SInt16(itsViewRect.top + (itsViewRect.bottom - itsViewRect.top - r.bottom) / 2));
  return r;
}

void CDPrintPreview::RefreshLabels() {
  Window* window = GetWindow();
  if (!window || !IsVisible() || !itsDocument) return;
  const Rect revealed = CalcRevealedRect();
  // Invalidates a label's rectangle in port coordinates, cut to the revealed part, so a step does
  // not redraw the whole view.
  const auto refresh = [&](const Rect& local) {
    Point topLeft{local.top, local.left}, bottomRight{local.bottom, local.right};
    LocalToPortPoint(topLeft);
    LocalToPortPoint(bottomRight);
    const Rect port{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
    Rect shown;
    if (SectRect(&port, &revealed, &shown)) window->InvalPortRect(&shown);
  };
  if (IsOneLabel()) {
    refresh(CurrentLabelRect());
    return;
  }
  const TDocState& state = itsDocument->GetState();
  for (SInt16 row = 0; row < state.rows; ++row)
    for (SInt16 column = 0; column < state.columns; ++column) {
      Rect r;
      OffsetLabelRect(&r, column, row);
      refresh(r);
    }
}

void CDPrintPreview::DrawCurrentLabel() {
  const Rect r = CurrentLabelRect();
  Rect shown;
  SectRect(&r, &itsViewRect, &shown);
  const SInt32 position = itsCurrentLabel - 1;
  // First record 21, label 4 and one masked position among the first three give 21 + 4 - 1 - 1 =
  // 23.
  const SInt32 record = itsFirstRecord + itsCurrentLabel - Masked(position) - 1;
  const bool open = !IsMasked(position);
  // An open label without a record is left out with its border; a masked one skips the source and
  // still gets its border and grey fill.
  if (open && !StepSource(record)) return;
  FocusDraw();
  RgnHandle kept = NewRgn();
  GetClip(kept);
  if (open) {
    SetCounter(false);
    ClipRect(&shown);
    DrawFramesAt(Point{r.top, r.left});
  }
  SetClip(kept);
  DisposeRgn(kept);
  DrawFillFrameBorder(r, position);
}

void CDPrintPreview::DrawFillFrameBorder(const Rect& rect, SInt32 position) {
  const TDocState& state = itsDocument->GetState();
  PenNormal();
  ForeColor(redColor);
  // The corner oval takes a full diameter, hence twice the radius: a radius of 8 at 50/100 gives 8
  // pixels.
  const SInt16 oval = Scaled(2.0 * state.cornerRadius);
  if (state.shape == kLabelRoundRect)
    FrameRoundRect(&rect, oval, oval);
  else if (state.shape == kLabelOval)
    FrameOval(&rect);
  else
    FrameRect(&rect);
  if (!IsMasked(position)) return;
  Rect inner = rect;
  // Drawing the fill one pixel inside keeps the red outline visible.
  InsetRect(&inner, 1, 1);
  Pattern grey;
  GetQDGlobalsGray(&grey);
  if (state.shape == kLabelRoundRect)
    FillRoundRect(&inner, oval, oval, &grey);
  else if (state.shape == kLabelOval)
    FillOval(&inner, &grey);
  else
    FillRect(&inner, &grey);
}
