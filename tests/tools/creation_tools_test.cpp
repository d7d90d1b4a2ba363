// The creation, template and view tools on a real page in a headless window: the placement
// trackers, the frames each tool makes and what it gives them, the minimums, the zoom, view
// and hand tools, and the picture tool's replacement with its undo.
#include <filesystem>
#include <string>
#include <vector>

#include "RealToolsFixture.h"
#include "barcode/BarInfo.h"
#include "database/FieldCatalogue.h"
#include "document/DocumentPalettes.h"
#include "frames/CFBarCode.h"
#include "frames/CFCounter.h"
#include "frames/CFPict.h"
#include "frames/FrameKinds.h"
#include "platform/Memory.h"
#include "platform/NativeDialogs.h"
#include "platform/PngIO.h"
#include "support/StandInPicImport.h"
#include "support/TestSupport.h"
#include "foundation/UText.h"
#include "tools/CBarCodeTask.h"
#include "tools/CBarCodeTool.h"
#include "tools/CFieldTool.h"
#include "tools/CPictTool.h"
#include "tools/CZoomTool.h"

namespace {

using realtools::kToolOptionKey;
using realtools::kToolShiftKey;

// Records which 'SHOW' lists the tools switch.
class ShowRecorder : public DocumentPalettes {
 public:
  void ShowHideTool(SInt16, bool) override {}
  // Each call becomes a "list:mode" string, so list 131 with mode 1 is kept as "131:1". One vector
  // holds the calls in the order they came, which lets a test compare a whole sequence at once.
  void EnableDIsable(SInt16 list, SInt16 mode) override {
    calls.push_back(std::to_string(list) + ":" + std::to_string(mode));
  }
  bool IsPaletteVisible(SInt16) override { return false; }
  void SetToolTarget(CTesseDoc*) override {}
  CTesseDoc* GetToolTarget() override { return nullptr; }
  std::vector<std::string> calls;
};

// The merge-field tool, told its field directly: the picture path has no merge-menu item.
class FieldToolProbe : public CFieldTool {
 public:
  using CFieldTool::CFieldTool;
  // Writes straight into the tool's defaults. The value stays until the next Choose, so it has to
  // be set before the frame is placed.
  void Choose(SInt16 field) { itsDefaults.fieldID = field; }
};

// The merge-field slot gets the probe, and other numbers go on to the shared maker. ChooseField
// depends on this, because it treats the tool in that slot as a FieldToolProbe.
std::unique_ptr<DocumentTool> MakeCreationTestTool(CTesseDoc* document, SInt16 number) {
  if (number == kFieldTool) return std::make_unique<FieldToolProbe>(document);
  return realtools::MakeRealOrStandInTool(document, number);
}

class CreationTools : public realtools::RealTools {
 protected:
  // GoogleTest runs this before the first test's SetUp, so the factory is in place when a test
  // first asks its document for a tool. PictureTool inherits it and works with the same tools.
  static void SetUpTestSuite() { SetDocumentToolFactory(MakeCreationTestTool); }
  void ChooseField(SInt16 field) { ToolAt<FieldToolProbe>(kFieldTool).Choose(field); }
  // The frame a tool makes with a click (Option held: the tool stays).
  CFUndef* PlaceWith(SInt16 tool, Point image) {
    doc->SetCurrTool(tool, 0);
    // Counted after the tool is chosen, so the comparison below sees just what the click adds. A
    // click that the tool refuses leaves the count as it was and gives nullptr.
    const SInt16 before = Page().GetFrameCount();
    ClickAt(image, true, {kToolOptionKey});
    return Page().GetFrameCount() > before ? LastFrame() : nullptr;
  }
  SInt16 Percent() {
    SInt16 mode, n, d;
    doc->GetCurrentZoom(mode, n, d);
    // Multiplies before dividing, as n / d alone would lose the fraction: 5/4 gives 500 / 4 = 125,
    // where 5 / 4 * 100 would give 100. The result is cut down to a whole percent, and d must not
    // be zero.
    return SInt16(100 * n / d);
  }
};

TEST_F(CreationTools, EachSlotHoldsItsToolAndFrameKind) {
  struct Row {
    SInt16 slot, kind;
  };
  // Kind 0 marks tools that make no frame, such as 3 and 14, the hand and the view tool in the
  // tests below.
  const Row rows[] = {{2, kFrameText},         {3, 0},           {4, kFrameRect},
                      {5, kFrameRRect},        {6, kFrameOval},  {7, kFrameLine},
                      {8, kFrameArc},          {9, kFrameBarCode}, {10, kFrameCounter},
                      {11, kFrameQuickAddress}, {13, 0},          {14, 0},
                      {15, kFramePict},        {16, kFrameField}, {17, kFrameBezier},
                      {18, kFrameiTunes},      {19, kFrameiTunesList}};
  for (const Row& row : rows) {
    auto* tool = dynamic_cast<CUndefTool*>(doc->GetTool(row.slot));
    ASSERT_NE(tool, nullptr) << row.slot;
    EXPECT_EQ(tool->GetToolType(), row.slot);
    EXPECT_EQ(tool->GetFrameType(), row.kind) << row.slot;
  }
}

// The placement tracker ends in 19 by 23 view pixels at the release point, whatever the zoom.
TEST_F(CreationTools, ABarcodeClickTracksAFixedRectangleAtAnyZoom) {
  for (SInt16 mode : {kZoom50, kZoom100, kZoom200}) {
    SCOPED_TRACE(mode);
    doc->SetViewScaleMode(mode, false);
    Update();
    const Point at{50, 100};
    Headless().Reset();
    // TrackMouse is called directly here, not through the input loop, so the release has to be
    // queued before the tracking starts.
    Headless().PostMouseUp(GlobalOfImage(at));
    CBarCodeTask task(&ToolAt<CBarCodeTool>(kBarcodeTool));
    task.TrackMouse(at);
    // Point and Rect put the vertical value first: the release at v 50, h 100 gives top 50, left
    // 100, bottom 73, right 119. The same numbers must come out in all three zoom modes.
    EXPECT_EQ(task.GetResult(), (Rect{at.v, at.h, SInt16(at.v + 23), SInt16(at.h + 19)}));
  }
}

TEST_F(CreationTools, ABarcodeFrameTakesTheTemplateAndItsSymbolsSize) {
  CFUndef* made = PlaceWith(kBarcodeTool, Visible(100, 50));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kBarcodeTool) << "Option keeps the tool";
  auto* barcode = dynamic_cast<CFBarCode*>(made);
  ASSERT_NE(barcode, nullptr);
  const TBarInfo& info = barcode->GetBarInfo();
  // The data is a Pascal string: byte 0 holds the length, 11 here, and the characters start at
  // byte 1.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.data + 1), info.data[0]),
            "12345678911");
  EXPECT_EQ(info.symbology, kBarPostnet);
  // A frame of the kind given the same template and font, sized by itself.
  CFBarCode probe;
  probe.SetDocument(doc.get());
  FrameInfo font;
  // Reads the probe's own info first, so that changing the three font fields leaves the rest at
  // the values the frame started with.
  probe.GetFrameInfo(font);
  font.font = 21;
  font.size = 12;
  font.face = 0;
  probe.SetFrameInfo(font);
  // A copy, so that the probe is given its own template and the tool's stays out of its reach.
  TBarInfo same = *ToolAt<CBarCodeTool>(kBarcodeTool).GetBarTemplate();
  probe.SetBarCodeInfo(&same);
  // Lays the probe out once font and template are both set, since the size compared below depends
  // on the two together. Measuring a second frame avoids fixed numbers that would change with the
  // installed fonts.
  probe.ScaleFRI(0);
  EXPECT_EQ(GeometryOf(*made).size, GeometryOf(probe).size);
  EXPECT_NE(GeometryOf(*made).size, (Point{23, 19})) << "the placement square is replaced";
  const Point visibleCorner = Visible(0, 0);
  // The click was 100 across and 50 down from the visible corner. The frame's origin is in page
  // units, so the image point is unscaled before the two are compared.
  Point expected{SInt16(visibleCorner.v + 50), SInt16(visibleCorner.h + 100)};
  doc->UnscalePoint(&expected);
  EXPECT_EQ(GeometryOf(*made).origin, expected);

  ClickAt(Visible(100, 150));
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool) << "without Option the arrow takes over";
}

