// The label-type editor and list, headless: units, arrows, the radius and the shape, the checks
// on OK, the custom formats file (written and read with Python's struct) listed, chosen, edited
// and written back, and damaged or unreadable files left as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "InspectorDocumentFixture.h"
#include "document/DocumentDialogs.h"
#include "foundation/CDBLabel.h"
#include "foundation/CLabelListBox.h"
#include "foundation/NumericFields.h"
#include "framework/AlertPresenter.h"
#include "framework/Control.h"
#include "inspectors/CLabelList.h"
#include "inspectors/CLabelType.h"
#include "platform/Files.h"
#include "platform/Sound.h"

namespace {

using inspectortest::InspectorDocument;

// The same script writes the formats file and dumps it, so the expected text in these tests does
// not depend on the C++ reader and writer being tested.
std::string FormatsScript() { return testsupport::TestData("label_formats.py").string(); }

// Builds a format that passes the checks on OK when the label itself fits the paper: one column
// and row, 36-point margins and 18-point gaps. Lengths are in points whatever the unit, which only
// picks how the editor shows them. The corner radius is left as TLabel sets it.
TLabel Format(const char* name, double width, double height, SInt16 unit = 1) {
  TLabel label;
  StdToP(name, label.name);
  label.width = width;
  label.height = height;
  label.topMargin = label.leftMargin = 36;
  label.verticalGap = label.horizontalGap = 18;
  label.columns = label.rows = 1;
  label.unit = unit;
  label.shape = kLabelRectangle;
  return label;
}

// Points the custom formats file into a temporary folder for each test. Input is posted first and
// handled later, by the dialog's own event loop or by RunInput, so a test must queue every key and
// click a dialog needs, including those that close it, before the call that opens it.
class LabelTypes : public InspectorDocument {
 protected:
  // The alert record outlives a single test, so it is emptied here; otherwise the counts of shown
  // alerts would include earlier ones. fnfErr is accepted because the file does not exist yet, and
  // the tests need only a spec that names where it will be.
  void SetUp() override {
    InspectorDocument::SetUp();
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.clear();
    file = dir / "Custom Labels";
    FSSpec spec;
    const OSErr made = FSMakeFSSpecFromPath(file, &spec);
    ASSERT_TRUE(made == noErr || made == fnfErr) << made;
    SetCustomFormatsFile(&spec);
  }
  // Drops the override first, so that no later code is left pointed at a file in this test's
  // folder.
  void TearDown() override {
    SetCustomFormatsFile(nullptr);
    InspectorDocument::TearDown();
  }
  // Writes the file with Python's struct, one "NAME,W,H,TOP,LEFT,VGAP,HGAP,COLS,ROWS,UNITS,
  // RADIUS,SHAPE" a record.
  void WriteFormats(const std::vector<std::string>& records) {
    // Each record is wrapped in single quotes for the shell, so a record must not contain an
    // apostrophe.
    std::string command = "python3 '" + FormatsScript() + "' write '" + file.string() + "'";
    for (const std::string& r : records) command += " '" + r + "'";
    ASSERT_EQ(testsupport::RunCommand(command), 0);
  }
  // Returns one line per record, in file order and with the same fields as WriteFormats takes, so
  // a test can compare order and content in one string.
  std::string DumpFormats() {
    std::string out;
    testsupport::RunCommand("python3 '" + FormatsScript() + "' dump '" + file.string() + "'",
                            &out);
    return out;
  }
  // Opens the editor without its modal loop, so a test can send it messages directly and read it
  // back with GetData. The caller deletes the window. A null return means the layout did not
  // produce a CLabelType.
  CLabelType* OpenEditor(const TLabel& label) {
    auto* editor = dynamic_cast<CLabelType*>(Window::CreateWindow(kLabelTypeLayout, &app));
    EXPECT_TRUE(editor);
    if (!editor) return nullptr;
    editor->Show();
    editor->SetData(label);
    return editor;
  }
  // Reads the number as the field shows it, in the chosen unit and not in points: a 144-point
  // width reads 2 in inches.
  static double Shown(Window* w, PaneIDT id) { return w->FindPane<CFloatField>(id)->GetFloat(1); }
  // Measures the pane in a throwaway window, because the dialog that will get the click is not
  // open yet. Half the pane's width and height are then passed to LayoutPoint as the offset inside
  // that pane.
  Point Center(ResIDT layoutID, PaneIDT id) {
    Window* w = Window::CreateWindow(layoutID, &app);
    Rect r{};
    w->FindPaneByID(id)->CalcPortFrameRect(r);
    delete w;
    return LayoutPoint(layoutID, id, SInt16((r.right - r.left) / 2), SInt16((r.bottom - r.top) / 2));
  }
  // Only queues the click; it takes effect once a dialog with this layout runs and reads its
  // events.
  void ClickButton(ResIDT layoutID, PaneIDT id) { Headless().PostClick(Center(layoutID, id)); }
  static void PressKey(char c) { Headless().PostKey(UInt8(c), 0); }

