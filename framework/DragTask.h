// The drag of a picture out of a window: while the button stays down the picture follows the
// pointer in a frameless window that never takes the focus; the drag succeeds when the button
// is released outside the window it started in. Nothing receives a drop: the caller acts on
// where the mouse was released.
#pragma once
#include "platform/Events.h"
#include "platform/Pictures.h"

class Window;

class DragTask {
 public:
  static constexpr OSErr kDragCanceled = -128;  // released inside the source window

  // `mouseDown`: the event that starts the drag (global point).
  explicit DragTask(const EventRecord& mouseDown);
  virtual ~DragTask();
  DragTask(const DragTask&) = delete;
  DragTask& operator=(const DragTask&) = delete;

  // The picture shown under the pointer and its rectangle in global coordinates at the
  // mouse-down (the caller keeps the picture).
  void SetImage(PicHandle picture, const Rect& globalBounds);
  // Follows the mouse until the button is released; noErr when released outside the source
  // window, kDragCanceled otherwise.
  virtual OSErr DoDrag();
  // Where the button was released (global).
  Point GetDropPoint() const { return drop_; }

 protected:
  // The frameless window that shows the picture, at the picture's place.
  void OpenFeedback();
  // Moves it with the mouse.
  void MoveFeedback(Point mouse);

  Point down_;
  Point drop_;
  Window* source_ = nullptr;
  PicHandle image_ = nullptr;
  Rect bounds_{};
  Window* feedback_ = nullptr;
};
