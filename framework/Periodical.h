// Objects that get time from the event loop: idlers when no event came, repeaters on every turn.
#pragma once
#include "platform/Events.h"

class Periodical {
 public:
  Periodical() = default;
  Periodical(const Periodical&) = delete;
  Periodical& operator=(const Periodical&) = delete;
  virtual ~Periodical();

  virtual void SpendTime(const EventRecord& event) = 0;

  void StartIdling();
  void StopIdling();
  bool IsIdling() const;
  void StartRepeating();
  void StopRepeating();
  bool IsRepeating() const;

  // One call of SpendTime for each idler (or repeater), in the order they started; those that
  // start or stop meanwhile wait for the next turn.
  static void DevoteTimeToIdlers(const EventRecord& event);
  static void DevoteTimeToRepeaters(const EventRecord& event);
};
