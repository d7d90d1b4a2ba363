// The address database engine against SQLite on the same work: 32,000 generated address
// records appended, the database closed and opened again (our index is rebuilt), a walk in
// sorted order, and a search for a text in any field ignoring case. Ends with one line per
// operation: "ratio OPERATION OURS_OVER_SQLITE".
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "database/BaseConfig.h"
#include "database/QWBase.h"

namespace {

constexpr int kRecords = 32000;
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
  out[kRecords - 10].values[3] = std::string("12 ZQ-Unique Road");  // the one the search finds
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

// ---- Our engine ----

class Ours {
 public:
  Ours() {
    FSMakeFSSpecFromPath(Folder() / "Bench.dbl", &spec_);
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
  // All in one go, as SQLite's side is one transaction.
  void AppendAll() {
    Str255 text;
    base_->BeginAppends();
    for (const Address& a : Addresses()) {
      base_->Read(-1, -1, false, false);
      for (int c = 0; c < kColumnCount; ++c) {
        text[0] = UInt8(a.values[c].size());
        std::memcpy(text + 1, a.values[c].data(), text[0]);
        base_->Current().SetField(kFields[c], text);
      }
      base_->Update(false, false);
    }
    base_->EndAppends();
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
  SInt32 Walk() {
    SInt32 count = 0;
    if (base_->Go(0, false) == -1) return 0;
    for (++count; base_->Skip(false, 1, true, false) != -1;) ++count;
    return count;
  }
  SInt32 Search() {
    TFindData find = cfg_.find;
    find.searchText[0] = UInt8(std::strlen(kNeedle));
    std::memcpy(find.searchText.data() + 1, kNeedle, find.searchText[0]);
    return base_->Find_Seach_Query(0, kWalkSearch, find);
  }
  SInt32 Count() const { return base_->GetNumRecords(); }

 private:
  FSSpec spec_;
  TBaseSort sort_;
  TBaseData cfg_;
  std::unique_ptr<CQWBase> base_;
};

// ---- SQLite ----

class Lite {
 public:
  ~Lite() { Close(); }
  void Create() {
    std::filesystem::remove(Path());
    Open();
    std::string columns;
    for (const char* c : kColumns)
      columns += std::string(columns.empty() ? "" : ", ") + c + " TEXT";
    Exec("CREATE TABLE people (" + columns + ")");
    // Our engine keeps its records in sort order as they are appended; so does SQLite here.
    CreateSortIndex();
  }
  void AppendAll() {
    Exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db_, "INSERT INTO people VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert,
                       nullptr);
    for (const Address& a : Addresses()) {
      for (int c = 0; c < kColumnCount; ++c)
        sqlite3_bind_text(insert, c + 1, a.values[c].data(), int(a.values[c].size()),
                          SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec("COMMIT");
  }
  void Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }
  // Opening builds the sort index, as our open does.
  void Open() {
    sqlite3_open(Path().c_str(), &db_);
    Exec("PRAGMA synchronous = NORMAL");
  }
  void Reopen() {
    Close();
    Open();
    Exec("DROP INDEX IF EXISTS by_name");
    CreateSortIndex();
  }
  void CreateSortIndex() {
    Exec("CREATE INDEX by_name ON people (lower(substr(last, 1, 1)) || substr(last, 2), first)");
  }
  int Walk() {
    return Count(
        "SELECT * FROM people ORDER BY lower(substr(last, 1, 1)) || substr(last, 2), first");
  }
  int Search() {
    std::string where;
    for (const char* c : kColumns)
      where += std::string(where.empty() ? "" : " OR ") + c + " LIKE '%" + kNeedle + "%'";
    return Count("SELECT * FROM people WHERE " + where + " LIMIT 1");
  }

 private:
  static std::string Path() { return (Folder() / "bench.sqlite").string(); }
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
  sqlite3* db_ = nullptr;
};

using bench::Record;
using bench::Time;

void BM_OursAppend(benchmark::State& state) {
  for (auto _ : state) {
    Ours db;
    db.Create();
    Record("ours append", state, Time([&] { db.AppendAll(); }));
    db.Close();
  }
}

void BM_SqliteAppend(benchmark::State& state) {
  for (auto _ : state) {
    Lite db;
    db.Create();
    Record("sqlite append", state, Time([&] { db.AppendAll(); }));
  }
}

void BM_OursReopen(benchmark::State& state) {
  Ours db;
  db.Create();
  db.AppendAll();
  db.Close();
  for (auto _ : state) {
    Record("ours reopen", state, Time([&] {
             db.Open();
             db.Close();
           }));
  }
}

void BM_SqliteReopen(benchmark::State& state) {
  Lite db;
  db.Create();
  db.AppendAll();
  for (auto _ : state) Record("sqlite reopen", state, Time([&] { db.Reopen(); }));
}

void BM_OursWalk(benchmark::State& state) {
  Ours db;
  db.Create();
  db.AppendAll();
  db.Close();
  db.Open();
  for (auto _ : state) {
    SInt32 n = 0;
    Record("ours walk", state, Time([&] { n = db.Walk(); }));
    if (n != kRecords) state.SkipWithError("walk missed records");
  }
  db.Close();
}

void BM_SqliteWalk(benchmark::State& state) {
  Lite db;
  db.Create();
  db.AppendAll();
  db.Reopen();
  for (auto _ : state) {
    int n = 0;
    Record("sqlite walk", state, Time([&] { n = db.Walk(); }));
    if (n != kRecords) state.SkipWithError("walk missed records");
  }
}

void BM_OursSearch(benchmark::State& state) {
  Ours db;
  db.Create();
  db.AppendAll();
  db.Close();
  db.Open();
  for (auto _ : state) {
    SInt32 n = -1;
    Record("ours search", state, Time([&] { n = db.Search(); }));
    if (n == -1) state.SkipWithError("search found nothing");
  }
  db.Close();
}

void BM_SqliteSearch(benchmark::State& state) {
  Lite db;
  db.Create();
  db.AppendAll();
  db.Reopen();
  for (auto _ : state) {
    int n = 0;
    Record("sqlite search", state, Time([&] { n = db.Search(); }));
    if (n != 1) state.SkipWithError("search found nothing");
  }
}

#define LABELS_DB_BENCH(fn) \
  BENCHMARK(fn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)
LABELS_DB_BENCH(BM_OursAppend);
LABELS_DB_BENCH(BM_SqliteAppend);
LABELS_DB_BENCH(BM_OursReopen);
LABELS_DB_BENCH(BM_SqliteReopen);
LABELS_DB_BENCH(BM_OursWalk);
LABELS_DB_BENCH(BM_SqliteWalk);
LABELS_DB_BENCH(BM_OursSearch);
LABELS_DB_BENCH(BM_SqliteSearch);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Addresses();  // generated before any timing, not inside the first one
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::PrintRatios({"append", "reopen", "walk", "search"}, "sqlite");
  std::filesystem::remove_all(Folder());
  return 0;
}
