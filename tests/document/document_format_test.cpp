// Applying a label format and the document defaults to a document.
#include <gtest/gtest.h>

#include "DocumentObjectFixture.h"

namespace {

using doctest::DocumentObjectTest;
using DocumentFormat = DocumentObjectTest;

TEST_F(DocumentFormat, FractionsTruncateInTheStateAndStayInTheFormat) {
  TLabel label = Format(144.7, 72.9);
  label.leftMargin = 13.9;
  label.verticalGap = 4.5;
  SetUpWith(label);
  const TDocState& s = doc->GetState();
  EXPECT_EQ(s.pageWidth, 144);
  EXPECT_EQ(s.pageHeight, 72);
  EXPECT_EQ(s.leftMargin, 13);
  EXPECT_EQ(s.verticalGap, 4);
  TLabel back;
  doc->GetTLabel(&back);
  EXPECT_EQ(back.width, 144.7);
  EXPECT_EQ(back.height, 72.9);
  // The page is the label: 144 x 72 at the middle of a working area three times its size.
  EXPECT_EQ(s.pageSlot[0], (Rect{72, 144, 144, 288}));
}

TEST_F(DocumentFormat, EveryFormatGivesAFreshClearedMask) {
  SetUpWith(Format(100, 50, kLabelRectangle, 3, 10));
  ASSERT_EQ(doc->GetNotPrintedMaskSize(), 30u);
  doc->GetNotPrintedMask()[29] = 1;
  const TLabel same = Format(100, 50, kLabelRectangle, 3, 10);
  doc->DocSetup(&same, true);
  ASSERT_EQ(doc->GetNotPrintedMaskSize(), 30u);
  for (size_t i = 0; i < 30; ++i) EXPECT_EQ(doc->GetNotPrintedMask()[i], 0) << i;
}

TEST_F(DocumentFormat, NegativeCountsGiveAnEmptyMask) {
  struct Case {
    SInt16 columns, rows;
    size_t size;
  };
  for (const Case& c : {Case{-3, 10, 0}, Case{3, -10, 0}, Case{-3, -10, 0}, Case{0, 4, 0}}) {
    SetUpWith(Format(100, 50, kLabelRectangle, c.columns, c.rows));
    EXPECT_EQ(doc->GetNotPrintedMaskSize(), c.size) << c.columns << " x " << c.rows;
  }
}

// A grid of more positions than a sheet holds would make a mask of up to a gigabyte: the format
// is refused, and the document keeps its format, state, mask and page.
TEST_F(DocumentFormat, AGridBeyondASheetIsRefusedAndChangesNothing) {
  SetUpWith(Format(100, 50, kLabelRectangle, 3, 10));
  const TDocState before = doc->GetState();
  struct Case {
    SInt16 columns, rows;
    bool taken;
  };
  // 32767 = kMaxLabelPositions; 181 x 181 = 32761, 182 x 181 = 32942.
  for (const Case& c : {Case{32767, 32767, false}, Case{182, 181, false}, Case{32767, 2, false},
                        Case{181, 181, true}, Case{32767, 1, true}}) {
    const TLabel huge = Format(10, 10, kLabelRectangle, c.columns, c.rows);
    EXPECT_EQ(doc->DocSetup(&huge, true), c.taken) << c.columns << " x " << c.rows;
    if (c.taken) continue;
    EXPECT_EQ(doc->GetNotPrintedMaskSize(), 30u);
    EXPECT_EQ(doc->GetState().columns, before.columns);
    EXPECT_EQ(doc->GetState().pageWidth, before.pageWidth);
    TLabel kept;
    doc->GetTLabel(&kept);
    EXPECT_EQ(kept.columns, 3);
  }
}

TEST_F(DocumentFormat, WithoutPreferencesTheBuiltInDefaultsHold) {
  SetUpWith(Format(200, 100));
  const TPref& p = doc->GetPref();
  EXPECT_EQ(p.scrollStep, 32);
  EXPECT_EQ(p.autosaveMinutes, 0);
  EXPECT_EQ(p.rulerUnit, 1);
  EXPECT_EQ(doc->GetState().rulerUnit, 1);
  EXPECT_EQ(doc->GetState().workingWidth, 3 * 200);
  EXPECT_EQ(doc->GetState().workingHeight, 3 * 100);
}

TEST_F(DocumentFormat, ANewDocumentStaysUnmodifiedAndAChangedFormatKeepsThePage) {
  SetUpWith(Format(200, 100));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->GetCountPage(0), 1);
  EXPECT_EQ(doc->GetCurrPage(0), 1);
  SInt16 mode, n, d;
  doc->GetCurrentZoom(mode, n, d);
  EXPECT_EQ(mode, kZoom100);

  doc->AddPage(1, 3, -2, 0);
  ASSERT_EQ(doc->GoToPage(3), 0);
  const TLabel bigger = Format(300, 150);
  doc->DocSetup(&bigger, true);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->GetCountPage(0), 4);
  EXPECT_EQ(doc->GetCurrPage(0), 3);
  EXPECT_EQ(doc->GetState().workingWidth, 900);
}

TEST_F(DocumentFormat, PasteboardPercentagesShapeTheWorkingArea) {
  SetUpWith(Format(200, 100));
  doc->GetPrefs().pasteboardWidthPercent = 50;
  doc->GetPrefs().pasteboardHeightPercent = 0;
  doc->SetPref2Doc(true);
  const TDocState& s = doc->GetState();
  EXPECT_EQ(s.workingWidth, 400);
  EXPECT_EQ(s.workingHeight, 100);
  EXPECT_EQ(s.pageSlot[0], (Rect{0, 100, 100, 300}));
  EXPECT_EQ(doc->GetCurrPage(0), 1);
}

}  // namespace