  testsupport::TempDir dir;
  std::filesystem::path file;
};

// The blank format has no name or sizes of its own, so what GetData returns here are the editor's
// defaults: 144 points wide, margins of 36 and gaps of 18, shown in inches as 2, 0.5 and 0.25.
TEST_F(LabelTypes, ABlankFormatOpensOnTheDefaultsAndUnitsOnlyChangeHowLengthsShow) {
  CLabelType* editor = OpenEditor(TLabel{});
  ASSERT_TRUE(editor);
  TLabel shown;
  editor->GetData(&shown);
  EXPECT_EQ(PToStd(shown.name), "NewName");
  EXPECT_EQ(Shown(editor, CLabelType::kWidth), 2);  // 144 points in inches
  EXPECT_EQ(Shown(editor, CLabelType::kTopMargin), 0.5);
  EXPECT_EQ(Shown(editor, CLabelType::kVerticalGap), 0.25);
  EXPECT_EQ(shown.columns, 1);
  EXPECT_EQ(shown.unit, 1);
  delete editor;

  editor = OpenEditor(Format("Metric", 144, 72, 3));
  // Unit 3 shows centimetres, so 144 points appear as about 5.085; the tolerance allows for the
  // field's rounding.
  EXPECT_NEAR(Shown(editor, CLabelType::kWidth), 144 / 28.3168, 0.001);
  // Changing the pop-up must convert from the stored points. Converting the rounded centimetre
  // text instead would miss the exact 2 and 144 expected below.
  editor->FindPaneByID(CLabelType::kUnits)->SetValue(1);  // to inches
  EXPECT_EQ(Shown(editor, CLabelType::kWidth), 2);
  editor->GetData(&shown);
  EXPECT_EQ(shown.width, 144);  // exact, though centimetres showed it rounded
  EXPECT_EQ(shown.unit, 1);
  delete editor;
}

TEST_F(LabelTypes, AnArrowClickMovesALengthByOnePointInEveryUnit) {
  for (SInt16 unit : {1, 2, 3, 4}) {
    CLabelType* editor = OpenEditor(Format("Steps", 144, 72, unit));
    // The arrow message carries a pointer to a signed pane ID: positive steps that field up,
    // negative steps it down.
    SInt32 up = CLabelType::kWidth, down = -CLabelType::kHeight, fewer = -CLabelType::kColumns;
    editor->ListenToMessage(CLabelType::kArrowMessage, &up);
    editor->ListenToMessage(CLabelType::kArrowMessage, &down);
    editor->ListenToMessage(CLabelType::kArrowMessage, &fewer);  // stays at 1 column
    TLabel back;
    editor->GetData(&back);
    // 144 goes up to 145 and 72 down to 71 in each unit. The small tolerance covers floating-point
    // error from the unit conversion, while a step of one displayed unit, such as 72 points in
    // inches, would fail.
    EXPECT_NEAR(back.width, 145, 1e-9) << "unit " << unit;
    EXPECT_NEAR(back.height, 71, 1e-9) << "unit " << unit;
    EXPECT_EQ(back.columns, 1);
    delete editor;
  }
}

TEST_F(LabelTypes, TheShapePopUpDecidesAndARadiusOfHalfTheLargerSideMakesAnOval) {
  // An untouched rectangle stays one, with its radius controls off.
  CLabelType* editor = OpenEditor(Format("Plain", 144, 72));
  TLabel back;
  editor->GetData(&back);
  EXPECT_EQ(back.shape, kLabelRectangle);
  EXPECT_FALSE(editor->FindPaneByID(CLabelType::kRadius)->IsEnabled());
  // Rounded: the radius runs 0 to 72 (half of 144); 71 stays rounded, 72 makes an oval.
  editor->FindPaneByID(CLabelType::kShape)->SetValue(kLabelRoundRect);
  EXPECT_TRUE(editor->FindPaneByID(CLabelType::kRadius)->IsEnabled());
  auto* range = editor->FindPane<Control>(CLabelType::kRadiusRange);
  // The limit comes from the larger side, 144 / 2 = 72, not from the height, which would give 36.
  EXPECT_EQ(range->GetMaxValue(), 72);
  // The radius starts at 0, so 71 one-point steps stop just below the limit, the last value that
  // is still a rounded rectangle.
  for (SInt32 steps = 0; steps < 71; ++steps) {
    SInt32 up = CLabelType::kRadius;
    editor->ListenToMessage(CLabelType::kArrowMessage, &up);
  }
  editor->GetData(&back);
  EXPECT_EQ(back.cornerRadius, 71);
  EXPECT_EQ(back.shape, kLabelRoundRect);
  SInt32 up = CLabelType::kRadius;
  // The 72nd step reaches half the larger side, and the shape turns to an oval without the pop-up
  // being touched.
  editor->ListenToMessage(CLabelType::kArrowMessage, &up);
  editor->GetData(&back);
  EXPECT_EQ(back.cornerRadius, 72);
  EXPECT_EQ(back.shape, kLabelOval);
  // Back to a rectangle: kept, whatever the radius.
  editor->FindPaneByID(CLabelType::kShape)->SetValue(kLabelRectangle);
  editor->GetData(&back);
  EXPECT_EQ(back.shape, kLabelRectangle);
  EXPECT_FALSE(editor->FindPaneByID(CLabelType::kRadius)->IsEnabled());
  delete editor;
}

TEST_F(LabelTypes, OkRefusesAFormatNoSheetCanHoldAndSelectsTheField) {
  // One refused entry: the field to type into, the text in inches or as a count, and a fragment
  // the alert must contain.
  struct Case {
    PaneIDT field;
    const char* typed;
    const char* word;  // the message names the field
  };
  // A width of 500 inches would overrun the paper too, so the single alert naming 32767 shows that
  // the 16-bit limit is reported ahead of the paper check.
  const Case cases[] = {{CLabelType::kColumns, "0", "column"},
                        {CLabelType::kRows, "0", "row"},
                        {CLabelType::kWidth, "0", "width"},
                        {CLabelType::kHeight, "-1", "height"},
                        // 500 in = 36000 points, past the 16-bit page
                        {CLabelType::kWidth, "500", "32767"},
                        // Letter is 612 x 792 points: 36 + 9 x 72 = 684 across
                        {CLabelType::kWidth, "9", "paper"},
                        // 36 + 50 x 144 + 49 x 18 = 8118 across
                        {CLabelType::kColumns, "50", "paper"},
                        // 36 + 11 x 72 + 10 x 18 = 1008 down
                        {CLabelType::kRows, "11", "paper"}};
  for (const Case& c : cases) {
    HeadlessAlerts().shown.clear();
    TLabel label = Format("Kept", 144, 72);
    // The typing, Return and Escape are all queued here and used up by the dialog below. Escape is
    // needed because a refused OK leaves the editor open, waiting for more input.
    TypeInto(kLabelTypeLayout, c.field, c.typed);
    PressReturn();  // refused: an alert, the editor stays
    PressEscape();
    // msg_Cancel proves that Return did not close the editor; had the format been accepted, the
    // result would be msg_OK.
    EXPECT_EQ(DocumentDialogs::DialogLabelType(&app, &label, kLabelTypeEdit), msg_Cancel);
    ASSERT_EQ(HeadlessAlerts().shown.size(), 1u) << c.word;
    EXPECT_NE(HeadlessAlerts().shown[0].text.find(c.word), std::string::npos)
        << HeadlessAlerts().shown[0].text;
  }
}

// The boundary of the paper check: a total equal to the paper's width passes. Only the left margin
// is counted, and a single column adds no gap.
TEST_F(LabelTypes, AFormatThatExactlyFillsThePaperIsTaken) {
  TLabel label = Format("Full", 144, 72);
  TypeInto(kLabelTypeLayout, CLabelType::kWidth, "8");  // 36 + 8 x 72 = 612, Letter's width
  PressReturn();
  EXPECT_EQ(DocumentDialogs::DialogLabelType(&app, &label, kLabelTypeEdit), msg_OK);
  EXPECT_TRUE(HeadlessAlerts().shown.empty());
  // On OK the edited format is written back into the caller's label, in points: 8 x 72 = 576.
  EXPECT_EQ(label.width, 576);
}

// Command 12914 runs the editor on the document's own format, so its input is queued before the
// command is sent. Only the column count is typed, and the other fields must come through
// unchanged.
TEST_F(LabelTypes, TheDocumentsOwnFormatIsEditedAndApplied) {
  TypeInto(kLabelTypeLayout, CLabelType::kColumns, "2");
  PressReturn();
  EXPECT_TRUE(doc->ObeyCommand(12914, nullptr));
  TLabel applied;
  doc->GetTLabel(&applied);
  EXPECT_EQ(applied.columns, 2);
  EXPECT_EQ(applied.width, 200);  // the plain format's, untouched
}

TEST_F(LabelTypes, DraggingARowMovesItsFormatAndCancelKeepsTheFile) {
  // Closed without Cancel the dragged order is the file's; Cancel keeps the file as it was.
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "Cancel" : "closed");
    // Written anew on each pass, so both start from the order Alpha, Beta, Gamma.
    WriteFormats({"Alpha,144,72,36,36,18,18,2,5,1,0,1", "Beta,100,50,10,10,0,0,1,1,3,4,2",
                  "Gamma,72,72,0,0,0,0,3,3,4,0,3"});
    const std::string before = testsupport::ReadFileText(file);
    auto* list = dynamic_cast<CLabelList*>(Window::CreateWindow(kLabelListLayout, &app));
    ASSERT_TRUE(list);
    list->Show();
    list->Select();
    list->SetData();
    auto* table = list->FindPane<CLabelListBox>(CLabelList::kTable);
    ASSERT_TRUE(table);
    // Rows count from 0 here, while GetSelectedRow counts from 1. With 20-pixel rows, row 2 would
    // be hit 50 pixels below the table's top. Point takes its vertical part first, and the result
    // is converted to global coordinates because mouse events are posted in those.
    auto rowPoint = [&](int row) {  // the middle of a row, global
      Rect r;
      table->CalcPortFrameRect(r);
      Point p{SInt16(r.top + table->GetRowHeight() * row + table->GetRowHeight() / 2),
              SInt16(r.left + 20)};
      list->PortToGlobalPoint(p);
      return p;
    };
    // Drags Alpha from the first row across Beta to the third, releasing where the last move
    // ended.
    Headless().PostMouseDown(rowPoint(0));
    Headless().PostMouseMove(rowPoint(1));
    Headless().PostMouseMove(rowPoint(2));
    Headless().PostMouseUp(rowPoint(2));
    // The list was opened without a modal loop, so the queued mouse events are handled only when
    // this runs.
    RunInput();
    std::vector<std::string> names;
    TLabel label;
    // GetLabel counts from 1 and returns false past the last format, which ends the loop.
    for (SInt32 i = 1; list->GetList()->GetLabel(i, &label); ++i) names.push_back(PToStd(label.name));
    EXPECT_EQ(names, (std::vector<std::string>{"Beta", "Gamma", "Alpha"}));
    // The selection follows the dragged format to its new row and does not stay on row 1.
    EXPECT_EQ(list->GetSelectedRow(), 3u);
    if (cancel) list->ListenToMessage(msg_Cancel, nullptr);
    // Deleting the window is what writes the list back, unless Cancel reached it first, so the
    // file can be checked only after this.
    delete list;
    if (cancel) {
      EXPECT_EQ(testsupport::ReadFileText(file), before);
    } else {
      EXPECT_EQ(DumpFormats(), "Beta,100,50,10,10,0,0,1,1,3,4,2\nGamma,72,72,0,0,0,0,3,3,4,0,3\n"
                               "Alpha,144,72,36,36,18,18,2,5,1,0,1\n");
    }
  }
}

