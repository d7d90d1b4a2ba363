// The label document's view of its page: conversions, working area, zoom, centring, loading
// and parking pages, and drawing the page.
#include <algorithm>
#include <cmath>

#include "document/CTesseDoc.h"
#include "document/DeadZone.h"
#include "foundation/Alerts.h"
#include "foundation/ColorPenState.h"
#include "foundation/Geometry.h"
#include "foundation/StyledOvals.h"
#include "frames/CFUndef.h"

namespace {

// Largest view coordinate an image side may reach (its size is one more).
constexpr SInt32 kMaxImageSide = 32766;

// Values past either end stick at the limit instead of wrapping: a sum of 40000 becomes 32767,
// where a plain cast would give a negative coordinate.
SInt16 Saturated(SInt32 value) { return SInt16(std::clamp<SInt32>(value, -32768, 32767)); }

Rect ScaledRect(CTesseDoc& doc, Rect r) {
  doc.ScaleRect(&r);
  return r;
}

// A port to trace into while none is current (polygons are recorded by a port).
class TracingPort {
 public:
  TracingPort() {
    GetPort(&saved_);
    // A port is made only when none is current, so own_ also tells the destructor whether there is
    // anything to undo.
    if (!saved_) SetPort(own_ = NewImagePort(1, 1));
  }
  ~TracingPort() {
    if (!own_) return;
    SetPort(saved_);
    DisposePort(own_);
  }
  TracingPort(const TracingPort&) = delete;
  TracingPort& operator=(const TracingPort&) = delete;

 private:
  GrafPtr saved_ = nullptr;
  GrafPtr own_ = nullptr;
};

// While it lives, drawing is clipped to the page's paper when asked; the clip is put back after.
class PaperClip {
 public:
  PaperClip(CCurrPage& page, bool clip) : saved_(NewRgn()) {
    // The old clip is saved before the early return, because the destructor puts it back whether
    // or not clipping was asked for.
    GetClip(saved_);
    if (!clip) return;
    RgnHandle paper = nullptr;
    page.MakePaperClipRgn(paper);
    SetClip(paper);
    DisposeRgn(paper);
  }
  ~PaperClip() {
    SetClip(saved_);
    DisposeRgn(saved_);
  }
  PaperClip(const PaperClip&) = delete;
  PaperClip& operator=(const PaperClip&) = delete;

 private:
  RgnHandle saved_;
};

// Gives the corner oval's full width, so the radius is doubled. Truncation comes after the
// doubling: a scaled radius of 6.75 gives 13, not 12.
SInt16 OvalSide(CTesseDoc& doc, SInt16 radius) {
  return Saturated(SInt32(std::trunc(2 * doc.ScaleNum(radius))));
}

}  // namespace

// --- Conversions ---

SInt16 CTesseDoc::ScaleHor(SInt16 value) {
  SInt16 n, d;
  GetScale(&n, &d);
  return ScaleSNum(value, n, d);
}

// The inverse of ScaleHor, with the ratio turned over: at 1:2 a view distance of 50 becomes 100 on
// the page.
SInt16 CTesseDoc::UnscaleHor(SInt16 value) {
  SInt16 n, d;
  GetScale(&n, &d);
  return ScaleSNum(value, d, n);
}

// --- Geometry and pages ---

SInt16 CTesseDoc::GetCurrPage(UInt8) const {
  return itsCurrPage->GetSlotPageId(0) == -1 ? kNoPageNumber : itsCurrPage->GetSlotPageNumber(0);
}

// The result is 0 or 1 and serves as a count too: DrawPaper uses it as its loop limit.
SInt16 CTesseDoc::PageOnBoard() const { return itsCurrPage->GetSlotPageId(0) != -1 ? 1 : 0; }

void CTesseDoc::GetPageSlotRects(Rect rects[2]) {
  rects[0] = itsState.pageSlot[0];
  rects[1] = itsState.pageSlot[1];
}

short CTesseDoc::GetBoundPG(Rect* rect, SInt16 slot) {
  if (slot < 0 || slot > 1) {
    // The leading \x14 is the Pascal length byte, 20 characters, and has to change whenever the
    // text does.
    Alrt(reinterpret_cast<const unsigned char*>("\x14 GetBoundPG Error -1"));
    *rect = Rect();
    return 1;
  }
  *rect = itsState.pageSlot[slot];
  return 0;
}

