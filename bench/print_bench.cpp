// Sheet printing: a US-Letter sheet of 3 x 10 address labels (a rectangle, a three-line address
// block and the POSTNET symbol of the ZIP code) merged from a generated address database of
// 32,000 records into a PostScript file, for 300, 3,000 and 30,000 labels. Each count prints in
// a child print_labels, which times the print run alone; the child's maximum resident size is
// its peak memory. Prints per count "labels N seconds S labels_per_second L peak_mb M", then
// "ratio print_30000_over_10x3000 R" (1 when the time grows linearly).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 32000;
constexpr const char* kSheet =
    "format Letter3x10 189 72 36 13.5 0 9 3 10 1 0\n"
    "frame 1 2 2 70 187\n"
    "frame 13 8 8 66 180 address=3,4/7/8,9,10 postnet=1\n";

struct Run {
  double seconds = 0;
  double peakMB = 0;
};

std::map<long, Run>& Runs() {
  static std::map<long, Run> runs;
  return runs;
}

fs::path Folder() {
  static const fs::path folder = [] {
    char name[] = "/tmp/print_bench_XXXXXX";
    return fs::path(mkdtemp(name));
  }();
  return folder;
}

fs::path Program(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

// Runs a shell command as a child; its output, its exit status and its peak resident size.
std::string RunChild(const std::string& command, int* status, double* peakMB) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(127);
  }
  close(pipeFds[1]);
  std::string out;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
  close(pipeFds[0]);
  struct rusage usage {};
  wait4(pid, status, 0, &usage);
  if (peakMB) *peakMB = double(usage.ru_maxrss) / 1024.0;
  return out;
}

void MakeDatabase() {
  const fs::path tsv = Folder() / "addresses.tsv";
  std::ofstream out(tsv);
  out << "3\t4\t7\t8\t9\t10\n";
  for (int i = 0; i < kRecords; ++i) {
    char line[160];
    std::snprintf(line, sizeof line, "Given%05d\tFamily%05d\t%d Main Street\tTown%02d\tIL\t%05d\n",
                  i, i, i + 1, i % 97, 10000 + (i * 7919) % 90000);
    out << line;
  }
  out.close();
  std::ofstream(Folder() / "sheet.txt") << kSheet;
  int status = 0;
  RunChild(Program("make_database").string() + " '" + (Folder() / "a.dbl").string() + "' < '" +
               tsv.string() + "'",
           &status, nullptr);
  if (status != 0) std::fprintf(stderr, "print_bench: the database could not be made\n");
}

void BM_PrintLabels(benchmark::State& state) {
  const long labels = state.range(0);
  for (auto _ : state) {
    int status = 0;
    Run run;
    const std::string out =
        RunChild(Program("print_labels").string() + " '" + (Folder() / "sheet.txt").string() +
                     "' '" + (Folder() / "out.ps").string() + "' --db '" +
                     (Folder() / "a.dbl").string() + "' --to " + std::to_string(labels),
                 &status, &run.peakMB);
    const size_t at = out.find("seconds ");
    if (status != 0 || at == std::string::npos) {
      state.SkipWithError("print_labels failed");
      return;
    }
    run.seconds = std::stod(out.substr(at + 8));
    state.SetIterationTime(run.seconds);
    Runs()[labels] = run;
  }
  state.counters["labels_per_second"] = double(labels) / Runs()[labels].seconds;
  state.counters["peak_mb"] = Runs()[labels].peakMB;
}
BENCHMARK(BM_PrintLabels)->Arg(300)->Arg(3000)->Arg(30000)->Iterations(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MakeDatabase();
  benchmark::RunSpecifiedBenchmarks();
  for (const auto& [labels, run] : Runs())
    std::printf("labels %ld seconds %.3f labels_per_second %.0f peak_mb %.1f\n", labels,
                run.seconds, double(labels) / run.seconds, run.peakMB);
  if (Runs().count(30000) && Runs().count(3000))
    std::printf("ratio print_30000_over_10x3000 %.2f\n",
                Runs()[30000].seconds / (10 * Runs()[3000].seconds));
  fs::remove_all(Folder());
  return 0;
}
