// menu_bar_window: a window under a menu bar of two menus, "First" and "Second", of 24 items
// each. Its loop takes only what the window system has waiting and never waits for input, so
// a title's menu gets its items when the title is selected, not while the program is idle. The
// key "a" adds an item to the second menu, which changes the bar's menus as a document opening
// does. Runs until it is stopped; exits 2 when it cannot start.
#include <unistd.h>

#include <iostream>
#include <string>

#include "framework/Application.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/QuickDraw.h"
#include "platform/WindowSystem.h"

int main() {
  if (!StartScreen()) {
    std::cerr << "menu_bar_window: no display\n";
    return 2;
  }
  for (const auto& [id, title] : {std::pair<SInt16, const char*>{128, "First"}, {129, "Second"}}) {
    Str255 text;
    StdToP(title, text);
    MenuHandle menu = NewMenu(id, text);
    for (int item = 1; item <= 24; ++item) {
      StdToP(std::string(title) + " menu, item " + std::to_string(item), text);
      AppendMenuItemText(menu, text);
    }
    InsertMenu(menu, 0);
  }
  WindowDescription window;
  window.title = "Menu bar";
  window.bounds = Rect{60, 0, 360, 400};
  window.attributes = kWindowAttrMenuBar;
  window.port = NewImagePort(400, 300);
  std::unique_ptr<WindowPeer> peer = CurrentWindowSystem().MakePeer(window);
  peer->Show();
  for (;;) {
    EventRecord event;
    if (CurrentWindowSystem().NextEvent(&event, 0) && event.what == keyDown &&
        (event.message & charCodeMask) == 'a') {
      Str255 text;
      StdToP("Added", text);
      AppendMenuItemText(GetMenuHandle(129), text);
    }
    usleep(2000);
  }
}
