// The document's view of its page: conversions, working area, zoom and its 16-bit limit,
// centring, deleting pages, round labels and their wrap polygon.
#include <gtest/gtest.h>

#include "DocumentObjectFixture.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFRect.h"

namespace {

using doctest::DocumentObjectTest;

// A tool that answers the frame and caret the document centres on.
class TargetTool : public DocumentTool {
 public:
  // This tool ignores activation and clicks; the tests set its public fields to choose what the
  // document centres on, and read its two counters afterwards.
  void Activate(DocumentTool*, SInt32) override {}
  void Deactivate() override {}
  void ActivatePage() override {}
  void DeactivatePage() override {}
  void DoClick(const EventRecord&) override {}
  const Cursor* GetCurrCursor(Point) override { return nullptr; }
  void ClearUndo() override { ++undoCleared; }
  void ChangeZoom() override { ++zoomChanges; }
  CFUndef* GetFrame() override { return frame; }
  // Index 0 gives the frame and any other index gives null, so the tool reports a selection of at
  // most one frame.
  CFUndef* GetSelectedFrame(SInt16 i) override { return i == 0 ? frame : nullptr; }
  // The point and the height are written even when the answer is false; the return value alone
  // says whether there is a caret.
  bool GetCaret(Point& at, SInt16& height) override {
    at = caret;
    height = 12;
    return showsCaret;
  }

  CFUndef* frame = nullptr;
  Point caret{};
  bool showsCaret = false;
  int undoCleared = 0;
  int zoomChanges = 0;
};

class ViewGeometry : public DocumentObjectTest {
 protected:
  // The factory must be in place before a document gets its tools, because Tool() relies on their
  // type.
  static void SetUpTestSuite() {
    SetDocumentToolFactory([](CTesseDoc*, SInt16) -> std::unique_ptr<DocumentTool> {
      return std::make_unique<TargetTool>();
    });
  }
  // The factory is shared by the whole process and would otherwise stay installed for suites that
  // run later.
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }

  // The cast is unchecked and holds only while the suite's factory supplies the tools.
  TargetTool& Tool(SInt16 n) { return *static_cast<TargetTool*>(doc->GetTool(n)); }
  void Zoom(SInt16& n, SInt16& d, SInt16& mode) { doc->GetCurrentZoom(mode, n, d); }
  void ExpectZoom(SInt16 mode, SInt16 n, SInt16 d) {
    SInt16 m, zn, zd;
    doc->GetCurrentZoom(m, zn, zd);
    EXPECT_EQ(m, mode);
    EXPECT_EQ(zn, n);
    EXPECT_EQ(zd, d);
  }
  // Rect is ordered top, left, bottom, right, so the height comes before the width.
  void View(SInt16 width, SInt16 height) { doc->SetDetachedViewFrame(Rect{0, 0, height, width}); }
};

TEST_F(ViewGeometry, ConversionsTruncateTowardZero) {
  SetUpWith(Format(200, 100));
  doc->SetViewScaleMode(kZoom75, false);
  struct Case {
    SInt16 value, scaled, unscaled;
  };
  // 3/4: -5 x 3 / 4 = -3.75 gives -3; -3 x 4 / 3 = -4.
  for (const Case& c : {Case{-5, -3, -6}, Case{-3, -2, -4}, Case{5, 3, 6}, Case{0, 0, 0}}) {
    // For 5 the quotients are 3.75 and 6.67, giving 3 and 6. Rounding down would pass these but
    // turn -3.75 into -4, which is why negative values are in the table.
    EXPECT_EQ(doc->ScaleHor(c.value), c.scaled) << c.value;
    EXPECT_EQ(doc->UnscaleHor(c.value), c.unscaled) << c.value;
  }
}