void CTesseDoc::GetPanoramaBound(Rect* rect) const {
  *rect = Rect{0, 0, itsState.workingHeight, itsState.workingWidth};
}

// Forces a page number into the document's range: with first page 1 and five pages, 9 becomes 5.
// An empty page list counts as one page, which keeps last from falling below first, as std::clamp
// requires. The second page is always reported as none.
void CTesseDoc::CorrectLimitPage(SInt16 n, SInt16& page, SInt16& second) const {
  const SInt16 first = itsState.firstPageNumber;
  const SInt16 last = Saturated(SInt32(first) + std::max<SInt32>(itsPages->GetCount(), 1) - 1);
  page = std::clamp(n, first, last);
  second = kNoPageNumber;
}

// Lays out the working area in page units, with the page centred and a pasteboard on each side
// given as a percentage of the page. A page 400 wide at 50 percent gives 400 + 2 * 200 = 800, with
// its left edge at 200; facing pages add another 400. Slot 1 starts exactly where slot 0 ends.
void CTesseDoc::InitPanoramaBounds(bool resetZoom) {
  TDocState& s = itsState;
  const SInt16 pw = s.pageWidth, ph = s.pageHeight;
  const SInt16 width =
      Saturated(SInt32(std::trunc(pw + 2 * (pw * double(itsPref.pasteboardWidthPercent) / 100))));
  const SInt16 height =
      Saturated(SInt32(std::trunc(ph + 2 * (ph * double(itsPref.pasteboardHeightPercent) / 100))));
  const SInt16 left = SInt16((width - pw) >> 1), top = SInt16((height - ph) >> 1);
  s.workingWidth = s.facingPages ? Saturated(SInt32(width) + pw) : width;
  s.workingHeight = height;
  s.rulerZeroV = top;
  s.rulerZeroH = left;
  s.pageSlot[0] = Rect{top, left, Saturated(SInt32(top) + ph), Saturated(SInt32(left) + pw)};
  s.pageSlot[1] = s.pageSlot[0];
  s.pageSlot[1].left = Saturated(SInt32(s.pageSlot[1].left) + pw);
  s.pageSlot[1].right = Saturated(SInt32(s.pageSlot[1].right) + pw);
  itsCurrPage->MakeBounds();
  // The fit zoom reads the page and working sizes, so it can only be set once they are stored.
  if (resetZoom) SetViewScaleMode(kZoomFit, false);
}

void CTesseDoc::ChangePanoramaBounds() {
  ResizeImage(SInt32(ScaleHor(itsState.workingWidth)) + 1,
              SInt32(ScaleVert(itsState.workingHeight)) + 1);
  itsCurrPage->SetRedrawAllFrame(1);
  RefreshView();
  ShowZoom();
}

// The largest percentage at which the longer working side still fits an image: 800 gives 3276600 /
// 800 = 4095. The floor of 1 prevents a division by zero, and the cap lets LimitZoom store the
// result in 16 bits.
SInt32 CTesseDoc::MaxZoomPercent() const {
  const SInt32 side = std::max<SInt32>({itsState.workingWidth, itsState.workingHeight, 1});
  return std::min<SInt32>(kMaxImageSide * 100 / side, 32767);
}

// Turns a zoom mode into a ratio. The table is indexed by mode minus one, so the fixed modes must
// start at 1 and keep the table's order; a mode outside them is treated as fit.
void CTesseDoc::ZoomOfMode(SInt16 mode, SInt16& numerator, SInt16& denominator) {
  static constexpr SInt16 kModes[][2] = {{1, 4}, {1, 2}, {3, 4}, {1, 1}, {2, 1}};
  if (mode >= kZoom25 && mode <= kZoom200) {
    numerator = kModes[mode - 1][0];
    denominator = kModes[mode - 1][1];
    return;
  }
  // Fit: the smaller of the two quotients, each rounded to single precision; a page under
  // one point counts as one point, and the zoom is at least 1 %.
  Rect frame;
  GetViewFrame(&frame);
  const double pw = std::max<SInt16>(itsState.pageWidth, 1);
  const double ph = std::max<SInt16>(itsState.pageHeight, 1);
  const float across = float(100.0 * (frame.right - frame.left) / pw);
  const float down = float(100.0 * (frame.bottom - frame.top) / ph);
  // For a view of 600 by 500 and a page of 400 by 200 the quotients are 150 and 250, so the zoom
  // is 150/100. Truncating rounds down, which keeps the page from outgrowing the view.
  numerator = SInt16(std::clamp<double>(std::trunc(std::min(across, down)), 1, 32767));
  denominator = 100;
}

