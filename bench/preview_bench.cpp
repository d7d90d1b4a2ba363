// The print view's redraw: the sheet preview of a US-Letter sheet of 3 x 10 address labels (a
// rectangle, a three-line address block and the POSTNET symbol of the ZIP code, as the print
// benchmark's) merged from a database of 100 records, drawn whole at scale 100 into an
// off-screen port. Prints "preview_redraw_ms M", the mean of one whole redraw; the target is
// under 16 ms, one frame of the screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AllClasses.h"
#include "database/ActiveBase.h"
#include "document/CDPrintPreview.h"
#include "document/CPrintDoc.h"
#include "platform/QuickDraw.h"
#include "programs/ProgramDatabase.h"
#include "support/DocumentPageModel.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 100;
constexpr const char* kSheet =
    "format Letter3x10 189 72 36 13.5 0 9 3 10 1 0\n"
    "frame 1 2 2 70 187\n"
    "frame 13 8 8 66 180 address=3,4/7/8,9,10 postnet=1\n";
// The view: the whole sheet at 100 % (612 x 792) with room around it.
constexpr SInt16 kViewWidth = 640, kViewHeight = 820;

// The preview drawn straight into the current port.
class PreviewOffScreen : public CDPrintPreview {
 public:
  using CDPrintPreview::CDPrintPreview;
  void DrawHere() { DrawSelf(); }
};

struct Bench {
  fs::path folder;
  ProgramDatabase database;
  std::unique_ptr<CTesseDoc> doc;
  std::unique_ptr<PreviewOffScreen> preview;
  GrafPtr port = nullptr;
  double totalSeconds = 0;
  long redraws = 0;
};

// The bench of this run; main's, so that it goes before the platform's own statics.
Bench* gBench = nullptr;

Bench& TheBench() { return *gBench; }

bool MakeDatabase(Bench& b) {
  char name[] = "/tmp/preview_bench_XXXXXX";
  b.folder = mkdtemp(name);
  std::ofstream out(b.folder / "addresses.tsv");
  out << "3\t4\t7\t8\t9\t10\n";
  for (int i = 0; i < kRecords; ++i)
    out << "Given" << i << "\tFamily" << i << "\t" << i + 1 << " Main Street\tTown" << i % 97
        << "\tIL\t" << 10000 + (i * 7919) % 90000 << "\n";
  out.close();
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "make_database";
  const std::string command = program.string() + " '" + (b.folder / "a.dbl").string() + "' < '" +
                              (b.folder / "addresses.tsv").string() + "' > /dev/null";
  return std::system(command.c_str()) == 0 && b.database.Open((b.folder / "a.dbl").string());
}

bool SetUpBench() {
  Bench& b = TheBench();
  RegisterAllClasses();
  if (!MakeDatabase(b)) return false;
  UActiveBase::sActiveBase = &b.database;
  std::string error;
  b.doc = testsupport::BuildDocument(kSheet, &error);
  if (!b.doc) {
    std::fprintf(stderr, "preview_bench: %s\n", error.c_str());
    return false;
  }
  PaneInfo pane;
  pane.width = kViewWidth;
  pane.height = kViewHeight;
  b.preview = std::make_unique<PreviewOffScreen>(pane);
  b.preview->SetDocument(b.doc.get());
  b.preview->SetData();
  b.preview->setPreviewDBTarget(kSourceDatabase);
  SInt32 scale = 100;
  b.preview->HandleTool5Command(kPreviewScale, &scale);
  b.port = NewImagePort(kViewWidth, kViewHeight);
  SetPort(b.port);
  return true;
}

void BM_PreviewRedraw(benchmark::State& state) {
  Bench& b = TheBench();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    b.preview->DrawHere();
    b.totalSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++b.redraws;
  }
}
BENCHMARK(BM_PreviewRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench bench;
  gBench = &bench;
  if (!SetUpBench()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  Bench& b = TheBench();
  if (b.redraws > 0) std::printf("preview_redraw_ms %.2f\n", 1000.0 * b.totalSeconds / double(b.redraws));
  b.preview.reset();
  b.doc.reset();
  UActiveBase::sActiveBase = nullptr;
  SetPort(nullptr);
  DisposePort(b.port);
  fs::remove_all(b.folder);
  return 0;
}
