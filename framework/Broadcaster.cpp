#include "framework/Broadcaster.h"

#include <algorithm>

namespace {

template <typename T>
void Erase(std::vector<T*>& v, const T* item) {
  v.erase(std::remove(v.begin(), v.end(), item), v.end());
}

}  // namespace

Broadcaster::~Broadcaster() {
  for (Listener* l : listeners_) Erase(l->broadcasters_, this);
}

void Broadcaster::AddListener(Listener* listener) {
  if (!listener || HasListener(listener)) return;
  listeners_.push_back(listener);
  listener->broadcasters_.push_back(this);
}

void Broadcaster::RemoveListener(Listener* listener) {
  if (!HasListener(listener)) return;
  Erase(listeners_, listener);
  Erase(listener->broadcasters_, this);
}

bool Broadcaster::HasListener(const Listener* listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void Broadcaster::BroadcastMessage(MessageT message, void* param) {
  if (!broadcasting_) return;
  // A listener may remove itself or others while it hears the message.
  std::vector<Listener*> snapshot = listeners_;
  for (Listener* l : snapshot)
    if (HasListener(l) && l->IsListening()) l->ListenToMessage(message, param);
}

Listener::~Listener() {
  std::vector<Broadcaster*> snapshot = broadcasters_;
  for (Broadcaster* b : snapshot) b->RemoveListener(this);
}
