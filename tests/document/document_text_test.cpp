// The label document as the text engine's document: its text frames and the barcode family
// show their lines on the page, print their words as text, wrap around the frames above them,
// and lay out with the document's defaults and style sheets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CTesseDoc.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFText.h"
#include "frames/FrameKinds.h"
#include "support/DocumentPageModel.h"
#include "support/FakeFrameDocument.h"
#include "support/TestSupport.h"
#include "text/CLTxtMng.h"

namespace {

std::unique_ptr<CTesseDoc> DocumentOf(const std::string& description) {
  std::string error;
  std::unique_ptr<CTesseDoc> doc = testsupport::BuildDocument(description, &error);
  EXPECT_TRUE(doc) << error;
  return doc;
}

// Ink of the page view's whole image at the document's zoom inside a rectangle of the page
// (points), less a margin of 3 points that keeps the frame's dotted edge out.
int InkInside(CTesseDoc& doc, Rect area) {
  const TDocState& s = doc.GetState();
  DrawingCanvas canvas(SInt16(doc.ScaleHor(s.workingWidth) + 1),
                       SInt16(doc.ScaleVert(s.workingHeight) + 1));
  doc.DrawPage();
  Rect inside{SInt16(area.top + s.pageSlot[0].top + 3), SInt16(area.left + s.pageSlot[0].left + 3),
              SInt16(area.bottom + s.pageSlot[0].top - 3),
              SInt16(area.right + s.pageSlot[0].left - 3)};
  doc.ScaleRect(&inside);
  int ink = 0;
  for (int v = inside.top; v < inside.bottom; ++v)
    for (int h = inside.left; h < inside.right; ++h) ink += canvas.Ink(h, v);
  return ink;
}

CFUndef* FrameOfKind(CTesseDoc& doc, SInt16 kind) {
  CCurrPage& page = *doc.GetCurrPage();
  for (SInt16 i = 0; i < page.GetFrameCount(); ++i)
    if (page.GetFrame(i)->GetFrameType() == kind) return page.GetFrame(i);
  return nullptr;
}

class DocumentText : public ::testing::Test {
 protected:
  ScopedRuntimeDir runtime;
  DrawingCanvas focused{1, 1};  // the engine measures text in the current port
};

// Each kind draws its own line inside its frame; a text frame without words draws none.
TEST_F(DocumentText, TheTextFamilyShowsItsLinesOnThePage) {
  struct Case {
    const char* frame;
    bool ink;
  };
  const Case cases[] = {
      {"frame 5 20 20 120 280 pt=18 story=Quick brown fox|jumps over the dog", true},
      {"frame 5 20 20 120 280 pt=18 story=", false},
      {"frame 11 20 20 120 280 data=590123412345 sym=11", true},  // EAN-13 bars
      {"frame 14 20 20 120 280 pt=18 field=1", true},             // "[Date]"
      {"frame 12 20 20 120 280 pt=18 counter=7,1,1,1,3", true},   // "[Counter]"
  };
  for (const Case& c : cases) {
    std::unique_ptr<CTesseDoc> doc = DocumentOf(std::string("size 300 150\n") + c.frame);
    ASSERT_TRUE(doc);
    // At 2/1 the lines land in the frame only when the engine scales them by the page's zoom.
    for (SInt16 zoom : {kZoom100, kZoom200}) {
      doc->SetViewScaleMode(zoom, false);
      const int ink = InkInside(*doc, Rect{20, 20, 120, 280});
      if (c.ink) {
        EXPECT_GT(ink, 100) << c.frame << " zoom mode " << zoom;
      } else {
        EXPECT_EQ(ink, 0) << c.frame << " zoom mode " << zoom;
      }
    }
  }
}

// Printed for a PostScript printer (mode 3) the story's words stay text that a PDF reader
// finds.
TEST_F(DocumentText, PrintedStoryKeepsItsWordsInPostScript) {
  if (!testsupport::HaveCommand("ps2pdf") || !testsupport::HaveCommand("pdftotext"))
    GTEST_SKIP() << "Ghostscript's ps2pdf or poppler's pdftotext is not installed";
  std::unique_ptr<CTesseDoc> doc =
      DocumentOf("size 300 150\nframe 5 20 20 120 280 pt=14 story=Quick brown fox|jumps over the dog");
  ASSERT_TRUE(doc);
  testsupport::TempDir dir;
  const std::string ps = (dir / "page.ps").string(), pdf = (dir / "page.pdf").string();
  GrafPtr saved;
  GetPort(&saved);
  GrafPtr paper = NewPageFilePort(ps, PageFileKind::PostScript, 300, 150);
  ASSERT_TRUE(paper);
  SetPort(paper);
  CCurrPage& page = *doc->GetCurrPage();
  page.PrepareForPrint(3, 1);
  page.PrintPage();
  page.RestoreFromPrint(1);
  ASSERT_EQ(ClosePageFilePort(paper), noErr);
  SetPort(saved);
  std::string text;
  ASSERT_EQ(testsupport::RunCommand("ps2pdf " + ps + " " + pdf + " 2>&1", &text), 0) << text;
  ASSERT_EQ(testsupport::RunCommand("pdftotext -raw " + pdf + " - 2>&1", &text), 0) << text;
  EXPECT_NE(text.find("Quick brown fox"), std::string::npos) << text;
  EXPECT_NE(text.find("jumps over the dog"), std::string::npos) << text;
}

// A frame above a text frame takes its room from the text only while it wraps text; the page's
// update after the change lays the text out around it.
TEST_F(DocumentText, TextWrapsAroundTheFrameAboveIt) {
  std::string words;
  for (int i = 0; i < 12; ++i) words += "the quick brown fox jumps over the lazy dog ";
  std::unique_ptr<CTesseDoc> doc =
      DocumentOf("size 300 200\nframe 5 20 20 180 280 pt=12 story=" + words +
                 "\nframe 1 10 10 190 120 pen=0 back=255 fpat=2");  // no fill: the text shows
  ASSERT_TRUE(doc);
  CFUndef* text = FrameOfKind(*doc, kFrameText);
  CFUndef* above = FrameOfKind(*doc, kFrameRect);
  ASSERT_TRUE(text && above);
  const Rect covered{30, 30, 170, 110};  // under the frame above, inside the text frame
  EXPECT_GT(InkInside(*doc, covered), 100);

  above->GetPlace().wrapMode = 1;  // around its bounds
  text->InvalidText(1);
  doc->UpdateInvalidFrame(0, 0, 0);
  EXPECT_EQ(InkInside(*doc, covered), 0);
  EXPECT_GT(InkInside(*doc, Rect{30, 130, 170, 270}), 100);
}

// Two linked frames share one story: what the first cannot hold flows into the second, and the
// engine finds the frame that shows a position.
TEST_F(DocumentText, ALinkedFrameShowsWhatTheFirstCannotHold) {
  std::unique_ptr<CTesseDoc> doc = DocumentOf(
      "size 300 200\n"
      "frame 5 10 10 40 290 pt=12 story=First line|Second line|Third line|Fourth line\n"
      "frame 5 100 10 190 290 pt=12 story=");
  ASSERT_TRUE(doc);
  CCurrPage& page = *doc->GetCurrPage();
  ASSERT_EQ(page.GetFrameCount(), 2);
  CFUndef* first = page.GetFrame(0);
  CFUndef* second = page.GetFrame(1);
  CFrames& frames = *doc->GetFrames();
  TFrameAtr a, b;
  frames.GetFrameAtr(first->GetFrameNumber(), a);
  frames.GetFrameAtr(second->GetFrameNumber(), b);
  const UInt16 unused = b.textNumber;
  a.next = second->GetFrameNumber();
  b.previous = first->GetFrameNumber();
  b.textNumber = a.textNumber;
  frames.SetFrameAtr(a.mem.number, a);
  frames.SetFrameAtr(b.mem.number, b);
  doc->GetTextBlocks()->DeleteData(unused);
  doc->SetTextNumber(second->GetFrameNumber(), a.textNumber);
  doc->SetTextInvalid(first->GetFrameNumber());
  doc->UpdateInvalidFrame(0, 0, 0);

  EXPECT_GT(InkInside(*doc, Rect{10, 10, 40, 290}), 100);
  EXPECT_GT(InkInside(*doc, Rect{100, 10, 190, 290}), 100);
  auto& story = dynamic_cast<CTextFrameHost&>(*first);
  EXPECT_EQ(doc->GetFrameTextParam(story, TLayPos{0, 0}), &story);
  EXPECT_EQ(doc->GetFrameTextParam(story, TLayPos{3, 2}), dynamic_cast<CTextFrameHost*>(second));
  EXPECT_TRUE(doc->HasNextLinkFrame(first->GetFrameNumber()));
  EXPECT_TRUE(doc->TestLinkTextOtherFrame(second->GetFrameNumber()));
}

// The text of a frame's lines without spaces (a continuation line skips its leading ones) and
// paragraph ends.
std::string LineTextOf(CTesseDoc& doc, CFUndef& frame) {
  const std::vector<std::string> parags =
      testsupport::StoryTextsIn(*doc.GetTextBlocks(), UInt16(frame.GetPlace().textNumber));
  LineRecords& lines = dynamic_cast<CTextFrameHost&>(frame).GetTextData().lines;
  std::string text;
  for (SInt32 i = 1; i <= lines.GetCount(); ++i) {
    TTextLayout line;
    lines.FetchItemAt(i, line);
    const std::string& parag = parags.at(size_t(line.paragraph));
    text += parag.substr(line.first, size_t(line.count));
  }
  std::erase_if(text, [](char c) { return c == ' ' || c == '\r'; });
  return text;
}

class ContinuationFrames : public DocumentText {
 protected:
  // A one-page document whose text frame cannot hold its story, with the frame's flow setting.
  void Build(UInt8 flow) {
    doc = DocumentOf(
        "size 300 200\n"
        "frame 5 10 10 70 290 pt=12 story=First line|Second line|Third line|Fourth line|Fifth line");
    ASSERT_TRUE(doc);
    frame = FrameOfKind(*doc, kFrameText);
    ASSERT_TRUE(frame);
    FrameInfo info;
    frame->GetFrameInfo(info);
    info.units = UInt8((flow << 4) | (info.units & 0x0F));
    frame->SetFrameInfo(info);
  }
  bool Continue() {
    CLTxtMng& story = doc->GetTextBlocks()->GetLTxtMng();
    EXPECT_EQ(doc->GetTextBlocks()->LoadData(UInt16(frame->GetPlace().textNumber), 0), 0);
    story.SetFrameInWork(dynamic_cast<CTextFrameHost*>(frame));
    return story.MakeNewLinkFrameWithNextPage(0);
  }
  TFrameAtr Entry(UInt16 number) {
    TFrameAtr entry;
    doc->GetFrames()->GetFrameAtr(number, entry);
    return entry;
  }

