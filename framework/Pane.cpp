/*
 * Keeps a pane's frame, its place among its super view's sub-panes and its states, and routes
 * drawing and clicks to the hooks of derived classes. The frame is stored in the super view's
 * image and converted to port or local coordinates on demand. Visible, enabled and active are each
 * Off (not wanted), Latent (wanted, but the super view lacks it) or On; the Super methods switch
 * between Latent and On and call the matching hook. Attachments are asked before a pane draws,
 * handles a click or sets the cursor.
 */
#include "framework/Pane.h"

#include <algorithm>

#include "framework/View.h"
#include "framework/Window.h"
#include "platform/Cursors.h"

SInt16 Pane::sClickCount = 0;
Pane* Pane::sLastPaneClicked = nullptr;
Pane* Pane::sLastPaneMoused = nullptr;

namespace {

// Each edge is held by itself, so a frame out of range collapses: left 40000 and right 40100 both
// become 32767, an empty rectangle.
Rect MakeRect(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
  Rect r;
  r.left = Clamp16(left);
  r.top = Clamp16(top);
  r.right = Clamp16(right);
  r.bottom = Clamp16(bottom);
  return r;
}

}  // namespace

Pane::Pane(const PaneInfo& info) { InitPane(info); }

Pane::Pane(LayoutStream& stream) {
  PaneInfo info = stream.ReadPaneInfo();
  // The super view is not stored in the layout; the builder made it the default view just before
  // making this object.
  info.superView = View::GetDefaultView();
  InitPane(info);
}

void Pane::InitPane(const PaneInfo& info) {
  id_ = info.paneID;
  width_ = std::max<SInt16>(info.width, 0);
  height_ = std::max<SInt16>(info.height, 0);
  left_ = info.left;
  top_ = info.top;
  bindings_ = info.bindings;
  userCon_ = info.userCon;
  visible_ = info.visible ? State::Latent : State::Off;
  enabled_ = info.enabled ? State::Latent : State::Off;
  active_ = State::Latent;
  if (info.superView) {
    PutInside(info.superView);
  } else {
    // A pane at the top has nobody to wait for.
    visible_ = info.visible ? State::On : State::Off;
    enabled_ = info.enabled ? State::On : State::Off;
    active_ = State::On;
  }
}

Pane::~Pane() {
  // These static pointers outlive the pane, so they are cleared here rather than left dangling.
  if (sLastPaneClicked == this) sLastPaneClicked = nullptr;
  if (sLastPaneMoused == this) sLastPaneMoused = nullptr;
  if (super_) {
    auto& subs = super_->subs_;
    subs.erase(std::remove(subs.begin(), subs.end(), this), subs.end());
  }
}

Pane* Pane::FindPaneByID(PaneIDT id) { return id == id_ ? this : nullptr; }

StringPtr Pane::GetDescriptor(Str255 outDescriptor) const {
  outDescriptor[0] = 0;
  return outDescriptor;
}

void Pane::PutInside(View* view) {
  if (super_) {
    auto& subs = super_->subs_;
    subs.erase(std::remove(subs.begin(), subs.end(), this), subs.end());
  }
  super_ = view;
  if (!view) return;
  view->subs_.push_back(this);
  // Take the super view's states: wanted states come on when the super view has them.
  if (visible_ != State::Off) visible_ = view->IsVisible() ? State::On : State::Latent;
  // The states are assigned directly, so EnableSelf and the other hooks are not called when a pane
  // changes super views.
  if (enabled_ != State::Off) enabled_ = view->IsEnabled() ? State::On : State::Latent;
  if (active_ != State::Off) active_ = view->IsActive() ? State::On : State::Latent;
}

Window* Pane::GetWindow() const {
  const Pane* p = this;
  while (p->super_) p = p->super_;
  return dynamic_cast<Window*>(const_cast<Pane*>(p));
}

GrafPtr Pane::GetMacPort() const {
  Window* w = GetWindow();
  return w ? w->GetWindowPort() : nullptr;
}

