// shell_script FILE: starts the program headless on the XDG folders of its environment and runs
// FILE's commands, one a line (empty lines and lines from '#' are skipped):
//   set PANE VALUE         a control's value (PANE: four characters or a number)
//   press PANE             a click in the middle of the pane
//   select TEXT            a click on the browser row of that text (a catalogue row by its code,
//                          its category opened first)
//   add TEXT               the same click with Ctrl, adding to the selection
//   key up|down|left|right|delete
//   answer N               the next alert is answered with item N
//   command N              command N along the target chain
//   status N               prints "status N enabled" or "status N disabled"
//   request open|print FILE
//   print                  prints "mode N" (1 source, 2 label, 3 print view), "title T", "file"
//                          with the File menu's texts joined by "|" ("-" a separator), "info"
//                          with the four information fields, "browser" with the kind and the
//                          shown rows' texts, and "alert T" for each alert since the last print
// The database window stands in as a records file that opens and closes. Exit status 0, 1 when
// a line cannot be run (said on standard error), 2 on bad arguments.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "addressbook/AddressBookClasses.h"
#include "app/CDataBrowser.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/ProgramWiring.h"
#include "framework/AlertPresenter.h"
#include "framework/Control.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "support/StandInBaseDocument.h"

namespace {

class ScriptApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
  using CTesseApp::MakeMenuBar;
  using CTesseApp::StartUp;
};

class ShellScript {
 public:
  explicit ShellScript(ScriptApp& app) : app_(app) {}
  // False, with the reason in *problem, for a line that cannot be run.
  bool Run(const std::string& line, std::string* problem);

 private:
  CTesseAppWnd& Window() { return *app_.GetMainWindow(); }
  Pane* FindPane(const std::string& word);
  void Settle();
  void Click(Point global, UInt16 modifiers);
  bool ClickRow(const std::string& text, UInt16 modifiers, std::string* problem);
  void Print();
  std::string PaneText(PaneIDT id);

  ScriptApp& app_;
  size_t alertsPrinted_ = 0;
};

void ShellScript::Settle() {
  while (Headless().PendingInput() > 0) app_.ProcessNextEvent();
  for (int turn = 0; turn < 5; ++turn) app_.ProcessNextEvent();
  // Far apart in time: the next click is no double click.
  clock_testing::AdvanceTicks(120);
}

void ShellScript::Click(Point global, UInt16 modifiers) {
  Headless().PostClick(global, modifiers);
  Settle();
}

Pane* ShellScript::FindPane(const std::string& word) {
  PaneIDT id = 0;
  if (word.size() == 4 && !std::isdigit(static_cast<unsigned char>(word[0])))
    id = PaneIDT(UInt8(word[0])) << 24 | PaneIDT(UInt8(word[1])) << 16 |
         PaneIDT(UInt8(word[2])) << 8 | PaneIDT(UInt8(word[3]));
  else
    id = PaneIDT(std::stol(word));
  return Window().FindPaneByID(id);
}

bool ShellScript::ClickRow(const std::string& text, UInt16 modifiers, std::string* problem) {
  CDataBrowser* browser = Window().GetBrowser();
  auto rowOf = [&]() -> SInt32 {
    const std::vector<DataBrowserItemID> rows = browser->GetRows();
    for (size_t r = 0; r < rows.size(); ++r) {
      std::string shown;
      if (!browser->GetItemDescriptor(rows[r], &shown)) continue;
      if (shown == text || shown.rfind(text + "\t", 0) == 0 || shown.rfind(text + " ", 0) == 0)
        return SInt32(r);
    }
    return -1;
  };
  SInt32 row = rowOf();
  if (row < 0 && browser->GetProperty() == CDataBrowser::kLabelFormats) {
    // The row's category opened without choosing it.
    const std::vector<DataBrowserItemID> before = browser->GetSelectedItems();
    const SInt32 id = browser->SelectItemByName(text);
    if (id > 0) browser->SelectItem(DataBrowserItemID(id), DataBrowserSetOption::Remove);
    if (!before.empty()) browser->SetSelectedItems(before, DataBrowserSetOption::Assign);
    row = rowOf();
  }
  if (row < 0) {
    *problem = "no browser row \"" + text + "\"";
    return false;
  }
  browser->RevealItem(browser->GetRows()[size_t(row)]);
  Rect r = browser->GetRowRect(row);
  Point pt{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 20)};
  browser->LocalToPortPoint(pt);
  Window().PortToGlobalPoint(pt);
  Click(pt, modifiers);
  return true;
}

std::string ShellScript::PaneText(PaneIDT id) {
  Pane* pane = Window().FindPaneByID(id);
  if (!pane) return {};
  Str255 text;
  pane->GetDescriptor(text);
  return MacRomanToUtf8(PToStd(text));
}

