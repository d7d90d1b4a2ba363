// The address-block frame: the POSTNET symbol of the record's postal digits above the block,
// the design names, its size from the measured block, and its stored record.
#include <string>

#include <gtest/gtest.h>

#include "barcode/BarRenderer.h"
#include "barcode/BarTestSupport.h"
#include "database/FieldCatalogue.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFQuickAddress.h"
#include "frames/FrameTestSupport.h"
#include "platform/MacRoman.h"

namespace {

using frametest::ReadRecord;
using frametest::RecordOf;
using testsupport::FakeFrameDocument;

class AddressBlockFrame : public ::testing::Test {
 protected:
  std::unique_ptr<CFQuickAddress> Make(const std::string& keys = "") {
    auto frame = frametest::Frame("13 x=20 y=30" + keys, document);
    return std::unique_ptr<CFQuickAddress>(static_cast<CFQuickAddress*>(frame.release()));
  }
  static std::string Postal(CFQuickAddress& frame) {
    Str255 data;
    frame.GetTextString(data);
    return PToStd(data);
  }
  static Point Size(CFQuickAddress& frame) {
    FrameInfo info;
    frame.GetFrameInfo(info);
    return info.geometry.size;
  }

  DrawingCanvas canvas{600, 400};
  FakeFrameDocument document;
  frametest::PreviewSamples samples;
};

// Preview samples' ZipCode and Street; the street's house number gives the delivery point.
TEST_F(AddressBlockFrame, PostalSymbolStandsAboveTheBlockOnlyFor5_9Or11Digits) {
  const struct {
    const char* zip;
    const char* postal;  // the symbol's data
    bool symbol;
  } cases[] = {
      {"12345-6789", "12345678912", true},  // 9 digits and the delivery point "12"
      {"12345", "12345", true},
      {"1234567", "", false},
  };
  samples.Set(kFieldStreet, "12 Oak Street");
  for (const auto& c : cases) {
    samples.Set(kFieldZipCode, c.zip);
    auto frame = Make();
    frame->SetBasePreview(1);
    EXPECT_EQ(Postal(*frame), c.postal) << c.zip;
    const Point barcoded = Size(*frame);
    frame->SetBarFlag(0);
    const Point plain = Size(*frame);
    if (!c.symbol) {
      EXPECT_EQ(barcoded.v, plain.v) << c.zip << ": no symbol takes no room";
      continue;
    }
    TBarInfo sized = frame->GetBarInfo();
    StdToP(c.postal, sized.data);
    GetTextSize(sized);
    const Rect symbol = GetBarRect(sized, 72, 0);
    EXPECT_EQ(barcoded.v - plain.v, symbol.bottom - symbol.top) << c.zip;
    frame->SetBarFlag(1);
    frame->Draw(0);
    EXPECT_NE(frame->GetBarPicture(), nullptr) << c.zip;
    EXPECT_EQ(PToStd(frame->GetBarInfo().data), c.postal) << c.zip;
    EXPECT_EQ(frame->GetQuickAddress().postal, 1) << "the postal byte follows the barcoded byte";
  }
}

TEST_F(AddressBlockFrame, DesignShowsTheNamesUnderTheSymbolOf123456789) {
  auto frame = Make();
  EXPECT_EQ(Postal(*frame), "123456789");
  frame->Draw(0);
  ASSERT_NE(frame->GetBarPicture(), nullptr);
  EXPECT_EQ(PToStd(frame->GetBarInfo().data), "123456789");
  EXPECT_EQ(frame->GetBarInfo().symbology, kBarPostnet);
  // The names are far wider than any sample value of one letter.
  const Point named = Size(*frame);
  for (short i = 0; i < kQuickAddressFields; ++i) samples.Set(QuickAddressFieldID(i), "x");
  frame->SetBasePreview(1);
  EXPECT_LT(Size(*frame).h, named.h);
}

// zbar cannot read POSTNET: the symbol the frame draws is checked against zint's bars.
TEST_F(AddressBlockFrame, PostnetBarsMatchZint) {
  if (!testsupport::HaveCommand("zint")) GTEST_SKIP() << "zint is not installed";
  samples.Set(kFieldStreet, "12 Oak Street");
  samples.Set(kFieldZipCode, "12345-6789");
  auto frame = Make();
  frame->SetBasePreview(1);
  frame->Draw(0);
  const std::string data = PToStd(frame->GetBarInfo().data);
  ASSERT_EQ(data.size(), 11u);
  BarSymbol symbol;
  ASSERT_TRUE(BuildBarSymbol(frame->GetBarInfo(), BarTextRoom{}, symbol));
  std::string full, all;  // tall bars, and every bar, one character a module of zint's
  const int32_t first = symbol.bars.front().left;
  for (const BarBox& bar : symbol.bars) {
    const size_t i = size_t((bar.left - first) / 13) * 2;  // a bar and a space, 13 dots
    full.resize(i + 1, '0'), all.resize(i + 1, '0');
    all[i] = '1';
    if (bar.top == symbol.bars.front().top) full[i] = '1';
  }
  EXPECT_EQ(bartest::Trimmed(full), bartest::ZintModules("-b 40 -d " + data, 0));
  EXPECT_EQ(all, bartest::ZintModules("-b 40 -d " + data, 1));
}

TEST_F(AddressBlockFrame, ItalicWidensTheFrameByHalfTheSize) {
  for (SInt16 size : {12, 20}) {
    auto plain = Make(" pt=" + std::to_string(size));
    auto slanted = Make(" pt=" + std::to_string(size));
    slanted->SetFontStyle(italic, 0);
    EXPECT_EQ(Size(*slanted).h - Size(*plain).h, size / 2) << size;
    EXPECT_EQ(Size(*slanted).v, Size(*plain).v) << size;
  }
}

// The block is measured at the frame's own size: a document opened without a window fits its
// page at 1 %, where the font scaled to the zoom is no size at all, and the stored size must not
// follow the zoom (it once grew a hundredfold and was saved so).
TEST_F(AddressBlockFrame, ItsSizeIsTheSameAtEveryZoom) {
  const Point atFull = Size(*Make(" pt=12"));
  const std::pair<SInt16, SInt16> zooms[] = {{1, 4}, {1, 2}, {2, 1}, {1, 100}, {7, 100}};
  for (const auto& [n, d] : zooms) {
    document.SetScale(n, d);
    auto frame = Make(" pt=12");
    frame->ScaleFRI(1);
    EXPECT_EQ(Size(*frame).h, atFull.h) << n << "/" << d;
    EXPECT_EQ(Size(*frame).v, atFull.v) << n << "/" << d;
  }
}

TEST_F(AddressBlockFrame, SettingsResizeAndUndoAndCopyWithTheFrame) {
  auto frame = Make();
  const Point all = Size(*frame);
  const TQuickAddress before = frame->GetQuickAddress();
  TQuickAddress lastNameOnly = before;
  std::fill(std::begin(lastNameOnly.shown), std::end(lastNameOnly.shown), 0);
  lastNameOnly.shown[2] = 1;
  lastNameOnly.pad = 9;  // not taken
  frame->SetQuickAddressInfo(&lastNameOnly);
  lastNameOnly.pad = 0;
  EXPECT_EQ(frame->GetQuickAddress(), lastNameOnly);
  EXPECT_LT(Size(*frame).h, all.h);
  EXPECT_LT(Size(*frame).v, all.v);

  CFQuickAddress copy;
  frame->CopyFrame(&copy);
  EXPECT_EQ(copy.GetQuickAddress(), lastNameOnly);

  frame->Undo();
  EXPECT_EQ(frame->GetQuickAddress(), before);
}

TEST_F(AddressBlockFrame, RecordIsTheBarcodeRecordAnd24Bytes) {
  auto frame = Make();
  TQuickAddress settings = frame->GetQuickAddress();
  settings.closeUp = 0;
  settings.newLine[9] = 1;
  frame->SetQuickAddressInfo(&settings);
  std::vector<uint8_t> record = RecordOf(*frame);
  // Default frame's tail: 308 + 24; bytes 0, 1, 2-11, 12-21, 22 as stored.
  ASSERT_EQ(record.size(), size_t(kFrameRecordBaseSize) + kBarInfoSize + kQuickAddressSize);
  EXPECT_EQ(frame->GetSize(), SInt32(record.size()));
  const uint8_t* tail = record.data() + record.size() - kQuickAddressSize;
  const std::vector<uint8_t> stored(tail, tail + kQuickAddressSize);
  EXPECT_EQ(stored, (std::vector<uint8_t>{0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1,
                                          1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0}));
  CFQuickAddress read;
  ASSERT_EQ(ReadRecord(read, record), noErr);
  EXPECT_EQ(read.GetQuickAddress(), settings);
  EXPECT_EQ(RecordOf(read), record);
  record.pop_back();
  EXPECT_EQ(ReadRecord(read, record), eofErr);
  EXPECT_EQ(read.GetQuickAddress(), settings) << "a short record changes nothing";
}

}  // namespace
