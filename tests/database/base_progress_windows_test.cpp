/*
 * Runs the progress and busy objects against real windows on the headless window system. Input is
 * posted with a due tick, a loop in the engine's style polls BaseCommandPeriod between steps, and
 * the virtual clock advances one tick per step, so a test can tell which poll saw the input. What
 * was drawn is judged from the pixels in the window's port, not only from the pane texts.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AllClasses.h"
#include "database/BaseProgressWindows.h"
#include "foundation/Alerts.h"
#include "framework/AlertPresenter.h"
#include "framework/Application.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Cursors.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"

namespace {

const unsigned char kWindowTitle[] =
    "\x0d"
    "Addresses.dbl";
const unsigned char kWindowMessage[] =
    "\x0a"
    "Packing...";

std::string PaneText(Pane* pane) {
  Str255 text;
  pane->GetDescriptor(text);
  return PToStd(text);
}

// Application, windows, clock, headless input and shown alerts are shared by the whole process, so
// they are set up afresh for each test.
class BaseProgressWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllClasses();
    InstallBaseProgressWindows();
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    HeadlessAlerts().shown.clear();
    app = std::make_unique<Application>();
    Commander::SwitchTarget(app.get());
  }

  // The engine is cut off from the windows before they go away. Deleting the front window must
  // take it off the list, as the loop ends only when the list is empty.
  void TearDown() override {
    SetBaseWindows(nullptr);
    app.reset();
    while (!Window::GetWindowList().empty()) delete Window::GetWindowList().front();
    clock_testing::UseRealClock();
    Headless().Reset();
  }

  // A wrong number of windows is recorded as a failure but doesn't stop the test, so callers that
  // go on to use the result check it for null first or rely on a window being there.
  static Window* OnlyWindow() {
    EXPECT_EQ(Window::GetWindowList().size(), 1u);
    return Window::GetWindowList().empty() ? nullptr : Window::GetWindowList().front();
  }

  // The pixels of a pane's frame as its window shows them now.
  static std::vector<UInt32> Pixels(Pane* pane) {
    Rect r;
    pane->CalcPortFrameRect(r);
    GrafPtr saved;
    GetPort(&saved);
    SetPort(pane->GetWindow()->GetWindowPort());
    // The frame is in port coordinates, which match GetCPixel's only while the origin is at 0, 0;
    // drawing a pane may have left it elsewhere.
    SetOrigin(0, 0);
    std::vector<UInt32> pixels;
    for (short v = r.top; v < r.bottom; ++v)
      for (short h = r.left; h < r.right; ++h) {
        RGBColor c;
        GetCPixel(h, v, &c);
        // Keeps the high byte of each 16-bit component and packs them as 0xRRGGBB, so full red
        // becomes 0xFF0000.
        pixels.push_back(UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | (c.blue >> 8));
      }
    SetPort(saved);
    return pixels;
  }

  // How many pixels of the frame differ from its first (background) pixel.
  static int Ink(Pane* pane) {
    // For an empty frame the result is 0: the loop body, which alone calls front(), never runs.
    std::vector<UInt32> pixels = Pixels(pane);
    int ink = 0;
    for (UInt32 p : pixels) ink += p != pixels.front();
    return ink;
  }

  std::unique_ptr<Application> app;
};

TEST_F(BaseProgressWindows, ProgressWindowOpensAtTheThresholdWithItsTexts) {
  {
    CQWBaseProgress progress(kWindowTitle, kWindowMessage, 1200, 500);
    for (int i = 0; i < 499; ++i) progress.Show();
    EXPECT_TRUE(Window::GetWindowList().empty());
    progress.Show();
    Window* window = OnlyWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetTitle(), "Progress");
    EXPECT_EQ(Window::FrontWindow(), window);
    // Odd IDs are the captions and even IDs the values next to them. The counter, 8, already reads
    // 500 because the window opens on the step that reaches the threshold.
    const std::pair<PaneIDT, std::string> items[] = {
        {1, "Database:"}, {2, "Addresses.dbl"}, {3, "Working on:"}, {4, "Packing..."},
        {5, "Records:"},  {6, "1200"},          {7, "Done:"},       {8, "500"}};
    for (const auto& [id, text] : items) {
      Pane* item = window->FindPaneByID(id);
      ASSERT_TRUE(item) << id;
      EXPECT_EQ(PaneText(item), text) << id;
      EXPECT_GT(Ink(item), 10) << "item " << id << " is drawn";
    }
    // Everything was drawn while the window opened, so nothing waits for an update event that a
    // busy loop would not handle.
    EXPECT_FALSE(window->NeedsUpdate());
  }
  EXPECT_TRUE(Window::GetWindowList().empty());
}

TEST_F(BaseProgressWindows, TheDrawnCounterFollowsEveryStep) {
  CQWBaseProgress progress(kWindowTitle, kWindowMessage, 30, 0);
  progress.Show();
  Pane* counter = OnlyWindow()->FindPaneByID(8);
  std::vector<UInt32> one = Pixels(counter);
  for (int i = 0; i < 10; ++i) progress.Show();
  EXPECT_EQ(PaneText(counter), "11");
  std::vector<UInt32> eleven = Pixels(counter);
  EXPECT_NE(one, eleven);
  EXPECT_GT(Ink(counter), 10);
  // The total's pixels are kept to show that a step redraws the counter and leaves its neighbour
  // as it was.
  std::vector<UInt32> total = Pixels(OnlyWindow()->FindPaneByID(6));
  progress.Show();
  EXPECT_NE(Pixels(counter), eleven) << "drawn at once, without waiting for an update";
  EXPECT_EQ(Pixels(OnlyWindow()->FindPaneByID(6)), total);
}

TEST_F(BaseProgressWindows, BusyWindowIsTitledFromTheProgressTexts) {
  {
    CQWBaseWorking busy(kBaseTextClosing, true);
    Window* window = OnlyWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetTitle(), "Closing the database");
    EXPECT_GT(Ink(window->FindPaneByID(1)), 10);
    {
      // Busy windows may nest: the inner one comes to the front, and its end must close that
      // window and no other.
      CQWBaseWorking inner(kBaseTextPresort1, false);
      EXPECT_EQ(Window::FrontWindow()->GetTitle(), "Presorting for bulk mail");
    }
    EXPECT_EQ(OnlyWindow(), window) << "closing the inner window leaves the outer one";
  }
  EXPECT_TRUE(Window::GetWindowList().empty());
}

// A loop as the engine runs it: one tick of work per step, polling before each step.
struct LoopRun {
  int steps = 0;
  UInt32 stopPoll = 0;      // the tick of the poll that stopped it (0: never stopped)
  UInt32 previousPoll = 0;  // the tick of the poll before
};
// Polls, then works, for at most 200 steps; a result of 200 means that nothing stopped it. A stop
// leaves the current step uncounted, so steps equals the number of Show calls.
LoopRun RunUntilStopped(CQWBaseProgress& progress) {
  LoopRun run;
  for (; run.steps < 200; ++run.steps) {
    // Read before the poll, so a stopPoll at or after the due tick means the input was already due
    // when that poll began.
    UInt32 polled = TickCount();
    if (BaseCommandPeriod()) {
      run.stopPoll = polled;
      break;
    }
    run.previousPoll = polled;
    progress.Show();
    clock_testing::AdvanceTicks(1);
  }
  return run;
}

TEST_F(BaseProgressWindows, CommandPeriodFromTheEventScriptStopsTheLoop) {
  struct Case {
    const char* name;
    std::vector<std::pair<UInt8, UInt8>>
        keysDown;  // character, key code; held with Command when given
    bool release;
    bool stops;
  };
  const Case cases[] = {
      {"Command-period typed", {{0, kVKCommand}, {'.', kVKPeriod}}, true, true},
      {"Command-period held", {{0, kVKCommand}, {'.', kVKPeriod}}, false, true},
      {"period, then Command, both held", {{'.', kVKPeriod}, {0, kVKCommand}}, false, true},
      {"period alone", {{'.', kVKPeriod}}, true, false},
      {"Command alone", {{0, kVKCommand}}, false, false},
  };
  for (const Case& c : cases) {
    Headless().Reset();
    // The keys come due 40 ticks from now, which lets the loop take well over ten steps before it
    // has anything to stop for.
    UInt32 at = TickCount() + 40;
    Headless().PostClick(Point{300, 400});  // input meanwhile is dropped, not taken as a stop
    for (auto [ch, code] : c.keysDown) Headless().PostKeyDown(ch, code, 0, at);
    if (c.release)
      for (auto [ch, code] : c.keysDown) Headless().PostKeyUp(ch, code, 0, at);
    CQWBaseProgress progress(kWindowTitle, kWindowMessage, 200, 0);
    LoopRun run = RunUntilStopped(progress);
    EXPECT_EQ(progress.Count(), run.steps) << c.name;
    if (c.stops) {
      EXPECT_GE(run.stopPoll, at) << c.name;
      // Together with the check above, this pins the stop to the first poll after the keys: the
      // one before it came too early to see them.
      EXPECT_LT(run.previousPoll, at) << c.name << ": stops at the first poll once the keys came";
      EXPECT_GT(run.steps, 10) << c.name;
    } else {
      // 200 steps run past the due tick at 40, so the input did arrive and was rejected, not
      // merely still pending.
      EXPECT_EQ(run.steps, 200) << c.name;
    }
  }
}

// A loop that has not shown a window (the find each key in the find field starts) leaves what is
// typed and clicked meanwhile waiting, in its order, for after the loop.
TEST_F(BaseProgressWindows, BeforeAWindowShowsPollingLeavesTheInputWaiting) {
  Headless().PostKey('A', 0);
  Headless().PostKey('d', 0);
  Headless().PostClick(Point{300, 400});
  const size_t waiting = Headless().PendingInput();
  // Without this the later comparison could pass with nothing queued at all.
  ASSERT_GT(waiting, 0u);
  // Ten steps stay below the threshold, so no window opens and polling has no right to consume
  // input.
  CQWBaseProgress progress(kWindowTitle, kWindowMessage, 200, kProgressThreshold);
  for (int step = 0; step < 10; ++step) {
    EXPECT_FALSE(BaseCommandPeriod());
    progress.Show();
  }
  EXPECT_FALSE(progress.IsShown());
  EXPECT_EQ(Headless().PendingInput(), waiting);
  EventRecord first;
  // Takes the oldest waiting event, which must still be the first key typed.
  ASSERT_TRUE(WaitNextEvent(everyEvent, &first, 0, nullptr));
  EXPECT_EQ(first.what, keyDown);
  EXPECT_EQ(first.message & charCodeMask, UInt32('A'));
}

// The progress window's Cancel button, in global coordinates.
Point CancelButtonMiddle() {
  // Opens a window just to measure it; it closes on return. The loops that follow count on their
  // own windows opening in the same place.
  CQWBaseProgress probe(kWindowTitle, kWindowMessage, 1, 0);
  probe.Show();
  Window* window = Window::FrontWindow();
  Pane* cancel = window ? window->FindPaneByID(9) : nullptr;
  EXPECT_TRUE(cancel);
  // ASSERT can't be used in a function that returns a value, so a missing button is recorded above
  // and the function leaves here.
  if (!cancel) return Point{0, 0};
  EXPECT_EQ(PaneText(cancel), "Cancel");
  Rect frame;
  cancel->CalcPortFrameRect(frame);
  Point middle{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
  window->PortToGlobalPoint(middle);
  return middle;
}

TEST_F(BaseProgressWindows, EscapeOrAPressOnCancelStopsTheLoop) {
  const Point cancel = CancelButtonMiddle();
  // Clear sends the same character as Escape, so the key code has to decide. The press beside
  // Cancel lands 90 pixels to the left of the button's middle, at the same height.
  const struct {
    const char* name;
    std::function<void(UInt32 at)> post;
    bool stops;
  } cases[] = {
      {"Escape", [](UInt32 at) { Headless().PostKeyDown(kEscapeChar, kVKEscape, 0, at); }, true},
      {"Clear, Escape's character on another key",
       [](UInt32 at) { Headless().PostKeyDown(kEscapeChar, kVKClear, 0, at); }, false},
      {"a press on Cancel", [&](UInt32 at) { Headless().PostMouseDown(cancel, 0, at); }, true},
      {"a press beside Cancel",
       [&](UInt32 at) { Headless().PostMouseDown(Point{cancel.v, SInt16(cancel.h - 90)}, 0, at); },
       false},
  };
  for (const auto& c : cases) {
    Headless().Reset();
    const UInt32 at = TickCount() + 40;
    // The mouse case posts only the press and no release, so the press alone must stop the loop.
    c.post(at);
    CQWBaseProgress progress(kWindowTitle, kWindowMessage, 200, 0);
    LoopRun run = RunUntilStopped(progress);
    if (c.stops) {
      EXPECT_GE(run.stopPoll, at) << c.name;
      EXPECT_LT(run.previousPoll, at) << c.name << ": stops at the first poll once it came";
    } else {
      EXPECT_EQ(run.steps, 200) << c.name;
    }
  }
}

TEST_F(BaseProgressWindows, PollingDrawsWindowsThatWaitForAnUpdate) {
  CQWBaseProgress progress(kWindowTitle, kWindowMessage, 10, 0);
  progress.Show();
  Window* window = OnlyWindow();
  // Marks the whole window as needing to be redrawn. No event loop runs here, so the poll is the
  // only thing that can serve the update.
  window->Refresh();
  ASSERT_TRUE(window->NeedsUpdate());
  EXPECT_FALSE(BaseCommandPeriod());
  EXPECT_FALSE(window->NeedsUpdate());
}

TEST_F(BaseProgressWindows, EngineMessagesShowWithTheArrow) {
  SetCursor(*GetCursor(4));
  ASSERT_TRUE(Headless().CurrentCursor().has_value());
  // Queues the reply, so the alert returns 1 without waiting for a user.
  HeadlessAlerts().answers = {1};
  EXPECT_EQ(BaseAlrt(nullptr, 2), 1);
  // An empty value stands for the arrow; the cursor set above has to give way before the message
  // appears.
  EXPECT_FALSE(Headless().CurrentCursor().has_value());
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  Str255 text;
  GetIndString(text, 900, 2);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 900);
  EXPECT_EQ(HeadlessAlerts().shown[0].text, PToStd(text));
  // Rules out a match between two empty strings, which a missing text resource could give.
  EXPECT_GT(text[0], 0);
}

}  // namespace