void ShellScript::Print() {
  std::printf("mode %d\n", int(app_.GetViewMode()));
  std::printf("title %s\n", MacRomanToUtf8(Window().GetTitle()).c_str());
  std::string file;
  if (MenuHandle menu = GetMenuHandle(CTesseApp::kFileMenuID)) {
    for (SInt16 i = 1; i <= CountMenuItems(menu); ++i) {
      Str255 text;
      GetMenuItemText(menu, i, text);
      const std::string item = menu->items[size_t(i - 1)].IsSeparator() ? "-" : PToStd(text);
      file += (i > 1 ? "|" : "") + MacRomanToUtf8(item);
    }
  }
  std::printf("file %s\n", file.c_str());
  std::printf("info %s|%s|%s|%s\n", PaneText(FourCC("Tx16")).c_str(),
              PaneText(FourCC("Tx17")).c_str(), PaneText(FourCC("Tx18")).c_str(),
              PaneText(FourCC("Tx19")).c_str());
  CDataBrowser* browser = Window().GetBrowser();
  const UInt32 kind = browser->GetProperty();
  std::string line = "browser ";
  for (int shift = 24; shift >= 0; shift -= 8) line += char((kind >> shift) & 0xFF);
  for (DataBrowserItemID id : browser->GetRows()) {
    std::string text;
    browser->GetItemDescriptor(id, &text);
    line += (browser->IsItemSelected(id) ? " *" : " ") + MacRomanToUtf8(text);
  }
  std::printf("%s\n", line.c_str());
  const std::vector<AlertRequest>& shown = HeadlessAlerts().shown;
  for (; alertsPrinted_ < shown.size(); ++alertsPrinted_)
    std::printf("alert %s\n", MacRomanToUtf8(shown[alertsPrinted_].text).c_str());
  std::fflush(stdout);
}

bool ShellScript::Run(const std::string& line, std::string* problem) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  std::string rest;
  std::getline(in >> std::ws, rest);
  if (verb.empty() || verb[0] == '#') return true;
  if (verb == "print") {
    Print();
    return true;
  }
  if (verb == "set" || verb == "press") {
    std::istringstream words(rest);
    std::string paneWord;
    long value = 0;
    words >> paneWord;
    Pane* pane = FindPane(paneWord);
    if (!pane || (verb == "set" && !(words >> value))) {
      *problem = "no pane or value in \"" + line + "\"";
      return false;
    }
    if (verb == "set") {
      pane->SetValue(SInt32(value));
      Settle();
    } else {
      Rect frame;
      pane->CalcPortFrameRect(frame);
      Point middle{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
      Window().PortToGlobalPoint(middle);
      Click(middle, 0);
    }
    return true;
  }
  if (verb == "select" || verb == "add")
    return ClickRow(Utf8ToMacRoman(rest), verb == "add" ? cmdKey : 0, problem);
  if (verb == "key") {
    static const std::map<std::string, std::pair<UInt8, UInt8>> kKeys = {
        {"up", {kUpArrowChar, 0x7E}},       {"down", {kDownArrowChar, 0x7D}},
        {"left", {kLeftArrowChar, 0x7B}},   {"right", {kRightArrowChar, 0x7C}},
        {"delete", {kBackspaceChar, 0x33}}};
    const auto key = kKeys.find(rest);
    if (key == kKeys.end()) {
      *problem = "no key \"" + rest + "\"";
      return false;
    }
    Headless().PostKey(key->second.first, key->second.second);
    Settle();
    return true;
  }
  if (verb == "answer") {
    HeadlessAlerts().answers.push_back(short(std::stoi(rest)));
    return true;
  }
  if (verb == "command" || verb == "status") {
    const CommandT command = CommandT(std::stol(rest));
    Commander* target = Commander::GetTarget() ? Commander::GetTarget() : &app_;
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {0};
    target->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    if (verb == "status") {
      std::printf("status %d %s\n", int(command), enabled ? "enabled" : "disabled");
    } else if (enabled) {
      target->ProcessCommand(command, nullptr);
      Settle();
    } else {
      std::printf("command %d disabled\n", int(command));
    }
    return true;
  }
  if (verb == "request") {
    std::istringstream words(rest);
    std::string how, path;
    words >> how;
    std::getline(words >> std::ws, path);
    FSSpec spec;
    if ((how != "open" && how != "print") || FSMakeFSSpecFromPath(path, &spec) != noErr) {
      *problem = "cannot request \"" + rest + "\"";
      return false;
    }
    if (how == "open")
      app_.OpenDocument(spec);
    else
      app_.PrintDocument(spec);
    Settle();
    return true;
  }
  *problem = "unknown command \"" + verb + "\"";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: shell_script FILE\n");
    return 2;
  }
  std::ifstream script(argv[1]);
  if (!script) {
    std::fprintf(stderr, "shell_script: cannot read %s\n", argv[1]);
    return 2;
  }
  clock_testing::UseVirtualClock(1000);
  WireProgram(false);
  testsupport::StandInBaseDocument::Install();
  int status = 0;
  {
    ScriptApp app({&RegisterAllQWClasses}, {});
    // As the program's run starts.
    app.MakeMenuBar();
    app.Initialize();
    Commander::SwitchTarget(&app);
    app.StartUp();
    ShellScript shell(app);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
      std::string problem;
      if (!shell.Run(line, &problem)) {
        std::fprintf(stderr, "shell_script: line %d: %s\n", number, problem.c_str());
        status = 1;
        break;
      }
    }
  }
  return status;
}
