/*
 * Draws the tab ruler with its stops and margin markers, and lets the user drag them. Positions
 * are kept unscaled in the dialog's state; ViewX and PositionAt convert to and from view pixels.
 * ClickSelf runs a whole drag: CheckClick finds what was hit, the dragged icons are left out of
 * the normal drawing and tracked in exclusive-or, and Release stores the outcome. Markers change
 * the state while they move, but a stop's position changes only on release. The view needs a
 * dialog with a document before it can be clicked.
 */
#include "inspectors/CRuleView.h"

#include <algorithm>

#include "document/CTesseDoc.h"
#include "foundation/RulerScale.h"
#include "foundation/ScreenHelpers.h"
#include "framework/ThemePainter.h"
#include "inspectors/CDTabs.h"
#include "platform/Events.h"
#include "platform/Resources.h"

namespace {

constexpr SInt16 kOriginPoints = 50;  // position 0 from the image's left end, points
constexpr SInt16 kScaleLine = 18;     // the line above the scale, from the bottom
constexpr SInt16 kStopIcon = 507;     // + kind; 510 first line, 511 left, 512 right
constexpr SInt16 kFirstMarkerKind = 3, kLeftMarkerKind = 4, kRightMarkerKind = 5;
constexpr SInt16 kOffRuler = 10;  // pixels above or below the ruler that remove a stop
constexpr short kRulerFont = 4, kRulerSize = 9;

}  // namespace

CRuleView::CRuleView(LayoutStream& stream) : View(stream) {}

SInt16 CRuleView::ViewX(SInt16 position) {
  CTesseDoc* doc = itsDialog ? itsDialog->GetDocument() : nullptr;
  if (!doc) return SInt16(position + kOriginPoints);
  // The origin is scaled on its own so that PositionAt can take off the same amount; both methods
  // must use the same margin.
  return SInt16(doc->ScaleHor(position) + doc->ScaleHor(kOriginPoints));
}

SInt16 CRuleView::PositionAt(SInt16 viewX) {
  CTesseDoc* doc = itsDialog ? itsDialog->GetDocument() : nullptr;
  if (!doc) return SInt16(viewX - kOriginPoints);
  return doc->UnscaleHor(SInt16(viewX - doc->ScaleHor(kOriginPoints)));
}

void CRuleView::Prepare() {
  CalcLocalFrameRect(itsFrame);
  if (!itsDialog || !itsDialog->GetDocument()) return;
  CTesseDoc* doc = itsDialog->GetDocument();
  // Leaves 50 points free at both ends, so a width of 400 asks for 500 points, scaled. The image
  // is made at least as wide as the frame.
  const SInt32 width = doc->ScaleHor(SInt16(itsDialog->State().width + 2 * kOriginPoints));
  const SDimension32 image = GetImageSize();
  if (image.width != width || image.height != itsFrame.bottom - itsFrame.top)
    ResizeImageTo(std::max<SInt32>(width, itsFrame.right - itsFrame.left),
                  itsFrame.bottom - itsFrame.top, false);
  // Resizing can move the frame in local coordinates, so it is read again.
  CalcLocalFrameRect(itsFrame);
}

void CRuleView::ScrollBy(SInt32 dh) {
  // An image of 900 in a frame of 300 scrolls from 0 to 600; a narrower image stays at 0.
  const SInt32 last = std::max<SInt32>(0, GetImageSize().width - (itsFrame.right - itsFrame.left));
  const SInt32 to = std::clamp<SInt32>(GetScrollPosition().h + dh, 0, last);
  ScrollImageTo(to, 0, true);
}

void CRuleView::DrawSelf() {
  Prepare();
  Rect frame = itsFrame;
  BackColor(whiteColor);
  EraseRect(&frame);
  DrawThemeEditTextFrame(&frame, IsEnabled() && IsActive());
  ForeColor(blackColor);
  PenNormal();
  MoveTo(frame.left, SInt16(frame.bottom - 1));
  LineTo(frame.right, SInt16(frame.bottom - 1));
  TextFont(kRulerFont);
  TextSize(kRulerSize);
  TextFace(normal);
  DrawIcons();
  DrawRuler();
}

void CRuleView::DrawRuler() {
  CTesseDoc* doc = itsDialog ? itsDialog->GetDocument() : nullptr;
  if (!doc) return;
  SInt16 n = 1, d = 1;
  doc->GetScale(&n, &d);
  DrawScaleHor(itsFrame.left, itsFrame.top, SInt16(itsFrame.right - itsFrame.left + 75),
               SInt16(itsFrame.bottom - itsFrame.top - 2), kOriginPoints, doc->GetPref().rulerUnit,
               n, d);
  MoveTo(itsFrame.left, SInt16(itsFrame.bottom - kScaleLine));
  LineTo(itsFrame.right, SInt16(itsFrame.bottom - kScaleLine));
}

