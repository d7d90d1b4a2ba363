// What the main window shows after a person's action equals a full redraw of the same state
// (tests/support/ScreenRedraw.h): dialogs that close over a zoomed text, frames aligned, a
// picture cut, a turned text that does not fit, the print view's scale and its record step; and
// the window's title after the first save. Everything is done through the headless window system's
// event queue: menu items, keys, clicks and drags.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/CQWBaseDoc.h"
#include "app/AppRegistration.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "database/BaseTestSupport.h"
#include "database/FieldCatalogue.h"
#include "document/CCurrPage.h"
#include "document/CDPrintPreview.h"
#include "document/CGTxtMng.h"
#include "document/CPrintDoc.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/TDocHeader.h"
#include "frames/CFUndef.h"
#include "frames/FrameInfo.h"
#include "framework/Control.h"
#include "framework/Window.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "platform/PngIO.h"
#include "platform/Scrap.h"
#include "support/DocumentPageModel.h"
#include "support/ScreenRedraw.h"
#include "support/StartedProgramTest.h"
#include "text/CLTxtMng.h"

namespace {

using testsupport::ScreenEqualsFullRedraw;

class ScreenAfterAction : public testsupport::StartedProgramTest<> {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    HeadlessDialogs().fileDialogAnswers.clear();
    doc = Start(kMenuBar | kStartUp, UpperClassRegistrars{&RegisterAllQWClasses}, LaunchOptions{})
              .GetLabelDocument();
    ASSERT_TRUE(doc && doc->GetPageView());
    Headless().inputWanted = [this] { AnswerDialog(); };
  }
  void TearDown() override {
    Headless().inputWanted = nullptr;
    StartedProgramTest::TearDown();
  }
  void RunPosted() {
    StartedProgramTest::RunPosted(5);
    clock_testing::AdvanceTicks(120);  // the next click is no double click
  }
  // A modal dialog waiting for the person is closed with Escape, or with the answer given.
  void AnswerDialog() {
    Window* front = Window::FrontWindow();
    if (!front || front->GetLayer() != kWindowLayerModal) return;
    ++dialogsSeen;
    if (dialogAnswer) {
      auto answer = std::move(dialogAnswer);
      dialogAnswer = nullptr;
      answer(*front);
    } else {
      Headless().PostKey(kEscapeChar, kVKEscape);
    }
  }
  void ToolButton(PaneIDT id) {
    Headless().PostClick(MiddleOf(*MainWindow().FindPaneByID(FourCC("Vie4"))->FindPaneByID(id)));
    RunPosted();
  }
  // A drag over the page from (h, v) points right of and below its middle, by (width, height).
  void Drag(SInt16 h, SInt16 v, SInt16 width, SInt16 height, UInt16 modifiers = 0) {
    const Point from = MiddleOf(*doc->GetPageView(), h, v);
    Headless().PostMouseDown(from, modifiers);
    Headless().PostMouseMove(Point{SInt16(from.v + height / 2), SInt16(from.h + width / 2)});
    Headless().PostMouseUp(Point{SInt16(from.v + height), SInt16(from.h + width)}, modifiers);
    RunPosted();
  }
  void Click(SInt16 h, SInt16 v, UInt16 modifiers = 0) {
    Headless().PostClick(MiddleOf(*doc->GetPageView(), h, v), modifiers);
    RunPosted();
  }
  void Key(UInt8 ch, UInt8 code, UInt16 modifiers = cmdKey) {
    Headless().PostKey(ch, code, modifiers);
    RunPosted();
  }
  void Type(const std::string& text) {
    for (char c : text) Headless().PostKey(UInt8(c), 0);
    RunPosted();
  }
  void Choose(SInt16 menu, SInt16 item) {
    Headless().PostMenuChoice(menu, item);
    RunPosted();
  }
  // The page's first frame, with its rectangle in `r`.
  CFUndef* FirstFrame(Rect& r) {
    CFUndef* frame = doc->GetCurrPage()->GetFrame(0);
    if (frame) frame->GetRect(&r, 0, 0);
    return frame;
  }
  // Where a point of the page lies on the screen.
  Point OnScreen(Point work) {
    return testsupport::GlobalOfWork(*doc, MiddleOf(*doc->GetPageView()), work);
  }
  static SInt16 ItemNamed(SInt16 menuID, const std::string& text) {
    MenuHandle menu = GetMenuHandle(menuID);
    for (SInt16 i = 1; i <= CountMenuItems(menu); ++i)
      if (menu->items[size_t(i - 1)].text == text) return i;
    return 0;
  }
  void Zoom(const std::string& item) { Choose(217, ItemNamed(217, item)); }
  testing::AssertionResult ScreenIsFullRedraw(const std::string& action) {
    return ScreenEqualsFullRedraw(MainWindow(), doc, action);
  }

