// The program started headless for one test: a virtual clock, an empty screen of 768 x 1024 with
// no alert shown, the program wired as its start-up wires it (without the desktop's dialogs),
// and its configuration, data and runtime folders inside a folder of the test's own. The
// application, the clock and the screen are undone after the test.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/ProgramWiring.h"
#include "document/CTesseDoc.h"
#include "framework/AlertPresenter.h"
#include "framework/Pane.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Menus.h"
#include "support/PanePoint.h"
#include "support/TestSupport.h"

namespace testsupport {

// The application with its start-up steps open to the test.
class StartableApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
  using CTesseApp::MakeMenuBar;
  using CTesseApp::StartUp;
};

// `App`: a StartableApp, or an application of the test's own that opens the same steps.
template <class App = StartableApp>
class StartedProgramTest : public ::testing::Test {
 public:
  // The start-up steps `Start` runs besides `Initialize`.
  enum Steps : unsigned { kInitializeOnly = 0, kMenuBar = 1, kStartUp = 2 };

  void SetUp() override {
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    Headless().desktop = Rect{0, 0, 768, 1024};
    HeadlessAlerts().shown.clear();
    Wire();
  }
  void TearDown() override {
    app.reset();
    clock_testing::UseRealClock();
    Headless().Reset();
  }
  // A new application made from `args` (any earlier one gone first) and started: its menu bar,
  // its initialization, then its start-up, as `steps` asks.
  template <class... Args>
  App& Start(unsigned steps, Args&&... args) {
    app.reset();
    app = std::make_unique<App>(std::forward<Args>(args)...);
    if (steps & kMenuBar) app->MakeMenuBar();
    app->Initialize();
    if (steps & kStartUp) app->StartUp();
    return *app;
  }
  // The services the program's start-up installs; a fixture that tests the program without some
  // of them installs fewer.
  virtual void Wire() { WireProgram(false); }
  // Every posted event taken, then `idleTurns` idle turns.
  void RunPosted(int idleTurns = 20) {
    while (Headless().PendingInput() > 0) app->ProcessNextEvent();
    for (int turn = 0; turn < idleTurns; ++turn) app->ProcessNextEvent();
  }
  CTesseAppWnd& MainWindow() { return *app->GetMainWindow(); }
  // The desktop point at the middle of `pane`, moved by `dh` and `dv`.
  static Point MiddleOf(const Pane& pane, SInt16 dh = 0, SInt16 dv = 0) {
    return testsupport::PaneMiddle(pane, dh, dv);
  }
  // The menu item of a command in the bar, chosen as a person does.
  void ChooseMenuCommand(CommandT command) {
    for (MenuHandle menu : GetMenuBarMenus())
      for (SInt16 item = 1; item <= CountMenuItems(menu); ++item)
        if (MenuItemCommand(GetMenuID(menu), item) == command) {
          Headless().PostMenuChoice(GetMenuID(menu), item);
          RunPosted();
          return;
        }
    ADD_FAILURE() << "no menu item sends " << command;
  }

  TempDir dir;
  ScopedEnvFolder config{"XDG_CONFIG_HOME", dir / "config"};
  ScopedEnvFolder data{"XDG_DATA_HOME", dir / "data"};
  ScopedEnvFolder runtime{"XDG_RUNTIME_DIR", dir / "runtime"};
  std::unique_ptr<App> app;
};

// The desktop point over the page point `work` of `doc`, read from the document's own map the
// other way round near the desktop point `a`, which lies over its page view.
inline Point GlobalOfWork(CTesseDoc& doc, Point a, Point work) {
  const Point b{SInt16(a.v + 100), SInt16(a.h + 100)};
  Point wa, wb;
  doc.GlobalToWorkPoint(a, wa);
  doc.GlobalToWorkPoint(b, wb);
  return Point{SInt16(a.v + (work.v - wa.v) * 100 / std::max(1, wb.v - wa.v)),
               SInt16(a.h + (work.h - wa.h) * 100 / std::max(1, wb.h - wa.h))};
}

}  // namespace testsupport
