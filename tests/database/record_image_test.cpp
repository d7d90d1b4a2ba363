/*
 * Checks how a record packs its fields behind a fixed header, and how values get in and out of it.
 * The first tests follow text, slack and flags as fields grow and shrink, then store images, load
 * them back and refuse damaged ones. Later tests convert categories, dates, numbers and handles
 * through setFieldValue and getFieldValue. The memo tests attach an open memo file to a record,
 * whose memo fields hold a block position as decimal text, and check that link and block stay in
 * step.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "database/MemoFile.h"
#include "database/QWRecord.h"
#include "platform/BigEndian.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "support/TestSupport.h"

using basetest::PStr;

namespace {

// Returns the text as stored, without the conversion that Value goes through; a date reads
// "19991231" here and "12/31/1999" there.
std::string Field(const CQWRecord& r, SInt32 id) {
  Str255 out;
  r.GetField(id, out);
  return PToStd(out);
}

// The handle from getFieldValue belongs to the caller, so it is disposed of here. A null handle
// becomes "<null>" to keep a missing memo apart from an empty value.
std::string Value(CQWRecord& r, SInt32 id, bool blank = false) {
  SInt32 len = -1;
  Handle h = r.getFieldValue(id, &len, blank);
  if (!h) return "<null>";
  EXPECT_EQ(len, GetHandleSize(h));
  std::string s(*h, size_t(len));
  DisposeHandle(h);
  return s;
}

// Neighbouring ids get different letters, so text that slips into the next field shows up.
std::string Filled(SInt32 id, size_t n) { return std::string(n, char('A' + id % 26)); }

TEST(RecordImage, ErasedRecordAndFirstGrowth) {
  CQWRecord r;
  // An empty record takes 8 header bytes, 28 length bytes and one closing byte.
  EXPECT_EQ(r.GetBCSize(), 37);
  EXPECT_EQ(r.GetFlags(), kRecordEmpty);
  // SetField returns the stored length when the text fits the slack, but 1 when it outgrows it, so
  // the result is ambiguous for a one-character text.
  EXPECT_EQ(r.SetField(kFieldCity, PStr("ABC")), 1) << "outgrew a slack of 0";
  EXPECT_EQ(r.GetBCSize(), 40);
  EXPECT_EQ(r.GetSlack(), 0);
  EXPECT_EQ(r.GetFlags(), kRecordEmpty | kRecordChanged | kRecordGrown);
}

TEST(RecordImage, SlackAbsorbsGrowthAndShrinking) {
  CQWRecord r;
  r.SetSlack(10);
  // Flags accumulate, so they are cleared to show what the next call sets by itself.
  r.SetFlags(0);
  EXPECT_EQ(r.SetField(kFieldStreet, PStr("1 Way")), 5);
  EXPECT_EQ(r.GetSlack(), 5);
  EXPECT_EQ(r.GetBCSize(), 37 + 5 + 5) << "the stored size does not move while slack absorbs";
  EXPECT_EQ(r.GetFlags(), kRecordChanged);

  r.SetFlags(0);
  EXPECT_EQ(r.SetField(kFieldStreet, PStr("1 Way")), 5);
  EXPECT_EQ(r.GetFlags(), 0) << "the same text again is no change";

  EXPECT_EQ(r.SetField(kFieldStreet, PStr("1")), 1);
  // Shrinking from 5 characters to 1 gives 4 bytes back to the slack of 5.
  EXPECT_EQ(r.GetSlack(), 9);
  EXPECT_EQ(r.GetFlags(), kRecordChanged);
  // Eleven characters do not fit a slack of 9, so the slack drops to 0 and the stored size grows
  // from 47 to 49.
  EXPECT_EQ(r.SetField(kFieldCity, PStr("Springfield")), 1);
  EXPECT_EQ(r.GetSlack(), 0);
  EXPECT_TRUE(r.GetFlags() & kRecordGrown);
  EXPECT_EQ(r.GetBCSize(), 37 + 1 + 11);
}

// Every field at, below and beyond its maximum, and the neighbours stay whole while a middle
// field grows and shrinks.
TEST(RecordImage, EveryFieldUpToItsMaximum) {
  CQWRecord r;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    SInt32 max = BaseFieldID2Len(id);
    ASSERT_EQ(r.GetDesc(id).maxLen, max);
    // Ten characters too many are offered, capped at 255 because a Str255 keeps its length in one
    // byte.
    r.SetField(id, PStr(Filled(id, size_t(std::min<SInt32>(max + 10, 255)))));
    EXPECT_EQ(Field(r, id), Filled(id, size_t(max))) << "field " << id;
  }
  SInt32 sum = 0;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    // Fields lie in id order without gaps, so each starts at the sum of the lengths before it.
    EXPECT_EQ(r.GetPos(id), sum);
    sum += BaseFieldID2Len(id);
  }
  // GetDCSize counts from the start of a field to the end of all text, which is the part that has
  // to move when the field changes length.
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) EXPECT_EQ(r.GetPos(id) + r.GetDCSize(id), sum);
  EXPECT_EQ(r.GetBCSize(), 37 + sum);

  // Each change of length shifts the text of all later fields; going from full to empty, up to 14
  // characters and back to empty covers both directions.
  for (const char* text : {"", "x", "a middle value", ""}) {
    r.SetField(kFieldTitle, PStr(text));
    EXPECT_EQ(Field(r, kFieldTitle), text);
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
      if (id == kFieldTitle) continue;
      ASSERT_EQ(Field(r, id), Filled(id, size_t(BaseFieldID2Len(id)))) << id;
    }
  }
  EXPECT_EQ(r.SetField(kFieldLastName, PStr(std::string(40, 'L'))), 30);
  EXPECT_EQ(Field(r, kFieldLastName), std::string(30, 'L'))
      << "a 40-character value in a 30-character field";
}

TEST(RecordImage, StoredImageHasTheHeaderLayoutAndReadsBackIdentically) {
  CQWRecord r;
  r.SetField(kFieldFirstName, PStr("Ada"));
  r.SetField(kFieldLastName, PStr("Lovelace"));
  r.SetField(kFieldCategories, PStr("5"));
  r.SetSlack(4);
  r.SetFlags(kRecordChanged);
  std::vector<UInt8> image;
  r.StoreImage(&image);
  ASSERT_EQ(image.size(), size_t(r.GetBCSize()));
  // The fixed 37 bytes, "Ada", "Lovelace", "5" and 4 bytes of slack make 53.
  ASSERT_EQ(image.size(), 37u + 3 + 8 + 1 + 4);

  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "image", image);
  // Python decodes the bytes independently of the class, as big-endian without padding. Lengths
  // are indexed from 0, so L[2] belongs to field 3, and the last number printed is the one closing
  // byte after text and slack.
  std::string script =
      "import struct,sys\n"
      "d=open(sys.argv[1],'rb').read()\n"
      "m,f,n,s=struct.unpack('>BBHi',d[:8]); L=struct.unpack('28B',d[8:36])\n"
      "t=d[36:36+sum(L)]\n"
      "print(hex(m),hex(f),n,s,L[2],L[3],L[27],t.decode(),len(d)-36-sum(L)-s)\n";
  std::string out;
  ASSERT_EQ(
      testsupport::RunCommand("python3 -c \"" + script + "\" " + (dir / "image").string(), &out), 0)
      << out;
  EXPECT_EQ(out, "0xfc 0x20 28 4 3 8 1 AdaLovelace5 1\n");

  CQWRecord back;
  ASSERT_TRUE(back.LoadImage(image.data(), image.size()));
  std::vector<UInt8> again;
  back.StoreImage(&again);
  EXPECT_EQ(again, image);
  EXPECT_EQ(Field(back, kFieldLastName), "Lovelace");

  CQWRecord copy;
  copy = r;
  again.clear();
  copy.StoreImage(&again);
  EXPECT_EQ(again, image);
}

TEST(RecordImage, DamagedImagesAreRefusedAndChangeNothing) {
  CQWRecord good;
  good.SetField(kFieldState, PStr("NY"));
  good.SetField(kFieldEMail, PStr("someone@example.org"));
  std::vector<UInt8> image;
  good.StoreImage(&image);

  // The sound image has 37 + 2 + 19 = 58 bytes, so 20 ends inside the header and 40 inside the
  // text. The cases patch the marker at offset 0, the field count at 2, the slack at 4 and the
  // length of a field at 8 + id - 1.
  struct Case {
    const char* what;
    void (*damage)(std::vector<UInt8>&);
  } cases[] = {
      {"shorter than the header", [](std::vector<UInt8>& d) { d.resize(20); }},
      {"cut inside the fields", [](std::vector<UInt8>& d) { d.resize(40); }},
      {"wrong marker", [](std::vector<UInt8>& d) { d[0] = 0xFD; }},
      {"wrong field count", [](std::vector<UInt8>& d) { be::PutU16(d.data() + 2, 27); }},
      {"negative slack", [](std::vector<UInt8>& d) { be::PutU32(d.data() + 4, 0xFFFFFFF0u); }},
      {"a length beyond the field's maximum",
       [](std::vector<UInt8>& d) { d[8 + kFieldState - 1] = 5; }},
      {"lengths beyond the bytes", [](std::vector<UInt8>& d) { d[8 + kFieldStreet - 1] = 100; }},
      // Storing it would make 1.8 GB of zeros.
      {"slack beyond the bytes",
       [](std::vector<UInt8>& d) { be::PutU32(d.data() + 4, 0x6C000000u); }},
  };
  for (const Case& c : cases) {
    std::vector<UInt8> bad = image;
    c.damage(bad);
    CQWRecord r;
    // Existing content makes a partial load visible, since the record must store the same bytes
    // before and after the refusal.
    r.SetField(kFieldCity, PStr("Kept"));
    std::vector<UInt8> before, after;
    r.StoreImage(&before);
    EXPECT_FALSE(r.LoadImage(bad.data(), bad.size())) << c.what;
    EXPECT_FALSE(IsSoundImage(bad.data(), bad.size())) << c.what;
    r.StoreImage(&after);
    EXPECT_EQ(after, before) << c.what;
  }
  EXPECT_TRUE(IsSoundImage(image.data(), image.size()));
}

TEST(RecordImage, RawImageHelpers) {
  UInt8 image[40];
  // The filler shows which bytes Erase touches: it clears one byte more than the 37 that an empty
  // record occupies.
  std::memset(image, 0x77, sizeof image);
  Erase(image);
  EXPECT_EQ(image[0], kRecordMarker);
  EXPECT_EQ(image[1], kRecordEmpty);
  EXPECT_EQ(be::GetU16(image + 2), 28);
  EXPECT_EQ(image[37], 0);
  EXPECT_EQ(image[38], 0x77) << "only the first 38 bytes are cleared";
  EXPECT_EQ(BCSize(image), 37);
  image[8] = 2;
  be::PutU32(image + 4, 3);
  // BCSize adds up the raw header: 37 fixed bytes, a length of 2 and a slack of 3.
  EXPECT_EQ(BCSize(image), 42);
}

TEST(RecordImage, CategoryBits) {
  CQWRecord r;
  EXPECT_EQ(r.GetProp(), 0);
  r.SetProp(5);
  EXPECT_EQ(r.GetProp(), 5);
  EXPECT_EQ(Field(r, kFieldCategories), "5");
  // The number is stored as decimal text but delivered as 14 digits, lowest bit first: 5 is 1 + 4,
  // so the first and third digits are set.
  EXPECT_EQ(Value(r, kFieldCategories), "10100000000000");

  // Text is read in the same order, so "0110" sets the bits worth 2 and 4, and missing digits
  // count as 0.
  r.setFieldValue(kFieldCategories, "0110", kValueCString, 0, 0);
  EXPECT_EQ(r.GetProp(), 6);
  SInt32 bits = 0x3FFF;
  r.setFieldValue(kFieldCategories, &bits, kValueNumber, 0, 0);
  EXPECT_EQ(r.GetProp(), 0x3FFF);
  EXPECT_EQ(Value(r, kFieldCategories), std::string(14, '1'));
}

TEST(RecordImage, DatesConvertByTheDateFormat) {
  // Format 0 puts the month first and format 1 the day; both are stored as year, month, day.
  // Dashes are accepted on input but come back as slashes, and kDateAsStored passes the text
  // through.
  struct Case {
    SInt32 format;
    const char* typed;
    const char* stored;
    const char* shown;
  } cases[] = {
      {0, "12/31/1999", "19991231", "12/31/1999"},
      {1, "31/12/1999", "19991231", "31/12/1999"},
      {0, "03-05-2026", "20260305", "03/05/2026"},
      {kDateAsStored, "20240229", "20240229", "20240229"},
  };
  for (const Case& c : cases) {
    CQWRecord r;
    r.SetDateFormat(c.format);
    r.setFieldValue(kFieldDate, c.typed, kValueCString, 0, 0);
    EXPECT_EQ(Field(r, kFieldDate), c.stored) << c.typed;
    EXPECT_EQ(Value(r, kFieldDate), c.shown) << c.typed;
  }
  CQWRecord empty;
  EXPECT_EQ(Value(empty, kFieldDate), "");
}

TEST(RecordImage, ValuesInEveryForm) {
  CQWRecord r;
  r.setFieldValue(kFieldCity, "Paris", kValueCString, 0, 0);
  EXPECT_EQ(Field(r, kFieldCity), "Paris");
  // A plain positive number in place of a kValue constant is a byte count, so four bytes of the
  // text are taken.
  r.setFieldValue(kFieldCity, "Lyonnais", 4, 0, 0);
  EXPECT_EQ(Field(r, kFieldCity), "Lyon");
  SInt32 n = -42;
  r.setFieldValue(kFieldZipCode, &n, kValueNumber, 0, 0);
  EXPECT_EQ(Field(r, kFieldZipCode), "-42");
  Handle h = nullptr;
  std::string longText(300, 'w');
  PtrToHand(longText.data(), &h, Size(longText.size()));
  r.setFieldValue(kFieldImagePath, h, kValueHandle, 0, 0);
  // setFieldValue leaves the handle to its caller, which still has to dispose of it.
  DisposeHandle(h);
  EXPECT_EQ(Field(r, kFieldImagePath), std::string(255, 'w'));
  r.setFieldValue(kFieldCity, nullptr, kValueCString, 0, 0);
  EXPECT_EQ(Field(r, kFieldCity), "");

  r.setFieldValue(kFieldStreet, "1 Main\tSt\r\nApt 2", kValueCString, 0, 0);
  // With blank set, each control character becomes one space, so the carriage return and line feed
  // leave two.
  EXPECT_EQ(Value(r, kFieldStreet, true), "1 Main St  Apt 2");
  EXPECT_EQ(Value(r, kFieldStreet, false), "1 Main\tSt\r\nApt 2");
  EXPECT_EQ(Value(r, kFieldCountry), "") << "an empty text field is an empty block";
  EXPECT_EQ(Value(r, kFieldNote), "<null>") << "a memo field without a memo";
}

class RecordMemos : public ::testing::Test {
 protected:
  void SetUp() override {
    FSMakeFSSpecFromPath(dir_ / "Test.mbl", &spec_);
    ASSERT_EQ(memo_.create(&spec_), noErr);
    record_.SetMemoFile(&memo_);
  }
  // The caller must dispose of the handle, since setMemo and setFieldValue do not take it over.
  Handle H(const std::string& s) {
    Handle h = nullptr;
    PtrToHand(s.data(), &h, Size(s.size()));
    return h;
  }
  std::string Memo(SInt32 id, SInt32* kind = nullptr) {
    Handle h = record_.getMemo(id, kind, nullptr);
    if (!h) return "<null>";
    std::string s(*h, size_t(GetHandleSize(h)));
    DisposeHandle(h);
    return s;
  }

  testsupport::TempDir dir_;
  FSSpec spec_;
  Z_CFileMemo memo_;
  CQWRecord record_;
};

TEST_F(RecordMemos, LinksFollowTheBlocks) {
  // An odd starting value proves that getMemo sets the kind to 0 when there is no memo.
  SInt32 kind = -5;
  EXPECT_EQ(Memo(kFieldNote, &kind), "<null>");
  EXPECT_EQ(kind, 0);

  Handle note = H("first note");
  record_.setMemo(kFieldNote, note, kMemoText, 0);
  DisposeHandle(note);
  SInt32 pos = record_.getMemoFPos(kFieldNote);
  EXPECT_EQ(pos, 16);
  EXPECT_EQ(Field(record_, kFieldNote), "16");
  EXPECT_EQ(Memo(kFieldNote, &kind), "first note");
  EXPECT_EQ(kind, kMemoText);
  EXPECT_EQ(record_.getMemoSize(kFieldNote), 10);
  EXPECT_EQ(record_.getFCSize(kFieldNote), 10);
  EXPECT_EQ(record_.getFCSize(kFieldNote - 1), 0);

  // The tab and line ends inside the picture bytes would turn into spaces if blanking were applied
  // to them.
  std::string jpeg("\xFF\xD8\t\r\n\xFF\xD9", 7);
  Handle image = H(jpeg);
  record_.setFieldValue(kFieldImage, image, kValueHandle, kMemoPicture, kMemoJPEG);
  DisposeHandle(image);
  // Both notes have 10 characters, so the block can be reused; the 24 characters of the next one
  // need a new position.
  record_.setFieldValue(kFieldNote, "other note", kValueCString, kMemoText, 0);
  EXPECT_EQ(record_.getMemoFPos(kFieldNote), pos) << "same length: changed in place";
  record_.setFieldValue(kFieldNote, "a longer note\twith a tab", kValueCString, kMemoText, 0);
  EXPECT_NE(record_.getMemoFPos(kFieldNote), pos);
  EXPECT_EQ(Value(record_, kFieldNote, true), "a longer note with a tab");

  EXPECT_EQ(Value(record_, kFieldImage, true), jpeg) << "pictures are never blanked";
  EXPECT_EQ(record_.getMemoFPos(kFieldCity), 0) << "not a memo field";

  // A null handle releases the block and leaves the link as "0", not as empty text.
  record_.setMemo(kFieldNote, nullptr, 0, 0);
  EXPECT_EQ(Field(record_, kFieldNote), "0");
  EXPECT_GT(memo_.getFreeMemoAllSize(), 0) << "the block was released";
  record_.clearAllMemo(true);
  EXPECT_EQ(Field(record_, kFieldImage), "0");
  EXPECT_EQ(Memo(kFieldImage), "<null>");
}

TEST_F(RecordMemos, ClearingAnEmptyLinkKeepsItEmpty) {
  // A field that never had a link stays empty; "0" appears once a position has been stored and
  // then cleared.
  record_.clearMemo(kFieldNote, true);
  EXPECT_EQ(Field(record_, kFieldNote), "");
  record_.setMemoFPos(kFieldNote, 0);
  EXPECT_EQ(Field(record_, kFieldNote), "");
  record_.setMemoFPos(kFieldNote, 1234);
  record_.clearMemo(kFieldNote, false);
  EXPECT_EQ(Field(record_, kFieldNote), "0");
  record_.setFieldValue(kFieldNote, "", 0, kMemoText, 0);
  EXPECT_EQ(Field(record_, kFieldNote), "0") << "no bytes clear the memo";
}

TEST_F(RecordMemos, ANoteLinkedToAPictureLosesItsLink) {
  Handle image = H("JPEGDATA");
  SInt32 picture = memo_.addMemoH(image, kMemoPicture, kMemoJPEG);
  DisposeHandle(image);
  record_.setMemoFPos(kFieldNote, picture);
  SInt32 kind = 0;
  // The block's kind is checked against the field on reading. The mismatch is reported through
  // kind and the link is dropped, but the block is kept because another field may own it.
  EXPECT_EQ(Memo(kFieldNote, &kind), "<null>");
  EXPECT_EQ(kind, kMemoWrongKind);
  EXPECT_EQ(record_.getMemoFPos(kFieldNote), 0);
  EXPECT_EQ(Field(record_, kFieldNote), "0");
  EXPECT_EQ(memo_.getMemo(picture, nullptr, nullptr, nullptr), 8) << "the block itself stays";
}

TEST_F(RecordMemos, AMemoThatCannotBeWrittenLeavesNoLink) {
  // Closing the file makes the write fail while the record still points to the memo object; no
  // position of an unwritten block may remain in the field.
  memo_.close();
  Handle note = H("lost");
  record_.setMemo(kFieldNote, note, kMemoText, 0);
  DisposeHandle(note);
  EXPECT_EQ(record_.getMemoFPos(kFieldNote), 0);
}

}  // namespace
