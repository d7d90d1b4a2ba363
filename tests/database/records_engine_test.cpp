#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "database/BaseFilesCheck.h"
#include "database/QWBaseDocument.h"
#include "foundation/TextCompare.h"
#include "platform/FileFaults.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

using namespace basetest;

namespace {

constexpr int kRecords = 1000;

// Mac Roman: 0x9F u-umlaut, 0x83 E-acute, 0x8E e-acute, 0x96 n-tilde.
const std::vector<std::string> kLastNames = {"Smith",
                                             "smith",
                                             "M\x9Fller",
                                             "Mueller",
                                             "\x83tienne",
                                             "etienne",
                                             "Pe\x96"
                                             "a",
                                             "Pena",
                                             "O'Brien",
                                             "van Dyke",
                                             "Zimmer",
                                             "Abbott",
                                             "",
                                             std::string(30, 'W'),
                                             "Nguyen",
                                             "Garc\x92"
                                             "a",
                                             "Lee"};
const std::vector<std::string> kCities = {"Springfield", "Portland", "Ren\x8E",
                                          "Austin",      "",         "Salem"};
const std::vector<std::string> kStates = {"CA", "OR", "TX", "NY", "WA", "MA", "IL"};

using Person = TestRecord;

// 150 records share ZIP 12345 (a five-digit group), 50 more begin 1234 (a three-digit group
// with the rest of 123), the others spread; some fields empty or at their maximum length.
Person MakePerson(int i) {
  Person p;
  p.last = kLastNames[size_t(i) % kLastNames.size()];
  p.first = i % 50 == 0 ? "" : "First" + std::to_string(i);
  p.street = i % 97 == 0  ? std::string(100, 'S')
             : i % 7 == 0 ? "PO BOX " + std::to_string(100 + i)
                          : std::to_string(i + 1) + " Main St";
  p.city = kCities[size_t(i) % kCities.size()];
  p.state = kStates[size_t(i / 3) % kStates.size()];
  if (i < 150)
    p.zip = "12345";
  else if (i < 200)
    p.zip = "1234" + std::to_string(i % 10);
  else
    p.zip = std::to_string(20000 + (i * 7919) % 70000) + (i % 4 == 0 ? "-6789" : "");
  p.bits = i % 8;
  if (i == 1) p.bits = 0;  // "Selected" (bit 0) on 499 records
  if (i % 9 == 0) p.note = "Note of record " + std::to_string(i);
  return p;
}

void Store(CQWBase& base, const Person& p) {
  ASSERT_EQ(AppendRecord(base, p, false), kUpdateAppended);
}

// The records of the selection in index order, by their FirstName (unique but for empties).
std::vector<std::string> Walk(CQWBase& base, SInt32 field = kFieldFirstName) {
  std::vector<std::string> out;
  if (base.GetNumRecords() == 0) return out;
  base.Go(0, false);
  out.push_back(Field(base.Current(), field));
  while (base.Skip(false, 1, true, false) != -1) out.push_back(Field(base.Current(), field));
  return out;
}

std::string Fold(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = char(MacRomanUpper(MacRomanBaseLetter(UInt8(c))));
  return out;
}

class ThousandRecords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db_ = new TestBase();
    db_->Create();
    for (int i = 0; i < kRecords; ++i) {
      people_.push_back(MakePerson(i));
      Store(*db_->base, people_.back());
    }
    db_->Close();
    ASSERT_TRUE(db_->Open());
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
    people_.clear();
  }
  void SetUp() override {
    db_->cfg.sort = TBaseSort{};
    db_->cfg.find = TFindData{};
    db_->cfg.find.findCategories = db_->cfg.find.selectCategories =
        db_->cfg.find.queryCategories = {1};
    db_->cfg.viewCategories = {1};
    Sort(db_->cfg.sort);
    TakeAlerts();
  }
  void Sort(const TBaseSort& sort) {
    db_->cfg.sort = sort;
    base().SetSortField(sort);
    db_->Rebuild();
  }
  static CQWBase& base() { return *db_->base; }

  // The FirstNames of the people that pass, in insertion order.
  template <typename Pred>
  static std::vector<std::string> Expected(Pred pass) {
    std::vector<std::string> out;
    for (const Person& p : people_)
      if (pass(p)) out.push_back(p.first);
    return out;
  }

  static TestBase* db_;
  static std::vector<Person> people_;
};

TestBase* ThousandRecords::db_ = nullptr;
std::vector<Person> ThousandRecords::people_;

TEST_F(ThousandRecords, ReopenRebuildsTheSelectionWithEveryRecord) {
  EXPECT_EQ(base().GetNumRecords(), kRecords);
  EXPECT_EQ(base().GetAllRecords(), kRecords);
  EXPECT_EQ(base().GetNumDelRecords(), 0);
  EXPECT_EQ(Walk(base()), Expected([](const Person&) { return true; }));
  // Without sort fields the index keeps the order of the file.
  base().Go(0, true);
  EXPECT_EQ(base().CurrentPosition(), kBaseCfgAreaSize);
}

// Each sort setting orders the records by their keys: the fields' texts (a blank behind a
// value shorter than its maximum), the first character in lower case, as unsigned bytes;
// records of equal keys stay in the order they were added.
TEST_F(ThousandRecords, SortsByEachSortSetting) {
  struct Case {
    std::array<SInt32, 3> fields;
    bool descending;
  };
  const Case cases[] = {{{kFieldLastName, -1, -1}, false},
                        {{kFieldCity, kFieldLastName, -1}, false},
                        {{kFieldZipCode, -1, -1}, false},
                        {{kFieldState, kFieldCity, kFieldLastName}, false},
                        {{kFieldLastName, -1, -1}, true}};
  for (const Case& c : cases) {
    TBaseSort sort;
    sort.fields = c.fields;
    sort.descending = c.descending;
    Sort(sort);
    std::vector<std::pair<std::string, int>> keyed;
    for (size_t i = 0; i < people_.size(); ++i) {
      const Person& p = people_[i];
      std::string key;
      for (SInt32 id : c.fields) {
        if (id == -1) continue;
        std::string v = id == kFieldLastName ? p.last
                        : id == kFieldCity   ? p.city
                        : id == kFieldState  ? p.state
                                             : p.zip;
        key += v;
        if (SInt32(v.size()) < BaseFieldID2Len(id)) key += ' ';
        if (UInt8(key[0]) < 128) key[0] = char(std::tolower(UInt8(key[0])));
      }
      keyed.emplace_back(key, int(i));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      int cmp = std::memcmp(a.first.c_str(), b.first.c_str(),
                            std::min(a.first.size(), b.first.size()) + 1);
      return cmp != 0 ? cmp < 0 : a.second < b.second;
    });
    if (c.descending) std::reverse(keyed.begin(), keyed.end());
    std::vector<std::string> expected;
    for (const auto& k : keyed) expected.push_back(people_[size_t(k.second)].first);
    EXPECT_EQ(Walk(base()), expected)
        << "first sort field " << c.fields[0] << (c.descending ? " descending" : "");
  }
}

