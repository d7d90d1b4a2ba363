// An os event tells the program's suspend-and-resume handler which way the focus went.
#include <gtest/gtest.h>

#include <vector>

#include "framework/EventLoop.h"

namespace {

std::vector<bool> gFocusTurns;

TEST(SuspendResume, TheOsEventReachesTheHandlerWithItsDirection) {
  SetSuspendResumeHandler([](bool resume) { gFocusTurns.push_back(resume); });
  DispatchEvent(EventRecord{osEvt, kSuspendResumeMessage, 0, {}, 0});
  DispatchEvent(EventRecord{osEvt, kSuspendResumeMessage | kResumeFlag, 0, {}, 0});
  SetSuspendResumeHandler(nullptr);
  DispatchEvent(EventRecord{osEvt, kSuspendResumeMessage, 0, {}, 0});
  EXPECT_EQ(gFocusTurns, (std::vector<bool>{false, true}));
}

}  // namespace
