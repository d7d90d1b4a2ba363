// A new user's first label, through the main window's event queue: frames drawn with the tool
// strip, chosen with the arrow and deleted with either delete key, the deletion undone; a
// word in a text frame formatted from the format bar, and a whole text frame chosen by a click
// in its text; an address block dragged into a box or clicked onto a label, and its font and
// size shown, typed, undone and saved through the format bar.
// Headless, with preferences, data and temporary folders of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/AppRegistration.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/LabelCatalogue.h"
#include "document/CCurrPage.h"
#include "document/CDPrintPreview.h"
#include "document/CGTxtMng.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/PrefsFile.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "support/StartedProgramTest.h"
#include "support/TestSupport.h"
#include "text/CLTxtMng.h"
#include "tools/CSimplePalette.h"
#include "tools/CTools.h"

namespace {

// The global point at `offset` from a pane's top left corner.
Point InPane(const Pane& pane, Point offset) {
  Rect frame;
  pane.CalcPortFrameRect(frame);
  Point at{SInt16(frame.top + offset.v), SInt16(frame.left + offset.h)};
  pane.GetWindow()->PortToGlobalPoint(at);
  return at;
}

class MainRoad : public testsupport::StartedProgramTest<> {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    document = Start(kInitializeOnly).GetLabelDocument();
    ASSERT_TRUE(document && document->GetPageView());
  }
  Pane& Strip() { return *MainWindow().FindPaneByID(FourCC("Vie4")); }
  Pane& PageView() { return *document->GetPageView(); }
  SInt16 FrameCount() { return document->GetCurrPage()->GetFrameCount(); }
  // The middle of the page view, where the label is, moved by `offset`.
  Point OnLabel(Point offset) {
    Rect frame;
    PageView().CalcPortFrameRect(frame);
    Point at{SInt16((frame.top + frame.bottom) / 2 + offset.v),
             SInt16((frame.left + frame.right) / 2 + offset.h)};
    PageView().GetWindow()->PortToGlobalPoint(at);
    return at;
  }
  void ChooseTool(PaneIDT button) {
    Pane& pane = *Strip().FindPaneByID(button);
    Headless().PostClick(InPane(pane, Point{SInt16(pane.GetFrameSize().height / 2),
                                            SInt16(pane.GetFrameSize().width / 2)}));
    RunPosted();
  }
  // A frame dragged out with the tool of strip button `button`, from `from` to `to` on the label.
  void DrawFrame(PaneIDT button, Point from, Point to) {
    ChooseTool(button);
    Headless().PostMouseDown(OnLabel(from));
    Headless().PostMouseMove(
        OnLabel(Point{SInt16((from.v + to.v) / 2), SInt16((from.h + to.h) / 2)}));
    Headless().PostMouseUp(OnLabel(to));
    RunPosted();
  }
  // The arrow tool chosen on the strip and a click at `at` on the label.
  void ClickWithArrow(Point at) {
    ChooseTool(kArrowButton);
    Headless().PostClick(OnLabel(at));
    RunPosted();
  }

  void ClickInMiddle(Pane& pane) {
    Headless().PostClick(InPane(pane, Point{SInt16(pane.GetFrameSize().height / 2),
                                            SInt16(pane.GetFrameSize().width / 2)}));
    RunPosted();
  }