TEST_F(ThousandRecords, FindSearchAndQueryWalkToEveryMatch) {
  auto collect = [](short kind, const TFindData& find) {
    std::vector<std::string> found;
    SInt32 n = base().Find_Seach_Query(0, kind, find);
    while (n != -1) {
      found.push_back(Field(base().Current(), kFieldFirstName));
      n = base().Find_Seach_Query(1, kind, find);
    }
    return found;
  };

  TFindData find = db_->cfg.find;
  SetText(find.findStrings[kFieldLastName - 1].data(), "MULLER");  // accents and case ignored
  SetText(find.findStrings[kFieldCity - 1].data(), "ren");
  EXPECT_EQ(collect(kWalkFind, find), Expected([](const Person& p) {
              return Fold(p.last).find("MULLER") != std::string::npos &&
                     Fold(p.city).find("REN") != std::string::npos;
            }));

  find = db_->cfg.find;
  SetText(find.searchText.data(), "box 10");
  std::vector<std::string> boxes = collect(kWalkSearch, find);
  EXPECT_EQ(boxes, Expected([](const Person& p) {
              return Fold(p.street).find("BOX 10") != std::string::npos;
            }));
  EXPECT_FALSE(boxes.empty());

  // Backward from the last match finds the one before it.
  ASSERT_GE(boxes.size(), 2u);
  base().Find_Seach_Query(0, kWalkSearch, find);
  while (base().Find_Seach_Query(1, kWalkSearch, find) != -1) {}
  EXPECT_NE(base().Find_Seach_Query(2, kWalkSearch, find), -1);
  EXPECT_EQ(Field(base().Current(), kFieldFirstName), boxes[boxes.size() - 2]);
}

TEST_F(ThousandRecords, QueryConditionsSelectTheirRecords) {
  using Test = bool (*)(const std::string&);
  struct Case {
    SInt32 field;
    SInt32 condition;
    const char* text;
    Test pass;
  };
  const Case cases[] = {
      {kFieldLastName, 0, "SM",
       [](const std::string& v) { return v.size() >= 2 && Fold(v.substr(0, 2)) == "SM"; }},
      {kFieldLastName, 1, "ER",
       [](const std::string& v) { return v.size() >= 2 && Fold(v.substr(v.size() - 2)) == "ER"; }},
      // Accents count for conditions 0 to 3: "\x9F" (u-umlaut) is not "u".
      {kFieldLastName, 2, "\x9F",
       [](const std::string& v) { return v.find('\x9F') != std::string::npos; }},
      {kFieldLastName, 3, "e",
       [](const std::string& v) {
         return v.find('e') == std::string::npos && v.find('E') == std::string::npos;
       }},
      {kFieldCity, 4, "P",
       [](const std::string& v) {
         return CompareText(v.data(), long(v.size()), "P", 1, true, true) > 0;
       }},
      {kFieldCity, 5, "P",
       [](const std::string& v) {
         return CompareText(v.data(), long(v.size()), "P", 1, true, true) < 0;
       }},
      {kFieldLastName, 6, "5", [](const std::string& v) { return v.size() == 5; }},
      {kFieldLastName, 7, "5", [](const std::string& v) { return v.size() != 5; }},
      {kFieldLastName, 8, "5", [](const std::string& v) { return v.size() > 5; }},
      {kFieldLastName, 9, "5", [](const std::string& v) { return v.size() < 5; }},
      {kFieldFirstName, 10, "", [](const std::string& v) { return v.empty(); }},
      {kFieldFirstName, 11, "", [](const std::string& v) { return !v.empty(); }},
      {kFieldFirstName, 42, "", [](const std::string&) { return true; }},
  };
  for (const Case& c : cases) {
    db_->cfg.find.operation = 3;
    db_->cfg.find.queryField = c.field;
    db_->cfg.find.queryCondition = c.condition;
    SetText(db_->cfg.find.queryText.data(), c.text);
    db_->Rebuild();
    std::vector<std::string> expected;
    for (const Person& p : people_) {
      const std::string& v = c.field == kFieldLastName ? p.last
                             : c.field == kFieldCity   ? p.city
                                                       : p.first;
      if (c.pass(v)) expected.push_back(p.first);
    }
    EXPECT_EQ(Walk(base()), expected) << "condition " << c.condition;
    EXPECT_EQ(base().GetNumRecords(), SInt32(expected.size()));
  }
}

TEST_F(ThousandRecords, OperationDigitsCombineSelectionStringsAndQuery) {
  TFindData& find = db_->cfg.find;
  find.operation = 31;  // the selection strings, then the query
  SetText(find.selectStrings[kFieldState - 1].data(), "or");
  find.queryField = kFieldLastName;
  find.queryCondition = 0;
  SetText(find.queryText.data(), "s");
  db_->Rebuild();
  EXPECT_EQ(Walk(base()), Expected([](const Person& p) {
              return p.state == "OR" && Fold(p.last).rfind("S", 0) == 0;
            }));
}

TEST_F(ThousandRecords, CategorySelectionsCombineSelectedByAndOthersByOr) {
  struct Case {
    CategorySelection selection;
    bool (*pass)(SInt32 bits);
  };
  const Case cases[] = {
      {{0, 1}, [](SInt32 b) { return (b & 1) != 0; }},
      {{0, 1, 0, 1}, [](SInt32 b) { return (b & 1) && (b & 4); }},
      {{0, 0, 1, 1}, [](SInt32 b) { return (b & 6) != 0; }},
      {{0}, [](SInt32) { return true; }},
  };
  for (const Case& c : cases) {
    db_->cfg.viewCategories = c.selection;
    db_->Rebuild();
    EXPECT_EQ(Walk(base()), Expected([&](const Person& p) { return c.pass(p.bits); }));
  }
  db_->cfg.viewCategories = {0, 1};
  db_->Rebuild();
  EXPECT_EQ(base().GetNumRecords(), 499);
}

