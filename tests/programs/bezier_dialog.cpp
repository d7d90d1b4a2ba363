// bezier_dialog [TEXT]: runs the text-on-curve dialog on a block of size 12 holding TEXT, in a
// real window. Once the dialog is shown it prints "pane 22 X Y", the size field's centre in
// root coordinates; when it ends, "result 900 size=N text=HEX" (the block as OK left it) or
// "result 901". Exit 0 either way, 2 when it cannot start.
#include <cstdio>
#include <string>

#include "app/AllClasses.h"
#include "frames/CDBezierInfo.h"
#include "framework/Application.h"
#include "framework/Periodical.h"
#include "framework/Window.h"
#include "platform/Memory.h"

namespace {

// Prints where the size field is, once, as soon as the dialog is the front window.
class SizeFieldReporter : public Periodical {
 public:
  void SpendTime(const EventRecord&) override {
    auto* dialog = dynamic_cast<CDBezierInfo*>(Window::FrontWindow());
    Pane* field = dialog ? dialog->FindPaneByID(CDBezierInfo::kSizeField) : nullptr;
    Rect frame;
    if (!field || !field->CalcPortFrameRect(frame)) return;
    Point centre{short((frame.top + frame.bottom) / 2), short((frame.left + frame.right) / 2)};
    dialog->PortToGlobalPoint(centre);
    std::printf("pane 22 %d %d\n", centre.h, centre.v);
    std::fflush(stdout);
    StopIdling();
  }
};

std::string Hex(Handle text) {
  std::string hex;
  const Size size = text ? GetHandleSize(text) : 0;
  char digits[3];
  for (Size i = 0; i < size; ++i) {
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>((*text)[i]));
    hex += digits;
  }
  return hex;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: bezier_dialog [TEXT]\n");
    return 2;
  }
  if (!StartScreen()) {
    std::fprintf(stderr, "bezier_dialog: no display\n");
    return 2;
  }
  RegisterAllClasses();
  Application app;
  Commander::SwitchTarget(&app);
  TBezTextInfo info;
  info.size = 12;
  const std::string text = argc == 2 ? argv[1] : "";
  if (!text.empty()) PtrToHand(text.data(), &info.text, Size(text.size()));
  SizeFieldReporter reporter;
  reporter.StartIdling();
  const MessageT result = DialogBezierInfo(&app, &info);
  if (result == msg_OK)
    std::printf("result 900 size=%d text=%s\n", info.size, Hex(info.text).c_str());
  else
    std::printf("result 901\n");
  DisposeHandle(info.text);
  return 0;
}
