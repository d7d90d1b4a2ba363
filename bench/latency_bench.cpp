// The main window's answer to a person: the program starts headless in folders of its own (its
// windows drawn for real into their images, input through the window system's queue), opens a
// database of 32,000 generated address records and a label document of 500 frames (449 on page
// 1, 51 on page 2: rectangles, ovals, text frames and address blocks) as from the command line,
// and is driven through keys, clicks, the wheel and the menu bar. An action's cost is the main
// thread's processor time from its input being posted until the input is taken, every window
// is drawn again and one idle turn has passed. Each action runs kRounds times; prints one line
// per action, "action NAME median_ms M p95_ms P", and "worst_median_ms" and "worst_p95_ms".
// Pin it to one core: taskset -c 2 build/bin/latency_bench.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CQWEditText.h"
#include "app/AllClasses.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/ProgramWiring.h"
#include "database/FieldCatalogue.h"
#include "document/CCurrPage.h"
#include "document/CDPrintPreview.h"
#include "document/CGTxtMng.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/CWNPopup.h"
#include "frames/CFUndef.h"
#include "framework/AlertPresenter.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Menus.h"
#include "platform/WindowSystem.h"
#include "support/DocumentPageModel.h"
#include "support/FakeFrameDocument.h"
#include "support/PanePoint.h"

namespace {

namespace fs = std::filesystem;

// The database holds 32,000 records with the entry record that find as you type types into.
constexpr int kRecords = 31999;
constexpr int kRounds = 40;  // even: the zoom, the wheel and the drag end where they began
constexpr int kPageOneFrames = 449, kPageTwoFrames = 51;
// The strip's arrow and text tools; the wheel's pixels a line.
constexpr PaneIDT kArrowTool = 51, kTextTool = 52;
constexpr int kWheelPixels = 15;
// A person's pause between two actions, in ticks: two clicks are never a double click.
constexpr UInt32 kPause = 60;
// The Records menu and its items.
constexpr SInt16 kRecordsMenu = 1380;
constexpr CommandT kNewRecord = 13816, kNextRecord = 30014, kFirstRecord = 30016;

class BenchApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
  using CTesseApp::MakeMenuBar;
  using CTesseApp::StartUp;
};

// A frame line of a page description at (top, left), `height` by `width` points.
std::string FrameLine(int kind, int top, int left, int height, int width,
                      const std::string& keys = "") {
  return "frame " + std::to_string(kind) + " " + std::to_string(top) + " " + std::to_string(left) +
         " " + std::to_string(top + height) + " " + std::to_string(left + width) +
         (keys.empty() ? "" : " " + keys) + "\n";
}

// The frames of one page laid in a grid of `columns` across 1,050 x 1,100 points: every fifth a
// text frame, every eleventh an address block, the others filled rectangles, ovals and rounded
// ones.
std::string PageFrames(int count, int columns) {
  const int rows = (count + columns - 1) / columns;
  const int width = 1050 / columns, height = 1100 / rows;
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int top = 70 + (i / columns) * height, left = (i % columns) * width;
    if (i % 11 == 5)
      text += FrameLine(13, top, left, height - 2, width - 2, "address=3,4/7/8,9,10");
    else if (i % 5 == 0)
      text += FrameLine(5, top, left, height - 2, width - 2,
                        "text=\"Frame " + std::to_string(i) + "\"");
    else
      text += FrameLine(1 + i % 3, top, left, height - 2, width - 2,
                        "pen=1 fill=" + std::to_string(2 + i % 14));
  }
  return text;
}

// Page 1 starts with the text frame typed into; its grid lies below it.
std::string Description() {
  return "format Big 1080 1200 36 36 0 0 1 1 1 0\npages 2\npage 1\n" +
         FrameLine(5, 4, 4, 60, 260, "text=\"Typed here\"") + PageFrames(kPageOneFrames - 1, 21) +
         "page 2\n" + PageFrames(kPageTwoFrames, 6);
}

