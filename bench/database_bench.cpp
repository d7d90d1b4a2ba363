// The address database engine against SQLite on the same work, 32,000 generated address
// records: appended in one batch (SQLite: one transaction), the first 8,000 of them appended one
// at a time (SQLite: one autocommit insert each), the database closed and opened again (our index
// is rebuilt, SQLite makes its sort index again), a walk in sorted order, and a search for a text
// in any field ignoring case that only the last record holds, in file order and in sort order
// alike.
//
// Each run times both engines back to back, in turn one first and then the other, so that both
// meet the same load of the machine; an operation's figure is the median of its runs. SQLite
// runs with synchronous = OFF: like our engine it hands every change to the system at once and
// never waits for the disk. Ends with one line per operation: "ratio OPERATION OURS_OVER_SQLITE".
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "database/BaseConfig.h"
#include "database/QWBase.h"

namespace {

constexpr int kRecords = 32000;
constexpr int kSingleRecords = 8000;  // SQLite commits each one on its own: slow
constexpr int kRuns = 9;
constexpr const char* kNeedle = "zq-unique";

const char* const kColumns[] = {"first", "last", "company", "street", "city",
                                "state", "zip",  "phone",   "email"};
const SInt32 kFields[] = {kFieldFirstName, kFieldLastName,  kFieldCompany,
                          kFieldStreet,    kFieldCity,      kFieldState,
                          kFieldZipCode,   kFieldPhoneHome, kFieldEMail};
constexpr int kColumnCount = 9;

struct Address {
  std::string values[kColumnCount];
};

std::vector<Address> Generate() {
  const char* first[] = {"Anna",  "Ben",   "Carla", "David", "Eva",
                         "Frank", "Greta", "Hugo",  "Ines",  "Jon"};
  const char* last[] = {"Smith",  "Jones",  "Miller", "Brown",  "Davis",
                        "Garcia", "Wilson", "Moore",  "Taylor", "Clark"};
  const char* city[] = {"Springfield", "Portland", "Austin", "Salem",
                        "Madison",     "Denver",   "Boston"};
  const char* state[] = {"CA", "OR", "TX", "NY", "WA", "MA", "IL", "CO"};
  std::vector<Address> out(kRecords);
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
  for (int i = 0; i < kRecords; ++i) {
    Address& a = out[size_t(i)];
    a.values[0] = first[next() % 10];
    a.values[1] = std::string(last[next() % 10]) + std::to_string(next() % 1000);
    a.values[2] = i % 3 ? "" : "Company " + std::to_string(next() % 5000);
    a.values[3] = std::to_string(next() % 9999 + 1) + " Main Street";
    a.values[4] = city[next() % 7];
    a.values[5] = state[next() % 8];
    a.values[6] = std::to_string(10000 + next() % 89999);
    a.values[7] = "555-" + std::to_string(1000 + next() % 8999);
    a.values[8] = a.values[0] + "@example.com";
  }
  // The one the search finds: last in the file and, by its name, last in sort order, so that
  // both engines look at every record before they find it.
  out.back().values[1] = "Zeller";
  out.back().values[3] = "12 ZQ-Unique Road";
  return out;
}

const std::vector<Address>& Addresses() {
  static const std::vector<Address> addresses = Generate();
  return addresses;
}

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("database_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

using bench::Time;

// The timed operations of both engines are kept out of line, so that a profiler can collect
// each one alone (valgrind --toggle-collect='*Ours::Walk*').

// ---- Our engine ----

class Ours {
 public:
  explicit Ours(const char* name) {
    FSMakeFSSpecFromPath(Folder() / name, &spec_);
    sort_.fields = {kFieldLastName, kFieldFirstName, -1};
  }

  void Create() {
    base_ = std::make_unique<CQWBase>();
    base_->New(spec_);
    cfg_ = NewBaseCfg();
    cfg_.sort = sort_;
    SaveBaseCfg(base_->GetRefNum(), cfg_);
    base_->SetFirstPosition(kBaseCfgAreaSize);
    base_->SetSortField(sort_);
  }
  // In one batch, as SQLite's side is one transaction.
  [[gnu::noinline]] void AppendAll() {
    base_->BeginAppends();
    for (const Address& a : Addresses()) Append(a);
    base_->EndAppends();
  }
  // Each record to the file at once, as SQLite's side commits each insert.
  [[gnu::noinline]] void AppendEach() {
    for (int i = 0; i < kSingleRecords; ++i) Append(Addresses()[size_t(i)]);
  }
  void Close() {
    base_->BasePrefix(0, cfg_.prefix);
    SaveBaseCfg(base_->GetRefNum(), cfg_);
    base_->Close(true, false);
  }
  void Open() {
    base_ = std::make_unique<CQWBase>();
    base_->Open(spec_, fsRdWrPerm, 2);
    LoadBaseCfg(base_->GetRefNum(), cfg_, false);
    base_->BasePrefix(1, cfg_.prefix);
    base_->SetFirstPosition(kBaseCfgAreaSize);
    base_->SetSortField(cfg_.sort);
    base_->Setup(cfg_.viewCategories, cfg_.find);
  }
  // Opening rebuilds the index from the records file.
  [[gnu::noinline]] void Reopen() {
    Close();
    Open();
  }
  [[gnu::noinline]] SInt32 Walk() {
    SInt32 count = 0;
    if (base_->Go(0, false) == -1) return 0;
    for (++count; base_->Skip(false, 1, true, false) != -1;) ++count;
    return count;
  }
  // The number of the record found, -1 for none.
  [[gnu::noinline]] SInt32 Search() {
    TFindData find = cfg_.find;
    find.searchText[0] = UInt8(std::strlen(kNeedle));
    std::memcpy(find.searchText.data() + 1, kNeedle, find.searchText[0]);
    return base_->Find_Seach_Query(0, kWalkSearch, find);
  }

 private:
  void Append(const Address& a) {
    Str255 text;
    base_->Read(-1, -1, false, false);
    for (int c = 0; c < kColumnCount; ++c) {
      text[0] = UInt8(a.values[c].size());
      std::memcpy(text + 1, a.values[c].data(), text[0]);
      base_->Current().SetField(kFields[c], text);
    }
    base_->Update(false, false);
  }

  FSSpec spec_;
  TBaseSort sort_;
  TBaseData cfg_;
  std::unique_ptr<CQWBase> base_;
};

// ---- SQLite ----

class Lite {
 public:
  explicit Lite(const char* name) : path_((Folder() / name).string()) {}
  ~Lite() { Close(); }
  void Create() {
    Close();
    std::filesystem::remove(path_);
    Open();
    std::string columns;
    for (const char* c : kColumns)
      columns += std::string(columns.empty() ? "" : ", ") + c + " TEXT";
    Exec("CREATE TABLE people (" + columns + ")");
    // Our engine keeps its index in step as records are appended; so does SQLite here.
    CreateSortIndex();
  }
  [[gnu::noinline]] void AppendAll() {
    Exec("BEGIN");
    Insert(kRecords);
    Exec("COMMIT");
  }
  [[gnu::noinline]] void AppendEach() { Insert(kSingleRecords); }
  void Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }
  void Open() {
    sqlite3_open(path_.c_str(), &db_);
    Exec("PRAGMA synchronous = OFF");
  }
  // Opening makes the sort index again, as our open does.
  [[gnu::noinline]] void Reopen() {
    Close();
    Open();
    Exec("DROP INDEX IF EXISTS by_name");
    CreateSortIndex();
  }
  [[gnu::noinline]] int Walk() {
    return Count(
        "SELECT * FROM people ORDER BY lower(substr(last, 1, 1)) || substr(last, 2), first");
  }
  [[gnu::noinline]] int Search() {
    std::string where;
    for (const char* c : kColumns)
      where += std::string(where.empty() ? "" : " OR ") + c + " LIKE '%" + kNeedle + "%'";
    return Count("SELECT * FROM people WHERE " + where + " LIMIT 1");
  }

 private:
  // The first n addresses.
  void Insert(int n) {
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db_, "INSERT INTO people VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert,
                       nullptr);
    for (int i = 0; i < n; ++i) {
      const Address& a = Addresses()[size_t(i)];
      for (int c = 0; c < kColumnCount; ++c)
        sqlite3_bind_text(insert, c + 1, a.values[c].data(), int(a.values[c].size()),
                          SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
  }
  void CreateSortIndex() {
    Exec("CREATE INDEX by_name ON people (lower(substr(last, 1, 1)) || substr(last, 2), first)");
  }
  void Exec(const std::string& sql) { sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
  int Count(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < kColumnCount; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
      ++rows;
    }
    sqlite3_finalize(st);
    return rows;
  }

  std::string path_;
  sqlite3* db_ = nullptr;
};

// ---- Runs ----

// Seconds of every run of an operation, by engine.
struct Runs {
  std::vector<double> ours, lite;
};

std::map<std::string, Runs>& AllRuns() {
  static std::map<std::string, Runs> runs;
  return runs;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs both engines once per iteration, in turn first; each returns the seconds it took.
void Measure(benchmark::State& state, const char* op, const std::function<double()>& ours,
             const std::function<double()>& lite) {
  Runs& runs = AllRuns()[op];
  for (auto _ : state) {
    bool oursFirst = runs.ours.size() % 2 == 0;
    double a = 0, b = 0;
    if (oursFirst) {
      a = ours();
      b = lite();
    } else {
      b = lite();
      a = ours();
    }
    runs.ours.push_back(a);
    runs.lite.push_back(b);
    state.SetIterationTime(a);
  }
  state.counters["ours_median_ms"] = Median(runs.ours) * 1e3;
  state.counters["sqlite_median_ms"] = Median(runs.lite) * 1e3;
}

// A new database of each engine for every run; only the appends are timed.
void MeasureAppends(benchmark::State& state, const char* op, void (Ours::*ours)(),
                    void (Lite::*lite)()) {
  Measure(
      state, op,
      [&] {
        Ours db("Appends.dbl");
        db.Create();
        double t = Time([&] { (db.*ours)(); });
        db.Close();
        return t;
      },
      [&] {
        Lite db("appends.sqlite");
        db.Create();
        return Time([&] { (db.*lite)(); });
      });
}

void BM_Append(benchmark::State& state) {
  MeasureAppends(state, "append", &Ours::AppendAll, &Lite::AppendAll);
}

void BM_AppendSingle(benchmark::State& state) {
  MeasureAppends(state, "append-single", &Ours::AppendEach, &Lite::AppendEach);
}

// Both engines holding every record, open.
struct Filled {
  Ours ours{"Filled.dbl"};
  Lite lite{"filled.sqlite"};
  Filled() {
    ours.Create();
    ours.AppendAll();
    ours.Reopen();
    lite.Create();
    lite.AppendAll();
    lite.Reopen();
  }
  ~Filled() { ours.Close(); }
};

void BM_Reopen(benchmark::State& state) {
  Filled db;
  Measure(
      state, "reopen", [&] { return Time([&] { db.ours.Reopen(); }); },
      [&] { return Time([&] { db.lite.Reopen(); }); });
}

void BM_Walk(benchmark::State& state) {
  Filled db;
  auto check = [&](long n) {
    if (n != kRecords) state.SkipWithError("walk missed records");
  };
  Measure(
      state, "walk", [&] { return Time([&] { check(db.ours.Walk()); }); },
      [&] { return Time([&] { check(db.lite.Walk()); }); });
}

void BM_Search(benchmark::State& state) {
  Filled db;
  Measure(
      state, "search",
      [&] {
        return Time([&] {
          if (db.ours.Search() != kRecords - 1) state.SkipWithError("search missed the record");
        });
      },
      [&] {
        return Time([&] {
          if (db.lite.Search() != 1) state.SkipWithError("search missed the record");
        });
      });
}

#define LABELS_DB_BENCH(fn) \
  BENCHMARK(fn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns)
LABELS_DB_BENCH(BM_Append);
LABELS_DB_BENCH(BM_AppendSingle);
LABELS_DB_BENCH(BM_Reopen);
LABELS_DB_BENCH(BM_Walk);
LABELS_DB_BENCH(BM_Search);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Addresses();  // generated before any timing, not inside the first one
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* op : {"append", "append-single", "reopen", "walk", "search"}) {
    auto runs = AllRuns().find(op);
    if (runs == AllRuns().end()) continue;
    double lite = Median(runs->second.lite);
    if (lite > 0) std::printf("ratio %s %.2f\n", op, Median(runs->second.ours) / lite);
  }
  std::filesystem::remove_all(Folder());
  return 0;
}