  void Type(const std::string& text, UInt16 modifiers = 0) {
    for (char c : text) Headless().PostKey(UInt8(c), 0, modifiers);
    RunPosted();
  }
  // A click on pane `id` of the text format bar.
  void ClickOnFormatBar(PaneIDT id) {
    TTools bar;
    ASSERT_TRUE(CTools::FindToolFromID(kFormatBar, &bar));
    Pane* pane = bar.view->FindPaneByID(id);
    ASSERT_TRUE(pane && pane->IsVisible());
    Headless().PostClick(InPane(*pane, Point{SInt16(pane->GetFrameSize().height / 2),
                                             SInt16(pane->GetFrameSize().width / 2)}));
    RunPosted();
  }
  // The alignment of the first paragraph.
  SInt16 AlignmentOfFirstParagraph() {
    Story().SetCurrParagInd(0);
    TParagraph paragraph;
    Story().SetParStruct(paragraph, 0);
    return paragraph.alignment;
  }
  // Bold, the size 30 typed into the emptied size field with Return, and the centring.
  void BoldSize30AndCentreFromTheBar() {
    ClickOnFormatBar(kBoldButton);
    ClickOnFormatBar(kSizeField);
    for (int i = 0; i < 3; ++i) {
      Headless().PostKey(kBackspaceChar, kVKDelete);
      Headless().PostKey(kDeleteChar, kVKForwardDelete);
    }
    Type("30\r");
    ClickOnFormatBar(kCentreButton);
  }
  // The label document made anew on the catalogue's format `code`.
  void UseFormat(const std::string& code) {
    if (!LabelsArray()) InitCatalogue(kGroupByCategory);
    const auto& rows = LabelsData();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const TFormatRow& r) { return PToStd(r.code) == code; });
    ASSERT_NE(row, rows.end()) << code;
    ASSERT_TRUE(app->CloseLabelDocument());
    ASSERT_TRUE(app->NewLabelDocument(RowToTLabel(*row)));
    document = app->GetLabelDocument();
    ASSERT_TRUE(document && document->GetPageView());
    RunPosted();
  }
  // The page rectangle (work points) of the label, and of frame `index`.
  Rect Label() { return document->GetState().pageSlot[0]; }
  Rect PlaceOf(SInt16 index) {
    Rect r;
    document->GetCurrPage()->GetFrame(index)->GetRect(&r, 0, 0);
    return r;
  }
  FrameInfo InfoOf(SInt16 index) {
    FrameInfo info;
    document->GetCurrPage()->GetFrame(index)->GetFrameInfo(info);
    return info;
  }
  // The desktop point over the work point `work`.
  Point GlobalOf(Point work) {
    return testsupport::GlobalOfWork(*document, OnLabel(Point{0, 0}), work);
  }
  // A drag between desktop points by way of a point between them.
  void Drag(Point from, Point to) {
    Headless().PostMouseDown(from);
    Headless().PostMouseMove(Point{SInt16((from.v + to.v) / 2), SInt16((from.h + to.h) / 2)});
    Headless().PostMouseMove(to);
    Headless().PostMouseUp(to);
    RunPosted();
  }
  Point WorkOf(Point global) {
    Point work;
    EXPECT_TRUE(document->GlobalToWorkPoint(global, work));
    return work;
  }
  // The text of pane `id` of the format bar.
  std::string FormatBarText(PaneIDT id) {
    TTools bar;
    if (!CTools::FindToolFromID(kFormatBar, &bar)) return "(no bar)";
    Pane* pane = bar.view->FindPaneByID(id);
    if (!pane) return "(no pane)";
    Str255 text;
    pane->GetDescriptor(text);
    return PToStd(text);
  }
  // `text` typed with Return into the emptied field `id` of the format bar.
  void TypeIntoFormatBar(PaneIDT id, const std::string& text) {
    ClickOnFormatBar(id);
    for (int i = 0; i < 64; ++i) {
      Headless().PostKey(kBackspaceChar, kVKDelete);
      Headless().PostKey(kDeleteChar, kVKForwardDelete);
    }
    Type(text + "\r");
  }
  CLTxtMng& Story() { return document->GetTextBlocks()->GetLTxtMng(); }
  // The style of the character at `pos` of the first paragraph.
  CLTxtMng::CurrentStyle StyleAt(UInt16 pos) {
    Story().LoadParag(0);
    Story().GetStyleAt(pos);
    return Story().GetCurrStyle();
  }

  static constexpr PaneIDT kArrowButton = 51, kTextButton = 52, kRectButton = 54,
                           kAddressButton = 60;
  static constexpr SInt32 kFormatBar = 2;
  // The bar's font and size fields, bold and centring buttons; bold's face bit; centred's code.
  static constexpr PaneIDT kFontField = 1, kSizeField = 3, kBoldButton = 5, kCentreButton = 9;
  static constexpr SInt16 kBold = 1;
  static constexpr SInt16 kCentred = 2;
  CTesseDoc* document = nullptr;
};