TEST_F(ThousandRecords, SetClearAndInvertCategoriesOfTheSelection) {
  auto bitsInOrder = [] {
    std::vector<SInt32> bits;
    base().Go(0, false);
    do bits.push_back(base().Current().GetProp());
    while (base().Skip(false, 1, true, false) != -1);
    return bits;
  };
  std::vector<SInt32> before = bitsInOrder();
  CategorySelection second{0, 0, 1};  // category 2: bit 1
  base().OperCategories(second, kCategorySet);
  std::vector<SInt32> set = bitsInOrder();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(set[i], before[i] | 2);
  base().OperCategories(second, kCategoryClear);
  std::vector<SInt32> cleared = bitsInOrder();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(cleared[i], before[i] & ~2);
  base().OperCategories(second, kCategoryInvert);
  base().OperCategories(second, kCategoryInvert);
  EXPECT_EQ(bitsInOrder(), cleared);
  // Categories text that outgrows its slack moves the record; the selection still holds all.
  CategorySelection many{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  base().OperCategories(many, kCategorySet);
  for (SInt32 bits : bitsInOrder()) EXPECT_EQ(bits, 0x3FFF);
  EXPECT_EQ(base().GetNumRecords(), kRecords);
  // Put the generated bits back for the other tests.
  base().OperCategories(many, kCategoryClear);
  base().Go(0, true);
  for (SInt32 n = 0; n < kRecords; ++n) {
    base().Read_n(n, false, true);
    std::string first = Field(base().Current(), kFieldFirstName);
    auto it = std::find_if(people_.begin(), people_.end(),
                           [&](const Person& p) { return p.first == first; });
    base().Current().SetProp(it->bits);
    base().Update(false, false);
  }
}

// Marks of the presort: the first key character of each record in index order. Presorted
// keys no longer match the keys built from the records, so the index is walked itself.
std::vector<char> Marks(CQWBase& base, std::vector<std::string>* zips,
                        std::vector<std::string>* states = nullptr) {
  std::vector<char> marks;
  std::vector<ENTRY> entries;
  ENTRY e;
  base.GetIndex().first_key();
  while (base.GetIndex().next_key(&e) == 1) entries.push_back(e);
  for (const ENTRY& entry : entries) {
    marks.push_back(entry.key[0]);
    base.Read(entry.recordPos, -1, false, false);
    zips->push_back(Field(base.Current(), kFieldZipCode));
    if (states) states->push_back(Field(base.Current(), kFieldState));
  }
  return marks;
}

TEST_F(ThousandRecords, PresortGroupsFiveDigitThenThreeDigitZipCodes) {
  TBaseSort sort;
  sort.mailSort = 1;
  Sort(sort);
  ASSERT_EQ(base().GetNumRecords(), kRecords);
  std::vector<std::string> zips;
  std::vector<char> marks = Marks(base(), &zips);
  EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end()));
  std::map<std::string, int> five, three;
  for (const std::string& z : zips) ++five[z.substr(0, 5)];
  for (size_t i = 0; i < zips.size(); ++i) {
    bool bigFive = five[zips[i].substr(0, 5)] >= 10;
    EXPECT_EQ(marks[i] == '0', bigFive) << zips[i];
    if (!bigFive) ++three[zips[i].substr(0, 3)];
  }
  // 150 records of 12345 and 5 of the three-digit group that also read 12345.
  EXPECT_EQ(std::count(marks.begin(), marks.end(), '0'), 155);
  for (size_t i = 0; i < zips.size(); ++i) {
    if (marks[i] == '0') continue;
    EXPECT_EQ(marks[i] == '1', three[zips[i].substr(0, 3)] >= 10) << zips[i];
  }
  EXPECT_EQ(std::count(marks.begin(), marks.end(), '2'), 0);
  // Within each part, ZIP order.
  for (size_t i = 1; i < zips.size(); ++i) {
    if (marks[i] == marks[i - 1]) {
      EXPECT_LE(zips[i - 1], zips[i]);
    }
  }
}

TEST_F(ThousandRecords, PresortByStateGroupsTheRemainingRecordsOfLargeStates) {
  db_->cfg.viewCategories = {0, 1};  // 499 records: enough for mode 2 (200)
  TBaseSort sort;
  sort.mailSort = 2;
  Sort(sort);
  ASSERT_EQ(base().GetNumRecords(), 499);
  std::vector<std::string> zips, stateOf;
  std::vector<char> marks = Marks(base(), &zips, &stateOf);
  EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end()));
  EXPECT_GT(std::count(marks.begin(), marks.end(), '2'), 0);
  // State groups: every record marked '2' shares its State with at least 9 others marked '2'.
  std::map<std::string, int> states;
  for (size_t i = 0; i < marks.size(); ++i)
    if (marks[i] == '2') ++states[stateOf[i]];
  for (const auto& [state, count] : states) EXPECT_GE(count, 10) << state;
  EXPECT_TRUE(TakeAlerts().empty());
}

TEST_F(ThousandRecords, RefusedPresortKeepsTheSelection) {
  db_->cfg.viewCategories = {0, 1};  // 499 records: one short of mode 1
  TBaseSort sort;
  sort.fields = {kFieldLastName, -1, -1};
  Sort(sort);
  std::vector<std::string> before = Walk(base());
  sort.mailSort = 1;
  Sort(sort);
  std::vector<std::string> alerts = TakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "This presort needs at least 500 records.");
  EXPECT_EQ(base().GetNumRecords(), 499);
  EXPECT_EQ(Walk(base()), before);
  EXPECT_EQ(base().GetSortField().mailSort, 0);
}