void Pane::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  // Refreshed before and after the change, so both the old area and the new one are redrawn.
  if (refresh) Refresh();
  width_ = Clamp16(std::max<SInt32>(0, width_ + dh));
  height_ = Clamp16(std::max<SInt32>(0, height_ + dv));
  if (refresh) Refresh();
}

void Pane::ResizeFrameTo(SInt16 width, SInt16 height, Boolean refresh) {
  ResizeFrameBy(Clamp16(SInt32(width) - width_), Clamp16(SInt32(height) - height_), refresh);
}

void Pane::MoveBy(SInt32 dh, SInt32 dv, Boolean refresh) {
  if (refresh) Refresh();
  left_ += dh;
  top_ += dv;
  if (refresh) Refresh();
}

void Pane::PlaceInSuperImageAt(SInt32 h, SInt32 v, Boolean refresh) {
  MoveBy(h - left_, v - top_, refresh);
}

void Pane::AdaptToSuperFrameSize(SInt32 dh, SInt32 dv, Boolean refresh) {
  SInt32 moveH = 0, moveV = 0, growH = 0, growV = 0;
  // Bound on both sides the pane grows, bound on the right alone it moves, otherwise it stays: a
  // dh of 20 adds 20 to the width, adds 20 to left_, or changes nothing.
  if (bindings_.right) (bindings_.left ? growH : moveH) = dh;
  if (bindings_.bottom) (bindings_.top ? growV : moveV) = dv;
  if (growH || growV) ResizeFrameBy(Clamp16(growH), Clamp16(growV), refresh);
  if (moveH || moveV) MoveBy(moveH, moveV, refresh);
}

Boolean Pane::CalcPortFrameRect(Rect& outRect) const {
  if (!super_) {
    outRect = MakeRect(0, 0, width_, height_);
    return true;
  }
  SInt32 h, v;
  super_->ImageToPortPoint(left_, top_, h, v);
  outRect = MakeRect(h, v, h + width_, v + height_);
  return true;
}

// With left_ at 300 and a local origin of 250, the frame starts at local 50.
Boolean Pane::CalcLocalFrameRect(Rect& outRect) const {
  // A pane lies in its super view's image; its local coordinates are the super view's.
  const SPoint32 origin = super_ ? super_->GetLocalOrigin() : SPoint32{0, 0};
  const SInt32 left = left_ - origin.h, top = top_ - origin.v;
  outRect = MakeRect(left, top, left + width_, top + height_);
  return true;
}

// Cuts the frame by that of each super view up to the top; the result is empty when nothing of the
// pane shows.
Rect Pane::CalcRevealedRect() const {
  Rect r;
  CalcPortFrameRect(r);
  if (super_) {
    Rect superRevealed = super_->CalcRevealedRect();
    SectRect(&r, &superRevealed, &r);
  }
  return r;
}

void Pane::PortToLocalPoint(Point& pt) const {
  Rect port, local;
  CalcPortFrameRect(port);
  CalcLocalFrameRect(local);
  // Both rectangles describe the same frame, so the difference of their corners is the shift: with
  // local left 20 and port left 120, port 130 becomes local 30.
  pt.h = Clamp16(SInt32(pt.h) + local.left - port.left);
  pt.v = Clamp16(SInt32(pt.v) + local.top - port.top);
}

void Pane::LocalToPortPoint(Point& pt) const {
  Rect port, local;
  CalcPortFrameRect(port);
  CalcLocalFrameRect(local);
  pt.h = Clamp16(SInt32(pt.h) - local.left + port.left);
  pt.v = Clamp16(SInt32(pt.v) - local.top + port.top);
}

Boolean Pane::PointIsInFrame(SInt32 portH, SInt32 portV) const {
  Rect r;
  CalcPortFrameRect(r);
  // The right and bottom edges lie outside, so a point on the edge between two adjoining panes
  // belongs to one of them.
  return portH >= r.left && portH < r.right && portV >= r.top && portV < r.bottom;
}

// ---- States ----

void Pane::Show() {
  if (visible_ != State::Off) return;
  // SuperShow acts only on Latent, so the wish is recorded first; under a hidden super view the
  // pane stays at that.
  visible_ = State::Latent;
  if (!super_ || super_->IsVisible()) {
    SuperShow();
    Refresh();
  }
}

