// An os event tells the application which way the focus went, and the mouse wheel reaches it
// with its event; with no application running both go nowhere.
#include <gtest/gtest.h>

#include <vector>

#include "framework/Application.h"
#include "framework/EventLoop.h"

namespace {

class FocusApp : public Application {
 public:
  std::vector<bool> focusTurns;
  std::vector<UInt32> wheelTurns;
  void SuspendResume(bool resume) override { focusTurns.push_back(resume); }
  void WheelTurned(const EventRecord& event) override { wheelTurns.push_back(event.message); }
};

TEST(SuspendResume, TheOsEventAndTheWheelReachTheApplication) {
  std::vector<bool> focusTurns;
  std::vector<UInt32> wheelTurns;
  {
    FocusApp app;
    DispatchEvent(EventRecord{osEvt, kSuspendResumeMessage, 0, {}, 0});
    DispatchEvent(EventRecord{osEvt, kSuspendResumeMessage | kResumeFlag, 0, {}, 0});
    DispatchEvent(EventRecord{kWheelEvent, 3, 0, {}, 0});
    focusTurns = app.focusTurns;
    wheelTurns = app.wheelTurns;
  }
  DispatchEvent(EventRecord{osEvt, kSuspendResumeMessage, 0, {}, 0});
  DispatchEvent(EventRecord{kWheelEvent, 2, 0, {}, 0});
  EXPECT_EQ(focusTurns, (std::vector<bool>{false, true}));
  EXPECT_EQ(wheelTurns, (std::vector<UInt32>{3}));
}

}  // namespace
