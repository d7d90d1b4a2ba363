// soak_main_window [--seed N] [--actions M] [--replay LOG] [--kill-trials T]: starts the program
// headless in folders of its own and plays a person at it: clicks and drags on the page, the
// tool strip and the palettes, keys (Ctrl shortcuts, Delete, Escape, Return, typed text), the
// menu bar walked by F10 and the arrows, the enabled menu items, the view modes, Undo, Save As
// and Open, and random answers to every dialog, alert and pop-up that comes up. After each save a copy of the file is opened (in a forked
// child, so the running program is untouched) and its frames must be the ones the window has.
// Every step is one line of the action log, written to standard error as it is taken; a
// failure ends it with the seed and the reason, and --replay plays a saved copy of it again.
// --kill-trials runs T such soaks (seeds N+1 to N+T) and kills each with SIGKILL, one in three at
// a random moment and the others a moment after a save began: every file it saved must open, and
// the summary tells how many kills fell during a save. Exit status 0, 1 on a failed check or a
// hang, 2 on bad arguments; a crash or a sanitizer report ends the process as they do.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "addressbook/AddressBookClasses.h"
#include "app/CDataBrowser.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/ProgramWiring.h"
#include "document/AutosavedDocument.h"
#include "document/CCurrPage.h"
#include "document/CGTxtMng.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "frames/CFText.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "framework/View.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "platform/URLs.h"
#include "support/FakeFrameDocument.h"
#include "support/TestSupport.h"
#include "text/CLTxtMng.h"

namespace fs = std::filesystem;

namespace {

// The keys that walk an open menu bar: across the titles and along the items.
const UInt8 kWalkKeys[][2] = {{kLeftArrowChar, kVKLeftArrow},
                              {kRightArrowChar, kVKRightArrow},
                              {kUpArrowChar, kVKUpArrow},
                              {kDownArrowChar, kVKDownArrow}};

class SoakApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
  using CTesseApp::MakeMenuBar;
  using CTesseApp::StartUp;
};

// One thing the person does, as one line of the log: a verb and numbers, or "type TEXT". The
// answers given inside the program's own loops (a modal dialog's steps, a pop-up's item, an
// alert's button) are logged indented, each after the step that brought them up.
struct Step {
  std::string verb;
  std::vector<long> n;
  std::string text;
  bool inside = false;  // an answer to a dialog, a pop-up or an alert

  std::string Line() const {
    std::string line = inside ? "  " + verb : verb;
    for (long v : n) line += " " + std::to_string(v);
    if (!text.empty()) line += " " + text;
    return line;
  }
  static Step Parse(const std::string& line) {
    Step step;
    std::istringstream words(line);
    step.inside = line.rfind("  ", 0) == 0;
    words >> step.verb;
    if (step.verb == "type") {
      std::getline(words >> std::ws, step.text);
      return step;
    }
    for (long v; words >> v;) step.n.push_back(v);
    return step;
  }
};

// A story's paragraphs with each merge field given as its id: a field's text follows the display
// mode and the record each time its paragraph is laid out, so the window's story and the saved
// one may hold different texts of the same field.
std::vector<std::string> StoryWithFieldIDs(CGTxtMng& texts, UInt16 text) {
  return testsupport::StoryLinesIn(
      texts, text, [](CLTxtMng& story, const char* chars, UInt16 count) {
        std::string line;
        for (UInt16 pos = 0; pos < count;) {
          UInt16 start = 0;
          const SInt16 length = story.GetNearestFieldAt(pos, start);
          if (start != pos || length <= 0) {
            line += chars[pos++];
            continue;
          }
          line += "{field " + std::to_string(story.GetFieldID(pos)) + "}";
          pos = UInt16(std::min<int>(count, pos + length));
        }
        return line;
      });
}

// The frames of a document's current page and its page count, one line each, for comparing the
// window with the file. Loads stories, so only a forked child calls it on the live document.
std::vector<std::string> DescribeDocument(CTesseDoc& doc) {
  std::vector<std::string> lines{"pages " + std::to_string(doc.GetCountPage())};
  CCurrPage& page = *doc.GetCurrPage();
  for (SInt16 i = 0; i < page.GetFrameCount(); ++i) {
    CFUndef& frame = *page.GetFrame(i);
    Rect r;
    frame.GetRect(&r, 0, 0);
    std::string line = "kind " + std::to_string(frame.GetFrameType()) + " rect " +
                       std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                       std::to_string(r.right) + "," + std::to_string(r.bottom);
    // A memo text frame's story is the record's note, made again at each draw: not stored.
    if (dynamic_cast<CFText*>(&frame) && frame.GetFrameType() != kFrameMemoText)
      for (const std::string& parag :
           StoryWithFieldIDs(*doc.GetTextBlocks(), UInt16(frame.GetPlace().textNumber)))
        line += " |" + parag;
    lines.push_back(line);
  }
  return lines;
}