void Pane::Hide() {
  if (visible_ == State::Off) return;
  if (visible_ == State::On) {
    // Refresh does nothing once the pane is hidden, so it has to come first.
    Refresh();
    SuperHide();
  }
  // Off, not the Latent that SuperHide leaves, keeps a later SuperShow from bringing the pane
  // back.
  visible_ = State::Off;
}

void Pane::Enable() {
  if (enabled_ != State::Off) return;
  enabled_ = State::Latent;
  if (!super_ || super_->IsEnabled()) SuperEnable();
}

void Pane::Disable() {
  if (enabled_ == State::Off) return;
  if (enabled_ == State::On) SuperDisable();
  enabled_ = State::Off;
}

void Pane::Activate() {
  if (active_ == State::On) return;
  active_ = State::Latent;
  if (!super_ || super_->IsActive()) SuperActivate();
}

// The pane goes back to Latent, not Off, so a later SuperActivate turns it on again.
void Pane::Deactivate() {
  if (active_ == State::On) SuperDeactivate();
}

void Pane::SuperShow() {
  if (visible_ != State::Latent) return;
  visible_ = State::On;
  ShowSelf();
}

void Pane::SuperHide() {
  if (visible_ != State::On) return;
  visible_ = State::Latent;
  HideSelf();
}

void Pane::SuperEnable() {
  if (enabled_ != State::Latent) return;
  enabled_ = State::On;
  EnableSelf();
}

void Pane::SuperDisable() {
  if (enabled_ != State::On) return;
  enabled_ = State::Latent;
  DisableSelf();
}

void Pane::SuperActivate() {
  if (active_ != State::Latent) return;
  active_ = State::On;
  ActivateSelf();
}

void Pane::SuperDeactivate() {
  if (active_ != State::On) return;
  active_ = State::Latent;
  DeactivateSelf();
}

// ---- Drawing ----

Boolean Pane::FocusDraw() { return super_ ? super_->FocusView() : false; }

void Pane::Draw(RgnHandle region) {
  Rect frame;
  if (!IsVisible() || !CalcPortFrameRect(frame)) return;
  if (region && !RectInRgn(&frame, region)) return;
  if (!FocusDraw()) return;
  // The region test needed port coordinates; the attachments and DrawSelf work in the coordinates
  // just focused.
  CalcLocalFrameRect(frame);
  // An attachment that makes this call return false takes the place of DrawSelf.
  if (ExecuteAttachments(msg_DrawOrPrint, &frame)) DrawSelf();
}

void Pane::Refresh() {
  Window* w = GetWindow();
  if (!w || !IsVisible()) return;
  Rect r = CalcRevealedRect();
  w->InvalPortRect(&r);
}

void Pane::DontRefresh() {
  Window* w = GetWindow();
  if (!w) return;
  Rect r = CalcRevealedRect();
  w->ValidPortRect(&r);
}

void Pane::UpdatePort() {
  if (Window* w = GetWindow()) w->UpdatePort();
}

// ---- Mouse ----

void Pane::Click(MouseDownEvent& event) {
  // Recorded even when the pane is disabled or the click goes no further.
  sLastPaneClicked = this;
  if (!event.delaySelect && IsEnabled() && ExecuteAttachments(msg_Click, &event)) {
    event.whereLocal = event.wherePort;
    PortToLocalPoint(event.whereLocal);
    ClickSelf(event);
  }
}

void Pane::AdjustMouse(Point portPt, const EventRecord& event) {
  // Attachments get a copy, so what they change in the event does not reach AdjustMouseSelf.
  EventRecord copy = event;
  if (ExecuteAttachments(msg_AdjustCursor, &copy)) AdjustMouseSelf(portPt, event);
}

void Pane::AdjustMouseSelf(Point portPt, const EventRecord& event) { InitCursor(); }

Pane* Pane::FindDeepPaneAt(SInt32 portH, SInt32 portV) {
  return IsVisible() && PointIsInFrame(portH, portV) ? this : nullptr;
}

void Pane::FinishCreate() { FinishCreateSelf(); }