// Leaves a ratio alone while the longer side stays within the image limit. Otherwise it puts in
// the maximum: side 800 at 50/1 would need 40000, so it becomes 4095/100. A fixed mode then no
// longer matches its ratio and turns into kZoomOther, while fit stays fit.
void CTesseDoc::LimitZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) const {
  const SInt32 side = std::max<SInt32>(itsState.workingWidth, itsState.workingHeight);
  if (denominator > 0 && SInt32(side) * numerator / denominator <= kMaxImageSide) return;
  if (mode != kZoomFit) mode = kZoomOther;
  numerator = SInt16(MaxZoomPercent());
  denominator = 100;
}

void CTesseDoc::SetViewScaleMode(SInt16 mode, bool onSelection) {
  if (mode != kZoomFit && (mode < kZoom25 || mode > kZoom200)) return;
  SInt16 n = 1, d = 1;
  ZoomOfMode(mode, n, d);
  // A fit zoom is centred on the page even when the caller asked for the selection.
  ApplyZoom(mode, n, d, mode == kZoomFit ? false : onSelection);
}

void CTesseDoc::SetOtherZoom(SInt16 numerator, SInt16 denominator) {
  if (numerator < 1 || denominator < 1) return;
  ApplyZoom(kZoomOther, numerator, denominator, true);
}

// The common path of the zoom setters. The arguments are copies, so LimitZoom can adjust them here
// without the caller seeing it.
void CTesseDoc::ApplyZoom(SInt16 mode, SInt16 n, SInt16 d, bool onSelection) {
  LimitZoom(mode, n, d);
  // This is held by reference, so the comparison is made before SetScale. Cross-multiplying
  // compares ratios, not their spelling: 1/2 and 50/100 give 100 on both sides and count as the
  // same scale.
  const CCurrPage::ScaleState& before = itsCurrPage->GetScaleState();
  // A window sized at a fit zoom often keeps its scale: its frames keep their layouts.
  const bool rescaled = int32_t(n) * before.denominator != int32_t(before.numerator) * d;
  // The scaling calls below need the new ratio, so it is set first; CenterPage gets the old one
  // through GetPreviousScale.
  itsCurrPage->SetScale(n, d, mode, 1);
  HideHair();
  // The image has its new size before it scrolls to the centre.
  ResizeImage(SInt32(ScaleHor(itsState.workingWidth)) + 1,
              SInt32(ScaleVert(itsState.workingHeight)) + 1);
  CenterPage(onSelection);
  ChangePanoramaBounds();
  DocumentTool* tool = GetCurrentTool();
  if (tool && itsCurrTool == kZoomTool) tool->Activate(nullptr, 0);
  if (tool) tool->ChangeZoom();
  if (rescaled) itsCurrPage->SetLayoutStaleFrame();
}