TEST_F(CreationTools, ANewCounterCountsFromOneInStepsOfOne) {
  auto* counter = dynamic_cast<CFCounter*>(PlaceWith(kCounterTool, Visible(80, 40)));
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetCounter().start, 1);
  EXPECT_EQ(counter->GetCounter().step, 1);
  counter->SetBasePreview(1);
  // Receives a Pascal string, whose length byte and up to 255 characters fit in 256 bytes. Zeroed,
  // it reads as an empty string if nothing is written to it.
  UInt8 line[256] = {0};
  counter->GetTextString(line);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(line + 1), line[0]), "1");
}

// The merge-field tool by field: the record's picture (26) a placed square of 128 page units,
// the note (25) a placed frame of "[Note]", the picture path (18) only by a drag, the first
// name (3) a placed merge field.
TEST_F(CreationTools, TheMergeFieldToolMakesTheFrameItsFieldNeeds) {
  ChooseField(26);
  CFUndef* picture = PlaceWith(kFieldTool, Visible(40, 40));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetFrameType(), kFrameMemoPict);
  EXPECT_EQ(GeometryOf(*picture).size, (Point{128, 128}));

  ChooseField(25);
  CFUndef* note = PlaceWith(kFieldTool, Visible(200, 40));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetFrameType(), kFrameMemoText);
  // Measuring changes the port's text settings, so they are saved here and put back before the
  // test goes on to place more frames.
  UText::Save();
  UText::TextAttr(21, 12, 0, true);
  // The leading 6 is the Pascal length of "[Note]", brackets included.
  const unsigned char text[] = {6, '[', 'N', 'o', 't', 'e', ']'};
  const short width = StringWidth(text);
  FontInfo metrics;
  GetFontInfo(&metrics);
  UText::Restore();
  // The height counts the leading twice: an ascent of 9, a descent of 3 and a leading of 1 would
  // give 14. The width is that of the whole string in the same font.
  EXPECT_EQ(GeometryOf(*note).size,
            (Point{SInt16(metrics.ascent + metrics.descent + 2 * metrics.leading), width}));

  ChooseField(18);
  EXPECT_EQ(PlaceWith(kFieldTool, Visible(40, 200)), nullptr) << "a click is too small a drag";
  const SInt16 before = Page().GetFrameCount();
  // A drag 60 wide and 50 high, at the place where the click has just made nothing. The same field
  // therefore gives a frame or none by the size of the drag alone.
  DragImage(Visible(40, 200), Visible(100, 250), {kToolOptionKey});
  ASSERT_EQ(Page().GetFrameCount(), before + 1);
  EXPECT_EQ(LastFrame()->GetFrameType(), kFrameFieldPict);

  ChooseField(3);
  CFUndef* field = PlaceWith(kFieldTool, Visible(200, 200));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetFrameType(), kFrameField);
  FrameInfo info;
  field->GetFrameInfo(info);
  EXPECT_EQ(info.fieldID, 3);
}