// No formats file is written beforehand, so this also covers a missing file: the list opens empty
// and creates the file when it is deleted.
TEST_F(LabelTypes, NewInAnEmptyListBecomesRowOneAndTurnsTheButtonsOn) {
  auto* list = dynamic_cast<CLabelList*>(Window::CreateWindow(kLabelListLayout, &app));
  ASSERT_TRUE(list);
  list->SetData();
  EXPECT_FALSE(list->FindPaneByID(CLabelList::kEdit)->IsEnabled());
  EXPECT_FALSE(list->FindPaneByID(CLabelList::kChoose)->IsEnabled());
  // Queued before the New message, because New runs the editor's modal loop inside ListenToMessage
  // and would otherwise find no input.
  PressReturn();  // the editor's defaults
  list->ListenToMessage(CLabelList::kNew, nullptr);
  EXPECT_EQ(list->GetSelectedRow(), 1u);
  for (PaneIDT id : {CLabelList::kEdit, CLabelList::kDelete, CLabelList::kSort, CLabelList::kChoose})
    EXPECT_TRUE(list->FindPaneByID(id)->IsEnabled()) << id;
  delete list;
  EXPECT_EQ(DumpFormats(), "NewName,144,72,36,36,18,18,1,1,1,0,1\n");
}

TEST_F(LabelTypes, AddingACustomFormatPutsItFirstAndRefusesATakenName) {
  WriteFormats({"Alpha,144,72,36,36,18,18,2,5,1,0,1"});
  TLabel label = Format("Beta", 100, 50);
  PressReturn();
  EXPECT_EQ(DocumentDialogs::DialogLabelType(&app, &label, kLabelTypeAddCustom), msg_OK);
  // The new format stands ahead of Alpha, and it is in the file as soon as the dialog returns OK.
  EXPECT_EQ(DumpFormats(), "Beta,100,50,36,36,18,18,1,1,1,0,1\nAlpha,144,72,36,36,18,18,2,5,1,0,1\n");
  // A name the file has: refused with the note, and the editor stays until Cancel.
  TLabel again = Format("Zed", 10, 10);
  // The size would be accepted, so the name alone causes the refusal. The check is made against
  // the typed name, not the one the label came with.
  TypeInto(kLabelTypeLayout, CLabelType::kName, "Alpha");
  PressReturn();
  PressEscape();
  EXPECT_EQ(DocumentDialogs::DialogLabelType(&app, &again, kLabelTypeAddCustom), msg_Cancel);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].text, "There is already a Label Type with this name!");
  EXPECT_EQ(DumpFormats(), "Beta,100,50,36,36,18,18,1,1,1,0,1\nAlpha,144,72,36,36,18,18,2,5,1,0,1\n");
}

