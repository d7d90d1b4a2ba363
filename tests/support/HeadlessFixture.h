// A headless window system for one test: a layout file of tests/data compiled and opened in front
// of the application's resources, every layout class registered, a virtual clock, an
// application as the top commander, a clean input script and no alerts shown or answers
// waiting; all undone after the test.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/Application.h"
#include "framework/EventLoop.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace testsupport {

class HeadlessTest : public ::testing::Test {
 protected:
  // `layouts`: the name of a resource source in tests/data.
  explicit HeadlessTest(std::string layouts) : layouts_(std::move(layouts)) {}

  void SetUp() override;
  void TearDown() override;

  // A shown, selected window of a layout.
  Window* Open(ResIDT layoutID, Commander* super = nullptr);

  // The pane of a window with this ID, as a T.
  template <class T>
  static T* FindPane(Window* window, PaneIDT id) {
    auto* pane = window->FindPane<T>(id);
    EXPECT_TRUE(pane) << "pane " << id;
    return pane;
  }

  // The global point at the middle of a pane, moved by (dh, dv).
  static Point GlobalCenter(const Pane* pane, short dh = 0, short dv = 0);

  // The window's pixel at (dh, dv) in the pane's frame.
  static RGBColor PixelAt(Window* window, const Pane* pane, SInt16 dh, SInt16 dv);

  // Gives the event loop turns until the script is used up.
  static void RunScript(Window* modal = nullptr);

  testsupport::TempDir dir;
  SInt16 refNum = kResFileNotOpened;
  std::unique_ptr<Application> app;

 private:
  std::string layouts_;
};

}  // namespace testsupport