TEST_F(ThousandRecords, QuickFindByTypedPrefixes) {
  TBaseSort sort;
  sort.fields = {kFieldLastName, -1, -1};
  Sort(sort);
  TFastFindData data;
  data.on[kFieldLastName - 1] = 1;
  SetText(data.prefix[kFieldLastName - 1].data(), "Mu");
  SInt32 n = base().Fast_Find(data, true);
  ASSERT_NE(n, -1);
  EXPECT_EQ(Fold(Field(base().Current(), kFieldLastName)).substr(0, 2), "MU");
  data.on[kFieldFirstName - 1] = 1;
  SetText(data.prefix[kFieldFirstName - 1].data(), "first999");
  n = base().Fast_Find(data, true);
  EXPECT_EQ(n, -1);  // no Mueller or M\x9Fller has that first name
  SetText(data.prefix[kFieldLastName - 1].data(), "Le");
  SetText(data.prefix[kFieldFirstName - 1].data(), "first16");
  n = base().Fast_Find(data, true);
  ASSERT_NE(n, -1);
  EXPECT_EQ(Field(base().Current(), kFieldFirstName), "First16");  // before First169: added first
}

// ---- A database of its own per test ----

class EngineDocument : public QWBaseDocument {
 public:
  void DamageBaseCfg(SInt16) override { ++damaged; }
  SInt32 GetFFindFieldsOrder(SInt32 n) override { return order2FieldID(n, kViewEntry); }
  CQWBase* GetBase() override { return base; }
  SInt32 GetRowCount() override { return base ? base->GetNumRecords() : 0; }
  short SortBase(short, short) override { return 0; }
  const Str31* GetUserFieldNames() override { return nullptr; }
  int damaged = 0;
  CQWBase* base = nullptr;
};

class Engine : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Create();
    TBaseSort sort;
    sort.fields = {kFieldLastName, -1, -1};
    db.base->SetSortField(sort);
    TakeAlerts();
  }
  void Add(const std::string& last, const std::string& first) {
    db.base->Read(-1, -1, false, false);
    SetField(db.base->Current(), kFieldLastName, last);
    SetField(db.base->Current(), kFieldFirstName, first);
    ASSERT_EQ(db.base->Update(true, true), kUpdateAppended);
  }
  TestBase db;
};

TEST_F(Engine, FirstRecordLandsAtTheFirstPositionWithNumberZero) {
  Add("Baker", "Ann");
  EXPECT_EQ(db.base->CurrentPosition(), kBaseCfgAreaSize);
  EXPECT_EQ(db.base->CurrentNumber(), 0);
  Add("Adams", "Bob");
  EXPECT_EQ(db.base->CurrentNumber(), 0);
  db.base->Read_n(1, false, true);
  EXPECT_EQ(Field(db.base->Current(), kFieldLastName), "Baker");
}

TEST_F(Engine, AppendsHeldTogetherReachTheFileBeforeAnyReadAndAtTheirEnd) {
  auto onDisk = [&] { return SInt32(std::filesystem::file_size(db.dir / "Addresses.dbl")); };
  Add("Adams", "Ann");
  EXPECT_EQ(onDisk(), db.base->FileLength());  // one append on its own is written at once

  db.base->BeginAppends();
  SInt32 first = db.base->FileLength();
  for (int i = 0; i < 50; ++i) Add("Name" + std::to_string(i), "x");
  EXPECT_LT(onDisk(), db.base->FileLength());
  std::vector<UInt8> image(static_cast<size_t>(db.base->Current().GetBufferSize()));
  db.base->Read_if(first, image.data(), -1);
  EXPECT_EQ(image[0], kRecordMarker);
  EXPECT_EQ(onDisk(), db.base->FileLength());  // written before the read

  for (int i = 50; i < 100; ++i) Add("Name" + std::to_string(i), "x");
  SInt32 last = db.base->CurrentPosition();
  EXPECT_EQ(db.base->EndAppends(), noErr);
  // A second opening of the file sees the last record whole.
  SInt16 ref = 0;
  ASSERT_EQ(FSpOpenDF(&db.spec, fsRdPerm, &ref), noErr);
  SInt32 count = db.base->FileLength() - last;
  std::vector<UInt8> stored(static_cast<size_t>(count));
  EXPECT_EQ(FSReadAt(ref, last, &count, stored.data()), noErr);
  FSClose(ref);
  EXPECT_EQ(stored[0], kRecordMarker);
  EXPECT_EQ(BCSize(stored.data()), SInt64(stored.size()));

  db.base->BeginAppends();
  Add("Zimmer", "Zoe");  // held back until the close
  db.Close();
  ASSERT_TRUE(db.Open());
  EXPECT_EQ(db.base->GetNumRecords(), 102);
  EXPECT_EQ(Walk(*db.base, kFieldLastName).back(), "Zimmer");
}

TEST_F(Engine, UpdateReportsWhatChanged) {
  for (const char* name : {"Adams", "Baker", "Clark"}) Add(name, "x");
  db.base->Read_n(0, false, true);
  SetField(db.base->Current(), kFieldCity, "");
  EXPECT_EQ(db.base->Update(true, true), kUpdateNone);
  SetField(db.base->Current(), kFieldState, "NY");  // grows past its slack of 0
  SInt32 before = db.base->CurrentPosition();
  EXPECT_EQ(db.base->Update(true, true), kUpdateGrown);
  EXPECT_NE(db.base->CurrentPosition(), before);  // not the last image: moved to the end
  EXPECT_EQ(db.base->GetNumDelRecords(), 1);
  // The last image in the file grows where it is.
  SInt32 last = db.base->CurrentPosition();
  SetField(db.base->Current(), kFieldState, "NYC");
  EXPECT_EQ(db.base->Update(true, true), kUpdateGrown);
  EXPECT_EQ(db.base->CurrentPosition(), last);
  // Shrinking frees slack and changes nothing else.
  SetField(db.base->Current(), kFieldState, "N");
  EXPECT_EQ(db.base->Update(true, true), kUpdateInPlace);
  SetField(db.base->Current(), kFieldLastName, "Zimmermann");
  EXPECT_EQ(db.base->Update(true, true), kUpdateGrownSort);
  EXPECT_EQ(db.base->CurrentNumber(), 2);
  db.base->Read_n(2, false, true);
  SetField(db.base->Current(), kFieldLastName, "Ab");
  EXPECT_EQ(db.base->Update(true, true), kUpdateSortField);
  EXPECT_EQ(db.base->CurrentNumber(), 0);
  EXPECT_EQ(db.base->GetNumRecords(), 3);
}

