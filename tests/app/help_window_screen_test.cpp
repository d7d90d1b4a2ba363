// The help window under a private X server: opened from the Help menu by the keyboard (F10,
// Left to the last menu, Down to "Help Topics...", Return), Return shows the next topic, and
// the window is drawn with its text. Help > Moravella Labels Help on a desktop where no
// application opens web pages says so in an alert, and the program goes on.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace {

using testsupport::kWindowDeadline;

class HelpWindowOnScreen : public testsupport::RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    home_ = std::make_unique<Home>(dir / "home");
  }
  void TearDown() override {
    RealWindowTest::TearDown();
    home_.reset();
  }

  std::string NameOf(const std::string& window) const {
    std::string name;
    x->Run("xdotool getwindowname " + window, &name);
    while (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
  }

 private:
  // A fresh user's folders in the test's own folder.
  struct Home {
    explicit Home(const std::filesystem::path& home)
        : home_("HOME", home),
          config_("XDG_CONFIG_HOME", home / "config"),
          data_("XDG_DATA_HOME", home / "data"),
          runtime_("XDG_RUNTIME_DIR", home / "runtime") {}
    testsupport::ScopedEnvFolder home_, config_, data_, runtime_;
  };
  std::unique_ptr<Home> home_;
};

TEST_F(HelpWindowOnScreen, OpensFromTheHelpMenuAndReturnShowsTheNextTopic) {
  Launch("moravella-labels", {});
  const std::string main =
      x->FindWindow("--all --pid " + std::to_string(program) + " --name '^Moravella Labels : '");
  ASSERT_FALSE(main.empty()) << "the main window did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(main, dir / "main.xwd", 4));
  // The menu bar by the keyboard; each step waits for the one before (--sync, --delay).
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + main + " key --delay 200 F10 Left Down Down Return"),
            0);
  const std::string help =
      x->FindWindow("--all --pid " + std::to_string(program) + " --name '^Help Topics$'");
  ASSERT_FALSE(help.empty()) << "the help window did not appear";
  PixelImage first;
  ASSERT_TRUE(x->WaitUntilDrawn(help, dir / "first.xwd", 8, &first));

  // Return clicks the default button, Next: the second topic's text replaces the first's.
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + help + " key Return"), 0);
  PixelImage next;
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] {
        if (!x->Screenshot(help, dir / "next.xwd", &next)) return false;
        return next.width == first.width && next.height == first.height &&
               next.pixels != first.pixels;
      },
      kWindowDeadline))
      << "Return did not change the topic";
  ASSERT_TRUE(x->WaitUntilDrawn(help, dir / "next.xwd", 8, &next));
  EXPECT_GE(testsupport::CountColours(next), 8u) << "a blank window";
  // Ctrl+W closes the help window, then Ctrl+Q quits.
  EXPECT_EQ(x->Run("xdotool windowfocus --sync " + help + " key ctrl+w"), 0);
  EXPECT_TRUE(testsupport::WaitUntil(
      [&] { return x->Run("xdotool search --onlyvisible --name '^Help Topics$'") != 0; },
      kWindowDeadline))
      << "Ctrl+W did not close the help window";
  EXPECT_EQ(x->Run("xdotool windowfocus --sync " + main + " key ctrl+q"), 0);
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
}

// The desktop knows no application at all here (no folder of application entries or MIME
// types), so no browser can open the help pages, which the fresh start installed: the alert
// over the main window says so, Return closes it and Ctrl+Q still quits.
TEST_F(HelpWindowOnScreen, WithoutABrowserTheHelpSaysSoInAnAlert) {
  testsupport::ScopedEnvFolder noApplications("XDG_DATA_DIRS", dir / "no-applications");
  Launch("moravella-labels", {});
  const std::string main =
      x->FindWindow("--all --pid " + std::to_string(program) + " --name '^Moravella Labels : '");
  ASSERT_FALSE(main.empty()) << "the main window did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(main, dir / "main.xwd", 4));
  ASSERT_TRUE(std::filesystem::is_regular_file(dir / "home" / "data" / "moravella-labels" / "Help" /
                                               "index.htm"))
      << "the pages are there: what is missing is the browser";
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + main + " key --delay 200 F10 Left Down Return"),
            0);
  const std::string alert = OtherWindow(main);
  ASSERT_FALSE(alert.empty()) << "no alert";
  PixelImage shown;
  ASSERT_TRUE(x->WaitUntilDrawn(alert, dir / "alert.xwd", 4, &shown));
  EXPECT_GE(testsupport::CountColours(shown), 4u) << "a blank alert";
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + alert + " key Return"), 0);
  ASSERT_TRUE(WaitUntilClosed(alert)) << "the alert stayed";
  EXPECT_EQ(x->Run("xdotool windowfocus --sync " + main + " key ctrl+q"), 0);
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
}

}  // namespace
