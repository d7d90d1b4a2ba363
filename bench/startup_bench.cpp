// The program's start against a bare GTK window's: moravella-labels --quit-after-first-draw (no
// splash, main window up to the first frame that shows what it drew, then quit; the system
// clipboard's text, which the clipboard's view takes in at the next idle turn, is not waited for)
// and bare_gtk_window (one window of the same size with the same menu titles, GTK started with the
// same settings, quitting after its first frame) start alternately, 15 times each, with the same
// environment, on an X server of their own unless DISPLAY is set, with a fresh XDG home made for
// the run (one untimed start of each first seeds it). The server of their own does not reset when
// its last client leaves, as a desktop's never does: its reset (some 60 ms of work on this core,
// the keyboard map compiled again) would be timed with the next start, alike for both. Each start
// is timed from the spawn to the end of the process, and its processor time (user and system, from
// the child's resource usage) is taken too: on a loaded machine the elapsed time mostly measures
// the wait for a core. Ends with the medians and "ratio startup OURS_OVER_BARE_GTK" (elapsed) and
// "ratio startup_cpu" (processor time): what our start-up adds to the toolkit's own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kStarts = 15;

fs::path BinFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct RunTime {
  double elapsed = -1;  // seconds from spawn to exit; -1 when it failed
  double cpu = 0;       // user and system seconds of the child
};

double Seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// Runs a program with its output dropped; its times, elapsed -1 when it could not run or did not
// exit with 0.
RunTime TimedRun(const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status))
    return {};
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

// Xvfb on a display it picks itself (it writes the number to the pipe given); stopped at the end.
class OwnXServer {
 public:
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
  }
  ~OwnXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

struct StartTimes {
  std::vector<double> ours, bare, oursCpu, bareCpu;
};

StartTimes& Times() {
  static StartTimes times;
  return times;
}

std::vector<std::string> OurStart() {
  return {(BinFolder() / "moravella-labels").string(), "--quit-after-first-draw"};
}
std::vector<std::string> BareStart() { return {(BinFolder() / "bare_gtk_window").string()}; }

void BM_StartAlternately(benchmark::State& state) {
  for (auto _ : state) {
    const RunTime bare = TimedRun(BareStart());
    const RunTime ours = TimedRun(OurStart());
    if (bare.elapsed < 0 || ours.elapsed < 0) {
      state.SkipWithError("a start failed");
      return;
    }
    state.SetIterationTime(ours.elapsed);
    Times().bare.push_back(bare.elapsed);
    Times().ours.push_back(ours.elapsed);
    Times().bareCpu.push_back(bare.cpu);
    Times().oursCpu.push_back(ours.cpu);
  }
}
BENCHMARK(BM_StartAlternately)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// HOME and the XDG folders in a new temporary folder, removed at the end.
class FreshXdgHome {
 public:
  FreshXdgHome() {
    char pattern[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(pattern)) return;
    root_ = pattern;
    const std::pair<const char*, const char*> folders[] = {{"HOME", ""},
                                                           {"XDG_CONFIG_HOME", "config"},
                                                           {"XDG_DATA_HOME", "data"},
                                                           {"XDG_CACHE_HOME", "cache"},
                                                           {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& [variable, name] : folders) {
      const fs::path folder = root_ / name;
      fs::create_directories(folder);
      fs::permissions(folder, fs::perms::owner_all);
      setenv(variable, folder.c_str(), 1);
    }
  }
  ~FreshXdgHome() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }
  bool Made() const { return !root_.empty(); }

 private:
  fs::path root_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  FreshXdgHome home;
  OwnXServer server;
  if (!home.Made() || (!std::getenv("DISPLAY") && !server.Start())) {
    std::fprintf(stderr, "startup_bench: no fresh home or no X server\n");
    return 1;
  }
  // The first start seeds the application folder and the preferences: not timed.
  if (TimedRun(BareStart()).elapsed < 0 || TimedRun(OurStart()).elapsed < 0) {
    std::fprintf(stderr, "startup_bench: a program does not start\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (Times().ours.empty() || Times().bare.empty()) return 1;
  const double ours = Median(Times().ours), bare = Median(Times().bare);
  const double oursCpu = Median(Times().oursCpu), bareCpu = Median(Times().bareCpu);
  std::printf("median moravella-labels %.3f s (processor %.3f s)\n", ours, oursCpu);
  std::printf("median bare_gtk_window %.3f s (processor %.3f s)\n", bare, bareCpu);
  std::printf("ratio startup %.2f\nratio startup_cpu %.2f\n", ours / bare,
              bareCpu > 0 ? oursCpu / bareCpu : 0.0);
  return 0;
}