TEST_F(Engine, MovedRecordLeavesADeletedCopyWithoutMemoLinks) {
  Add("Adams", "x");
  db.base->Current().setFieldValue(kFieldNote, "A note", kValueCString, 2, 0);
  ASSERT_EQ(db.base->Update(true, true), kUpdateGrown);
  Add("Baker", "y");
  db.base->Read_n(0, false, true);
  SInt32 old = db.base->CurrentPosition();
  SetField(db.base->Current(), kFieldCity, "Springfield");
  ASSERT_EQ(db.base->Update(true, true), kUpdateGrown);
  SInt32 moved = db.base->CurrentPosition();
  EXPECT_GT(moved, old);
  db.base->Read(old, -1, false, false);
  EXPECT_TRUE(db.base->IsDelete());
  EXPECT_EQ(db.base->Current().getMemoFPos(kFieldNote), 0);
  db.base->Read(moved, -1, false, false);
  SInt32 length = 0;
  Handle note = db.base->Current().getFieldValue(kFieldNote, &length, false);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(std::string(*note, size_t(length)), "A note");
  DisposeHandle(note);
}

TEST_F(Engine, DeleteMovesToTheNextRecordOrTheOneBefore) {
  for (const char* name : {"Adams", "Baker", "Clark"}) Add(name, "x");
  db.base->Read_n(1, false, true);
  EXPECT_EQ(db.base->Delete(true), 1);
  EXPECT_EQ(Field(db.base->Current(), kFieldLastName), "Clark");
  EXPECT_EQ(db.base->CurrentNumber(), 1);
  EXPECT_EQ(db.base->Delete(true), 1);  // the last: the one before becomes current
  EXPECT_EQ(Field(db.base->Current(), kFieldLastName), "Adams");
  EXPECT_EQ(db.base->CurrentNumber(), 0);
  SInt32 adams = db.base->CurrentPosition();
  EXPECT_EQ(db.base->Delete(true), 1);
  EXPECT_EQ(db.base->CurrentPosition(), -1);
  EXPECT_EQ(db.base->GetNumRecords(), 0);
  EXPECT_EQ(db.base->GetNumDelRecords(), 3);
  EXPECT_EQ(db.base->UnDelete(adams), 1);
  EXPECT_EQ(db.base->GetNumRecords(), 1);
  EXPECT_EQ(db.base->UnDelete(adams), 0);  // no longer deleted
}

TEST_F(Engine, SkipStopsAtTheEnds) {
  for (const char* name : {"A", "B", "C", "D", "E"}) Add(name, "x");
  db.base->Read_n(3, false, true);
  EXPECT_EQ(db.base->Skip(true, 5, true, false), -1);
  EXPECT_EQ(Field(db.base->Current(), kFieldLastName), "E");
  EXPECT_EQ(db.base->CurrentNumber(), 4);
  EXPECT_NE(db.base->Skip(true, -4, true, false), -1);
  EXPECT_EQ(Field(db.base->Current(), kFieldLastName), "A");
  EXPECT_EQ(db.base->Skip(true, -1, true, false), -1);
  EXPECT_EQ(db.base->CurrentNumber(), 0);
}

// The search looks at a record's field bytes as one text: a place that runs from one field into
// the next, or lies in a field the data-entry view does not show, is no match, and the search
// goes on behind it.
TEST_F(Engine, SearchCountsATextOnlyInsideOneShownField) {
  // Each record named in its Country field, which none of the texts reach.
  const std::vector<std::pair<SInt32, std::string>> cases[] = {
      {{kFieldCountry, "A"}, {kFieldFirstName, "zq-u"}, {kFieldLastName, "nique"}},  // across
      {{kFieldCountry, "B"}, {kFieldImagePath, "ZQ-UNIQUE"}},                        // not shown
      {{kFieldCountry, "C"}, {kFieldEMail, "zq-uniq"}, {kFieldImagePath, "ue"}},     // into it
      {{kFieldCountry, "D"}, {kFieldFirstName, "zq"}, {kFieldUser6, "x Zq-Unique"}},
      {{kFieldCountry, "E"}, {kFieldUser6, "zq-uniqu"}},  // cut by the end of the bytes
  };
  for (const auto& fields : cases) {
    db.base->Read(-1, -1, false, false);
    for (const auto& [id, text] : fields) SetField(db.base->Current(), id, text);
    ASSERT_EQ(db.base->Update(true, true), kUpdateAppended);
  }
  TFindData find = db.cfg.find;
  SetText(find.searchText.data(), "zq-unique");
  std::vector<std::string> found;
  for (SInt32 n = db.base->Find_Seach_Query(0, kWalkSearch, find); n != -1;
       n = db.base->Find_Seach_Query(1, kWalkSearch, find))
    found.push_back(Field(db.base->Current(), kFieldCountry));
  EXPECT_EQ(found, std::vector<std::string>{"D"});
}