// Opens the saved file as a second, hidden document and compares it with the window's, in a
// child process; the problem, empty when they agree.
std::string CompareWithFile(CTesseDoc& live, const fs::path& file) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    std::string problem;
    const SInt16 pageNumber = live.GetCurrPage(0);
    const std::vector<std::string> shown = DescribeDocument(live);
    // The window's document holds its file open: the child reads a copy of it.
    const fs::path copied = file.parent_path() / ".soak-check.lbl";
    fs::copy_file(file, copied, fs::copy_options::overwrite_existing);
    FSSpec spec;
    FSMakeFSSpecFromPath(copied, &spec);
    auto copy = std::make_unique<CTesseDoc>(nullptr);
    SetAlertPresenter(nullptr);
    HeadlessAlerts().shown.clear();
    if (!copy->OpenFile(spec, true)) {
      problem = "the saved file does not open";
      for (const AlertRequest& alert : HeadlessAlerts().shown) problem += ": " + alert.text;
    } else {
      copy->GoToPage(pageNumber);
      const std::vector<std::string> read = DescribeDocument(*copy);
      for (size_t i = 0; i < std::max(shown.size(), read.size()) && problem.empty(); ++i) {
        const std::string a = i < shown.size() ? shown[i] : "(none)";
        const std::string b = i < read.size() ? read[i] : "(none)";
        if (a != b) problem = "page " + std::to_string(pageNumber) + " line " +
                              std::to_string(i) + ": shown \"" + a + "\", read \"" + b + "\"";
      }
    }
    copy.reset();
    fs::remove(copied);
    if (write(pipeEnds[1], problem.data(), problem.size()) < 0) _exit(3);
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string problem;
  char buffer[512];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    problem.append(buffer, size_t(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the comparing child failed (status " + std::to_string(status) + ")";
  return problem;
}

// Alerts answered by the person: a button of the alert's own.
class SoakAlerts : public AlertPresenter {
 public:
  explicit SoakAlerts(std::function<short(const AlertRequest&)> choose)
      : choose_(std::move(choose)) {}
  short Present(const AlertRequest& request) override { return choose_(request); }

 private:
  std::function<short(const AlertRequest&)> choose_;
};

class Soak {
 public:
  Soak(unsigned seed, long actions, std::deque<Step> replay, fs::path folder)
      : rng_(seed), seed_(seed), actions_(actions), replaying_(!replay.empty()),
        replay_(std::move(replay)), folder_(std::move(folder)) {}
  int Run();
  // Reported on this descriptor: "saving PATH" as a Save As step begins and "save ended" once
  // the program has taken it, "saved PATH" for each checked save, "asked TEXT" for a question
  // about deleting a file.
  void ReportSavesTo(int fd) { reportFd_ = fd; }

 private:
  // ---- Choosing ----
  long Pick(long below) { return long(rng_() % unsigned(below)); }
  bool Chance(int percent) { return Pick(100) < percent; }
  Step NextStep();
  std::optional<Step> ReplayedAnswer(const std::string& verb);
  Step RandomAction();
  Step RandomDialogStep(Window& dialog);
  Point RandomPointIn(const Pane& pane);
  Point RandomPointOnPage();
  const Pane* RandomLeafPane(const View& view);
  Step RandomMenuItem();
  Step RandomKey();
  Step RandomMenuWalk();

  // ---- Doing ----
  void Do(const Step& step);
  void PostStep(const Step& step);
  void Settle();
  void PersonWanted();
  SInt32 ChoosePopUp(MenuHandle menu);
  short ChooseButton(const AlertRequest& alert);
  Window* ModalWindow();
  void ClickPopUp(PaneIDT id, SInt32 item);
  void SaveAs(long n);
  void Reopen(long row);
  void CheckSaved(const fs::path& file);
  void Report(std::string line);
  bool CheckAlive();
  // Each step goes to standard error as it is taken, so that a crash leaves the log behind.
  void Log(const std::string& line);
  [[noreturn]] void Fail(const std::string& why);

  std::mt19937 rng_;
  unsigned seed_;
  long actions_;
  bool replaying_;
  std::deque<Step> replay_;
  fs::path folder_;
  std::unique_ptr<SoakApp> app_;
  long steps_ = 0;
  long waits_ = 0;  // turns the program waited on a modal window within one action
  long saves_ = 0;
  int reportFd_ = -1;
};

// The next top-level step; when replaying, answers the program did not ask for this time are
// passed over.
Step Soak::NextStep() {
  if (!replaying_) return RandomAction();
  while (!replay_.empty() && replay_.front().inside) replay_.pop_front();
  if (replay_.empty()) return Step{"idle", {}, ""};
  Step step = replay_.front();
  replay_.pop_front();
  return step;
}

// When replaying, the log's next line if it is an answer of that verb ("dialog" for any step
// inside a dialog).
std::optional<Step> Soak::ReplayedAnswer(const std::string& verb) {
  if (replay_.empty() || !replay_.front().inside) return std::nullopt;
  const Step& front = replay_.front();
  const bool dialogStep = front.verb != "popup" && front.verb != "alert";
  if (verb == "dialog" ? !dialogStep : front.verb != verb) return std::nullopt;
  Step step = front;
  replay_.pop_front();
  return step;
}

Point Soak::RandomPointIn(const Pane& pane) {
  Rect r;
  pane.CalcPortFrameRect(r);
  Point at{SInt16(r.top + Pick(std::max(1, r.bottom - r.top))),
           SInt16(r.left + Pick(std::max(1, r.right - r.left)))};
  pane.GetWindow()->PortToGlobalPoint(at);
  return at;
}

// Mostly near the label, where the frames are; sometimes anywhere in the view.
Point Soak::RandomPointOnPage() {
  const Pane& view = *app_->GetLabelDocument()->GetPageView();
  if (Chance(30)) return RandomPointIn(view);
  Rect r;
  view.CalcPortFrameRect(r);
  Point at{SInt16((r.top + r.bottom) / 2 + Pick(241) - 120),
           SInt16((r.left + r.right) / 2 + Pick(401) - 200)};
  view.GetWindow()->PortToGlobalPoint(at);
  return at;
}

const Pane* Soak::RandomLeafPane(const View& view) {
  std::vector<const Pane*> shown;
  for (const Pane* sub : view.GetSubPanes())
    if (sub->IsVisible()) shown.push_back(sub);
  if (shown.empty()) return &view;
  const Pane* chosen = shown[size_t(Pick(long(shown.size())))];
  if (const auto* inner = dynamic_cast<const View*>(chosen); inner && !Chance(15))
    return RandomLeafPane(*inner);
  return chosen;
}

// An enabled item of the bar's menus and their submenus, as the menus show when opened; Quit
// is left to the end of the run.
Step Soak::RandomMenuItem() {
  UpdateMenus();
  std::vector<std::pair<SInt16, SInt16>> items;
  std::vector<MenuHandle> menus(GetMenuBarMenus().begin(), GetMenuBarMenus().end());
  for (size_t m = 0; m < menus.size(); ++m) {
    if (!menus[m]->enabled) continue;
    for (SInt16 i = 1; i <= CountMenuItems(menus[m]); ++i) {
      const MenuItemInfo& item = menus[m]->items[size_t(i - 1)];
      if (item.IsSeparator() || !item.enabled) continue;
      if (item.submenu) {
        MenuHandle sub = GetMenuHandle(item.submenu);
        if (sub && std::find(menus.begin(), menus.end(), sub) == menus.end()) menus.push_back(sub);
        continue;
      }
      if (MenuItemCommand(menus[m]->id, i) != cmd_Quit) items.emplace_back(menus[m]->id, i);
    }
  }
  if (items.empty()) return Step{"idle", {}, ""};
  const auto& [menu, item] = items[size_t(Pick(long(items.size())))];
  return Step{"menu", {menu, item}, ""};
}

Step Soak::RandomKey() {
  static const UInt8 kKeys[][2] = {
      {kDeleteChar, kVKForwardDelete}, {kBackspaceChar, kVKDelete}, {kEscapeChar, kVKEscape},
      {kReturnChar, kVKReturn},        {kTabChar, kVKTab},          {kLeftArrowChar, kVKLeftArrow},
      {kRightArrowChar, kVKRightArrow}, {kUpArrowChar, kVKUpArrow},  {kDownArrowChar, kVKDownArrow},
      {kHomeChar, kVKHome},            {kEndChar, kVKEnd},          {kEnterChar, kVKEnter}};
  const auto& key = kKeys[Pick(std::size(kKeys))];
  static const UInt16 kModifiers[] = {0, 0, 0, shiftKey, optionKey, cmdKey};
  return Step{"key", {key[0], key[1], kModifiers[Pick(std::size(kModifiers))]}, ""};
}

// The menu bar walked by keys: F10, a few arrows across the titles and their items, Escape.
// Each title that opens brings its items up to date, as in the real menu bar.
Step Soak::RandomMenuWalk() {
  std::vector<long> n;
  for (long arrows = Pick(7); arrows > 0; --arrows) n.push_back(Pick(long(std::size(kWalkKeys))));
  return Step{"menukeys", n, ""};
}

Step Soak::RandomAction() {
  CTesseDoc* doc = app_->GetLabelDocument();
  const bool page = doc && doc->GetPageView() && doc->GetPageView()->IsVisible();
  const long roll = Pick(100);
  auto point = [&](Point p) { return std::vector<long>{p.v, p.h}; };
  if (roll < 14 && page) {
    std::vector<long> n = point(RandomPointOnPage());
    static const UInt16 kModifiers[] = {0, 0, 0, shiftKey, cmdKey, optionKey};
    n.push_back(kModifiers[Pick(std::size(kModifiers))]);
    n.push_back(1 + Pick(10) / 7);  // clicks: one, sometimes two
    return Step{"click", n, ""};
  }
  if (roll < 28 && page) {
    std::vector<long> n = point(RandomPointOnPage());
    const std::vector<long> to = point(RandomPointOnPage());
    n.insert(n.end(), to.begin(), to.end());
    n.push_back(Chance(20) ? shiftKey : 0);
    return Step{"drag", n, ""};
  }
  if (roll < 38) {
    const Pane* strip = app_->GetMainWindow()->FindPaneByID(FourCC("Vie4"));
    const auto* view = dynamic_cast<const View*>(strip);
    if (view && view->IsVisible()) {
      std::vector<long> n = point(RandomPointIn(*RandomLeafPane(*view)));
      n.insert(n.end(), {0, 1 + Pick(10) / 9});
      return Step{"click", n, ""};
    }
  }
  if (roll < 48) {
    Window* front = Window::FrontWindow();
    if (!front) return Step{"idle", {}, ""};
    std::vector<long> n = point(RandomPointIn(*RandomLeafPane(*front)));
    n.push_back(0);
    n.push_back(1 + Pick(10) / 8);
    return Step{"click", n, ""};
  }
  if (roll < 56) {
    static const char* kWords[] = {"Shelf 4", "a", "Hello world", "42", "Name", "\xD2quoted\xD3",
                                   "x y z", "Lorem ipsum dolor sit amet"};
    return Step{"type", {}, kWords[Pick(std::size(kWords))]};
  }
  if (roll < 63) return RandomKey();
  if (roll < 66) return RandomMenuWalk();
  if (roll < 74) {
    static const char kShortcuts[] = "abcdefgiknopstuvwxz=-";
    const char key = kShortcuts[Pick(std::strlen(kShortcuts))];
    return Step{"key", {key, 0, cmdKey | (Chance(15) ? shiftKey : 0)}, ""};
  }
  if (roll < 86) return RandomMenuItem();
  if (roll < 89) return Step{"mode", {1 + Pick(3)}, ""};
  if (roll < 92) return Step{"key", {'z', 0, cmdKey}, ""};
  if (roll < 94 && page) {
    std::vector<long> n = point(RandomPointOnPage());
    n.push_back(Pick(11) - 5);
    return Step{"wheel", n, ""};
  }
  if (roll < 97) return Step{"save", {Pick(3)}, ""};
  if (roll < 99) return Step{"reopen", {Pick(3)}, ""};
  return Step{"closefront", {}, ""};
}

Step Soak::RandomDialogStep(Window& dialog) {
  const long roll = Pick(100);
  auto click = [&](long clicks) {
    const Point at = RandomPointIn(*RandomLeafPane(dialog));
    return Step{"click", {at.v, at.h, 0, clicks}, ""};
  };
  if (roll < 45) return click(1 + Pick(10) / 9);
  if (roll < 60) {
    static const char* kValues[] = {"0", "1", "12", "-3", "999999", "2.5", "abc", "", "72"};
    return Step{"type", {}, kValues[Pick(std::size(kValues))]};
  }
  if (roll < 70) return RandomKey();
  if (roll < 78) {
    const Point from = RandomPointIn(*RandomLeafPane(dialog));
    const Point to = RandomPointIn(*RandomLeafPane(dialog));
    return Step{"drag", {from.v, from.h, to.v, to.h, 0}, ""};
  }
  if (roll < 89) return Step{"key", {kReturnChar, kVKReturn, 0}, ""};
  return Step{"key", {kEscapeChar, kVKEscape, 0}, ""};
}

void Soak::PostStep(const Step& step) {
  HeadlessWindowSystem& h = Headless();
  auto at = [&](size_t i) { return Point{SInt16(step.n[i]), SInt16(step.n[i + 1])}; };
  if (step.verb == "click") {
    for (long c = 0; c < step.n[3]; ++c) h.PostClick(at(0), UInt16(step.n[2]));
  } else if (step.verb == "drag") {
    const Point from = at(0), to = at(2);
    h.PostMouseDown(from, UInt16(step.n[4]));
    for (int i = 1; i <= 3; ++i)
      h.PostMouseMove(Point{SInt16(from.v + (to.v - from.v) * i / 4),
                            SInt16(from.h + (to.h - from.h) * i / 4)});
    h.PostMouseUp(to, UInt16(step.n[4]));
  } else if (step.verb == "key") {
    h.PostKey(UInt8(step.n[0]), UInt8(step.n[1]), UInt16(step.n[2]));
  } else if (step.verb == "type") {
    for (char c : step.text) h.PostKey(UInt8(c), c == ' ' ? kVKSpace : 0);
  } else if (step.verb == "menu") {
    h.PostMenuChoice(SInt16(step.n[0]), SInt16(step.n[1]));
  } else if (step.verb == "menukeys") {
    h.PostKey(kFunctionKeyCharCode, kVKF10);
    for (long k : step.n) h.PostKey(kWalkKeys[size_t(k)][0], kWalkKeys[size_t(k)][1]);
    h.PostKey(kEscapeChar, kVKEscape);
  } else if (step.verb == "wheel") {
    h.PostWheel(at(0), step.n[2]);
  }
}

Window* Soak::ModalWindow() {
  for (Window* window : Window::GetWindowList())
    if (window->IsVisible() && window->GetLayer() == kWindowLayerModal) return window;
  return nullptr;
}

// The program waits in a loop of its own with nothing posted: a person answers the modal
// window in front. A dialog that outlives a long answer is a hang.
void Soak::PersonWanted() {
  Window* dialog = ModalWindow();
  if (!dialog) return;
  if (++waits_ > 400) Fail("a modal window stays open whatever is answered");
  const Step escape{"key", {kEscapeChar, kVKEscape, 0}, ""};
  Step step = escape;
  if (replaying_) {
    step = ReplayedAnswer("dialog").value_or(escape);
  } else if (waits_ <= 300) {
    step = RandomDialogStep(*dialog);
  }
  step.inside = true;
  Log(step.Line());
  PostStep(step);
}

SInt32 Soak::ChoosePopUp(MenuHandle menu) {
  if (!menu) return 0;
  const long items = CountMenuItems(menu);
  // 0: the pop-up left without a choice.
  const Step step = replaying_ ? ReplayedAnswer("popup").value_or(Step{"popup", {0}, "", true})
                               : Step{"popup", {Pick(items + 1)}, "", true};
  Log(step.Line());
  const long item = step.n.empty() ? 0 : step.n[0];
  if (item < 1 || item > items || !IsMenuItemEnabled(menu, SInt16(item))) return 0;
  return SInt32(menu->id) << 16 | SInt32(item);
}

short Soak::ChooseButton(const AlertRequest& alert) {
  const long buttons = std::max<long>(1, long(alert.alert.buttons.size()));
  const Step step = replaying_ ? ReplayedAnswer("alert").value_or(Step{"alert", {1}, "", true})
                               : Step{"alert", {1 + Pick(buttons)}, "", true};
  Log(step.Line() + "  # " + alert.text.substr(0, 60));
  // A file the person is asked to delete may rightly be gone after a kill.
  if (alert.text.find("delete") != std::string::npos) Report("asked " + alert.text);
  return short(step.n.empty() ? 1 : std::clamp(step.n[0], 1L, buttons));
}

// A click in the middle of the main window's pane `id`, answering its pop-up with `item`.
void Soak::ClickPopUp(PaneIDT id, SInt32 item) {
  const Pane* control = app_->GetMainWindow()->FindPaneByID(id);
  if (!control || !control->IsVisible()) return;
  Headless().popUpAnswers.push_back(item);
  Rect r;
  control->CalcPortFrameRect(r);
  Point middle{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  control->GetWindow()->PortToGlobalPoint(middle);
  Headless().PostClick(middle);
  Settle();
  Headless().popUpAnswers.clear();
}

// File > Save As into "My Labels" as "Soak N.lbl"; when it went through, the file must hold
// what the window shows. With Save As disabled (a dialog in front takes every command but
// Close) nothing is saved, and the file is the one of an earlier save.
void Soak::SaveAs(long n) {
  const fs::path folder = fs::path(std::getenv("XDG_DATA_HOME")) / "moravella-labels" / "My Labels";
  fs::create_directories(folder);
  const fs::path file = folder / ("Soak " + std::to_string(n) + ".lbl");
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, file, fs::exists(file)}});
  UpdateMenus();
  bool chosen = false;
  for (MenuHandle menu : GetMenuBarMenus())
    for (SInt16 i = 1; i <= CountMenuItems(menu) && !chosen; ++i)
      if (MenuItemCommand(menu->id, i) == cmd_SaveAs && IsMenuItemEnabled(menu, i)) {
        Report("saving " + file.string());
        Headless().PostMenuChoice(menu->id, i);
        chosen = true;
      }
  Settle();
  if (chosen) Report("save ended");
  HeadlessDialogs().fileDialogAnswers.clear();
  if (chosen) CheckSaved(file);
}

