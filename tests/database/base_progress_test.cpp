/*
 * Checks when the engine's progress and busy objects open, update and close their windows, without
 * drawing anything. A fake BaseWindows, installed for the length of each test, logs the calls.
 * Many objects live in inner braces, so that their destructors have logged the closing before the
 * log is compared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/BaseProgress.h"
#include "foundation/Alerts.h"
#include "platform/MacRoman.h"

namespace {

// Records what the windows would show.
class FakeWindows : public BaseWindows {
 public:
  void OpenProgress(ConstStr255Param title, ConstStr255Param message, SInt32 total) override {
    events.push_back("open " + PToStd(title) + " / " + PToStd(message) + " / " +
                     std::to_string(total));
  }
  void ShowProgressCount(SInt32 count) override { counts.push_back(count); }
  void CloseProgress() override { events.push_back("close"); }
  void OpenBusy(short titleIndex) override {
    events.push_back("busy " + std::to_string(titleIndex));
  }
  void CloseBusy() override { events.push_back("busy closed"); }
  // With stopAfter at 3 the first three polls return false and the fourth returns true.
  bool CommandPeriod() override { return ++polls > stopAfter; }

  std::vector<std::string> events;
  std::vector<SInt32> counts;
  int polls = 0;
  int stopAfter = 1 << 30;
};

// The first byte is the length, 13. The literal is split because the A of "Addresses" is a hex
// digit and would otherwise be read as part of the escape.
const unsigned char kTitle[] =
    "\x0d"
    "Addresses.dbl";
const unsigned char kMessage[] =
    "\x0a"
    "Packing...";

class BaseProgress : public ::testing::Test {
 protected:
  void SetUp() override { SetBaseWindows(&windows_); }
  // The fake is a member of the fixture, so the global pointer must be dropped before it dies.
  void TearDown() override { SetBaseWindows(nullptr); }
  FakeWindows windows_;
};

TEST_F(BaseProgress, OpensAtTheThresholdAndCountsFromThere) {
  {
    CQWBaseProgress progress(kTitle, kMessage, 1200, 500);
    EXPECT_TRUE(IsBusyCursorSpinning());
    // Steps below the threshold are counted but not shown; the 500th opens the window, so the
    // first count it gets is 500.
    for (int i = 0; i < 499; ++i) progress.Show();
    EXPECT_FALSE(progress.IsShown());
    EXPECT_TRUE(windows_.events.empty());
    progress.Show();
    progress.Show();
    EXPECT_TRUE(progress.IsShown());
    EXPECT_EQ(progress.Count(), 501);
  }
  EXPECT_EQ(windows_.events,
            (std::vector<std::string>{"open Addresses.dbl / Packing... / 1200", "close"}));
  EXPECT_EQ(windows_.counts, (std::vector<SInt32>{500, 501}));
  EXPECT_FALSE(IsBusyCursorSpinning());
  EXPECT_EQ(BusyCursorNesting(), 0);
}

TEST_F(BaseProgress, ThresholdZeroOrBelowShowsFromTheFirstStep) {
  for (SInt32 threshold : {0, -1, 1}) {
    // Empties the log, so each threshold is judged on its own calls.
    windows_ = FakeWindows{};
    {
      CQWBaseProgress progress(kTitle, kMessage, 3, threshold);
      progress.Show();
      EXPECT_TRUE(progress.IsShown()) << threshold;
    }
    EXPECT_EQ(windows_.counts, std::vector<SInt32>{1}) << threshold;
    EXPECT_EQ(windows_.events.back(), "close");
  }
}

TEST_F(BaseProgress, UnshownProgressClosesNothing) {
  { CQWBaseProgress progress(kTitle, kMessage, 499, 500); }
  EXPECT_TRUE(windows_.events.empty());
}

TEST_F(BaseProgress, BusyWindowLivesWithItsObject) {
  {
    CQWBaseWorking busy(kBaseTextClosing, true);
    busy.Woking();
    EXPECT_TRUE(IsBusyCursorSpinning());
  }
  {
    // The second argument governs only the spinning cursor; the window opens either way.
    CQWBaseWorking quiet(kBaseTextRebuilding, false);
    EXPECT_FALSE(IsBusyCursorSpinning());
  }
  EXPECT_EQ(windows_.events,
            (std::vector<std::string>{"busy 5", "busy closed", "busy 3", "busy closed"}));
  EXPECT_EQ(BusyCursorNesting(), 0);
}

TEST_F(BaseProgress, LoopsStopOnCommandPeriod) {
  windows_.stopAfter = 3;
  int steps = 0;
  CQWBaseProgress progress(kTitle, kMessage, 100, 0);
  while (steps < 100 && !BaseCommandPeriod()) {
    progress.Show();
    ++steps;
  }
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(windows_.polls, 4);
  // The shown progress object is still alive here, so its destructor runs with no windows
  // installed.
  SetBaseWindows(nullptr);
  EXPECT_FALSE(BaseCommandPeriod());  // headless: nobody can press it
}

}  // namespace
