// The counter frame: its line label by label, padding, the record's two stored forms, undo,
// copies and dialogs.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "document/DocumentDialogs.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFCounter.h"
#include "frames/FrameTestSupport.h"
#include "platform/BigEndian.h"
#include "platform/MacRoman.h"

namespace {

using frametest::ReadRecord;
using frametest::RecordOf;
using testsupport::FakeFrameDocument;

TCounter Counter(SInt32 start, SInt32 step, SInt32 repeat, SInt32 padding = 0, SInt32 width = 3) {
  TCounter c;
  c.start = start;
  c.step = step;
  c.repeat = repeat;
  c.padding = padding;
  c.width = width;
  return c;
}

std::string Line(const TCounter& c) {
  Str255 out;
  CounterLine(c, out);
  return PToStd(out);
}

TEST(CounterLine, PaddingWidthAndSign) {
  const struct {
    SInt32 value, padding, width;
    const char* line;
  } cases[] = {
      {7, 1, 3, "007"},      {12345, 1, 3, "345"},  {-3, 2, 4, "  -3"}, {-12, 1, 5, "-0012"},
      {-12345, 1, 3, "-45"}, {-12345, 2, 3, "-45"}, {-5, 1, 1, "-"},    {5, 1, 0, ""},
      {-12, 0, 3, "-12"},    {42, 0, 1, "42"},      {-7, 1, -4, ""},    {123, 2, 5, "  123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Line(Counter(c.value, 1, 1, c.padding, c.width)), c.line)
        << c.value << " padding " << c.padding << " width " << c.width;
  }
}

TEST(CounterLine, ValuesPastThirtyTwoBitsAndLinesPast255Characters) {
  TCounter high = Counter(INT32_MAX, INT32_MAX, 1);
  high.index = 2;
  EXPECT_EQ(Line(high), "6442450941");
  TCounter low = Counter(INT32_MIN, -1, 1);
  low.index = 1;
  EXPECT_EQ(Line(low), "-2147483649");

  TCounter wide = Counter(5, 1, 1, 1, 1 << 30);
  const std::string prefix(250, 'p');
  StdToP(prefix, wide.prefix);
  StdToP("-suffix", wide.suffix);
  const std::string line = Line(wide);
  EXPECT_EQ(line, prefix + "00005") << "the width is bounded by the room the prefix leaves";
  wide.width = 3;
  EXPECT_EQ(Line(wide), prefix + "005-s") << "the suffix is cut at 255";
}

class CounterFrame : public ::testing::Test {
 protected:
  DrawingCanvas canvas{600, 400};
  FakeFrameDocument document;

  std::unique_ptr<CFCounter> Make(const TCounter& counter, const std::string& keys = "") {
    auto frame = frametest::Frame("12 x=20 y=30" + keys, document);
    auto* raw = static_cast<CFCounter*>(frame.release());
    TCounter copy = counter;
    raw->SetCounterInfo(&copy);
    raw->Invalid(0, 0);
    return std::unique_ptr<CFCounter>(raw);
  }
  // What the frame shows on `labels` printed labels, each drawn as the print loop does.
  static std::vector<std::string> Printed(CFCounter& frame, int labels,
                                          const std::function<void()>& between = {}) {
    std::vector<std::string> shown;
    frame.SetPrinter(1, 1, Point{});
    for (int i = 0; i < labels; ++i) {
      if (between) between();
      Str255 line;
      shown.push_back(PToStd((frame.GetTextString(line), line)));
    }
    frame.SetPrinter(0, 0, Point{});
    return shown;
  }
};

TEST_F(CounterFrame, PrintedLabelsCountByStepAndRepeat) {
  const struct {
    TCounter counter;
    std::vector<std::string> labels;
  } cases[] = {
      {Counter(1, 1, 1), {"1", "2", "3", "4"}},
      {Counter(10, -5, 2), {"10", "10", "5", "5", "0", "0", "-5"}},
      {Counter(7, 3, 3), {"7", "7", "7", "10", "10", "10", "13"}},
      {Counter(1, 1, 0), {"1", "2", "3"}},  // a repeat below 1 counts as 1
      {Counter(1, 1, -4), {"1", "2", "3"}},
  };
  for (const auto& c : cases) {
    auto frame = Make(c.counter);
    EXPECT_EQ(Printed(*frame, int(c.labels.size())), c.labels) << c.counter.start;
  }
}

TEST_F(CounterFrame, DesignShowsThePlaceholderAndPreviewTheNumber) {
  TCounter c = Counter(41, 1, 1);
  StdToP("No. ", c.prefix);
  StdToP("!", c.suffix);
  auto frame = Make(c);
  Str255 line;
  EXPECT_EQ(frame->GetTextString(line), 0);
  EXPECT_EQ(PToStd(line), "[Counter]");
  frame->SetBarFlag(1);
  frame->Draw(0);
  EXPECT_EQ(PToStd(frame->GetBarInfo().data), "[Counter]") << "the renderer gets the placeholder";
  frame->SetBasePreview(1);
  EXPECT_EQ(PToStd(frame->GetBarInfo().data), "No. 41!");
  frame->Draw(0);
  frame->Draw(0);
  EXPECT_EQ(frame->GetCounter().index, 0) << "a preview never counts";
}

TEST_F(CounterFrame, RescalingWhilePrintingSkipsNoNumber) {
  auto frame = Make(Counter(1, 1, 1));
  const std::vector<std::string> shown = Printed(*frame, 4, [&] {
    frame->ScaleFRI(1);
    frame->SetFrameXYWH(0, 40);
    frame->SetSize(14);
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(CounterFrame, PrintedDrawsAdvanceOncePerLabelInEitherForm) {
  for (UInt8 barcoded : {0, 1}) {
    auto frame = Make(Counter(100, 1, 1));
    frame->SetBarFlag(barcoded);
    frame->SetPrinter(1, 1, Point{});
    for (int label = 0; label < 3; ++label) frame->Draw(0);
    frame->SetPrinter(0, 0, Point{});
    EXPECT_EQ(frame->GetCounter().index, 3) << int(barcoded);
  }
}

// A barcoded counter's size follows the line it shows: the print view draws printed labels and
// then shows the design again, and a save in between stores the frame's size.
TEST_F(CounterFrame, BarcodedSizeFollowsThePrintStateBothWays) {
  auto frame = Make(Counter(30, 1, 1));
  frame->SetBarFlag(1);
  auto width = [&] {
    Rect r;
    frame->GetRect(&r, 0, 0);
    return r.right - r.left;
  };
  const int design = width();
  frame->SetBasePreview(1);
  const int number = width();  // "30" as the preview measures it
  frame->SetBasePreview(0);
  ASSERT_LT(number, design);
  ASSERT_EQ(width(), design);

  frame->SetPrinter(1, 1, Point{});
  frame->ResetFrameForCopyPrint(0);
  frame->ScaleFRI(1);  // as the print view measures the counters before its labels
  EXPECT_EQ(width(), number) << "printing, the frame is the printed number's size";
  frame->Draw(0);
  frame->SetPrinter(0, 0, Point{});
  EXPECT_EQ(width(), design) << "after printing, the placeholder's size again";
  EXPECT_EQ(PToStd(frame->GetBarInfo().data), "[Counter]");
}

TEST_F(CounterFrame, CopyPrintResetKeepsTheCountdown) {
  auto frame = Make(Counter(1, 1, 3));
  Printed(*frame, 2);
  EXPECT_EQ(frame->GetCounter().countdown, 1);
  frame->ResetFrameForCopyPrint(0);
  EXPECT_EQ(frame->GetCounter().index, 0);
  EXPECT_EQ(frame->GetCounter().countdown, 1);
  EXPECT_EQ(frame->IsModified(), 1);
}

TEST_F(CounterFrame, UndoSwapsTheCounterAndCopiesTakeIt) {
  auto frame = Make(Counter(5, 2, 1));
  TCounter next = Counter(900, 10, 2);
  frame->SetCounterInfo(&next);
  EXPECT_EQ(frame->GetCounter().start, 900);
  CFCounter copy;
  frame->CopyFrame(&copy);
  EXPECT_EQ(copy.GetCounter().start, 900);
  EXPECT_EQ(copy.GetCounter().repeat, 2);
  frame->Undo();
  EXPECT_EQ(frame->GetCounter().start, 5);
  EXPECT_EQ(frame->GetCounter().step, 2);
}

MessageT gCounterDialogs = 0, gCounterBarDialogs = 0, gCounterProperties = 0;

TEST_F(CounterFrame, DialogsByModifierKey) {
  DocumentDialogs::AddStarter(13101, [](CTesseDoc*) { return ++gCounterProperties; });
  DocumentDialogs::AddStarter(30116, [](CTesseDoc*) { return ++gCounterBarDialogs; });
  DocumentDialogs::AddStarter(30117, [](CTesseDoc*) { return ++gCounterDialogs; });
  auto frame = Make(Counter(1, 1, 1));
  auto withKey = [&](UInt8 key) {
    frametest::WithKeyHeld(key, [&] { frame->FrameDialog(nullptr); });
  };
  frame->FrameDialog(nullptr);
  withKey(kVKOption);  // not barcoded: still the counter dialog
  EXPECT_EQ(gCounterDialogs, 2);
  frame->SetBarFlag(1);
  withKey(kVKOption);
  EXPECT_EQ(gCounterBarDialogs, 1);
  withKey(kVKShift);
  EXPECT_EQ(gCounterProperties, 1);
  EXPECT_EQ(gCounterDialogs, 2);
}

// ---- Stored record ----------------------------------------------------------------------------

// The earlier 528-byte tail as python3's struct packs it: pascal strings, 16-bit numbers.
std::vector<uint8_t> OldCounterTail() {
  std::string out;
  const int status = testsupport::RunCommand(
      "python3 -c \"import struct,sys; sys.stdout.buffer.write(struct.pack('>256p256p5hBBhh', "
      "b'Lot ', b' kg', -7, 3, 2, 1, 5, 0, 0, 4, 1))\"",
      &out);
  EXPECT_EQ(status, 0);
  return std::vector<uint8_t>(out.begin(), out.end());
}

TEST_F(CounterFrame, EarlierFormReadsBackAndIsWrittenInTheCurrentForm) {
  const std::vector<uint8_t> old = OldCounterTail();
  ASSERT_EQ(old.size(), kOldCounterSize);
  auto frame = Make(Counter(1, 1, 1));
  std::vector<uint8_t> record = RecordOf(*frame);
  ASSERT_EQ(record.size(), size_t(kFrameRecordBaseSize) + kBarInfoSize + kCounterSize);
  record.resize(record.size() - kCounterSize);
  record.insert(record.end(), old.begin(), old.end());

  CFCounter read;
  ASSERT_EQ(ReadRecord(read, record), noErr);
  const TCounter& c = read.GetCounter();
  EXPECT_EQ(PToStd(c.prefix), "Lot ");
  EXPECT_EQ(PToStd(c.suffix), " kg");
  EXPECT_EQ(c.start, -7);
  EXPECT_EQ(c.step, 3);
  EXPECT_EQ(c.repeat, 2);
  EXPECT_EQ(c.padding, 1);
  EXPECT_EQ(c.width, 5);
  EXPECT_EQ(c.index, 4);
  EXPECT_EQ(c.countdown, 1);

  const std::vector<uint8_t> written = RecordOf(read);
  ASSERT_EQ(written.size(), size_t(read.GetSize()));
  ASSERT_EQ(written.size(), record.size() - kOldCounterSize + kCounterSize);
  const uint8_t* tail = written.data() + written.size() - kCounterSize;
  EXPECT_EQ(be::GetS32(tail), -1);
  EXPECT_EQ(be::GetS32(tail + 516), -7);
  EXPECT_EQ(be::GetS32(tail + 538), 4);
  CFCounter again;
  ASSERT_EQ(ReadRecord(again, written), noErr);
  EXPECT_EQ(RecordOf(again), written);
}

TEST_F(CounterFrame, ShortTailsAreRefused) {
  auto frame = Make(Counter(3, 1, 1));
  const std::vector<uint8_t> record = RecordOf(*frame);
  CFCounter reader;
  const std::vector<uint8_t> kept = RecordOf(reader);
  for (size_t cut : {size_t(1), size_t(18), kCounterSize - 3}) {
    const std::vector<uint8_t> shorter(record.begin(), record.end() - long(cut));
    EXPECT_EQ(ReadRecord(reader, shorter), eofErr) << cut;
    EXPECT_EQ(RecordOf(reader), kept) << cut;
  }
}

}  // namespace
