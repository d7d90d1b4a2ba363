// SIGTERM reaches the application as one quit request of the loop, never while a modal window
// runs: a document must not close under its dialog. The request waits for the modal window and
// comes once.
#include <gtest/gtest.h>

#include <csignal>

#include "framework/Application.h"
#include "framework/EventLoop.h"
#include "framework/Window.h"
#include "platform/QuitSignals.h"

namespace {

class EndingApp : public Application {
 public:
  int endings = 0;
  void EndSession() override { ++endings; }
};

TEST(QuitRequest, ASignalWaitsForTheModalWindowAndReachesTheApplicationOnce) {
  EndingApp app;
  CatchQuitSignals();
  WindowInfo info;
  info.bounds = Rect{100, 100, 200, 300};
  auto* modal = new Window(info, &app);
  ASSERT_EQ(std::raise(SIGTERM), 0);
  for (int turn = 0; turn < 2; ++turn) ProcessModalEvent(modal);
  EXPECT_EQ(app.endings, 0);
  delete modal;
  for (int turn = 0; turn < 2; ++turn) ProcessOneEvent(0);
  EXPECT_EQ(app.endings, 1);
}

// Without a document to ask, a quit request ends the loop as Quit does.
TEST(QuitRequest, TheApplicationQuitsByDefault) {
  Application app;
  CatchQuitSignals();
  ASSERT_EQ(std::raise(SIGHUP), 0);
  ProcessOneEvent(0);
  EXPECT_EQ(app.GetState(), Application::State::Quitting);
}

}  // namespace
