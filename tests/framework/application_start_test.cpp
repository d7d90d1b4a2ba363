// The windows the start makes are drawn before the loop's first turn: the window system shows
// their content in their first frame, not a white page with the content a turn later.
#include <gtest/gtest.h>

#include <memory>

#include "framework/Application.h"
#include "framework/Window.h"
#include "platform/HeadlessWindowSystem.h"

namespace {

class CountingWindow : public Window {
 public:
  using Window::Window;
  int draws = 0;

 protected:
  void DrawSelf() override {
    ++draws;
    Window::DrawSelf();
  }
};

// Makes a shown and a hidden window at its start, then quits before the loop's first turn.
class StartingApp : public Application {
 public:
  std::unique_ptr<CountingWindow> shown, hidden;

 protected:
  void StartUp() override {
    WindowInfo info;
    info.bounds = Rect{100, 100, 200, 300};
    shown = std::make_unique<CountingWindow>(info, this);
    hidden = std::make_unique<CountingWindow>(info, this);
    shown->Show();
    SetState(State::Quitting);
  }
};

TEST(ApplicationStart, TheShownWindowsAreDrawnAndPresentedBeforeTheFirstTurn) {
  Headless().Reset();
  StartingApp app;
  app.Run();
  ASSERT_TRUE(app.shown && app.hidden);
  EXPECT_EQ(app.shown->draws, 1);
  EXPECT_FALSE(app.shown->NeedsUpdate());
  EXPECT_FALSE(Headless().presented[app.shown->GetSerial()].empty());
  EXPECT_EQ(app.hidden->draws, 0) << "a hidden window waits until it is shown";
  app.shown.reset();
  app.hidden.reset();
  Headless().Reset();
}

}  // namespace
