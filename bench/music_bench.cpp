// The music library reader against Python's plistlib on the same work, over a generated
// library of 20,000 tracks and 50 playlists written by plistlib: listing the playlists, and
// loading a 2,000-track playlist (name, artist, album and time of each track). Every request
// reads and parses the whole file on both sides; a child python3 times its own work. Ends with
// one line per operation: "ratio OPERATION OURS_OVER_PLISTLIB".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchTiming.h"
#include "app/CTunesXMLSupport.h"
#include "app/CiTunesBrowser.h"

namespace {

namespace fs = std::filesystem;

// Generate pastes these numbers into the Python script, and the benchmarks check their results
// against the same constants. random.sample raises an error when asked for more ids than there
// are, so kTracks must be at least kLoadedTracks and at least 400, the most another playlist can
// draw.
constexpr int kTracks = 20000;
constexpr int kPlaylists = 50;
constexpr int kLoadedTracks = 2000;
// Must equal the name the script gives playlist 0: "Playlist %02d" with p = 0 gives "Playlist 00".
constexpr const char* kLoadedPlaylist = "Playlist 00";

// Writes the library: tracks with the keys a music player writes, playlist 0 with 2,000 tracks
// spread over the library, the others with a few hundred each.
constexpr const char* kGenerate = R"(
import datetime, plistlib, random, sys
random.seed(7)
words = ["Blue", "Night", "River", "Song", "Light", "Dance", "Rain", "Heart", "City", "Road"]
def title(n):
    return " ".join(random.choice(words) for _ in range(n))
added = datetime.datetime(2020, 1, 1)
tracks = {}
for i in range(1, %d + 1):
    tracks[str(i)] = {
        "Track ID": i, "Name": title(3), "Artist": title(2), "Album Artist": title(2),
        "Album": title(2), "Genre": random.choice(["Jazz", "Rock", "Pop", "Folk"]),
        "Kind": "MPEG audio file", "Size": random.randint(2000000, 9000000),
        "Total Time": random.randint(60000, 600000), "Track Number": i %% 20 + 1,
        "Year": 1950 + i %% 70, "Date Modified": added, "Date Added": added,
        "Bit Rate": 256, "Sample Rate": 44100, "Play Count": i %% 9,
        "Persistent ID": "%%016X" %% (i * 7919), "Track Type": "File",
        "Location": "file:///music/%%d.mp3" %% i,
    }
playlists = []
for p in range(%d):
    count = %d if p == 0 else random.randint(100, 400)
    ids = random.sample(range(1, %d + 1), count)
    playlists.append({"Name": "Playlist %%02d" %% p, "Playlist ID": 1000 + p,
                      "Playlist Persistent ID": "%%016X" %% p, "All Items": True,
                      "Playlist Items": [{"Track ID": t} for t in ids]})
library = {"Major Version": 1, "Minor Version": 1, "Application Version": "12.0",
           "Tracks": tracks, "Playlists": playlists}
with open(sys.argv[1], "wb") as f:
    plistlib.dump(library, f)
)";

// Does one request as our reader does it and prints the seconds it took.
constexpr const char* kPlistlibWork = R"(
import plistlib, sys, time
op, path, name = sys.argv[1], sys.argv[2], sys.argv[3]
start = time.perf_counter()
with open(path, "rb") as f:
    library = plistlib.load(f)
if op == "playlists":
    result = [p["Name"] for p in library.get("Playlists", []) if "Name" in p]
else:
    tracks = library["Tracks"]
    playlist = next(p for p in library["Playlists"] if p.get("Name") == name)
    result = []
    for item in playlist.get("Playlist Items", []):
        t = tracks.get(str(item["Track ID"]))
        if t is not None:
            result.append((t.get("Name", ""), t.get("Artist", ""), t.get("Album", ""),
                           str(t.get("Total Time", ""))))
print(time.perf_counter() - start, len(result))
)";

// The static's initialiser runs on the first call alone, so the folders, the settings file and the
// environment change are made once and later calls return the same path. Generate makes that first
// call from main, before any benchmark runs.
fs::path Folder() {
  static const fs::path folder = [] {
    fs::path p = fs::temp_directory_path() / ("music_bench_" + std::to_string(getpid()));
    fs::create_directories(p / "config");
    fs::create_directories(p / "Music" / "iTunes");
    std::ofstream(p / "config" / "user-dirs.dirs")
        << "XDG_MUSIC_DIR=\"" << (p / "Music").string() << "\"\n";
    // Neither reader benchmark passes a path, so the library has to be found through the
    // environment: this variable leads to user-dirs.dirs, which names our Music folder. The final
    // 1 replaces a value the user already has.
    setenv("XDG_CONFIG_HOME", (p / "config").c_str(), 1);
    return p;
  }();
  return folder;
}

