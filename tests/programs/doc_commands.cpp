// doc_commands SOURCE [--select all|N,N...] [--run CMD[:PARAM]]... [--status CMD]... [--copy]
// [--suspend] [--resume] [--paste] [--hold SECONDS] [--dump]: builds a label document from a
// page description (tests/support/PageDescription.h) or opens a label document file, in a main
// window (GTK and the X clipboard with a display, headless without), with stand-in tools whose
// arrow tool selects frames by their numbers, and runs the steps in the order given:
//   --select   the arrow tool's selection: every frame of the page, or the frames numbered N
//   --run      the command, with PARAM as the 16-bit value its parameter points to
//   --status   prints "status CMD ENABLED MARK TEXT" (MARK 0 for none, TEXT the item's new text)
//   --copy, --paste   the Copy and Paste commands
//   --suspend, --resume   the program losing and getting back the focus (the clipboard's export
//                         and import)
//   --dump     prints "frame ORDER NUMBER KIND V H HEIGHT WIDTH ANGLE GROUP" per frame of the
//              page in stacking order (group frames after them), GROUP the outermost or 0
// --hold keeps the program, and what it put on the clipboard, alive for that long at the end;
// meanwhile its windows losing the focus to another program suspend it, as in the program.
// Exit 2 when it cannot start or an argument is wrong.
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AllClasses.h"
#include "document/CClipboard.h"
#include "document/CTFileMng.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "frames/CFUndef.h"
#include "framework/EventLoop.h"
#include "framework/Window.h"
#include "platform/MacRoman.h"
#include "support/DocumentPageModel.h"
#include "support/StandInTools.h"
#include "support/TestDocumentHost.h"

namespace {

struct Step {
  std::string name;
  std::string value;
};

int Usage() {
  std::cerr << "usage: doc_commands SOURCE [--select all|N,N...] [--run CMD[:PARAM]]... "
               "[--status CMD]... [--copy] [--suspend] [--resume] [--paste] [--hold SECONDS] "
               "[--dump]\n";
  return 2;
}

bool Build(CTesseDoc& doc, const std::string& source) {
  std::string error;
  if (testsupport::FillShownDocument(doc, source, &error)) return true;
  std::cerr << "doc_commands: " << error << "\n";
  return false;
}

void PrintFrame(int order, CFUndef* f) {
  FrameInfo info;
  f->GetFrameInfo(info);
  const RectInfo& g = info.geometry;
  std::cout << "frame " << order << " " << f->GetFrameNumber() << " " << f->GetFrameType() << " "
            << g.origin.v << " " << g.origin.h << " " << g.size.v << " " << g.size.h << " "
            << g.angle << " " << f->GetGroup(-1) << "\n";
}

void Dump(CTesseDoc& doc) {
  CCurrPage& page = *doc.GetCurrPage();
  int order = 0;
  for (SInt16 i = 0; i < page.GetFrameCount(); ++i) PrintFrame(order++, page.GetFrame(i));
  for (SInt16 i = 0; i < page.GetGroupCount(); ++i) PrintFrame(order++, page.GetGroupAt(i));
}

bool Select(CTesseDoc& doc, const std::string& which) {
  testsupport::StandInTool& arrow = testsupport::StandIn(doc, kArrowTool);
  arrow.ClearSelection();
  CCurrPage& page = *doc.GetCurrPage();
  std::vector<int> places;
  if (which == "all") {
    for (int i = 0; i < page.GetFrameCount(); ++i) places.push_back(i);
  } else {
    std::stringstream numbers(which);
    for (std::string n; std::getline(numbers, n, ',');) {
      const SInt16 place = page.FindFrame(UInt16(std::stoi(n)));
      if (place < 0) return false;
      places.push_back(place);
    }
  }
  arrow.SelectPlaces(places);
  return true;
}

void Status(CTesseDoc& doc, CommandT command) {
  Boolean enabled = false, usesMark = false;
  UInt16 mark = 0;
  Str255 name = {0};
  doc.ProcessCommandStatus(command, enabled, usesMark, mark, name);
  std::cout << "status " << command << " " << int(enabled) << " " << (usesMark ? mark : 0) << " "
            << MacRomanToUtf8(std::string(reinterpret_cast<const char*>(name + 1), name[0]))
            << "\n";
}

// As in the program: the windows losing the focus to another program export the clipboard.
class ClipboardApp : public Application {
 public:
  void SuspendResume(bool resume) override {
    if (CClipboard* held = GetClipboard()) resume ? held->Resume() : held->Suspend();
  }
};

void Hold(Application& app, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && app.GetState() != Application::State::Quitting)
    ProcessOneEvent(6);
}

bool RunStep(CTesseDoc& doc, CClipboard& clipboard, const Step& step) {
  if (step.name == "--select") return Select(doc, step.value);
  if (step.name == "--run") {
    const size_t colon = step.value.find(':');
    const CommandT command = std::stoi(step.value.substr(0, colon));
    SInt16 param = colon == std::string::npos ? 0 : SInt16(std::stoi(step.value.substr(colon + 1)));
    doc.ProcessCommand(command, colon == std::string::npos ? nullptr : &param);
  } else if (step.name == "--status") {
    Status(doc, std::stoi(step.value));
  } else if (step.name == "--copy") {
    doc.ProcessCommand(cmd_Copy);
  } else if (step.name == "--paste") {
    doc.ProcessCommand(cmd_Paste);
  } else if (step.name == "--suspend") {
    clipboard.Suspend();
  } else if (step.name == "--resume") {
    clipboard.Resume();
  } else if (step.name == "--dump") {
    Dump(doc);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string source = argv[1];
  std::vector<Step> steps;
  double hold = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool valued = arg == "--select" || arg == "--run" || arg == "--status" || arg == "--hold";
    if (valued && i + 1 >= argc) return Usage();
    if (arg == "--hold") {
      hold = std::stod(argv[++i]);
    } else if (valued) {
      steps.push_back({arg, argv[++i]});
    } else if (arg == "--copy" || arg == "--paste" || arg == "--suspend" || arg == "--resume" ||
               arg == "--dump") {
      steps.push_back({arg, ""});
    } else {
      return Usage();
    }
  }
  // A display gives the real window and the X clipboard; without one all stays in memory.
  if (std::getenv("DISPLAY")) StartScreen();
  RegisterAllClasses();
  SetDocumentToolFactory(testsupport::MakeStandInTool);
  ClipboardApp app;
  Commander::SwitchTarget(&app);
  CTFileMng swap;
  Str255 swapName;
  StdToP("MoravellaLabels.swp", swapName);
  if (swap.CreateTFile(swapName) != CTFileMng::kReady) {
    std::cerr << "doc_commands: no swap file\n";
    return 2;
  }
  CClipboard clipboard(&swap);
  SetClipboard(&clipboard);
  testsupport::TestDocumentHost host(app, 700, 500);
  int result = 0;
  {
    CTesseDoc doc(&host);
    if (!Build(doc, source)) return 2;
    host.GetWindow()->Show();
    host.GetWindow()->Select();
    host.GetWindow()->UpdatePort();
    doc.GetPageView()->FocusDraw();
    for (const Step& step : steps) {
      if (RunStep(doc, clipboard, step)) continue;
      std::cerr << "doc_commands: cannot " << step.name << " " << step.value << "\n";
      result = 2;
      break;
    }
    std::cout << std::flush;
    if (result == 0 && hold > 0) Hold(app, hold);
  }
  SetClipboard(nullptr);
  return result;
}
