// The merge-field frame: its design name, its values from the record, the preview sample and
// the music track its document gives it, its alignment on paper, and its stored record.
#include <string>

#include <gtest/gtest.h>

#include "database/BaseTestSupport.h"
#include "database/FieldCatalogue.h"
#include "database/MergeContext.h"
#include "database/MergeValues.h"
#include "database/MusicFields.h"
#include "database/MusicTrackSource.h"
#include "database/QWRecord.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFField.h"
#include "frames/FrameTestSupport.h"
#include "platform/BigEndian.h"
#include "platform/MacRoman.h"

namespace {

using frametest::ReadRecord;
using frametest::RecordOf;
using testsupport::FakeFrameDocument;

std::string Name(short id) {
  Str255 name;
  if (id < 200)
    BaseFieldID2Name(id, name, true, true);
  else
    iBaseFieldID2Name(id, name, 0, 1);
  return PToStd(name);
}

class OneTrack : public MusicTrackSource {
 public:
  bool GoToRecord(SInt32) override { return true; }
  bool GetTrackInfo(short fieldID, unsigned char* out) override {
    StdToP(fieldID == kMusicFieldSong ? "Blue Moon" : "Someone", out);
    return true;
  }
  SInt32 GetTrackCount() override { return 1; }
  bool IsShown() override { return true; }
};

// Records the geometry the frame draws with, as the paper sees it.
class WatchedField : public CFField {
 public:
  void Border() override {
    drawn = itsFrameInfo.geometry;
    CFField::Border();
  }
  RectInfo drawn;
};

class MergeFieldFrame : public ::testing::Test {
 protected:
  std::unique_ptr<CFField> Make(short id, const std::string& keys = "") {
    auto frame = frametest::Frame("14 x=100 y=30" + keys, document);
    auto* field = static_cast<CFField*>(frame.release());
    field->SetFieldID(id);
    field->Invalid(0, 0);
    return std::unique_ptr<CFField>(field);
  }
  static std::string Shown(CFField& field) {
    Str255 line;
    field.GetTextString(line);
    return PToStd(line);
  }

