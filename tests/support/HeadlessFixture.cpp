#include "support/HeadlessFixture.h"

#include <map>

#include "addressbook/AddressBookClasses.h"
#include "app/AllClasses.h"
#include "framework/AlertPresenter.h"
#include "platform/Events.h"
#include "support/PanePoint.h"

namespace testsupport {

namespace {

// A layout file of tests/data compiled into the process's own folder the first time a test asks
// for it: every test opens it read-only, and a compile per test cost a process start each.
// Empty, with the compiler's output, when it does not compile.
std::filesystem::path CompiledLayouts(const std::string& layouts, std::string* output) {
  static TempDir folder;
  static std::map<std::string, std::filesystem::path> compiled;
  if (auto found = compiled.find(layouts); found != compiled.end()) return found->second;
  const std::filesystem::path rsrc =
      folder / (std::filesystem::path(layouts).stem().string() + ".rsrc");
  if (RunCommand(ProgramPath("rescomp").string() + " -o " + rsrc.string() + " " +
                     TestData(layouts).string(),
                 output) != 0)
    return {};
  return compiled[layouts] = rsrc;
}

}  // namespace

void HeadlessTest::SetUp() {
  std::string output;
  const std::filesystem::path rsrc = CompiledLayouts(layouts_, &output);
  ASSERT_FALSE(rsrc.empty()) << output;
  refNum = OpenResourceContainer(rsrc, 1);
  ASSERT_NE(refNum, kResFileNotOpened);
  RegisterAllClasses({&RegisterAllQWClasses});
  clock_testing::UseVirtualClock(1000);
  Headless().Reset();
  // Alerts an earlier test in the same process left behind are not this test's.
  HeadlessAlerts().shown.clear();
  HeadlessAlerts().answers.clear();
  app = std::make_unique<Application>();
  Commander::SwitchTarget(app.get());
}

void HeadlessTest::TearDown() {
  app.reset();
  while (!Window::GetWindowList().empty()) delete Window::GetWindowList().front();
  if (refNum != kResFileNotOpened) CloseResFile(refNum);
  clock_testing::UseRealClock();
  Headless().Reset();
}

Window* HeadlessTest::Open(ResIDT layoutID, Commander* super) {
  Window* w = Window::CreateWindow(layoutID, super ? super : app.get());
  EXPECT_TRUE(w) << LastLayoutError();
  if (w) {
    w->Show();
    w->Select();
    w->UpdatePort();
  }
  return w;
}

Point HeadlessTest::GlobalCenter(const Pane* pane, short dh, short dv) {
  return testsupport::PaneMiddle(*pane, dh, dv);
}

RGBColor HeadlessTest::PixelAt(Window* window, const Pane* pane, SInt16 dh, SInt16 dv) {
  Rect r;
  pane->CalcPortFrameRect(r);
  GrafPtr saved;
  GetPort(&saved);
  SetPort(window->GetWindowPort());
  SetOrigin(0, 0);
  RGBColor c;
  GetCPixel(SInt16(r.left + dh), SInt16(r.top + dv), &c);
  SetPort(saved);
  return c;
}

void HeadlessTest::RunScript(Window* modal) {
  for (int turns = 0; Headless().PendingInput() > 0 && turns < 1000; ++turns)
    ProcessModalEvent(modal);
}

}  // namespace testsupport
