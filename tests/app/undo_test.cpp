// Undo takes back the last thing a person did, through the main window's event queue: a format
// from the format bar is a step of its own that keeps the typed text, either desktop redo key
// brings it back, and a save or a print between a step and its Undo changes nothing of either. What
// counts is what the saved file holds. Headless, with preferences, data and temporary folders of
// the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/AllClasses.h"
#include "app/CTesseApp.h"
#include "document/CCurrPage.h"
#include "document/CGTxtMng.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "support/DocumentPageModel.h"
#include "support/FrameDumpLine.h"
#include "support/StartedProgramTest.h"
#include "support/TestSupport.h"
#include "tools/CSimplePalette.h"
#include "tools/CTools.h"

namespace fs = std::filesystem;

namespace {

class UndoSession : public testsupport::StartedProgramTest<> {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    document = Start(kMenuBar, UpperClassRegistrars{}).GetLabelDocument();
    ASSERT_TRUE(document && document->GetPageView());
    // The file the saves go to; Ctrl+S saves over it from then on.
    FSSpec spec;
    ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Honey.lbl", &spec), fnfErr);
    document->DoAESave(spec, FourCC("MVld"));
  }
  // The global point at `offset` from a pane's top left corner.
  static Point InPane(const Pane& pane, Point offset) {
    Rect frame;
    pane.CalcPortFrameRect(frame);
    Point at{SInt16(frame.top + offset.v), SInt16(frame.left + offset.h)};
    pane.GetWindow()->PortToGlobalPoint(at);
    return at;
  }
  static Point Middle(const Pane& pane) {
    return InPane(
        pane, Point{SInt16(pane.GetFrameSize().height / 2), SInt16(pane.GetFrameSize().width / 2)});
  }
  // The middle of the page view, where the label is, moved by `offset`.
  Point OnLabel(Point offset) {
    const Point middle = Middle(*document->GetPageView());
    return Point{SInt16(middle.v + offset.v), SInt16(middle.h + offset.h)};
  }
  void ChooseTool(PaneIDT button) {
    Headless().PostClick(Middle(*MainWindow().FindPaneByID(FourCC("Vie4"))->FindPaneByID(button)));
    RunPosted();
  }
  // The mouse pressed at `from` on the label, moved there in four steps and let go at `to`;
  // then a pause, so that the next press is no double click.
  void Drag(Point from, Point to) {
    Headless().PostMouseDown(OnLabel(from));
    for (int i = 1; i <= 4; ++i)
      Headless().PostMouseMove(OnLabel(Point{SInt16(from.v + (to.v - from.v) * i / 4),
                                             SInt16(from.h + (to.h - from.h) * i / 4)}));
    Headless().PostMouseUp(OnLabel(to));
    RunPosted();
    clock_testing::AdvanceTicks(100);
  }
  void Key(char c, UInt16 modifiers) {
    Headless().PostKey(UInt8(c), 0, modifiers);
    RunPosted();
  }
  void Type(const std::string& text) {
    for (char c : text) Headless().PostKey(UInt8(c), 0);
    RunPosted();
  }
  // A click on pane `id` of the text format bar.
  void ClickOnFormatBar(PaneIDT id) {
    TTools bar;
    ASSERT_TRUE(CTools::FindToolFromID(kFormatBar, &bar));
    Pane* pane = bar.view->FindPaneByID(id);
    ASSERT_TRUE(pane && pane->IsVisible());
    Headless().PostClick(Middle(*pane));
    RunPosted();
  }
  // The size typed into the emptied size field of the format bar, with Return.
  void SizeFromTheBar(const std::string& size) {
    ClickOnFormatBar(kSizeField);
    for (int i = 0; i < 3; ++i) {
      Headless().PostKey(kBackspaceChar, kVKDelete);
      Headless().PostKey(kDeleteChar, kVKForwardDelete);
    }
    Type(size + "\r");
  }
  // The Edit menu's Undo item as the menu shows it now.
  static std::string UndoItemText() {
    UpdateMenus();
    MenuHandle edit = GetMenuHandle(130);
    for (SInt16 item = 1; item <= CountMenuItems(edit); ++item)
      if (MenuItemCommand(130, item) == cmd_Undo) {
        Str255 text;
        GetMenuItemText(edit, item, text);
        return PToStd(text);
      }
    return "(no Undo item)";
  }
  // Ctrl+S, then the first frame of the saved file as edit_page dumps it, and the count of
  // stories the file holds as "stories=N".
  std::string SaveAndReadBack() {
    Key('s', cmdKey);
    // A copy, as the program keeps its own file open.
    const fs::path copy = dir / "Read back.lbl";
    fs::copy_file(dir / "Honey.lbl", copy, fs::copy_options::overwrite_existing);
    std::string error;
    std::unique_ptr<CTesseDoc> saved = testsupport::LoadDocument(copy.string(), &error);
    if (!saved) return "the saved file does not open: " + error;
    CCurrPage& page = *saved->GetCurrPage();
    if (page.GetFrameCount() != 1) return "frames saved: " + std::to_string(page.GetFrameCount());
    return testsupport::DumpedFrameLine(*page.GetFrame(0), saved->GetState().pageSlot[0]) +
           " stories=" + std::to_string(saved->GetTextBlocks()->GetCount());
  }
  // The first frame of the window's page as edit_page dumps it.
  std::string LiveLine() {
    CCurrPage& page = *document->GetCurrPage();
    if (page.GetFrameCount() < 1) return "no frame";
    return testsupport::DumpedFrameLine(*page.GetFrame(0), document->GetState().pageSlot[0]);
  }
  // A key of a dumped frame line, "v=12" for "v".
  static std::string Field(const std::string& line, const std::string& key) {
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) return "(no " + key + ")";
    return line.substr(at + 1, line.find(' ', at + 1) - at - 1);
  }

  static constexpr PaneIDT kArrowButton = 51, kTextButton = 52, kRectButton = 54;
  static constexpr SInt32 kFormatBar = 2;
  static constexpr PaneIDT kSizeField = 3, kBoldButton = 5;
  CTesseDoc* document = nullptr;
};