TEST_F(LabelTypes, AFileThatCannotBeReadIsNamedAndLeftByteForByte) {
  // Damaged: 125 bytes. Unreadable: a folder in the file's place.
  WriteFormats({"Alpha,144,72,36,36,18,18,2,5,1,0,1"});
  { std::ofstream(file, std::ios::binary | std::ios::app) << 'x'; }
  // A record takes 124 bytes, so the one added byte leaves a length that is not a whole number of
  // records.
  const std::string damaged = testsupport::ReadFileText(file);
  TLabel label = Format("Beta", 100, 50);
  PressReturn();  // refused: the file cannot take it
  PressEscape();
  EXPECT_EQ(DocumentDialogs::DialogLabelType(&app, &label, kLabelTypeAddCustom), msg_Cancel);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("Custom Labels"), std::string::npos);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("damaged"), std::string::npos);
  EXPECT_EQ(testsupport::ReadFileText(file), damaged);

  // The list: said, read-only (New, Edit, Delete, Sort off), and the file unchanged on OK.
  HeadlessAlerts().shown.clear();
  auto* list = dynamic_cast<CLabelList*>(Window::CreateWindow(kLabelListLayout, &app));
  ASSERT_TRUE(list);
  list->SetData();
  // The reason names the file, so the user can tell which one could not be read.
  EXPECT_NE(list->ReadOnlyReason().find("Custom Labels"), std::string::npos);
  for (PaneIDT id : {CLabelList::kNew, CLabelList::kEdit, CLabelList::kDelete, CLabelList::kSort})
    EXPECT_FALSE(list->FindPaneByID(id)->IsEnabled()) << id;
  // Sent straight to the list, past the disabled button, to show that the list itself turns the
  // command down.
  list->ListenToMessage(CLabelList::kNew, nullptr);  // ignored
  // Nothing was cancelled, yet a read-only list must not write on deletion: that would replace the
  // damaged file with whatever had been read from it.
  delete list;
  EXPECT_EQ(testsupport::ReadFileText(file), damaged);

  std::filesystem::remove(file);
  // The folder takes the same path the custom formats spec names, so the next attempt finds
  // something that exists but cannot be read as a file.
  std::filesystem::create_directory(file);
  HeadlessAlerts().shown.clear();
  PressReturn();
  PressEscape();
  EXPECT_EQ(DocumentDialogs::DialogLabelType(&app, &label, kLabelTypeAddCustom), msg_Cancel);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("Custom Labels"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(LabelTypes, TheListChoosesEditsAndWritesBackTheFile) {
  WriteFormats({"Alpha,144,72,36,36,18,18,2,5,1,0,1", "Beta,100,50,10,10,0,0,1,1,3,4,2",
                "Gamma,72,72,0,0,0,0,3,3,4,0,3"});
  // Down twice and Return: the third format.
  Headless().PostKey(kDownArrowChar, 0x7D);
  Headless().PostKey(kDownArrowChar, 0x7D);
  // The count is a running total, so it is saved and compared later. The keys already posted have
  // not been handled yet, so none of their beeps are in it.
  const long beeps = SysBeepCount();
  Headless().PostKey(kDownArrowChar, 0x7D);  // past the last row: a beep
  PressReturn();
  TLabel chosen;
  // The list opens on row 1, two Downs lead to row 3, and the third Down leaves the selection
  // there, so Return chooses Gamma.
  EXPECT_EQ(DocumentDialogs::DialogLabelList(&app, &chosen), msg_OK);
  EXPECT_EQ(PToStd(chosen.name), "Gamma");
  EXPECT_EQ(chosen.shape, kLabelOval);
  EXPECT_EQ(SysBeepCount() - beeps, 1);

  // Edit the first: renamed to another's name is refused, its own name kept is accepted.
  ClickButton(kLabelListLayout, CLabelList::kEdit);
  // The click on Edit opens the editor on Alpha. Both dialogs draw on one queue in order, so the
  // editor takes the input up to its accepted Return and the list gets what follows.
  TypeInto(kLabelTypeLayout, CLabelType::kName, "Beta");
  PressReturn();  // refused
  TypeInto(kLabelTypeLayout, CLabelType::kRows, "7");
  // The name equals the one this row already has in the list, so the duplicate check must leave
  // out the row being edited.
  TypeInto(kLabelTypeLayout, CLabelType::kName, "Alpha");
  PressReturn();
  PressReturn();  // the list's OK
  EXPECT_EQ(DocumentDialogs::DialogLabelList(&app, &chosen), msg_OK);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].text, "There is already a Label Type with this name!");
  EXPECT_EQ(DumpFormats(),
            "Alpha,144,72,36,36,18,18,2,7,1,0,1\nBeta,100,50,10,10,0,0,1,1,3,4,2\n"
            "Gamma,72,72,0,0,0,0,3,3,4,0,3\n");
}

