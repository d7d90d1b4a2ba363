/*
 * Checks how style runs in a paragraph are split, merged, moved with the text and read back.
 * Tables of hand-worked cases come first; then random requests are compared with a simple model
 * that styles every character separately. PutStory sets up the paragraph, a call on the story
 * changes it, and RunsInWork lists the runs of the paragraph being worked on. A run covers first
 * up to, but not including, end, and stores values only for the attributes in its mask. Characters
 * and runs are changed by separate calls, so a real edit needs both, with the same position and
 * count.
 */
#include <array>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/ListStreamSupport.h"
#include "support/TestSupport.h"
#include "text/ParagraphBlocks.h"

namespace {

using Runs = std::vector<StoredRun>;

class StyleRunsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.IsReady()); }
  CLTxtMng& story() { return host.story(); }

  // Puts in a fresh one-paragraph story, applies one request to it and returns the resulting runs,
  // so no case sees the runs of another.
  Runs Apply(const ParagSpec& spec, UInt16 from, UInt16 to, SInt16 mask, std::vector<SInt16> values,
             UInt8 faceMode = 0) {
    PutStory(host, {spec});
    // Pads the list with zeros, so AddNew gets twelve readable values however few the case names.
    values.resize(12);
    story().AddNew(from, to, mask, values.data(), faceMode);
    return RunsInWork(story());
  }

  TextTestHost host;
};

// Sixteen letters; with the carriage return the paragraph has 17 characters, which is where a
// range running past its end stops.
const std::string kLetters = "abcdefghijklmnop";
// kSet is a flag of the request only: it asks for bits to be set rather than toggled, and is not
// stored in a run's face.
constexpr SInt16 kBold = 1, kItalic = 2, kCondense = 32, kExtend = 64, kSet = 0x4000;

