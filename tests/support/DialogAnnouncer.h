// Says each dialog of a test program under X once it shows, from the event loop's turns, so a
// dialog that runs a modal loop of its own is said too: "window NAME X Y W H" (global pixels)
// and a "pane NAME ..." line for each of its panes with an id (ProgramLines.h). The program
// names the windows; one it gives no name is not said.
#pragma once
#include <functional>
#include <set>
#include <string>

#include "framework/Periodical.h"
#include "framework/Window.h"

namespace testsupport {

// "window NAME X Y W H" for the window's place on the screen.
std::string WindowLine(const std::string& name, const Window& window);

class DialogAnnouncer : public Periodical {
 public:
  // The name to say a window under; empty for a window not to say.
  using Namer = std::function<std::string(Window&)>;
  explicit DialogAnnouncer(Namer namer) : namer_(std::move(namer)) {}

  void SpendTime(const EventRecord&) override;

 private:
  Namer namer_;
  std::set<UInt32> said_;  // window serials, never reused
};

}  // namespace testsupport
