// The text frame on the fake document, whose real text store the text engine lays out: the
// text area, the turned picture and its swap block, chains, paper at lower resolutions, copies
// and moves of the line records, and PostScript that keeps the words as text.
#include <gtest/gtest.h>

#include "foundation/DrawingCanvas.h"
#include "frames/CFText.h"
#include "frames/FrameKinds.h"
#include "frames/FrameTestSupport.h"
#include "platform/Memory.h"
#include "platform/Sound.h"
#include "text/CLTxtMng.h"

namespace {

using frametest::Frame;
using testsupport::FakeFrameDocument;

class TextFrame : public ::testing::Test {
 protected:
  std::unique_ptr<CFText> Text(const std::string& keys) {
    std::unique_ptr<CFUndef> frame = Frame("5 " + keys, document);
    return std::unique_ptr<CFText>(static_cast<CFText*>(frame.release()));
  }
  // The swap file's free list holds the whole block.
  bool IsFree(SInt32 offset, SInt32 size) {
    for (SInt32 i = 0; i < document.swap.GetCount(); ++i) {
      const CTFileMng::FreeBlock block = document.swap.GetFreeBlockAt(i);
      if (block.offset <= offset && offset + size <= block.offset + block.length) return true;
    }
    return false;
  }
  std::vector<TTextLayout> Lines(CFText& frame) { return frame.GetTextData().lines.Items(); }

  FakeFrameDocument document;
  DrawingCanvas canvas{300, 300};
};

TEST_F(TextFrame, ANewTextFrameHasNoPenAMarginOfThreeAndTheBaseRecord) {
  CFText frame;
  FrameInfo info;
  frame.GetFrameInfo(info);
  EXPECT_EQ(frame.GetFrameType(), kFrameText);
  EXPECT_EQ(info.geometry.penWidth, 0);
  EXPECT_EQ(frame.GetPlace().textMargin, 3);
  EXPECT_EQ(frame.GetSize(), kFrameRecordBaseSize) << "the story is not part of the record";
}

TEST_F(TextFrame, TheFillTextAreaLosesTheMarginAndThePenEachCutToTheRoom) {
  const struct {
    const char* keys;
    SInt16 margin;
    Rect area;
    const char* why;
  } cases[] = {
      {"x=10 y=20 w=4 h=30", 3, {22, 12, 48, 12}, "2 x 3 > 4 + 1: the margin is 4 / 2 = 2"},
      {"x=10 y=20 w=5 h=30", 3, {23, 13, 47, 12}, "2 x 3 = 5 + 1: the full margin, 3"},
      {"x=10 y=20 w=40 h=5", 3, {23, 13, 22, 47}, "5 high: the margin is cut by the height"},
      {"x=10 y=20 w=6 h=10 pen=4 sides=5",
       3,
       {27, 13, 23, 13},
       "top and bottom move by the whole pen 4, however narrow the room"},
      {"x=10 y=20 w=40 h=12 pen=4",
       3,
       {26, 16, 26, 44},
       "all sides: the pen is cut to half of the 6 points of room, 3"},
      {"x=10 y=20 w=40 h=30 pen=2 sides=10", 0, {20, 12, 50, 48}, "right and left by 2"},
      {"x=10 y=20 w=40 h=30 pen=2 angle=30", 3, {25, 15, 45, 45}, "unturned at the origin"},
  };
  for (const auto& c : cases) {
    auto frame = Text(c.keys);
    frame->GetPlace().textMargin = c.margin;
    EXPECT_EQ(frame->GetFillTextArea(), c.area) << c.keys << ": " << c.why;
  }
}

TEST_F(TextFrame, TheStoryIsLaidOutInTheTextAreaAndDrawnThere) {
  auto frame = Text("x=20 y=30 w=150 h=80 story=Hello there|second paragraph pt=12");
  frame->Draw(0);
  const std::vector<TTextLayout> lines = Lines(*frame);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].paragraph, 0);
  EXPECT_EQ(lines[1].paragraph, 1);
  EXPECT_EQ(lines[0].leftH, 23) << "the margin of 3";
  const Rect ink = canvas.InkBounds();
  EXPECT_GE(ink.left, 23);
  EXPECT_GE(ink.top, 33);
  EXPECT_LE(ink.bottom, 33 + 2 * 16);
  EXPECT_GT(ink.right - ink.left, 50) << "a line of text";

  frame->SetTextNumber(99);
  EXPECT_NE(frame->DrawText(), 0) << "a story that cannot be loaded";
}

