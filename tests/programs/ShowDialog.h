// For the programs that show a layout in a real window: runs the layout as a modal dialog until
// its OK or Cancel button is pressed. 0 on OK, 1 on Cancel, 2 (with a message naming `program`)
// when the layout cannot be built.
#pragma once
#include <functional>
#include <iostream>

#include "framework/DialogHandler.h"
#include "framework/Layout.h"
#include "framework/Window.h"

// `prepare`, when given, fills the dialog before it is shown.
inline int RunLayoutDialog(ResIDT layoutID, Commander* super, const char* program,
                           const std::function<void(Window*)>& prepare = {}) {
  DialogHandler handler(layoutID, super);
  Window* window = handler.GetDialog();
  if (!window) {
    std::cerr << program << ": " << LastLayoutError() << "\n";
    return 2;
  }
  if (prepare) prepare(window);
  window->Show();
  window->Select();
  std::cout << "shown" << std::endl;
  MessageT message = msg_Nothing;
  while (message != msg_OK && message != msg_Cancel) message = handler.DoDialog();
  return message == msg_OK ? 0 : 1;
}