TEST_F(CreationTools, ATextBoxNeedsTwentyTwoPixelsAndHandsOverToTheTextTool) {
  doc->SetCurrTool(2, 0);
  // 100 wide but 10 high, so the height alone refuses the box, and the tool stays current for
  // another try. The second drag is 30 high and passes.
  DragImage(Visible(40, 40), Visible(140, 50));
  EXPECT_EQ(Page().GetFrameCount(), 0) << "100 by 10 is lower than 22";
  EXPECT_EQ(doc->GetCurrentToolNumber(), 2);
  DragImage(Visible(40, 40), Visible(140, 70));
  ASSERT_EQ(Page().GetFrameCount(), 1);
  EXPECT_EQ(LastFrame()->GetFrameType(), kFrameText);
  EXPECT_GT(LastFrame()->GetPlace().textNumber, 0) << "the box has a story";
  EXPECT_EQ(doc->GetCurrentToolNumber(), kTextTool);
}

// Shift makes a 31 by 4 drag horizontal; the line is refused only when short both ways.
TEST_F(CreationTools, AShiftLineOfThirtyOneByFourIsAHorizontalLine) {
  doc->SetCurrTool(7, 0);
  const Point from = Visible(60, 60);
  // Adds 4 to v and 31 to h. The longer direction wins under Shift, so the height drops to 0 and
  // the width stays 31.
  DragImage(from, Point{SInt16(from.v + 4), SInt16(from.h + 31)}, {kToolShiftKey, kToolOptionKey});
  ASSERT_EQ(Page().GetFrameCount(), 1);
  const RectInfo line = GeometryOf(*LastFrame());
  EXPECT_EQ(line.size, (Point{0, 31}));
  EXPECT_EQ(line.sides, 0) << "no end shapes";
  DragImage(from, Point{SInt16(from.v + 3), SInt16(from.h + 3)}, {kToolOptionKey});
  EXPECT_EQ(Page().GetFrameCount(), 1) << "3 by 3 is too short both ways";
}