// Scrolls the middle of a target to the middle of the view. The target is the caret, else the
// tool's frame, else the page. Its size is kept in view pixels but its top left in page units,
// which are scaled only in the last line.
void CTesseDoc::CenterPage(bool onSelection) {
  Rect frame;
  GetViewFrame(&frame);
  const SInt16 w = SInt16(frame.right - frame.left), h = SInt16(frame.bottom - frame.top);
  SInt16 targetHeight = SInt16(std::trunc(ScaleNum(itsState.pageHeight)));
  SInt16 targetWidth = SInt16(std::trunc(ScaleNum(itsState.pageWidth)));
  Point topLeft{};
  bool onTarget = false;
  if (onSelection) {
    DocumentTool* tool = GetCurrentTool();
    CFUndef* target = nullptr;
    // The arrow tool answers with its first selected frame, other tools with the frame they work
    // in.
    if (tool) target = itsCurrTool == kArrowTool ? tool->GetSelectedFrame(0) : tool->GetFrame();
    Point caret;
    SInt16 lineHeight = 0;
    if (target && itsCurrTool == kTextTool && tool->GetCaret(caret, lineHeight)) {
      // The caret is in view pixels of the zoom before the change.
      const auto& before = itsCurrPage->GetPreviousScale();
      // Entries 1 and 2 are passed as denominator and numerator to undo the old zoom: at 2:1 a
      // caret at 300 comes back to 150 on the page.
      topLeft =
          Point{ScaleSNum(caret.v, before[2], before[1]), ScaleSNum(caret.h, before[2], before[1])};
      targetHeight = lineHeight;
      targetWidth = 3;
      onTarget = true;
    } else if (target) {
      FrameInfo info;
      target->GetFrameInfo(info);
      topLeft = info.geometry.origin;
      targetHeight = SInt16(std::trunc(ScaleNum(info.geometry.size.v)));
      targetWidth = SInt16(std::trunc(ScaleNum(info.geometry.size.h)));
      onTarget = true;
    }
  }
  // Half the space left around the target. It is negative when the target is larger than the view,
  // and the scroll below still centres it.
  const SInt16 dv = SInt16((h - targetHeight) >> 1), dh = SInt16((w - targetWidth) >> 1);
  if (!onTarget) {
    SetPageLoc();
    const SInt16 slot = IndexPage(1);
    // With no page shown the margins are unscaled here and scaled again below, so the scroll comes
    // out at about 0.
    topLeft = slot >= 0 ? Point{itsState.pageSlot[slot].top, itsState.pageSlot[slot].left}
                        : Point{UnscaleVert(dv), UnscaleHor(dh)};
  }
  // In a view 600 wide, a target 400 wide at scaled left 200 has dh = 100 and scrolls to 100. The
  // view then spans 100 to 700, and its middle, 400, is the target's middle.
  ScrollImageTo(SInt32(ScaleHor(topLeft.h)) - dh, SInt32(ScaleVert(topLeft.v)) - dv);
}

// Puts the ruler zero at the top left of the first page shown, or at 0 when there is none. With
// facing pages it is slot 0 even if only the other slot is filled.
void CTesseDoc::SetPageLoc() {
  const SInt16 first = IndexPage(1);
  if (first < 0) {
    itsState.rulerZeroV = itsState.rulerZeroH = 0;
    return;
  }
  const SInt16 slot = itsState.facingPages ? 0 : first;
  itsState.rulerZeroV = itsState.pageSlot[slot].top;
  itsState.rulerZeroH = itsState.pageSlot[slot].left;
}

void CTesseDoc::InitOnePage() {
  itsPages->AddPage(-1, itsState.initialPageCount, -2, 0);
  LoadPage(itsState.firstPageNumber, 1, 1);
  SetViewScaleMode(kZoom100, true);
}

// Out-of-range numbers are clamped, not refused, and DeletePage relies on that. The tools are
// activated even when SetPage2CurrPage declines and no frames are loaded; during printing they are
// left out.
void CTesseDoc::LoadPage(SInt16 number, UInt8 a, UInt8 b) {
  SInt16 page = 0, second = 0;
  CorrectLimitPage(number, page, second);
  if (itsCurrPage->SetPage2CurrPage(page, second, 0)) itsCurrPage->LoadCurrPage(a, b);
  if (!itsPrinting) ForEachTool(&DocumentTool::ActivatePage);
}

short CTesseDoc::UnloadPage(SInt16) {
  // The tools let go before the page is unloaded, the reverse of the order in LoadPage.
  if (!itsPrinting) ForEachTool(&DocumentTool::DeactivatePage);
  itsCurrPage->UnloadCurrPage();
  return 0;
}

short CTesseDoc::GoToPage(SInt16 number) {
  Notify(nullptr);
  if (UnloadPage() != 0) return 1;
  LoadPage(number, 1, 1);
  itsPageViewByte = 0;
  HideHair();
  if (itsPref.zoomPerPage) CenterPage(false);
  ChangePanoramaBounds();
  RefreshPageBar();
  return 0;
}