// A saved label opened again as a person does: the label view, "My Labels" from the grouping
// pop-up, a click on its row of the browser.
void Soak::Reopen(long row) {
  ClickPopUp(FourCC("BtPc"), CTesseAppWnd::kLabelValue);
  ClickPopUp(FourCC("ppm1"), 3);
  auto* browser = app_->GetMainWindow()->FindPane<CDataBrowser>(FourCC("Vi20"));
  if (!browser || !browser->IsVisible() || browser->GetCount() == 0) return;
  Rect r = browser->GetRowRect(SInt32(row % browser->GetCount()));
  Point at{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 20)};
  browser->LocalToPortPoint(at);
  app_->GetMainWindow()->PortToGlobalPoint(at);
  Headless().PostClick(at);
  Settle();
}

void Soak::Settle() {
  while (Headless().PendingInput() > 0) app_->ProcessNextEvent();
  for (int turn = 0; turn < 3; ++turn) app_->ProcessNextEvent();
}

void Soak::Do(const Step& step) {
  Log(step.Line());
  waits_ = 0;
  if (step.verb == "mode") {
    ClickPopUp(FourCC("BtPc"), SInt32(step.n[0]));
  } else if (step.verb == "save") {
    SaveAs(step.n[0]);
  } else if (step.verb == "reopen") {
    Reopen(step.n[0]);
  } else if (step.verb == "closefront") {
    Window* front = Window::FrontWindow();
    if (front && front != app_->GetMainWindow()) Headless().PostCloseBox(front->GetSerial());
    Settle();
  } else {
    PostStep(step);
    Settle();
  }
  // Far apart in time, mostly: the next click is a double click only when the log says so.
  clock_testing::AdvanceTicks(UInt32(30 + Pick(90)));
}

