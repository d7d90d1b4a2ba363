#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/CBplus.h"
#include "database/IndexFatal.h"
#include "platform/BigEndian.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The fatal path ends the program; here it unwinds the test instead.
struct FatalReported {
  IndexFailure failure;
};

ENTRY Entry(const std::string& key, SInt32 recordPos, SInt32 sequence = -1) {
  ENTRY e;
  e.SetKey(key.c_str());
  e.recordPos = recordPos;
  e.sequence = sequence;
  return e;
}

// The index file read on its own, straight from the stored layout.
struct StoredHeader {
  int32_t rootUsed, rootLeftChild, freeHead, nextSequence, levels;
  uint8_t clean;
};
StoredHeader ReadStoredHeader(const Bytes& f) {
  return {be::GetS32(&f[4]),    be::GetS32(&f[8]),    be::GetS32(&f[2048]),
          be::GetS32(&f[2052]), be::GetS32(&f[2058]), f[2056]};
}

class BplusIndex : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_ / "Addresses.idx";
    FSMakeFSSpecFromPath(path_, &spec_);
    SetIndexFatalHandler([](const IndexFailure& f) { throw FatalReported{f}; });
  }
  void TearDown() override { SetIndexFatalHandler(nullptr); }

  uintmax_t FileSize() { return fs::file_size(path_); }
  Bytes File() { return testsupport::ReadFileBytes(path_); }

  // Every entry from first to last, then from last to first (reversed back).
  std::pair<std::vector<ENTRY>, std::vector<ENTRY>> WalkBothWays(CBplus& ix) {
    std::vector<ENTRY> forward, backward;
    ENTRY e;
    ix.first_key();
    while (ix.next_key(&e) == 1) forward.push_back(e);
    while (ix.prev_key(&e) == 1) backward.push_back(e);
    std::reverse(backward.begin(), backward.end());
    return {forward, backward};
  }

  testsupport::TempDir dir_;
  fs::path path_;
  FSSpec spec_;
};

TEST_F(BplusIndex, NewIndexIsAHeaderWithAnEmptyRoot) {
  CBplus ix;
  ASSERT_EQ(ix.make_index(spec_, 1), 1);
  EXPECT_EQ(FileSize(), 2062u);
  StoredHeader h = ReadStoredHeader(File());
  EXPECT_EQ(h.rootUsed, 0);
  EXPECT_EQ(h.rootLeftChild, -1);
  EXPECT_EQ(h.freeHead, -1);
  EXPECT_EQ(h.nextSequence, 0);
  EXPECT_EQ(h.levels, 1);
  EXPECT_EQ(h.clean, 0);
  ENTRY e;
  ix.first_key();
  EXPECT_EQ(ix.next_key(&e), -2);
  EXPECT_EQ(ix.prev_key(&e), -2);
  ix.close_index();
  EXPECT_EQ(ReadStoredHeader(File()).clean, 1);
}

TEST_F(BplusIndex, FirstRootSplitAddsTwoBlocks) {
  CBplus ix;
  ix.make_index(spec_, 1);
  int added = 0;
  while (FileSize() == 2062u && added < 1000) {
    ENTRY e = Entry("key " + std::to_string(1000 + added), 8000 + added);
    ASSERT_EQ(ix.add_key(&e), 1);
    EXPECT_EQ(e.sequence, added);
    ++added;
  }
  EXPECT_EQ(FileSize(), 6158u);
  ix.close_index();
  StoredHeader h = ReadStoredHeader(File());
  EXPECT_EQ(h.levels, 2);
  EXPECT_EQ(h.nextSequence, added);
  EXPECT_EQ(h.rootUsed, 13 + 8);            // the one entry that moved up
  EXPECT_EQ(h.rootLeftChild, 2062 + 2048);  // the old root's contents
  // The root's entry leads to the right half, written first.
  EXPECT_EQ(be::GetS32(&File()[12]), 2062);
}