TEST_F(ViewGeometry, WorkingAreaAndPageSlots) {
  SetUpWith(Format(200, 100));
  const TDocState& s = doc->GetState();
  // The working area is three pages each way, 3 x 200 by 3 x 100, with the page in the middle, so
  // its slot starts one page height down and one page width across.
  EXPECT_EQ(s.workingWidth, 600);
  EXPECT_EQ(s.workingHeight, 300);
  EXPECT_EQ(s.pageSlot[0], (Rect{100, 200, 200, 400}));
  doc->GetStateBlock().facingPages = 1;
  // The flag is written straight into the state block, so the bounds have to be computed again. A
  // second slot then adjoins the first on the right and the width becomes 4 x 200; the first slot
  // stays where it was.
  doc->InitPanoramaBounds(false);
  EXPECT_EQ(s.workingWidth, 800);
  EXPECT_EQ(s.pageSlot[0], (Rect{100, 200, 200, 400}));
  EXPECT_EQ(s.pageSlot[1], (Rect{100, 400, 200, 600}));
}

TEST_F(ViewGeometry, FitTakesTheSmallerQuotient) {
  struct Case {
    double width, height;
    SInt16 viewWidth, viewHeight, percent;
  };
  // The limiting side changes from case to case. In the second, 401 x 100 / 300 wins over 1000 %
  // down; in the third, dividing by the real 0.5 would give 20000 % instead of 10000 %.
  const Case cases[] = {
      {200, 100, 450, 300, 225},    // 225 % across against 300 % down
      {300, 100, 401, 1000, 133},   // 133.67 % across, truncated
      {0.5, 0.5, 100, 100, 10000},  // a page under a point counts as one point
  };
  for (const Case& c : cases) {
    SetUpWith(Format(c.width, c.height));
    View(c.viewWidth, c.viewHeight);
    doc->SetViewScaleMode(kZoomFit, false);
    ExpectZoom(kZoomFit, c.percent, 100);
  }
}

TEST_F(ViewGeometry, EveryZoomKeepsTheImageInsideViewCoordinates) {
  // 10000 points give a working area of 30000: 200 % would pass 32767.
  SetUpWith(Format(10000, 10000));
  // 200 % would make the image 60000 wide. The zoom is reduced to a ratio that fits, and since
  // that is no longer 200 %, the mode becomes kZoomOther.
  doc->SetViewScaleMode(kZoom200, false);
  SInt16 mode, n, d;
  doc->GetCurrentZoom(mode, n, d);
  EXPECT_EQ(mode, kZoomOther);
  EXPECT_EQ(n, 109);  // 32766 x 100 / 30000
  EXPECT_EQ(d, 100);
  EXPECT_LE(doc->GetImageSize().width, 32767);
  // The far edge of the working area, 30000 x 109 / 100, is still below 32767; at 110 % it would
  // be 33000.
  EXPECT_EQ(doc->ScaleHor(30000), 32700);

  // A ratio given directly meets the same limit as a named mode.
  doc->SetOtherZoom(400, 100);
  doc->GetCurrentZoom(mode, n, d);
  EXPECT_EQ(n, 109);
  // Fitting would ask for 300 %, 30000 over 10000. The ratio is cut to 109 but the mode stays
  // kZoomFit, unlike the named zoom above.
  View(30000, 30000);
  doc->SetViewScaleMode(kZoomFit, false);
  doc->GetCurrentZoom(mode, n, d);
  EXPECT_EQ(mode, kZoomFit);
  EXPECT_EQ(n, 109);

  // A small label fitted into a large view.
  SetUpWith(Format(10, 10));
  // Here the numerator is the limit and not the image: the working area is only 30 points, about
  // 9830 at this ratio.
  View(20000, 20000);
  doc->SetViewScaleMode(kZoomFit, false);
  doc->GetCurrentZoom(mode, n, d);
  EXPECT_EQ(n, 32767);  // 200000 % asked for, limited to what a 16-bit numerator holds
  EXPECT_LE(doc->GetImageSize().width, 32767);
}

TEST_F(ViewGeometry, ConversionsSaturateInsteadOfWrapping) {
  SetUpWith(Format(200, 100));
  // The page is small enough for 200 % to be granted in full, so it is the conversion of 30000 to
  // 60000 that has to saturate.
  doc->SetViewScaleMode(kZoom200, false);
  EXPECT_EQ(doc->ScaleHor(30000), 32767);
  EXPECT_EQ(doc->ScaleHor(-30000), -32768);
  // Point is ordered v, h, so v takes the positive value and meets the upper bound while h meets
  // the lower one.
  Point p{30000, -30000};
  doc->ScalePoint(&p);
  EXPECT_EQ(p.v, 32767);
  EXPECT_EQ(p.h, -32768);
}