TEST_F(CreationTools, ZoomClicksStepAroundTheClickWithinTenToFourHundred) {
  doc->SetViewScaleMode(kZoom100, false);
  doc->SetCurrTool(kZoomTool, 0);
  auto& zoom = ToolAt<CZoomTool>(kZoomTool);
  const Point at = Visible(120, 80);
  Point page = at;
  // The page point is worked out before the click, while the old scale still holds. After the zoom
  // the same image point would belong to another place on the page.
  doc->UnscalePoint(&page);
  ClickAt(at);
  EXPECT_EQ(Percent(), 125);
  EXPECT_EQ(zoom.GetCentre(), page);
  // The click's page point is now in the middle of the view.
  Rect frame;
  doc->GetViewFrame(&frame);
  // ScalePoint changes its argument, so a copy is scaled. Taking the scroll position off the
  // result gives the place in the view, which should be half the view's width.
  Point centre = page;
  doc->ScalePoint(&centre);
  const SPoint32 scroll = view->GetScrollPosition();
  EXPECT_EQ(centre.h - scroll.h, (frame.right - frame.left) / 2);
  EXPECT_EQ(doc->GetFrameStatus().h, 125);
  EXPECT_EQ(doc->GetFrameStatus().geometryKind, 2);

  std::vector<int> up;
  // Starts from 125: eleven steps of 25 reach 400, and the last two clicks must leave it there.
  for (int i = 0; i < 13; ++i) {
    ClickAt(Visible(120, 80));
    up.push_back(Percent());
  }
  EXPECT_EQ(up, (std::vector<int>{150, 175, 200, 225, 250, 275, 300, 325, 350, 375, 400, 400,
                                  400}));
  std::vector<int> down;
  // At 25 a click, 400 comes down to 25 after fifteen clicks, which leaves three for reaching the
  // floor. Two equal readings of 10 at the end show that it holds.
  for (int i = 0; i < 18; ++i) {
    ClickAt(Visible(120, 80), true, {kToolOptionKey});
    down.push_back(Percent());
  }
  EXPECT_EQ(down.back(), 10);
  EXPECT_EQ(down[down.size() - 2], 10);
  EXPECT_EQ(down[0], 375);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kZoomTool) << "the zoom tool stays";
  EXPECT_EQ(Page().GetFrameCount(), 0);
}

TEST_F(CreationTools, AZoomDragOverHalfTheViewDoublesIt) {
  doc->SetViewScaleMode(kZoom100, false);
  doc->SetCurrTool(kZoomTool, 0);
  Rect frame;
  doc->GetViewFrame(&frame);
  const SInt16 w = SInt16(frame.right - frame.left), h = SInt16(frame.bottom - frame.top);
  // Half of each side is dragged, so both directions ask for the same factor. In a view of 400 by
  // 300 the drag is 200 by 150, and 100 percent becomes 200.
  DragImage(Visible(10, 10), Visible(SInt16(10 + w / 2), SInt16(10 + h / 2)));
  EXPECT_EQ(Percent(), 200);
}

TEST_F(CreationTools, TheViewToolSwitchesMergeFramesOnly) {
  ChooseField(3);
  CFUndef* field = PlaceWith(kFieldTool, Visible(40, 40));
  doc->SetCurrTool(4, 0);
  DragImage(Visible(150, 40), Visible(220, 100), {kToolOptionKey});
  CFUndef* rect = LastFrame();
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(rect->GetFrameType(), kFrameRect);
  doc->SetCurrTool(14, 0);
  // The frame's size follows what it shows: each click goes to its corner.
  auto inside = [&] {
    Point corner = GeometryOf(*field).origin;
    doc->ScalePoint(&corner);
    // One pixel in from the corner, so the click lands inside the frame however small its text
    // makes it.
    return Point{SInt16(corner.v + 1), SInt16(corner.h + 1)};
  };
  // The starting state is read, not assumed. One click must flip it and the next must bring it
  // back.
  const UInt8 shown = field->GetPlace().showBaseValues;
  ClickAt(inside());
  EXPECT_EQ(field->GetPlace().showBaseValues, shown ? 0 : 1);
  ClickAt(inside());
  EXPECT_EQ(field->GetPlace().showBaseValues, shown);
  const UInt8 rectShown = rect->GetPlace().showBaseValues;
  // Inside the rectangle, which spans 150 to 220 across and 40 to 100 down, so the click does hit
  // a frame and must still change nothing.
  ClickAt(Visible(180, 70));
  EXPECT_EQ(rect->GetPlace().showBaseValues, rectShown);
  EXPECT_EQ(doc->GetCurrentToolNumber(), 14);
}