TEST_F(BplusIndex, EqualKeysComeBackInTheOrderAdded) {
  for (bool descending : {false, true}) {
    CBplus ix;
    ix.make_index(spec_, 1);
    ix.SetDescending(descending);
    for (SInt32 pos : {100, 200, 300}) {
      ENTRY e = Entry("Smith", pos);
      ix.add_key(&e);
    }
    ENTRY other = Entry("Jones", 400);
    ix.add_key(&other);
    auto [forward, backward] = WalkBothWays(ix);
    ASSERT_EQ(forward.size(), 4u);
    std::vector<SInt32> order;
    for (const ENTRY& e : forward) order.push_back(e.recordPos);
    if (descending)
      EXPECT_EQ(order, (std::vector<SInt32>{300, 200, 100, 400}));
    else
      EXPECT_EQ(order, (std::vector<SInt32>{400, 100, 200, 300}));
    ix.remove_index(true);
    ix.close_index();
    EXPECT_FALSE(fs::exists(path_));
  }
}

TEST_F(BplusIndex, CursorStopsAtBothEnds) {
  CBplus ix;
  ix.make_index(spec_, 1);
  for (int i = 0; i < 300; ++i) {  // several blocks, so the ends are in different leaves
    ENTRY e = Entry(std::string(40, char('a' + i % 26)) + std::to_string(i), i);
    ix.add_key(&e);
  }
  ENTRY e, last;
  ix.first_key();
  while (ix.next_key(&e) == 1) last = e;
  EXPECT_EQ(ix.next_key(&e), -2);
  ASSERT_EQ(ix.prev_key(&e), 1);
  EXPECT_STREQ(e.key, last.key);
  EXPECT_EQ(e.recordPos, last.recordPos);

  ENTRY first;
  ix.first_key();
  ix.next_key(&first);
  EXPECT_EQ(ix.prev_key(&e), -2);
  ASSERT_EQ(ix.next_key(&e), 1);
  EXPECT_EQ(e.recordPos, first.recordPos);
}

TEST_F(BplusIndex, FindExactMatchesKeyAndRecordPosition) {
  CBplus ix;
  ix.make_index(spec_, 1);
  for (int i = 0; i < 200; ++i) {
    ENTRY e = Entry("same", 8000 + i * 40);
    ix.add_key(&e);
  }
  ENTRY probe = Entry("same", 8000 + 137 * 40, 999999);
  EXPECT_EQ(ix.find_exact(&probe), 0);  // the sequence counts unless ignored
  ix.SetIgnoreSequence(true);
  ASSERT_EQ(ix.find_exact(&probe), 1);
  EXPECT_EQ(probe.sequence, 137);
  ENTRY missing = Entry("same", 12);
  EXPECT_EQ(ix.find_exact(&missing), 0);
  ENTRY moved = Entry("same", 8000 + 5 * 40);
  ASSERT_EQ(ix.add_updated_key1(&moved, 50000), 1);
  EXPECT_EQ(moved.recordPos, 50000);
  ENTRY again = Entry("same", 50000);
  EXPECT_EQ(ix.find_exact(&again), 1);
  EXPECT_EQ(again.sequence, 5);
  ix.SetIgnoreSequence(false);
}

TEST_F(BplusIndex, LocateKeyLandsOnTheNeighbour) {
  CBplus ix;
  ix.make_index(spec_, 1);
  ix.SetIgnoreSequence(true);
  for (const char* k : {"b", "d", "f"}) {
    ENTRY e = Entry(k, 1);
    ix.add_key(&e);
  }
  struct Case {
    const char* key;
    int result;
    const char* found;
  } cases[] = {{"d", 1, "d"}, {"c", 0, "d"}, {"a", 0, "b"}, {"g", -2, ""}};
  for (const Case& c : cases) {
    ENTRY e = Entry(c.key, 0);
    EXPECT_EQ(ix.locate_key(&e), c.result) << c.key;
    if (c.result >= 0) {
      EXPECT_STREQ(e.key, c.found) << c.key;
    }
  }
}

