/*
 * Prints a window's place and panes the first time an event loop turn finds it visible and named.
 * Serials of windows already said are kept, so later turns skip them.
 */
#include "support/DialogAnnouncer.h"

#include <iostream>
#include <vector>

#include "support/ProgramLines.h"

namespace testsupport {

std::string WindowLine(const std::string& name, const Window& window) {
  const Rect b = window.GetGlobalBounds();
  return "window " + name + " " + std::to_string(b.left) + " " + std::to_string(b.top) + " " +
         std::to_string(b.right - b.left) + " " + std::to_string(b.bottom - b.top);
}

void DialogAnnouncer::SpendTime(const EventRecord&) {
  const std::vector<Window*> windows = Window::GetWindowList();
  for (Window* w : windows) {
    if (!w->IsVisible() || said_.count(w->GetSerial())) continue;
    const std::string name = namer_(*w);
    // The serial is not stored here, so an unnamed window is asked about again at the next turn.
    if (name.empty()) continue;
    said_.insert(w->GetSerial());
    // Drawn first, so that a test that sees the line finds the dialog on the screen.
    w->UpdatePort();
    std::cout << WindowLine(name, *w) << std::endl;
    for (const std::string& line : PaneLines(name, *w)) std::cout << line << std::endl;
  }
}

}  // namespace testsupport