  // The main window's mode control set to a view (source, label, print) from its pop-up menu.
  void ChooseMode(SInt32 value) {
    Pane* control = MainWindow().FindPaneByID(FourCC("BtPc"));
    ASSERT_TRUE(control);
    Headless().popUpAnswers.push_back(value);
    Headless().PostClick(MiddleOf(*control));
    RunPosted();
    ASSERT_EQ(control->GetValue(), value);
  }

  // The new document saved as "Named.lbl" with File > Save or Ctrl+S; the window's title then.
  std::string TitleAfterFirstSave(bool byKey) {
    HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, dir / "Named.lbl"}});
    if (byKey)
      Key('s', 0x01);
    else
      ChooseMenuCommand(5);
    if (!std::filesystem::exists(dir / "Named.lbl")) return "(not saved)";
    return MainWindow().GetTitle();
  }
  static constexpr SInt16 kFileMenu = 129;
  static constexpr PaneIDT kArrowButton = 51, kTextButton = 52, kRectButton = 54,
                           kPictureButton = 57, kRotateButton = 68;
  CTesseDoc* doc = nullptr;
  int dialogsSeen = 0;
  std::function<void(Window&)> dialogAnswer;
};

// A text frame of two lines at 200 %, the text tool in it: a dialog that opens over it and is
// closed leaves it drawn whole.
TEST_F(ScreenAfterAction, ADialogClosedOverAZoomedTextLeavesItWhole) {
  ToolButton(kTextButton);
  Drag(-100, -40, 200, 80);
  Type("First line\rSecond line");
  Zoom("200%");
  // The frame chosen with the arrow: the caret's blink is no part of the state drawn.
  ToolButton(kArrowButton);
  Click(0, 0);
  ASSERT_EQ(doc->GetCurrentTool()->GetSelectedCount(), 1);
  ASSERT_TRUE(ScreenIsFullRedraw("the zoom to 200 %"));
  // Other… asks modally (Escape closes it); Insert Pages and Help Topics are windows of their
  // own, closed with their close boxes.
  const struct {
    const char* item;
    SInt16 menu;
    CommandT command;
  } kDialogs[] = {
      {"Text > Size > Other…", 251, 0},
      {"View > Insert Pages…", 133, 13406},
      {"Help > Help Topics…", 137, 13604},
  };
  for (const auto& dialog : kDialogs) {
    SCOPED_TRACE(dialog.item);
    const int seen = dialogsSeen;
    if (dialog.command)
      ChooseMenuCommand(dialog.command);
    else
      Choose(dialog.menu, ItemNamed(dialog.menu, "Other…"));
    Window* front = Window::FrontWindow();
    const bool window = front && front != &MainWindow();
    if (window) {
      Headless().PostCloseBox(front->GetSerial());
      RunPosted();
    }
    ASSERT_TRUE(window || dialogsSeen == seen + 1) << "no dialog opened";
    ASSERT_EQ(Window::FrontWindow(), &MainWindow()) << "the dialog stayed open";
    EXPECT_TRUE(ScreenIsFullRedraw(std::string("closing ") + dialog.item));
  }
}

// Text another program copied, pasted with Ctrl+V where the caret stands in a text frame, then
// over all of it: the frame shows the paste at once, not when it is next left.
TEST_F(ScreenAfterAction, TextPastedAtTheCaretIsDrawnAtOnce) {
  ToolButton(kTextButton);
  Drag(-100, -40, 200, 80);
  Type("ab");
  // Another program copies while the program is away.
  app->SuspendResume(false);
  PutForeignScrap({{kScrapFlavorTypeText, "Pasted words"}});
  app->SuspendResume(true);
  Key('v', 0x09);
  ASSERT_EQ(doc->GetTextBlocks()->GetLTxtMng().GetCurrCharPos(), 14) << "nothing was pasted";
  EXPECT_TRUE(ScreenIsFullRedraw("the paste"));
  // Two shorter lines over the whole text, chosen with Ctrl+A: nothing of the longer one stays.
  app->SuspendResume(false);
  PutForeignScrap({{kScrapFlavorTypeText, "x\ry"}});
  app->SuspendResume(true);
  Key('a', 0x00);
  Key('v', 0x09);
  ASSERT_EQ(doc->GetTextBlocks()->GetLTxtMng().GetCurrParag(), 1) << "the lines were not pasted";
  EXPECT_TRUE(ScreenIsFullRedraw("the paste over the whole text"));
}

