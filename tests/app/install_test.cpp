// The install rules, checked by installing the build into a folder of the test's own: the
// program with its resources and seed data, a desktop entry that desktop-file-validate accepts
// (files as open requests, a Print action), and MIME types that update-mime-database turns into
// the globs of ".lbl" and ".dbl". The installed program then starts headless on a fresh home,
// finding its resources and seeding the application folder, when it was asked to quit after its
// first draw; otherwise it needs a display.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path build = fs::path(LABELS_BIN_DIR).parent_path();
    std::string output;
    ASSERT_EQ(
        testsupport::RunCommand(
            "cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "'", &output),
        0)
        << output;
  }

  testsupport::TempDir dir;
  fs::path prefix = dir / "prefix";
};

TEST_F(Installed, TheDesktopEntryOpensAndPrintsFilesOfTheProgramsTwoKinds) {
  const fs::path entry = prefix / "share" / "applications" / "moravella-labels.desktop";
  ASSERT_TRUE(fs::exists(entry));
  const std::string text = FileText(entry);
  EXPECT_NE(text.find("\nExec=moravella-labels %F\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nActions=Print;\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Desktop Action Print]\nName=Print\nExec=moravella-labels --print %f\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("MimeType=application/x-moravella-label;application/x-moravella-database;"),
            std::string::npos);
  if (!testsupport::HaveCommand("desktop-file-validate"))
    GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
  std::string output;
  EXPECT_EQ(testsupport::RunCommand("desktop-file-validate '" + entry.string() + "'", &output), 0)
      << output;
  EXPECT_EQ(output, "");
}

TEST_F(Installed, TheMimeDatabaseKnowsLabelDocumentsAndDatabasesByTheirEnding) {
  if (!testsupport::HaveCommand("update-mime-database"))
    GTEST_SKIP() << "update-mime-database (shared-mime-info) is not installed";
  const fs::path mime = prefix / "share" / "mime";
  std::string output;
  ASSERT_EQ(testsupport::RunCommand("update-mime-database '" + mime.string() + "'", &output), 0)
      << output;
  const std::string globs = FileText(mime / "globs2");
  EXPECT_NE(globs.find(":application/x-moravella-label:*.lbl\n"), std::string::npos) << globs;
  EXPECT_NE(globs.find(":application/x-moravella-database:*.dbl\n"), std::string::npos) << globs;
}

TEST_F(Installed, TheInstalledProgramStartsOnAFreshHomeAndSeedsItsFolder) {
  const fs::path home = dir / "home";
  testsupport::ScopedEnvFolder config{"XDG_CONFIG_HOME", home / "config"},
      data{"XDG_DATA_HOME", home / "data"}, runtime{"XDG_RUNTIME_DIR", home / "runtime"};
  const std::string program = (prefix / "bin" / "moravella-labels").string();
  std::string output;
  // Headless (no display): the program quits once its main window has drawn.
  EXPECT_EQ(
      testsupport::RunCommand(
          "env -u DISPLAY -u WAYLAND_DISPLAY '" + program + "' --quit-after-first-draw", &output),
      0)
      << output;
  EXPECT_TRUE(fs::exists(home / "data" / "moravella-labels" / "Dictionary"));
  // The help: the HTML pages and the help window's resource file.
  EXPECT_TRUE(fs::exists(home / "data" / "moravella-labels" / "Help" / "index.htm"));
  EXPECT_TRUE(fs::exists(home / "data" / "moravella-labels" / "Help" / "Help.rsrc"));
  // The main window was made from the installed resources: closing it stored its rectangle.
  const std::string prefs =
      FileText(home / "config" / "moravella-labels" / "._MoravellaLabels.Prefs");
  EXPECT_NE(prefs.find("RECT"), std::string::npos);
  EXPECT_EQ(testsupport::RunCommand("'" + program + "' --print", &output), 2);
  EXPECT_NE(output.find("--print needs a file"), std::string::npos) << output;
}

// Without a display to show its window on, the program says so and ends, where it would
// otherwise run on unseen; "timeout" tells a program that kept running (124).
TEST_F(Installed, WithoutADisplayTheProgramSaysSoAndEnds) {
  const fs::path home = dir / "home";
  testsupport::ScopedEnvFolder config{"XDG_CONFIG_HOME", home / "config"},
      data{"XDG_DATA_HOME", home / "data"}, runtime{"XDG_RUNTIME_DIR", home / "runtime"};
  const std::string program =
      testsupport::ShellQuote((prefix / "bin" / "moravella-labels").string());
  for (const char* display : {"-u DISPLAY", "DISPLAY=:12345"}) {
    std::string output;
    EXPECT_EQ(
        testsupport::RunCommand(
            "timeout 60 env -u WAYLAND_DISPLAY " + std::string(display) + " " + program, &output),
        1)
        << display;
    EXPECT_NE(output.find("cannot open the display"), std::string::npos) << display << output;
  }
}

}  // namespace