// A long search reads the records file once in file order instead of each record where the
// index leads. Forward from the first record, from one in the middle and backward from the
// last, it stops at exactly the records that reading each one in sort order finds: none of
// those deleted with the text in them, the one that grew and moved behind the others, the one
// that runs across the end of the file's first 64 KB page, and matches among the first steps
// (looked at one by one) as far from them.
TEST_F(Engine, ALongSearchStopsWhereReadingEachRecordFindsTheText) {
  constexpr int kCount = 1500;
  const std::string match = "12 ZQ-Unique Road", nearMiss = "12 ZQ-Uniqux Road";
  std::vector<SInt32> positions;
  for (int i = 0; i < kCount; ++i) {
    db.base->Read(-1, -1, false, false);
    CQWRecord& r = db.base->Current();
    // Names that sort far from the order of the file; lengths that vary.
    SetField(r, kFieldLastName, "Name" + std::to_string((i * 7919) % kCount));
    SetField(r, kFieldFirstName, "F" + std::to_string(i));
    SetField(r, kFieldStreet, i % 97 == 5 ? match : nearMiss);
    SetField(r, kFieldCity, std::string(size_t(i % 23), 'c'));
    ASSERT_EQ(db.base->Update(true, true), kUpdateAppended);
    positions.push_back(db.base->CurrentPosition());
  }
  ASSERT_GT(db.base->FileLength(), 65536);
  // Makes record i (in file order) the one in work.
  auto workOn = [&](int i) {
    db.base->Go(0, true);
    while (db.base->CurrentPosition() != positions[size_t(i)])
      ASSERT_NE(db.base->Skip(true, 1, true, true), -1);
  };
  auto setStreet = [&](int i, const std::string& street, SInt32 cityLength) {
    workOn(i);
    SetField(db.base->Current(), kFieldStreet, street);
    SetField(db.base->Current(), kFieldCity, std::string(size_t(cityLength), 'c'));
    db.base->Update(true, true);
  };
  const int across =
      int(std::upper_bound(positions.begin(), positions.end(), 65536) - positions.begin()) - 1;
  setStreet(across, match, across % 23);  // in place: as long as before
  EXPECT_EQ(db.base->CurrentPosition(), positions[size_t(across)]);
  setStreet(5, match, 60);  // grows: moves to the end of the file
  EXPECT_EQ(db.base->CurrentPosition() + db.base->Current().GetBCSize(), db.base->FileLength());
  for (int i : {5 + 97 * 3, 5 + 97 * 7}) {
    workOn(i);
    ASSERT_EQ(db.base->Delete(true), 1);
  }

  // What reading each record in sort order finds, by FirstName.
  std::vector<std::string> expected;
  db.base->Go(0, false);
  do {
    if (Field(db.base->Current(), kFieldStreet) == match)
      expected.push_back(Field(db.base->Current(), kFieldFirstName));
  } while (db.base->Skip(false, 1, true, false) != -1);
  ASSERT_GE(expected.size(), 12u);
  EXPECT_NE(std::find(expected.begin(), expected.end(), "F" + std::to_string(across)),
            expected.end());

  TFindData find = db.cfg.find;
  SetText(find.searchText.data(), "zq-unique");
  auto walk = [&](short direction) {
    std::vector<std::string> found;
    while (db.base->Find_Seach_Query(direction, kWalkSearch, find) != -1) {
      found.push_back(Field(db.base->Current(), kFieldFirstName));
      if (direction == 0) direction = 1;
    }
    return found;
  };
  EXPECT_EQ(walk(0), expected);
  const SInt32 last = db.base->GetNumRecords() - 1;
  db.base->Go(last, true);
  std::vector<std::string> backward(expected.rbegin(), expected.rend());
  if (Field(db.base->Current(), kFieldStreet) == match) backward.erase(backward.begin());
  EXPECT_EQ(walk(2), backward);
  // From the middle on, the matches behind it.
  db.base->Go(last / 2, true);
  std::vector<std::string> behind;
  for (SInt32 n = last / 2 + 1; n <= last; ++n) {
    db.base->Go(n, false);
    if (Field(db.base->Current(), kFieldStreet) == match)
      behind.push_back(Field(db.base->Current(), kFieldFirstName));
  }
  db.base->Go(last / 2, true);
  EXPECT_EQ(walk(1), behind);
}

TEST_F(Engine, RefusesTheRecordAfterTheLimit) {
  TBasePrefix prefix;
  prefix.liveRecords = kMaxLiveRecords;
  db.base->BasePrefix(1, prefix);
  db.base->Read(-1, -1, false, false);
  SetField(db.base->Current(), kFieldLastName, "One too many");
  EXPECT_EQ(db.base->Append(false, false), -1);
  std::vector<std::string> alerts = TakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "The database is full: it cannot hold more than 32,000 records.");
  EXPECT_EQ(db.base->FileLength(), kBaseCfgAreaSize);
}

// A store whose write fails (a full disk) leaves the records file, the counts and the index as
// they were, and says so; the next store goes on, and the counts saved at closing are what the
// file holds, as the next opening measures.
TEST_F(Engine, AFailedAppendLeavesFileCountsAndIndexAsTheyWere) {
  for (const char* name : {"Adams", "Baker"}) Add(name, "x");
  auto bytes = [&] { return testsupport::ReadFileText(db.dir / "Addresses.dbl"); };
  filefaults::Reset();
  Add("Clark", "x");
  const long writes = filefaults::Calls(filefaults::Op::write);  // the image's is the last
  ASSERT_GT(writes, 0);
  const std::string before = bytes();
  TakeAlerts();

  filefaults::Reset();
  filefaults::FailCall(filefaults::Op::write, writes, dskFulErr);
  db.base->Read(-1, -1, false, false);
  SetField(db.base->Current(), kFieldLastName, "Dunn");
  EXPECT_EQ(db.base->Update(true, true), kUpdateNone);
  filefaults::Reset();
  EXPECT_EQ(TakeAlerts().size(), 1u) << "the full disk is reported";
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(db.base->GetAllRecords(), 3);
  EXPECT_EQ(db.base->GetNumRecords(), 3);
  EXPECT_EQ(Walk(*db.base, kFieldLastName), (std::vector<std::string>{"Adams", "Baker", "Clark"}));
  EXPECT_FALSE(db.base->WriteFailed()) << "undone: nothing differs from the counts";

  Add("Evans", "x");
  db.Close();
  SInt16 ref = 0;
  ASSERT_EQ(FSpOpenDF(&db.spec, fsRdPerm, &ref), noErr);
  TBaseData cfg;
  ASSERT_EQ(LoadBaseCfg(ref, cfg, false), kBaseCfgAreaSize);
  const BaseFilesCheck check = BaseFilesCheck::Measure(ref, kBaseCfgAreaSize, -1);
  FSClose(ref);
  EXPECT_EQ(check.images, 4);
  EXPECT_TRUE(check.Matches(cfg.prefix)) << check.Describe(cfg.prefix);
}