TEST_F(BplusIndex, OpeningAnUncleanOrDamagedFileDeletesIt) {
  struct Case {
    const char* what;
    size_t offset;
    uint8_t value;
  } cases[] = {{"clean byte 0", 2056, 0}, {"levels 0", 2061, 0}, {"root used too long", 5, 0xFF}};
  for (const Case& c : cases) {
    {
      CBplus ix;
      ix.make_index(spec_, 1);
      ENTRY e = Entry("x", 1);
      ix.add_key(&e);
    }
    Bytes f = File();
    f[c.offset] = c.value;
    testsupport::WriteFileBytes(path_, f);
    CBplus ix;
    EXPECT_EQ(ix.open_index(spec_, 1), 0) << c.what;
    EXPECT_FALSE(fs::exists(path_)) << c.what;
  }
}

TEST_F(BplusIndex, ReopenedIndexKeepsItsEntries) {
  {
    CBplus ix;
    ix.make_index(spec_, 1);
    for (int i = 0; i < 500; ++i) {
      ENTRY e = Entry(std::to_string(i * 7919 % 500), i);
      ix.add_key(&e);
    }
  }  // closed cleanly by the destructor
  CBplus ix;
  ASSERT_EQ(ix.open_index(spec_, 1), 1);
  EXPECT_EQ(ReadStoredHeader(File()).clean, 0);  // marked open at once
  auto [forward, backward] = WalkBothWays(ix);
  ASSERT_EQ(forward.size(), 500u);
  for (size_t i = 1; i < forward.size(); ++i)
    EXPECT_LT(std::string(forward[i - 1].key), forward[i].key);
  ENTRY e = Entry("next", 1);
  ix.add_key(&e);
  EXPECT_EQ(e.sequence, 500);
}

// Keys drawn so that equal keys are common and long keys fill blocks quickly.
std::string RandomKey(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 9), letter(0, 5), len(1, 149);
  if (kind(rng) < 3) return std::string(1, char('A' + letter(rng)));
  std::string k(size_t(len(rng)), ' ');
  for (char& c : k) c = char('a' + letter(rng));
  return k;
}

class BplusRandom : public BplusIndex, public ::testing::WithParamInterface<bool> {
 protected:
  void Check(const char* phase) {
    std::vector<std::pair<std::string, SInt32>> expected(model.begin(), model.end());
    if (descending) std::reverse(expected.begin(), expected.end());
    auto [forward, backward] = WalkBothWays(*ix);
    ASSERT_EQ(forward.size(), expected.size()) << phase;
    ASSERT_EQ(backward.size(), expected.size()) << phase;
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(forward[i].key, expected[i].first) << phase << " at " << i;
      ASSERT_EQ(forward[i].recordPos, expected[i].second) << phase << " at " << i;
      ASSERT_EQ(backward[i].recordPos, expected[i].second) << phase << " backwards at " << i;
    }
  }
  void Insert(int n) {
    for (int i = 0; i < n; ++i) {
      std::string k = RandomKey(rng);
      ENTRY e = Entry(k, nextPos);
      ASSERT_EQ(ix->add_key(&e), 1);
      model.emplace(k, nextPos);
      nextPos += 40;
    }
  }
  void Erase(size_t n) {
    for (size_t i = 0; i < n && !model.empty(); ++i) {
      auto it =
          std::next(model.begin(), std::uniform_int_distribution<size_t>(0, model.size() - 1)(rng));
      ENTRY e = Entry(it->first, it->second);
      ix->SetIgnoreSequence(true);
      ASSERT_EQ(ix->find_exact(&e), 1);
      ix->SetIgnoreSequence(false);
      ASSERT_EQ(ix->delete_key(&e), 1);
      model.erase(it);
    }
  }

  const bool descending = GetParam();
  std::mt19937 rng{descending ? 7u : 11u};
  // Keys in insertion order per key; record positions are unique, so they name entries.
  std::multimap<std::string, SInt32> model;
  SInt32 nextPos = 8000;
  std::unique_ptr<CBplus> ix;
};

