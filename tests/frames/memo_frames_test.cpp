// The memo frames: the record's picture and note, in design, in preview without a database
// (the preferences file's samples) and from an active database's memo file; the note wrapped as
// a story or its first line as a symbol; sizes and field ids.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "database/BaseTestSupport.h"
#include "database/FieldCatalogue.h"
#include "database/MemoFile.h"
#include "database/MergeContext.h"
#include "database/PreferenceResources.h"
#include "database/QWBaseDocument.h"
#include "foundation/DrawingCanvas.h"
#include "foundation/UText.h"
#include "frames/CFMemoPict.h"
#include "frames/CFMemoText.h"
#include "frames/FrameTestSupport.h"
#include "platform/ImageToJpeg.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

using testsupport::FakeFrameDocument;

// A picture of a filled rectangle of the size.
std::vector<uint8_t> BoxPictureBytes(SInt16 width, SInt16 height) {
  DrawingCanvas scratch(8, 8);
  const Rect frame{0, 0, height, width};
  PicHandle picture = OpenPicture(&frame);
  PaintRect(&frame);
  ClosePicture();
  std::vector<uint8_t> bytes = PictureBytes(picture);
  KillPicture(picture);
  return bytes;
}

// A JPEG of a grey image of the size, made through a PNG of our own port.
std::string JpegOf(SInt16 width, SInt16 height) {
  testsupport::TempDir dir;
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(width, height);
  SetPort(port);
  const Rect all{0, 0, height, width};
  PaintRect(&all);
  WritePortPNG(port, (dir / "p.png").string());
  SetPort(kept);
  DisposePort(port);
  const std::vector<uint8_t> png = testsupport::ReadFileBytes(dir / "p.png");
  std::string jpeg;
  EXPECT_TRUE(
      ImageToJpeg(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &jpeg));
  return jpeg;
}

// The JPEG's frame header (SOF0) claims another size; nothing else changes.
std::string ClaimingSize(std::string jpeg, UInt16 width, UInt16 height) {
  const size_t sof = jpeg.find("\xFF\xC0");
  EXPECT_NE(sof, std::string::npos);
  jpeg[sof + 5] = char(height >> 8), jpeg[sof + 6] = char(height);
  jpeg[sof + 7] = char(width >> 8), jpeg[sof + 8] = char(width);
  return jpeg;
}

std::vector<uint8_t> BytesOf(PicHandle picture) {
  return picture ? PictureBytes(picture) : std::vector<uint8_t>{};
}

std::vector<uint8_t> ApplicationPictureBytes() {
  Handle resource = GetResource(FourCC("PICT"), 2200);
  std::vector<uint8_t> bytes;
  if (resource) bytes.assign(*resource, *resource + GetHandleSize(resource));
  if (resource) ReleaseResource(resource);
  return bytes;
}

class MemoFrames : public ::testing::Test {
 protected:
  void SetUp() override { SetPreferenceResources(&prefs); }
  void TearDown() override { SetPreferenceResources(nullptr); }
  template <class Frame>
  std::unique_ptr<Frame> Make(const std::string& description) {
    auto frame = frametest::Frame(description, document);
    return std::unique_ptr<Frame>(static_cast<Frame*>(frame.release()));
  }
  // The picture the frame shows now.
  static std::vector<uint8_t> Shown(CFMemoPict& frame) {
    if (frame.Load(1) != 0) return {};
    std::vector<uint8_t> bytes = BytesOf(frame.GetCurrentPicture());
    frame.UnLoad(0);
    return bytes;
  }
  static std::string Line(CFMemoText& frame) {
    Str255 line;
    frame.GetTextString(line);
    return PToStd(line);
  }
  // A database of one record with this note and picture memo, whose work record the document
  // gives the frames.
  void RecordWith(const std::string& note, const std::string& jpeg) {
    db.Create();
    db.base->Read(-1, -1, false, false);
    CQWRecord& r = db.base->Current();
    basetest::SetField(r, kFieldLastName, "Lee");
    if (!note.empty()) r.setFieldValue(kFieldNote, note.c_str(), kValueCString, 2, 0);
    if (!jpeg.empty()) {
      Handle image = nullptr;
      PtrToHand(jpeg.data(), &image, Size(jpeg.size()));
      r.setMemo(kFieldImage, image, kMemoPicture, kMemoJPEG);
      DisposeHandle(image);
    }
    ASSERT_EQ(db.base->Update(false, false), kUpdateAppended);
    db.base->SetSortField(TBaseSort{});
    db.Rebuild();
    document.merge = MergeContext::OfBase(db.base.get(), nullptr, false);
  }

  DrawingCanvas canvas{600, 400};
  FakeFrameDocument document;
  basetest::MemoryPreferences prefs;
  basetest::TestBase db;
  frametest::PreviewSamples samples;
};