// After a save that went through, the file holds what the window shows.
void Soak::CheckSaved(const fs::path& file) {
  CTesseDoc* doc = app_->GetLabelDocument();
  if (!doc || doc->IsModified() || !fs::exists(file)) return;
  FSSpec spec;
  FSMakeFSSpecFromPath(file, &spec);
  if (PToStd(doc->GetFileSpec().name) != PToStd(spec.name)) return;
  const std::string problem = CompareWithFile(*doc, file);
  if (!problem.empty()) Fail("the saved file differs from the window: " + problem);
  Report("saved " + file.string());
  ++saves_;
}

void Soak::Report(std::string line) {
  if (reportFd_ < 0) return;
  std::replace(line.begin(), line.end(), '\n', ' ');
  line += '\n';
  if (write(reportFd_, line.data(), line.size()) < 0) _exit(3);
}

bool Soak::CheckAlive() {
  if (!app_->GetMainWindow()) Fail("the main window is gone");
  return true;
}

void Soak::Log(const std::string& line) {
  ++steps_;
  std::fprintf(stderr, "%s\n", line.c_str());
}

void Soak::Fail(const std::string& why) {
  std::fprintf(stderr, "soak_main_window: seed %u, step %ld: %s\n", seed_, steps_, why.c_str());
  std::fflush(stderr);
  _exit(1);
}