TEST_P(BplusRandom, MatchesAMultimapThroughInsertsAndDeletes) {
  ix = std::make_unique<CBplus>();
  ix->make_index(spec_, 1);
  ix->SetDescending(descending);
  Insert(10000);
  Check("after inserting");
  Erase(6000);
  Check("after deleting");
  ix.reset();  // closed cleanly and read back
  ix = std::make_unique<CBplus>();
  ASSERT_EQ(ix->open_index(spec_, 1), 1);
  ix->SetDescending(descending);
  Check("after reopening");
  Insert(3000);
  Check("after inserting again");
  Erase(model.size());
  Check("after deleting everything");
  uintmax_t size = FileSize();
  ix->close_index();

  // The root alone is left; every other block is on the free list, each once.
  Bytes f = File();
  StoredHeader h = ReadStoredHeader(f);
  EXPECT_EQ(h.levels, 1);
  EXPECT_EQ(h.rootUsed, 0);
  EXPECT_EQ(h.rootLeftChild, -1);
  std::set<int32_t> free;
  for (int32_t pos = h.freeHead; pos != -1; pos = be::GetS32(&f[size_t(pos)])) {
    ASSERT_TRUE(free.insert(pos).second) << "free list loops at " << pos;
    ASSERT_EQ(be::GetS32(&f[size_t(pos) + 8]), -2);
  }
  EXPECT_EQ(free.size(), (f.size() - 2062) / 2048);
  EXPECT_GT(free.size(), 100u);

  // New blocks come from the free list before the file grows.
  ix = std::make_unique<CBplus>();
  ASSERT_EQ(ix->open_index(spec_, 1), 1);
  ix->SetDescending(descending);
  Insert(2000);
  Check("after refilling");
  EXPECT_EQ(FileSize(), size);
}

TEST_P(BplusRandom, BuiltAtOnceMatchesAMultimapThroughInsertsAndDeletes) {
  ix = std::make_unique<CBplus>();
  ix->make_index(spec_, 1);
  ix->SetDescending(descending);
  IndexKeys keys;
  for (int i = 0; i < 10000; ++i) {
    std::string k = RandomKey(rng);
    keys.Add(k.data(), k.size(), nextPos);
    model.emplace(k, nextPos);
    nextPos += 40;
  }
  ix->add_keys(keys);
  Check("after building");
  // Numbered in the order given: the i-th key added sits at position 8000 + 40 i.
  for (const ENTRY& e : WalkBothWays(*ix).first) ASSERT_EQ(e.sequence, (e.recordPos - 8000) / 40);
  // Full blocks behind the header, nothing on the free list; every block is read back and
  // checked on the way.
  ix.reset();
  Bytes f = File();
  StoredHeader h = ReadStoredHeader(f);
  EXPECT_EQ(h.nextSequence, 10000);
  EXPECT_EQ(h.freeHead, -1);
  EXPECT_GE(h.levels, 3);
  EXPECT_EQ((f.size() - 2062) % 2048, 0u);
  ix = std::make_unique<CBplus>();
  ASSERT_EQ(ix->open_index(spec_, 1), 1);
  ix->SetDescending(descending);
  Check("after reopening");
  Insert(3000);
  Check("after inserting");
  Erase(8000);
  Check("after deleting");
  Erase(model.size());
  Check("after deleting everything");
}

