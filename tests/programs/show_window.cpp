// show_window RESOURCE_FILE LAYOUT_ID: shows a layout in a real GTK window and runs it as a
// modal dialog until its OK or Cancel button is pressed (Return, Escape, Ctrl+period or a
// click). Exits 0 on OK, 1 on Cancel, 2 when it cannot start.
#include <cstdlib>
#include <iostream>
#include <string>

#include "Arguments.h"
#include "ShowDialog.h"
#include "app/AllClasses.h"
#include "framework/Application.h"
#include "framework/Layout.h"
#include "platform/Resources.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: show_window RESOURCE_FILE LAYOUT_ID\n";
    return 2;
  }
  long id = 0;
  if (!ParseWhole("show_window", "LAYOUT_ID", argv[2], INT16_MIN, INT16_MAX, &id)) return 2;
  if (!StartScreen()) {
    std::cerr << "show_window: no display\n";
    return 2;
  }
  if (OpenResourceContainer(argv[1], 1) == kResFileNotOpened) {
    std::cerr << "show_window: cannot open " << argv[1] << "\n";
    return 2;
  }
  RegisterAllClasses();
  Application app;
  Commander::SwitchTarget(&app);
  return RunLayoutDialog(ResIDT(id), &app, "show_window");
}