// Bad images in the records area: each damages the database at once, and every walk over the
// area ends instead of stalling on them.
TEST_F(Engine, BadImagesDamageTheDatabaseAndEndTheWalk) {
  struct Case {
    const char* what;
    void (*spoil)(std::vector<UInt8>& image);
  };
  const Case cases[] = {
      {"marker", [](std::vector<UInt8>& i) { i[0] = 0x00; }},
      {"slack below the header",
       [](std::vector<UInt8>& i) { be::PutU32(i.data() + 4, UInt32(-1000)); }},
      {"length over the maximum", [](std::vector<UInt8>& i) { i[8 + kFieldState - 1] = 200; }},
      {"cut short", [](std::vector<UInt8>& i) { i.resize(60); }},
  };
  for (const Case& c : cases) {
    TestBase local;
    local.Create();
    EngineDocument doc;
    local.base = std::make_unique<CQWBase>(&doc);
    local.base->Close(true, false);
    ASSERT_EQ(local.base->Open(local.spec, fsRdWrPerm, 2), noErr);
    local.base->SetFirstPosition(kBaseCfgAreaSize);
    local.base->Read(-1, -1, false, false);
    SetField(local.base->Current(), kFieldLastName, "Good");
    ASSERT_EQ(local.base->Update(false, false), kUpdateAppended);
    SInt32 end = local.base->FileLength();
    CQWRecord bad;
    SetField(bad, kFieldLastName, "Bad");
    SetField(bad, kFieldStreet, std::string(100, 's'));
    std::vector<UInt8> image;
    bad.StoreImage(&image);
    c.spoil(image);
    local.base->Write_if(end, image.data(), SInt32(image.size()));
    TakeAlerts();
    local.base->Setup({1}, TFindData{});
    EXPECT_TRUE(local.base->IsDamaged()) << c.what;
    EXPECT_EQ(doc.damaged, 1) << c.what;
    EXPECT_EQ(local.base->GetNumRecords(), 0) << c.what;
    local.base->Read(end, -1, false, false);
    EXPECT_EQ(local.base->Current().GetFlags(), 0xFF) << c.what;
    std::vector<std::string> alerts = TakeAlerts();
    EXPECT_FALSE(alerts.empty()) << c.what;
    local.base->Close(true, false);
  }
}

// A damaged record count in the configuration block asks for no more room than the file's
// records can need (the count times the key length overflowed 32 bits).
TEST(RecordsEngine, ADamagedCountNeitherOverflowsNorRefusesTheSelection) {
  TestBase db;
  db.Create();
  for (int i = 0; i < 5; ++i) Store(*db.base, MakePerson(i));
  db.Close();
  SInt16 ref = 0;
  ASSERT_EQ(FSpOpenDF(&db.spec, fsRdWrPerm, &ref), noErr);
  TBaseData cfg;
  ASSERT_EQ(LoadBaseCfg(ref, cfg, false), kBaseCfgAreaSize);
  cfg.prefix.allRecords = 0x7FFFFFFF;
  ASSERT_EQ(SaveBaseCfg(ref, cfg), noErr);
  FSClose(ref);
  TakeAlerts();
  ASSERT_TRUE(db.Open());
  EXPECT_EQ(db.base->GetNumRecords(), 5);
  EXPECT_TRUE(TakeAlerts().empty());
}

// ---- Closing with packing ----

class Packing : public ::testing::Test {
 protected:
  // `records` records; every other one of the first 2 * `deleted` is deleted.
  explicit Packing(int records = 300, int deleted = 120) : records_(records), deleted_(deleted) {}

  void SetUp() override {
    db.Create();
    for (int i = 0; i < records_; ++i) {
      Person p = MakePerson(i);
      p.first = "P" + std::to_string(i);
      Store(*db.base, p);
      people.push_back(p);
    }
    db.base->SetSortField(TBaseSort{});
    db.Rebuild();
    for (int i = 0; i < 2 * deleted_; i += 2) {
      ASSERT_NE(FindFirst(people[size_t(i)].first), -1);
      ASSERT_EQ(db.base->Delete(true), 1);
    }
    TakeAlerts();
  }
  SInt32 FindFirst(const std::string& first) {
    TFindData find;
    find.findCategories = {1};
    SetText(find.findStrings[kFieldFirstName - 1].data(), first);
    SInt32 n = db.base->Find_Seach_Query(0, kWalkFind, find);
    while (n != -1 && Field(db.base->Current(), kFieldFirstName) != first)
      n = db.base->Find_Seach_Query(1, kWalkFind, find);
    return n;
  }
  // Every live record and its memo, in file order.
  std::vector<std::string> Contents() {
    std::vector<std::string> out;
    if (db.base->GetNumRecords() == 0) return out;
    db.base->Go(0, false);
    do {
      std::string line = Field(db.base->Current(), kFieldFirstName) + "|" +
                         Field(db.base->Current(), kFieldZipCode);
      SInt32 length = 0;
      if (Handle note = db.base->Current().getFieldValue(kFieldNote, &length, false)) {
        line += "|" + std::string(*note, size_t(length));
        DisposeHandle(note);
      }
      out.push_back(line);
    } while (db.base->Skip(false, 1, true, false) != -1);
    return out;
  }
  int records_, deleted_;
  TestBase db;
  std::vector<Person> people;
};

TEST_F(Packing, CloseDropsDeletedRecordsAndKeepsEveryMemo) {
  std::vector<std::string> before = Contents();
  ASSERT_EQ(before.size(), 180u);
  auto size = std::filesystem::file_size(db.Path(".dbl"));
  db.Close();
  EXPECT_LT(std::filesystem::file_size(db.Path(".dbl")), size);
  EXPECT_FALSE(std::filesystem::exists(db.Path(".pkd")));
  EXPECT_FALSE(std::filesystem::exists(db.Path(".pkm")));
  ASSERT_TRUE(db.Open());
  EXPECT_EQ(Contents(), before);
  EXPECT_EQ(db.base->GetAllRecords(), 180);
  EXPECT_EQ(db.base->GetNumDelRecords(), 0);
  EXPECT_TRUE(TakeAlerts().empty());
}

TEST_F(Packing, FewerThanAHundredDeletedRecordsAreKept) {
  // Restore 21 of them: 99 deleted stay.
  SInt32 pos = kBaseCfgAreaSize;
  int restored = 0;
  std::vector<UInt8> image(static_cast<size_t>(db.base->Current().GetBufferSize()));
  while (restored < 21) {
    SInt32 next = db.base->Read_if(pos, image.data(), -1);
    if (image[1] & kRecordDeleted) restored += db.base->UnDelete(pos);
    pos = next;
  }
  EXPECT_EQ(db.base->GetNumDelRecords(), 99);
  auto size = std::filesystem::file_size(db.Path(".dbl"));
  db.Close();
  EXPECT_EQ(std::filesystem::file_size(db.Path(".dbl")), size);
}

