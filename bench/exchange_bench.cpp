// The vCard exchange against python3-vobject and the delimited text against Python's csv module,
// on the same records: 32,000 generated records written as a vCard file and as a comma-separated
// file, each read back into field values, and the same records written again. The peer,
// bench/exchange_peer.py under the system's python3, times itself (best of three); this program
// takes its best of three too. Ends with "ratio vcard_read R", "ratio vcard_write R",
// "ratio csv_read R" and "ratio csv_write R", our time over the peer's.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "addressbook/exchange/CExportText.h"
#include "addressbook/exchange/CImportVCard.h"
#include "addressbook/exchange/CVCard.h"
#include "addressbook/exchange/UFileRecord.h"
#include "platform/Files.h"

namespace {

constexpr int kRecords = 32000;

// Only the path is made here, once, with the process id in it so that runs at the same time keep
// apart; main creates the directory before it writes the files.
std::filesystem::path Folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("exchange_bench_" + std::to_string(getpid()));
  return folder;
}

std::filesystem::path CardFile() { return Folder() / "cards.vcf"; }
std::filesystem::path TextFile() { return Folder() / "rows.csv"; }

// Mac Roman names with accents, addresses, numbers, a two-line note; a small picture on
// every sixteenth record.
const std::vector<TExchangeRecord>& Records() {
  // Built on the first call, which is main writing the card file, so no timed section pays for
  // generating the records.
  static const std::vector<TExchangeRecord> records = [] {
    const char* first[] = {"Zo\x91", "J\x9Frgen", "Ann", "Ren\x8E", "Li", "Fran\x8Dois"};
    // The last name is split into two literals because a hex escape takes every hex digit after
    // it: "\x92a" would be read as one escape, swallowing the letter a.
    const char* last[] = {"M\x9Fller",
                          "O'Hara",
                          "Smith",
                          "Dubois, Jr.",
                          "Nguyen",
                          "Garc\x92"
                          "a"};
    std::vector<TExchangeRecord> out(kRecords);
    for (int i = 0; i < kRecords; ++i) {
      TExchangeRecord& r = out[size_t(i)];
      std::string n = std::to_string(i);
      // The month runs from 01 to 12 and is padded to two digits: i = 8 gives "20240915", i = 9
      // gives "20241015".
      r[kFieldDate] =
          "2024" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "15";
      r[kFieldFirstName] = first[i % 6];
      // The last name moves on only every sixth record, so 36 records in a row go through all
      // pairs of first and last name: i = 7 takes first[1] and last[1].
      r[kFieldLastName] = last[(i / 6) % 6];
      r[kFieldCompany] = "Firm " + n + " & Partners";
      // The semicolon is a separator in a vCard, as the comma in "Dubois, Jr." is in the delimited
      // text, so the data holds characters that clash with each format's own syntax.
      r[kFieldTitle] = "Manager; Sales";
      r[kFieldStreet] = n + " Main Street";
      r[kFieldCity] = "Springfield";
      r[kFieldState] = "IL";
      r[kFieldZipCode] = std::to_string(60000 + i % 9999);
      r[kFieldCountry] = "USA";
      r[kFieldPhoneHome] = "+1 217 555 " + n;
      r[kFieldPhoneWork] = "+1 217 556 " + n;
      r[kFieldEMail] = "person" + n + "@example.com";
      r[kFieldWWW] = "https://example.com/people/" + n;
      r[kFieldNote] = "Met at the fair, " + n + ".\rCall in spring.";
      if (i % 16 == 0) {
        // Filled with the low byte of i, so i = 16 and i = 272 both give bytes of 16. The replace
        // below overwrites the first four bytes, leaving the size at 604.
        r[kFieldImage].assign(604, char(i));
        r[kFieldImage].replace(0, 4, "\xFF\xD8\xFF\xE0", 4);
      }
      r.categories = {i % 2 ? "Friends" : "Clients"};
    }
    return out;
  }();
  return records;
}

// Serves twice: main writes its result as the input of the vCard reads, and BM_VCardWrite times
// it.
std::string WriteAll() {
  std::string out;
  for (const TExchangeRecord& r : Records()) CVCard::WriteVCard(r, out);
  return out;
}

// Every text field but the picture, comma-separated (the export's separator item 2).
std::string WriteAllText() {
  TExchangeContext context;
  // Counted from zero, so 1 is the second item. BM_CsvRead gives its reader the same 1; the two
  // have to change together.
  context.textSeparator = 1;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
    if (id != kFieldImage) context.textFields.push_back(id);
  CExportText writer(context);
  std::string out;
  // Incremented before each call, so the first record is written as row 1.
  SInt32 row = 0;
  for (const TExchangeRecord& r : Records()) writer.WriteRecord(r, ++row, out);
  return out;
}

std::map<std::string, double>& Best() {
  static std::map<std::string, double> best;
  return best;
}

