// A headless framework for one test: the test layouts and menus of tests/data/framework_test.r
// compiled and opened, the framework's classes registered, a virtual clock, an application
// as the top commander, and a clean input script.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Layout.h"
#include "platform/Resources.h"
#include "platform/Window.h"
#include "support/TestSupport.h"

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string output;
    std::string rsrc = (dir / "framework_test.rsrc").string();
    ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " + rsrc + " " +
                                          testsupport::TestData("framework_test.r").string(),
                                      &output),
              0)
        << output;
    refNum = OpenResourceContainer(rsrc, 1);
    ASSERT_NE(refNum, kResFileNotOpened);
    RegisterFrameworkClasses();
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
  Window* Open(ResIDT layoutID, Commander* super = nullptr) {
    Window* w = Window::CreateWindow(layoutID, super ? super : app.get());
    EXPECT_TRUE(w) << LastLayoutError();
    if (w) {
      w->Show();
      w->Select();
      w->UpdatePort();
    }
    return w;
  }

  // The global point at the middle of a pane.
  static Point GlobalCenter(const Pane* pane) {
    Rect r;
    pane->CalcPortFrameRect(r);
    Point p{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
    pane->GetWindow()->PortToGlobalPoint(p);
    return p;
  }

  testsupport::TempDir dir;
  SInt16 refNum = kResFileNotOpened;
  std::unique_ptr<Application> app;
};
