// A headless window built from a layout of tests/data/buttons_test.r, with the button classes
// registered, and a listener that records what it hears.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ButtonClasses.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Layout.h"
#include "platform/Resources.h"
#include "platform/Window.h"
#include "support/TestSupport.h"

class Recorder : public Listener {
 public:
  void ListenToMessage(MessageT message, void* param) override {
    messages.push_back(message);
    values.push_back(param ? *static_cast<SInt32*>(param) : -1);
  }
  std::vector<MessageT> messages;
  std::vector<SInt32> values;
};

class ButtonWindowTest : public ::testing::Test {
 protected:
  explicit ButtonWindowTest(ResIDT layoutID) : layoutID_(layoutID) {}

  void SetUp() override {
    std::string output;
    const std::string rsrc = (dir / "buttons_test.rsrc").string();
    ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " + rsrc + " " +
                                          testsupport::TestData("buttons_test.r").string(),
                                      &output),
              0)
        << output;
    refNum = OpenResourceContainer(rsrc, 1);
    ASSERT_NE(refNum, kResFileNotOpened);
    RegisterFrameworkClasses();
    RegisterButtonClasses();
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    app = std::make_unique<Application>();
    Commander::SwitchTarget(app.get());
    window = Window::CreateWindow(layoutID_, app.get());
    ASSERT_TRUE(window) << LastLayoutError();
    window->Show();
    window->Select();
    window->UpdatePort();
  }

  void TearDown() override {
    app.reset();
    while (!Window::GetWindowList().empty()) delete Window::GetWindowList().front();
    if (refNum != kResFileNotOpened) CloseResFile(refNum);
    clock_testing::UseRealClock();
    Headless().Reset();
    Headless().popUpAnswers.clear();
    Headless().popUps.clear();
  }

  template <class T>
  T* Find(PaneIDT id) {
    auto* p = dynamic_cast<T*>(window->FindPaneByID(id));
    EXPECT_TRUE(p) << "pane " << id;
    return p;
  }

  Point GlobalPoint(const Pane* pane, SInt16 dh, SInt16 dv) {
    Rect r;
    pane->CalcPortFrameRect(r);
    Point p{SInt16(r.top + dv), SInt16(r.left + dh)};
    window->PortToGlobalPoint(p);
    return p;
  }

  // A click at (dh, dv) in the pane's frame, pressed and released, handled as the window would.
  void ClickAt(const Pane* pane, SInt16 dh, SInt16 dv) {
    const Point where = GlobalPoint(pane, dh, dv);
    FlushEvents(everyEvent, 0);
    Headless().PostMouseDown(where);
    Headless().PostMouseUp(where);
    EventRecord down;
    ASSERT_TRUE(WaitNextEvent(everyEvent, &down, 0, nullptr));
    ASSERT_EQ(down.what, mouseDown);
    window->ClickInContent(down);
  }

  // The window's pixel at (dh, dv) in the pane's frame.
  RGBColor PixelAt(const Pane* pane, SInt16 dh, SInt16 dv) {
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

  testsupport::TempDir dir;
  SInt16 refNum = kResFileNotOpened;
  std::unique_ptr<Application> app;
  Window* window = nullptr;

 private:
  ResIDT layoutID_;
};