// Picture 2200 with "[Image]" over it, centred in its 128 points on baseline 70, drawn here the
// same way and compared pixel by pixel.
TEST_F(MemoFrames, PictureInDesignIsThePlaceholderWithTheBracketedName) {
  const std::vector<uint8_t> placeholder = ApplicationPictureBytes();
  ASSERT_FALSE(placeholder.empty()) << "picture 2200 is one of the application's resources";
  auto frame = Make<CFMemoPict>("19 x=0 y=0 w=160 h=100");
  PicHandle shown = nullptr;
  const std::vector<uint8_t> bytes = Shown(*frame);
  ASSERT_EQ(NewPictureFromBytes(bytes.data(), bytes.size(), &shown), noErr);
  Rect bounds;
  QDGetPictureBounds(shown, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 160) << "the frame's bounds";
  EXPECT_EQ(bounds.bottom - bounds.top, 100);

  PicHandle empty = nullptr;
  ASSERT_EQ(NewPictureFromBytes(placeholder.data(), placeholder.size(), &empty), noErr);
  Rect own;
  QDGetPictureBounds(empty, &own);
  EXPECT_EQ(own.right - own.left, 128);
  DrawingCanvas expected(200, 120), actual(200, 120);
  SetPort(expected.port());
  DrawPicture(empty, &own);
  Str255 name;
  BaseFieldID2Name(kFieldImage, name, true, true);
  EXPECT_EQ(PToStd(name), "[Image]");
  UText::Save();
  SetTextAttr(21, 12, normal, srcOr, nullptr, false);
  MoveTo(SInt16((128 - StringWidth(name)) / 2), 70);
  DrawString(name);
  UText::Restore();
  SetPort(actual.port());
  DrawPicture(shown, &bounds);
  int differing = 0;
  for (int v = 0; v < 120; ++v)
    for (int h = 0; h < 200; ++h) differing += !(expected.Pixel(h, v) == actual.Pixel(h, v));
  EXPECT_EQ(differing, 0);
  SetPort(canvas.port());
  KillPicture(shown);
  KillPicture(empty);
}

TEST_F(MemoFrames, PictureInPreviewWithoutDatabaseIsTheSampleElsePicture2200) {
  auto frame = Make<CFMemoPict>("19 x=0 y=0 w=160 h=100");
  frame->SetBasePreview(1);
  EXPECT_EQ(Shown(*frame), ApplicationPictureBytes()) << "no sample picture";
  for (int label = 0; label < 3; ++label) frame->Draw(0);
  EXPECT_GT(canvas.InkCount(), 0) << "the picture is drawn";
  const SInt32 swapSize = document.swap.GetSizeSwap();
  for (int label = 0; label < 3; ++label) frame->Draw(0);
  EXPECT_EQ(document.swap.GetSizeSwap(), swapSize)
      << "each record's picture takes the last one's room";
  const std::vector<uint8_t> sample = BoxPictureBytes(30, 20);
  prefs.store[std::make_pair(FourCC("PICT"), SInt16(128))] = sample;
  frame->SetBasePreview(1);
  EXPECT_EQ(Shown(*frame), sample);
}

// A JPEG beyond the importers' bound is refused before it is decoded, as one that cannot be
// converted: the frame keeps picture 2200.
TEST_F(MemoFrames, PictureFromTheRecordIsDecodedUpToThePixelBound) {
  const std::string jpeg = JpegOf(30, 20);
  const struct {
    const char* what;
    std::string memo;
    SInt16 width;  // of the picture shown; 0: picture 2200
  } cases[] = {
      {"a JPEG memo", jpeg, 30},
      // The loaders pad a file that ends early, so only the bound keeps the large one out.
      {"300 x 200 pixels claimed", ClaimingSize(jpeg, 300, 200), 300},
      {"9000 x 8000 pixels claimed", ClaimingSize(jpeg, 9000, 8000), 0},
      {"no JPEG", "not a picture", 0},
  };
  for (const auto& c : cases) {
    basetest::TestBase base;
    RecordWith("", c.memo);
    auto frame = Make<CFMemoPict>("19 x=0 y=0 w=160 h=100");
    frame->SetBasePreview(1);
    const std::vector<uint8_t> bytes = Shown(*frame);
    if (c.width == 0) {
      EXPECT_EQ(bytes, ApplicationPictureBytes()) << c.what;
    } else {
      PicHandle shown = nullptr;
      ASSERT_EQ(NewPictureFromBytes(bytes.data(), bytes.size(), &shown), noErr) << c.what;
      Rect bounds;
      QDGetPictureBounds(shown, &bounds);
      EXPECT_EQ(bounds.right - bounds.left, c.width) << c.what;
      KillPicture(shown);
    }
    document.merge = MergeContext();
    db.Close();
  }
}