// Both delete keys take the chosen frame off the page; Undo brings it back where it was.
// The menu bar has no Edit menu yet, so Undo is sent as the document's command 11.
TEST_F(MainRoad, EitherDeleteKeyDeletesTheChosenFrameAndUndoBringsItBack) {
  const struct {
    const char* key;
    UInt8 charCode, keyCode;
  } kKeys[] = {{"BackSpace", kBackspaceChar, kVKDelete}, {"Delete", kDeleteChar, kVKForwardDelete}};
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.key);
    const SInt16 before = FrameCount();
    DrawFrame(kRectButton, Point{0, 0}, Point{40, 60});
    ASSERT_EQ(FrameCount(), before + 1);
    CFUndef* drawn = document->GetCurrPage()->GetFrame(before);
    ClickWithArrow(Point{0, 30});  // on its top side
    Headless().PostKey(key.charCode, key.keyCode);
    RunPosted();
    EXPECT_EQ(FrameCount(), before);
    document->ObeyCommand(cmd_Undo, nullptr);
    ASSERT_EQ(FrameCount(), before + 1);
    EXPECT_EQ(document->GetCurrPage()->GetFrame(before), drawn);
    EXPECT_EQ(drawn->GetFrameType(), kFrameRect);
  }
}

// A word chosen in a text frame takes bold and a size from the format bar, and its paragraph
// the centring; the rest of the text keeps its face and size.
TEST_F(MainRoad, TheFormatBarFormatsTheWordChosenInATextFrame) {
  DrawFrame(kTextButton, Point{-30, -100}, Point{30, 100});
  ASSERT_EQ(document->GetCurrentToolNumber(), 1);
  Type("Hello world");
  for (int i = 0; i < 5; ++i) Headless().PostKey(kLeftArrowChar, kVKLeftArrow, shiftKey);
  RunPosted();
  ASSERT_TRUE(Story().HasSelection());
  const CLTxtMng::CurrentStyle plain = StyleAt(0);
  BoldSize30AndCentreFromTheBar();
  const CLTxtMng::CurrentStyle word = StyleAt(8), hello = StyleAt(1);
  EXPECT_EQ(word.face & kBold, kBold);
  EXPECT_EQ(word.size, 30);
  EXPECT_EQ(hello.face, plain.face);
  EXPECT_EQ(hello.size, plain.size);
  EXPECT_EQ(AlignmentOfFirstParagraph(), kCentred);
}

// A text frame chosen with the arrow by a click in the middle of its text takes bold, a size
// and the centring over all its text from the format bar.
TEST_F(MainRoad, AClickInItsTextChoosesATextFrameWhichTheFormatBarFormatsWhole) {
  DrawFrame(kTextButton, Point{-30, -100}, Point{30, 100});
  Type("Hello world");
  ChooseTool(kArrowButton);
  ClickWithArrow(Point{80, 0});  // below the label: nothing chosen
  ASSERT_EQ(document->GetCurrentTool()->GetSelectedCount(), 0);
  ClickWithArrow(Point{-20, -60});  // on "Hello"
  ASSERT_EQ(document->GetCurrentTool()->GetSelectedCount(), 1);
  BoldSize30AndCentreFromTheBar();
  for (UInt16 pos : {0, 5, 10}) {
    const CLTxtMng::CurrentStyle style = StyleAt(pos);
    EXPECT_EQ(style.face & kBold, kBold) << pos;
    EXPECT_EQ(style.size, 30) << pos;
  }
  EXPECT_EQ(AlignmentOfFirstParagraph(), kCentred);
}

// A font name typed into the format bar's font field reaches the text chosen with the text tool.
TEST_F(MainRoad, AFontNameTypedIntoTheFormatBarSetsTheChosenTextsFont) {
  DrawFrame(kTextButton, Point{-30, -100}, Point{30, 100});
  Type("Hello");
  Headless().PostKey('a', 0x00, cmdKey);
  RunPosted();
  ClickOnFormatBar(kFontField);
  for (int i = 0; i < 64; ++i) {
    Headless().PostKey(kBackspaceChar, kVKDelete);
    Headless().PostKey(kDeleteChar, kVKForwardDelete);
  }
  Type("DejaVu Serif\r");
  EXPECT_EQ(PToStd(document->GetTextStatus().fontName), "DejaVu Serif");
}

