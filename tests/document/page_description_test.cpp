// A page description takes back the frame lines that edit_page's dump prints: a page dumped,
// described by those lines and dumped again gives the same lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/CTesseDoc.h"
#include "support/DocumentPageModel.h"
#include "support/FrameDumpLine.h"
#include "support/PageDescription.h"
#include "support/TestSupport.h"

namespace {

// The frame lines of the page shown, as edit_page dumps them.
std::vector<std::string> DumpedFrames(CTesseDoc& doc) {
  const Rect& slot = doc.GetState().pageSlot[0];
  std::vector<std::string> lines;
  CCurrPage& page = *doc.GetCurrPage();
  for (SInt16 i = 0; i < page.GetFrameCount(); ++i)
    lines.push_back(testsupport::DumpedFrameLine(*page.GetFrame(i), slot));
  return lines;
}

class PageDescriptionKeys : public ::testing::Test {};

// The page dumped, described by its dumped lines, built and dumped again; the first dump.
std::vector<std::string> RoundTrip(const std::string& page, size_t frames) {
  std::string error;
  auto first = testsupport::BuildDocument(page, &error);
  EXPECT_TRUE(first) << error;
  if (!first) return {};
  const std::vector<std::string> dumped = DumpedFrames(*first);
  EXPECT_EQ(dumped.size(), frames);
  std::string again = page.substr(0, page.find('\n') + 1) + "page 1\n";  // its size line
  for (const std::string& line : dumped) again += line + "\n";
  auto second = testsupport::BuildDocument(again, &error);
  EXPECT_TRUE(second) << error << "\n" << again;
  if (!second) return dumped;
  const std::vector<std::string> rebuilt = DumpedFrames(*second);
  EXPECT_EQ(rebuilt.size(), dumped.size());
  for (size_t i = 0; i < std::min(rebuilt.size(), dumped.size()); ++i)
    EXPECT_EQ(rebuilt[i], dumped[i]) << "frame line " << i + 1;
  return dumped;
}

TEST_F(PageDescriptionKeys, EveryKindDumpedDescribedAndDumpedAgainGivesTheSameLines) {
  // Each kind with what its line adds away from the defaults: the barcode family's record
  // (data with a space, a quote and a backslash), a counter part way through its numbering,
  // an address block's flags, a curve, a music-track list's columns, a text frame's story of
  // two paragraphs with runs, selection, growth, inset and exemption, a picture's placement.
  const std::string page = R"(size 400 300
page 1
frame 1 10 10 40 60 pen=2
frame 2 10 70 40 120 style=2
frame 3 10 130 40 180
frame 4 50 10 60 100 pen=3
frame 6 50 110 90 170
frame 11 100 10 150 150 sym=7 data="AB \"1\" \\2" narrow=6 wide=5 gap=3 barheight=0.75 barangle=90 opts=0,1,0,1,0,1,0,2
frame 12 160 10 180 120 prefix="No. " suffix=" x" start=5 step=2 repeat=3 pad=1 padwidth=4 index=2 left=1
frame 13 190 10 260 150 qa=1,0,1101000011,1001000001,1
frame 14 270 10 290 120 field=3
frame 15 200 160 240 200
frame 16 100 160 110 170 pen=2 curve=0,0,10,-20,30,20,40,0
frame 17 250 160 290 260
frame 18 10 200 90 390 cols=1010101
frame 19 200 210 240 250
frame 20 250 270 290 390
frame 5 100 200 190 390 text="Café au lait\rnext line" runs=0:4:3:14:1,14:4:-1:18:-1 sel=2,16 grow=1 inset=4 exempt=1
frame 7 120 60 160 120 pan=5,-3 rot=15 scale=50,75 show=0 print=0
)";
  const std::vector<std::string> dumped = RoundTrip(page, 17);
  const std::string all = testsupport::CommaJoined(dumped);
  for (const char* shown :
       {"sym=7 data=\"AB \\\"1\\\" \\\\2\" narrow=6 wide=5 gap=3 barheight=0.75 barangle=90 "
        "opts=0,1,0,1,0,1,1,2",  // the frame sets its rebuild byte
        "prefix=\"No. \" suffix=\" x\" start=5 step=2 repeat=3 pad=1 padwidth=4 index=2 left=1",
        "qa=1,0,1101000011,1001000001,1", "cols=1010101", "curve=",
        "text=\"Café au lait\\rnext line\" runs=0:4:3:14:1,14:4:-1:18:-1 sel=2,16 grow=1",
        "inset=4 exempt=1", "pan=5,-3 rot=15 scale=50,75 fit=0 show=0 print=0"})
    EXPECT_NE(all.find(shown), std::string::npos) << shown << "\n" << all;
}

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
  RoundTrip(page, 8);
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
      {"frame n=1 kind=1" + rest + " sel=0,1", "for a text frame"},
      {"frame n=1 kind=5" + rest + " text=\"ab\" sel=0,9", "for a text frame"},
      {"frame n=1 kind=5" + rest + " text=\"ab", "bad quotes"},
      {"frame n=1 kind=5" + rest + " runs=0:0:3:12:0", "bad value"},
      {"frame n=1 kind=12" + rest + " text=\"7\"", "the counter shows"},
      {"frame n=1 kind=11" + rest + " opts=1,1,1", "bad value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    EXPECT_FALSE(testsupport::BuildDocument(start + c.line + "\n", &error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