TEST_F(MemoFrames, TextInPreviewIsTheWholeNoteWrappedInTheFrameItKeeps) {
  const std::string note = "Ring twice\rLeave the parcel with the neighbour at number seven";
  std::vector<uint8_t> bytes(note.begin(), note.end());
  prefs.store[std::make_pair(FourCC("TEXT"), SInt16(128))] = bytes;
  auto frame = Make<CFMemoText>("20 x=10 y=10 w=120 h=90");
  FrameInfo info;
  frame->GetFrameInfo(info);
  const Point given = info.geometry.size;
  frame->Draw(0);
  // A new story is one empty paragraph; the note's paragraphs come in front of it.
  EXPECT_EQ(document.StoryTexts(UInt16(frame->GetPlace().textNumber)), std::vector<std::string>{""})
      << "designed, the story is empty";

  frame->SetBasePreview(1);
  frame->Draw(0);
  const UInt16 story = UInt16(frame->GetPlace().textNumber);
  EXPECT_EQ(document.StoryTexts(story),
            (std::vector<std::string>{"Ring twice",
                                      "Leave the parcel with the neighbour at number seven", ""}));
  EXPECT_GE(frame->GetTextData().lines.GetCount(), 3) << "the long line wraps in 120 points";
  frame->Draw(0);
  EXPECT_NE(UInt16(frame->GetPlace().textNumber), 0);
  EXPECT_EQ(document.StoryTexts(UInt16(frame->GetPlace().textNumber)).size(), 3u)
      << "drawn again, the story is made again, not added to";
  for (UInt8 printing : {1, 0}) {
    frame->SetPrinter(printing, 1, Point{});
    frame->Draw(0);
    frame->GetFrameInfo(info);
    EXPECT_EQ(info.geometry.size, given) << "printing " << int(printing);
  }
  frame->SetBasePreview(0);
  frame->GetFrameInfo(info);
  EXPECT_EQ(info.geometry.size, given);
}

// A turned note is drawn turned: at 90 degrees its ink stands taller than wide, at 0 it lies
// wider than tall; its picture is kept while the note stays and made again for another note.
TEST_F(MemoFrames, ATurnedNoteTurnsWithItsFrame) {
  auto sample = [&](const std::string& note) {
    prefs.store[std::make_pair(FourCC("TEXT"), SInt16(128))] =
        std::vector<uint8_t>(note.begin(), note.end());
  };
  sample("Ring twice");
  for (const int angle : {0, 90}) {
    SCOPED_TRACE(angle);
    DrawingCanvas turned{600, 400};
    auto frame = Make<CFMemoText>("20 x=200 y=150 w=240 h=40 pt=24 angle=" + std::to_string(angle));
    frame->SetBasePreview(1);
    frame->Draw(0);
    const Rect ink = turned.InkBounds();
    const int wide = ink.right - ink.left, tall = ink.bottom - ink.top;
    EXPECT_GT(turned.InkCount(), 50);
    if (angle == 0)
      EXPECT_GT(wide, 2 * tall);
    else
      EXPECT_GT(tall, 2 * wide);
  }
  auto frame = Make<CFMemoText>("20 x=200 y=150 w=240 h=40 pt=24 angle=90");
  frame->SetBasePreview(1);
  frame->Draw(0);
  const size_t builds = document.scalesSet.size();
  ASSERT_GT(builds, 0u);
  frame->Draw(0);
  EXPECT_EQ(document.scalesSet.size(), builds) << "the same note: the picture is kept";
  sample("Leave it at the door");
  frame->Draw(0);
  EXPECT_GT(document.scalesSet.size(), builds) << "another note: made again";
}

// The barcode data is the note's first line, at most 254 characters.
TEST_F(MemoFrames, BarcodedTextEncodesTheNotesFirstLine) {
  const struct {
    std::string note;
    std::string line;
  } cases[] = {
      {"Gate 4\nCall first", "Gate 4"},
      {"Gate 4\rCall first", "Gate 4"},
      {std::string(300, 'n') + "\rmore", std::string(254, 'n')},
      {"", ""},
  };
  for (const auto& c : cases) {
    basetest::TestBase base;
    RecordWith(c.note, "");
    auto frame = Make<CFMemoText>("20 x=10 y=10 w=120 h=90 barcoded=1 sym=8");
    frame->SetBasePreview(1);
    EXPECT_EQ(Line(*frame), c.line) << c.note.substr(0, 20);
    frame->Draw(0);
    EXPECT_EQ(PToStd(frame->GetBarInfo().data), c.line);
    document.merge = MergeContext();
    db.Close();
  }
}

TEST_F(MemoFrames, TextFrameStoresField25WhateverItIsGiven) {
  auto frame = Make<CFMemoText>("20 x=10 y=10 w=120 h=90");
  for (SInt16 id : {SInt16(3), SInt16(26), SInt16(200), SInt16(-1)}) {
    frame->SetFieldID(id);
    FrameInfo info;
    frame->GetFrameInfo(info);
    EXPECT_EQ(info.fieldID, kFieldNote) << id;
  }
  Str255 name;
  BaseFieldID2Name(kFieldNote, name, true, true);
  EXPECT_EQ(Line(*frame), PToStd(name));
}

}  // namespace