fs::path BinFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

bool MakeDatabase(const fs::path& folder, const fs::path& file) {
  std::ofstream out(folder / "addresses.tsv");
  out << "3\t4\t7\t8\t9\t10\n";
  for (int i = 0; i < kRecords; ++i)
    out << "Given" << i << "\tName" << (i * 7919) % kRecords << "\t" << i + 1
        << " Main Street\tTown" << i % 97 << "\tIL\t" << 10000 + (i * 7919) % 90000 << "\n";
  out.close();
  const std::string command = (BinFolder() / "make_database").string() + " '" + file.string() +
                              "' < '" + (folder / "addresses.tsv").string() + "' > /dev/null";
  return std::system(command.c_str()) == 0;
}

bool MakeLabel(const fs::path& file) {
  std::string error;
  std::unique_ptr<CTesseDoc> doc = testsupport::BuildDocument(Description(), &error);
  if (!doc) {
    std::fprintf(stderr, "latency_bench: %s\n", error.c_str());
    return false;
  }
  FSSpec spec;
  FSMakeFSSpecFromPath(file, &spec);
  doc->DoAESave(spec, FourCC("MVld"));
  return fs::exists(file);
}

double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return 0;
  const double at = p * double(values.size() - 1);
  const size_t below = size_t(at);
  const size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - double(below));
}

class Bench {
 public:
  bool SetUp();
  void TearDown();

  // One action: `post` puts its input in the queue; the seconds until the window settled.
  double Time(const std::function<void()>& post) {
    clock_testing::AdvanceTicks(kPause);
    const double start = ThreadSeconds();
    post();
    Settle();
    return ThreadSeconds() - start;
  }
  // Takes the input posted, draws what waits, then gives one idle turn.
  void Settle() {
    while (Headless().PendingInput() > 0) app_->ProcessNextEvent();
    auto needing = GetWindowHooks().needingUpdate;
    for (int turn = 0; turn < 100 && needing && needing() != 0; ++turn) app_->ProcessNextEvent();
    app_->ProcessNextEvent();
  }
  void Untimed(const std::function<void()>& post) {
    clock_testing::AdvanceTicks(kPause);
    post();
    Settle();
  }

  CTesseAppWnd& Main() { return *app_->GetMainWindow(); }
  CTesseDoc* Label() { return app_->GetLabelDocument(); }
  static Point Middle(const Pane& pane, SInt16 dh = 0, SInt16 dv = 0) {
    return testsupport::PaneMiddle(pane, dh, dv);
  }
  void Click(const Pane& pane) { Headless().PostClick(Middle(pane)); }
  Pane* Find(PaneIDT id) { return Main().FindPaneByID(id); }
  void SetMode(SInt32 value) {
    Untimed([&] {
      Headless().popUpAnswers.push_back(value);
      Click(*Find(FourCC("BtPc")));
    });
  }
  void Choose(CommandT command) {
    for (MenuHandle menu : GetMenuBarMenus())
      for (SInt16 item = 1; item <= CountMenuItems(menu); ++item)
        if (MenuItemCommand(GetMenuID(menu), item) == command) {
          Headless().PostMenuChoice(GetMenuID(menu), item);
          return;
        }
    std::fprintf(stderr, "latency_bench: no menu item sends %ld\n", long(command));
  }
  // The desktop point over work point `work` of the label document's page view.
  Point OnWork(Point work) {
    Pane& view = *Label()->GetPageView();
    const Point a = Middle(view), b{SInt16(a.v + 100), SInt16(a.h + 100)};
    Point wa, wb;
    Label()->GlobalToWorkPoint(a, wa);
    Label()->GlobalToWorkPoint(b, wb);
    return Point{SInt16(a.v + (work.v - wa.v) * 100 / std::max(1, wb.v - wa.v)),
                 SInt16(a.h + (work.h - wa.h) * 100 / std::max(1, wb.h - wa.h))};
  }
  void ChooseTool(PaneIDT button) {
    Untimed([&] { Click(*Find(FourCC("Vie4"))->FindPaneByID(button)); });
  }

