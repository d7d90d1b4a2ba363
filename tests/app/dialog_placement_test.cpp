// The program's own dialogs open centred over the main window wherever a person has put it, as
// alerts and the desktop's dialogs do, and stay on the desktop when the main window is at its
// edge. Headless, with the program started as it starts for a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "framework/Window.h"
#include "platform/HeadlessWindowSystem.h"
#include "support/StartedProgramTest.h"

namespace {

class DialogPlacement : public testsupport::StartedProgramTest<> {};

TEST_F(DialogPlacement, TheProgramsDialogsOpenCentredOverTheMainWindow) {
  Start(kMenuBar | kStartUp);
  ASSERT_TRUE(MainWindow().IsVisible());
  const struct {
    const char* what;
    ResIDT layout;
  } kDialogs[] = {{"New Database", 131},
                  {"Frame Properties", 6112},
                  {"Address Block", 162},
                  {"Counter", 161},
                  {"Barcode", 160}};
  // Where a person put the main window (the desktop is 1024 x 768): off to the lower right, and
  // against the desktop's bottom right corner, where a centred dialog would run off it.
  const struct {
    const char* where;
    Rect main;
  } kPlaces[] = {{"lower right", Rect{300, 420, 720, 1000}},
                 {"in the corner", Rect{640, 860, 768, 1024}}};
  const Rect desktop = Headless().desktop;
  for (const auto& place : kPlaces) {
    SCOPED_TRACE(place.where);
    MainWindow().DoSetBounds(place.main);
    const Rect main = MainWindow().GetGlobalBounds();
    for (const auto& d : kDialogs) {
      SCOPED_TRACE(d.what);
      std::unique_ptr<Window> dialog(Window::CreateWindow(d.layout, app.get()));
      ASSERT_TRUE(dialog);
      const Rect b = dialog->GetGlobalBounds();
      const int width = b.right - b.left, height = b.bottom - b.top;
      // Centred, or as near as the desktop allows.
      const int left = std::min((main.left + main.right - width) / 2, desktop.right - width);
      const int top = std::min((main.top + main.bottom - height) / 2, desktop.bottom - height);
      EXPECT_EQ(b.left, left);
      EXPECT_EQ(b.top, top);
      EXPECT_LE(b.right, desktop.right);
      EXPECT_LE(b.bottom, desktop.bottom);
    }
  }
}

}  // namespace
