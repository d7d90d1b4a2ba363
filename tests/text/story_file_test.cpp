/*
 * Checks how a story is written to a file and read back, and how paragraphs travel through the
 * clipboard. Tests build a sample story, usually park it with UnloadAllData, write it, and then
 * read the bytes back whole, damaged at a chosen place, or garbled at random. In a story file the
 * paragraph blocks come first and the array of 16-byte entries last, while on the clipboard each
 * entry stands directly before its block. A damaged story must be refused, and whatever is
 * accepted must load and write again.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/ListStreamSupport.h"
#include "support/TestSupport.h"
#include "text/ParagraphBlocks.h"

namespace {

using Texts = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

// An entry holds, big-endian, four bytes that are 0 in a file, a number at 4, the block's size at
// 6, its offset at 10, the flags at 14 and a spare byte at 15.
constexpr SInt32 kEntrySize = 16;

// A written story: the file's bytes and where its entry array lies.
struct WrittenStory {
  Bytes bytes;
  SInt32 entries = 0;
  SInt32 count = 0;

  // Reads four bytes, so it suits the size at 6 and the offset at 10 but not the two-byte number
  // or the single flags byte.
  SInt32 EntryField(SInt32 index, int at) const {
    return be::GetS32(bytes.data() + entries + index * kEntrySize + at);
  }
  SInt32 BlockOffset(SInt32 index) const { return EntryField(index, 10); }
};

class StoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.IsReady()); }
  CLTxtMng& story() { return host.story(); }

  // The expected result is the number of paragraphs that could not be loaded and went out empty, 0
  // for a sound story.
  WrittenStory Write(short expected = 0) {
    StreamFile file(dir / "story.bin");
    // A test may write several times to the same file, and a shorter story must not keep the tail
    // of a longer one.
    SetEOF(file.refNum(), 0);
    EXPECT_EQ(story().Write(file.refNum(), 0), expected);
    WrittenStory w;
    w.entries = story().GetSaved().offset;
    w.count = story().GetCount();
    EXPECT_EQ(story().GetSaved().size, w.count * kEntrySize);
    w.bytes = testsupport::ReadFileBytes(file.path());
    return w;
  }

  // "Hello world" with a bold run, a merge field on the 'w' of "world" showing 5 characters
  // and a sized run after it; an empty paragraph; one with an override and a tab block.
  void PutSample() {
    PutStory(host, {{"Hello world",
                     {{0, 5, 0x20, {1}}, {6, 7, 0x800, {}, 4, 5}, {7, 11, 0x40, {18}}},
                     false,
                     false,
                     3},
                    {""},
                    {"tabs\there", {}, true, true}});
  }

  testsupport::TempDir dir;
  TextTestHost host;
};

TEST_F(StoryFileTest, AnIndependentReaderFindsEveryBlockAtItsEntry) {
  PutSample();
  story().UnloadAllData(0);
  const WrittenStory w = Write();

  // The script works out the layout on its own, without the reader under test. A block is an
  // 8-byte head, 22 bytes for an override, 66 for tabs, the runs, then the characters with their
  // carriage return. The sample gives 8 + 40 + 12 = 60, 8 + 1 = 9 and 8 + 22 + 66 + 10 = 106
  // bytes, so the entries begin at 175.
  const std::string script =
      "import struct,sys\n"
      "data = open(sys.argv[1], 'rb').read()\n"
      "off, n = int(sys.argv[2]), int(sys.argv[3])\n"
      "assert off + 16 * n == len(data)\n"
      "pos = 0\n"
      "for i in range(n):\n"
      "    d, num, size, o, flags, spare = struct.unpack_from('>IHiiBB', data, off + 16 * i)\n"
      "    assert d == 0 and o == pos, (d, o, pos)\n"
      "    sheet, count, runs = struct.unpack_from('>iHH', data, o)\n"
      "    start = 8 + (22 if flags & 0x40 else 0) + (66 if flags & 0x80 else 0)\n"
      "    start += runs if flags & 0x20 else 0\n"
      "    assert size == start + count, (size, start, count)\n"
      "    text = data[o + start:o + size]\n"
      "    assert text.endswith(b'\\r')\n"
      "    print(hex(flags), sheet, runs, text[:-1].decode('mac_roman'))\n"
      "    pos += size\n";
  testsupport::WriteFileBytes(dir / "read.py", Bytes(script.begin(), script.end()));
  std::string out;
  ASSERT_EQ(testsupport::RunCommand("python3 " + (dir / "read.py").string() + " " +
                                        (dir / "story.bin").string() + " " +
                                        std::to_string(w.entries) + " " + std::to_string(w.count),
                                    &out),
            0)
      << out;
  // Runs of 14, 12 and 14 bytes; every paragraph was parked, so each keeps its swap bit 0x4.
  EXPECT_EQ(out,
            "0x24 3 40 Hello world\n"
            "0x4 0 0 \n"
            "0xc4 0 0 tabs\there\n");

  // Taken before ReadStory, which replaces the story these texts come from.
  const Texts written = host.Texts();
  ASSERT_EQ(host.ReadStory(w.bytes, w.entries, w.count), 0);
  EXPECT_EQ(host.Texts(), written);
  StreamFile exported(dir / "read-back.txt");
  EXPECT_EQ(story().ExportText(exported.refNum()), 0);
  // The export ends each paragraph with a line feed where the story keeps a carriage return.
  EXPECT_EQ(testsupport::ReadFileBytes(exported.path()),
            Bytes({'H',  'e', 'l', 'l', 'o', ' ',  'w', 'o', 'r', 'l', 'd', '\n',
                   '\n', 't', 'a', 'b', 's', '\t', 'h', 'e', 'r', 'e', '\n'}));
}

TEST_F(StoryFileTest, AParagraphThatCannotBeLoadedIsWrittenEmptyAndCounted) {
  PutStory(host, {{"a"}, {"b", {{0, 1, 0x20, {1}}}}, {"c"}});
  story().UnloadAllData(0);
  TMem second;
  story().GetItem(1, second);
  const uint8_t huge[2] = {0xFF, 0xFF};  // a character count far beyond the block
  // The damage is done in the swap file, where the parked paragraph lies, so it shows only when
  // Write loads the paragraph again.
  ASSERT_EQ(host.swap().SaveData(second.offset + 4, 2, huge), 0);

  const WrittenStory w = Write(1);
  ASSERT_EQ(w.count, 3);
  EXPECT_EQ(w.EntryField(1, 6), 9);  // the size: an 8-byte head and a carriage return
  // The bits for runs, override and tabs are all clear: the paragraph had a run, but the empty one
  // written in its place has none.
  EXPECT_EQ(w.bytes[size_t(w.entries + kEntrySize + 14)] & 0xE0, 0);
  const SInt32 at = w.BlockOffset(1);
  // Style sheet 0, one character, no run bytes, and the carriage return.
  EXPECT_EQ(Bytes(w.bytes.begin() + at, w.bytes.begin() + at + 9),
            Bytes({0, 0, 0, 0, 0, 1, 0, 0, 13}));
  ASSERT_EQ(host.ReadStory(w.bytes, w.entries, w.count), 0);
  EXPECT_EQ(host.Texts(), (Texts{"a\r", "\r", "c\r"}));
}

TEST_F(StoryFileTest, DamagedStoriesAreRefused) {
  PutSample();
  story().UnloadAllData(0);
  const WrittenStory w = Write();
  const SInt32 p0 = w.BlockOffset(0);
  const SInt32 e0 = w.entries;
  // A run takes 12 bytes and 2 more for each style value, so the bold run has 14, the field 12 and
  // the sized run 14. Together they make the 40 that put the characters at 48 in the block.
  const SInt32 run0 = p0 + 8, run1 = run0 + 14, run2 = run1 + 12;
  const SInt32 chars0 = p0 + 8 + 40;
  struct Garble {
    const char* what;
    SInt32 at;
    std::vector<uint8_t> bytes;
  };
  // Each entry overwrites just a few bytes to break one rule. The first paragraph has 12
  // characters, so a count of 13 overruns its block; a second run starting at 4 overlaps the
  // first, which ends at 5; flags of 0x64 claim 22 override bytes that the block lacks.
  const Garble garbles[] = {
      {"no characters", p0 + 4, {0, 0}},
      {"more characters than the block", p0 + 4, {0, 13}},
      {"no carriage return last", chars0 + 11, {'x'}},
      {"run block longer than its runs", p0 + 6, {0, 41}},
      {"run block cutting a run", p0 + 6, {0, 39}},
      {"a run ending past the paragraph", run0 + 2, {0, 13}},
      {"an empty run", run0 + 2, {0, 0}},
      {"overlapping runs", run1, {0, 4}},
      {"runs out of order", run2, {0, 1}},
      {"an unknown mask bit", run0 + 10, {0x40, 0x20}},
      {"a field text past the paragraph", run1 + 6, {0, 9}},
      {"a negative field length", run1 + 6, {0xFF, 0xFF}},
      {"flags claiming an override", e0 + 14, {0x64}},
      {"flags without the runs", e0 + 14, {0x04}},
      {"an entry too small for a paragraph", e0 + 6, {0, 0, 0, 8}},
      {"an entry past the file", e0 + 10, {0, 0, 0x7F, 0xFF}},
      {"an entry number 0", e0 + 4, {0, 0}},
      {"two entries with one number",
       e0 + kEntrySize + 4,
       {w.bytes[size_t(e0 + 4)], w.bytes[size_t(e0 + 5)]}},
      {"two blocks sharing bytes", e0 + kEntrySize + 10, {0, 0, 0, 1}},
  };
  for (const Garble& g : garbles) {
    // Each case starts from the sound bytes, so damage does not pile up.
    Bytes bytes = w.bytes;
    std::copy(g.bytes.begin(), g.bytes.end(), bytes.begin() + g.at);
    EXPECT_EQ(host.ReadStory(bytes, w.entries, w.count), CLTxtMng::kDamagedParagraph) << g.what;
  }

  // The entries end the file, so losing one byte cuts the last entry short.
  Bytes cut(w.bytes.begin(), w.bytes.end() - 1);
  EXPECT_NE(host.ReadStory(cut, w.entries, w.count), 0);
  EXPECT_NE(host.ReadStory(w.bytes, w.entries, w.count + 1), 0);  // entries past the file
  // Here the array starts one entry early, so the tail of the last block is taken for an entry.
  EXPECT_NE(host.ReadStory(w.bytes, w.entries - kEntrySize, w.count + 1), 0);
  // The refusals before it leave the story able to take a sound file.
  ASSERT_EQ(host.ReadStory(w.bytes, w.entries, w.count), 0);
}

TEST_F(StoryFileTest, RandomlyGarbledStoriesAreReadOrRefusedWhole) {
  PutSample();
  story().UnloadAllData(0);
  const WrittenStory w = Write();
  // A fixed seed makes every run garble the same bytes, so a failing trial can be repeated.
  std::mt19937 random(17);
  for (int trial = 0; trial < 300; ++trial) {
    Bytes bytes = w.bytes;
    for (int k = 0; k < 1 + trial % 3; ++k) bytes[random() % bytes.size()] = uint8_t(random());
    // Being refused is a good outcome, and so is being accepted when the changed bytes still make
    // a valid story, for example with another letter in the text.
    if (host.ReadStory(bytes, w.entries, w.count) != 0) continue;
    // What was taken loads and writes again.
    for (SInt32 i = 0; i < story().GetCount(); ++i) ASSERT_FALSE(story().LoadParag(i));
    story().UnloadAllData(0);
    Write();
  }
}

TEST_F(StoryFileTest, TheClipboardCarriesParagraphsAndRefusesDamagedOnes) {
  PutSample();
  StreamFile clip(dir / "clip.bin");
  ASSERT_EQ(story().CopyClipboard(clip.refNum(), 0), 0);
  const Texts copied = host.Texts();
  // RunsInWork looks at the loaded paragraph, so the first one is brought in before its runs are
  // noted.
  ASSERT_FALSE(story().LoadParag(0));
  const std::vector<StoredRun> runs = RunsInWork(story());

  host.NewStory();
  // The copy left the file position at its end, and the paste reads from the current position.
  SetFPos(clip.refNum(), fsFromStart, 0);
  UInt16 count = 3;
  EXPECT_EQ(story().PasteClipboard(clip.refNum(), count), 0);
  // A new story already has one empty paragraph, and the pasted ones follow it.
  EXPECT_EQ(host.Texts(), (Texts{"\r", copied[0], copied[1], copied[2]}));
  ASSERT_FALSE(story().LoadParag(1));
  EXPECT_EQ(RunsInWork(story()), runs);

  // The second paragraph's character count now reaches past its block.
  Bytes bytes = testsupport::ReadFileBytes(clip.path());
  // The first block's offset plus its size is where the second entry starts: 16 + 60 = 76 for the
  // sample. The count's low byte lies 5 into the block behind that entry, and 0xFF turns a count
  // of 1 into 255.
  const SInt32 second = be::GetS32(bytes.data() + 10) + be::GetS32(bytes.data() + 6);
  bytes[size_t(second + kEntrySize + 5)] = 0xFF;
  StreamFile damaged(dir / "damaged.bin");
  SInt32 n = SInt32(bytes.size());
  ASSERT_EQ(FSWrite(damaged.refNum(), &n, bytes.data()), noErr);
  SetFPos(damaged.refNum(), fsFromStart, 0);
  host.NewStory();
  EXPECT_EQ(story().PasteClipboard(damaged.refNum(), count), CLTxtMng::kDamagedParagraph);
  // The paste stops at the damaged paragraph. The one before it stays in the story, and the one
  // after it is not read.
  EXPECT_EQ(host.Texts(), (Texts{"\r", copied[0]}));
}

// The room a paragraph keeps for growth holds stale bytes: a copy must carry only what is used.
TEST_F(StoryFileTest, TheClipboardCarriesNoRoomKeptForGrowth) {
  // A value that the sample's used bytes do not contain, so a single one in the clipboard gives
  // the unused room away.
  constexpr uint8_t kStale = 0xEE;
  PutSample();
  std::vector<Bytes> used;
  for (SInt32 i = 0; i < story().GetCount(); ++i) {
    ASSERT_FALSE(story().LoadParag(i));
    const uint8_t* block = story().GetParagBlock();
    // The used part runs from the block's start to the end of its characters. It is copied now,
    // because growing the handle below may move the block and leave this pointer stale.
    used.emplace_back(block, block + story().GetCharOffset() + story().GetCharCount());
    TMem entry;
    story().GetItem(i, entry);
    ASSERT_NE(entry.data, nullptr);
    SetHandleSize(entry.data, GetHandleSize(entry.data) + 300);
    const SInt32 size = GetHandleSize(entry.data);
    // Everything past the used part is filled, both the 300 new bytes and any room the block
    // already had.
    std::fill(*entry.data + used.back().size(), *entry.data + size, char(kStale));
  }
  StreamFile clip(dir / "clip.bin");
  ASSERT_EQ(story().CopyClipboard(clip.refNum(), 0), 0);

  const Bytes bytes = testsupport::ReadFileBytes(clip.path());
  size_t pos = 0;
  for (const Bytes& paragraph : used) {
    ASSERT_LE(pos + kEntrySize, bytes.size());
    const TMem entry = GetTMemFromStream(bytes.data() + pos);
    // The block follows its entry directly, so the first lies at 16 and each later one 16 past the
    // end of the block before.
    EXPECT_EQ(entry.offset, SInt32(pos) + kEntrySize);
    ASSERT_EQ(entry.size, SInt32(paragraph.size()));
    ASSERT_LE(size_t(entry.offset) + paragraph.size(), bytes.size());
    EXPECT_EQ(Bytes(bytes.begin() + entry.offset, bytes.begin() + entry.offset + entry.size),
              paragraph);
    pos = size_t(entry.offset + entry.size);
  }
  // Nothing trails the last block.
  EXPECT_EQ(pos, bytes.size());
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), kStale), 0);

  host.NewStory();
  SetFPos(clip.refNum(), fsFromStart, 0);
  UInt16 count = UInt16(used.size());
  ASSERT_EQ(story().PasteClipboard(clip.refNum(), count), 0);
  for (size_t i = 0; i < used.size(); ++i) {
    // Index 0 is the new story's own empty paragraph, so the pasted ones start at 1.
    ASSERT_FALSE(story().LoadParag(SInt32(i) + 1));
    const uint8_t* block = story().GetParagBlock();
    EXPECT_EQ(Bytes(block, block + story().GetCharOffset() + story().GetCharCount()), used[i]);
  }
}

}  // namespace