short CTesseDoc::AddPage(SInt16 after, SInt16 count, SInt16 tag, UInt16 value) {
  const SInt16 current = GetCurrPage(0);
  // Pages inserted ahead of the shown one shift its number, so it is parked and loaded again under
  // the new one: on page 3, adding 2 after page 1 reloads page 5. Pages added behind it leave it
  // loaded.
  const bool before = after < current;
  if (before) UnloadPage();
  const SInt32 result = itsPages->AddPage(after, count, tag, value);
  if (before) {
    LoadPage(Saturated(SInt32(current) + count), 1, 1);
    InvalidPage();
  }
  RefreshPageBar();
  return short(result);
}

void CTesseDoc::DeletePage(SInt16 first, SInt16 last) {
  const SInt16 low = itsState.firstPageNumber;
  const SInt16 high = Saturated(SInt32(low) + itsPages->GetCount() - 1);
  // A first page outside the document cancels the call, while a last page outside it is only
  // pulled into range.
  if (first < low || first > high) return;
  last = std::clamp(last, first, high);
  const SInt16 remembered = GetCurrPage(0);
  UnloadPage();
  for (SInt16 page = first; page <= last; ++page) {
    // Each page is loaded so that its frames can be reached and removed from both the page and the
    // frame directory.
    LoadPage(page, 0, 0);
    // Counting down keeps the remaining indexes valid as entries are removed.
    for (SInt16 i = SInt16(itsCurrPage->GetGroupCount() - 1); i >= 0; --i) {
      CFUndef* group = itsCurrPage->GetGroupAt(i);
      itsCurrPage->DeleteGroupFrame(group);
      itsFrames->DeleteFrame(group);
    }
    for (SInt16 i = SInt16(itsCurrPage->GetFrameCount() - 1); i >= 0; --i) {
      CFUndef* frame = itsCurrPage->GetFrame(i);
      itsCurrPage->DeleteFrame(frame);
      itsFrames->DeleteFrame(frame);
    }
  }
  UnloadPage();
  // The page records go only after the loop, so the numbers first to last keep naming the same
  // pages while their frames are deleted.
  itsPages->DeletePage(first, last);
  LoadPage(remembered, 1, 1);
  InvalidPage();
}

void CTesseDoc::InvalidPage() {
  itsCurrPage->SetRedrawAllFrame(1);
  RefreshView();
  itsCurrPage->ClearInvalidFrame();
  RefreshPageBar();
}

void CTesseDoc::MakeDeadZone() {
  Rect dead;
  CalcDeadZone(itsLabel, dead, this);
  // The dead zone holds a margin for each side, not a rectangle on the page: DrawMargin adds top
  // and left to the page's edges and subtracts bottom and right.
  itsState.deadZone = dead;
}

// --- Drawing ---

void CTesseDoc::DrawPage() {
  TColorPenState saved;
  GetColorAndPenState(&saved);
  PenNormal();
  ForeColor(blackColor);
  BackColor(whiteColor);
  DrawPaper(false, false);
  if (itsPref.guidesBehind) DrawGuideMargin(false);
  DrawFrames();
  if (!itsPref.guidesBehind) {
    // Frames may have covered the outline, so it is drawn again over them. With erase off, they
    // stay visible.
    DrawPaper(false, false);
    DrawGuideMargin(false);
  }
  if (itsCurrTool == kCurveTool && GetCurrentTool()) GetCurrentTool()->DrawTask();
  SetColorAndPenState(&saved, true);
}

// The caller owns the returned region and must dispose of it. The rectangle is expected in view
// coordinates, since the corner radius is scaled here to match.
RgnHandle CTesseDoc::LabelShapeRgn(const Rect& r) {
  RgnHandle region = NewRgn();
  OpenRgn();
  if (itsState.shape == kLabelRoundRect) {
    const SInt16 side = OvalSide(*this, itsState.cornerRadius);
    FrameRoundRect(&r, side, side);
  } else if (itsState.shape == kLabelOval) {
    FrameOval(&r);
  } else {
    FrameRect(&r);
  }
  CloseRgn(region);
  return region;
}