TEST_F(TextFrame, ADeletedFrameIsNoLongerTheEnginesFrameInWork) {
  auto frame = Text("x=20 y=30 w=150 h=80 story=Gone");
  frame->Draw(0);
  ASSERT_EQ(document.texts.GetLTxtMng().GetFrameInWork(), frame.get());
  frame.reset();
  EXPECT_EQ(document.texts.GetLTxtMng().GetFrameInWork(), nullptr);
}

TEST_F(TextFrame, ATurnedFrameBuildsItsPictureOnceAndParksIt) {
  auto frame = Text("x=60 y=60 w=150 h=60 angle=30 story=Turned text pt=18");
  frame->Draw(0);
  ASSERT_EQ(frame->GetPictureAngle(), 30);
  const SInt32 offset = frame->GetPictureOffset();
  ASSERT_NE(offset, -1) << "parked in the swap file";
  const std::vector<std::pair<SInt16, SInt16>> oneBuild = {{1, 1}, {1, 1}};
  EXPECT_EQ(document.scalesSet, oneBuild) << "drawn at 1/1 and the zoom restored";
  const int ink = canvas.InkCount();
  EXPECT_GT(ink, 100);
  Rect bounds;
  frame->GetRect(&bounds, 1, 0);
  const Rect inked = canvas.InkBounds();
  EXPECT_TRUE(inked.top >= bounds.top && inked.left >= bounds.left &&
              inked.bottom <= bounds.bottom && inked.right <= bounds.right);

  EraseRect(&bounds);
  frame->Draw(0);
  EXPECT_EQ(document.scalesSet, oneBuild) << "the second draw reads the parked picture back";
  EXPECT_EQ(frame->GetPictureOffset(), offset);
  EXPECT_EQ(canvas.InkCount(), ink);

  frame->SetWidth(2);
  frame->Draw(0);
  EXPECT_EQ(document.scalesSet.size(), 4u) << "a width change builds it again";
  EXPECT_EQ(frame->GetPictureAngle(), 30);

  const SInt32 rebuilt = frame->GetPictureOffset(), rebuiltSize = frame->GetPictureSize();
  frame->SetFrameXYWH(4, 0);
  EraseRect(&bounds);
  frame->Draw(0);
  EXPECT_EQ(frame->GetPictureAngle(), 0);
  EXPECT_EQ(frame->GetPictureOffset(), -1);
  EXPECT_TRUE(IsFree(rebuilt, rebuiltSize)) << "back at 0 the swap block is released";
  EXPECT_GT(canvas.InkCount(), 100) << "and the text is drawn straight";
}

// A frame whose story does not fit shows what fits and the overflow mark, turned or not: drawn
// against the same frame holding only what fits, it has the mark's ink more. A 40-point square
// fits "Ove" of "Overflowing" at 18 points; a frame 15 points high fits no line of it, and shows
// the mark alone. Frames turn about their top-left corner, which keeps them on the canvas.
TEST_F(TextFrame, ATurnedFrameShowsWhatFitsAndTheOverflowMarkAsAnUnturnedOneDoes) {
  const struct {
    const char* frame;
    const char* fits;
    const char* why;
  } cases[] = {
      {"x=60 y=60 w=40 h=40 pen=0 pt=18", "Ove", "a line of what fits"},
      {"x=60 y=200 w=150 h=15 pen=0 pt=18", "", "no line fits"},
  };
  const auto ink = [&](const std::string& keys) {
    Rect all{0, 0, 300, 300};
    EraseRect(&all);
    auto frame = Text(keys);
    frame->Draw(0);
    return canvas.InkCount();
  };
  for (const auto& c : cases) {
    for (const char* angle : {"0", "90", "30"}) {
      const std::string keys = std::string(c.frame) + " angle=" + angle;
      const int shown = ink(keys + " story=" + c.fits);
      const int overflowing = ink(keys + " story=Overflowing");
      EXPECT_GE(overflowing - shown, 20) << c.why << " at " << angle << " degrees";
    }
  }
}

