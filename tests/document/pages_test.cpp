/*
 * Tests a document's page list: pages are inserted and deleted by page number, looked up by id or
 * number, and stored as fixed-size records in a stream. FakeDocument supplies the two things the
 * list asks its document for here, the first page number and the current zoom. Numbers follow
 * position and change after edits, while a page keeps its id, so the tests check both sequences
 * through Numbers and Ids. PageSection adds a temporary stream file for checking the stored bytes
 * and the refusal of damaged ones.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ListStreamSupport.h"
#include "document/CPages.h"
#include "document/PageListDocument.h"
#include "platform/BigEndian.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

namespace {

class FakeDocument : public PageListDocument {
 public:
  // The first page's number, which a test may raise: with 5, three pages are numbered 5, 6 and 7.
  SInt16 firstPage = 1;
  SInt16 GetFirstPageNumber() override { return firstPage; }
  // Three different values, so that a record with two zoom fields swapped would fail the
  // comparisons.
  void GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) override {
    mode = 5;
    numerator = 2;
    denominator = 1;
  }
};

// Goes through GetPageStruct, so it reads the numbers held in the records and not ones derived
// from the index.
std::vector<SInt16> Numbers(const CPages& pages) {
  std::vector<SInt16> numbers;
  TPageAtr page;
  for (SInt32 i = 0; i < pages.GetCount(); ++i) {
    pages.GetPageStruct(i, page);
    numbers.push_back(page.pageNumber);
  }
  return numbers;
}

std::vector<SInt32> Ids(const CPages& pages) {
  std::vector<SInt32> ids;
  TPageAtr page;
  for (SInt32 i = 0; i < pages.GetCount(); ++i) {
    pages.GetPageStruct(i, page);
    ids.push_back(page.pageId);
  }
  return ids;
}

std::vector<SInt16> Range(int from, int to) {
  std::vector<SInt16> v;
  for (int i = from; i <= to; ++i) v.push_back(SInt16(i));
  return v;
}

struct AddCase {
  const char* name;
  int pagesBefore;
  // after is a page number, not an index; a number that no page has puts the new pages in front.
  SInt16 after, count;
  std::vector<SInt32> ids;  // in page order afterwards
};

class AddingPages : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddingPages, InsertsAfterTheNumberedPageWithFreshIdsAndRenumbers) {
  FakeDocument doc;
  CDPages pages(&doc);
  // Page 0 does not exist, so this fills the empty list from the front and gives the ids 1 to
  // pagesBefore.
  pages.AddPage(0, SInt16(GetParam().pagesBefore), -2, 0);
  // The result is the fourth argument handed back, expected even when the count is 0.
  EXPECT_EQ(pages.AddPage(GetParam().after, GetParam().count, 7, 1234), 1234);
  EXPECT_EQ(Ids(pages), GetParam().ids);
  EXPECT_EQ(Numbers(pages), Range(1, int(GetParam().ids.size())));
}

// In the first row five pages hold ids 1 to 5; two more after page 3 take 6 and 7, and the old
// pages 4 and 5 move behind them as 6 and 7 without changing their ids.
INSTANTIATE_TEST_SUITE_P(
    Table, AddingPages,
    ::testing::Values(AddCase{"AfterPageThree", 5, 3, 2, {1, 2, 3, 6, 7, 4, 5}},
                      AddCase{"AfterTheLastPage", 2, 2, 1, {1, 2, 3}},
                      AddCase{"UnknownNumberGoesInFront", 3, 40, 2, {4, 5, 1, 2, 3}},
                      AddCase{"IntoAnEmptyList", 0, 1, 2, {1, 2}},
                      AddCase{"NothingToAdd", 2, 1, 0, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pages, TheListStopsAtAThousandPages) {
  FakeDocument doc;
  CDPages pages(&doc);
  pages.AddPage(0, 999, -2, 0);
  // Three pages are asked for but only one fits: the request is cut down to the room left, not
  // refused as a whole.
  pages.AddPage(999, 3, -2, 0);
  EXPECT_EQ(pages.GetCount(), 1000);
  pages.AddPage(1, 1, -2, 0);
  EXPECT_EQ(pages.GetCount(), 1000);
  EXPECT_EQ(Numbers(pages).back(), 1000);
}

TEST(Pages, FreshRecordsCarryTheCurrentZoomAndTheirMaker) {
  FakeDocument doc;
  doc.firstPage = 5;
  CPages plain(&doc);
  CDPages own(&doc);
  TPageAtr page, fresh;
  plain.FillPageStruct(page, 9);
  EXPECT_EQ(page.tag, 9);
  EXPECT_EQ(page.zoomMode, 5);
  EXPECT_EQ(page.zoomNumerator, 2);
  EXPECT_EQ(page.zoomDenominator, 1);
  EXPECT_EQ(page.made, 1);
  EXPECT_EQ(page.madeByDocument, 0);
  // A filled record belongs to no list yet, so it has neither an id nor a number.
  EXPECT_EQ(page.pageId, -1);
  EXPECT_EQ(page.pageNumber, kNoPageNumber);
  for (const TGuideLine& g : page.guides) EXPECT_EQ(g.orientation, 0);
  own.FillPageStruct(fresh, 9);
  EXPECT_EQ(fresh.madeByDocument, 1);
  EXPECT_EQ(fresh.kindByte, 0);

  own.AddPage(0, 3, -2, 0);
  EXPECT_EQ(Numbers(own), Range(5, 7));
  // The base list deletes nothing; the document's list removes and renumbers.
  plain.AddPage(0, 3, -2, 0);
  // The result is 0 for a real deletion too, so only the count shows that nothing was removed.
  EXPECT_EQ(plain.DeletePage(5, 6), 0);
  EXPECT_EQ(plain.GetCount(), 3);
}

TEST(Pages, DeletingRemovesTheNumberedRangeAndRenumbers) {
  FakeDocument doc;
  CDPages pages(&doc);
  pages.AddPage(0, 5, -2, 0);
  EXPECT_EQ(pages.DeletePage(2, 3), 0);
  EXPECT_EQ(Ids(pages), (std::vector<SInt32>{1, 4, 5}));
  EXPECT_EQ(Numbers(pages), Range(1, 3));

  pages.DeletePage(3, 9);  // a range past the end stops at the last page
  EXPECT_EQ(Ids(pages), (std::vector<SInt32>{1, 4}));
  pages.DeletePage(7, 8);  // an unknown first page removes nothing
  pages.DeletePage(2, 1);  // nor does an empty range
  EXPECT_EQ(pages.GetCount(), 2);
  // Ids are never reused while the list lives on.
  pages.AddPage(2, 1, -2, 0);
  // With ids 1 and 4 left, the new page takes 5, one above the highest id still in the list.
  EXPECT_EQ(Ids(pages), (std::vector<SInt32>{1, 4, 5}));
}

TEST(Pages, LookupsByIdAndByNumber) {
  FakeDocument doc;
  CDPages pages(&doc);
  pages.AddPage(0, 3, -2, 0);
  pages.DeletePage(1, 1);  // ids 2 and 3 are now pages 1 and 2
  SInt16 number = 0;
  SInt32 id = 0;
  // FindIndex works both ways: an id yields the page number through the second argument, a number
  // yields the id. The result is the index counted from 0, or -1, and a miss also overwrites the
  // second argument.
  EXPECT_EQ(pages.FindIndex(SInt32(3), number), 1);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(pages.FindIndex(SInt32(1), number), -1);
  EXPECT_EQ(number, kNoPageNumber);
  // An id of -1 marks a record outside the list, so searching for it must not match.
  EXPECT_EQ(pages.FindIndex(SInt32(-1), number), -1);
  EXPECT_EQ(pages.FindIndex(SInt16(1), id), 0);
  EXPECT_EQ(id, 2);
  EXPECT_EQ(pages.FindIndex(kNoPageNumber, id), -1);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(pages.FindMaxPIndex(), 3);

  TPageAtr page;
  // Index 2 is just past the two pages. A failed read resets the record, so a caller never keeps
  // values of an earlier page.
  EXPECT_EQ(pages.GetPageStruct(2, page), -1);
  EXPECT_EQ(page.tag, -1);
  EXPECT_EQ(page.pageId, -1);
  EXPECT_EQ(page.frameCount, 0);
  EXPECT_EQ(page.pageNumber, kNoPageNumber);
  EXPECT_EQ(pages.SetPageStruct(-1, page), -1);
  EXPECT_EQ(pages.GetPageStruct(1, page), 1);
  page.frameCount = 12;
  EXPECT_EQ(pages.SetPageStruct(1, page), 1);
  pages.GetPageStruct(1, page);
  EXPECT_EQ(page.frameCount, 12);
}

class PageSection : public ::testing::Test {
 protected:
  // Cuts the file to nothing first, or a short section would be followed by bytes of the longer
  // one before it.
  void WriteRaw(const std::vector<uint8_t>& bytes) {
    SetEOF(stream.refNum(), 0);
    SetFPos(stream.refNum(), fsFromStart, 0);
    SInt32 n = SInt32(bytes.size());
    FSWrite(stream.refNum(), &n, bytes.data());
  }

  // The order matters: members are built from top to bottom, and the stream needs the directory's
  // path.
  testsupport::TempDir dir;
  StreamFile stream{dir / "pages"};
  FakeDocument doc;
  CDPages pages{&doc};
};

TEST_F(PageSection, WrittenRecordsHaveTheStoredLayoutAndReadBack) {
  pages.AddPage(0, 2, -2, 0);
  TPageAtr page;
  pages.GetPageStruct(1, page);
  page.viewValue1 = -7;
  page.viewValue2 = 300;
  page.guides[0] = {72, 2, 0};
  page.guides[39] = {-5, 1, 0};
  page.frameCount = 4;
  pages.SetPageStruct(1, page);
  ASSERT_EQ(pages.Write(stream.refNum(), 0), noErr);

  std::string out;
  // Python unpacks the second record, 186 bytes past the 4-byte count, with its own big-endian
  // layout: 18 bytes of header, 40 guides of 4 bytes up to offset 178, then 8 closing bytes. An
  // error made alike in Write and Read would still show here.
  std::string script =
      "python3 -c \"import struct,sys; b=open(sys.argv[1],'rb').read(); "
      "n=struct.unpack('>i',b[:4])[0]; r=b[4+186:4+372]; "
      "h=struct.unpack('>BBhihhhhh',r[:18]); g=[struct.unpack('>hBB',r[18+4*i:22+4*i]) for i in "
      "range(40)]; "
      "t=struct.unpack('>BBhhBB',r[178:186]); print(len(b),n,h,g[0],g[39],t)\" " +
      (dir / "pages").string();
  ASSERT_EQ(testsupport::RunCommand(script, &out), 0) << out;
  // The leading count is in bytes, not records: 2 * 186 = 372, and with its own 4 bytes the file
  // has 376.
  EXPECT_EQ(out,
            "376 372 (0, 0, -2, 2, 5, 2, 1, -7, 300) (72, 2, 0) (-5, 1, 0) (1, 0, 4, 2, 1, 0)\n");

  CDPages back(&doc);
  ASSERT_EQ(back.Read(stream.refNum(), 0), noErr);
  ASSERT_EQ(back.GetCount(), 2);
  TPageAtr read;
  back.GetPageStruct(1, read);
  // Comparing the stored form covers the stored fields at once and leaves out any padding in the
  // struct.
  std::vector<uint8_t> a(kPageAtrSize), b(kPageAtrSize);
  PutPageAtr(a.data(), page);
  PutPageAtr(b.data(), read);
  EXPECT_EQ(a, b);
}

TEST_F(PageSection, ADamagedCountIsRefusedAndKeepsThePages) {
  pages.AddPage(0, 3, -2, 0);
  struct Case {
    SInt32 count;
    size_t recordBytes;
  };
  // The counts are negative, no multiple of 186, two records where only one follows, and
  // 2147483646, the largest multiple of 186 that a signed 32-bit count can hold.
  for (Case c : {Case{-186, 186}, Case{100, 186}, Case{372, 186}, Case{186 * 11545611, 186}}) {
    std::vector<uint8_t> bytes(4 + c.recordBytes, 0);
    be::PutU32(bytes.data(), uint32_t(c.count));
    WriteRaw(bytes);
    EXPECT_NE(pages.Read(stream.refNum(), 0), noErr) << c.count;
    // The old pages must survive, so a section has to prove good before it replaces them.
    EXPECT_EQ(pages.GetCount(), 3);
  }
  WriteRaw({0, 0});  // not even a count
  EXPECT_NE(pages.Read(stream.refNum(), 0), noErr);
  EXPECT_EQ(pages.GetCount(), 3);
  WriteRaw({0, 0, 0, 0});  // an empty section is a valid one
  EXPECT_EQ(pages.Read(stream.refNum(), 0), noErr);
  EXPECT_EQ(pages.GetCount(), 0);
}

}  // namespace
