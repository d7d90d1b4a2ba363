/*
 * Checks how a label document keeps its text blocks: creating them, parking them in the swap file,
 * copying a range of paragraphs and writing the list of blocks to a stream. The tests build blocks
 * from plain strings and read them back through the same manager, so a paragraph lost or altered
 * on the way shows up as a different string. One story object serves whichever block was added or
 * loaded last, so a block has to be selected before its paragraphs are touched. The later tests
 * add a scratch stream and decode the written entries from its raw bytes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LabelDocumentFixture.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "support/TestSupport.h"
#include "text/CLTxtMng.h"

namespace {

using doctest::LabelDocumentTest;

const std::string kListNotWritten = "The list of frames could not be written.";

class TextBlocks : public LabelDocumentTest {
 protected:
  CGTxtMng& texts() { return doc->texts; }
  // The characters of every paragraph of a block, carriage returns included.
  std::vector<std::string> Paragraphs(UInt16 number) {
    std::vector<std::string> out;
    // A block that fails to load gives an empty vector, while one bad paragraph replaces the whole
    // result with a single marker string, so a failed comparison tells the two apart.
    if (texts().LoadData(number, kTMPinned) != 0) return out;
    CLTxtMng& story = texts().GetLTxtMng();
    for (SInt32 i = 0; i < story.GetCount(); ++i) {
      if (story.LoadParag(i)) return {"<unreadable>"};
      const uint8_t* block = story.GetParagBlock();
      // The characters start some way into the paragraph's block, so both the offset and the count
      // come from the story.
      out.emplace_back(reinterpret_cast<const char*>(block) + story.GetCharOffset(),
                       story.GetCharCount());
    }
    return out;
  }
  // A new block of one paragraph per line.
  UInt16 TextOf(const std::vector<std::string>& lines) {
    const UInt16 number = texts().AddData(1);
    CLTxtMng& story = texts().GetLTxtMng();
    for (size_t i = 0; i < lines.size(); ++i) {
      // The new block already has one paragraph, so only the second and later lines add one.
      // Inserting at 0 puts the text before the paragraph's own return: "one" reads back as
      // "one\r".
      if (i > 0) story.AddData(1);
      story.LoadParag(SInt32(i));
      story.InsertBlockCh(0, lines[i].data(), UInt16(lines[i].size()));
    }
    return number;
  }
  // Looks the block up by number without selecting it; 0 also stands for a number that is not in
  // the list.
  UInt8 Flags(UInt16 number) {
    for (SInt32 i = 0; i < texts().GetCount(); ++i) {
      TMem entry;
      texts().GetItem(i, entry);
      if (entry.number == number) return entry.flags;
    }
    return 0;
  }
};

TEST_F(TextBlocks, ANewBlockIsOneParagraphOfOneReturn) {
  const UInt16 number = texts().AddData(1);
  ASSERT_NE(number, 0);
  EXPECT_EQ(Paragraphs(number), std::vector<std::string>{"\r"});
}

TEST_F(TextBlocks, ParagraphsSurviveParkingAndLoading) {
  const UInt16 number = TextOf({"one", "two", "three"});
  // With a mask of 0 no flag protects a block, so this one leaves memory too and the read below
  // has to bring it back.
  EXPECT_EQ(texts().UnloadAllData(0), 0);
  EXPECT_FALSE(Flags(number) & kTMInMemory);
  EXPECT_EQ(Paragraphs(number), (std::vector<std::string>{"one\r", "two\r", "three\r"}));
}

// A kept block holds its paragraph entries in memory while its paragraphs are parked.
TEST_F(TextBlocks, UnloadAllDataWithThePinMaskKeepsPinnedBlocks) {
  const UInt16 pinned = TextOf({"a", "b"});
  const UInt16 loose = TextOf({"c"});
  TMem entry;
  // FindItem makes the block current; the entry is then changed as a copy and takes effect only
  // through SetItem.
  texts().FindItem(loose);
  texts().GetItem(texts().GetCurrentIndex(), entry);
  entry.flags &= ~kTMPinned;
  texts().SetItem(texts().GetCurrentIndex(), entry);

  EXPECT_EQ(texts().UnloadAllData(kTMPinned), 0);
  EXPECT_TRUE(Flags(pinned) & kTMInMemory);
  EXPECT_FALSE(Flags(loose) & kTMInMemory);
  // Selects the pinned block without reading its paragraphs, so the flags checked below are still
  // those that parking left.
  texts().InitLOCAL(TMem{nullptr, pinned});
  CLTxtMng& story = texts().GetLTxtMng();
  ASSERT_EQ(story.GetCount(), 2);
  for (SInt32 i = 0; i < 2; ++i) {
    TMem parag;
    story.GetItem(i, parag);
    EXPECT_FALSE(parag.flags & kTMInMemory) << i;
    EXPECT_TRUE(parag.flags & kTMHasSwap) << i;
  }
  EXPECT_EQ(Paragraphs(pinned), (std::vector<std::string>{"a\r", "b\r"}));
}

TEST_F(TextBlocks, DublicateTextCopiesARangeOfParagraphs) {
  const std::vector<std::string> six = {"p0", "p1", "p2", "p3", "p4", "p5"};
  struct Case {
    SInt32 first, last;
    std::vector<std::string> expected;
  } cases[] = {
      {2, 4, {"p2\r", "p3\r", "p4\r"}},
      {4, 1, {"p4\r", "p5\r"}},  // last below first: from first to the end
      {0, 0, {"p0\r"}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh source of six paragraphs. Both ends of the range count: 2 to 4 gives
    // p2, p3 and p4.
    const UInt16 source = TextOf(six);
    const UInt16 copy = texts().DublicateText(source, c.first, c.last);
    ASSERT_NE(copy, 0);
    EXPECT_NE(copy, source);
    EXPECT_EQ(Paragraphs(copy), c.expected) << c.first << " " << c.last;
    // The copy's paragraphs are its own: deleting it leaves the source whole.
    texts().DeleteData(copy);
    EXPECT_EQ(Paragraphs(source).size(), 6u);
  }
}

class TextSection : public TextBlocks {
 protected:
  // Must stay declared before the two references, which bind to its members during construction.
  doctest::ScratchStream stream;
  SInt16& refNum = stream.refNum;
  std::filesystem::path& path = stream.path;
};

TEST_F(TextSection, NoTextsWriteAnEmptyBlockArray) {
  ASSERT_EQ(texts().Write(refNum, 0), 0);
  EXPECT_EQ(texts().GetSaved().size, 0);
  EXPECT_TRUE(testsupport::ReadFileBytes(path).empty());
}

TEST_F(TextSection, BlocksPointAtTheirParagraphEntriesAndKeepTheirSwapPlaces) {
  const UInt16 a = TextOf({"x", "yy"});
  const UInt16 b = TextOf({"zzz"});
  ASSERT_EQ(texts().Write(refNum, 0), 0);
  const std::vector<uint8_t> file = testsupport::ReadFileBytes(path);
  const TMem array = texts().GetSaved();
  ASSERT_EQ(array.size, 2 * kTMemSize);
  // The array of block entries is the last thing written, so it ends exactly at the end of the
  // file.
  ASSERT_EQ(size_t(array.offset + array.size), file.size());
  const TMem first = GetTMemFromStream(file.data() + array.offset);
  const TMem second = GetTMemFromStream(file.data() + array.offset + kTMemSize);
  EXPECT_EQ(first.number, a);
  // A block's entry gives the size of its paragraph entries, not of its text: two paragraphs make
  // two entries.
  EXPECT_EQ(first.size, 2 * kTMemSize);
  EXPECT_EQ(second.number, b);
  EXPECT_EQ(second.size, kTMemSize);
  // The paragraphs still load from the swap file after the write.
  EXPECT_EQ(Paragraphs(a), (std::vector<std::string>{"x\r", "yy\r"}));
  EXPECT_EQ(Paragraphs(b), std::vector<std::string>{"zzz\r"});
}

TEST_F(TextSection, AnUnreadableBlockFailsTheWrite) {
  const UInt16 bad = TextOf({"lost"});
  const UInt16 good = TextOf({"kept"});
  ASSERT_EQ(texts().UnloadAllData(0), 0);
  texts().FindItem(bad);
  TMem entry;
  texts().GetItem(texts().GetCurrentIndex(), entry);
  // With the block parked, an offset 64 bytes past the end of the swap file makes its entries
  // impossible to load.
  entry.offset = doc->frameDoc.swap.GetSizeSwap() + 64;
  texts().SetItem(texts().GetCurrentIndex(), entry);
  // Drops alerts counted so far, so that the count after the write covers that write alone.
  AlertsSaying(kListNotWritten);

  EXPECT_NE(texts().Write(refNum, 0), 0);
  EXPECT_EQ(AlertsSaying(kListNotWritten), 1);
  const std::vector<uint8_t> file = testsupport::ReadFileBytes(path);
  const TMem array = texts().GetSaved();
  // The failed block is still listed, first and with size 0, and the other block stays readable.
  EXPECT_EQ(GetTMemFromStream(file.data() + array.offset).size, 0);
  EXPECT_EQ(Paragraphs(good), std::vector<std::string>{"kept\r"});
}

}  // namespace