  // An action that did not do what it should makes the figures worthless: said, and the run
  // ends with status 1.
  void Check(bool held, const std::string& what) {
    if (held) return;
    std::fprintf(stderr, "latency_bench: %s\n", what.c_str());
    for (const AlertRequest& alert : HeadlessAlerts().shown)
      std::fprintf(stderr, "  alert shown: %s\n", alert.text.c_str());
    failed = true;
  }
  bool failed = false;
  CQWBaseDoc* Base() { return dynamic_cast<CQWBaseDoc*>(app_->GetBaseDocument()); }
  SInt32 SelectedRecord() {
    CQWBaseDoc* base = Base();
    CQWBrowser* list = base && base->GetView()
                           ? base->GetView()->FindPane<CQWBrowser>(CQWBaseDoc::kListID)
                           : nullptr;
    return list ? list->GetSelectedRecord() : -1;
  }
  Rect FrameRect(SInt16 index) {
    Rect r{};
    Label()->GetCurrPage()->GetFrame(index)->GetRect(&r, 0, 0);
    return r;
  }
  // The desktop point over the middle of frame `index` of the page shown.
  Point OnFrame(SInt16 index) {
    const Rect r = FrameRect(index);
    return OnWork(Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  }
  std::string TypedStory() {
    CFUndef* frame = Label()->GetCurrPage()->GetFrame(0);
    std::string text;
    for (const std::string& parag :
         testsupport::StoryTextsIn(*Label()->GetTextBlocks(), UInt16(frame->GetPlace().textNumber)))
      text += parag;
    return text;
  }

  std::map<std::string, std::vector<double>> samples;
  std::vector<std::string> order;
  void Record(const std::string& name, double seconds) {
    if (!samples.count(name)) order.push_back(name);
    samples[name].push_back(seconds);
  }

 private:
  fs::path folder_;
  std::unique_ptr<BenchApp> app_;
};

bool Bench::SetUp() {
  char name[] = "/tmp/latency_bench_XXXXXX";
  if (!mkdtemp(name)) return false;
  folder_ = name;
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    const fs::path sub = folder_ / variable;
    fs::create_directories(sub);
    fs::permissions(sub, fs::perms::owner_all);
    setenv(variable, sub.c_str(), 1);
  }
  clock_testing::UseVirtualClock(1000);
  Headless().Reset();
  Headless().desktop = Rect{0, 0, 768, 1024};
  WireProgram(false);
  RegisterAllClasses(UpperClassRegistrars{&RegisterAllQWClasses});
  const fs::path base = folder_ / "Addresses.dbl", label = folder_ / "Frames.lbl";
  if (!MakeDatabase(folder_, base) || !MakeLabel(label)) return false;
  LaunchOptions launch;
  launch.requests = {{false, label.string()}, {false, base.string()}};
  app_ = std::make_unique<BenchApp>(UpperClassRegistrars{&RegisterAllQWClasses}, launch);
  app_->MakeMenuBar();
  app_->Initialize();
  app_->StartUp();
  Settle();
  return app_->GetMainWindow() && Label() && Label()->GetCountPage() == 2 &&
         app_->GetBaseDocument();
}