int Soak::Run() {
  clock_testing::UseVirtualClock(1000);
  Headless().Reset();
  Headless().desktop = Rect{0, 0, 768, 1024};
  WireProgram(false);
  urls_testing::SetOpener([](const std::string&) { return OSErr(noErr); });
  app_ = std::make_unique<SoakApp>(UpperClassRegistrars{&RegisterAllQWClasses}, LaunchOptions{});
  app_->MakeMenuBar();
  app_->Initialize();
  Commander::SwitchTarget(app_.get());
  app_->StartUp();
  Settle();
  Headless().inputWanted = [this] { PersonWanted(); };
  Headless().popUpChooser = [this](MenuHandle menu, SInt16) { return ChoosePopUp(menu); };
  SoakAlerts alerts([this](const AlertRequest& alert) { return ChooseButton(alert); });
  SetAlertPresenter(&alerts);
  for (long done = 0; replaying_ ? !replay_.empty() : done < actions_; ++done) {
    Do(NextStep());
    if (app_->GetState() == Application::State::Quitting) Fail("the program quit by itself");
    CheckAlive();
  }
  Headless().inputWanted = nullptr;
  Headless().popUpChooser = nullptr;
  SetAlertPresenter(nullptr);
  std::printf("soak_main_window: seed %u: %zu steps, %ld saves checked\n", seed_, steps_,
              saves_);
  app_.reset();
  return 0;
}

