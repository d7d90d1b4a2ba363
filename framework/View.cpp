/*
 * Passes drawing, clicks, resizing and state changes down a tree of panes, and converts between
 * image, local and port coordinates. Image coordinates are 32-bit; local ones are image less
 * localOrigin_, and port ones are image plus GetImageOriginInPort(). Every change of image size or
 * scroll position here goes through PlaceLocalOrigin, so the conversions agree. FocusView sets up
 * the port from the same numbers before drawing.
 */
#include "framework/View.h"

#include <algorithm>

#include "framework/Window.h"

View* View::sDefaultView = nullptr;
RgnHandle View::sUpdateClip = nullptr;

namespace {

PaneInfo SizeOnly(SInt16 width, SInt16 height) {
  PaneInfo info;
  info.width = width;
  info.height = height;
  return info;
}

}  // namespace

View::View(const PaneInfo& pane, const ViewInfo& view) : Pane(pane) { InitView(view); }

View::View(LayoutStream& stream) : Pane(stream) { InitView(stream.ReadViewInfo()); }

View::View(const ViewInfo& view, SInt16 width, SInt16 height) : Pane(SizeOnly(width, height)) {
  InitView(view);
}

void View::InitView(const ViewInfo& info) {
  imageSize_ = info.imageSize;
  scroll_ = info.scrollPos;
  unit_ = info.scrollUnit;
  PlaceLocalOrigin();
}

// On each axis, an image of at most 32,767 pixels keeps its origin at 0. Beyond that the scroll
// position is rounded down to a multiple of 16,384: scrolled to 40,000 of 100,000, the origin is
// 32,768 and the frame starts at local 7,232. The remainder is at most 16,383, so a frame of
// 16,383 more still ends at 32,766.
void View::PlaceLocalOrigin() {
  // Steps of 16,384 leave the frame, up to 16,383 pixels, inside 16-bit coordinates.
  constexpr SInt32 kStep = 16384;
  const auto origin = [](SInt32 extent, SInt32 scroll) {
    return extent <= 32767 || scroll < kStep ? 0 : scroll - scroll % kStep;
  };
  localOrigin_ = {origin(imageSize_.width, scroll_.h), origin(imageSize_.height, scroll_.v)};
}

Point View::ImageToLocalPoint(SInt32 imageH, SInt32 imageV) const {
  return Point{Clamp16(imageV - localOrigin_.v), Clamp16(imageH - localOrigin_.h)};
}

SPoint32 View::LocalToImagePoint(Point local) const {
  return {SInt32(local.h) + localOrigin_.h, SInt32(local.v) + localOrigin_.v};
}

// The default view is cleared so that no later layout is built into a deleted view. The loop ends
// only if each deleted pane leaves subs_ by itself.
View::~View() {
  if (sDefaultView == this) sDefaultView = nullptr;
  while (!subs_.empty()) delete subs_.back();
}

Pane* View::FindPaneByID(PaneIDT id) {
  if (Pane* p = Pane::FindPaneByID(id)) return p;
  for (Pane* sub : subs_)
    if (Pane* p = sub->FindPaneByID(id)) return p;
  return nullptr;
}

Pane* View::FindSubPaneHitBy(SInt32 portH, SInt32 portV) const {
  for (auto it = subs_.rbegin(); it != subs_.rend(); ++it)
    if ((*it)->IsVisible() && (*it)->PointIsInFrame(portH, portV)) return *it;
  return nullptr;
}

Pane* View::FindDeepPaneAt(SInt32 portH, SInt32 portV) {
  if (!Pane::FindDeepPaneAt(portH, portV)) return nullptr;
  Pane* sub = FindSubPaneHitBy(portH, portV);
  Pane* deep = sub ? sub->FindDeepPaneAt(portH, portV) : nullptr;
  return deep ? deep : this;
}

void View::ResizeImageTo(SInt32 width, SInt32 height, Boolean refresh) {
  imageSize_ = {width, height};
  PlaceLocalOrigin();
  if (refresh) Refresh();
}

void View::ScrollImageTo(SInt32 left, SInt32 top, Boolean refresh) {
  if (left == scroll_.h && top == scroll_.v) return;
  scroll_ = {left, top};
  PlaceLocalOrigin();
  if (refresh) Refresh();
}

void View::ScrollImageBy(SInt32 dh, SInt32 dv, Boolean refresh) {
  ScrollImageTo(scroll_.h + dh, scroll_.v + dv, refresh);
}

Boolean View::AutoScrollImage(Point local) {
  Rect frame;
  CalcLocalFrameRect(frame);
  // One unit toward the side the point lies past (the frame's right and bottom edges are
  // outside it), never past the image's end nor back.
  auto step = [](SInt32 x, SInt32 low, SInt32 high, SInt32 unit, SInt32 at, SInt32 last) {
    // With unit 10, a scroll of 4 goes to 0, not -6. The other way, a scroll of 95 with last 100
    // stops at 100, and one already at 120 stays there because of the outer max.
    if (x < low) return std::min(at, std::max<SInt32>(at - unit, 0));
    if (x >= high) return std::max(at, std::min(at + unit, last));
    return at;
  };
  const SDimension16 size = GetFrameSize();
  // The last position puts the frame's far edge on the image's end: width 500 in a frame of 200
  // gives 300. An image smaller than the frame gives 0.
  const SInt32 h = step(local.h, frame.left, frame.right, unit_.h, scroll_.h,
                        std::max<SInt32>(0, imageSize_.width - size.width));
  const SInt32 v = step(local.v, frame.top, frame.bottom, unit_.v, scroll_.v,
                        std::max<SInt32>(0, imageSize_.height - size.height));
  if (h == scroll_.h && v == scroll_.v) return false;
  ScrollImageTo(h, v, true);
  return true;
}