// Keys sorted for building are compared by their first sixteen bytes first: keys alike that
// far, one a prefix of another, bytes above 127 and equal keys still come in byte order, equal
// keys in the order given, all of it reversed when descending.
TEST_F(BplusIndex, BuildingAtOnceOrdersKeysThatBeginAlike) {
  const std::string alike(16, 'k');
  const std::vector<std::string> given = {
      alike + "b",    alike,          alike + "a", "k",          alike + "b",
      alike + "\x8A", "kkkkkkkkkkkk", alike + "a", alike + "ab", std::string(149, 'k')};
  for (bool descending : {false, true}) {
    CBplus ix;
    ix.make_index(spec_, 1);
    ix.SetDescending(descending);
    IndexKeys keys;
    std::vector<std::pair<std::string, SInt32>> expected;
    for (size_t i = 0; i < given.size(); ++i) {
      keys.Add(given[i].data(), given[i].size(), SInt32(i));
      expected.emplace_back(given[i], SInt32(i));
    }
    // Byte order as unsigned, then the order given.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
      return std::strcmp(a.first.c_str(), b.first.c_str()) < 0;
    });
    if (descending) std::reverse(expected.begin(), expected.end());
    ix.add_keys(keys);
    std::vector<std::pair<std::string, SInt32>> walked;
    for (const ENTRY& e : WalkBothWays(ix).first) walked.emplace_back(e.key, e.recordPos);
    EXPECT_EQ(walked, expected) << (descending ? "descending" : "ascending");
  }
}

// What a forward walk reads ahead: the positions after the cursor in its leaf are exactly the
// walk's next steps, and nothing is claimed while the cursor rests on an inner entry.
TEST_F(BplusIndex, PositionsAfterTheCursorInItsLeafAreTheWalksNextSteps) {
  CBplus ix;
  ix.make_index(spec_, 1);
  for (int i = 0; i < 3000; ++i) {
    ENTRY e = Entry("key " + std::to_string(i * 7919 % 3000), 8000 + 40 * i);
    ix.add_key(&e);
  }
  std::vector<SInt32> walk;
  for (const ENTRY& e : WalkBothWays(ix).first) walk.push_back(e.recordPos);
  ix.first_key();
  SInt32 ahead[200];
  int leafSteps = 0;
  ENTRY e;
  for (size_t step = 0; ix.next_key(&e) == 1; ++step) {
    int n = ix.leaf_positions_after(ahead, 200);
    ASSERT_LE(step + 1 + size_t(n), walk.size());
    for (int k = 0; k < n; ++k) ASSERT_EQ(ahead[k], walk[step + 1 + size_t(k)]) << step;
    if (n > 0) ++leafSteps;
    EXPECT_EQ(ix.leaf_positions_after(ahead, 3), std::min(n, 3));
  }
  EXPECT_GT(leafSteps, 2000);  // most entries lie in leaves
}

// Records whose sort fields are all empty give only empty keys, and no key text at all.
TEST_F(BplusIndex, BuildingAtOnceFromEmptyKeysOnly) {
  CBplus ix;
  ix.make_index(spec_, 1);
  IndexKeys keys;
  for (SInt32 pos : {40, 80, 120}) keys.Add("", 0, pos);
  ix.add_keys(keys);
  std::vector<SInt32> positions;
  for (const ENTRY& e : WalkBothWays(ix).first) positions.push_back(e.recordPos);
  EXPECT_EQ(positions, (std::vector<SInt32>{40, 80, 120}));
}

TEST_F(BplusIndex, AddingManyToAFilledIndexAddsThemOneByOne) {
  CBplus ix;
  ix.make_index(spec_, 1);
  ENTRY first = Entry("m", 1);
  ix.add_key(&first);
  IndexKeys more;
  for (auto [key, pos] : {std::pair{"z", 2}, {"a", 3}, {"m", 4}}) more.Add(key, 1, pos);
  ix.add_keys(more);
  auto [forward, backward] = WalkBothWays(ix);
  std::vector<SInt32> positions, sequences;
  for (const ENTRY& e : forward) {
    positions.push_back(e.recordPos);
    sequences.push_back(e.sequence);
  }
  EXPECT_EQ(positions, (std::vector<SInt32>{3, 1, 4, 2}));
  EXPECT_EQ(sequences, (std::vector<SInt32>{2, 0, 3, 1}));  // "m" was first, then "z", "a", "m"
}