fs::path Library() { return Folder() / "Music" / "iTunes" / "iTunes Music Library.xml"; }

// A file that cannot be opened leaves the stream failed, which gives false. The stream closes on
// return, so python3 finds the whole script on disk.
bool WriteScript(const fs::path& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return bool(out);
}

bool Generate() {
  char script[4096];
  // The arguments fill the %d marks in order: track count, playlist count, size of playlist 0, and
  // the track count again as the range to sample from. Each %% comes out as a single % for Python,
  // so track 1 gets the persistent ID 0000000000001EEF (7919 in hex). Text beyond the buffer would
  // be cut off.
  std::snprintf(script, sizeof script, kGenerate, kTracks, kPlaylists, kLoadedTracks, kTracks);
  fs::path file = Folder() / "generate.py";
  return WriteScript(file, script) &&
         std::system(("python3 '" + file.string() + "' '" + Library().string() + "'").c_str()) == 0;
}

// The seconds plistlib took for one request, and how many items it found; negative on failure.
double PlistlibSeconds(const char* op, long* found) {
  fs::path file = Folder() / "work.py";
  // Written as it stands, not through snprintf, so a % in this script would not need doubling.
  if (!WriteScript(file, kPlistlibWork)) return -1;
  std::string command = "python3 '" + file.string() + "' " + op + " '" + Library().string() +
                        "' '" + kLoadedPlaylist + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  double seconds = -1;
  // A child that stops on an exception prints no result line, so fewer than two values are read
  // and the time stays negative.
  if (std::fscanf(pipe, "%lf %ld", &seconds, found) != 2) seconds = -1;
  // pclose also waits for the child; a non-zero exit discards even a time that was read.
  return pclose(pipe) == 0 ? seconds : -1;
}

using bench::Record;
using bench::Time;

void BM_OursPlaylists(benchmark::State& state) {
  for (auto _ : state) {
    size_t n = 0;
    // The unnamed reader lives until the end of the full expression, so the size is copied into n
    // before it goes.
    Record("ours playlists", state, Time([&] { n = CTunesXMLSupport().GetPlaylists()->size(); }));
    if (n != kPlaylists) state.SkipWithError("playlists missing");
  }
}

void BM_OursLoadPlaylist(benchmark::State& state) {
  CiTunesBrowser browser(PaneInfo{}, nullptr);
  for (auto _ : state) {
    Record("ours load_playlist", state, Time([&] { browser.SetData(kLoadedPlaylist); }));
    // One browser serves all iterations, so the exact count also catches tracks left over from the
    // previous load: a second load that appended would give 4,000.
    if (browser.GetTrackCount() != kLoadedTracks) state.SkipWithError("tracks missing");
  }
}

// op selects the branch in the Python script, where anything but "playlists" loads the playlist.
// key joins the side's name to the operation name that main passes to PrintRatios.
void Plistlib(benchmark::State& state, const char* op, const char* key, long expected) {
  for (auto _ : state) {
    long found = 0;
    double seconds = PlistlibSeconds(op, &found);
    // Checked before Record, so a failed or incomplete run adds no time.
    if (seconds < 0 || found != expected) {
      state.SkipWithError("plistlib failed");
      break;
    }
    Record(key, state, seconds);
  }
}

void BM_PlistlibPlaylists(benchmark::State& state) {
  Plistlib(state, "playlists", "plistlib playlists", kPlaylists);
}

void BM_PlistlibLoadPlaylist(benchmark::State& state) {
  // All 2,000 are expected because the playlist's ids are drawn from existing tracks, and the
  // script drops none of them.
  Plistlib(state, "load_playlist", "plistlib load_playlist", kLoadedTracks);
}

// The fixed count keeps the library from repeating a benchmark with growing iteration counts to
// find a suitable one.
#define LABELS_MUSIC_BENCH(fn) \
  BENCHMARK(fn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)
LABELS_MUSIC_BENCH(BM_OursPlaylists);
LABELS_MUSIC_BENCH(BM_PlistlibPlaylists);
LABELS_MUSIC_BENCH(BM_OursLoadPlaylist);
LABELS_MUSIC_BENCH(BM_PlistlibLoadPlaylist);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!Generate()) {
    std::fprintf(stderr, "music_bench: python3 could not write the library\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::PrintRatios({"playlists", "load_playlist"}, "plistlib");
  std::error_code ec;
  // With the error_code overload a failed removal does not throw, so the results still end in exit
  // status 0.
  fs::remove_all(Folder(), ec);
  return 0;
}