  std::unique_ptr<CTesseDoc> doc;
  CFUndef* frame = nullptr;
};

// The overflow goes on in a new linked frame of the same size on a page added after the last;
// the two frames together show the whole story, and the new page shows the rest.
TEST_F(ContinuationFrames, OverflowContinuesInANewLinkedFrameOnAnAddedPage) {
  Build(1);
  const std::string whole = "FirstlineSecondlineThirdlineFourthlineFifthline";
  const std::string shown = LineTextOf(*doc, *frame);
  ASSERT_LT(shown.size(), whole.size()) << "the story overflows its frame";
  FrameInfo info;
  frame->GetFrameInfo(info);
  const Point origin = doc->GetCurrPage()->GetPageOrigin(0);
  const SInt32 stories = doc->GetTextBlocks()->GetCount();

  ASSERT_TRUE(Continue());
  EXPECT_EQ(doc->GetCountPage(), 2) << "a page was added";
  const TFrameAtr first = Entry(frame->GetFrameNumber());
  ASSERT_NE(first.next, 0);
  const TFrameAtr made = Entry(first.next);
  EXPECT_EQ(made.kind, kFrameText);
  EXPECT_EQ(made.previous, frame->GetFrameNumber()) << "the links mirror each other";
  EXPECT_EQ(made.next, 0);
  EXPECT_EQ(made.textNumber, first.textNumber) << "one story";
  EXPECT_EQ(doc->GetTextBlocks()->GetCount(), stories);
  SInt16 pageNumber = 0;
  doc->GetPages()->FindIndex(made.pageId, pageNumber);
  EXPECT_EQ(pageNumber, 2);
  CFUndef* next = doc->GetFrames()->GetCFUndef(first.next);
  ASSERT_TRUE(next);
  EXPECT_EQ(shown + LineTextOf(*doc, *next), whole);
  FrameInfo nextInfo;
  next->GetFrameInfo(nextInfo);
  EXPECT_EQ(nextInfo.geometry.size, info.geometry.size);
  EXPECT_EQ(nextInfo.geometry.origin.v, info.geometry.origin.v - origin.v) << "page coordinates";
  EXPECT_EQ(nextInfo.geometry.origin.h, info.geometry.origin.h - origin.h);

  ASSERT_EQ(doc->GoToPage(2), 0);
  EXPECT_GT(InkInside(*doc, Rect{10, 10, 70, 290}), 100) << "the rest is shown on page 2";
  EXPECT_EQ(InkInside(*doc, Rect{75, 10, 195, 290}), 0);
}

// A frame whose flow setting is 0 keeps its overflow: no frame, no page.
TEST_F(ContinuationFrames, AFrameThatDoesNotFlowMakesNone) {
  Build(0);
  const SInt32 entries = doc->GetFrames()->GetCount();
  EXPECT_FALSE(Continue());
  EXPECT_EQ(doc->GetCountPage(), 1);
  EXPECT_EQ(doc->GetFrames()->GetCount(), entries);
  EXPECT_EQ(Entry(frame->GetFrameNumber()).next, 0);
}

// The engine lays out with the document's own defaults and its one style sheet, "Normal".
TEST_F(DocumentText, TheEngineReadsTheDocumentsDefaultsAndSheets) {
  std::unique_ptr<CTesseDoc> doc = DocumentOf("size 300 150");
  ASSERT_TRUE(doc);
  TPref& pref = doc->GetPrefs();
  // Distinct values, so that a field read from the wrong place shows.
  pref.smallCapsPercent = 81, pref.superscriptPercent = 62, pref.subscriptPercent = 53;
  pref.justifyLastLine = 0, pref.lineBreaking = 2, pref.hyphenation = 3, pref.tabWidth = 44;
  const TTextPrefs p = doc->GetTextPrefs();
  EXPECT_EQ(p.smallCaps, 81);
  EXPECT_EQ(p.superscript, 62);
  EXPECT_EQ(p.subscript, 53);
  EXPECT_EQ(p.lastLineUnjustified, 0);
  EXPECT_EQ(p.wordBreak, 2);
  EXPECT_EQ(p.hyphenation, 3);
  EXPECT_EQ(p.tabInterval, 44);
  EXPECT_EQ(doc->GetSheets().GetCount(), 1);
  EXPECT_EQ(doc->GetSheets().FindShIndex(0), 1);
}

}  // namespace
