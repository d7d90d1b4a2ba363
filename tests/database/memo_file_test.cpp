#include <cstring>
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "database/MemoFile.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "support/TestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Block {
  int32_t pos, kind, length;
  uint32_t type;
};

// Walks a memo file's bytes on its own: the file header, then blocks back to back from 16 to
// exactly the end. Fails the test on anything else.
std::vector<Block> WalkChain(const Bytes& file) {
  std::vector<Block> blocks;
  EXPECT_GE(file.size(), 16u);
  if (file.size() < 16) return blocks;
  EXPECT_EQ(be::GetU32(file.data()), kMemoTag);
  size_t pos = 16;
  while (pos < file.size()) {
    if (file.size() - pos < 16) {
      ADD_FAILURE() << "fewer than 16 bytes after the block ending at " << pos;
      break;
    }
    const uint8_t* h = file.data() + pos;
    Block b{int32_t(pos), be::GetS32(h + 4), be::GetS32(h + 12), be::GetU32(h + 8)};
    if (be::GetU32(h) != kMemoTag || b.length < 0 || file.size() - pos - 16 < size_t(b.length)) {
      ADD_FAILURE() << "bad block at " << pos << " (length " << b.length << ")";
      break;
    }
    EXPECT_TRUE(b.kind == kMemoFree || b.kind == kMemoText || b.kind == kMemoPicture) << b.kind;
    if (b.kind == kMemoFree) {
      EXPECT_EQ(b.type, 0u);
    }
    blocks.push_back(b);
    pos += 16 + size_t(b.length);
  }
  return blocks;
}

Bytes Data(size_t n, uint8_t seed) {
  Bytes d(n);
  for (size_t i = 0; i < n; ++i) d[i] = uint8_t(seed + i * 7);
  return d;
}

class MemoFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_ / "Addresses.mbl";
    FSMakeFSSpecFromPath(path_, &spec_);
  }
  void TearDown() override { SetAllocationLimitForTesting(-1); }

  SInt32 Add(const Bytes& d, SInt32 kind = kMemoText, OSType type = 0) {
    return memo_.addMemo(d.data(), SInt32(d.size()), kind, type);
  }
  Bytes Get(SInt32 pos, SInt32* kind = nullptr) {
    std::vector<UInt8> d;
    memo_.getMemo(pos, &d, kind, nullptr);
    return d;
  }
  Bytes File() { return testsupport::ReadFileBytes(path_); }
  std::vector<Block> Walk() { return WalkChain(File()); }
  size_t FileSize() { return std::filesystem::file_size(path_); }

  testsupport::TempDir dir_;
  std::filesystem::path path_;
  FSSpec spec_;
  Z_CFileMemo memo_;
};

