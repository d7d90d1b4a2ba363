// The input a window system has received and the program has not yet taken, with the mouse as
// the program sees it. A press or release moves the mouse and sets the button when it is taken;
// a move that comes in behind a waiting press or release waits behind it and counts once the
// program polls the mouse after taking it. A busy program reads everything that came in at
// once: a tracker still sees the moves of its drag before the release that ends it, and never
// where the mouse went after the release.
#pragma once
#include <deque>

#include "platform/Events.h"

class InputQueue {
 public:
  // Any event, last in line.
  void Post(const EventRecord& event);
  // The mouse moved (button: whether it is held).
  void NoteMove(Point where, bool button);
  // The moves no press or release waits before count: called as the program polls the mouse.
  void Advance();

  // An event waits to be taken.
  bool Waiting() const;
  // Takes the first waiting event, after the moves before it; the mouse as after it. False
  // when none waits.
  bool Take(EventRecord* event);
  // The first waiting event of a kind in the mask (bit 1 << what), left waiting.
  bool Peek(EventMask mask, EventRecord* event) const;
  // Drops the waiting mouse and key events; the mouse as after them.
  void Discard();
  // A release waits with no move before it.
  bool MouseUpWaiting() const;

  Point Mouse() const { return mouse_; }  // global
  bool Button() const { return button_; }

 private:
  // A move waits as a null event, its message the button.
  static bool IsMove(const EventRecord& e) { return e.what == nullEvent; }
  static bool IsButton(const EventRecord& e) { return e.what == mouseDown || e.what == mouseUp; }
  void Apply(const EventRecord& e);

  std::deque<EventRecord> queue_;
  Point mouse_;
  bool button_ = false;
};