bool IsLoggedLine(const std::string& line) {
  static const char* kVerbs[] = {"click", "drag", "key", "type", "menu", "menukeys", "wheel",
                                 "mode", "save", "reopen", "closefront", "idle", "popup", "alert"};
  std::istringstream words(line);
  std::string verb;
  words >> verb;
  return std::find(std::begin(kVerbs), std::end(kVerbs), verb) != std::end(kVerbs);
}

std::deque<Step> ReadLog(const std::string& path) {
  std::deque<Step> steps;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const size_t comment = line.find("  #");
    if (comment != std::string::npos) line.erase(comment);
    if (!IsLoggedLine(line)) continue;  // the failure's and the sanitizers' own lines
    if (line.find_first_not_of(' ') != std::string::npos) steps.push_back(Step::Parse(line));
  }
  return steps;
}

// ---- Kill trials ----

// The program's folders (preferences, data, swap files, what is kept aside) inside `folder`.
void UseFoldersIn(const fs::path& folder) {
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_STATE_HOME"}) {
    const fs::path sub = folder / name;
    fs::create_directories(sub);
    fs::permissions(sub, fs::perms::owner_all);
    setenv(name, sub.c_str(), 1);
  }
}

bool OpensAsLabel(const FSSpec& spec) {
  auto doc = std::make_unique<CTesseDoc>(nullptr);
  return doc->OpenFile(spec, true);
}

