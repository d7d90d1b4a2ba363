/*
 * Borrows the base's click and tracker, but NewFrame turns the dragged rectangle into a percentage
 * and a centre instead of a frame. It returns null, so ClickAt stops there and the tool stays
 * active. ScaleView applies the two values, whether they come from the mouse or from SetFrameXYWH.
 */
#include "tools/CZoomTool.h"

#include <algorithm>
#include <cmath>

#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "foundation/AppCursors.h"
#include "platform/Events.h"
#include "tools/CRectTool.h"

namespace {

// A drag under 6 view units on either side counts as a click.
constexpr short kMinZoomDrag = 6;
constexpr UInt8 kZoomStatus = 2;

}  // namespace

SInt16 CZoomTool::PresentPercent() {
  SInt16 n = 1, d = 1;
  // Integer division cuts the fraction: 3 over 4 gives 75, 1 over 3 gives 33. A denominator below
  // 1 is taken as 1, which avoids dividing by zero.
  GetScale(&n, &d);
  return SInt16(std::clamp<SInt32>(SInt32(100) * n / std::max<SInt16>(d, 1), 0, 32767));
}

void CZoomTool::Activate(DocumentTool*, SInt32) {
  itsPercent = PresentPercent();
  itsCentre = Point{0, 0};
  if (CTesseView* view = itsDoc->GetPageView()) {
    const SPoint32 scroll = view->GetScrollPosition();
    // Scroll positions are 32-bit and a Point holds 16, so they are clamped before narrowing.
    itsCentre = Point{SInt16(std::clamp<SInt32>(scroll.v, -32768, 32767)),
                      SInt16(std::clamp<SInt32>(scroll.h, -32768, 32767))};
    itsDoc->UnscalePoint(&itsCentre);
  }
  ChangeStatusTool1();
  itsDoc->Notify(nullptr);
}

CFUndef* CZoomTool::NewFrame(Rect* viewRect) {
  // The tracker's result is not normalised, so the corners are sorted first.
  Rect r{std::min(viewRect->top, viewRect->bottom), std::min(viewRect->left, viewRect->right),
         std::max(viewRect->top, viewRect->bottom), std::max(viewRect->left, viewRect->right)};
  if (IsTooSmall(r, kMinZoomDrag, kMinZoomDrag, false)) {
    itsPercent = PresentPercent();
    itsCentre = Point{r.top, r.left};
    itsDoc->UnscalePoint(&itsCentre);
    itsPercent = SInt16(itsPercent + (KeyIsDown(kVKOption) ? -itsStep : itsStep));
  } else {
    itsDoc->UnscaleRect(&r);
    const SInt32 width = std::max(r.right - r.left, 1), height = std::max(r.bottom - r.top, 1);
    Rect frame;
    itsDoc->GetViewFrame(&frame);
    const SInt32 across = SInt32(100) * (frame.right - frame.left) / width;
    const SInt32 down = SInt32(100) * (frame.bottom - frame.top) / height;
    // The smaller ratio shows the whole rectangle: 200 by 100 page units in a 600 by 400 view give
    // 300 across and 400 down, so 300 percent.
    itsPercent = SInt16(std::clamp<SInt32>(std::min(across, down), 0, 32767));
    itsCentre = Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }
  ScaleView();
  ChangeStatusTool1();
  return nullptr;
}

void CZoomTool::ScaleView() {
  itsPercent = std::clamp(itsPercent, kMinPercent, kMaxPercent);
  // The document's zoom change reactivates this tool, which would take the view's corner.
  const SInt16 percent = itsPercent;
  const Point centre = itsCentre;
  itsDoc->SetOtherZoom(percent, 100);
  itsPercent = percent;
  itsCentre = centre;
  CTesseView* view = itsDoc->GetPageView();
  if (!view) return;
  // Scaled only after the zoom change, so that the centre is placed at the new scale.
  Point scaled = centre;
  itsDoc->ScalePoint(&scaled);
  Rect frame;
  itsDoc->GetViewFrame(&frame);
  const SInt32 halfWidth = (frame.right - frame.left) / 2;
  const SInt32 halfHeight = (frame.bottom - frame.top) / 2;
  const SDimension32 image = view->GetImageSize();
  // Puts the point mid-view, without scrolling below 0. With half 300 and edge 1000, 500 gives
  // 200, 100 gives 0, and 1200, past the edge, gives 700.
  auto place = [](SInt32 c, SInt32 half, SInt32 edge) {
    const SInt32 at = c > edge ? edge - half : c - half;
    return std::max<SInt32>(at, 0);
  };
  view->ScrollImageTo(place(scaled.h, halfWidth, image.width),
                      place(scaled.v, halfHeight, image.height), false);
  itsDoc->InvalidPage();
}

void CZoomTool::SetFrameXYWH(SInt16 which, SInt16 value, UInt8, UInt8) {
  switch (which) {
    case 0: itsCentre.h = value; break;
    case 1: itsCentre.v = value; break;
    case 2: itsStep = value; break;
    case 3: itsPercent = value; break;
    default: return;
  }
  // A new step only affects later clicks, so the page is not redrawn for it.
  if (which != 2) ScaleView();
  ChangeStatusTool1();
}

void CZoomTool::GetStatusTool1(StatusTool1& status) {
  status = StatusTool1{};
  status.borderPattern = 1;
  status.lineStyle = 1;
  status.x = itsCentre.h;
  status.y = itsCentre.v;
  status.w = itsStep;
  status.h = itsPercent;
  status.geometryKind = kZoomStatus;
}

const Cursor* CZoomTool::GetCurrCursor(Point) {
  return ToolCursor(KeyIsDown(kVKOption) ? gZoomCurs1 : gZoomCurs);
}
