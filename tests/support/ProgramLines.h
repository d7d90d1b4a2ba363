// What the test programs under X say about their windows and read from their input: where a
// pane is on the screen, a line for each pane with an id, and the lines come on standard input.
#pragma once
#include <string>
#include <vector>

#include "framework/Pane.h"
#include "framework/View.h"

namespace testsupport {

// "X Y W H": the pane's frame in global pixels.
std::string GlobalPlace(const Pane& pane);

// "pane LAYOUT ID X Y W H MESSAGE": ID the number, or the four characters of an id made of
// them; MESSAGE a control's value message, else 0.
std::string PaneLine(const std::string& layout, const Pane& pane);
// The line of each pane of `view` with an id, depth first.
std::vector<std::string> PaneLines(const std::string& layout, View& view);

// A whole line of standard input when one has come, without waiting; false without one. Read by
// hand, since a buffered stream would keep lines that arrived together out of sight of the poll.
bool ReadInputLine(std::string& line);

}  // namespace testsupport