// Two rectangles aligned by their left edges from Object > Align…: nothing of their old places
// stays on the screen.
TEST_F(ScreenAfterAction, AlignedFramesLeaveNothingOfTheirOldPlaces) {
  ToolButton(kRectButton);
  Drag(-120, -60, 60, 40);
  ToolButton(kRectButton);
  Drag(20, 20, 80, 30);
  ToolButton(kArrowButton);
  Key('a', 0x00);
  ASSERT_EQ(doc->GetCurrentTool()->GetSelectedCount(), 2);
  ChooseMenuCommand(13114);
  Window* align = Window::FrontWindow();
  ASSERT_TRUE(align && align->GetTitle() == "Align") << "no Align dialog";
  Headless().PostClick(MiddleOf(*align->FindPaneByID(4)));  // Left Edges
  Headless().PostClick(MiddleOf(*align->FindPaneByID(1)));  // OK
  RunPosted();
  ASSERT_NE(Window::FrontWindow(), align) << "the Align dialog stayed open";
  Rect first, second;
  doc->GetCurrPage()->GetFrame(0)->GetRect(&first, 0, 0);
  doc->GetCurrPage()->GetFrame(1)->GetRect(&second, 0, 0);
  ASSERT_EQ(first.left, second.left) << "the frames were not aligned";
  EXPECT_TRUE(ScreenIsFullRedraw("Align"));
}

// A picture frame cut with Ctrl+X leaves no copy of it anywhere in the window, in any of the
// three views; the sheet preview of the left column is drawn with a plain pen whatever pane was
// drawn before it.
TEST_F(ScreenAfterAction, ACutPictureLeavesNoCopyInAnyView) {
  PixelImage image{40, 30, std::vector<uint32_t>(1200, 0xFF2060C0u)};
  ASSERT_EQ(WritePng((dir / "Blue.png").string(), image), noErr);
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, dir / "Blue.png"}});
  ToolButton(kPictureButton);
  Drag(-60, -40, 120, 90);
  ASSERT_EQ(doc->GetCurrPage()->GetFrameCount(), 1) << "no picture frame";
  EXPECT_TRUE(ScreenIsFullRedraw("drawing the picture frame"));
  ToolButton(kArrowButton);
  Click(0, 5);
  Key('x', 0x07);
  ASSERT_EQ(doc->GetCurrPage()->GetFrameCount(), 0) << "the picture was not cut";
  EXPECT_TRUE(ScreenIsFullRedraw("cutting the picture in label view"));
  ChooseMode(CTesseAppWnd::kPrintValue);
  EXPECT_TRUE(ScreenIsFullRedraw("the print view"));
  ChooseMode(CTesseAppWnd::kSourceValue);
  EXPECT_TRUE(ScreenIsFullRedraw("the source view"));
  ChooseMode(CTesseAppWnd::kLabelValue);
  EXPECT_TRUE(ScreenIsFullRedraw("the label view again"));
}

// The first save of a new document, from the File menu or by key, names the window after the
// file it chose.
TEST_F(ScreenAfterAction, TheFirstSaveFromTheMenuNamesTheWindow) {
  EXPECT_EQ(TitleAfterFirstSave(false), "Moravella Labels : Named.lbl");
}
TEST_F(ScreenAfterAction, TheFirstSaveByKeyNamesTheWindow) {
  EXPECT_EQ(TitleAfterFirstSave(true), "Moravella Labels : Named.lbl");
}

