// The music-track merge fields 200 to 203: their ids, names and values through the installed
// track source.
#include <gtest/gtest.h>

#include <string>

#include "database/MusicFields.h"
#include "database/MusicTrackSource.h"
#include "platform/MacRoman.h"

namespace {

TEST(MusicFields, MenuItemsAndIndexesMapToTheFourFields) {
  struct Case {
    short item, itemBeforeFirst, fieldID;
  };
  // The field depends on the item's distance past itemBeforeFirst: 7 - 3 = 4 gives the fourth
  // field, 203, while 8 - 3 = 5, a distance of 0 and negative distances give -1.
  const Case cases[] = {
      {4, 3, 200}, {5, 3, 201}, {6, 3, 202}, {7, 3, 203},  // the fields follow item 3
      {8, 3, -1},  {3, 3, -1},  {1, 3, -1},  {1, 0, 200},
  };
  for (const Case& c : cases)
    EXPECT_EQ(iMenuItem2FieldID(c.item, c.itemBeforeFirst), c.fieldID) << c.item;
  const short indexes[] = {-1, 0, 1, 2, 3, 4};
  // Edit indexes count from 0, so -1 and 4 lie just outside the range at either end.
  const short ids[] = {-1, 200, 201, 202, 203, -1};
  for (size_t i = 0; i < std::size(indexes); ++i)
    EXPECT_EQ(iEditID2BaseFieldID(indexes[i]), ids[i]) << indexes[i];
}

TEST(MusicFields, NamesComeFromTheTableInBracketsWhenAsked) {
  struct Case {
    short fieldID;
    unsigned char brackets;
    const char* name;
  };
  const Case cases[] = {
      {200, 0, "Song"}, {201, 0, "Artist"}, {202, 1, "[Album]"}, {203, 1, "[Time]"},
      {204, 0, "???"},  {27, 1, "[???]"},   {-1, 1, ""},         {-1, 0, ""},
  };
  for (const Case& c : cases) {
    // The old text shows that the empty name for -1 really overwrites the length byte.
    Str255 out = "\x03old";
    iBaseFieldID2Name(c.fieldID, out, 1, c.brackets);
    EXPECT_EQ(PToStd(out), c.name) << c.fieldID;
  }
  for (const TBaseFieldAttr& a : igBaseFieldAttr) EXPECT_EQ(a.maxLen, 255) << a.fieldID;
}

class FakeTracks : public MusicTrackSource {
 public:
  bool GoToRecord(SInt32 track) override { return false; }
  bool GetTrackInfo(short fieldID, unsigned char* out) override {
    asked = fieldID;
    StdToP("value " + std::to_string(fieldID), out);
    return true;
  }
  SInt32 GetTrackCount() override { return 0; }
  bool IsShown() override { return true; }
  short asked = 0;
};

TEST(MusicFields, ValuesComeFromTheInstalledTrackSourceOrAreEmpty) {
  // Prefilled so that an untouched buffer cannot pass for an empty value.
  Str255 out = "\x03old";
  iGetBaseOrPreviewField(201, out, 0);
  EXPECT_EQ(out[0], 0);  // no track browser
  FakeTracks tracks;
  SetMusicTrackSource(&tracks);
  iGetBaseOrPreviewField(203, out, 1);
  EXPECT_EQ(tracks.asked, 203);
  EXPECT_EQ(PToStd(out), "value 203");
  // The installed pointer refers to a local object, so it must be withdrawn before that object
  // goes out of scope.
  SetMusicTrackSource(nullptr);
}

}  // namespace