TEST_F(CreationTools, TheHandScrollsThePaperAndPansAPicture) {
  doc->SetViewScaleMode(kZoom200, false);
  Update();
  // Scrolls away from the corner to leave room for the drag. The paper follows the mouse, so
  // moving 30 right and 20 down lowers the scroll position by those amounts, from 100 and 100 to
  // 70 and 80.
  view->ScrollImageTo(100, 100, true);
  Update();
  doc->SetCurrTool(3, 0);
  const SPoint32 before = view->GetScrollPosition();
  DragImage(Visible(200, 150), Visible(230, 170));
  const SPoint32 after = view->GetScrollPosition();
  EXPECT_EQ(after.h, before.h - 30);
  EXPECT_EQ(after.v, before.v - 20);
  EXPECT_EQ(Page().GetFrameCount(), 0);
  EXPECT_TRUE(ScreenIsClean("the last action"));
}

// Adds two one-colour picture files and queued answers for the file dialog. Choosing the picture
// tool asks for the file at once, so Choose has to come before SetCurrTool. With a picture frame
// selected the tool replaces its picture; otherwise a drag places a new frame.
class PictureTool : public CreationTools {
 protected:
  void SetUp() override {
    CreationTools::SetUp();
    testsupport::InstallStandInPicImport();
    red = Png("red.png", 20, 20, 0xFFFF0000);
    // Larger than the red picture, 1600 pixels against 400, so an Undo that stores blue in place
    // of red needs a bigger record. The failed-growth test relies on this.
    blue = Png("blue.png", 40, 40, 0xFF0000FF);
  }
  std::filesystem::path Png(const std::string& name, int w, int h, uint32_t colour) {
    const std::filesystem::path path = dir.path() / name;
    // A failed write is reported but does not stop the helper, which still returns the path.
    EXPECT_EQ(WritePng(path.string(),
                       PixelImage{w, h, std::vector<uint32_t>(size_t(w * h), colour)}),
              noErr);
    return path;
  }
  void Choose(const std::filesystem::path& file) {
    HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, file}});
  }
  // A picture frame of the red picture, selected by the arrow tool.
  CFPict* RedFrame() {
    Choose(red);
    doc->SetCurrTool(kPictureTool, 0);
    DragImage(Visible(40, 40), Visible(120, 120));
    auto* frame = dynamic_cast<CFPict*>(LastFrame());
    if (!frame) return nullptr;
    // No Option key was held during the drag, so the arrow is current again and this click, in the
    // middle of the 80 by 80 frame, selects it. The replacement tests need that selection.
    ClickAt(Visible(80, 80));
    Update();
    return frame;
  }

  // The picture inside the frame, freshly drawn (the selection marks around it left out).
  std::vector<RGBColor> Inside(CFUndef& frame) {
    // A full redraw first, so the pixels read show the frame's present picture and nothing left
    // from an earlier one.
    FreshRedraw();
    Rect r;
    frame.GetRect(&r, 1, 0);
    InsetRect(&r, 4, 4);
    std::vector<RGBColor> pixels;
    const SPoint32 scroll = view->GetScrollPosition();
    for (SInt16 v = r.top; v < r.bottom; ++v)
      for (SInt16 h = r.left; h < r.right; ++h)
        pixels.push_back(PaneColor(view, SInt16(h - scroll.h), SInt16(v - scroll.v)));
    // Read row by row, so two results are equal only if size, order and colours all agree. The
    // frame must keep its place and size between the readings being compared.
    return pixels;
  }

  testsupport::TempDir dir;
  std::filesystem::path red, blue;
};

TEST_F(PictureTool, ReplacingAPictureUndoesAndRedoesBySwapping) {
  CFPict* frame = RedFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool);
  const std::vector<RGBColor> redShown = Inside(*frame);
  Choose(blue);
  doc->SetCurrTool(kPictureTool, 0);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool) << "a replacement hands back at once";
  const std::vector<RGBColor> blueShown = Inside(*frame);
  // Stops the test if the two pictures look alike, since the comparisons after Undo and Redo would
  // then prove nothing.
  ASSERT_NE(blueShown, redShown);
  EXPECT_EQ(UndoText(), "Undo Picture");
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(Inside(*frame), redShown);
  EXPECT_EQ(UndoText(), "Redo Picture");
  // The same command serves as Redo: each swap puts the shown picture into the record, so running
  // it again brings blue back.
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(Inside(*frame), blueShown);
}

