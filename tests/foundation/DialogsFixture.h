// A headless framework for the dialog tests: the program's classes registered, the test
// layouts of tests/data/dialogs_test.r opened in front of the application's resources, a
// virtual clock, an application as the top commander and a clean input script.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "foundation/ClassRegistration.h"
#include "foundation/DialogBoxes.h"
#include "foundation/EditFields.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Layout.h"
#include "platform/Resources.h"
#include "platform/Window.h"
#include "support/TestSupport.h"

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string output;
    std::string rsrc = (dir / "dialogs_test.rsrc").string();
    ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " + rsrc + " " +
                                          testsupport::TestData("dialogs_test.r").string(),
                                      &output),
              0)
        << output;
    refNum = OpenResourceContainer(rsrc, 1);
    ASSERT_NE(refNum, kResFileNotOpened);
    RegisterFrameworkClasses();
    RegisterAll3DClasses();
    RegisterVqmClasses();
    RegisterClass(FourCC("DLGB"), CDialogBox::CreateFromStream);  // the application registers these two
    RegisterClass<CEditPaste>(FourCC("PSTE"));
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    app = std::make_unique<Application>();
    Commander::SwitchTarget(app.get());
  }

  void TearDown() override {
    app.reset();
    while (!Window::GetWindowList().empty()) delete Window::GetWindowList().front();
    if (refNum != kResFileNotOpened) CloseResFile(refNum);
    clock_testing::UseRealClock();
    Headless().Reset();
  }

  // A shown, selected window of a layout.
  Window* Open(ResIDT layoutID) {
    Window* w = Window::CreateWindow(layoutID, app.get());
    EXPECT_TRUE(w) << LastLayoutError();
    if (w) {
      w->Show();
      w->Select();
      w->UpdatePort();
    }
    return w;
  }

  // The global point at the middle of a pane, moved by (dh, dv).
  static Point GlobalCenter(const Pane* pane, short dh = 0, short dv = 0) {
    Rect r;
    pane->CalcPortFrameRect(r);
    Point p{SInt16((r.top + r.bottom) / 2 + dv), SInt16((r.left + r.right) / 2 + dh)};
    pane->GetWindow()->PortToGlobalPoint(p);
    return p;
  }

  // Gives the event loop turns until the script is used up.
  static void RunScript(Window* modal = nullptr) {
    for (int turns = 0; Headless().PendingInput() > 0 && turns < 1000; ++turns) ProcessModalEvent(modal);
  }

  static void Type(const std::string& keys) {
    for (char c : keys) Headless().PostKey(UInt8(c), 0);
  }

  testsupport::TempDir dir;
  SInt16 refNum = kResFileNotOpened;
  std::unique_ptr<Application> app;
};
