// SIGTERM reaches the application as one quit request of the loop, never while a modal window
// runs: a document must not close under its dialog. The request waits for the modal window and
// comes once; the application is told at once that it waits. A second signal while the
// application's own questions about the first wait forces the end: the questions' loops see it and
// give up.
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
  int waits = 0;  // requests that came while a modal window ran
  void EndSession() override { ++endings; }
  void EndSessionWaits() override { ++waits; }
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
  EXPECT_EQ(app.waits, 1) << "told at once that the end waits";
  delete modal;
  for (int turn = 0; turn < 2; ++turn) ProcessOneEvent(0);
  EXPECT_EQ(app.endings, 1);
  EXPECT_EQ(app.waits, 1);
}

// The application's question runs a modal loop until it is forced to give up (at most 20 turns);
// a second signal, raised once the question is up, forces it.
class AskingApp : public Application {
 public:
  int second = 0;  // the second signal, 0 for none
  int turns = 0;
  bool forced = false;
  void EndSession() override {
    WindowInfo info;
    info.bounds = Rect{100, 100, 200, 300};
    Window question(info, this);
    if (second) std::raise(second);
    for (turns = 0; turns < 20 && !IsSessionEndForced(); ++turns) ProcessModalEvent(&question);
    forced = IsSessionEndForced();
  }
};

TEST(QuitRequest, ASecondSignalWhileTheQuestionWaitsForcesTheEnd) {
  for (int second : {0, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(second);
    AskingApp app;
    app.second = second;
    CatchQuitSignals();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ProcessOneEvent(0);
    EXPECT_EQ(app.forced, second != 0);
    EXPECT_LE(app.turns, second ? 1 : 20);
    // The next request is a first one again: it asks.
    EXPECT_FALSE(IsSessionEndForced());
  }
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
