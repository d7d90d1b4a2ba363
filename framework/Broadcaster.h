// Panes talk to whoever listens by numbered or four-character messages with one parameter.
// A broadcaster and a listener know each other, so either may be deleted first.
#pragma once
#include <vector>

#include "framework/FrameworkTypes.h"

class Listener;

class Broadcaster {
 public:
  Broadcaster() = default;
  Broadcaster(const Broadcaster&) = delete;
  Broadcaster& operator=(const Broadcaster&) = delete;
  virtual ~Broadcaster();

  void AddListener(Listener* listener);  // once only
  void RemoveListener(Listener* listener);
  bool HasListener(const Listener* listener) const;
  // Every listener that is listening hears the message, in the order they were added.
  void BroadcastMessage(MessageT message, void* param = nullptr);
  void StartBroadcasting() { broadcasting_ = true; }
  void StopBroadcasting() { broadcasting_ = false; }
  bool IsBroadcasting() const { return broadcasting_; }

 private:
  std::vector<Listener*> listeners_;
  bool broadcasting_ = true;
};

class Listener {
 public:
  Listener() = default;
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  virtual ~Listener();

  virtual void ListenToMessage(MessageT message, void* param) = 0;
  void StartListening() { listening_ = true; }
  void StopListening() { listening_ = false; }
  bool IsListening() const { return listening_; }

 private:
  friend class Broadcaster;
  std::vector<Broadcaster*> broadcasters_;
  bool listening_ = true;
};