TEST_F(LabelTypes, NewDeleteSortAndCancelInTheList) {
  WriteFormats({"Alpha,144,72,36,36,18,18,2,5,1,0,1", "Beta,100,50,10,10,0,0,1,1,3,4,2"});
  // New goes right after the selected first row and is the one chosen.
  ClickButton(kLabelListLayout, CLabelList::kNew);
  TypeInto(kLabelTypeLayout, CLabelType::kName, "Delta");
  // The first Return accepts the new format in the editor, the second is the list's OK.
  PressReturn();
  PressReturn();
  TLabel chosen;
  EXPECT_EQ(DocumentDialogs::DialogLabelList(&app, &chosen), msg_OK);
  EXPECT_EQ(PToStd(chosen.name), "Delta");
  EXPECT_EQ(DumpFormats(),
            "Alpha,144,72,36,36,18,18,2,5,1,0,1\nDelta,144,72,36,36,18,18,1,1,1,0,1\n"
            "Beta,100,50,10,10,0,0,1,1,3,4,2\n");
  // Sort, then Cancel: nothing reaches the file.
  const std::string before = testsupport::ReadFileText(file);
  // Delta stands before Beta in the file at this point, so a sort by name would show if it were
  // written.
  ClickButton(kLabelListLayout, CLabelList::kSort);
  PressEscape();
  EXPECT_EQ(DocumentDialogs::DialogLabelList(&app, &chosen), msg_Cancel);
  EXPECT_EQ(testsupport::ReadFileText(file), before);

  auto* list = dynamic_cast<CLabelList*>(Window::CreateWindow(kLabelListLayout, &app));
  ASSERT_TRUE(list);
  list->SetData();
  EXPECT_EQ(list->GetSelectedRow(), 1u);
  // Delete asks; any answer but item 1 keeps the format.
  HeadlessAlerts().answers = {2};
  // The queued answer 2 declines, so all three formats remain.
  list->ListenToMessage(CLabelList::kDelete, nullptr);
  EXPECT_EQ(list->GetList()->GetCount(), 3);
  // Deleting the first row selects the row now in its place.
  list->ListenToMessage(CLabelList::kDelete, nullptr);
  // The single queued answer is used up, and this second alert goes ahead with the deletion. Delta
  // moves up from row 2 into row 1.
  EXPECT_EQ(list->GetSelectedRow(), 1u);
  TLabel selected;
  ASSERT_TRUE(list->GetData(&selected));
  EXPECT_EQ(PToStd(selected.name), "Delta");
  // These two remove Delta and then Beta, each time from row 1.
  list->ListenToMessage(CLabelList::kDelete, nullptr);
  list->ListenToMessage(CLabelList::kDelete, nullptr);
  // None left: no row, and only New is on.
  EXPECT_EQ(list->GetSelectedRow(), 0u);
  EXPECT_FALSE(list->FindPaneByID(CLabelList::kChoose)->IsEnabled());
  EXPECT_FALSE(list->FindPaneByID(CLabelList::kEdit)->IsEnabled());
  EXPECT_TRUE(list->FindPaneByID(CLabelList::kNew)->IsEnabled());
  // One declined and three confirmed deletions make four alerts.
  ASSERT_EQ(HeadlessAlerts().shown.size(), 4u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, CLabelList::kDeleteAlert);
  delete list;  // changed and not cancelled: written back
  // The file has no header, so a list without formats is written as an empty file, not removed.
  EXPECT_EQ(testsupport::ReadFileText(file), "");
}

}  // namespace