TEST_F(ViewGeometry, CentringOnThePageTheSelectionAndTheCaret) {
  SetUpWith(Format(200, 100));
  View(400, 300);
  // The page, 200 x 100 at (100, 200) at 1/1: (400 - 200) / 2 and (300 - 100) / 2 around it.
  doc->SetViewScaleMode(kZoom100, false);
  EXPECT_EQ(doc->GetScrollPosition().h, 200 - 100);
  EXPECT_EQ(doc->GetScrollPosition().v, 100 - 100);

  CFRect frame;
  frame.SetDocument(doc.get());
  // The frame is 40 x 20 points. Doubled, its corner lies at (500, 300), and the margins around it
  // are (400 - 80) / 2 = 160 and (300 - 40) / 2 = 130.
  Rect r{150, 250, 170, 290};
  frame.SetRect(&r);
  Tool(kArrowTool).frame = &frame;
  // At 2/1 the frame is 80 x 40: scrolled to (500 - 160, 300 - 130).
  doc->SetViewScaleMode(kZoom200, true);
  EXPECT_EQ(doc->GetScrollPosition().h, 340);
  EXPECT_EQ(doc->GetScrollPosition().v, 170);

  // The caret at view (60, 80) of 2/1 is page (30, 40); at 1/1 the target is 3 x 12.
  doc->SetCurrentToolNumber(kTextTool);
  // The frame is offered together with the caret, so the result also shows that the caret takes
  // precedence over the frame.
  Tool(kTextTool).frame = &frame;
  Tool(kTextTool).caret = Point{60, 80};
  Tool(kTextTool).showsCaret = true;
  // The caret is given in view coordinates of the old zoom, so it has to be converted to page
  // coordinates with 2/1 before 1/1 takes effect.
  doc->SetViewScaleMode(kZoom100, true);
  // The expected positions are 40 - 198 = -158 and 30 - 144 = -114: centring may scroll to
  // negative positions.
  EXPECT_EQ(doc->GetScrollPosition().h, 40 - (400 - 3) / 2);
  EXPECT_EQ(doc->GetScrollPosition().v, 30 - (300 - 12) / 2);
  EXPECT_GT(Tool(kTextTool).zoomChanges, 0);
  // The frame is a local that ends with this test, while the tools live on in the fixture's
  // document, so their pointers are cleared first.
  Tool(kArrowTool).frame = Tool(kTextTool).frame = nullptr;
}

TEST_F(ViewGeometry, DeletingPagesLoadsTheRememberedPageWithinTheNewRange) {
  SetUpWith(Format(200, 100));
  doc->AddPage(1, 4, -2, 0);
  ASSERT_EQ(doc->GetCountPage(0), 5);
  ASSERT_EQ(doc->GoToPage(2), 0);
  // A frame is put on page 2, inside the range deleted below, to show that its entry leaves the
  // document's frame list with the page.
  CFUndef* onTwo = doc->GetFrames()->NewFrame(4, 1);
  Rect r{110, 210, 130, 250};
  onTwo->SetRect(&r);
  doc->GetCurrPage()->AddFrame(onTwo);
  // The current page is moved past the range to be deleted. Page 5 no longer exists afterwards,
  // and the document ends up on page 3, the last one left.
  ASSERT_EQ(doc->GoToPage(5), 0);
  const SInt32 framesBefore = doc->GetFrames()->GetCount();

  doc->DeletePage(2, 3);
  EXPECT_EQ(doc->GetCountPage(0), 3);
  EXPECT_EQ(doc->GetCurrPage(0), 3);
  EXPECT_EQ(doc->GetFrames()->GetCount(), framesBefore - 1);

  doc->DeletePage(7, 9);  // outside the pages: nothing
  EXPECT_EQ(doc->GetCountPage(0), 3);
}