void CTesseDoc::DrawPaper(bool clipToPaper, bool erase) {
  PaperClip clip(*itsCurrPage, clipToPaper);
  if (erase) {
    Rect frame;
    GetViewFrame(&frame);
    EraseRect(&frame);
  }
  ForeColor(redColor);
  for (SInt16 n = 1; n <= PageOnBoard(); ++n) {
    const SInt16 slot = IndexPage(n);
    if (slot < 0) continue;
    Rect r = ScaledRect(*this, itsState.pageSlot[slot]);
    PenSize(1, 1);
    const SInt16 side = OvalSide(*this, itsState.cornerRadius);
    if (itsState.shape == kLabelRoundRect || itsState.shape == kLabelOval) {
      const bool round = itsState.shape == kLabelRoundRect;
      if (erase) {
        Rect shadow = r;
        // The shadow is drawn first and the paper erased over it, which leaves just the lower
        // right rim showing.
        OffsetRect(&shadow, 2, 2);
        PenSize(2, 2);
        round ? FrameRoundRect(&shadow, side, side) : FrameOval(&shadow);
        PenSize(1, 1);
        round ? EraseRoundRect(&r, side, side) : EraseOval(&r);
      }
      round ? FrameRoundRect(&r, side, side) : FrameOval(&r);
      // Only ovals within this width range get the two inner circles. Their radii are in page
      // units: at 1:2 they are drawn at 26 and 10 around the scaled centre.
      if (!round && itsLabel.width > 320 && itsLabel.width < 340) {
        const SInt16 cv = SInt16((r.top + r.bottom) / 2), ch = SInt16((r.left + r.right) / 2);
        for (SInt16 radius : {SInt16(52), SInt16(20)}) {
          const SInt16 scaled = SInt16(std::trunc(ScaleNum(radius)));
          Rect circle{SInt16(cv - scaled), SInt16(ch - scaled), SInt16(cv + scaled),
                      SInt16(ch + scaled)};
          FrameOval(&circle);
        }
      }
    } else {
      FrameRect(&r);
      if (erase) {
        // QuickDraw's pen hangs below and to the right of its position, so lines along the bottom
        // and right edges fall just outside the frame.
        PenSize(2, 2);
        MoveTo(SInt16(r.left + 1), r.bottom);
        LineTo(SInt16(r.right + 1), r.bottom);
        MoveTo(r.right, SInt16(r.top + 1));
        LineTo(r.right, r.bottom);
      }
    }
  }
  PenNormal();
  ForeColor(blackColor);
}

void CTesseDoc::DrawGuideMargin(bool clipToPaper) {
  PaperClip clip(*itsCurrPage, clipToPaper);
  DrawMargin();
  DrawGuide();
}

void CTesseDoc::DrawMargin() {
  if (!itsMarginsShown || IndexPage(1) != 0) return;
  Rect label = ScaledRect(*this, itsState.pageSlot[0]);
  // One point is taken off each side so that the grey does not paint over the paper's outline.
  InsetRect(&label, 1, 1);
  RgnHandle shape = LabelShapeRgn(label);
  const Rect& slot = itsState.pageSlot[0];
  const Rect& dead = itsState.deadZone;
  Rect live{Saturated(SInt32(slot.top) + dead.top), Saturated(SInt32(slot.left) + dead.left),
            Saturated(SInt32(slot.bottom) - dead.bottom),
            Saturated(SInt32(slot.right) - dead.right)};
  live = ScaledRect(*this, live);
  RgnHandle liveRgn = NewRgn();
  RectRgn(liveRgn, &live);
  // Taking the live area out of the label's shape leaves the band that is painted, and it follows
  // round corners and ovals. With no margins the result is empty and nothing is painted.
  DiffRgn(shape, liveRgn, shape);
  if (!EmptyRgn(shape)) {
    const RGBColor grey{0xEEEE, 0xEEEE, 0xEEEE};
    PenNormal();
    RGBForeColor(&grey);
    PaintRgn(shape);
    ForeColor(blackColor);
  }
  DisposeRgn(liveRgn);
  DisposeRgn(shape);
}