TEST_F(TextFrame, AFrameOfALinkedChainCannotBeTurned) {
  auto first = Text("x=10 y=10 w=100 h=40 story=Linked");
  auto second = Text("x=10 y=60 w=100 h=40");
  EXPECT_EQ(first->IsRotated(), 1);
  first->SetFrameXYWH(4, 30);
  EXPECT_EQ(first->GetAngle(), 30);
  first->SetFrameXYWH(4, 0);

  document.textEntries[first->GetFrameNumber()].next = second->GetFrameNumber();
  document.textEntries[second->GetFrameNumber()].previous = first->GetFrameNumber();
  for (CFText* frame : {first.get(), second.get()}) {
    EXPECT_EQ(frame->IsRotated(), 0);
    frame->SetFrameXYWH(4, 30);
    EXPECT_EQ(frame->GetAngle(), 0);
  }
}

// The turned bitmap for ordinary printers is tried at 2/1, 3/2 and 1/1 of the page; a limit on
// every block makes the finer worlds fail. The frame is turned a quarter, so the turned map
// holds as many pixels as the world: 2/1 about 201 x 81, 3/2 151 x 61, 1/1 101 x 41 bytes.
TEST_F(TextFrame, PrintingForOrdinaryPrintersStepsDownInResolution) {
  const struct {
    long limit;
    std::vector<std::pair<SInt16, SInt16>> tried;  // each try, then the page's 1/1 again
    bool printed;
  } cases[] = {
      {-1, {{2, 1}, {1, 1}}, true},
      {12000, {{2, 1}, {1, 1}, {3, 2}, {1, 1}}, true},
      {6000, {{2, 1}, {1, 1}, {3, 2}, {1, 1}, {1, 1}, {1, 1}}, true},
      {3000, {{2, 1}, {1, 1}, {3, 2}, {1, 1}, {1, 1}, {1, 1}}, false},
  };
  for (const auto& c : cases) {
    auto frame = Text("x=150 y=20 w=100 h=40 angle=90 story=Printed pt=14");
    frame->Draw(0);  // laid out on screen first
    Rect bounds;
    frame->GetRect(&bounds, 1, 0);
    EraseRect(&bounds);
    frame->SetPrinter(1, 1, Point{});
    document.scalesSet.clear();
    SetAllocationLimitForTesting(c.limit);
    frame->Draw(0);
    SetAllocationLimitForTesting(-1);
    frame->SetPrinter(0, 0, Point{});
    EXPECT_EQ(document.scalesSet, c.tried) << c.limit;
    EXPECT_EQ(canvas.InkCount() > 50, c.printed) << c.limit;
    EraseRect(&bounds);
    document.page.clear();
  }
}

TEST_F(TextFrame, PrintingMovesTheLineRecordsWithTheOriginAndBack) {
  auto frame = Text("x=40 y=50 w=100 h=40 story=Moved");
  frame->Draw(0);
  const std::vector<TTextLayout> before = Lines(*frame);
  ASSERT_FALSE(before.empty());
  frame->SetPrinter(1, 1, Point{10, 30});
  EXPECT_EQ(Lines(*frame)[0].leftH, before[0].leftH - 30);
  EXPECT_EQ(Lines(*frame)[0].rightV, before[0].rightV - 10);
  frame->SetPrinter(0, 0, Point{10, 30});
  EXPECT_EQ(Lines(*frame), before);
}