INSTANTIATE_TEST_SUITE_P(Order, BplusRandom, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Descending" : "Ascending"; });

// A closed index of a few levels whose blocks the cases below damage on disk.
class BplusDamaged : public BplusIndex {
 protected:
  void Build() {
    CBplus ix;
    ix.make_index(spec_, 1);
    for (int i = 0; i < 2000; ++i) {
      ENTRY e = Entry(std::string(60, 'k') + std::to_string(i), i);
      ix.add_key(&e);
    }
  }
  // Opens the damaged file and walks it; returns the failure the walk reported.
  IndexFailure WalkDamaged() {
    CBplus ix;
    try {
      if (ix.open_index(spec_, 1) != 1) return {};
      ENTRY e;
      while (ix.next_key(&e) == 1) {}
      ENTRY more = Entry("more", 1);
      for (int i = 0; i < 2000; ++i) ix.add_key(&more);
    } catch (const FatalReported& r) {
      return r.failure;
    }
    ADD_FAILURE() << "the damage went unnoticed";
    return {};
  }
};

TEST_F(BplusDamaged, CorruptBlocksEndInTheFatalError) {
  struct Case {
    const char* what;
    void (*damage)(Bytes&);
  } cases[] = {
      {"used length past the block", [](Bytes& f) { be::PutU32(&f[2062 + 4], 3000); }},
      {"key without its terminator",
       [](Bytes& f) { std::fill(&f[2062 + 12], &f[2062 + 2048], 'z'); }},
      {"child between blocks",
       [](Bytes& f) {
         int32_t below = be::GetS32(&f[8]);  // the root's leftmost child
         be::PutU32(&f[size_t(below) + 12], uint32_t(below + 100));
       }},
      {"block at the wrong place", [](Bytes& f) { be::PutU32(&f[2062], 4110); }},
      {"leaf where a branch belongs", [](Bytes& f) { be::PutU32(&f[2058], 7); }},
      {"free list into the tree", [](Bytes& f) { be::PutU32(&f[2048], 2062); }},
  };
  for (const Case& c : cases) {
    Build();
    Bytes f = File();
    ASSERT_GE(ReadStoredHeader(f).levels, 2);
    c.damage(f);
    testsupport::WriteFileBytes(path_, f);
    IndexFailure failure = WalkDamaged();
    EXPECT_EQ(failure.message, kIndexReadError) << c.what;
    EXPECT_EQ(failure.fileName, "Addresses.idx") << c.what;
  }
}

TEST_F(BplusDamaged, ShortBlockIsAnErrorNotData) {
  Build();
  Bytes f = File();
  f.resize(f.size() - 1000);  // the last block is cut short
  testsupport::WriteFileBytes(path_, f);
  IndexFailure failure = WalkDamaged();
  EXPECT_EQ(failure.message, kIndexReadError);
  EXPECT_EQ(failure.error, eofErr);
  int32_t lastBlock = int32_t(f.size() + 1000 - 2048);
  EXPECT_EQ(failure.position, lastBlock);
  EXPECT_EQ(failure.Text(0), "Error while reading index file -39");
  EXPECT_EQ(failure.Text(1), "  Record Number " + std::to_string(lastBlock));
  EXPECT_EQ(failure.Text(2), "  File: Addresses.idx");
  EXPECT_EQ(failure.Text(3), " Please remove index file");
}

TEST_F(BplusIndex, UnopenableFileIsFatal) {
  fs::create_directories(path_ / "inside");  // a folder in the way, not empty
  CBplus ix;
  try {
    ix.make_index(spec_, 1);
    ADD_FAILURE() << "made an index over a folder";
  } catch (const FatalReported& r) {
    EXPECT_EQ(r.failure.message, kIndexOpenCloseError);
    EXPECT_NE(r.failure.error, noErr);
  }
  EXPECT_FALSE(ix.IsOpen());
}

}  // namespace
