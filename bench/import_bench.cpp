// A delimited-text import against the sqlite3 program's ".import --csv" into a database in
// memory, on the same file: 420,720 generated address rows under a header row, about 50 MB.
// Both run on one processor (this process is pinned to it, and sqlite3 inherits that). Ours is
// the database window's import on a new database: the file read once for bad rows, then each
// record stored with its progress window shown (the headless window system's, drawn as on
// screen). A database holds at most 32,000 records, so ours stops there, as a person's import
// of this file does; the figure compared is the time per record that came in.
//
// Each run times both back to back; the figures are medians of the runs. Prints per side the
// seconds and the records a second, then "ratio import_per_record OURS_OVER_SQLITE3" and
// "ratio import_file OURS_OVER_SQLITE3" (whole run over whole run).
#include <benchmark/benchmark.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "addressbook/AddressBookClasses.h"
#include "addressbook/exchange/QWBaseDocExchange.h"
#include "app/AllClasses.h"
#include "database/BaseProgressWindows.h"
#include "database/QWBase.h"
#include "framework/AlertPresenter.h"
#include "framework/Application.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 420720;
constexpr int kRuns = 3;

fs::path Folder() {
  static const fs::path folder = [] {
    fs::path p = fs::temp_directory_path() / ("import_bench_" + std::to_string(getpid()));
    fs::create_directories(p);
    return p;
  }();
  return folder;
}

fs::path CsvFile() { return Folder() / "people.csv"; }

void WriteFile() {
  const char* first[] = {"Anna", "Ben", "Carla", "David", "Eva", "Frank", "Greta", "Hugo"};
  const char* last[] = {"Smith", "Jones", "Miller", "Brown", "Davis", "Garcia", "Wilson"};
  const char* city[] = {"Springfield", "Portland", "Austin", "Salem", "Madison", "Denver"};
  std::ofstream out(CsvFile(), std::ios::binary);
  out << "FirstName,LastName,Company,Street,City,State,ZipCode,PhoneHome,EMail\r\n";
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
  for (int i = 0; i < kRows; ++i) {
    const unsigned n = next();
    out << first[n % 8] << ',' << last[n % 7] << i << ",\"Firm " << n % 5000 << ", Inc.\","
        << n % 9999 + 1 << " Main Street," << city[n % 6] << ",IL," << 10000 + n % 89999
        << ",+1 555 " << 1000000 + n % 8999999 << ',' << first[n % 8] << '.' << last[n % 7] << i
        << "@example.com\r\n";
  }
}

struct Runs {
  std::vector<double> oursSeconds, liteSeconds;
  SInt32 oursRecords = 0;
};

Runs& TheRuns() {
  static Runs runs;
  return runs;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One import into a new database, as the database window runs it once the pairing is chosen.
double OursOnce(SInt32* records) {
  const fs::path path = Folder() / "Imported.dbl";
  fs::remove(path);
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  CQWBase base;
  base.New(spec);
  TBaseData cfg = NewBaseCfg();
  SaveBaseCfg(base.GetRefNum(), cfg);
  base.SetFirstPosition(kBaseCfgAreaSize);
  base.SetSortField(cfg.sort);
  TExchangeContext context = ExchangeContextOf(cfg);
  context.textSeparator = 1;
  context.textHeaderRows = 1;
  context.textColumns.fill(0);
  const SInt32 fields[] = {kFieldFirstName, kFieldLastName,  kFieldCompany,
                           kFieldStreet,    kFieldCity,      kFieldState,
                           kFieldZipCode,   kFieldPhoneHome, kFieldEMail};
  for (SInt16 c = 0; c < SInt16(std::size(fields)); ++c)
    context.textColumns[size_t(fields[c])] = c + 1;
  FSSpec file;
  FSMakeFSSpecFromPath(CsvFile(), &file);
  SInt16 ref = 0;
  FSpOpenDF(&file, fsRdPerm, &ref);
  Str255 title;
  StdToP("Imported.dbl", title);
  HeadlessAlerts().shown.clear();
  const double seconds = bench::Time([&] {
    ImportExchangeFile(base, cfg, *ExchangeFormatNumbered(kExportText), context, ref, title,
                       records);
    base.Save_cache();
  });
  FSClose(ref);
  base.BasePrefix(0, cfg.prefix);
  SaveBaseCfg(base.GetRefNum(), cfg);
  base.Close(true, false);
  return seconds;
}

double LiteOnce() {
  const std::string command =
      "sqlite3 :memory: \".import --csv '" + CsvFile().string() + "' people\" > /dev/null";
  return bench::Time([&] {
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "import_bench: sqlite3 failed\n");
  });
}

void BM_Import(benchmark::State& state) {
  for (auto _ : state) {
    Runs& runs = TheRuns();
    const bool liteFirst = runs.liteSeconds.size() % 2 == 1;
    if (liteFirst) runs.liteSeconds.push_back(LiteOnce());
    runs.oursSeconds.push_back(OursOnce(&runs.oursRecords));
    if (!liteFirst) runs.liteSeconds.push_back(LiteOnce());
    state.SetIterationTime(runs.oursSeconds.back());
  }
}
BENCHMARK(BM_Import)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}  // namespace

int main(int argc, char** argv) {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);
  benchmark::Initialize(&argc, argv);
  RegisterAllClasses({&RegisterAllQWClasses});
  InstallBaseProgressWindows();
  Application app;
  Commander::SwitchTarget(&app);
  WriteFile();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const Runs& runs = TheRuns();
  const double ours = Median(runs.oursSeconds), lite = Median(runs.liteSeconds);
  std::printf("ours %.3f s, %d records, %.0f records a second\n", ours, int(runs.oursRecords),
              runs.oursRecords / ours);
  std::printf("sqlite3 %.3f s, %d records, %.0f records a second\n", lite, kRows, kRows / lite);
  if (lite > 0 && runs.oursRecords > 0) {
    std::printf("ratio import_per_record %.2f\n", (ours / runs.oursRecords) / (lite / kRows));
    std::printf("ratio import_file %.2f\n", ours / lite);
  }
  fs::remove_all(Folder());
  return 0;
}
