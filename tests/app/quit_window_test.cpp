// Ending the program in a real window under a private X server, with a changed label document:
// Ctrl+Q, the window's close box (the window manager's WM_DELETE_WINDOW message) and the
// desktop's SIGTERM each show the save question, and Escape there keeps the program running
// with its changes: the next route asks again. A second SIGTERM while the question waits ends
// the program, and the next start offers the changes back over its main window, drawn.
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

using testsupport::kWindowDeadline;

size_t RedPixels(const PixelImage& image) {
  return size_t(std::count_if(image.pixels.begin(), image.pixels.end(), [](uint32_t p) {
    return (p >> 16 & 0xFF) >= 200 && (p >> 8 & 0xFF) <= 80 && (p & 0xFF) <= 80;
  }));
}

class QuitWindow : public testsupport::RealWindowTest {
 protected:
  // Until only `main` of the program's windows shows; false at the deadline.
  bool WaitUntilOnly(const std::string& main) {
    return testsupport::WaitUntil(
        [&] {
          std::string listed;
          x->Run("xdotool search --onlyvisible --pid " + std::to_string(program), &listed);
          std::istringstream ids(listed);
          std::vector<std::string> shown;
          for (std::string id; ids >> id;) shown.push_back(id);
          return shown == std::vector<std::string>{main};
        },
        kWindowDeadline);
  }
  // The program started in a fresh home with its label document changed; its main window.
  std::string StartWithChange() {
    Launch("moravella-labels", {});
    const std::string window = x->FindWindow("--all --pid " + std::to_string(program) +
                                             " --name '^Moravella Labels : J40065$'");
    EXPECT_FALSE(window.empty()) << "the main window did not appear";
    PixelImage shown;
    EXPECT_TRUE(x->WaitUntilDrawn(window, dir / "started.xwd", 4, &shown));
    // A rectangle drawn with the tool strip's rectangle tool changes the document. Each step
    // waits till the window shows it: a loaded program takes a while over each.
    EXPECT_EQ(x->Run("xdotool mousemove 244 240 click 1"), 0);
    EXPECT_TRUE(x->WaitUntilChanged(window, dir / "chosen.xwd", shown, &shown))
        << "the rectangle tool was not chosen";
    EXPECT_EQ(x->Run("xdotool mousemove 615 345 mousedown 1 sleep 0.2 mousemove 650 365 sleep 0.2 "
                     "mousemove 685 385 sleep 0.2 mouseup 1"),
              0);
    EXPECT_TRUE(x->WaitUntilChanged(window, dir / "drawn.xwd", shown, &shown))
        << "no rectangle was drawn";
    EXPECT_TRUE(x->WaitUntilDrawn(window, dir / "drawn.xwd", 4));
    return window;
  }
  // The question shows over the main window; Escape takes it away and the program stays.
  void ExpectQuestionAndEscape(const std::string& main, const char* route) {
    const std::string question = OtherWindow(main);
    ASSERT_FALSE(question.empty()) << route << " showed no question";
    ASSERT_TRUE(x->WaitUntilDrawn(question, dir / "question.xwd", 4)) << route;
    ASSERT_EQ(x->Run("xdotool windowfocus --sync " + question + " key Escape"), 0);
    EXPECT_TRUE(WaitUntilOnly(main)) << route << ": the question stayed";
    EXPECT_EQ(testsupport::WaitFor(program, std::chrono::milliseconds(0)), -1)
        << route << ": the program ended";
  }
};

TEST_F(QuitWindow, EveryRouteAsksAboutChangesAndEscapeKeepsTheProgram) {
  testsupport::FreshHome home(dir / "home");
  const std::string window = StartWithChange();
  ASSERT_FALSE(window.empty());

  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+q"), 0);
  ExpectQuestionAndEscape(window, "Ctrl+Q");
  ASSERT_EQ(
      testsupport::RunCommand("DISPLAY=" + x->display() + " python3 " +
                              testsupport::TestData("close_window.py").string() + " " + window),
      0);
  ExpectQuestionAndEscape(window, "the close box");
  ASSERT_EQ(kill(program, SIGTERM), 0);
  ExpectQuestionAndEscape(window, "SIGTERM");
}

TEST_F(QuitWindow, ASecondSigtermWhileTheQuestionWaitsEndsTheProgramWithTheChangesAside) {
  testsupport::FreshHome home(dir / "home");
  const std::string window = StartWithChange();
  ASSERT_FALSE(window.empty());
  ASSERT_EQ(kill(program, SIGTERM), 0);
  const std::string question = OtherWindow(window);
  ASSERT_FALSE(question.empty()) << "SIGTERM showed no question";
  ASSERT_TRUE(x->WaitUntilDrawn(question, dir / "question.xwd", 4));
  ASSERT_EQ(kill(program, SIGTERM), 0);
  EXPECT_EQ(testsupport::WaitFor(program, std::chrono::seconds(10)), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "home" / "state" / "moravella-labels" / "Autosave" /
                                      "Document.lbl"));

  // The next start offers the changes over its main window.
  Launch("moravella-labels", {});
  const std::string again =
      x->FindWindow("--all --pid " + std::to_string(program) + " --name '^Moravella Labels'");
  ASSERT_FALSE(again.empty()) << "the main window did not appear again";
  const std::string offer = OtherWindow(again);
  ASSERT_FALSE(offer.empty()) << "the changes kept aside were not offered";
  ASSERT_TRUE(x->WaitUntilDrawn(offer, dir / "offer.xwd", 4));
  // The main window under the question shows what it holds (the sheet's red label outlines),
  // not the white page of a window whose first drawing would wait for the answer.
  PixelImage under;
  ASSERT_TRUE(x->Screenshot(again, dir / "under.xwd", &under));
  EXPECT_GT(RedPixels(under), 100);
}

}  // namespace