void CTesseDoc::DrawGuide() {
  if (!itsGuidesShown || PageOnBoard() == 0) return;
  PenNormal();
  RGBForeColor(&itsPref.guideColor);
  for (SInt16 n = 1; n <= 2; ++n) {
    const SInt16 slot = IndexPage(n);
    if (slot < 0) break;
    const Rect& page = itsState.pageSlot[slot];
    for (SInt16 i = 0; i < CCurrPage::kGuideCapacity; ++i) {
      const TGuideLine& g = itsCurrPage->GetGuide(slot, i);
      // Positions count from the page's own edge: with the page at 200, a vertical guide at 50 is
      // drawn at 500 when the zoom is 2:1. Entries with an orientation other than 1 or 2 are
      // skipped.
      if (g.orientation == 1) {
        MoveTo(ScaleHor(Saturated(SInt32(page.left) + g.position)), ScaleVert(page.top));
        Line(0, ScaleVert(SInt16(page.bottom - page.top)));
      } else if (g.orientation == 2) {
        MoveTo(ScaleHor(page.left), ScaleVert(Saturated(SInt32(page.top) + g.position)));
        Line(ScaleHor(SInt16(page.right - page.left)), 0);
      }
    }
  }
  ForeColor(blackColor);
}

void CTesseDoc::DrawFrames() {
  TColorPenState saved;
  GetColorAndPenState(&saved);
  PenNormal();
  ForeColor(blackColor);
  itsCurrPage->DrawFrames(0);
  // Drawing frames may change colours and pen, so both are put back before DrawPage goes on.
  SetColorAndPenState(&saved, true);
}

// Appends the outline of an oval label, 320 to 340 wide, to a polygon as pairs of points, one pair
// for each segment. On false the polygon's count is as it was.
bool CTesseDoc::GetActualPOLY(POLY& poly, SInt16 capacity) {
  if (itsLabel.shape != kLabelOval || itsLabel.width < 320 || itsLabel.width > 340) return false;
  capacity = std::min<SInt16>(capacity, kMaxPOLYPoints);
  if (poly.count + 46 >= capacity) return false;
  Rect r = itsState.pageSlot[0];
  // A wrap origin would move the rectangle; the current page keeps none yet.
  TracingPort port;
  PolyHandle traced = OpenPoly();
  if (!traced) return false;
  // Both ovals are recorded into one polygon; an inset of 5 takes 10 off the width and height.
  for (SInt16 inset : {SInt16(0), SInt16(5)}) {
    RectInfo ri;
    ri.origin = Point{SInt16(r.top + inset), SInt16(r.left + inset)};
    ri.size = Point{SInt16(r.bottom - r.top - 2 * inset), SInt16(r.right - r.left - 2 * inset)};
    const Point centre{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
    RotateOval(&ri, 0, 0, centre);
  }
  ClosePoly();
  const int n = PolyPointCount(traced);
  // Long traces are thinned to about 80 steps: 80 points keep step 1, 81 take step 2, and 200 take
  // step 3.
  const int step = n <= 80 ? 1 : n / 80 + 1;
  const Point* p = (**traced).polyPoints;
  // Every point appended is checked against the room left, not only the estimate.
  auto append = [&](Point a, Point b) {
    if (poly.count + 2 > capacity) return false;
    poly.points[poly.count++] = a;
    poly.points[poly.count++] = b;
    return true;
  };
  const SInt16 before = poly.count;
  bool fits = n > 0;
  int k = n - 1;
  // Walks from the last point back. With n = 200 and step 3, k runs from 199 down to 1, giving 66
  // segments; the next line adds p[1] to p[0] and p[0] to p[199], which closes the outline.
  for (; fits && k >= step; k -= step) fits = append(p[k], p[k - step]);
  if (fits) fits = append(p[k], p[0]) && append(p[0], p[n - 1]);
  // The points are read straight from the traced polygon, so it is disposed of only after the last
  // one is copied.
  KillPoly(traced);
  // A partly appended outline is dropped by restoring the count; points beyond it no longer belong
  // to the polygon.
  if (!fits) poly.count = before;
  return fits;
}