SPoint32 View::GetImageOriginInPort() const {
  Rect frame;
  CalcPortFrameRect(frame);
  return {SInt32(frame.left) - scroll_.h, SInt32(frame.top) - scroll_.v};
}

void View::ImageToPortPoint(SInt32 imageH, SInt32 imageV, SInt32& portH, SInt32& portV) const {
  SPoint32 origin = GetImageOriginInPort();
  portH = origin.h + imageH;
  portV = origin.v + imageV;
}

Boolean View::CalcLocalFrameRect(Rect& outRect) const {
  SDimension16 size = GetFrameSize();
  const Point topLeft = ImageToLocalPoint(scroll_.h, scroll_.v);
  const Point bottomRight = ImageToLocalPoint(scroll_.h + size.width, scroll_.v + size.height);
  outRect = Rect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
  return true;
}

Boolean View::FocusDraw() { return FocusView(); }

Boolean View::FocusView() {
  GrafPtr port = GetMacPort();
  if (!port) return false;
  SetPort(port);
  // Where local (0, 0) lies in the port.
  SPoint32 origin = GetImageOriginInPort();
  // With the frame at port 10, a scroll of 20,000 and a local origin of 16,384, this gives -3,606.
  // SetOrigin then gets 3,606, and the frame's left edge has local 3,616.
  origin = {origin.h + localOrigin_.h, origin.v + localOrigin_.v};
  SetOrigin(Clamp16(-origin.h), Clamp16(-origin.v));
  Rect revealed = CalcRevealedRect();
  RgnHandle clip = NewRgn();
  RectRgn(clip, &revealed);
  if (sUpdateClip) SectRgn(clip, sUpdateClip, clip);
  // The clip was built in port coordinates, like sUpdateClip, and has to move into local ones now
  // that SetOrigin has shifted the port.
  OffsetRgn(clip, Clamp16(-origin.h), Clamp16(-origin.v));
  SetClip(clip);
  DisposeRgn(clip);
  return true;
}

void View::Draw(RgnHandle region) {
  Rect frame;
  if (!IsVisible() || !CalcPortFrameRect(frame)) return;
  if (region && !RectInRgn(&frame, region)) return;
  Pane::Draw(region);
  // Sub-panes are drawn after the view itself, so they lie over it. The loop runs on a copy, so a
  // change to subs_ during drawing does not upset the iteration.
  std::vector<Pane*> snapshot = subs_;
  for (Pane* sub : snapshot) sub->Draw(region);
}

void View::RefreshLocalRect(const Rect& local) {
  Window* window = GetWindow();
  if (!window || !IsVisible()) return;
  SInt32 h, v;
  // Adding the port position of the local origin turns local into port coordinates. The area is
  // then cut to the revealed part, so nothing hidden is invalidated.
  ImageToPortPoint(localOrigin_.h, localOrigin_.v, h, v);
  const Rect port{Clamp16(local.top + v), Clamp16(local.left + h), Clamp16(local.bottom + v),
                  Clamp16(local.right + h)};
  const Rect revealed = CalcRevealedRect();
  Rect common;
  if (SectRect(&port, &revealed, &common)) window->InvalPortRect(&common);
}

void View::Click(MouseDownEvent& event) {
  if (Pane* sub = FindSubPaneHitBy(event.wherePort.h, event.wherePort.v)) {
    sub->Click(event);
  } else {
    Pane::Click(event);
  }
}

void View::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  SDimension16 before = GetFrameSize();
  Pane::ResizeFrameBy(dh, dv, refresh);
  SDimension16 after = GetFrameSize();
  std::vector<Pane*> snapshot = subs_;
  for (Pane* sub : snapshot)
    sub->AdaptToSuperFrameSize(after.width - before.width, after.height - before.height, refresh);
}

void View::SuperShow() {
  // Showing goes from the top down, and only when this view has really become visible; SuperHide
  // goes from the bottom up, while it still is. The enable and activate pairs work alike.
  bool was = IsVisible();
  Pane::SuperShow();
  if (!was && IsVisible())
    for (Pane* sub : std::vector<Pane*>(subs_)) sub->SuperShow();
}

void View::SuperHide() {
  if (IsVisible())
    for (Pane* sub : std::vector<Pane*>(subs_)) sub->SuperHide();
  Pane::SuperHide();
}

void View::SuperEnable() {
  bool was = IsEnabled();
  Pane::SuperEnable();
  if (!was && IsEnabled())
    for (Pane* sub : std::vector<Pane*>(subs_)) sub->SuperEnable();
}

void View::SuperDisable() {
  if (IsEnabled())
    for (Pane* sub : std::vector<Pane*>(subs_)) sub->SuperDisable();
  Pane::SuperDisable();
}

void View::SuperActivate() {
  bool was = IsActive();
  Pane::SuperActivate();
  if (!was && IsActive())
    for (Pane* sub : std::vector<Pane*>(subs_)) sub->SuperActivate();
}

void View::SuperDeactivate() {
  if (IsActive())
    for (Pane* sub : std::vector<Pane*>(subs_)) sub->SuperDeactivate();
  Pane::SuperDeactivate();
}

void View::FinishCreate() {
  // Sub-panes finish first, so this view's own finishing can count on them.
  for (Pane* sub : std::vector<Pane*>(subs_)) sub->FinishCreate();
  Pane::FinishCreate();
}