// Typing, then two formats of the whole text from the format bar, size 10 and bold: each Undo
// or Redo takes back or brings back the bold alone, whichever key a person uses, and survives
// the save that follows it. The runs read START:LENGTH:FONT:SIZE:FACE, -1 for the sheet's value;
// a run's length counts the paragraph's end.
TEST_F(UndoSession, AFormatIsAStepOfItsOwnThatEitherRedoKeyBringsBack) {
  ChooseTool(kTextButton);
  Drag(Point{-30, -100}, Point{30, 100});
  Type("Bio-Honig");
  Key('a', cmdKey);
  SizeFromTheBar("10");
  ClickOnFormatBar(kBoldButton);
  ASSERT_EQ(UndoItemText(), "Undo Change");
  const std::string bold = "runs=0:10:-1:10:1", plain = "runs=0:10:-1:10:-1";
  ASSERT_EQ(Field(SaveAndReadBack(), "runs"), bold);

  const struct {
    const char* keys;
    char key;
    UInt16 modifiers;
    std::string runs, item;
  } kSteps[] = {
      {"Ctrl+Z", 'z', cmdKey, plain, "Redo Change"},
      {"Shift+Ctrl+Z", 'Z', cmdKey | shiftKey, bold, "Undo Change"},
      {"Ctrl+Z", 'z', cmdKey, plain, "Redo Change"},
      {"Ctrl+Y", 'y', cmdKey, bold, "Undo Change"},
      {"Ctrl+Y with nothing to redo does nothing", 'y', cmdKey, bold, "Undo Change"},
      {"Shift+Ctrl+Z with nothing to redo does nothing", 'Z', cmdKey | shiftKey, bold,
       "Undo Change"},
      {"Ctrl+Z", 'z', cmdKey, plain, "Redo Change"},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.keys);
    Key(step.key, step.modifiers);
    EXPECT_EQ(UndoItemText(), step.item);
    const std::string line = SaveAndReadBack();
    EXPECT_EQ(Field(line, "text"), "text=\"Bio-Honig\"");
    EXPECT_EQ(Field(line, "runs"), step.runs);
    EXPECT_EQ(Field(line, "stories"), "stories=1") << "the copy kept for undo is no story";
    EXPECT_EQ(UndoItemText(), step.item) << "after the save";
  }
}

