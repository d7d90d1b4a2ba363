// The print view: the sheet at the preview's scale, mask clicks, stepping through the records,
// the counters' start, the palette's command status, the one-label view and the record sources,
// in a headless main window with the print-view controls.
#include <gtest/gtest.h>

#include "HostedDocumentFixture.h"
#include "database/ActiveBase.h"
#include "database/BaseTestSupport.h"
#include "database/MergeContext.h"
#include "database/QWBase.h"
#include "document/CDPrintPreview.h"
#include "document/CPrintDoc.h"
#include "document/CTesseWnd.h"
#include "frames/CFCounter.h"
#include "platform/Sound.h"
#include "support/PreviewTestHost.h"
#include "support/StandInPlaylist.h"

namespace {

// 2 columns x 5 rows of 200 x 100 point labels, margins 36, gaps 18: 10 positions on Letter;
// a rectangle and a counter on the label.
constexpr const char* kPreviewSheet =
    "format Grid 200 100 36 36 18 18 2 5 1 10\n"
    "frame 1 10 10 40 90\n"
    "frame 12 50 10 80 90\n";

std::string MaskBits(const CTesseDoc& doc) {
  std::string bits;
  for (size_t i = 0; i < doc.GetNotPrintedMaskSize(); ++i)
    bits += doc.GetNotPrintedMask()[i] ? '1' : '0';
  return bits;
}

void SetMask(CTesseDoc& doc, const std::string& bits) {
  for (size_t i = 0; i < bits.size() && i < doc.GetNotPrintedMaskSize(); ++i)
    doc.GetNotPrintedMask()[i] = bits[i] == '1';
}

class PrintPreviewView : public HostedDocument {
 protected:
  void SetUp() override {
    HostedDocument::SetUp();
    doc.reset();
    auto made = std::make_unique<testsupport::PreviewTestHost>(app, 450, 300);
    previewHost = made.get();
    host = std::move(made);
    std::string error;
    doc = testsupport::BuildDocument(kPreviewSheet, &error, host.get());
    ASSERT_TRUE(doc) << error;
    ASSERT_EQ(doc->GetCountPage(), 1);
    host->GetWindow()->Show();
    host->GetWindow()->Select();
    preview = doc->GetPrintPreview();
    ASSERT_TRUE(preview) << "layout 7004 gives the document its preview";
    doc->PrintPreview();
    // The grid's geometry below is worked out at 40 %; the view starts fitted.
    SInt32 scale = 40;
    preview->HandleTool5Command(kPreviewScale, &scale);
    Draw();
  }
  void TearDown() override {
    UActiveBase::sActiveBase = nullptr;
    SetMusicTrackSource(nullptr);
    HostedDocument::TearDown();
  }
  void Draw() {
    preview->Refresh();
    host->GetWindow()->UpdatePort();
  }
  // The centre of a label position (from 1, row order) in the preview's local coordinates.
  Point CentreOf(SInt32 position) {
    Rect r;
    preview->OffsetLabelRect(&r, SInt16((position - 1) % 2), SInt16((position - 1) / 2));
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }
  // A database of n records made the active one.
  void UseDatabase(int n) {
    database.Create();
    for (int i = 1; i <= n; ++i) {
      basetest::TestRecord record;
      record.first = "First" + std::to_string(i);
      basetest::AppendRecord(*database.base, record, false);
    }
    fakeBase.base = database.base.get();
    UActiveBase::sActiveBase = &fakeBase;
  }
  // The counter frame's index: where its count starts.
  SInt16 CounterIndex() {
    CCurrPage* page = doc->GetCurrPage();
    for (SInt16 i = 0; i < page->GetFrameCount(); ++i)
      if (auto* counter = dynamic_cast<CFCounter*>(page->GetFrame(i)))
        return counter->GetCounter().index;
    ADD_FAILURE() << "no counter on the page";
    return -1;
  }
  bool RedAt(SInt16 h, SInt16 v) {
    const RGBColor c = PaneColor(preview, h, v);
    return c.red > 0xC000 && c.green < 0x4000 && c.blue < 0x4000;
  }
  bool BlackAt(SInt16 h, SInt16 v) {
    const RGBColor c = PaneColor(preview, h, v);
    return c.red < 0x4000 && c.green < 0x4000 && c.blue < 0x4000;
  }
  // The length of the first unbroken run of pixels of row v that `is` holds for.
  template <typename Is>
  int DrawnWidth(SInt16 v, Is is) {
    SInt16 h = 0;
    const SInt16 width = SInt16(preview->GetFrameSize().width);
    while (h < width && !is(h, v)) ++h;
    int run = 0;
    for (; h < width && is(h, v); ++h) ++run;
    return run;
  }