// The benchmark library gets every iteration's time, while Best() keeps the smallest per key for
// the ratios: 0.5, 0.4 and 0.6 seconds leave 0.4.
void Keep(const std::string& key, benchmark::State& state, double seconds) {
  state.SetIterationTime(seconds);
  // emplace stores the time only when the key is new; otherwise it leaves the old value, which is
  // then lowered if this run was faster.
  auto [it, added] = Best().emplace(key, seconds);
  if (!added) it->second = std::min(it->second, seconds);
}

template <typename F>
double Time(F f) {
  auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_VCardRead(benchmark::State& state) {
  FSSpec spec;
  FSMakeFSSpecFromPath(CardFile(), &spec);
  for (auto _ : state) {
    size_t values = 0;
    // Opening, parsing and closing the file all count as reading; only making the file spec stays
    // outside the timing.
    Keep("vcard_read", state, Time([&] {
           SInt16 ref = 0;
           FSpOpenDF(&spec, fsRdPerm, &ref);
           FileSource bytes(ref);
           CImportVCard reader(bytes, TExchangeContext());
           TExchangeRecord r;
           // Any result other than a record ends the loop, not just the end of the file.
           while (reader.ReadRecord(r) == EReadResult::record)
             for (const std::string& value : r.fields) values += !value.empty();
           FSClose(ref);
         }));
    // Counting the non-empty values gives the parsed fields a use and shows up a read that yielded
    // nothing, whose short time would otherwise pass for a good one.
    if (values == 0) state.SkipWithError("no values read");
  }
}

void BM_VCardWrite(benchmark::State& state) {
  for (auto _ : state) {
    size_t size = 0;
    // The finished string is a temporary inside the lambda, so freeing it is timed as well; only
    // its size gets out.
    Keep("vcard_write", state, Time([&] { size = WriteAll().size(); }));
    benchmark::DoNotOptimize(size);
  }
}

void BM_CsvRead(benchmark::State& state) {
  FSSpec spec;
  FSMakeFSSpecFromPath(TextFile(), &spec);
  for (auto _ : state) {
    size_t values = 0;
    Keep("csv_read", state, Time([&] {
           SInt16 ref = 0;
           FSpOpenDF(&spec, fsRdPerm, &ref);
           FileSource bytes(ref);
           UFileRecord reader(bytes);
           // Must match the separator that WriteAllText chose, or the rows would not split into
           // their fields.
           reader.SetDelemiter(short(1));
           while (reader.ReadNextRecord())
             for (SInt32 k = 0; k < reader.GetCountItem(); ++k) values += !reader.Item(k).empty();
           FSClose(ref);
         }));
    if (values == 0) state.SkipWithError("no values read");
  }
}

void BM_CsvWrite(benchmark::State& state) {
  for (auto _ : state) {
    size_t size = 0;
    Keep("csv_write", state, Time([&] { size = WriteAllText().size(); }));
    benchmark::DoNotOptimize(size);
  }
}

// The count is fixed at three so that Keep picks the best of as many runs as the peer does. Manual
// time makes the library report the seconds passed to SetIterationTime.
BENCHMARK(BM_VCardRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VCardWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The peer's "read S" and "write S", or nothing when it could not run.
std::map<std::string, double> Peer() {
  std::map<std::string, double> times;
  std::string command =
      "/usr/bin/python3 " LABELS_SOURCE_DIR "/bench/exchange_peer.py " + CardFile().string() + " " +
      TextFile().string();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return times;
  // Room for the 31 characters that the scan below allows, plus the terminating zero. The scan
  // stops at the first pair that does not parse, so a command that prints nothing leaves the map
  // empty.
  char name[32];
  double seconds = 0;
  while (std::fscanf(pipe, "%31s %lf", name, &seconds) == 2) times[name] = seconds;
  pclose(pipe);
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::filesystem::create_directories(Folder());
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // benchmark opens it. Binary mode keeps the bytes as they were written.
  std::ofstream(CardFile(), std::ios::binary) << WriteAll();
  std::ofstream(TextFile(), std::ios::binary) << WriteAllText();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Has to run while the folder still exists, since the peer reads the same two files.
  std::map<std::string, double> peer = Peer();
  // Our keys from Keep on the left, the names the peer prints on the right; the vCard pair
  // differs.
  const std::pair<const char*, const char*> ops[] = {{"vcard_read", "read"},
                                                      {"vcard_write", "write"},
                                                      {"csv_read", "csv_read"},
                                                      {"csv_write", "csv_write"}};
  for (auto [op, peerName] : ops) {
    // Looked up with find, so an operation missing on either side, such as one filtered out on the
    // command line, prints no line. Ours at 1.2 s against 4.8 s prints 0.250.
    auto ours = Best().find(op);
    auto theirs = peer.find(peerName);
    if (ours != Best().end() && theirs != peer.end() && theirs->second > 0)
      std::printf("ratio %s %.3f\n", op, ours->second / theirs->second);
  }
  std::filesystem::remove_all(Folder());
  return 0;
}