TEST_F(TextFrame, OffsetFrameMovesOriginLinesAndPolygonAndMendsTheCount) {
  auto frame = Text("x=40 y=50 w=100 h=40 story=Offset");
  frame->Draw(0);
  const std::vector<TTextLayout> before = Lines(*frame);
  // A polygon of two points whose count says three: the count is mended with a beep.
  Handle& polygon = frame->GetPlace().layoutPolygon;
  polygon = NewHandleClear(2 + 2 * 4);
  auto* bytes = reinterpret_cast<uint8_t*>(*polygon);
  be::PutU16(bytes, 3);
  be::PutU16(bytes + 2, 100);
  be::PutU16(bytes + 4, 200);
  const long beeps = SysBeepCount();
  Point d{5, 7};
  frame->OffsetFrame(d, 1, 0);
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(be::GetS16(bytes), 2) << "(10 - 6) / 4 + 1 points";
  EXPECT_EQ(be::GetS16(bytes + 2), 105);
  EXPECT_EQ(be::GetS16(bytes + 4), 207);
  EXPECT_EQ(frame->GetOrigin(), (Point{55, 47}));
  EXPECT_EQ(Lines(*frame)[0].leftH, before[0].leftH + 7);

  frame->OffsetFrame(d, 0, 0);
  EXPECT_EQ(SysBeepCount(), beeps + 1) << "a sound polygon moves silently";
  EXPECT_EQ(Lines(*frame), before);
  EXPECT_EQ(be::GetS16(bytes + 2), 100);
}

TEST_F(TextFrame, TheRememberedOffsetIsTakenBackBeforeTheNextOne) {
  auto frame = Text("x=40 y=50 w=100 h=40 story=Remembered");
  frame->Draw(0);
  const std::vector<TTextLayout> before = Lines(*frame);
  Point first{10, 20}, second{1, 2};
  frame->OffsetFrame(first, 1, 1);
  frame->OffsetFrame(second, 1, 1);
  EXPECT_EQ(frame->GetOrigin(), (Point{51, 42}));
  EXPECT_EQ(Lines(*frame)[0].leftH, before[0].leftH + 2);
  EXPECT_EQ(frame->GetPlace().rememberedOffset, second);
}

TEST_F(TextFrame, ACopyGetsACopyOfTheStory) {
  auto frame = Text("x=10 y=10 w=120 h=60 story=First one|Second one");
  auto copy = Text("x=10 y=100 w=120 h=60");
  document.textEntries[frame->GetFrameNumber()].reflow = false;
  ASSERT_EQ(frame->CopyFrame(copy.get()), noErr);
  const UInt16 text = UInt16(copy->GetPlace().textNumber);
  EXPECT_NE(text, UInt16(frame->GetPlace().textNumber));
  EXPECT_EQ(document.textEntries[copy->GetFrameNumber()].text, text);
  EXPECT_TRUE(document.textEntries[frame->GetFrameNumber()].reflow);
  EXPECT_EQ(document.StoryTexts(text), (std::vector<std::string>{"First one", "Second one"}));
  copy->Draw(0);
  EXPECT_EQ(Lines(*copy).size(), 2u);
}

TEST_F(TextFrame, TheClipboardCarriesTheRecordAndTheStory) {
  auto frame = Text("x=30 y=40 w=120 h=60 story=On the clipboard|twice");
  frametest::ScratchFile file;
  Point origin{10, 10};
  ASSERT_EQ(frame->CopyClipboard(file.refNum(), origin), noErr);
  ASSERT_EQ(SetFPos(file.refNum(), fsFromStart, 0), noErr);
  auto pasted = Text("x=0 y=0 w=5 h=5");
  Point at{100, 100};
  ASSERT_EQ(pasted->PasteClipboard(file.refNum(), at), noErr);
  const UInt16 text = UInt16(pasted->GetPlace().textNumber);
  EXPECT_NE(text, UInt16(frame->GetPlace().textNumber));
  EXPECT_EQ(document.textEntries[pasted->GetFrameNumber()].text, text);
  EXPECT_EQ(document.StoryTexts(text), (std::vector<std::string>{"On the clipboard", "twice"}));
  EXPECT_EQ(pasted->GetOrigin(), (Point{130, 120}));
}