// Typing after a format starts a run of its own: Undo takes back the new text and keeps the
// format; typing is one step however long.
TEST_F(UndoSession, TypingAfterAFormatIsUndoneWithoutTheFormat) {
  ChooseTool(kTextButton);
  Drag(Point{-30, -100}, Point{30, 100});
  Type("Bio");
  Key('a', cmdKey);
  ClickOnFormatBar(kBoldButton);
  Headless().PostKey(kRightArrowChar, kVKRightArrow);  // the caret after the text
  Type("Honig");
  ASSERT_EQ(UndoItemText(), "Undo Typing");
  Key('z', cmdKey);
  const std::string line = SaveAndReadBack();
  EXPECT_EQ(Field(line, "text"), "text=\"Bio\"");
  EXPECT_EQ(Field(line, "runs"), "runs=0:4:-1:-1:1");
}

// A frame moved with the arrow, then saved, or saved as PostScript, which prints every page:
// Undo still puts it back where it was and Redo moves it again, in the window and, after a
// save, in the file saved next. Each row ends undone, with the frame where it was drawn.
TEST_F(UndoSession, AMoveBeforeASaveOrAPrintIsStillUndone) {
  ChooseTool(kRectButton);
  Drag(Point{-30, -60}, Point{30, 60});
  ChooseTool(kArrowButton);
  const std::string drawn = LiveLine();
  const struct {
    const char* between;
    std::function<void()> act;
    bool fileSaved;
  } kRows[] = {
      {"nothing", [] {}, false},
      {"Ctrl+S", [&] { Key('s', cmdKey); }, true},
      {"Save As PostScript",
       [&] {
         HeadlessDialogs().fileDialogAnswers.push_back({{2}, {true, dir / "Sheet.ps"}});
         ChooseMenuCommand(cmd_SaveAs);
         ASSERT_TRUE(fs::exists(dir / "Sheet.ps"));
       },
       false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.between);
    Headless().PostClick(OnLabel(Point{-30, -30}));  // on its top side, between two handles
    RunPosted();
    clock_testing::AdvanceTicks(100);
    ASSERT_EQ(document->GetCurrentTool()->GetSelectedCount(), 1);
    Drag(Point{-30, -30}, Point{10, 20});  // the top side taken 40 down and 50 right
    const std::string moved = LiveLine();
    ASSERT_NE(Field(moved, "v"), Field(drawn, "v"));
    ASSERT_NE(Field(moved, "h"), Field(drawn, "h"));
    ASSERT_EQ(Field(moved, "height"), Field(drawn, "height")) << "moved, not resized";
    row.act();
    ASSERT_EQ(UndoItemText(), "Undo Move");

    Key('z', cmdKey);
    EXPECT_EQ(Field(LiveLine(), "v"), Field(drawn, "v"));
    EXPECT_EQ(Field(LiveLine(), "h"), Field(drawn, "h"));
    EXPECT_EQ(UndoItemText(), "Redo Move");
    if (row.fileSaved) {
      const std::string saved = SaveAndReadBack();
      EXPECT_EQ(Field(saved, "v"), Field(drawn, "v"));
      EXPECT_EQ(Field(saved, "h"), Field(drawn, "h"));
    }
    Key('y', cmdKey);
    EXPECT_EQ(Field(LiveLine(), "v"), Field(moved, "v"));
    EXPECT_EQ(Field(LiveLine(), "h"), Field(moved, "h"));
    if (row.fileSaved) {
      const std::string saved = SaveAndReadBack();
      EXPECT_EQ(Field(saved, "v"), Field(moved, "v"));
      EXPECT_EQ(Field(saved, "h"), Field(moved, "h"));
    }
    Key('z', cmdKey);
    ASSERT_EQ(Field(LiveLine(), "v"), Field(drawn, "v"));
  }
}

}  // namespace