// What a killed run left: every label file in "My Labels" opens, the last one it reported saved
// is there unless the person was asked to delete it since, and so is a document kept aside,
// when there is one.
std::string CheckKilledRun(const fs::path& folder, const std::vector<std::string>& saved) {
  std::error_code ec;
  const fs::path myLabels = folder / "XDG_DATA_HOME" / "moravella-labels" / "My Labels";
  for (const auto& entry : fs::directory_iterator(myLabels, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Soak ", 0) != 0 || entry.path().extension() != ".lbl") continue;
    FSSpec spec;
    FSMakeFSSpecFromPath(entry.path(), &spec);
    if (!OpensAsLabel(spec)) return name + " does not open";
  }
  if (!saved.empty() && !fs::exists(saved.back())) return saved.back() + " is gone";
  for (const AutosavedDocument& aside : FindDocumentsAside())
    if (!OpensAsLabel(aside.copy)) return "a document kept aside does not open";
  return "";
}

// When a trial kills its soak: at a random moment, or a random short time after the soak began
// its `atSave`th save (0: not at a save), and at `latest` when that save did not come by then.
struct KillPlan {
  int atSave = 0;
  std::chrono::microseconds afterSaving{0};
  std::chrono::milliseconds latest{0};
};

// What a killed soak reported.
struct KilledSoak {
  std::vector<std::string> saved;         // the files it saved and still has
  bool inSaveStep = false;                // it began a save and had not ended it
  bool inSaveWrite = false;               // a label file's save had its temporary file open
  std::chrono::microseconds saveStep{0};  // how long a whole save step took, 0 when none was seen
  std::chrono::milliseconds after{0};     // when it was killed
  int status = 0;                         // its wait status
};

size_t CountLines(const std::string& text, const std::string& start) {
  size_t count = text.rfind(start, 0) == 0 ? 1 : 0;
  for (size_t at = text.find("\n" + start); at != std::string::npos;
       at = text.find("\n" + start, at + 1))
    ++count;
  return count;
}

// Reads the child's reports till the plan's moment; what was read.
std::string WaitForKillMoment(int fd, const KillPlan& plan, KilledSoak* run) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point began = Clock::now(), deadline = began + plan.latest;
  std::optional<Clock::time_point> saving;
  std::string text;
  char buffer[4096];
  for (Clock::time_point now = began; now < deadline; now = Clock::now()) {
    pollfd ready{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    if (poll(&ready, 1, int(left.count()) + 1) <= 0) continue;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;  // the soak ended by itself
    const size_t savings = CountLines(text, "saving "), ended = CountLines(text, "save ended");
    text.append(buffer, size_t(n));
    if (CountLines(text, "saving ") > savings) saving = Clock::now();
    if (saving && CountLines(text, "save ended") > ended && run->saveStep.count() == 0)
      run->saveStep = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - *saving);
    if (plan.atSave > 0 && CountLines(text, "saving ") >= size_t(plan.atSave)) {
      std::this_thread::sleep_for(plan.afterSaving);
      break;
    }
  }
  run->after = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
  return text;
}

// A label file's save whose temporary was still open: its record is left in the private folder.
bool SaveTemporaryLeft(const fs::path& folder) {
  std::error_code ec;
  const fs::path records = folder / "XDG_RUNTIME_DIR" / "moravella-labels";
  for (const auto& entry : fs::directory_iterator(records, ec))
    if (entry.path().filename().string().rfind("save-", 0) == 0 &&
        fs::read_symlink(entry.path(), ec).string().find("/My Labels/") != std::string::npos)
      return true;
  return false;
}

// Runs a soak of `seed` in `folder` and kills it as `plan` says.
KilledSoak RunKilledSoak(unsigned seed, const fs::path& folder, const KillPlan& plan) {
  KilledSoak run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (!std::freopen((folder / "soak.log").c_str(), "w", stderr)) _exit(3);
    Soak soak(seed, 1L << 30, {}, folder);
    soak.ReportSavesTo(fds[1]);
    _exit(soak.Run());
  }
  close(fds[1]);
  std::string text = WaitForKillMoment(fds[0], plan, &run);
  kill(child, SIGKILL);
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(fds[0]);
  waitpid(child, &run.status, 0);
  run.inSaveStep = CountLines(text, "saving ") > CountLines(text, "save ended");
  run.inSaveWrite = SaveTemporaryLeft(folder);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("saved ", 0) == 0) run.saved.push_back(line.substr(6));
    if (line.rfind("asked ", 0) == 0)
      std::erase_if(run.saved, [&](const std::string& file) {
        return line.find(fs::path(file).filename().string()) != std::string::npos;
      });
  }
  return run;
}