TEST_F(MemoFile, NewFileIsAHeaderAndTheFirstMemoFollowsIt) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  EXPECT_EQ(File(), (Bytes{'M', 'e', 'M', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  Bytes jpeg = Data(5, 1);
  EXPECT_EQ(Add(jpeg, kMemoPicture, kMemoJPEG), 16);
  memo_.close();

  // The byte layout as another program reads it.
  std::string out;
  std::string script =
      "import struct,sys\n"
      "d=open(sys.argv[1],'rb').read()\n"
      "print(len(d), *struct.unpack('>4s3i4si4si', d[:32]), d[32:].hex())\n";
  ASSERT_EQ(testsupport::RunCommand("python3 -c \"" + script + "\" " + path_.string(), &out), 0)
      << out;
  EXPECT_EQ(out, "37 b'MeMo' 0 0 0 b'MeMo' 1 b'JPEG' 5 01080f161d\n");

  ASSERT_EQ(memo_.open(&spec_), noErr);
  SInt32 kind = 0;
  OSType type = 0;
  std::vector<UInt8> back;
  EXPECT_EQ(memo_.getMemo(16, &back, &kind, &type), 5);
  EXPECT_EQ(back, jpeg);
  EXPECT_EQ(kind, kMemoPicture);
  EXPECT_EQ(type, kMemoJPEG);
  EXPECT_EQ(memo_.getMemo(16, nullptr, nullptr, nullptr), 5) << "size query";
}

TEST_F(MemoFile, PositionZeroAndEmptyDataTouchNothing) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  Add(Data(10, 3));
  Bytes before = File();
  Bytes d = Data(4, 0);
  EXPECT_EQ(memo_.addMemo(d.data(), 0, kMemoText, 0), 0);
  EXPECT_EQ(memo_.addMemo(nullptr, 4, kMemoText, 0), 0);
  EXPECT_EQ(memo_.addMemoH(nullptr, kMemoText, 0), 0);
  SInt32 kind = 7;
  EXPECT_EQ(memo_.getMemo(0, nullptr, &kind, nullptr), 0);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(memo_.getMemoH(0, nullptr, nullptr), nullptr);
  EXPECT_EQ(memo_.changeMemo(0, d.data(), 4, kMemoText, 0), 0);
  EXPECT_EQ(memo_.delMemo(0), noErr);
  EXPECT_EQ(memo_.getMemo(20, nullptr, nullptr, nullptr), 0) << "not a block";
  EXPECT_EQ(File(), before);
}

TEST_F(MemoFile, ClosedFileDoesNothing) {
  Bytes d = Data(4, 0);
  EXPECT_EQ(memo_.addMemo(d.data(), 4, kMemoText, 0), 0);
  EXPECT_EQ(memo_.changeMemo(16, d.data(), 4, kMemoText, 0), 16);
  EXPECT_EQ(memo_.getMemo(16, nullptr, nullptr, nullptr), 0);
  EXPECT_NE(memo_.pack(), noErr);
}

TEST_F(MemoFile, GetMemoGivesABlockOfTheDataSize) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  Bytes text = Data(300, 9);
  SInt32 pos = Add(text);
  std::vector<UInt8> back(1000, 0xEE);
  EXPECT_EQ(memo_.getMemo(pos, &back, nullptr, nullptr), 300);
  EXPECT_EQ(back, text);
  SInt32 kind = 0;
  Handle h = memo_.getMemoH(pos, &kind, nullptr);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GetHandleSize(h), 300);
  EXPECT_EQ(std::memcmp(*h, text.data(), 300), 0);
  EXPECT_EQ(kind, kMemoText);
  DisposeHandle(h);

  Bytes before = File();
  SetAllocationLimitForTesting(100);
  EXPECT_EQ(memo_.getMemoH(pos, &kind, nullptr), nullptr);
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(File(), before);
}

// Free blocks of the given data lengths, each kept apart by a used block; returns their positions.
std::vector<SInt32> MakeHoles(Z_CFileMemo& memo, std::initializer_list<SInt32> lengths) {
  std::vector<SInt32> holes;
  for (SInt32 n : lengths) {
    Bytes d = Data(size_t(n), 1), sep = Data(8, 2);
    holes.push_back(memo.addMemo(d.data(), n, kMemoText, 0));
    memo.addMemo(sep.data(), 8, kMemoText, 0);
  }
  for (SInt32 pos : holes) memo.delMemo(pos);
  return holes;
}