TEST_F(ViewGeometry, RoundLabelsOf320To340PointsShowTheInnerCircles) {
  struct Case {
    double width;
    bool innerCircles, polygon;
  };
  // The two features end at different widths: 340 still has the wrap polygon but no inner circles,
  // and 341 has neither.
  for (const Case& c : {Case{330, true, true}, Case{340, false, true}, Case{341, false, false},
                        Case{319, false, false}}) {
    SetUpWith(Format(c.width, c.width, kLabelOval));
    const Rect& page = doc->GetState().pageSlot[0];
    // The canvas makes itself the current port, so it must exist before DrawPage. It is one pixel
    // larger than the working area each way to take in the far edges.
    DrawingCanvas canvas(doc->GetState().workingWidth + 1, doc->GetState().workingHeight + 1);
    doc->DrawPage();
    const int cv = (page.top + page.bottom) / 2, ch = (page.left + page.right) / 2;
    bool red = false;  // on the circle of radius 20 right of the centre
    // Five pixels around the expected radius and a loose colour test allow for a pen that lies
    // slightly inside or outside the circle.
    for (int h = ch + 17; h <= ch + 21; ++h) {
      const RGBColor at = canvas.Pixel(h, cv);
      red = red || (at.red > 0xC000 && at.green < 0x4000);
    }
    EXPECT_EQ(red, c.innerCircles) << c.width;
    POLY poly;
    EXPECT_EQ(doc->GetActualPOLY(poly, kMaxPOLYPoints), c.polygon) << c.width;
  }
  // The width is one that gives an oval label its polygon, so the refusal here is due to the
  // shape.
  SetUpWith(Format(330, 330, kLabelRoundRect));
  POLY poly;
  EXPECT_FALSE(doc->GetActualPOLY(poly, kMaxPOLYPoints));
}

TEST_F(ViewGeometry, TheWrapPolygonNeverPassesItsCapacity) {
  SetUpWith(Format(330, 330, kLabelOval));
  POLY whole;
  ASSERT_TRUE(doc->GetActualPOLY(whole, kMaxPOLYPoints));
  // The size is measured from the code itself, so the capacity checks below don't depend on how
  // many points the polygon has.
  const SInt16 needed = whole.count;
  ASSERT_GT(needed, 46);

  POLY exact;
  EXPECT_TRUE(doc->GetActualPOLY(exact, needed));
  EXPECT_EQ(exact.count, needed);

  // One point short: nothing is appended, also after points already in the list.
  POLY shortOne;
  shortOne.count = 10;
  // 10 points in the list plus the needed ones make needed + 10, one more than this capacity.
  EXPECT_FALSE(doc->GetActualPOLY(shortOne, SInt16(needed + 9)));
  EXPECT_EQ(shortOne.count, 10);
  POLY nearlyFull;
  // This leaves room for 46 points, and the assertion above made sure that more are needed.
  nearlyFull.count = SInt16(kMaxPOLYPoints - 46);
  EXPECT_FALSE(doc->GetActualPOLY(nearlyFull, kMaxPOLYPoints));
  EXPECT_EQ(nearlyFull.count, kMaxPOLYPoints - 46);
}

TEST_F(ViewGeometry, GoToPageReleasesTheUndoOwnerAndClampsThePage) {
  SetUpWith(Format(200, 100));
  doc->AddPage(1, 2, -2, 0);
  // Notify makes the arrow tool the owner of the undo; changing the page must make it clear that
  // undo exactly once.
  doc->Notify(&Tool(kArrowTool));
  // One page plus two added makes three, so 99 is brought down to 3 and still reported as success.
  ASSERT_EQ(doc->GoToPage(99), 0);
  EXPECT_EQ(doc->GetCurrPage(0), 3);
  EXPECT_EQ(Tool(kArrowTool).undoCleared, 1);
  Rect none;
  // The rectangle is filled in even though the result is 0: it receives the first page slot.
  EXPECT_EQ(doc->GetBoundPG(&none, 0), 0);
  EXPECT_EQ(none, doc->GetState().pageSlot[0]);
}

}  // namespace
