// Help > Moravella Labels Help hands the help pages to the desktop's browser, and says so when
// it cannot: no browser that starts, or no help pages. Help Topics closes with Escape as every
// dialog does. Headless, through the window system's event queue, with folders of the test's
// own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CHelpTopics.h"
#include "app/CTesseApp.h"
#include "framework/AlertPresenter.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Menus.h"
#include "platform/Resources.h"
#include "platform/URLs.h"
#include "support/StartedProgramTest.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class HelpCommand : public testsupport::StartedProgramTest<> {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    StartedProgramTest::Start(kMenuBar, UpperClassRegistrars{}, LaunchOptions{});
  }
  void TearDown() override {
    urls_testing::SetOpener({});
    StartedProgramTest::TearDown();
  }
  fs::path HelpIndex() const { return dir / "data" / "moravella-labels" / "Help" / "index.htm"; }
};

// The desktop's browser gets the index page; without a browser, or without the pages, the
// person is told, and told where the pages are (or were to be).
TEST_F(HelpCommand, HelpOpensTheIndexPageOrSaysWhyNotAndWhereThePagesAre) {
  ASSERT_TRUE(fs::exists(HelpIndex())) << "the help is seeded with the program's data";
  const struct {
    const char* what;
    OSErr browser;  // what the desktop answers
    bool removePages;
    SInt16 alert;  // 0: none
  } kCases[] = {
      {"a browser takes the page", noErr, false, 0},
      {"no browser starts", fnfErr, false, CTesseApp::kNoBrowserAlert},
      {"no help pages", noErr, true, CTesseApp::kHelpMissingAlert},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> opened;
    urls_testing::SetOpener([&](const std::string& uri) {
      opened.push_back(uri);
      return c.browser;
    });
    if (c.removePages) fs::remove(HelpIndex());
    HeadlessAlerts().shown.clear();
    ChooseMenuCommand(CTesseApp::kHelpCommand);
    if (!c.removePages)
      EXPECT_EQ(opened, (std::vector<std::string>{"file://" + HelpIndex().string()}));
    else
      EXPECT_TRUE(opened.empty());
    if (c.alert == 0) {
      EXPECT_TRUE(HeadlessAlerts().shown.empty());
      continue;
    }
    ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
    EXPECT_EQ(HeadlessAlerts().shown[0].alertId, c.alert);
    EXPECT_NE(HeadlessAlerts().shown[0].text.find(HelpIndex().string()), std::string::npos)
        << HeadlessAlerts().shown[0].text;
  }
}

// Where no handler for web pages is installed, the desktop's own launcher fails and the
// person is told so: the search paths of the desktop's application entries and settings lead
// only to empty folders.
TEST_F(HelpCommand, WithoutAnyWebPageHandlerOnTheDesktopHelpSaysSo) {
  fs::create_directories(dir / "empty");
  testsupport::ScopedEnvFolder dataDirs{"XDG_DATA_DIRS", dir / "empty"};
  testsupport::ScopedEnvFolder configDirs{"XDG_CONFIG_DIRS", dir / "empty"};
  testsupport::ScopedEnvFolder path{"PATH", dir / "empty"};
  HeadlessAlerts().shown.clear();
  ChooseMenuCommand(CTesseApp::kHelpCommand);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, CTesseApp::kNoBrowserAlert);
}

// Escape, like Ctrl+., closes Help Topics; the program's resources are current again.
TEST_F(HelpCommand, EscapeClosesHelpTopics) {
  const struct {
    const char* key;
    UInt8 charCode, keyCode;
    UInt16 modifiers;
  } kKeys[] = {{"Escape", kEscapeChar, kVKEscape, 0}, {"Ctrl+.", '.', 0x2F, cmdKey}};
  const SInt16 outside = CurResFile();
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.key);
    ChooseMenuCommand(CTesseApp::kHelpTopicsCommand);
    ASSERT_TRUE(CHelpTopics::GetHelpDialog());
    ASSERT_TRUE(CHelpTopics::GetHelpDialog()->IsVisible());
    Headless().PostKey(key.charCode, key.keyCode, key.modifiers);
    RunPosted();
    EXPECT_EQ(CHelpTopics::GetHelpDialog(), nullptr);
    EXPECT_EQ(CurResFile(), outside);
  }
}

}  // namespace