// Two trials in three are aimed at the first or second save, killed within the length of a save
// step (as measured in the trials before); the others at a random moment.
KillPlan PlanKill(std::mt19937& random, std::chrono::microseconds saveStep) {
  KillPlan plan;
  if (random() % 3 == 0) {
    plan.latest = std::chrono::milliseconds(200 + random() % 2800);
    return plan;
  }
  plan.atSave = 1 + int(random() % 2);
  plan.afterSaving = std::chrono::microseconds(random() % (saveStep.count() + 1));
  plan.latest = std::chrono::milliseconds(8000);
  return plan;
}

// Prints the last lines of a faulty trial's log.
void PrintLogTail(const fs::path& folder) {
  std::ifstream log(folder / "soak.log");
  std::deque<std::string> last;
  for (std::string line; std::getline(log, line); last.push_back(line))
    if (last.size() == 5) last.pop_front();
  for (const std::string& line : last) std::fprintf(stderr, "  %s\n", line.c_str());
}

// `trials` soaks killed at random moments and during saves, each in a fresh folder; exit
// status 1 when any left a file that does not open.
int RunKillTrials(unsigned seed, long trials, const fs::path& root) {
  std::mt19937 random(seed);
  long faulty = 0, saves = 0, ended = 0, inSave = 0, inWrite = 0;
  std::chrono::microseconds saveStep(30000);  // till one is measured
  for (long t = 1; t <= trials; ++t) {
    const fs::path folder = root / "trial";
    fs::remove_all(folder);
    fs::create_directories(folder);
    UseFoldersIn(folder);
    const KilledSoak run = RunKilledSoak(seed + unsigned(t), folder, PlanKill(random, saveStep));
    if (run.saveStep.count() > 0) saveStep = (saveStep + run.saveStep) / 2;
    saves += long(run.saved.size());
    inSave += run.inSaveStep;
    inWrite += run.inSaveWrite;
    // A soak that failed or crashed before the kill is a finding of the soak's own (the
    // program ended there, as if killed): it is told, and its files are checked all the same.
    if (!WIFSIGNALED(run.status) || WTERMSIG(run.status) != SIGKILL) {
      ++ended;
      std::fprintf(stderr, "kill trial %ld (seed %u): the soak ended before the kill (status %d)\n",
                   t, seed + unsigned(t), run.status);
    }
    const std::string problem = CheckKilledRun(folder, run.saved);
    if (!problem.empty()) {
      ++faulty;
      std::fprintf(stderr, "kill trial %ld (seed %u, killed after %ld ms%s): %s\n", t,
                   seed + unsigned(t), long(run.after.count()),
                   run.inSaveStep ? ", during a save" : "", problem.c_str());
      PrintLogTail(folder);
    }
  }
  std::printf(
      "soak_main_window: %ld kill trials, %ld left a file that does not open, %ld killed during "
      "a save (%ld with the label file being written), %ld saves reported, %ld soaks ended "
      "before their kill (seed %u)\n",
      trials, faulty, inSave, inWrite, saves, ended, seed);
  return faulty ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 1;
  long actions = 1000;
  std::string replay;
  long killTrials = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seed") {
      seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
    } else if (option == "--actions") {
      actions = std::strtol(argv[i + 1], nullptr, 10);
    } else if (option == "--replay") {
      replay = argv[i + 1];
    } else if (option == "--kill-trials") {
      killTrials = std::strtol(argv[i + 1], nullptr, 10);
    } else {
      std::fprintf(stderr,
                   "usage: soak_main_window [--seed N] [--actions M] [--replay LOG] "
                   "[--kill-trials T]\n");
      return 2;
    }
  }
  testsupport::TempDir dir;
  if (killTrials > 0) return RunKillTrials(seed, killTrials, dir.path());
  testsupport::ScopedEnvFolder config{"XDG_CONFIG_HOME", dir / "config"};
  testsupport::ScopedEnvFolder data{"XDG_DATA_HOME", dir / "data"};
  testsupport::ScopedEnvFolder runtime{"XDG_RUNTIME_DIR", dir / "runtime"};
  testsupport::ScopedEnvFolder state{"XDG_STATE_HOME", dir / "state"};
  std::deque<Step> steps;
  if (!replay.empty()) {
    steps = ReadLog(replay);
    if (steps.empty()) {
      std::fprintf(stderr, "soak_main_window: no steps in %s\n", replay.c_str());
      return 2;
    }
  }
  Soak soak(seed, actions, std::move(steps), dir.path());
  return soak.Run();
}