  DrawingCanvas canvas{600, 400};
  FakeFrameDocument document;
};

TEST_F(MergeFieldFrame, DesignShowsTheBracketedName) {
  auto zip = Make(kFieldZipCode);
  EXPECT_EQ(Shown(*zip), Name(kFieldZipCode));
  EXPECT_EQ(Shown(*zip).front(), '[');
  zip->SetBarFlag(1);
  EXPECT_EQ(Shown(*zip), "[Barcoded " + Name(kFieldZipCode).substr(1));
  zip->Draw(0);
  EXPECT_EQ(zip->GetBarPicture(), nullptr) << "a barcoded field in design shows text";
  for (short id : {kMusicFieldSong, kMusicFieldArtist, kMusicFieldAlbum, kMusicFieldTime}) {
    auto music = Make(id);
    EXPECT_EQ(Shown(*music), Name(id));
    EXPECT_EQ(Shown(*music).front(), '[') << id;
  }
}

// A record given to the document, with no database behind it.
TEST_F(MergeFieldFrame, ShowsAndPrintsTheRecordItIsGiven) {
  CQWRecord record;
  basetest::SetField(record, kFieldLastName, "Lee");
  basetest::SetField(record, kFieldZipCode, "12345-6789");
  document.merge = MergeContext(&record, nullptr, true);
  auto last = Make(kFieldLastName);
  EXPECT_EQ(Shown(*last), Name(kFieldLastName)) << "in design the name, whatever the record";
  last->SetPrinter(1, 1, Point{});
  EXPECT_EQ(Shown(*last), "Lee");
  // The ink is the record's value: a longer name draws wider.
  auto printedWidth = [&] {
    DrawingCanvas paper{600, 400};
    last->Draw(0);
    const Rect ink = paper.InkBounds();
    return ink.right - ink.left;
  };
  const int narrow = printedWidth();
  basetest::SetField(record, kFieldLastName, "Montgomery-Lee");
  EXPECT_GT(printedWidth(), 2 * narrow);
  last->SetPrinter(0, 0, Point{});

  auto zip = Make(kFieldZipCode);
  zip->SetBasePreview(1);
  for (SInt32 format : {0, 1, 2}) {
    record.SetDateFormat(format);
    EXPECT_EQ(Shown(*zip), format == 0 ? "123456789" : "12345-6789") << format;
  }
  document.merge = MergeContext();  // the sample keeps its hyphen
  Str255 sample;
  BaseFieldID2Preview(kFieldZipCode, 0, sample);
  EXPECT_EQ(Shown(*zip), PToStd(sample));
}

TEST_F(MergeFieldFrame, MusicFieldsPrintTheCurrentTrack) {
  OneTrack track;
  document.merge = MergeContext(nullptr, &track, true);
  auto song = Make(kMusicFieldSong);
  song->SetPrinter(1, 1, Point{});
  EXPECT_EQ(Shown(*song), "Blue Moon");
  song->SetPrinter(0, 0, Point{});
  EXPECT_EQ(Shown(*song), Name(kMusicFieldSong));
}

// Printed values of one to four characters, narrower than the name, from the preview sample.
TEST_F(MergeFieldFrame, AlignmentKeepsItsEdgeOnPaperAndTheRecordUnchanged) {
  Str255 kept;
  BaseFieldID2Preview(kFieldCity, 0, kept);
  for (const char* value : {"W", "Wi", "Wil", "Will"}) {
    Str255 sample;
    StdToP(value, sample);
    BaseFieldID2Preview(kFieldCity, 1, sample);
    for (SInt32 alignment : {CFField::kGrowRight, CFField::kKeepCentre, CFField::kKeepRight}) {
      const std::string what = std::string(value) + " alignment " + std::to_string(alignment);
      WatchedField field;
      field.SetDocument(&document);
      FrameInfo info;
      field.GetFrameInfo(info);
      info.geometry.origin = Point{40, 200};
      info.geometry.penWidth = 1;
      field.SetFrameInfo(info);
      field.SetFieldID(kFieldCity);
      field.SetAligment(SInt16(alignment));
      field.Draw(0);
      const RectInfo design = field.drawn;
      const std::vector<uint8_t> before = RecordOf(field);

      field.SetPrinter(1, 1, Point{});
      field.Draw(0);
      field.SetPrinter(0, 0, Point{});
      const RectInfo paper = field.drawn;
      field.Draw(0);
      EXPECT_EQ(RecordOf(field), before) << what;

      ASSERT_LT(paper.size.h, design.size.h) << what << ": the value is narrower than the name";
      const double designRight = design.origin.h + design.size.h,
                   paperRight = paper.origin.h + paper.size.h;
      switch (alignment) {
        case CFField::kGrowRight: EXPECT_EQ(paper.origin.h, design.origin.h) << what; break;
        case CFField::kKeepRight: EXPECT_EQ(paperRight, designRight) << what; break;
        default:
          EXPECT_LE(
              std::abs((paper.origin.h + paperRight) / 2 - (design.origin.h + designRight) / 2),
              0.5)
              << what;
      }
    }
  }
  BaseFieldID2Preview(kFieldCity, 1, kept);
}

TEST_F(MergeFieldFrame, AlignmentOutsideOneToThreeIsStoredAsOne) {
  auto field = Make(kFieldLastName);
  const struct {
    SInt16 set;
    SInt32 stored;
  } cases[] = {{2, 2}, {3, 3}, {4, 1}, {99, 1}, {0, 1}, {-2, 1}};
  for (const auto& c : cases) {
    field->SetAligment(c.set);
    EXPECT_EQ(field->GetAlignment(), c.stored) << c.set;
  }
  field->SetAligment(3);
  std::vector<uint8_t> record = RecordOf(*field);
  ASSERT_EQ(record.size(), size_t(kFrameRecordBaseSize) + kBarInfoSize + 4);
  CFField copy;
  ASSERT_EQ(ReadRecord(copy, record), noErr);
  EXPECT_EQ(copy.GetAlignment(), 3);
  EXPECT_EQ(RecordOf(copy), record);
  be::PutU32(record.data() + record.size() - 4, 7);
  ASSERT_EQ(ReadRecord(copy, record), noErr);
  EXPECT_EQ(copy.GetAlignment(), 1);
  record.pop_back();
  EXPECT_EQ(ReadRecord(copy, record), eofErr);
}

TEST_F(MergeFieldFrame, DuplicateKeepsTheAlignment) {
  auto field = Make(kFieldCity);
  field->SetAligment(3);
  CFField copy;
  field->CopyFrame(&copy);
  EXPECT_EQ(copy.GetAlignment(), 3);
}

TEST_F(MergeFieldFrame, TextAndBorderColoursMoveTogether) {
  auto field = Make(kFieldCity);
  field->SetColor(7, 0);
  FrameInfo info;
  field->GetFrameInfo(info);
  EXPECT_EQ(info.borderColor, 7);
  EXPECT_EQ(info.textColor, 7);
  field->SetColor(4, 1);
  field->GetFrameInfo(info);
  EXPECT_EQ(info.fillColor, 4);
  EXPECT_EQ(info.textColor, 7);
}

}  // namespace