TEST_F(Packing, AFailedPackLeavesTheDatabaseAsItWas) {
  std::vector<std::string> before = Contents();
  // The packed records file cannot be made where a folder of its name stands.
  std::filesystem::create_directory(db.Path(".pkd"));
  testsupport::WriteFileBytes(db.Path(".pkd") / "x", {1});
  auto size = std::filesystem::file_size(db.Path(".dbl"));
  db.Close();
  EXPECT_EQ(std::filesystem::file_size(db.Path(".dbl")), size);
  std::filesystem::remove_all(db.Path(".pkd"));
  ASSERT_TRUE(db.Open());
  EXPECT_EQ(Contents(), before);
  EXPECT_EQ(db.base->GetNumDelRecords(), 120);
}

TEST_F(Packing, OpenFinishesAPackCutShortAfterItsFilesWereComplete) {
  std::vector<std::string> before = Contents();
  db.Close();  // packed
  // The packed pair as it stood before the renames, and a later state in its place.
  std::filesystem::copy_file(db.Path(".dbl"), db.dir / "records");
  std::filesystem::copy_file(db.Path(".mbl"), db.dir / "memos");
  ASSERT_TRUE(db.Open());
  Person extra = MakePerson(5);
  extra.first = "Extra";
  Store(*db.base, extra);
  db.Close();
  std::filesystem::rename(db.dir / "records", db.Path(".pkd"));
  std::filesystem::rename(db.dir / "memos", db.Path(".pkm"));
  ASSERT_TRUE(db.Open());
  EXPECT_EQ(Contents(), before);
  EXPECT_FALSE(std::filesystem::exists(db.Path(".pkd")));
  EXPECT_FALSE(std::filesystem::exists(db.Path(".pkm")));
}

TEST_F(Packing, OpenDiscardsAPackedMemoFileWithoutItsRecords) {
  std::vector<std::string> before = Contents();
  db.Close();
  testsupport::WriteFileBytes(db.Path(".pkm"), {1, 2, 3});
  ASSERT_TRUE(db.Open());
  EXPECT_EQ(Contents(), before);
  EXPECT_FALSE(std::filesystem::exists(db.Path(".pkm")));
}

// A close that packs, failed in turn at each of its reads, writes, flushes and renames (a full
// or failing disk) or killed there. Each trial starts from the files as they stood before the
// close; afterwards the database must open with every live record and memo.
class PackFaults : public Packing {
 public:
  PackFaults() : Packing(204, 100) {}

  void SetUp() override {
    Packing::SetUp();
    db.Rebuild();  // the cached records written back: the files hold everything
    before = Contents();
    for (const char* ending : {".dbl", ".mbl"})
      std::filesystem::copy_file(db.Path(ending), saved / ending);
    db.Close();
  }
  void TearDown() override { filefaults::Reset(); }

  void RestoreFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(db.dir.path()))
      std::filesystem::remove_all(entry.path());
    for (const char* ending : {".dbl", ".mbl"})
      std::filesystem::copy_file(saved / ending, db.Path(ending));
  }
  // The database open on the files as they were before the close.
  void Reopen() {
    RestoreFiles();
    ASSERT_TRUE(db.Open());
  }
  // How many calls of `op` a close makes.
  long Points(filefaults::Op op) {
    Reopen();
    filefaults::Reset();
    EXPECT_EQ(db.base->Close(true, false), noErr);
    long calls = filefaults::Calls(op);
    EXPECT_GT(calls, 0);
    return calls;
  }
  void ExpectWhole() {
    filefaults::Reset();
    ASSERT_TRUE(db.Open());
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(db.base->Close(true, false), noErr);
    EXPECT_FALSE(std::filesystem::exists(db.Path(".pkd")));
    EXPECT_FALSE(std::filesystem::exists(db.Path(".pkw")));
  }

  testsupport::TempDir saved;
  std::vector<std::string> before;
};

struct FaultKind {
  filefaults::Op op;
  OSErr error;
  const char* name;
};
const FaultKind kFaultKinds[] = {{filefaults::Op::read, ioErr, "read"},
                                 {filefaults::Op::write, dskFulErr, "write"},
                                 {filefaults::Op::flush, ioErr, "flush"},
                                 {filefaults::Op::rename, ioErr, "rename"}};

// Runs `trial` at every call of each kind that a close makes.
template <typename Trial>
void AtEveryPoint(PackFaults& test, Trial trial) {
  for (const FaultKind& kind : kFaultKinds) {
    long points = test.Points(kind.op);
    for (long k = 1; k <= points; ++k) {
      SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(k) + " of " +
                   std::to_string(points));
      trial(kind, k);
    }
  }
}

TEST_F(PackFaults, AFailureAnywhereIsReportedAndLosesNothing) {
  AtEveryPoint(*this, [&](const FaultKind& kind, long k) {
    Reopen();
    filefaults::Reset();
    filefaults::FailCall(kind.op, k, kind.error);
    EXPECT_NE(db.base->Close(true, false), noErr);
    ExpectWhole();
  });
}

TEST_F(PackFaults, AKillAnywhereLosesNothing) {
  AtEveryPoint(*this, [&](const FaultKind& kind, long k) {
    RestoreFiles();
    pid_t child = fork();
    if (child == 0) {
      if (!db.Open()) _exit(2);
      filefaults::Reset();
      filefaults::ExitAtCall(kind.op, k);
      db.base->Close(true, false);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), filefaults::kExitStatus);
    ExpectWhole();
  });
}

// A pack cut short before its commit leaves its packed records under their working name.
TEST_F(Packing, OpenThrowsAwayAPackThatWasNotCommitted) {
  std::vector<std::string> before = Contents();
  db.Close();
  testsupport::WriteFileBytes(db.Path(".pkw"), std::vector<uint8_t>(700, 0));
  testsupport::WriteFileBytes(db.Path(".pkm"), {1, 2, 3});
  ASSERT_TRUE(db.Open());
  EXPECT_EQ(Contents(), before);
  for (const char* ending : {".pkw", ".pkm", ".pkd"})
    EXPECT_FALSE(std::filesystem::exists(db.Path(ending))) << ending;
}

}  // namespace