// A centred text whose frame was narrowed, saved and opened again is drawn on the frame's new
// width; the left column's caption takes the file's name and keeps nothing of the name before
// (a glyph of which reached past the caption's frame).
TEST_F(ScreenAfterAction, ANarrowedCentredTextOpensOnItsNewWidth) {
  ToolButton(kTextButton);
  Drag(-150, -30, 300, 40);
  Type("Centred words");
  Choose(261, 2);  // Text > Alignment > Center
  ToolButton(kArrowButton);
  Click(0, -10);
  Rect r{};
  CFUndef* frame = FirstFrame(r);
  ASSERT_TRUE(frame);
  // The right edge's handle dragged 150 pixels to the left.
  const Point handle = OnScreen(Point{SInt16((r.top + r.bottom) / 2), r.right});
  Headless().PostMouseDown(handle);
  Headless().PostMouseMove(Point{handle.v, SInt16(handle.h - 75)});
  Headless().PostMouseUp(Point{handle.v, SInt16(handle.h - 150)});
  RunPosted();
  Rect narrowed;
  frame->GetRect(&narrowed, 0, 0);
  ASSERT_LT(narrowed.right - narrowed.left, (r.right - r.left) * 3 / 4)
      << "the frame was not narrowed";
  EXPECT_TRUE(ScreenIsFullRedraw("narrowing the frame"));

  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, dir / "Centred.lbl"}});
  Key('s', 0x01);
  ASSERT_TRUE(std::filesystem::exists(dir / "Centred.lbl"));
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, dir / "Centred.lbl"}});
  UpdateMenus();
  ChooseMenuCommand(CTesseApp::kOpenCommand);
  doc = app->GetLabelDocument();
  ASSERT_TRUE(doc && doc->HasFile()) << "the document did not open";
  EXPECT_TRUE(ScreenIsFullRedraw("opening the saved document"));
}

// "1:1" ticked in the print view, then the label view and the print view again: the box shows
// the scale the sheet is drawn at, and the screen is a full redraw.
TEST_F(ScreenAfterAction, TheRealSizeBoxFollowsTheSheetBackInThePrintView) {
  ChooseMode(CTesseAppWnd::kPrintValue);
  auto* realSize = dynamic_cast<Control*>(MainWindow().FindPaneByID(306));
  ASSERT_TRUE(realSize && realSize->IsVisible());
  Headless().PostClick(MiddleOf(*realSize));
  RunPosted();
  ASSERT_EQ(realSize->GetValue(), 1);
  CDPrintPreview* preview = doc->GetPrintPreview();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->GetScaleValue(), kPreviewRealSize);
  ChooseMode(CTesseAppWnd::kLabelValue);
  ChooseMode(CTesseAppWnd::kPrintValue);
  EXPECT_EQ(realSize->GetValue(), preview->GetScaleValue() == kPreviewRealSize ? 1 : 0);
  EXPECT_TRUE(ScreenIsFullRedraw("entering the print view again"));
}

// A text frame too short for its line, then turned: each step leaves the screen as a full
// redraw draws it.
TEST_F(ScreenAfterAction, ATextTooShortForItsLineIsDrawnAsARedrawWhenTurned) {
  ToolButton(kTextButton);
  Drag(-100, -30, 200, 40);
  Type("Overflowing words");
  ToolButton(kArrowButton);
  Click(0, -20);
  // Pulled up to less than a line.
  Rect r{};
  CFUndef* frame = FirstFrame(r);
  ASSERT_TRUE(frame);
  const Point handle = OnScreen(Point{r.bottom, SInt16((r.left + r.right) / 2)});
  Headless().PostMouseDown(handle);
  Headless().PostMouseUp(Point{SInt16(handle.v - (r.bottom - r.top) + 6), handle.h});
  RunPosted();
  ASSERT_TRUE(ScreenIsFullRedraw("shortening the frame"));
  ToolButton(kRotateButton);
  Drag(80, 0, 0, 60);
  FrameInfo info;
  frame->GetFrameInfo(info);
  ASSERT_NE(info.geometry.angle, 0) << "the frame was not turned";
  EXPECT_TRUE(ScreenIsFullRedraw("turning the frame"));
}