  testsupport::PreviewTestHost* previewHost = nullptr;
  CDPrintPreview* preview = nullptr;
  basetest::TestBase database;
  basetest::FakeBaseDocument fakeBase;
};

TEST_F(PrintPreviewView, ShowingThePrintViewHidesThePageAndShowsTheSheet) {
  EXPECT_TRUE(doc->IsPrintViewShown());
  EXPECT_TRUE(preview->IsVisible());
  EXPECT_FALSE(doc->GetDocumentPane()->IsVisible());
  EXPECT_EQ(previewHost->currentDocument, doc.get());
  // The print view fills 'Vie1' less 3 on every side: 444 x 294.
  Rect frame;
  preview->CalcLocalFrameRect(frame);
  EXPECT_EQ(frame.right - frame.left, 444);
  EXPECT_EQ(frame.bottom - frame.top, 294);
  doc->Show();
  EXPECT_FALSE(doc->IsPrintViewShown());
  EXPECT_TRUE(doc->GetDocumentPane()->IsVisible());
  // The print view goes with its document: none is left holding a document that is gone.
  doc.reset();
  EXPECT_TRUE(host->GetMainView()->GetSubPanes().empty());
}

TEST_F(PrintPreviewView, SheetIsCentredAtTheScale) {
  // Letter paper 612 x 792, page 552 x 730; the view rectangle is the frame less 3.
  struct Row {
    const char* why;
    SInt16 width, height, scale;
    Rect sheet, printable;
    SInt32 imageWidth, imageHeight;
  } rows[] = {
      {"40 %: f = 2.5, the sheet 244.8 x 316.8; its top would be -11, so 0; printable inset "
       "trunc(60 / 5) = 12 and trunc(62 / 5) = 12; the sheet then moves by -1",
       444, 294, 40, {-1, 98, 315, 342}, {12, 111, 304, 331}, 244, 316},
      {"10 %: f = 10, 61.2 x 79.2 centred in 438 x 288: left trunc(188.4 + 3), top "
       "trunc(104.4 + 3); inset trunc(60 / 20) = 3 and trunc(62 / 20) = 3",
       444, 294, 10, {106, 190, 185, 251}, {110, 194, 183, 249}, 61, 79},
      {"100 % in a 700 x 900 frame: 612 x 792 in 694 x 894 at (44, 54); inset 30 and 31",
       700, 900, 100, {53, 43, 845, 655}, {85, 74, 815, 626}, 612, 792},
      {"fitted: min(438 x 100 / 612, 288 x 100 / 792) = 36 %, 220.32 x 285.12 at "
       "(trunc(111.84), trunc(4.44)); inset trunc(60 x 0.18) = 10 and trunc(62 x 0.18) = 11",
       444, 294, kPreviewFit, {3, 110, 288, 330}, {15, 121, 278, 321}, 220, 285},
      {"fitted in a 700 x 900 frame: min(694 x 100 / 612, 894 x 100 / 792) = 112 %, "
       "685.44 x 887.04 at (7, 6); inset trunc(60 x 0.56) = 33 and trunc(62 x 0.56) = 34",
       700, 900, kPreviewFit, {5, 6, 892, 691}, {40, 40, 859, 659}, 685, 887},
  };
  for (const Row& row : rows) {
    preview->ResizeFrameTo(row.width, row.height, false);
    SInt32 scale = row.scale;
    preview->HandleTool5Command(kPreviewScale, &scale);
    const Rect sheet = preview->GetSheetRect(), printable = preview->GetPrintableRect();
    EXPECT_EQ((std::array{sheet.top, sheet.left, sheet.bottom, sheet.right}),
              (std::array{row.sheet.top, row.sheet.left, row.sheet.bottom, row.sheet.right}))
        << row.why;
    EXPECT_EQ((std::array{printable.top, printable.left, printable.bottom, printable.right}),
              (std::array{row.printable.top, row.printable.left, row.printable.bottom,
                          row.printable.right}))
        << row.why;
    EXPECT_EQ(preview->GetImageSize().width, row.imageWidth) << row.why;
    EXPECT_EQ(preview->GetImageSize().height, row.imageHeight) << row.why;
  }
}

TEST_F(PrintPreviewView, ScaleIsKeptBetweenTenAndTheOneLabelView) {
  // The command's parameter is not checked by its senders; 0 asks for the sheet fitted.
  for (auto [asked, kept] : {std::pair{0, 0}, {-5, 10}, {9, 10}, {40, 40}, {5000, 1000}}) {
    SInt32 scale = asked;
    preview->HandleTool5Command(kPreviewScale, &scale);
    EXPECT_EQ(preview->GetScaleValue(), kept) << asked;
    Draw();
  }
}

TEST_F(PrintPreviewView, LabelRectanglesFollowTheGridAtTheZoom) {
  // At 40 % a label is 80 x 40 pixels; columns step 218 x 0.4 = 87.2, rows 118 x 0.4 = 47.2,
  // the margins 14.4 from the sheet's corner (98, -1).
  struct Row {
    SInt16 column, row;
    Rect r;
  } rows[] = {
      {0, 0, {13, 112, 53, 192}},   // trunc(-1 + 14.4), trunc(98 + 14.4)
      {1, 0, {13, 199, 53, 279}},   // trunc(87.2 + 98 + 14.4) = 199
      {0, 4, {202, 112, 242, 192}}, // trunc(4 x 47.2 - 1 + 14.4) = 202
  };
  for (const Row& row : rows) {
    Rect r;
    preview->OffsetLabelRect(&r, row.column, row.row);
    EXPECT_EQ((std::array{r.top, r.left, r.bottom, r.right}),
              (std::array{row.r.top, row.r.left, row.r.bottom, row.r.right}))
        << row.column << "," << row.row;
  }
}

TEST_F(PrintPreviewView, ClicksMaskTheLabelsBeforeOrBetween) {
  struct Row {
    SInt32 position;
    UInt16 modifiers;
    const char* mask;
  } rows[] = {
      {5, 0, "1111000000"},         // printing starts at the fifth
      {2, cmdKey, "1011000000"},    // the second opens again
      {7, shiftKey, "1111111000"},  // from the first masked through the seventh
      {3, 0, "1100000000"},
  };
  for (const Row& row : rows) {
    preview->ClickLabel(CentreOf(row.position), row.modifiers);
    EXPECT_EQ(MaskBits(*doc), row.mask) << row.position;
  }
  preview->ClickLabel(Point{5, 5}, 0);  // outside the sheet
  EXPECT_EQ(MaskBits(*doc), "1100000000");
}

TEST_F(PrintPreviewView, ShiftClickWithNothingMaskedTogglesOnePosition) {
  preview->ClickLabel(CentreOf(4), shiftKey);
  EXPECT_EQ(MaskBits(*doc), "0001000000");
}

TEST_F(PrintPreviewView, AClickOnTheViewEditsTheMask) {
  const Point centre = CentreOf(3);
  Headless().PostClick(GlobalOf(preview, centre.h, centre.v));
  RunInput();
  EXPECT_EQ(MaskBits(*doc), "1100000000");
}

TEST_F(PrintPreviewView, AnOptionDragScrollsALargeSheetByHand) {
  SInt32 scale = 100;  // 612 x 792 pixels in a 444 x 294 view
  preview->HandleTool5Command(kPreviewScale, &scale);
  Draw();
  const Point from = GlobalOf(preview, 200, 200), to{SInt16(from.v - 60), SInt16(from.h - 70)};
  // The periodical follows the mouse between events: each step comes after the loop's wait of
  // 60 ticks, so that the loop idles with the mouse moved.
  const UInt32 now = TickCount();
  Headless().PostMouseDown(from, optionKey);
  Headless().PostMouseMove(Point{SInt16(from.v - 40), SInt16(from.h - 50)}, now + 100);
  Headless().PostMouseMove(to, now + 200);
  Headless().PostMouseUp(to, optionKey, now + 300);
  RunInput();
  EXPECT_EQ(preview->GetScrollPosition().h, 70);
  EXPECT_EQ(preview->GetScrollPosition().v, 60);
  EXPECT_FALSE(preview->IsRepeating()) << "the release ends the drag";
  EXPECT_EQ(MaskBits(*doc), "0000000000") << "an Option click edits no mask";
}

TEST_F(PrintPreviewView, NextStepsTheFirstRecordBySheetsAndThenBeeps) {
  UseDatabase(25);
  preview->setPreviewDBTarget(kSourceDatabase);
  EXPECT_EQ(previewHost->GetPrintViewControl(kPreviewSourcePopup)->GetValue(), kSourceDatabase);
  SetMask(*doc, "1100000000");  // 8 open positions a sheet
  std::vector<SInt32> firsts{preview->GetFirstRecord()};
  while (previewHost->SendPreviewCommand(kPreviewNext)) firsts.push_back(preview->GetFirstRecord());
  EXPECT_EQ(firsts, (std::vector<SInt32>{1, 9, 17, 25}));
  const long beeps = SysBeepCount();
  EXPECT_TRUE(preview->HandleTool5Command(kPreviewNext, nullptr));
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(preview->GetFirstRecord(), 25);
  // And back: 17, 9, 1, then no step.
  std::vector<SInt32> back;
  while (previewHost->SendPreviewCommand(kPreviewPrevious)) back.push_back(preview->GetFirstRecord());
  EXPECT_EQ(back, (std::vector<SInt32>{17, 9, 1}));
}

TEST_F(PrintPreviewView, StepStatusFollowsViewSourceAndPosition) {
  UseDatabase(25);
  struct Row {
    const char* why;
    SInt32 source;
    SInt16 scale;
    const char* mask;
    SInt32 nextSteps;  // steps taken before asking
    bool previous, next;
  } rows[] = {
      {"sheet view without a source: no page stepping", kSourceNone, 40, "0000000000", 0, false,
       false},
      {"sheet 1 of 25 records in 10: next only", kSourceDatabase, 40, "0000000000", 0, false, true},
      {"sheet from 21: 21 + 10 - 1 = 30 is past 25", kSourceDatabase, 40, "0000000000", 2, true,
       false},
      {"one label, no source, label 1 of 10", kSourceNone, 1000, "0000000000", 0, false, true},
      {"one label, no source, label 10 of 10", kSourceNone, 1000, "0000000000", 9, true, false},
      {"one label, 2 masked, label 8: 8 < 10 - 2 fails", kSourceNone, 1000, "1100000000", 7, true,
       false},
      {"one label, every position masked", kSourceDatabase, 1000, "1111111111", 0, false, true},
  };
  for (const Row& row : rows) {
    preview->setPreviewDBTarget(row.source);
    SetMask(*doc, row.mask);
    SInt32 scale = row.scale;
    preview->HandleTool5Command(kPreviewScale, &scale);
    preview->SetData();
    for (SInt32 i = 0; i < row.nextSteps; ++i)
      if (row.scale >= 1000)
        preview->SetNextPrevLabel(kPreviewForward);
      else
        preview->SetNextPrevPage(kPreviewForward);
    EXPECT_EQ(preview->FindCommandStatus(kPreviewPrevious), row.previous) << row.why;
    EXPECT_EQ(preview->FindCommandStatus(kPreviewNext), row.next) << row.why;
  }
}

TEST_F(PrintPreviewView, CountersStartAfterTheRecordsBeforeTheShownLabels) {
  UseDatabase(40);
  struct Row {
    const char* why;
    SInt32 source;
    const char* mask;
    SInt32 nextSheets;
    SInt32 labelSteps;
    SInt32 sheet, label;
  } rows[] = {
      {"no source: 1 on the sheet, the label's position alone", kSourceNone, "0000000000", 0, 3,
       1, 4},
      {"database, first sheet", kSourceDatabase, "0000000000", 0, 0, 1, 1},
      {"database, third sheet of 8: (ceil(17 / 8) - 1) x 8 + 1", kSourceDatabase, "1100000000",
       2, 0, 17, 16 + 1 - 0},
      {"database, 2 masked, label 5 of the first sheet: 0 + 5 - 2", kSourceDatabase,
       "1100000000", 0, 4, 1, 3},
      {"every position masked: no records, as without a source", kSourceDatabase, "1111111111", 0,
       2, 1, 3},
  };
  for (const Row& row : rows) {
    preview->setPreviewDBTarget(row.source);
    SetMask(*doc, row.mask);
    preview->SetData();
    for (SInt32 i = 0; i < row.nextSheets; ++i) preview->SetNextPrevPage(kPreviewForward);
    for (SInt32 i = 0; i < row.labelSteps; ++i) preview->SetNextPrevLabel(kPreviewForward);
    EXPECT_EQ(preview->CounterStart(true), row.sheet) << row.why;
    EXPECT_EQ(preview->CounterStart(false), row.label) << row.why;
  }
  SetMask(*doc, "1111111111");
  preview->setPreviewDBTarget(kSourceDatabase);
  Draw();  // a sheet without an open position draws without dividing by zero
}

// "1:1" (the scale control, also + and -) shows the sheet at its real size, a point a pixel as
// in the label view at 100 %, larger than the view and scrolled; off, the sheet fills the view.
TEST_F(PrintPreviewView, TheOneToOneBoxShowsTheRealSizeAndOffItTheSheetFillsTheView) {
  EventRecord key;
  key.what = keyDown;
  key.message = '+';
  EXPECT_TRUE(preview->HandleKeyPress(key));
  EXPECT_EQ(previewHost->GetPrintViewControl(kPreviewScaleControl)->GetValue(), 1);
  EXPECT_EQ(preview->GetScaleValue(), kPreviewRealSize);
  Draw();
  // The first label, 200 points wide, 36 points in from the sheet's corner at (-1, -1): its top
  // edge is 200 pixels of red on row 35; the 612 x 792 sheet is the image to scroll.
  EXPECT_EQ(DrawnWidth(35, [&](SInt16 h, SInt16 v) { return RedAt(h, v); }), 200);
  EXPECT_EQ(preview->GetImageSize().width, 612);
  EXPECT_EQ(preview->GetImageSize().height, 792);
  key.message = '-';
  EXPECT_TRUE(preview->HandleKeyPress(key));
  EXPECT_EQ(previewHost->GetPrintViewControl(kPreviewScaleControl)->GetValue(), 0);
  EXPECT_EQ(preview->GetScaleValue(), kPreviewFit);
  Draw();
  // Fitted at 36 % (see SheetIsCentredAtTheScale): the sheet's top edge, row 3, is 220 pixels of
  // black, and its height the 288-pixel view's less 3.
  EXPECT_EQ(DrawnWidth(3, [&](SInt16 h, SInt16 v) { return BlackAt(h, v); }), 220);
  const Rect sheet = preview->GetSheetRect();
  EXPECT_EQ(sheet.bottom - sheet.top, 285);
}

TEST_F(PrintPreviewView, ArrowsPushThePreviousAndNextButtons) {
  SInt32 scale = kPreviewOneLabel;
  preview->HandleTool5Command(kPreviewScale, &scale);
  previewHost->RefreshToolStatus();
  EventRecord key;
  key.what = keyDown;
  key.message = kRightArrowChar;
  preview->HandleKeyPress(key);
  preview->HandleKeyPress(key);
  EXPECT_EQ(preview->GetCurrentLabel(), 3);
  key.message = kLeftArrowChar;
  preview->HandleKeyPress(key);
  EXPECT_EQ(preview->GetCurrentLabel(), 2);
}

TEST_F(PrintPreviewView, MusicListPreviewsOneTrackPerPosition) {
  testsupport::StandInPlaylist playlist;
  for (int i = 1; i <= 12; ++i) playlist.tracks.push_back({"Song " + std::to_string(i), "", "", ""});
  SetMusicTrackSource(&playlist);
  EXPECT_TRUE(preview->IsSourceOffered(kSourceMusic));
  EXPECT_FALSE(preview->IsSourceOffered(kSourceDatabase));
  preview->setPreviewDBTarget(kSourceMusic);
  previewHost->tracksVisited.clear();
  Draw();
  // The counters' track first, then one track per position in row order.
  EXPECT_EQ(previewHost->tracksVisited,
            (std::vector<SInt32>{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  doc->Show();
  EXPECT_EQ(previewHost->tracksVisited.back(), 1) << "hiding makes track 1 current";
}

TEST_F(PrintPreviewView, HidingSetsTheCountersBack) {
  UseDatabase(25);
  preview->setPreviewDBTarget(kSourceDatabase);
  SetMask(*doc, "1100000000");
  ASSERT_TRUE(previewHost->SendPreviewCommand(kPreviewNext));
  Draw();
  // The second sheet starts at record 9: the counters count on from 8.
  EXPECT_GE(CounterIndex(), 8);
  doc->Show();
  EXPECT_EQ(CounterIndex(), 0);
}

TEST_F(PrintPreviewView, AFailedRecordEndsItsRow) {
  UseDatabase(3);
  preview->setPreviewDBTarget(kSourceDatabase);
  Draw();
  // Records 1 and 2 fill row 0, record 3 the first label of row 1; the second of row 1 has no
  // record and gets no outline, nor do the rows after it.
  Rect filled, empty, later;
  preview->OffsetLabelRect(&filled, 0, 1);
  preview->OffsetLabelRect(&empty, 1, 1);
  preview->OffsetLabelRect(&later, 0, 2);
  EXPECT_TRUE(RedAt(filled.left, SInt16((filled.top + filled.bottom) / 2)));
  EXPECT_FALSE(RedAt(empty.left, SInt16((empty.top + empty.bottom) / 2)));
  EXPECT_FALSE(RedAt(later.left, SInt16((later.top + later.bottom) / 2)));
}

TEST_F(PrintPreviewView, MaskedPositionsAreOutlinedAndFilledGrey) {
  SetMask(*doc, "1000000000");
  Draw();
  Rect masked, open;
  preview->OffsetLabelRect(&masked, 0, 0);
  preview->OffsetLabelRect(&open, 1, 0);
  auto redInside = [&](const Rect& r) {
    int red = 0;
    for (SInt16 h = SInt16(r.left + 2); h < r.left + 12; ++h) red += RedAt(h, SInt16(r.top + 5));
    return red;
  };
  EXPECT_GT(redInside(masked), 2) << "the grey pattern in red";
  EXPECT_EQ(redInside(open), 0);
}

TEST_F(PrintPreviewView, PrintingTakesThePreviewsSource) {
  UseDatabase(5);
  preview->setPreviewDBTarget(kSourceDatabase);
  testsupport::TempDir dir;
  PrintJobChoice choice;
  choice.confirmed = true;
  choice.file = dir / "out.pdf";
  ScriptedPrintJobs().push_back(choice);
  EXPECT_EQ(doc->DoPrint(), 0);
  EXPECT_EQ(doc->GetPrintDoc().GetRecordSource(), kSourceDatabase);
  EXPECT_EQ(doc->GetPrintDoc().GetLabelsPrinted(), 5);
}

// Without a source the labels print the sample, an active database or not; with one, the
// database's work record that the loop moves. The screen shows the active record again after.
TEST_F(PrintPreviewView, LabelsPrintTheirSourcesMergeValuesAndTheScreenItsOwn) {
  UseDatabase(2);
  CQWRecord* work = &database.base->Work();
  const struct {
    SInt32 source;
    CQWRecord* record;
  } cases[] = {{kSourceNone, nullptr}, {kSourceDatabase, work}, {kSourceMusic, work}};
  const SInt16 page = doc->GetFirstPageNumber();
  for (const auto& c : cases) {
    const MergeContext merge = SourceMergeContext(c.source);
    EXPECT_EQ(merge.GetRecord(), c.record) << c.source;
    EXPECT_TRUE(merge.IsPrinting()) << c.source;
    doc->PrepareForPrint(1, page, merge);
    EXPECT_EQ(doc->GetMergeContext().GetRecord(), c.record) << c.source;
    doc->RestoreFromPrint(page);
    EXPECT_EQ(doc->GetMergeContext().GetRecord(), work) << c.source;
    EXPECT_FALSE(doc->GetMergeContext().IsPrinting()) << c.source;
  }
}

}  // namespace