void Bench::TearDown() {
  app_.reset();
  clock_testing::UseRealClock();
  Headless().Reset();
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

Bench* gBench = nullptr;

// ---- The actions, in the order they run ----

void DatabaseActions(Bench& b) {
  b.SetMode(CTesseAppWnd::kSourceValue);
  b.Check(b.Base() && b.SelectedRecord() >= 0, "the database window shows no record");
  for (int round = 0; round < kRounds; ++round) {
    const SInt32 before = b.SelectedRecord();
    b.Record("database next record", b.Time([&] { b.Choose(kNextRecord); }));
    if (round == 0) b.Check(b.SelectedRecord() == before + 1, "Next Record did not step");
  }
  b.Untimed([&] { b.Choose(kFirstRecord); });
  // Find as you type: the database's data-entry option to find while typing (stored with the
  // database, as its Data-Entry Options dialog sets it) on, a new entry record, a family name
  // typed into it and taken back.
  CQWBaseDoc* base = b.Base();
  base->GetBaseData().fastFindEntry = 1;
  b.Untimed([&] { b.Choose(kNewRecord); });
  Pane* family =
      base->GetView()->FindPane<CQWEditText>(PaneIDT(getBaseFieldAttr(kFieldLastName)->editID));
  b.Check(family != nullptr, "the database window has no family name field");
  if (family) b.Untimed([&] { b.Click(*family); });
  const std::string typed = "Name25";
  for (int round = 0; round * 2 * int(typed.size()) < 2 * kRounds; ++round) {
    for (char c : typed)
      b.Record("find as you type", b.Time([&] { Headless().PostKey(UInt8(c), 0); }));
    if (round == 0) b.Check(b.Base()->GetLastFastFind() >= 0, "typing found no record");
    for (size_t i = 0; i < typed.size(); ++i)
      b.Record("find as you type", b.Time([&] { Headless().PostKey(kBackspaceChar, kVKDelete); }));
  }
}

void LabelActions(Bench& b) {
  b.SetMode(CTesseAppWnd::kLabelValue);
  CTesseDoc* doc = b.Label();
  if (doc->GetCurrPage(0) == 2) b.Untimed([&] { b.Click(*doc->GetPageArrow(false)); });
  // A grid frame dragged 40 pixels and back: press, two moves, release.
  b.ChooseTool(kArrowTool);
  constexpr SInt16 kDragged = 2;  // the first rectangle of the grid
  const Point frame = b.OnFrame(kDragged);
  // Chosen first, as a person does before moving it.
  b.Untimed([&] { Headless().PostClick(frame); });
  for (int round = 0; round < kRounds; ++round) {
    const SInt16 step = round % 2 ? -40 : 40;
    const Point from{frame.v, SInt16(frame.h + (round % 2 ? 40 : 0))};
    const Point to{from.v, SInt16(from.h + step)};
    const Rect before = b.FrameRect(kDragged);
    // The moves come over a third of a second, as a hand's do, the tracker polling between
    // them (the clock is the program's own: the wait costs no time).
    b.Record("drag a frame", b.Time([&] {
      const UInt32 now = TickCount();
      Headless().PostMouseDown(from);
      Headless().PostMouseMove(Point{from.v, SInt16(from.h + step / 2)}, now + 4);
      Headless().PostMouseMove(to, now + 12);
      Headless().PostMouseUp(to, 0, now + 20);
    }));
    if (round == 0) b.Check(b.FrameRect(kDragged).left != before.left, "the frame did not move");
  }
  // Page 2 shows after the open; the arrows go back and forth.
  for (int round = 0; round < kRounds; ++round) {
    if (doc->GetCurrPage(0) == 1) b.Untimed([&] { b.Click(*doc->GetPageArrow(true)); });
    b.Record("page change to the 449-frame page",
             b.Time([&] { b.Click(*doc->GetPageArrow(false)); }));
    if (round == 0)
      b.Check(doc->GetCurrPage(0) == 1 && doc->GetCurrPage()->GetFrameCount() == kPageOneFrames,
              "the arrow did not bring page 1");
  }
  // Zoom in and out by the keys.
  for (int round = 0; round < kRounds; ++round) {
    const char key = round % 2 ? '-' : '+';
    const SDimension32 before = doc->GetPageView()->GetImageSize();
    b.Record("zoom", b.Time([&] { Headless().PostKey(UInt8(key), 0, cmdKey); }));
    if (round == 0)
      b.Check(doc->GetPageView()->GetImageSize().width != before.width, "the zoom key did nothing");
  }
  // A page down and up by the wheel over the page view.
  Pane& view = *doc->GetPageView();
  const SInt32 lines = view.GetFrameSize().height / kWheelPixels;
  for (int round = 0; round < kRounds; ++round) {
    const SInt32 toward = round % 2 ? -lines : lines;
    const SPoint32 before = doc->GetPageView()->GetScrollPosition();
    b.Record("scroll one page", b.Time([&] { Headless().PostWheel(Bench::Middle(view), toward); }));
    if (round == 0)
      b.Check(doc->GetPageView()->GetScrollPosition().v != before.v, "the wheel did not scroll");
  }
  // Typing into the text frame at the top of page 1.
  b.ChooseTool(kTextTool);
  b.Untimed([&] { Headless().PostClick(b.OnFrame(0)); });
  const std::string before = b.TypedStory();
  for (int round = 0; round < kRounds; ++round) {
    const UInt8 c = UInt8('a' + round % 26);
    b.Record("typing in a text frame", b.Time([&] { Headless().PostKey(c, 0); }));
  }
  b.Check(b.TypedStory().size() == before.size() + kRounds, "the typed keys are not in the story");
  b.ChooseTool(kArrowTool);
}

void PrintViewActions(Bench& b) {
  for (int round = 0; round < kRounds; ++round) {
    b.Record("switch to the print view", b.Time([&] {
      Headless().popUpAnswers.push_back(CTesseAppWnd::kPrintValue);
      b.Click(*b.Find(FourCC("BtPc")));
    }));
    if (round + 1 < kRounds)
      b.Record("switch back to the label view", b.Time([&] {
        Headless().popUpAnswers.push_back(CTesseAppWnd::kLabelValue);
        b.Click(*b.Find(FourCC("BtPc")));
      }));
  }
  CDPrintPreview* preview = b.Label()->GetPrintPreview();
  b.Check(preview && preview->IsVisible(), "the print view shows no preview");
  Pane* next = b.Find(kPreviewNextButton);
  b.Check(next && next->IsVisible(), "the print view has no next-record button");
  for (int round = 0; round < kRounds && next; ++round)
    b.Record("print-view record step", b.Time([&] { b.Click(*next); }));
  Pane* scale = b.Find(kPreviewScaleControl);
  for (int round = 0; round < kRounds && scale && preview; ++round) {
    const SInt16 before = preview->GetScaleValue();
    b.Record("preview redraw at another scale", b.Time([&] { b.Click(*scale); }));
    if (round == 0) b.Check(preview->GetScaleValue() != before, "the scale did not change");
  }
  b.SetMode(CTesseAppWnd::kLabelValue);
}

void BM_Actions(benchmark::State& state) {
  Bench& b = *gBench;
  for (auto _ : state) {
    DatabaseActions(b);
    LabelActions(b);
    PrintViewActions(b);
  }
}
BENCHMARK(BM_Actions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench bench;
  gBench = &bench;
  if (!bench.SetUp()) {
    std::fprintf(stderr, "latency_bench: the program did not start with its documents\n");
    bench.TearDown();
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  double worstMedian = 0, worstP95 = 0;
  for (const std::string& name : bench.order) {
    const std::vector<double>& s = bench.samples[name];
    const double median = 1000 * Percentile(s, 0.5), p95 = 1000 * Percentile(s, 0.95);
    worstMedian = std::max(worstMedian, median);
    worstP95 = std::max(worstP95, p95);
    std::printf("action %-36s n %3zu median_ms %7.2f p95_ms %7.2f\n", ("\"" + name + "\"").c_str(),
                s.size(), median, p95);
  }
  std::printf("worst_median_ms %.2f\nworst_p95_ms %.2f\n", worstMedian, worstP95);
  const bool failed = bench.failed;
  bench.TearDown();
  benchmark::Shutdown();
  return failed ? 1 : 0;
}
