#include "support/HeadlessFixture.h"

#include "addressbook/AddressBookClasses.h"
#include "app/AllClasses.h"
#include "framework/AlertPresenter.h"
#include "platform/Events.h"
#include "support/PanePoint.h"

namespace testsupport {

void HeadlessTest::SetUp() {
  std::string output;
  const std::string rsrc =
      (dir / (std::filesystem::path(layouts_).stem().string() + ".rsrc")).string();
  ASSERT_EQ(RunCommand(
                ProgramPath("rescomp").string() + " -o " + rsrc + " " + TestData(layouts_).string(),
                &output),
            0)
      << output;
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