TEST_F(MemoFile, PlacesANewMemoByBestFit) {
  struct Case {
    const char* what;
    std::initializer_list<SInt32> holes;  // data lengths of the free blocks
    SInt32 length;                        // of the new memo
    int hole;                             // index of the hole used; -1 the end of the file
    SInt32 restLength;                    // data length of the free rest; -1 none
  } cases[] = {
      {"exact fit taken whole", {40}, 40, 0, -1},
      {"one byte too many is no fit", {41}, 40, -1, -1},
      {"fifteen too many is no fit", {55}, 40, -1, -1},
      {"room for a header is split", {56}, 40, 0, 0},
      {"larger is split", {100}, 40, 0, 44},
      {"smallest fit wins", {100, 60, 80}, 40, 1, 4},
      {"exact beats larger", {100, 40}, 40, 1, -1},
      {"equal sizes: the first", {70, 70}, 40, 0, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    memo_.close();
    std::filesystem::remove(path_);  // a file being replaced is only in place once closed
    ASSERT_EQ(memo_.create(&spec_), noErr);
    std::vector<SInt32> holes = MakeHoles(memo_, c.holes);
    SInt32 eof = SInt32(FileSize());
    SInt32 pos = Add(Data(size_t(c.length), 5));
    EXPECT_EQ(pos, c.hole < 0 ? eof : holes[size_t(c.hole)]);
    std::vector<Block> blocks = Walk();
    if (c.restLength >= 0) {
      auto rest = std::find_if(blocks.begin(), blocks.end(),
                               [&](const Block& b) { return b.pos == pos + 16 + c.length; });
      ASSERT_NE(rest, blocks.end());
      EXPECT_EQ(rest->kind, kMemoFree);
      EXPECT_EQ(rest->length, c.restLength);
    }
    EXPECT_EQ(Get(pos), Data(size_t(c.length), 5));
  }
}

TEST_F(MemoFile, ReleasingMergesFreeNeighboursUnderOneHeader) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  SInt32 a = Add(Data(10, 1)), b = Add(Data(20, 2)), c = Add(Data(30, 3));
  SInt32 d = Add(Data(5, 4));
  EXPECT_EQ(memo_.delMemo(a), noErr);
  EXPECT_EQ(memo_.delMemo(c), noErr);
  EXPECT_EQ(memo_.getFreeMemoAllSize(), 26 + 46);
  EXPECT_EQ(memo_.delMemo(b), noErr);
  EXPECT_EQ(memo_.getFreeMemoAllSize(), 26 + 36 + 46);
  std::vector<Block> blocks = Walk();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].pos, a);
  EXPECT_EQ(blocks[0].kind, kMemoFree);
  EXPECT_EQ(blocks[0].length, 26 + 36 + 46 - 16);
  EXPECT_EQ(blocks[1].pos, d);

  // A block already free is not listed twice.
  EXPECT_EQ(memo_.delMemo(a), noErr);
  EXPECT_EQ(memo_.getFreeMemoAllSize(), 26 + 36 + 46);
}

TEST_F(MemoFile, ReleasingTheLastBlockKeepsTheFileAndALargerMemoGrowsIt) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  Add(Data(10, 1));
  SInt32 last = Add(Data(20, 2));
  size_t size = FileSize();
  memo_.delMemo(last);
  EXPECT_EQ(FileSize(), size);
  EXPECT_EQ(Add(Data(50, 3)), last);
  EXPECT_EQ(FileSize(), size_t(last + 16 + 50));
  Walk();
}

TEST_F(MemoFile, AFreeTailAFewBytesTooLargeIsCutSoTheChainStaysWhole) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  Add(Data(10, 1));
  SInt32 last = Add(Data(50, 2));
  memo_.delMemo(last);
  EXPECT_EQ(Add(Data(45, 3)), last);
  EXPECT_EQ(FileSize(), size_t(last + 16 + 45));
  EXPECT_EQ(Walk().size(), 2u);
  EXPECT_EQ(memo_.getFreeMemoAllSize(), 0);
}

TEST_F(MemoFile, ChangingInPlaceOrMoving) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  SInt32 pos = Add(Data(30, 1));
  Add(Data(8, 9));
  Bytes same = Data(30, 2);
  EXPECT_EQ(memo_.changeMemo(pos, same.data(), 30, 0, 0), pos);
  SInt32 kind = 0;
  EXPECT_EQ(Get(pos, &kind), same);
  EXPECT_EQ(kind, kMemoText) << "kind 0 keeps the stored kind";

  EXPECT_EQ(memo_.changeMemo(pos, same.data(), 30, kMemoPicture, kMemoJPEG), pos);
  OSType type = 0;
  memo_.getMemo(pos, nullptr, &kind, &type);
  EXPECT_EQ(kind, kMemoPicture);
  EXPECT_EQ(type, kMemoJPEG);

  Bytes longer = Data(60, 3);
  Handle h = nullptr;
  PtrToHand(longer.data(), &h, 60);
  SInt32 moved = memo_.changeMemoH(pos, h, kMemoText, 0);
  DisposeHandle(h);
  EXPECT_NE(moved, pos);
  EXPECT_NE(moved, 0);
  EXPECT_EQ(Get(moved), longer);
  EXPECT_EQ(memo_.getFreeMemoAllSize(), 46) << "the old block is free";
  EXPECT_EQ(memo_.changeMemoH(moved, nullptr, kMemoText, 0), moved);

  Bytes shorter = Data(30, 4);
  EXPECT_EQ(memo_.changeMemo(moved, shorter.data(), 30, kMemoText, 0), pos)
      << "reuses the freed space";
  EXPECT_EQ(memo_.changeMemo(pos + 1, shorter.data(), 30, kMemoText, 0), 0) << "not a block";
  EXPECT_EQ(memo_.changeMemo(moved, shorter.data(), 76 - 16, kMemoText, 0), 0)
      << "a free block is no link";
  Walk();
}

