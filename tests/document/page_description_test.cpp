// A page description takes back the frame lines that edit_page's dump prints: a page dumped,
// described by those lines and dumped again gives the same lines.
#include <gtest/gtest.h>

#include "document/CTesseDoc.h"
#include "support/DocumentPageModel.h"
#include "support/PageDescription.h"
#include "support/TestSupport.h"

namespace {

// The frame lines of the page shown, as edit_page dumps them.
std::vector<std::string> DumpedFrames(CTesseDoc& doc) {
  const Rect& slot = doc.GetState().pageSlot[0];
  std::vector<std::string> lines;
  CCurrPage& page = *doc.GetCurrPage();
  for (SInt16 i = 0; i < page.GetFrameCount(); ++i)
    lines.push_back(testsupport::FrameKeysLine(*page.GetFrame(i), Point{slot.top, slot.left}));
  return lines;
}

class PageDescriptionKeys : public ::testing::Test {};

TEST_F(PageDescriptionKeys, ADumpedPageDescribedByItsFrameLinesDumpsTheSame) {
  // Every dumped attribute away from its default somewhere: shades, visibility, lock, print,
  // units, wrap, groups and field; a turned oval, a line by its ends, and the barcode family
  // (sized by what it shows, which the dump does not say: its default symbol here), and a
  // text frame whose story holds words that are keys elsewhere.
  const std::string page = R"(size 300 200
page 1
frame 1 10 10 40 60 pen=2 border=3 fill=5 bshade=50 fshade=30 back=4 bpat=3 units=3
frame 3 50 20 90 70 angle=30 visible=0 locked=1 printable=0 wrap=2,7 groups=7,12
frame 4 100 20 130 270 pen=3 ends=1,2
frame 2 20 80 60 150 style=3 sides=5 wrap=0,0
frame 11 10 120 60 190
frame 14 60 100 95 190 field=3
frame 12 150 10 170 90
frame 5 120 150 190 290 story=a line of n words
)";
  std::string error;
  auto first = testsupport::BuildDocument(page, &error);
  ASSERT_TRUE(first) << error;
  const std::vector<std::string> dumped = DumpedFrames(*first);
  ASSERT_EQ(dumped.size(), 8u);
  std::string again = "size 300 200\npage 1\n";
  for (const std::string& line : dumped) again += line + "\n";
  auto second = testsupport::BuildDocument(again, &error);
  ASSERT_TRUE(second) << error << "\n" << again;
  EXPECT_EQ(DumpedFrames(*second), dumped);
}

TEST_F(PageDescriptionKeys, AFrameLineThatCannotBeBuiltAsDumpedIsRefused) {
  const std::string start = "page 1\n";
  const std::string rest = " v=10 h=10 height=20 width=30";
  struct Case {
    std::string line, why;
  };
  const Case cases[] = {
      {"frame n=2 kind=1" + rest, "would be frame 1"},  // frames are numbered from 1
      {"frame n=1" + rest, "needs kind"},
      {"frame n=1 kind=1 v=10 h=10 width=30", "needs kind"},
      {"frame n=1 kind=1" + rest + " line=0,0,10,10", "is for a line"},
      {"frame n=1 kind=4" + rest + " line=0,0,10", "is for a line"},
      {"frame n=1 kind=1" + rest + " wrap=3,0", "bad value"},
      {"frame 1 10 10 40 60 n=x", "would be frame 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    EXPECT_FALSE(testsupport::BuildDocument(start + c.line + "\n", &error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
