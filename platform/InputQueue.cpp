/*
 * Keeps events and mouse moves in one line, so that the mouse position and button change in the
 * order things happened. Moves wait as null events behind a press, release or earlier move;
 * Advance counts those ahead of the first button event, and Take calls it first, so its front is
 * never a move.
 */
#include "platform/InputQueue.h"

#include <algorithm>

void InputQueue::Post(const EventRecord& event) { queue_.push_back(event); }

void InputQueue::NoteMove(Point where, bool button) {
  const EventRecord move{nullEvent, button ? 1u : 0u, 0, where, 0};
  // Behind a waiting press, release or move, so that moves count in the order they came.
  if (std::any_of(queue_.begin(), queue_.end(),
                  [](const EventRecord& e) { return IsMove(e) || IsButton(e); }))
    queue_.push_back(move);
  else
    Apply(move);
}

void InputQueue::Advance() {
  for (auto it = queue_.begin(); it != queue_.end() && !IsButton(*it);) {
    if (!IsMove(*it)) {
      ++it;
      continue;
    }
    Apply(*it);
    it = queue_.erase(it);
  }
}

bool InputQueue::Waiting() const { return !std::all_of(queue_.begin(), queue_.end(), IsMove); }

bool InputQueue::Take(EventRecord* event) {
  Advance();
  if (queue_.empty()) return false;
  *event = queue_.front();
  queue_.pop_front();
  Apply(*event);
  return true;
}

bool InputQueue::Peek(EventMask mask, EventRecord* event) const {
  for (const EventRecord& e : queue_) {
    // The bound of 15 comes before the shift, so a larger code is passed over rather than shifted
    // beyond a 16-bit mask.
    if (IsMove(e) || e.what > 15 || !(mask & (1u << e.what))) continue;
    *event = e;
    return true;
  }
  return false;
}

void InputQueue::Discard() {
  // Everything is applied in order before the erasing, which leaves other kinds waiting.
  for (const EventRecord& e : queue_) Apply(e);
  std::erase_if(queue_, [](const EventRecord& e) { return e.what <= keyUp; });
}

bool InputQueue::MouseUpWaiting() const {
  for (const EventRecord& e : queue_) {
    if (IsMove(e)) return false;
    if (e.what == mouseUp) return true;
  }
  return false;
}

void InputQueue::Apply(const EventRecord& e) {
  if (!IsMove(e) && !IsButton(e)) return;
  mouse_ = e.where;
  button_ = IsMove(e) ? e.message != 0 : e.what == mouseDown;
}