// An address block placed with its tool is chosen again by a click well inside it.
TEST_F(MainRoad, AClickInsideAnAddressBlockChoosesIt) {
  ChooseTool(kAddressButton);
  Headless().PostClick(OnLabel(Point{-40, -80}));
  RunPosted();
  ASSERT_EQ(FrameCount(), 1);
  ASSERT_EQ(document->GetCurrPage()->GetFrame(0)->GetFrameType(), kFrameQuickAddress);
  ClickWithArrow(Point{80, 0});  // below the label: nothing chosen
  ASSERT_EQ(document->GetCurrentTool()->GetSelectedCount(), 0);
  ClickWithArrow(Point{-30, -65});
  EXPECT_EQ(document->GetCurrentTool()->GetSelectedCount(), 1);
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// A dragged address block takes the box: it lies inside it, from its top-left corner, at the
// largest size that fits, so it reaches close to the box's edge across or down, larger than
// the tool's 12 points in a large box and smaller in a small one.
TEST_F(MainRoad, ADraggedAddressBlockFillsItsBox) {
  // Corners in points from the label's centre, within the view at its first zoom. The postal
  // bars are some 170 points wide at any size, so the small box is a little wider.
  const struct {
    const char* what;
    Point from, to;
    bool larger;
  } kBoxes[] = {
      {"large", Point{-100, -160}, Point{100, 160}, true},
      {"small", Point{-40, -95}, Point{40, 95}, false},
  };
  const Rect label = Label();
  const Point centre{SInt16((label.top + label.bottom) / 2),
                     SInt16((label.left + label.right) / 2)};
  for (const auto& box : kBoxes) {
    SCOPED_TRACE(box.what);
    const SInt16 index = FrameCount();
    const Point from =
        GlobalOf(Point{SInt16(centre.v + box.from.v), SInt16(centre.h + box.from.h)});
    const Point to = GlobalOf(Point{SInt16(centre.v + box.to.v), SInt16(centre.h + box.to.h)});
    ChooseTool(kAddressButton);
    Drag(from, to);
    ASSERT_EQ(FrameCount(), index + 1);
    ASSERT_EQ(document->GetCurrPage()->GetFrame(index)->GetFrameType(), kFrameQuickAddress);
    const Point a = WorkOf(from), b = WorkOf(to);
    const Rect dragged{a.v, a.h, b.v, b.h}, placed = PlaceOf(index);
    EXPECT_TRUE(Within(placed, dragged))
        << placed.left << "," << placed.top << " " << placed.right << "," << placed.bottom;
    EXPECT_EQ(placed.left, dragged.left);
    EXPECT_EQ(placed.top, dragged.top);
    const double across = double(placed.right - placed.left) / (dragged.right - dragged.left);
    const double down = double(placed.bottom - placed.top) / (dragged.bottom - dragged.top);
    EXPECT_GT(std::max(across, down), 0.85) << across << " " << down;
    EXPECT_EQ(InfoOf(index).size > 12, box.larger) << InfoOf(index).size;
  }
}

// A click with the address tool gives the tool's 12 points where the label has room for them,
// else the largest size the label holds, and the block lies inside the label even when the
// click was near its far corner. US 5160 is 2.625 x 1 in, A4 J40065 2.5 x 1.5 in (catalogue),
// both too small for the 12-point block of seven lines under its postal bars; US 5164 is
// 4 x 3-1/3 in.
TEST_F(MainRoad, AClickedAddressBlockFitsInsideTheLabel) {
  const struct {
    const char* format;
    bool defaultSize;
  } kFormats[] = {{"5160", false}, {"J40065", false}, {"5164", true}};
  for (const auto& format : kFormats) {
    for (const Point corner : {Point{-1, -1}, Point{1, 1}}) {
      SCOPED_TRACE(std::string(format.format) + (corner.h < 0 ? " top-left" : " bottom-right"));
      UseFormat(format.format);
      const Rect label = Label();
      // A few points in from the corner, as a person aims at it.
      const Point at{SInt16(corner.v < 0 ? label.top + 3 : label.bottom - 3),
                     SInt16(corner.h < 0 ? label.left + 3 : label.right - 3)};
      ChooseTool(kAddressButton);
      Headless().PostClick(GlobalOf(at));
      RunPosted();
      ASSERT_EQ(FrameCount(), 1);
      const Rect placed = PlaceOf(0);
      EXPECT_TRUE(Within(placed, label))
          << placed.left << "," << placed.top << " " << placed.right << "," << placed.bottom
          << " in " << label.left << "," << label.top << " " << label.right << "," << label.bottom;
      const SInt16 size = InfoOf(0).size;
      if (format.defaultSize)
        EXPECT_EQ(size, 12);
      else
        EXPECT_LT(size, 12);
      // Moved no further than it must from where it was clicked.
      EXPECT_EQ(placed.left, std::min<int>(at.h, label.right - (placed.right - placed.left)));
      EXPECT_EQ(placed.top, std::min<int>(at.v, label.bottom - (placed.bottom - placed.top)));
      document->SetModified(false);
    }
  }
}

// A chosen address block shows its font and size in the format bar; a size typed there sets
// the block's, which grows with it, Undo and Redo swap it back and forth as for any frame
// attribute, and the size is in the saved file.
TEST_F(MainRoad, TheFormatBarShowsAndSetsAChosenAddressBlocksFontAndSize) {
  DrawFrame(kAddressButton, Point{-50, -90}, Point{50, 90});
  ASSERT_EQ(FrameCount(), 1);
  const FrameInfo before = InfoOf(0);
  ClickWithArrow(Point{80, 0});  // below the label: nothing chosen
  const Rect placed = PlaceOf(0);
  const Point inside{SInt16((placed.top + placed.bottom) / 2),
                     SInt16((placed.left + placed.right) / 2)};
  ChooseTool(kArrowButton);
  Headless().PostClick(GlobalOf(inside));
  RunPosted();
  ASSERT_EQ(document->GetCurrentTool()->GetSelectedCount(), 1);
  Str255 name;
  GetFontName(before.font, name);
  ASSERT_FALSE(PToStd(name).empty());
  EXPECT_EQ(FormatBarText(kFontField), PToStd(name));
  EXPECT_EQ(FormatBarText(kSizeField), std::to_string(before.size));

  TypeIntoFormatBar(kSizeField, "24");
  EXPECT_EQ(InfoOf(0).size, 24);
  EXPECT_EQ(FormatBarText(kSizeField), "24");
  const Rect grown = PlaceOf(0);
  EXPECT_GT(grown.bottom - grown.top, placed.bottom - placed.top);
  EXPECT_GT(grown.right - grown.left, placed.right - placed.left);

  document->ObeyCommand(cmd_Undo, nullptr);
  EXPECT_EQ(InfoOf(0).size, before.size);
  EXPECT_EQ(PlaceOf(0).bottom, placed.bottom) << "the block is measured again";
  EXPECT_EQ(PlaceOf(0).right, placed.right);
  EXPECT_EQ(FormatBarText(kSizeField), std::to_string(before.size));
  document->ObeyCommand(cmd_Undo, nullptr);  // Redo
  EXPECT_EQ(InfoOf(0).size, 24);
  EXPECT_EQ(PlaceOf(0).bottom, grown.bottom);

  FSSpec saved;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Block.lbl", &saved), fnfErr);
  document->DoAESave(saved, FourCC("MVld"));
  document->SetModified(false);
  ASSERT_TRUE(app->CloseLabelDocument());
  app->OpenDocument(saved);
  document = app->GetLabelDocument();
  ASSERT_TRUE(document);
  ASSERT_EQ(FrameCount(), 1);
  EXPECT_EQ(InfoOf(0).size, 24);
  EXPECT_EQ(InfoOf(0).font, before.font);
}

// The quotes the text engine types are the typographic ones (Mac Roman 0xD2 and 0xD3 double,
// 0xD4 and 0xD5 single) while the preferences keep them on, as they are by default; with them
// turned off, none (the straight quote typed stays).
TEST_F(MainRoad, TypedQuotesFollowThePreferences) {
  const struct {
    const char* what;
    SInt16 setting;
    bool typographic;
  } kCases[] = {{"on by default", -1, true}, {"turned off", 0, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<CTesseDoc> fresh;
    if (c.setting >= 0) {
      // Stored as the preferences dialog stores it; a new document takes it.
      TPref pref = document->GetPref();
      pref.smartQuotes = c.setting;
      ASSERT_EQ(SetDocPrefs(pref), noErr);
      fresh = std::make_unique<CTesseDoc>(nullptr);
    }
    CLTxtMng& story = (fresh ? *fresh : *document).GetTextBlocks()->GetLTxtMng();
    char open = '"', close = '"';
    EXPECT_EQ(story.FindQuotes(open, close, 1), c.typographic);
    if (c.typographic) {
      EXPECT_EQ(UInt8(open), 0xD2);
      EXPECT_EQ(UInt8(close), 0xD3);
    }
    open = close = '\'';
    EXPECT_EQ(story.FindQuotes(open, close, 0), c.typographic);
    if (c.typographic) {
      EXPECT_EQ(UInt8(open), 0xD4);
      EXPECT_EQ(UInt8(close), 0xD5);
    }
  }
}

// The print view's sheet at real size (its "1:1" box ticked) scrolls under the wheel and
// follows the hand (Alt and a drag), always within the sheet. The A4 sheet (595 points wide)
// fits across the view, so Shift and the wheel, which scroll sideways, leave it in place.
TEST_F(MainRoad, ThePrintViewsRealSizeSheetScrollsByWheelAndAltDrag) {
  Headless().popUpAnswers.push_back(CTesseAppWnd::kPrintValue);
  ClickInMiddle(*MainWindow().FindPaneByID(FourCC("BtPc")));
  ClickInMiddle(*MainWindow().FindPaneByID(kPreviewScaleControl));
  CDPrintPreview* preview = document->GetPrintPreview();
  ASSERT_TRUE(preview && preview->IsVisible());
  ASSERT_EQ(preview->GetScaleValue(), kPreviewRealSize);
  const SInt32 bottom = preview->GetImageSize().height - preview->GetFrameSize().height;
  ASSERT_GT(bottom, 100) << "842 points high, taller than the view";
  ASSERT_LE(preview->GetImageSize().width, preview->GetFrameSize().width);
  const Point over = InPane(*preview, Point{100, 100});
  const auto at = [&] {
    const SPoint32 position = preview->GetScrollPosition();
    return std::pair<SInt32, SInt32>{position.h, position.v};
  };
  // Three lines toward the user: 3 x 15 pixels down the sheet.
  Headless().PostWheel(over, 3);
  RunPosted();
  EXPECT_EQ(at(), (std::pair<SInt32, SInt32>{0, 45}));
  Headless().PostWheel(over, 2, shiftKey);
  RunPosted();
  EXPECT_EQ(at(), (std::pair<SInt32, SInt32>{0, 45})) << "no room sideways";
  // Past either end the sheet stops at its edge.
  Headless().PostWheel(over, 1000);
  RunPosted();
  EXPECT_EQ(at(), (std::pair<SInt32, SInt32>{0, bottom}));
  Headless().PostWheel(over, -1000);
  RunPosted();
  EXPECT_EQ(at(), (std::pair<SInt32, SInt32>{0, 0}));
  // The hand: the mouse moved 40 pixels up brings the sheet 40 up the view. The button comes
  // up a little later, as a hand lets go, so the sheet sees where the mouse went.
  Headless().PostMouseDown(over, optionKey);
  Headless().PostMouseMove(Point{SInt16(over.v - 20), SInt16(over.h + 10)});
  Headless().PostMouseMove(Point{SInt16(over.v - 40), SInt16(over.h + 25)});
  Headless().PostMouseUp(Point{SInt16(over.v - 40), SInt16(over.h + 25)}, optionKey,
                         TickCount() + 10);
  RunPosted();
  EXPECT_EQ(at(), (std::pair<SInt32, SInt32>{0, 40}));
}

}  // namespace
