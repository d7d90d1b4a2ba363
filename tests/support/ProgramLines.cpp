#include "support/ProgramLines.h"

#include <poll.h>
#include <unistd.h>

#include "framework/Control.h"
#include "framework/Window.h"

namespace testsupport {

namespace {

std::string IdText(PaneIDT id) {
  if (id < 0x20000000) return std::to_string(id);
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) text += char(id >> shift);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

void AddPaneLines(const std::string& layout, View& view, std::vector<std::string>& lines) {
  for (Pane* pane : view.GetSubPanes()) {
    if (pane->GetPaneID() != 0) lines.push_back(PaneLine(layout, *pane));
    if (auto* sub = dynamic_cast<View*>(pane)) AddPaneLines(layout, *sub, lines);
  }
}

}  // namespace

std::string GlobalPlace(const Pane& pane) {
  Rect r{};
  pane.CalcPortFrameRect(r);
  Point p{r.top, r.left};
  pane.GetWindow()->PortToGlobalPoint(p);
  return std::to_string(p.h) + " " + std::to_string(p.v) + " " + std::to_string(r.right - r.left) +
         " " + std::to_string(r.bottom - r.top);
}

std::string PaneLine(const std::string& layout, const Pane& pane) {
  const auto* control = dynamic_cast<const Control*>(&pane);
  return "pane " + layout + " " + IdText(pane.GetPaneID()) + " " + GlobalPlace(pane) + " " +
         std::to_string(control ? control->GetValueMessage() : 0);
}

std::vector<std::string> PaneLines(const std::string& layout, View& view) {
  std::vector<std::string> lines;
  AddPaneLines(layout, view, lines);
  return lines;
}

bool ReadInputLine(std::string& line) {
  static std::string pending;
  pollfd in{0, POLLIN, 0};
  if (poll(&in, 1, 0) > 0 && (in.revents & POLLIN)) {
    char bytes[4096];
    const ssize_t count = read(0, bytes, sizeof bytes);
    if (count > 0) pending.append(bytes, size_t(count));
  }
  const size_t end = pending.find('\n');
  if (end == std::string::npos) return false;
  line = pending.substr(0, end);
  pending.erase(0, end + 1);
  return true;
}

}  // namespace testsupport
