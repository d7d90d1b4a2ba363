/*
 * Follows a mouse drag with a small floating window and reports whether it ended outside the
 * window it began in. DoDrag opens the picture's window only when SetImage gave a picture with a
 * non-empty rectangle, then polls until the button is up.
 */
#include "framework/DragTask.h"

#include "framework/Window.h"
#include "platform/QuickDraw.h"
#include "platform/WindowSystem.h"

DragTask::DragTask(const EventRecord& mouseDown)
    : down_(mouseDown.where), drop_(mouseDown.where), source_(Window::FindWindowAt(mouseDown.where)) {}

DragTask::~DragTask() { delete feedback_; }

void DragTask::SetImage(PicHandle picture, const Rect& globalBounds) {
  image_ = picture;
  bounds_ = globalBounds;
}

void DragTask::MoveFeedback(Point mouse) {
  Rect r = bounds_;
  // The offset is taken from the mouse-down, not from the last position: pressed at h 120 and now
  // at 150, a left edge of 100 goes to 130.
  OffsetRect(&r, SInt16(mouse.h - down_.h), SInt16(mouse.v - down_.v));
  feedback_->DoSetBounds(r);
}

void DragTask::OpenFeedback() {
  WindowInfo info;
  info.bounds = bounds_;
  info.layer = kWindowLayerFloating;
  info.attributes = kWindowAttrPopup;
  info.minSize = {1, 1};
  feedback_ = new Window(info, nullptr);
  feedback_->Show();
  feedback_->UpdatePort();
  if (!feedback_->FocusDraw()) return;
  Rect local{0, 0, SInt16(bounds_.bottom - bounds_.top), SInt16(bounds_.right - bounds_.left)};
  DrawPicture(image_, &local);
  feedback_->GetPeer()->Present(local);
}

OSErr DragTask::DoDrag() {
  if (image_ && !EmptyRect(&bounds_)) OpenFeedback();
  WindowSystem& system = CurrentWindowSystem();
  Point last = down_;
  while (StillDown()) {
    const Point mouse = system.MouseLocation();
    if (feedback_ && (mouse.h != last.h || mouse.v != last.v)) MoveFeedback(mouse);
    last = mouse;
  }
  drop_ = system.MouseLocation();
  // Closed before the hit test, since it lies under the pointer and could be found instead of the
  // source.
  delete feedback_;
  feedback_ = nullptr;
  return source_ && Window::FindWindowAt(drop_) == source_ ? kDragCanceled : OSErr(noErr);
}