void CRuleView::DrawIcon(SInt16 kind, SInt16 x, bool inverted, bool exclusive) {
  // A stop's icon starts 5 pixels left of its position, and the part inverted for a selected stop
  // is 9 pixels wide. The markers below each have their own offset.
  Rect area{itsFrame.top, SInt16(x - 5), SInt16(itsFrame.top + 16), SInt16(x + 4)};
  if (kind == kFirstMarkerKind) area = Rect{SInt16(itsFrame.top + 2), x, SInt16(itsFrame.top + 18), SInt16(x + 16)};
  if (kind == kLeftMarkerKind)
    area = Rect{SInt16(itsFrame.top + 10), x, SInt16(itsFrame.top + 26), SInt16(x + 16)};
  if (kind == kRightMarkerKind)
    area = Rect{SInt16(itsFrame.top + 2), SInt16(x - 8), SInt16(itsFrame.top + 18), SInt16(x + 8)};
  Handle icon = GetResource(FourCC("SICN"), SInt16(kStopIcon + kind));
  if (!icon) return;
  PenNormal();
  ForeColor(blackColor);
  // In exclusive-or a second drawing at the same place erases the first, which DrawXor relies on.
  if (exclusive) PenMode(srcXor);
  const Rect square{0, 0, 16, 16};
  DrawSICN(icon, 0, area.left, area.top, &square);
  if (inverted) {
    const Rect stop{area.top, area.left, area.bottom, SInt16(area.left + 9)};
    InvertRect(&stop);
  }
  PenNormal();
}

void CRuleView::DrawFLine() {
  DrawIcon(kFirstMarkerKind, ViewX(itsDialog->State().firstIndent), false, false);
}

void CRuleView::DrawLMarg() {
  DrawIcon(kLeftMarkerKind, ViewX(itsDialog->State().leftIndent), false, false);
}

void CRuleView::DrawRMarg() {
  DrawIcon(kRightMarkerKind, ViewX(itsDialog->State().rightMargin), false, false);
}

void CRuleView::DrawIcons() {
  if (!itsDialog) return;
  // All three markers are left out while one is dragged, since moving one can take the others
  // along and DraggedIcons tracks them together.
  const bool markerDragged = itsDragged < 0 && itsDragged != kRuleEmptyPlace;
  if (!markerDragged) {
    DrawFLine();
    DrawLMarg();
    DrawRMarg();
  }
  const auto& stops = itsDialog->State().tabs.stops;
  for (SInt16 i = 0; i < kMaxTabStops; ++i) {
    const TTabStop& stop = stops[size_t(i)];
    // A negative position marks an unused slot, and the dragged stop is drawn by the tracking
    // code.
    if (stop.position < 0 || i == itsDragged) continue;
    DrawIcon(SInt16(stop.kind & 0x07), ViewX(stop.position), i == itsSelected, false);
  }
}

void CRuleView::RedrawUp() {
  if (!FocusDraw()) return;
  Prepare();
  // Covers just the icons' part inside the border, so the scale below is neither erased nor drawn
  // again.
  Rect strip{SInt16(itsFrame.top + 1), SInt16(itsFrame.left + 1), SInt16(itsFrame.bottom - kScaleLine),
             SInt16(itsFrame.right - 1)};
  BackColor(whiteColor);
  EraseRect(&strip);
  DrawIcons();
}

// Here x is a document position and y a view pixel. UnscaleHor keeps the grab width near 7 or 8
// pixels at any scale. The first-line marker is taken above 10 pixels from the top and the left
// one below it, so both can be reached at the same indent. Markers win over stops because they are
// tested first.
SInt16 CRuleView::CheckClick(SInt16 x, SInt16 y) {
  CTesseDoc* doc = itsDialog->GetDocument();
  const TTabsState& state = itsDialog->State();
  if (x < state.rightMargin && x > state.rightMargin - doc->UnscaleHor(8)) return kRuleRightMargin;
  if (x > state.firstIndent && x < state.firstIndent + doc->UnscaleHor(7) && y < itsFrame.top + 10)
    return kRuleFirstIndent;
  if (x > state.leftIndent && x < state.leftIndent + doc->UnscaleHor(7) && y > itsFrame.top + 10)
    return kRuleLeftIndent;
  const SInt16 stop = itsDialog->IsInterval(x);
  return stop >= 0 ? stop : SInt16(kRuleEmptyPlace);
}

// The indent icons reach right of their position and the right-margin icon reaches left of it, so
// clicks slightly beyond the end on that side still count.
bool CRuleView::Usable(SInt16 hit, SInt16 h) {
  const SInt16 zero = ViewX(0), limit = ViewX(itsDialog->State().width);
  if (hit == kRuleFirstIndent || hit == kRuleLeftIndent) return h <= limit + 6 && h >= zero;
  if (hit == kRuleRightMargin) return h <= limit && h >= zero - 7;
  return h <= limit && h >= zero;
}

std::vector<CRuleView::XorIcon> CRuleView::DraggedIcons(SInt16 hit, SInt16 x, bool out) {
  if (hit >= 0 || hit == kRuleEmptyPlace) {
    if (out) return {};
    // A stop pulled off the ruler shows no icon at all, which tells the user that letting go will
    // remove it.
    return {{itsDragKind, x, true}};
  }
  const TTabsState& state = itsDialog->State();
  return {{kFirstMarkerKind, ViewX(state.firstIndent), false},
          {kLeftMarkerKind, ViewX(state.leftIndent), false},
          {kRightMarkerKind, ViewX(state.rightMargin), false}};
}

