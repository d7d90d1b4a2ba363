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

// Makes a shown and a hidden window at its start; at its first turn notes what was drawn by
// then, and quits.
class StartingApp : public Application {
 public:
  std::unique_ptr<CountingWindow> shown, hidden;
  int shownDraws = -1, hiddenDraws = -1;
  bool shownPresented = false, shownStale = true;

  void ProcessNextEvent() override {
    shownDraws = shown->draws;
    hiddenDraws = hidden->draws;
    shownPresented = !Headless().presented[shown->GetSerial()].empty();
    shownStale = shown->NeedsUpdate();
    SetState(State::Quitting);
  }

 protected:
  void StartUp() override {
    WindowInfo info;
    info.bounds = Rect{100, 100, 200, 300};
    shown = std::make_unique<CountingWindow>(info, this);
    hidden = std::make_unique<CountingWindow>(info, this);
    shown->Show();
  }
};

TEST(ApplicationStart, TheShownWindowsAreDrawnAndPresentedBeforeTheFirstTurn) {
  Headless().Reset();
  StartingApp app;
  app.Run();
  EXPECT_EQ(app.shownDraws, 1);
  EXPECT_TRUE(app.shownPresented);
  EXPECT_FALSE(app.shownStale);
  EXPECT_EQ(app.hiddenDraws, 0) << "a hidden window waits until it is shown";
  app.shown.reset();
  app.hidden.reset();
  Headless().Reset();
}

}  // namespace