TEST_F(MemoFile, PackMovesUsedBlocksForwardAndRepointsOnce) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  SInt32 a = Add(Data(40, 1)), b = Add(Data(10, 2)), c = Add(Data(25, 3)), d = Add(Data(7, 4));
  SInt32 e = Add(Data(33, 5));
  memo_.delMemo(a);
  memo_.delMemo(c);
  ASSERT_EQ(memo_.pack(), noErr);
  EXPECT_EQ(memo_.getFreeMemoAllSize(), 0);
  EXPECT_EQ(FileSize(), size_t(16 + 26 + 23 + 49));

  SInt32 nb = memo_.getPackedFpos(b), nd = memo_.getPackedFpos(d);
  EXPECT_EQ(nb, 16);
  EXPECT_EQ(nd, 16 + 26);
  EXPECT_EQ(memo_.getPackedFpos(b), 0) << "a second record pointing at the same block loses it";
  EXPECT_EQ(memo_.getPackedFpos(a), 0) << "a released block was not moved";
  EXPECT_EQ(memo_.getPackedFpos(0), 0);
  EXPECT_EQ(Get(nb), Data(10, 2));
  EXPECT_EQ(Get(nd), Data(7, 4));
  // e belonged to a deleted record: nobody claims it, so it becomes free space.
  EXPECT_EQ(memo_.packUnused(), 1);
  EXPECT_EQ(memo_.getFreeMemoAllSize(), 49);
  EXPECT_EQ(memo_.getPackedFpos(b), 0) << "the pack map is emptied";
  std::vector<Block> blocks = Walk();
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[2].kind, kMemoFree);
  (void)e;
}

TEST_F(MemoFile, PackRefusesADamagedChainAndChangesNothing) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  SInt32 a = Add(Data(40, 1));
  SInt32 b = Add(Data(10, 2));
  Add(Data(25, 3));
  memo_.delMemo(a);
  // Garble b's tag behind the open file's back.
  Bytes bytes = File();
  bytes[size_t(b)] = 'X';
  testsupport::WriteFileBytes(path_, bytes);
  EXPECT_EQ(memo_.pack(), kMemoDamaged);
  EXPECT_EQ(File(), bytes);
  EXPECT_EQ(memo_.getPackedFpos(b), 0);
}

TEST_F(MemoFile, PackWithoutMemoryForABlockStopsBeforeReadingIt) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  SInt32 a = Add(Data(40, 1));
  Add(Data(5000, 2));
  memo_.delMemo(a);
  Bytes before = File();
  SetAllocationLimitForTesting(1000);
  EXPECT_EQ(memo_.pack(), memFullErr);
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(File(), before);
  EXPECT_EQ(memo_.pack(), noErr);
  EXPECT_EQ(Get(memo_.getPackedFpos(a + 56)), Data(5000, 2));
}

TEST_F(MemoFile, ReadOnlyFileReadsButNeverWrites) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  SInt32 pos = Add(Data(12, 1));
  memo_.close();
  SInt16 writer = 0;
  ASSERT_EQ(FSpOpenDF(&spec_, fsRdWrPerm, &writer), noErr);  // holds the write access
  ASSERT_EQ(memo_.open(&spec_), noErr);
  EXPECT_FALSE(memo_.IsWritable());
  EXPECT_EQ(Get(pos), Data(12, 1));
  Bytes before = File();
  Bytes d = Data(12, 7);
  EXPECT_EQ(Add(d), 0);
  EXPECT_EQ(memo_.changeMemo(pos, d.data(), 12, 0, 0), pos);
  EXPECT_EQ(memo_.delMemo(pos), noErr);
  EXPECT_NE(memo_.pack(), noErr) << "nothing packed must not read as success";
  EXPECT_EQ(File(), before);
  memo_.close();
  FSClose(writer);
}