void CRuleView::DrawXor(const std::vector<XorIcon>& icons) {
  for (const XorIcon& icon : icons) DrawIcon(icon.kind, icon.x, icon.highlighted, true);
}

void CRuleView::MoveMarker(SInt16 hit, SInt16 position) {
  TTabsState& state = itsDialog->State();
  if (hit == kRuleLeftIndent) {
    const SInt16 left = std::min(position, state.rightMargin);
    // The first line keeps its distance from the left indent: with left 36 and first 18, a move to
    // 50 gives 18 + 50 - 36 = 32. The old leftIndent is needed, so it is replaced only afterwards.
    state.firstIndent = std::clamp<SInt16>(SInt16(state.firstIndent + left - state.leftIndent), 0,
                                           state.rightMargin);
    state.leftIndent = left;
  } else if (hit == kRuleFirstIndent) {
    state.firstIndent = std::min(position, state.rightMargin);
  } else if (hit == kRuleRightMargin) {
    state.rightMargin = position;
    // Both indents are pushed along, so neither ends up beyond the right margin.
    state.firstIndent = std::min(state.firstIndent, position);
    state.leftIndent = std::min(state.leftIndent, position);
  }
}

void CRuleView::UpdateLoc(SInt16 position) { itsDialog->ShowPosition(position); }

void CRuleView::ClickSelf(const MouseDownEvent& event) {
  if (!itsDialog || !itsDialog->GetDocument() || !FocusDraw()) return;
  itsCurKind = itsDialog->PopupKind();
  itsSelected = kRuleNothing;
  RedrawUp();
  const Point click = event.whereLocal;
  const SInt16 hit = CheckClick(PositionAt(click.h), click.v);
  if (!Usable(hit, click.h)) return;
  const auto& stops = itsDialog->State().tabs.stops;
  const bool stop = hit >= 0;
  const bool marker = !stop && hit != kRuleEmptyPlace;
  // Keeps the stop from jumping to the pointer: a stop at 120 clicked at 123 has a grab of 3, and
  // at pointer 150 it is drawn at 147.
  const SInt16 grab = stop ? SInt16(click.h - ViewX(stops[size_t(hit)].position)) : 0;
  itsDragKind = stop ? SInt16(stops[size_t(hit)].kind & 0x07) : itsCurKind;
  // Must be set before the redraw, which then removes the icon from the strip; otherwise the
  // exclusive-or copy would be drawn over it.
  itsDragged = hit;
  RedrawUp();

  const SInt16 zero = ViewX(0), limit = ViewX(itsDialog->State().width);
  SInt16 x = std::clamp(click.h, zero, limit);
  bool out = false;
  std::vector<XorIcon> shown = DraggedIcons(hit, SInt16(x - grab), out);
  DrawXor(shown);
  UpdateLoc(PositionAt(marker ? x : SInt16(x - grab)));
  Point last = click;
  while (StillDown()) {
    // The position field draws itself in its own focus.
    if (!FocusDraw()) break;
    Point mouse;
    GetMouse(&mouse);
    if (mouse.h == last.h && mouse.v == last.v) continue;
    last = mouse;
    // The old icons have to be erased before scrolling or MoveMarker changes where they would be
    // drawn.
    DrawXor(shown);
    if (!marker && (mouse.h < itsFrame.left || mouse.h >= itsFrame.right) && AutoScrollImage(mouse)) {
      // The image moved under the tracked icons: draw it again whole.
      FocusDraw();
      DrawSelf();
    }
    x = std::clamp(mouse.h, zero, limit);
    if (marker) {
      MoveMarker(hit, PositionAt(x));
    } else {
      out = mouse.v < itsFrame.top - kOffRuler || mouse.v > itsFrame.bottom + kOffRuler;
    }
    shown = DraggedIcons(hit, SInt16(x - grab), out);
    DrawXor(shown);
    UpdateLoc(PositionAt(marker ? x : SInt16(x - grab)));
  }
  if (FocusDraw()) DrawXor(shown);
  // Cleared before the last redraw, so that no stop is left out of it as dragged.
  itsDragged = kRuleNothing;
  Release(hit, PositionAt(marker ? x : SInt16(x - grab)), out);
  itsCurKind = itsDialog->PopupKind();
  RedrawUp();
}

void CRuleView::Release(SInt16 hit, SInt16 position, bool out) {
  itsSelected = hit;
  if (hit == kRuleEmptyPlace) {
    UpdateLoc(position);
    if (!out && itsDialog->AddOneTab()) itsSelected = kRuleNothing;
    return;
  }
  // Markers need nothing more, as MoveMarker has already changed the state during the drag.
  if (hit < 0) return;
  UpdateLoc(position);
  // A stop let go at 0 or further left keeps the position it had before the drag.
  if (position <= 0) return;
  itsDialog->State().tabs.stops[size_t(hit)].position = position;
  if (out) {
    itsDialog->FreeStop(hit);
    itsSelected = kRuleNothing;
  }
}
