// A headless window built from a layout of tests/data/buttons_test.r, and a listener that
// records what it hears.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "support/HeadlessFixture.h"

class Recorder : public Listener {
 public:
  void ListenToMessage(MessageT message, void* param) override {
    messages.push_back(message);
    values.push_back(param ? *static_cast<SInt32*>(param) : -1);
  }
  std::vector<MessageT> messages;
  std::vector<SInt32> values;
};

class ButtonWindowTest : public testsupport::HeadlessTest {
 protected:
  explicit ButtonWindowTest(ResIDT layoutID)
      : HeadlessTest("buttons_test.r"), layoutID_(layoutID) {}

  void SetUp() override {
    HeadlessTest::SetUp();
    if (HasFatalFailure()) return;
    window = Open(layoutID_);
    ASSERT_TRUE(window);
  }

  void TearDown() override {
    HeadlessTest::TearDown();
    Headless().popUpAnswers.clear();
    Headless().popUps.clear();
  }

  template <class T>
  T* Find(PaneIDT id) {
    return FindPane<T>(window, id);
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
    return HeadlessTest::PixelAt(window, pane, dh, dv);
  }

  Window* window = nullptr;

 private:
  ResIDT layoutID_;
};