TEST_F(StyleRunsTest, ApplyingSplitsAndMergesRuns) {
  const StoredRun bold{2, 5, 0x20, {kBold}};
  struct Case {
    const char* what;
    std::vector<StoredRun> before;
    UInt16 from, to;
    SInt16 mask;
    std::vector<SInt16> values;
    Runs expected;
  };
  // Values are packed in a fixed order of mask bits, the size (0x40) before the face (0x20), so
  // the merged run with mask 0x60 holds {18, kBold}. Bold 2 to 5 under a size for 0 to 10 gives 0
  // to 2, 2 to 5 and 5 to 10: the parts outside the old run get runs of their own.
  const Case cases[] = {
      {"bold on a paragraph without runs", {}, 2, 5, 0x20, {kBold}, {bold}},
      {"size over a bold run: gap, merged, gap",
       {bold},
       0,
       10,
       0x40,
       {18},
       {{0, 2, 0x40, {18}}, {2, 5, 0x60, {18, kBold}}, {5, 10, 0x40, {18}}}},
      {"italic inside a bold run: three pieces",
       {bold},
       3,
       4,
       0x20,
       {kItalic},
       {{2, 3, 0x20, {kBold}}, {3, 4, 0x20, {kBold | kItalic}}, {4, 5, 0x20, {kBold}}}},
      {"size reaching into a run from its middle",
       {bold},
       4,
       8,
       0x40,
       {9},
       {{2, 4, 0x20, {kBold}}, {4, 5, 0x60, {9, kBold}}, {5, 8, 0x40, {9}}}},
      {"a range ending before the first run", {bold}, 0, 1, 0x10, {3}, {{0, 1, 0x10, {3}}, bold}},
      {"a range past the paragraph stops at its end",
       {},
       10,
       90,
       0x08,
       {50},
       {{10, 17, 0x08, {50}}}},
      {"a merge field keeps its id and shown length in the head",
       {},
       4,
       5,
       0x800,
       {12, 6},
       {{4, 5, 0x800, {}, 12, 6}}},
      {"runs on both sides are left alone",
       {{0, 1, 0x20, {kBold}}, {9, 10, 0x20, {kBold}}},
       3,
       4,
       0x80,
       {22},
       {{0, 1, 0x20, {kBold}}, {3, 4, 0x80, {22}}, {9, 10, 0x20, {kBold}}}},
      {"a face only the request has is stored without the set-bits flag",
       {},
       0,
       2,
       0x20,
       {kSet | kBold},
       {{0, 2, 0x20, {kBold}}}},
      {"nothing for an empty range", {bold}, 5, 5, 0x20, {kBold}, {bold}},
      {"nothing for a negative mask", {bold}, 0, 9, SInt16(0x8020), {kBold}, {bold}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Apply({kLetters, c.before}, c.from, c.to, c.mask, c.values), c.expected) << c.what;
}

TEST_F(StyleRunsTest, TheFirstRunSetsTheRunsFlagAndMovesTheCharacters) {
  PutStory(host, {{kLetters}});
  const SInt16 bold = kBold;
  // One value is enough here because the mask has a single bit.
  story().AddNew(2, 5, 0x20, &bold, 0);
  EXPECT_EQ(story().GetCurrent().flags & 0x20, 0x20);
  // The first run adds a 12-byte head and one 2-byte value, so the characters move from 8 to 22.
  EXPECT_EQ(story().GetCharOffset(), 8 + 14);
  EXPECT_EQ(host.ParagText(0), kLetters + "\r");
  TMem entry;
  story().GetItem(0, entry);
  EXPECT_EQ(entry.flags & 0x20, 0x20);  // stored back into the list
}

TEST_F(StyleRunsTest, FaceRequestsToggleSetOrReplace) {
  struct Case {
    SInt16 runFace, requested;
    UInt8 faceMode;
    SInt16 result;
  };
  // Without the flag or face mode 1, a request sharing any bit with the run toggles all its bits:
  // bold and italic (3) asked for italic and 4 (6) gives 3 xor 6 = 5, bold and 4.
  const Case cases[] = {
      {kBold, kBold, 0, 0},                  // already bold: toggled off
      {kBold, kSet | kBold, 0, kBold},       // set-bits: stays bold
      {kItalic, kBold, 1, kBold},            // face mode 1: exactly the request
      {kItalic, kBold, 0, kItalic | kBold},  // a new bit is added
      {kExtend, kCondense, 0, kCondense},    // condense drops extend
      {kCondense | kBold, kExtend, 0, kExtend | kBold},
      {kBold | kItalic, kSet, 0, 0},                 // no bits left: plain
      {kBold | kItalic, kItalic | 4, 0, kBold | 4},  // one bit already set: all toggled
  };
  for (const Case& c : cases) {
    const Runs runs =
        Apply({kLetters, {{0, 4, 0x20, {c.runFace}}}}, 0, 4, 0x20, {c.requested}, c.faceMode);
    // The request covers exactly the existing run, so one run must remain. A face toggled down to
    // 0 keeps its run, with the value 0.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].values, std::vector<SInt16>{c.result})
        << c.runFace << " " << c.requested << " " << int(c.faceMode);
  }
}

TEST_F(StyleRunsTest, StyleAtReadsTheCoveringRun) {
  PutStory(host, {{kLetters,
                   {{1, 3, 0x200 | 0x80 | 0x20 | 0x04, {-1, 4, kBold, 2}},
                    {5, 6, 0x800, {}, 7, 3},
                    {8, 9, 0x400 | 0x2000 | 0x1000, {1, 1}, -1, -1, 2}}}});
  CLTxtMng::CurrentStyle expected;
  // Position 0 lies before the first run, so nothing covers it and the style has its default
  // values.
  EXPECT_FALSE(story().GetStyleAt(0));
  EXPECT_EQ(story().GetCurrStyle(), expected);

  ASSERT_TRUE(story().GetStyleAt(2));
  expected.superSub = -1;
  expected.font = 4;
  expected.face = kBold;
  expected.kerning = 2;
  expected.runStart = 1;
  expected.runEnd = 3;
  EXPECT_EQ(story().GetCurrStyle(), expected);

  ASSERT_TRUE(story().GetStyleAt(5));
  EXPECT_EQ(story().GetCurrStyle().fieldID, 7);
  EXPECT_EQ(story().GetCurrStyle().fieldLength, 3);
  ASSERT_TRUE(story().GetStyleAt(8));
  EXPECT_EQ(story().GetCurrStyle().pageFormat, 2);
  EXPECT_EQ(story().GetCurrStyle().effect, 2);  // effect 2 wins over effect 1
  EXPECT_FALSE(story().GetStyleAt(0xFFFF));

  UInt16 end = 0, start = 0;
  // An end is exclusive, so 3 is already outside the run from 1 to 3. With no run left at or after
  // the position, the start comes back as 0xFFFF.
  story().GetNearMaxMinPos(3, end, start);  // between runs: the next one
  EXPECT_EQ(start, 5);
  EXPECT_EQ(end, 6);
  story().GetNearMaxMinPos(9, end, start);
  EXPECT_EQ(start, 0xFFFF);

  // Loads a style with a recognizable page format first, so that the check after the story is
  // replaced can tell a kept style from a reset one.
  ASSERT_TRUE(story().GetStyleAt(8));
  PutStory(host, {{kLetters}});
  EXPECT_FALSE(story().GetStyleAt(2));  // no runs: the last style stays
  EXPECT_EQ(story().GetCurrStyle().pageFormat, 2);
}

TEST_F(StyleRunsTest, RunsFollowInsertedAndDeletedCharacters) {
  const StoredRun bold{2, 5, 0x20, {kBold}};
  const StoredRun field{2, 3, 0x800, {}, 4, 1};
  const StoredRun kerning{4, 5, 0x04, {3}};
  struct Case {
    const char* what;
    std::vector<StoredRun> before;
    bool insert;
    UInt16 pos, n;
    Runs expected;
  };
  // Inserting at a run's end extends it, while inserting at its start moves it; merge fields and
  // kerning-only runs do not grow. In the delete across two runs, characters 3 to 5 go: bold keeps
  // only 2, and the size run loses one character and moves from 5 to 9 to 3 to 6.
  const Case cases[] = {
      {"insert at a run's end grows it", {bold}, true, 5, 3, {{2, 8, 0x20, {kBold}}}},
      {"insert inside grows it", {bold}, true, 3, 3, {{2, 8, 0x20, {kBold}}}},
      {"insert before moves it", {bold}, true, 2, 3, {{5, 8, 0x20, {kBold}}}},
      {"a merge field keeps its length", {field}, true, 3, 3, {field}},
      {"a kerning-only run keeps its length", {kerning}, true, 5, 2, {kerning}},
      {"a kerning-only run starting there stays", {kerning}, true, 4, 2, {kerning}},
      {"delete across two runs",
       {{2, 5, 0x20, {kBold}}, {5, 9, 0x40, {18}}},
       false,
       3,
       3,
       {{2, 3, 0x20, {kBold}}, {3, 6, 0x40, {18}}}},
      {"delete a run's whole extent", {{0, 1, 0x40, {9}}, bold}, false, 2, 3, {{0, 1, 0x40, {9}}}},
      {"delete from its first character", {bold}, false, 2, 2, {{2, 3, 0x20, {kBold}}}},
      {"delete behind it", {bold}, false, 6, 2, {bold}},
      {"delete nothing", {bold}, false, 3, 0, {bold}},
  };
  // Only the run calls are made here, so the cases test the run arithmetic without any change to
  // the text.
  for (const Case& c : cases) {
    PutStory(host, {{kLetters, c.before}});
    if (c.insert)
      story().CharWasInserted(c.pos, c.n);
    else
      story().CharWasDeleted(c.pos, c.n);
    EXPECT_EQ(RunsInWork(story()), c.expected) << c.what;
  }

  // Deleting the last run clears the runs flag and gives its bytes back.
  PutStory(host, {{kLetters, {bold}}});
  // DeleteItemCh takes the last position, inclusive, but CharWasDeleted takes a count: 2 to 4 is
  // three characters.
  story().DeleteItemCh(2, 4, 1);
  story().CharWasDeleted(2, 3);
  EXPECT_EQ(story().GetCurrent().flags & 0x20, 0);
  EXPECT_EQ(story().GetCharOffset(), 8);
  EXPECT_EQ(host.ParagText(0), "abfghijklmnop\r");
}

// A count of 40000 does not fit a signed 16-bit number and would turn into -25536, moving the runs
// backwards. Handled as unsigned, 2 to 5 becomes 40002 to 40005, and deleting the block brings it
// back.
TEST_F(StyleRunsTest, InsertionsOfMoreThan32767CharactersShiftRunsForward) {
  PutStory(host, {{kLetters, {{2, 5, 0x20, {kBold}}}}});
  const std::string block(40000, 'x');
  story().InsertBlockCh(0, block.data(), 40000);
  story().CharWasInserted(0, 40000);
  EXPECT_EQ(RunsInWork(story()), (Runs{{40002, 40005, 0x20, {kBold}}}));
  story().DeleteItemCh(0, 39999, 1);
  story().CharWasDeleted(0, 40000);
  EXPECT_EQ(RunsInWork(story()), (Runs{{2, 5, 0x20, {kBold}}}));
}

// Applying a request to one character alone, from the merge rules: every attribute of the
// request replaces the run's, and a face both have combines as the face mode and the
// set-bits flag say.
struct CharStyle {
  // A mask of 0 stands for a character that no run covers.
  UInt16 mask = 0;
  // Indexed like kOrder, not packed. Slots whose mask bit is clear must stay 0, since the
  // defaulted comparison looks at all twelve.
  std::array<SInt16, 12> v{};
  friend bool operator==(const CharStyle&, const CharStyle&) = default;
};
// The order in which a run packs its values; the two effect bits come last although they are the
// largest. The field and page format bits, 0x800 and 0x400, are absent because their data is kept
// outside the values.
constexpr UInt16 kOrder[12] = {0x200, 0x100, 0x80, 0x40, 0x20,   0x10,
                               0x08,  0x04,  0x02, 0x01, 0x2000, 0x1000};
constexpr int kFaceSlot = 4;

CharStyle Merged(CharStyle c, const CharStyle& request, UInt8 faceMode) {
  const bool hadFace = c.mask & 0x20;
  // Saved before the loop below overwrites the slot with the requested face.
  const SInt16 runFace = c.v[kFaceSlot];
  c.mask |= request.mask;
  for (int i = 0; i < 12; ++i)
    if (request.mask & kOrder[i]) c.v[size_t(i)] = request.v[size_t(i)];
  if (!(request.mask & 0x20)) return c;
  const SInt16 asked = request.v[kFaceSlot];
  const SInt16 bits = SInt16(asked & ~0x4000);
  SInt16 face = bits;
  // The request replaces the face outright when the character had none, when no bits are asked
  // for, or in face mode 1.
  if (hadFace && bits != 0 && !faceMode) {
    if ((bits & runFace) == 0 || (asked & 0x4000)) {
      face = runFace;
      // Condense (32) and extend (64) exclude each other, so asking for one first drops the other:
      // bold and extend, 65, asked for condense gives 33.
      if (bits & 32) face &= ~64;
      if (bits & 64) face &= ~32;
      face |= bits;
    } else {
      face = SInt16(runFace ^ bits);
    }
  }
  c.v[kFaceSlot] = face;
  return c;
}

// Unpacks the run covering the position into fixed slots; without such a run the result stays
// empty, as in a fresh model.
CharStyle FromRuns(const Runs& runs, UInt16 pos) {
  CharStyle c;
  for (const StoredRun& r : runs) {
    if (pos < r.first || pos >= r.end) continue;
    c.mask = r.mask;
    size_t next = 0;
    // The index into the packed values moves on only for bits that are present: mask 0x60 with
    // {18, 1} puts 18 in slot 3 and 1 in slot 4.
    for (int i = 0; i < 12; ++i)
      if (r.mask & kOrder[i]) c.v[size_t(i)] = r.values[next++];
  }
  return c;
}

// Translates a model character into what GetStyleAt should report. The run limits come from the
// actual runs, because the model knows nothing of run boundaries.
CLTxtMng::CurrentStyle AsCurrentStyle(const CharStyle& c, UInt16 pos, const Runs& runs) {
  CLTxtMng::CurrentStyle s;
  if (c.mask == 0) return s;
  SInt16* slots[10] = {&s.superSub, &s.smallCaps, &s.font,    &s.size,     &s.face,
                       &s.color,    &s.shade,     &s.kerning, &s.tracking, &s.baseline};
  for (int i = 0; i < 10; ++i)
    if (c.mask & kOrder[i]) *slots[i] = c.v[size_t(i)];
  if ((c.mask & 0x2000) && c.v[10] > 0) s.effect = 1;
  // Tested second so that effect 2 wins when both are on; zero and negative values leave an effect
  // off.
  if ((c.mask & 0x1000) && c.v[11] > 0) s.effect = 2;
  for (const StoredRun& r : runs)
    if (pos >= r.first && pos < r.end) s.runStart = r.first, s.runEnd = r.end;
  s.pageFormat = 0;
  return s;
}

TEST_F(StyleRunsTest, RandomRequestsGiveWhatEachCharacterAloneWouldGet) {
  // The fixed seed makes every run of the test draw the same requests, so a failing trial can be
  // repeated.
  std::mt19937 random(5103);
  testsupport::TempDir dir;
  for (int trial = 0; trial < 60; ++trial) {
    const UInt16 length = UInt16(1 + random() % 30);
    // One letter fewer than length, since the carriage return is a character too and can be
    // styled.
    PutStory(host, {{std::string(length - 1, 'q')}});
    std::vector<CharStyle> model(length);
    for (int step = 0; step < 25; ++step) {
      // The mask 0x33FF leaves out the field and page format bits, which the model does not cover,
      // and drawing again avoids a request with nothing in it.
      CharStyle request;
      while (request.mask == 0) request.mask = UInt16(random() & 0x33FF);
      std::vector<SInt16> values;
      for (int i = 0; i < 12; ++i) {
        if (!(request.mask & kOrder[i])) continue;
        SInt16 v = SInt16(random() % 7 - 2);
        // The face draws from seven bits, condense and extend among them, and about a third of the
        // requests carry the set-bits flag.
        if (i == kFaceSlot) v = SInt16((random() % 128) | (random() % 3 == 0 ? 0x4000 : 0));
        request.v[size_t(i)] = v;
        // The model gets the value in its fixed slot, the story gets it packed, in the same kOrder
        // sequence.
        values.push_back(v);
      }
      const UInt16 from = UInt16(random() % length);
      // Lies between from + 1 and length, so the range is never empty and never runs past the
      // paragraph.
      const UInt16 to = UInt16(from + 1 + random() % (length - from));
      const UInt8 faceMode = UInt8(random() % 2);
      story().AddNew(from, to, SInt16(request.mask), values.data(), faceMode);
      for (UInt16 p = from; p < to; ++p) model[p] = Merged(model[p], request, faceMode);
    }

    const Runs runs = RunsInWork(story());
    for (UInt16 p = 0; p < length; ++p) {
      story().GetStyleAt(p);
      // In a paragraph without runs GetStyleAt leaves the previous style in place, so there would
      // be nothing meaningful to compare.
      if (runs.empty()) continue;
      ASSERT_EQ(story().GetCurrStyle(), AsCurrentStyle(model[p], p, runs))
          << "trial " << trial << " at " << p;
    }

    // The stored runs, read back from the written story, say the same.
    story().UnloadAllData(0);
    StreamFile file(dir / "runs.bin");
    SetEOF(file.refNum(), 0);
    ASSERT_EQ(story().Write(file.refNum(), 0), 0);
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(file.path());
    // The paragraph has neither override nor tab block, so its runs start right behind the 8-byte
    // head, whose last two bytes give their length.
    const UInt16 stored = be::GetU16(bytes.data() + 6);
    const Runs written = ParseRuns(bytes.data() + 8, stored);
    // Stricter than the check above: it compares the masks and raw effect values too, which the
    // current style reduces to a single effect number.
    for (UInt16 p = 0; p < length; ++p)
      ASSERT_EQ(FromRuns(written, p), model[p]) << "trial " << trial << " at " << p;
  }
}

}  // namespace