// A record step in the print view draws the labels again and nothing else: the window shows
// changed no more than the area of the sheet's label positions (and the button the key
// pushes), and then equals a full redraw.
// The sheet of 2 x 3 address labels is filled from a database of 40 records, and stepped twice
// by the right arrow (the first step enables the previous button, which draws itself).
TEST_F(ScreenAfterAction, ARecordStepInThePrintViewRedrawsOnlyTheLabels) {
  std::string error;
  auto sheet = testsupport::BuildDocument(
      "format Address 189 72 36 13.5 0 9 2 3 1 0\nframe 13 2 6 44 185 address=3,4/7/8,9,10\n",
      &error);
  ASSERT_TRUE(sheet) << error;
  FSSpec spec;
  FSMakeFSSpecFromPath(dir / "Sheet.lbl", &spec);
  sheet->DoAESave(spec, kLabelDocMagic);
  sheet.reset();
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, dir / "Sheet.lbl"}});
  UpdateMenus();
  ChooseMenuCommand(CTesseApp::kOpenCommand);
  doc = app->GetLabelDocument();
  ASSERT_TRUE(doc && doc->HasFile()) << "the sheet did not open";

  ChooseMode(CTesseAppWnd::kSourceValue);
  // The new database's name typed into the dialog that asks it.
  dialogAnswer = [](Window&) {
    for (char c : std::string("Office\r")) Headless().PostKey(UInt8(c), c == '\r' ? kVKReturn : 0);
  };
  Choose(kFileMenu, ItemNamed(kFileMenu, "New Database"));
  auto* base = dynamic_cast<CQWBaseDoc*>(app->GetBaseDocument());
  ASSERT_TRUE(base) << "no database";
  CQWBase& records = *base->GetBase();
  records.BeginAppends();
  for (int i = 0; i < 40; ++i) {
    CQWRecord& r = records.Current();
    r.Erase();
    basetest::SetField(r, kFieldLastName, "Family" + std::to_string(100 + i));
    basetest::SetField(r, kFieldFirstName, "Given" + std::to_string(i));
    r.SetFlags(UInt8(r.GetFlags() & ~(kRecordGrown | kRecordChanged | kRecordEmpty)));
    ASSERT_NE(records.Append(false, false), -1);
  }
  ASSERT_EQ(records.EndAppends(), noErr);

  ChooseMode(CTesseAppWnd::kPrintValue);
  CDPrintPreview* preview = doc->GetPrintPreview();
  ASSERT_TRUE(preview && preview->getPreviewDBTarget() == kSourceDatabase);
  Key(kRightArrowChar, kVKRightArrow, 0);
  ASSERT_EQ(preview->GetFirstRecord(), 7) << "the first step did not go to the next sheet";
  Headless().presented.clear();
  Key(kRightArrowChar, kVKRightArrow, 0);
  ASSERT_EQ(preview->GetFirstRecord(), 13) << "the second step did not go to the next sheet";

  // The label positions' area in the window.
  Rect labels{};
  for (SInt16 row = 0; row < 3; ++row)
    for (SInt16 column = 0; column < 2; ++column) {
      Rect r;
      preview->OffsetLabelRect(&r, column, row);
      Point topLeft{r.top, r.left}, bottomRight{r.bottom, r.right};
      preview->LocalToPortPoint(topLeft);
      preview->LocalToPortPoint(bottomRight);
      const Rect port{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
      if (EmptyRect(&labels))
        labels = port;
      else
        UnionRect(&labels, &port, &labels);
    }
  Rect pane;
  preview->CalcPortFrameRect(pane);
  ASSERT_LT((labels.bottom - labels.top) * (labels.right - labels.left),
            (pane.bottom - pane.top) * (pane.right - pane.left) / 2)
      << "the labels fill the preview: the test would tell nothing";
  // The next button the arrow pushes shows itself pressed and let go.
  Rect button;
  MainWindow().FindPaneByID(kPreviewNextButton)->CalcPortFrameRect(button);
  const auto inside = [](const Rect& r, const Rect& area) {
    Rect common;
    return SectRect(&r, &area, &common) && EqualRect(&common, &r);
  };
  const std::vector<Rect>& shown = Headless().presented[MainWindow().GetSerial()];
  ASSERT_FALSE(shown.empty()) << "the step showed nothing";
  for (const Rect& r : shown)
    EXPECT_TRUE(inside(r, labels) || inside(r, button))
        << "shown (" << r.top << ", " << r.left << ", " << r.bottom << ", " << r.right
        << ") beyond the labels (" << labels.top << ", " << labels.left << ", " << labels.bottom
        << ", " << labels.right << ")";
  EXPECT_TRUE(ScreenIsFullRedraw("a record step in the print view"));
}

}  // namespace