// When the record cannot grow to the larger picture, the swap is refused whole: the frame keeps
// its picture and the record stays for a later Undo.
TEST_F(PictureTool, AFailedGrowthKeepsTheRecordAndThePicture) {
  CFPict* frame = RedFrame();
  ASSERT_NE(frame, nullptr);
  const std::vector<RGBColor> redShown = Inside(*frame);
  Choose(blue);
  doc->SetCurrTool(kPictureTool, 0);
  const std::vector<RGBColor> blueShown = Inside(*frame);
  ASSERT_NE(blueShown, redShown);
  // The picture must be loaded before its size can be taken. At this point it is the blue one,
  // which the record would have to hold after the swap.
  ASSERT_EQ(frame->Load(1), 0);
  const Size present = GetPictureSize(frame->GetCurrentPicture());
  // One byte less than the header and the present picture need together: with a header of 10 and a
  // picture of 500 the limit would be 509. The growth fails by the smallest margin.
  SetAllocationLimitForTesting(long(CPictTool::kRecordHeader + present) - 1);
  doc->ObeyCommand(11, nullptr);
  // Lifts the limit before the redraw and the second Undo, so that the refused swap is the one
  // step run short of memory.
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(Inside(*frame), blueShown);
  EXPECT_EQ(UndoText(), "Undo Picture");
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(Inside(*frame), redShown);
}

TEST_F(PictureTool, TheHandPansAPictureWithOneUndoStep) {
  CFPict* frame = RedFrame();
  ASSERT_NE(frame, nullptr);
  const Point pan = frame->GetPictureBlock().pan;
  doc->SetCurrTool(3, 0);
  const SPoint32 scroll = view->GetScrollPosition();
  // Starts inside the picture frame, so the hand moves the picture and not the paper. The drag
  // goes 12 across and 7 down, and the pan must grow by just that.
  DragImage(Visible(80, 80), Visible(92, 87));
  EXPECT_EQ(frame->GetPictureBlock().pan, (Point{SInt16(pan.v + 7), SInt16(pan.h + 12)}));
  EXPECT_EQ(view->GetScrollPosition().h, scroll.h) << "the page did not scroll";
  EXPECT_EQ(UndoText(), "Undo Edit");
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(frame->GetPictureBlock().pan, pan);
}

TEST_F(PictureTool, ACancelledChoiceGoesBackToTheArrow) {
  // The false marks the dialog as cancelled, and the path beside it is left empty.
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {false, {}}});
  doc->SetCurrTool(kPictureTool, 0);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool);
  EXPECT_EQ(Page().GetFrameCount(), 0);
}

TEST_F(CreationTools, ThePlacementPanesFollowTheBarcodeFamily) {
  ShowRecorder recorder;
  // The recorder lives on this test's stack, so the former palettes are kept and put back before
  // the test ends. Otherwise the global pointer would outlive the object.
  DocumentPalettes* saved = GetDocumentPalettes();
  SetDocumentPalettes(&recorder);
  // The six placement tools come first, and 4, the rectangle tool, ends the row. It switches
  // nothing itself, so the expected list closes with two calls of 0: one from leaving the music
  // list tool, one from the arrow's return.
  const std::vector<SInt16> tools = {kBarcodeTool,    kCounterTool,   kAddressTool, kFieldTool,
                                     kMusicTrackTool, kMusicListTool, 4};
  // Gives fourteen calls in all: one on leaving the arrow, an on and off pair for each of six
  // tools, and one when the arrow comes back.
  for (SInt16 tool : tools) doc->SetCurrTool(tool, 0);
  doc->SetCurrTool(kArrowTool, 0);
  SetDocumentPalettes(saved);
  // The arrow tool turns the panes off on leaving and on its return; each placement tool turns
  // them on while it is current.
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"131:0", "131:1", "131:0", "131:1", "131:0", "131:1",
                                      "131:0", "131:1", "131:0", "131:1", "131:0", "131:1",
                                      "131:0", "131:0"}));
}

}  // namespace
