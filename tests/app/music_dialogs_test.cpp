// The music-track dialog's preview layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CQIPane.h"

namespace {

using Pieces = std::vector<TrackPreviewPiece>;

}  // namespace

void PrintTo(const TrackPreviewPiece& p, std::ostream* os) {
  *os << "{" << p.text << " at " << p.h << "," << p.v << "}";
}

namespace {

// Ten pixels a character: "Song " 50, "Artist " 70, "Album " 60, "Time " 50.
SInt16 TenEach(const std::string& text) { return SInt16(10 * text.size()); }

TEST(TrackPreview, FieldNamesFollowTheShowNewLineAndCloseUpFlags) {
  const Rect area{10, 10, 200, 300};  // lines 15 apart; the first base line at 25
  struct Case {
    const char* what;
    TiTunes flags;
    Pieces pieces;
  };
  const Case cases[] = {
      {"every field on its own line",
       kDefaultTrackFlags,
       {{"Song ", 10, 25}, {"Artist ", 10, 40}, {"Album ", 10, 55}, {"Time ", 10, 70}}},
      {"Album hidden: its line stays, empty",
       {{0, 0, 1, 1, 0, 1, 1, 1, 1, 1}},
       {{"Song ", 10, 25}, {"Artist ", 10, 40}, {"Time ", 10, 70}}},
      {"Album hidden within a line: a blank of its width",
       {{0, 0, 1, 1, 0, 1, 1, 1, 0, 0}},
       {{"Song ", 10, 25}, {"Artist ", 10, 40}, {"Time ", 140, 40}}},
      {"the same with gaps closed up",
       {{1, 0, 1, 1, 0, 1, 1, 1, 0, 0}},
       {{"Song ", 10, 25}, {"Artist ", 10, 40}, {"Time ", 80, 40}}},
      {"gaps and lines closed up, Song and Time shown: two lines, no blank",
       {{1, 1, 1, 0, 0, 1, 1, 1, 1, 1}},
       {{"Song ", 10, 25}, {"Time ", 10, 40}}},
      {"all on one line",
       {{0, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
       {{"Song ", 10, 25}, {"Artist ", 60, 25}, {"Album ", 130, 25}, {"Time ", 190, 25}}},
      {"a hidden Song starts no line of its own",
       {{0, 0, 0, 1, 0, 0, 1, 1, 0, 0}},
       {{"Artist ", 10, 25}}},
      {"nothing shown", {{0, 0, 0, 0, 0, 0, 1, 1, 1, 1}}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayoutTrackPreview(c.flags, area, 15, TenEach), c.pieces) << c.what;
}

}  // namespace
