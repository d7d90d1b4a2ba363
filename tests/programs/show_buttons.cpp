// show_buttons OUT.png: builds the window of layout 7900 (one of each button, pop-up, picture
// control, well and splitter class) headless and writes its image as a PNG, to be looked at.
#include <iostream>

#include "foundation/ButtonClasses.h"
#include "platform/Application.h"
#include "platform/Layout.h"
#include "platform/Window.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: show_buttons OUT.png\n";
    return 2;
  }
  RegisterFrameworkClasses();
  RegisterButtonClasses();
  Application app;
  Commander::SwitchTarget(&app);
  Window* window = Window::CreateWindow(7900, &app);
  if (!window) {
    std::cerr << "show_buttons: " << LastLayoutError() << "\n";
    return 2;
  }
  window->Show();
  window->Select();
  window->UpdatePort();
  const OSErr err = WritePortPNG(window->GetWindowPort(), argv[1]);
  delete window;
  return err == noErr ? 0 : 1;
}
