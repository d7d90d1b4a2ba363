// The barcode frame: its symbol, its size, when its cached picture is rebuilt, undo, its
// dialogs and its stored record; the family's line as text turned with its frame.
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "barcode/BarRenderer.h"
#include "database/FieldCatalogue.h"
#include "document/DocumentDialogs.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFBarCode.h"
#include "frames/FrameKinds.h"
#include "frames/FrameTestSupport.h"
#include "platform/BigEndian.h"
#include "platform/MacRoman.h"

namespace {

using frametest::ReadRecord;
using frametest::RecordOf;
using testsupport::FakeFrameDocument;

RectInfo Geometry(CFUndef& frame) {
  FrameInfo info;
  frame.GetFrameInfo(info);
  return info.geometry;
}

// Pixels darker than mid-grey inside the rectangle.
int InkIn(const DrawingCanvas& canvas, const Rect& r) {
  int ink = 0;
  for (int v = std::max<int>(r.top, 0); v < r.bottom; ++v)
    for (int h = std::max<int>(r.left, 0); h < r.right; ++h) {
      const RGBColor c = canvas.Pixel(h, v);
      ink += (c.red + c.green + c.blue) / 3 < 0x8000;
    }
  return ink;
}

class BarCodeFrame : public ::testing::Test {
 protected:
  DrawingCanvas canvas{600, 400};
  FakeFrameDocument document;