TEST_F(MemoFile, WrongFileHeaderFailsToOpen) {
  testsupport::WriteFileBytes(path_, Bytes{'M', 'e', 'm', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(memo_.open(&spec_), kMemoNoFile);
  EXPECT_FALSE(memo_.IsOpen());
  testsupport::WriteFileBytes(path_, Bytes{'M', 'e'});
  EXPECT_NE(memo_.open(&spec_), noErr);
  EXPECT_FALSE(memo_.IsOpen());
}

// A random walk of adds, changes, releases, packs and reopenings against a model of the links.
TEST_F(MemoFile, RandomOperationsKeepAWellFormedChain) {
  std::mt19937 rng(12345);
  ASSERT_EQ(memo_.create(&spec_), noErr);
  std::map<SInt32, Bytes> live;
  auto pick = [&]() {
    auto it = live.begin();
    std::advance(it, std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng));
    return it;
  };
  for (int step = 0; step < 1500; ++step) {
    int op = std::uniform_int_distribution<int>(0, 99)(rng);
    Bytes d = Data(std::uniform_int_distribution<size_t>(1, 120)(rng), uint8_t(step));
    if (op < 40 || live.empty()) {
      SInt32 pos = Add(d);
      ASSERT_GT(pos, 0);
      ASSERT_EQ(live.count(pos), 0u);
      live[pos] = d;
    } else if (op < 60) {
      auto it = pick();
      SInt32 pos = memo_.changeMemo(it->first, d.data(), SInt32(d.size()), kMemoText, 0);
      ASSERT_GT(pos, 0);
      live.erase(it);
      ASSERT_EQ(live.count(pos), 0u);
      live[pos] = d;
    } else if (op < 90) {
      auto it = pick();
      ASSERT_EQ(memo_.delMemo(it->first), noErr);
      live.erase(it);
    } else if (op < 95) {
      ASSERT_EQ(memo_.pack(), noErr);
      std::map<SInt32, Bytes> moved;
      for (auto& [pos, data] : live) moved[memo_.getPackedFpos(pos)] = data;
      EXPECT_EQ(memo_.packUnused(), 0);
      ASSERT_EQ(moved.count(0), 0u);
      live = moved;
    } else {
      memo_.close();
      ASSERT_EQ(memo_.open(&spec_), noErr);
    }
    std::vector<Block> blocks = Walk();
    SInt32 freeBytes = 0;
    size_t used = 0;
    for (const Block& b : blocks) {
      if (b.kind == kMemoFree)
        freeBytes += b.length + 16;
      else
        ++used;
    }
    ASSERT_EQ(used, live.size()) << "step " << step;
    ASSERT_EQ(memo_.getFreeMemoAllSize(), freeBytes) << "step " << step;
    if (step % 50 == 0) {
      for (auto& [pos, data] : live) ASSERT_EQ(Get(pos), data) << "step " << step;
    }
  }
  for (auto& [pos, data] : live) EXPECT_EQ(Get(pos), data);
}

// Damage applied to a sound file of four text memos; what opening then makes of it.
struct Damage {
  const char* what;
  void (*apply)(Bytes& file, const std::vector<SInt32>& pos);
  OSErr openResult;
  std::vector<int> intact;  // memos (0..3) that read back whole afterwards
};

void PutS32(Bytes& f, size_t at, int32_t v) { be::PutU32(f.data() + at, uint32_t(v)); }

const Damage kDamage[] = {
    {"cut inside the last memo's data",
     [](Bytes& f, auto& p) { f.resize(size_t(p[3]) + 16 + 5); },
     noErr,
     {0, 1, 2}},
    {"cut inside the last header",
     [](Bytes& f, auto& p) { f.resize(size_t(p[3]) + 9); },
     noErr,
     {0, 1, 2}},
    {"lengthened by a few bytes",
     [](Bytes& f, auto&) { f.insert(f.end(), 7, 0xAB); },
     noErr,
     {0, 1, 2, 3}},
    {"lengthened by garbage",
     [](Bytes& f, auto&) { f.insert(f.end(), 100, 0xAB); },
     noErr,
     {0, 1, 2, 3}},
    {"a wrong tag in the middle",
     [](Bytes& f, auto& p) { f[size_t(p[1])] = 'x'; },
     noErr,
     {0, 2, 3}},
    {"a wrong tag on the last block",
     [](Bytes& f, auto& p) { f[size_t(p[3]) + 2] = 0; },
     noErr,
     {0, 1, 2}},
    {"a length past the end",
     [](Bytes& f, auto& p) { PutS32(f, size_t(p[1]) + 12, 0x7FFFFFF0); },
     noErr,
     {0, 1, 2, 3}},
    {"a length just past the end",
     [](Bytes& f, auto& p) { PutS32(f, size_t(p[3]) + 12, 41); },
     noErr,
     {0, 1, 2, 3}},
    {"a negative length",
     [](Bytes& f, auto& p) { PutS32(f, size_t(p[1]) + 12, -16); },
     noErr,
     {0, 1, 2, 3}},
    {"the most negative length",
     [](Bytes& f, auto& p) { PutS32(f, size_t(p[2]) + 12, INT32_MIN); },
     noErr,
     {0, 1, 2, 3}},
    {"a length a few bytes short",
     [](Bytes& f, auto& p) { PutS32(f, size_t(p[1]) + 12, 20 - 5); },
     noErr,
     {0, 1, 2, 3}},
    {"a length a few bytes long",
     [](Bytes& f, auto& p) { PutS32(f, size_t(p[0]) + 12, 10 + 3); },
     noErr,
     {2, 3}},
    {"the first header garbled", [](Bytes& f, auto&) { f[16] = 0; }, noErr, {1, 2, 3}},
    {"a short block with a tag in its data",
     [](Bytes& f, auto& p) {
       std::memcpy(f.data() + p[2] + 16 + 2, "MeMo", 4);
       PutS32(f, size_t(p[2]) + 12, 30 - 4);
     },
     noErr,
     {0, 1, 3}},
    {"the file header's tag", [](Bytes& f, auto&) { f[3] = 'O'; }, kMemoNoFile, {}},
};

class MemoDamage : public MemoFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(MemoDamage, IsRepairedOrRefusedAndTheFileNeverGrows) {
  const Damage& d = GetParam();
  ASSERT_EQ(memo_.create(&spec_), noErr);
  const size_t lengths[] = {10, 20, 30, 40};
  std::vector<SInt32> pos;
  for (int i = 0; i < 4; ++i) pos.push_back(Add(Data(lengths[i], uint8_t(i * 50))));
  memo_.close();
  Bytes file = File();
  d.apply(file, pos);
  testsupport::WriteFileBytes(path_, file);

  ASSERT_EQ(memo_.open(&spec_), d.openResult);
  if (d.openResult != noErr) {
    EXPECT_EQ(File(), file) << "a refused file is left as it was";
    return;
  }
  EXPECT_LE(FileSize(), file.size());
  Walk();
  for (int i : d.intact)
    EXPECT_EQ(Get(pos[size_t(i)]), Data(lengths[i], uint8_t(i * 50))) << "memo " << i;
  EXPECT_NE(Add(Data(15, 1)), 0) << "the repaired file takes new memos";
  Walk();
  memo_.close();
  ASSERT_EQ(memo_.open(&spec_), noErr) << "the repair holds";
}

INSTANTIATE_TEST_SUITE_P(Table, MemoDamage, ::testing::ValuesIn(kDamage), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

TEST_F(MemoFile, DamageInAReadOnlyFileFailsTheOpenAndChangesNothing) {
  ASSERT_EQ(memo_.create(&spec_), noErr);
  Add(Data(10, 1));
  SInt32 b = Add(Data(10, 2));
  memo_.close();
  Bytes file = File();
  PutS32(file, size_t(b) + 12, 5000);
  testsupport::WriteFileBytes(path_, file);
  SInt16 writer = 0;
  ASSERT_EQ(FSpOpenDF(&spec_, fsRdWrPerm, &writer), noErr);
  EXPECT_EQ(memo_.open(&spec_), kMemoNoFile);
  EXPECT_FALSE(memo_.IsOpen());
  FSClose(writer);
  EXPECT_EQ(File(), file);
}

}  // namespace