TEST_F(TextFrame, TheTextToolShowsATurnedFrameUnturnedWhileEditingIt) {
  auto frame = Text("x=60 y=60 w=120 h=60 angle=45 story=Edited");
  frame->GetPlace().wrapMode = 2;
  frame->Invalid(0, 0);
  frame->UnrotateText();
  EXPECT_EQ(frame->GetAngle(), 0);
  EXPECT_EQ(document.updates, 1);
  frame->GetPlace().wrapMode = 0;
  frame->RotateText();
  EXPECT_EQ(frame->GetAngle(), 45);
  EXPECT_EQ(frame->GetPlace().wrapMode, 2);
  EXPECT_EQ(frame->GetUndoAngle(), 0) << "the undo copy is taken afresh, unturned";
  EXPECT_EQ(document.updates, 2);
}

TEST_F(TextFrame, TheTextToolsFrameIsErasedWhiteAndShowsItsSelection) {
  auto frame = Text("x=20 y=20 w=100 h=40 fill=4 story=Edit me");
  frame->Draw(0);
  EXPECT_TRUE(canvas.Ink(115, 55)) << "filled";
  document.textToolCurrent = true;
  document.textToolFrame = frame.get();
  document.textEntries[frame->GetFrameNumber()].selected = 1;
  frame->Draw(0);
  EXPECT_FALSE(canvas.Ink(115, 55)) << "the text tool's frame is erased white";
  EXPECT_EQ(document.selectionShows, 1);
  EXPECT_EQ(document.toolBarRefreshes, 1);
  frame->SetReHilite(0);
  frame->Draw(0);
  EXPECT_EQ(document.selectionShows, 1) << "not asked to show it again";
}

TEST_F(TextFrame, DragFeedbackDrawnTwiceLeavesThePageAsItWas) {
  for (const char* angle : {"0", "30"}) {
    auto frame = Text(std::string("x=60 y=60 w=120 h=50 pen=0 story=Dragged pt=16 angle=") + angle);
    frame->SetPenMode(1);
    frame->Draw(0);
    EXPECT_GT(canvas.InkCount(), 50) << angle;
    frame->Draw(0);
    EXPECT_EQ(canvas.InkCount(), 0) << angle << ": exclusive-or twice";
    document.page.clear();
  }
}

// On paper a turned frame's text lands where the screen shows it, by either printer route.
TEST(TextFramePrinting, TurnedTextLandsWhereTheScreenShowsIt) {
  if (!testsupport::HaveCommand("gs")) GTEST_SKIP() << "Ghostscript is not installed";
  for (const char* mode : {"1", "3"})
    frametest::ExpectPrintedLikeTheScreen(
        "5 x=30 y=100 w=120 h=50 pen=0 angle=30 pt=14 story=Ink where the|screen shows it", mode);
}

// PostScript printers get the turned text unturned between the rotation comments, so the
// words stay text that a PDF reader finds.
TEST(TextFramePrinting, TurnedTextStaysTextInPostScript) {
  if (!testsupport::HaveCommand("ps2pdf") || !testsupport::HaveCommand("pdftotext"))
    GTEST_SKIP() << "Ghostscript's ps2pdf or poppler's pdftotext is not installed";
  testsupport::TempDir dir;
  const std::string ps = (dir / "out.ps").string(), pdf = (dir / "out.pdf").string();
  int status;
  const std::string out = frametest::DrawFrames(
      "--page 300,300 --ps " + ps + " --mode 3 " + (dir / "screen.png").string() +
          " '5 x=60 y=80 w=200 h=80 angle=30 pt=14 story=Quick brown fox|jumps over the dog'",
      &status);
  ASSERT_EQ(status, 0) << out;
  std::string text;
  ASSERT_EQ(testsupport::RunCommand("ps2pdf " + ps + " " + pdf + " 2>&1", &text), 0) << text;
  ASSERT_EQ(testsupport::RunCommand("pdftotext -raw " + pdf + " - 2>&1", &text), 0) << text;
  EXPECT_NE(text.find("Quick brown fox"), std::string::npos) << text;
  EXPECT_NE(text.find("jumps over the dog"), std::string::npos) << text;
}

}  // namespace