  std::unique_ptr<CFBarCode> Make(const std::string& keys = "") {
    auto frame = frametest::Frame("11 x=20 y=30" + keys, document);
    return std::unique_ptr<CFBarCode>(static_cast<CFBarCode*>(frame.release()));
  }
  static Rect SymbolAt72(const CFBarCode& frame) {
    TBarInfo info = frame.GetBarInfo();
    return GetBarRect(info, 72, 0);
  }
};

TEST_F(BarCodeFrame, NewFrameShowsPostnetAndTakesTheSymbolsSize) {
  auto frame = Make();
  EXPECT_EQ(PToStd(frame->GetBarInfo().data), "12345678912");
  EXPECT_EQ(frame->GetBarInfo().symbology, kBarPostnet);
  EXPECT_EQ(frame->GetPlace().handleCount, 4);
  EXPECT_EQ(frame->GetPlace().resizable, 0);
  const Rect symbol = SymbolAt72(*frame);
  for (SInt16 pen : {0, 3}) {
    frame->SetWidth(pen);
    const RectInfo g = Geometry(*frame);
    EXPECT_EQ(g.size.h, symbol.right - symbol.left + 1 + 2 * pen) << pen;
    EXPECT_EQ(g.size.v, symbol.bottom - symbol.top + 1 + 2 * pen) << pen;
  }
  frame->Draw(0);
  ASSERT_NE(frame->GetBarPicture(), nullptr);
  const RectInfo g = Geometry(*frame);
  const Rect bounds{g.origin.v, g.origin.h, SInt16(g.origin.v + g.size.v),
                    SInt16(g.origin.h + g.size.h)};
  EXPECT_GT(InkIn(canvas, bounds), 50) << "the bars";
  EXPECT_EQ(InkIn(canvas, Rect{0, 0, 400, 600}), InkIn(canvas, bounds)) << "nothing outside";
}

// A record tool or a document read without a window makes frames with no current port.
TEST(BarCodeFamily, FramesAreMadeWithoutAPort) {
  GrafPtr kept;
  GetPort(&kept);
  SetPort(nullptr);
  for (SInt16 kind : {kFrameBarCode, kFrameCounter, kFrameField}) {
    std::unique_ptr<CFUndef> frame(NewFrameOfKind(kind));
    ASSERT_TRUE(frame) << kind;
    EXPECT_EQ(frame->GetSize(), FindFrameKind(kind)->recordSize) << kind;
  }
  SetPort(kept);
}

TEST_F(BarCodeFrame, OnlyChangesOfTheSymbolsLookRebuildThePicture) {
  const struct {
    const char* what;
    std::function<void(CFBarCode&)> change;
    bool rebuilds;
  } cases[] = {
      {"fill colour", [](CFBarCode& f) { f.SetColor(5, 1); }, false},
      {"fill shade", [](CFBarCode& f) { f.SetShade(50, 1); }, false},
      {"fill pattern", [](CFBarCode& f) { f.SetPattern(3, 1); }, false},
      {"border colour", [](CFBarCode& f) { f.SetColor(5, 0); }, true},
      {"border shade", [](CFBarCode& f) { f.SetShade(50, 0); }, true},
      {"text pattern", [](CFBarCode& f) { f.SetPattern(3, 3); }, true},
      {"pen", [](CFBarCode& f) { f.SetWidth(2); }, true},
      {"font", [](CFBarCode& f) { f.SetFont(3); }, true},
      {"size", [](CFBarCode& f) { f.SetSize(18); }, true},
      {"face", [](CFBarCode& f) { f.SetFontStyle(bold, 0); }, true},
  };
  for (const auto& c : cases) {
    auto frame = Make();
    frame->Draw(0);
    const PicHandle built = frame->GetBarPicture();
    frame->Invalid(0, 0);
    c.change(*frame);
    EXPECT_EQ(frame->GetBarInfo().rebuild != 0, c.rebuilds) << c.what;
    frame->Draw(0);
    if (!c.rebuilds) {
      EXPECT_EQ(frame->GetBarPicture(), built) << c.what;
    }
    EXPECT_EQ(frame->GetBarInfo().rebuild, 0) << c.what;
  }
}

TEST_F(BarCodeFrame, TurnedSymbolLiesInsideTheTurnedRectangle) {
  auto frame = Make(" x=200 y=200");
  const Rect symbol = SymbolAt72(*frame);
  frame->Draw(0);
  const PicHandle upright = frame->GetBarPicture();
  frame->SetFrameXYWH(4, 90);
  const Rect all{0, 0, 400, 600};
  EraseRect(&all);
  frame->Draw(0);
  ASSERT_NE(frame->GetBarPicture(), nullptr);
  EXPECT_NE(frame->GetBarPicture(), upright);
  const Rect place = frame->GetBarPlace();
  EXPECT_NEAR(place.right - place.left, symbol.bottom - symbol.top, 1);
  EXPECT_NEAR(place.bottom - place.top, symbol.right - symbol.left, 1);
  Rect grown = place;
  InsetRect(&grown, -1, -1);
  EXPECT_GT(InkIn(canvas, grown), 50);
  EXPECT_EQ(InkIn(canvas, Rect{0, 0, 400, 600}), InkIn(canvas, grown));
}

TEST_F(BarCodeFrame, UndoOfASymbologyChangeRestoresTheRecordAndRebuilds) {
  auto frame = Make();
  frame->Draw(0);
  frame->Invalid(0, 0);
  const RectInfo before = Geometry(*frame);
  TBarInfo code128 = frame->GetBarInfo();
  code128.symbology = kBarCode128;
  StdToP("ABC-123", code128.data);
  frame->SetBarCodeInfo(&code128);
  EXPECT_EQ(frame->GetBarInfo().symbology, kBarCode128);
  EXPECT_NE(Geometry(*frame).size.h, before.size.h) << "sized to the new symbol";
  frame->Draw(0);
  frame->Undo();
  EXPECT_EQ(frame->GetBarInfo().symbology, kBarPostnet);
  EXPECT_EQ(PToStd(frame->GetBarInfo().data), "12345678912");
  EXPECT_EQ(frame->GetBarInfo().rebuild, 1);
  EXPECT_EQ(Geometry(*frame).size.h, before.size.h);
  EXPECT_EQ(Geometry(*frame).size.v, before.size.v);
}

TEST_F(BarCodeFrame, WithoutBarsTheLineIsTextAndTheSizeFollowsIt) {
  auto frame = Make();
  frame->SetBarFlag(0);
  Rect text;
  frame->CalcDataRect(text);
  EXPECT_EQ(Geometry(*frame).size.h, text.right - text.left + 1);
  EXPECT_EQ(Geometry(*frame).size.v, text.bottom - text.top + 1);
  FontInfo metrics;
  TextFont(21);
  TextSize(12);
  GetFontInfo(&metrics);
  TextFont(0);
  TextSize(0);
  EXPECT_EQ(text.bottom,
            metrics.ascent + metrics.descent + 2 * std::max<short>(metrics.leading, 1));
  frame->SetFontStyle(italic, 0);
  Rect slanted;
  frame->CalcDataRect(slanted);
  EXPECT_GT(slanted.right, text.right) << "italic gains a descent";
  frame->Draw(0);
  EXPECT_EQ(frame->GetBarPicture(), nullptr);
  const RectInfo g = Geometry(*frame);
  EXPECT_GT(InkIn(canvas, Rect{g.origin.v, g.origin.h, SInt16(g.origin.v + g.size.v),
                               SInt16(g.origin.h + g.size.h)}),
            20);
}

// The family's line shown as text turns with its frame: at 90 degrees its ink stands taller
// than wide, and at 0 lies wider than tall.
TEST(BarCodeFamily, ALineShownAsTextTurnsWithItsFrame) {
  const char* kFrames[] = {"11 barcoded=0 data=HELLO-WORLD", "12", "14 field=3"};
  for (const char* keys : kFrames) {
    for (const int angle : {0, 90}) {
      SCOPED_TRACE(std::string(keys) + " at " + std::to_string(angle));
      DrawingCanvas canvas{600, 400};
      FakeFrameDocument document;
      auto frame = frametest::Frame(
          std::string(keys) + " x=200 y=150 pt=24 angle=" + std::to_string(angle), document);
      frame->Draw(0);
      const Rect ink = canvas.InkBounds();
      const int wide = ink.right - ink.left, tall = ink.bottom - ink.top;
      EXPECT_GT(canvas.InkCount(), 50);
      if (angle == 0)
        EXPECT_GT(wide, 2 * tall);
      else
        EXPECT_GT(tall, 2 * wide);
    }
  }
}

// A turned line's picture is kept while the line stays the same and made again when a new
// record gives the field another value.
TEST(BarCodeFamily, ATurnedLinesPictureFollowsTheValue) {
  DrawingCanvas canvas{600, 400};
  FakeFrameDocument document;
  frametest::PreviewSamples samples;
  samples.Set(kFieldCity, "Oslo");
  auto frame = frametest::Frame("14 x=200 y=150 pt=24 angle=90", document);
  frame->SetFieldID(kFieldCity);
  frame->SetBasePreview(1);
  frame->Draw(0);
  const size_t builds = document.scalesSet.size();
  ASSERT_GT(builds, 0u);
  frame->Draw(0);
  EXPECT_EQ(document.scalesSet.size(), builds) << "the same value: the picture is kept";
  samples.Set(kFieldCity, "Bratislava");
  frame->Draw(0);
  EXPECT_GT(document.scalesSet.size(), builds) << "another value: made again";
}

// The family is a text frame without a story: a copy and the clipboard carry the record alone,
// and the copies get no story of their own.
TEST(BarCodeFamily, CopiesAndTheClipboardCarryTheRecordAndNoStory) {
  for (const char* kind : {"11", "12", "14", "20"}) {
    SCOPED_TRACE(kind);
    FakeFrameDocument document;
    auto frame = frametest::Frame(std::string(kind) + " x=30 y=40", document);
    frametest::ScratchFile file;
    Point origin{0, 0};
    ASSERT_EQ(frame->CopyClipboard(file.refNum(), origin), noErr);
    EXPECT_EQ(file.Bytes(), RecordOf(*frame));
    ASSERT_EQ(SetFPos(file.refNum(), fsFromStart, 0), noErr);
    auto pasted = frametest::Frame(kind, document);
    ASSERT_EQ(pasted->PasteClipboard(file.refNum(), origin), noErr);
    auto copy = frametest::Frame(kind, document);
    frame->CopyFrame(copy.get());
    for (CFUndef* made : {pasted.get(), copy.get()})
      EXPECT_EQ(made->GetPlace().textNumber, frame->GetPlace().textNumber);
    for (const auto& [number, entry] : document.textEntries) EXPECT_EQ(entry.text, 0) << number;
  }
}

MessageT gPropertiesDialogs = 0, gBarDialogs = 0;

TEST_F(BarCodeFrame, ShiftOpensTheFramePropertiesInsteadOfTheBarcodeDialog) {
  DocumentDialogs::AddStarter(13101, [](CTesseDoc*) { return ++gPropertiesDialogs; });
  DocumentDialogs::AddStarter(30116, [](CTesseDoc*) { return ++gBarDialogs; });
  auto frame = Make();
  frame->FrameDialog(nullptr);
  EXPECT_EQ(gBarDialogs, 1);
  EXPECT_EQ(gPropertiesDialogs, 0);
  frametest::WithKeyHeld(kVKShift, [&] { frame->FrameDialog(nullptr); });
  EXPECT_EQ(gPropertiesDialogs, 1);
  EXPECT_EQ(gBarDialogs, 1);
  frame->SetBarFlag(0);
  EXPECT_EQ(frame->FrameDialog(nullptr), 0) << "text opens nothing";
  EXPECT_EQ(gBarDialogs, 1);
}

// ---- Stored record ----------------------------------------------------------------------------

TEST_F(BarCodeFrame, RecordRoundTrip) {
  auto frame = Make(" pen=2 angle=30");
  TBarInfo info = frame->GetBarInfo();
  info.symbology = kBarCode39;
  StdToP("CODE 39", info.data);
  info.barHeight = 0.75;
  frame->SetBarCodeInfo(&info);
  const std::vector<uint8_t> bytes = RecordOf(*frame);
  EXPECT_EQ(frame->GetSize(), kFrameRecordBaseSize + SInt32(kBarInfoSize));
  ASSERT_EQ(bytes.size(), size_t(frame->GetSize()));
  CFBarCode copy;
  ASSERT_EQ(ReadRecord(copy, bytes), noErr);
  EXPECT_EQ(RecordOf(copy), bytes);
  EXPECT_EQ(PToStd(copy.GetBarInfo().data), "CODE 39");
}

// A damaged tail is refused whole: the frame keeps its record.
TEST_F(BarCodeFrame, DamagedTailsAreRefused) {
  auto frame = Make();
  const std::vector<uint8_t> good = RecordOf(*frame);
  const size_t tail = good.size() - kBarInfoSize;
  const double nan = std::numeric_limits<double>::quiet_NaN(),
               inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    size_t offset;
    std::function<void(uint8_t*)> damage;
  } cases[] = {
      {"symbology 0", 278, [](uint8_t* p) { be::PutU16(p, 0); }},
      {"symbology 16", 278, [](uint8_t* p) { be::PutU16(p, 16); }},
      {"symbology -1", 278, [](uint8_t* p) { be::PutU16(p, 0xFFFF); }},
      {"bar height NaN", 256, [=](uint8_t* p) { be::PutF64(p, nan); }},
      {"bar height -1", 256, [](uint8_t* p) { be::PutF64(p, -1); }},
      {"bar height 1e9", 256, [](uint8_t* p) { be::PutF64(p, 1e9); }},
      {"angle infinite", 270, [=](uint8_t* p) { be::PutF64(p, inf); }},
      {"angle NaN", 270, [=](uint8_t* p) { be::PutF64(p, nan); }},
      {"text size 1e300", 300, [](uint8_t* p) { be::PutF64(p, 1e300); }},
  };
  CFBarCode reader;
  const std::vector<uint8_t> kept = RecordOf(reader);
  for (const auto& c : cases) {
    std::vector<uint8_t> bad = good;
    c.damage(bad.data() + tail + c.offset);
    EXPECT_EQ(ReadRecord(reader, bad), paramErr) << c.what;
    EXPECT_EQ(RecordOf(reader), kept) << c.what;
  }
  const std::vector<uint8_t> cut(good.begin(), good.end() - 10);
  EXPECT_EQ(ReadRecord(reader, cut), eofErr);
  EXPECT_EQ(RecordOf(reader), kept);
}

}  // namespace
