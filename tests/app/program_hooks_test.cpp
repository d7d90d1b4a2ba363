// Every hook that the label document, its frames, the text engine and the text tool ask of
// their hosts, and that the interface answers by default (document/DocumentHost.h,
// document/PageListDocument.h, document/DocumentPalettes.h, frames/FrameDocument.h,
// text/TextHost.h's CTextDocHost and CTextToolHost), called on the program's own objects once
// `WireProgram` and the start-up have run: the application, the label document, the palette
// bar and the text tool the story is bound to. Each answers for itself or reaches its handler;
// a default left in place would answer "none" and fail its row. (The hooks without a default
// are the compiler's to check.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MusicLibraryFixture.h"
#include "addressbook/AddressBookClasses.h"
#include "app/CDataBrowser.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/CiTunesBrowser.h"
#include "app/ProgramWiring.h"
#include "document/CClipboard.h"
#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/CPPane.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/DocumentPalettes.h"
#include "document/DocumentTool.h"
#include "frames/CFText.h"
#include "frames/CFiTunesList.h"
#include "frames/FrameKinds.h"
#include "framework/Pane.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "support/FakeFrameDocument.h"
#include "support/StartedProgramTest.h"
#include "text/CLTxtMng.h"
#include "tools/CFrameTool.h"
#include "tools/CTextCaret.h"
#include "tools/CTextTool.h"
#include "tools/CTools.h"
#include "tools/CUndefTool.h"
#include "tools/StatusTools.h"

// Named: the folder's tests build together, and their anonymous helpers share names.
namespace program_hooks_test {

// Starts the whole program headless and then runs one table of checks against it. SetUp builds the
// application, picks a playlist and puts a text frame and a playlist frame on the label; the test
// then calls each hook through its host interface and looks for the effect on the concrete objects
// behind it. The rows run in order on the same program, so what one leaves behind, such as the
// selection, the current tool or the shown palette, is what the next one starts from. This
// subclass only makes the start-up steps callable from the fixture.
class StartedApp : public CTesseApp {
 public:
  using CTesseApp::CTesseApp;
  using CTesseApp::Initialize;
  using CTesseApp::StartUp;
};

// A library of two tracks and one playlist that refers to them by Track ID. The rows below rely on
// this: a track count of 2, a refused step to track 3, and the names First and Second in the
// playlist frame.
constexpr const char* kTwoTracks =
    "<plist version=\"1.0\"><dict><key>Tracks</key><dict>"
    "<key>1</key><dict><key>Track ID</key><integer>1</integer><key>Name</key>"
    "<string>First</string><key>Total Time</key><integer>61000</integer></dict>"
    "<key>2</key><dict><key>Track ID</key><integer>2</integer><key>Name</key>"
    "<string>Second</string><key>Total Time</key><integer>62000</integer></dict>"
    "</dict><key>Playlists</key><array><dict><key>Name</key><string>Two</string>"
    "<key>Playlist Items</key><array><dict><key>Track ID</key><integer>1</integer></dict>"
    "<dict><key>Track ID</key><integer>2</integer></dict></array></dict></array>"
    "</dict></plist>";

// The program started as main starts it, the playlist "Two" chosen, back in the label view
// with a text frame holding "alpha" and a playlist frame.
class ProgramHooks : public MusicLibraryTest {
 protected:
  // The order matters: the library text, the clock and the desktop are in place before the
  // application is made, and WireProgram runs before the constructor, Initialize and StartUp.
  void SetUp() override {
    MusicLibraryTest::SetUp();
    WriteLibraryText(kTwoTracks);
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    // Rect takes top, left, bottom, right, so this desktop is 1024 wide and 768 high.
    Headless().desktop = Rect{0, 0, 768, 1024};
    WireProgram(false);
    app = std::make_unique<StartedApp>(UpperClassRegistrars{&RegisterAllQWClasses},
                                       LaunchOptions{});
    app->Initialize();
    app->StartUp();
    CTesseAppWnd& window = *app->GetMainWindow();
    window.SetMode(CTesseAppWnd::kSourceValue);
    // The message is sent while the window is in source mode, and the window goes to label mode
    // only afterwards, because the document's page view is needed next.
    window.ListenToMessage(FourCC("Btn3"), nullptr);
    window.SetMode(CTesseAppWnd::kLabelValue);
    doc = app->GetLabelDocument();
    ASSERT_TRUE(doc && doc->GetPageView());
    text = doc->AddFrame(kFrameText);
    // The cast gives null both when no frame was made and when it is of another kind, so the
    // assertion below covers the two cases.
    list = dynamic_cast<CFiTunesList*>(doc->AddFrame(kFrameiTunesList));
    ASSERT_TRUE(text && list);
    Rect place{10, 10, 60, 150};
    text->SetRect(&place);
    // Exactly the five letters, without a terminating zero, so the length of the handle is the
    // length of the text. The handle stays the test's own and is disposed of after the import.
    Handle alpha = NewHandle(5);
    BlockMoveData("alpha", *alpha, 5);
    // A story of its own, not the page's loaded one, takes the imported text.
    const UInt16 story = doc->SetNewText(*text, 1);
    EXPECT_EQ(doc->ImportText(story, alpha), 0);
    DisposeHandle(alpha);
  }
  // Undoes SetUp from the inside out: the application goes first, while the virtual clock and the
  // headless window system it was started with are still in place.
  void TearDown() override {
    app.reset();
    clock_testing::UseRealClock();
    Headless().Reset();
    MusicLibraryTest::TearDown();
  }

  // Read from the frame on each call rather than stored, so it follows the frame if a row gives it
  // another story.
  UInt16 Story() { return UInt16(text->GetPlace().textNumber); }
  std::vector<std::string> Paragraphs(UInt16 story) {
    return testsupport::StoryTextsIn(*doc->GetTextBlocks(), story);
  }
  // The reference cast throws std::bad_cast if the frame is not a text frame host, so no row can
  // go on with a wrong object.
  CTextFrameHost& TextHost() { return dynamic_cast<CTextFrameHost&>(*text); }
  // The text tool current in the text frame, as a double click with the arrow leaves it.
  CTextTool& EditText() {
    // Goes through the arrow first, so the frame is selected there and the switch to the text tool
    // can take it over. Rows call this again whenever they need the tool, since an earlier row may
    // have changed the state.
    doc->SetCurrTool(kArrowTool, 0);
    dynamic_cast<CFrameTool*>(doc->GetCurrentTool())->SetSelected(text, 1);
    doc->SetCurrTool(kTextTool, 0);
    auto& tool = dynamic_cast<CTextTool&>(*doc->GetCurrentTool());
    // When the arrow hands no frame over (it held this one already), the tool takes it itself.
    if (!tool.GetTextFrame()) tool.SelectFrame(text, 1);
    return tool;
  }
  // The desktop point over a page point, from the document's own map the other way round.
  Point GlobalOfWork(Point work) {
    // The map needs the desktop position of the view's top left corner: the frame is computed in
    // port coordinates and its corner is then turned into global ones.
    Rect frame;
    doc->GetPageView()->CalcPortFrameRect(frame);
    Point a{frame.top, frame.left};
    doc->GetPageView()->GetWindow()->PortToGlobalPoint(a);
    return testsupport::GlobalOfWork(*doc, a, work);
  }

  // These members are built with the fixture, before SetUp runs, and destroyed after TearDown, so
  // both folders are redirected for the whole life of the application. dir_ belongs to the base
  // class and therefore exists already.
  testsupport::ScopedEnvFolder data{"XDG_DATA_HOME", dir_ / "data"};
  testsupport::ScopedEnvFolder runtime{"XDG_RUNTIME_DIR", dir_ / "runtime"};
  std::unique_ptr<StartedApp> app;
  // Plain pointers to objects made by the running program. The fixture does not delete them, and
  // they must not be used once TearDown has reset app.
  CTesseDoc* doc = nullptr;
  CFUndef* text = nullptr;
  CFiTunesList* list = nullptr;
};

constexpr SInt16 kDatabaseBar = 1;

// One check: the hook's name, printed when the row fails, and a function that calls the hook and
// returns true if the program's own object answered it.
struct HookRow {
  const char* hook;
  std::function<bool()> answered;
};

TEST_F(ProgramHooks, EveryDefaultedHookIsAnsweredByTheProgramsOwnHosts) {
  // The hooks are called through references to the interfaces, so a call lands in the program's
  // class only where that class overrides it.
  DocumentHost& host = *app;
  CTesseAppWnd& window = *app->GetMainWindow();
  FrameDocument& frames = *doc;
  CTextDocHost& engine = *doc;
  PageListDocument& pages = *doc;
  const UInt16 number = text->GetFrameNumber();
  // Building the table runs nothing; the functions capture by reference and are called in the loop
  // at the end, while these locals are still alive.
  const HookRow rows[] = {
      // ---- DocumentHost: the application and its main window ----
      {"ShowFormatPreview",
       [&] {
         TLabel label{};
         StdToP("Preview", label.name);
         host.ShowFormatPreview(label);
         auto* preview = window.FindPane<CPPane>(6482);
         return preview && PToStd(preview->GetLabel().name) == "Preview";
       }},
      {"GetTrackCount", [&] { return host.GetTrackCount() == 2; }},
      {"GoToTrack",
       [&] {
         auto* tracks = window.FindPane<CiTunesBrowser>(FourCC("Vi21"));
         const bool stepped = host.GoToTrack(2) && tracks->GetCurrentTrack() == 2;
         // With two tracks, a step to 2 works and a step to 3 must be refused. The last call puts
         // the browser back on track 1 for the rows that follow.
         return stepped && !host.GoToTrack(3) && host.GoToTrack(1);
       }},
      {"GetPrintViewControl",
       [&] {
         Pane* control = host.GetPrintViewControl(300);
         return control && control == window.FindPaneByID(300);
       }},
      {"RefreshToolStatus",
       [&] {
         // Cleared first, so that finding the flag set can only come from RefreshToolStatus.
         Commander::SetUpdateCommandStatus(false);
         host.RefreshToolStatus();
         return Commander::GetUpdateCommandStatus();
       }},
      // ---- PageListDocument: the label document for its pages and frame directory ----
      {"GetPageSlotRects",
       [&] {
         Rect slots[2];
         pages.GetPageSlotRects(slots);
         return slots[0].right > slots[0].left && slots[0].bottom > slots[0].top;
       }},
      {"GetPages, GetPastBoard, GetTextBlocks, GetFrames, GetCurrPage",
       [&] {
         return pages.GetPages() && pages.GetPastBoard() && pages.GetTextBlocks() &&
                pages.GetFrames() && pages.GetCurrPage() == doc->GetCurrPage();
       }},
      {"GetFrameDocument", [&] { return pages.GetFrameDocument() == doc; }},
      {"GoToPage", [&] { return pages.GoToPage(1) == 0; }},
      {"IsZoomPerPage", [&] { return pages.IsZoomPerPage() == (doc->GetPref().zoomPerPage != 0); }},
      {"IsModified, SetModified",
       [&] {
         // Both directions are checked through the interface and the document, and the document is
         // left unmodified.
         pages.SetModified(true);
         const bool on = pages.IsModified() && doc->IsModified();
         pages.SetModified(false);
         return on && !doc->IsModified();
       }},
      {"InvalViewRect",
       [&] {
         // Brings the window up to date first, so the pending update seen afterwards stems from
         // InvalViewRect.
         doc->GetPageView()->GetWindow()->UpdatePort();
         pages.InvalViewRect(Rect{0, 0, 10, 10});
         return doc->GetPageView()->GetWindow()->NeedsUpdate();
       }},
      {"AreKeysWaiting",
       [&] {
         const bool none = !pages.AreKeysWaiting();
         Headless().PostKey('k', 0x28);
         const bool one = pages.AreKeysWaiting();
         // Takes the posted key out of the queue again, so later rows do not find it waiting.
         FlushEvents(everyEvent, 0);
         return none && one;
       }},
      {"GlobalToWorkPoint",
       [&] {
         Rect frame;
         doc->GetPageView()->CalcPortFrameRect(frame);
         // The middle of the view is a point that surely lies inside it, and Point takes v before
         // h. The point is made global because that is what the hook expects.
         Point middle{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
         doc->GetPageView()->GetWindow()->PortToGlobalPoint(middle);
         Point work;
         return pages.GlobalToWorkPoint(middle, work);
       }},
      {"TrackGuideDrag",
       [&] {
         // The button is up: the drag ends where it starts, and the guide is placed there.
         Point released;
         return pages.TrackGuideDrag(0, released);
       }},
      // ---- FrameDocument: text frames' stories ----
      {"LoadStory", [&] { return frames.LoadStory(SInt16(Story()), 0) == 0; }},
      {"SetTextRect",
       [&] {
         const Rect area{1, 2, 30, 40};
         frames.SetTextRect(area);
         const Rect& now = doc->GetTextBlocks()->GetLTxtMng().GetTextRect();
         return now.top == 1 && now.left == 2 && now.bottom == 30 && now.right == 40;
       }},
      {"ForgetTextFrame",
       [&] {
         CLTxtMng& story = doc->GetTextBlocks()->GetLTxtMng();
         // The story has to hold this frame at first, otherwise a null pointer afterwards would
         // prove nothing.
         story.SetFrameInWork(&TextHost());
         frames.ForgetTextFrame(TextHost());
         return story.GetFrameInWork() == nullptr;
       }},
      {"MakeLayOutPoly, GetLayOutPoly, DrawLayOut, FrameSuperTMain",
       [&] {
         frames.MakeLayOutPoly(TextHost());
         frames.GetLayOutPoly(TextHost());
         // Zero means the layout succeeded; the line count then shows that it really produced
         // lines in the frame.
         return frames.FrameSuperTMain(number, 1) == 0 &&
                TextHost().GetTextData().lines.GetCount() > 0;
       }},
      {"DublicateText, DeleteStory",
       [&] {
         const UInt16 copy = frames.DublicateText(Story(), 0);
         const bool copied = copy != 0 && Paragraphs(copy) == Paragraphs(Story());
         // Counted after the copy was made, so deleting the copy must bring the count down by
         // exactly one.
         const SInt32 count = doc->GetTextBlocks()->GetCount();
         frames.DeleteStory(copy);
         return copied && doc->GetTextBlocks()->GetCount() == count - 1;
       }},
      {"SetNewText, ImportText",
       [&] {
         const UInt16 made = frames.SetNewText(*list, 0);
         Handle lines = NewHandle(3);
         // The carriage return separates paragraphs, so these three bytes must give at least two
         // of them.
         BlockMoveData("a\rb", *lines, 3);
         const bool imported = made != 0 && frames.ImportText(made, lines) == 0;
         DisposeHandle(lines);
         return imported && Paragraphs(made).size() >= 2;
       }},
      {"SetTextNumber, TestLinkTextOtherFrame, HasNextLinkFrame",
       [&] {
         // Assigns the number the frame already has, so the call is made without moving the frame
         // to another story. As no other frame shares the story, both link questions must be
         // answered with no.
         frames.SetTextNumber(number, Story());
         return UInt16(text->GetPlace().textNumber) == Story() &&
                !frames.TestLinkTextOtherFrame(number) && !frames.HasNextLinkFrame(number);
       }},
      {"SetTextInvalid",
       [&] {
         frames.SetTextInvalid(number);
         TFrameAtr entry;
         return doc->GetFrames()->GetFrameAtr(number, entry) >= 0 &&
                (entry.mem.flags & kFAReflow) != 0;
       }},
      {"GetTextParam, SetTextParam",
       [&] {
         // The position that is set comes back as the end of the frame's text, here paragraph 0,
         // position 3.
         frames.SetTextParam(number, TLayPos{0, 3});
         TLayPos start, end;
         frames.GetTextParam(number, start, end);
         return end.parag == 0 && end.pos == 3;
       }},
      {"MakeITunesListFrame",
       [&] {
         // Only the entry at index 1 is switched on, and the frame's story then holds just the
         // track names, one paragraph per track.
         const UInt8 columns[7] = {0, 1, 0, 0, 0, 0, 0};
         frames.MakeITunesListFrame(*list, columns, 1);
         return Paragraphs(UInt16(list->GetPlace().textNumber)) ==
                std::vector<std::string>{"First", "Second"};
       }},
      {"GetMusicDialogHost", [&] { return frames.GetMusicDialogHost() != nullptr; }},
      {"PrintsPlaceholders", [&] { return !frames.PrintsPlaceholders(); }},  // the flag is clear
      {"GetPrintRun", [&] { return frames.GetPrintRun() == nullptr; }},      // not printing
      // ---- FrameDocument and the text engine: the text tool in the frame ----
      {"IsTextToolCurrent, GetTextToolFrame, GetSelectTextFrame",
       [&] {
         EditText();
         return frames.IsTextToolCurrent() && frames.GetTextToolFrame() == text &&
                pages.GetTextToolFrame() == text;
       }},
      {"HideTextCaret, SetSelectRgn, SetSelectToolBar",
       [&] {
         EditText();
         frames.HideTextCaret();
         frames.SetSelectRgn();
         frames.SetSelectToolBar();
         return PToStd(doc->GetTextStatus().fontName) != "";
       }},
      {"CopyStoryClipboard, PasteStoryClipboard",
       [&] {
         const std::filesystem::path path = dir_ / "story.bin";
         FSSpec spec;
         FSMakeFSSpecFromPath(path, &spec);
         FSpCreate(&spec, FourCC("MVld"), FourCC("TEXT"), 0);
         SInt16 ref = 0;
         if (FSpOpenDF(&spec, fsRdWrPerm, &ref) != noErr) return false;
         const bool written = frames.CopyStoryClipboard(ref, Story()) == 0;
         // Writing leaves the file position at the end, so it goes back to the start before the
         // story is read from the same file.
         SetFPos(ref, fsFromStart, 0);
         UInt16 pasted = 0;
         const bool read = frames.PasteStoryClipboard(ref, pasted) == 0 && pasted != 0;
         FSClose(ref);
         return written && read && Paragraphs(pasted) == Paragraphs(Story());
       }},
      // ---- CTextDocHost ----
      {"SetSelAll",
       [&] {
         engine.SetSelAll(true);
         const bool on = engine.GetSelAll();
         engine.SetSelAll(false);
         return on && !engine.GetSelAll();
       }},
      {"SetModified()",
       [&] {
         // Cleared through the document first, so the flag seen afterwards was set by the engine's
         // call without arguments.
         doc->SetModified(false);
         engine.SetModified();
         return doc->IsModified();
       }},
      {"GetClipboardStory", [&] { return engine.GetClipboardStory() == GetClipboard(); }},
      {"ClipboardChanged",
       [&] {
         // The clipboard counts its own changes: a text copy reaches it through the document.
         EditText().SelectAll(text, 1, 1);
         // Compared as a difference, since earlier rows or the start-up may have changed the
         // clipboard already; one copy must add exactly one.
         const UInt32 before = GetClipboard()->GetChanges();
         doc->ObeyCommand(cmd_Copy, nullptr);
         return GetClipboard()->GetChanges() == before + 1 &&
                GetClipboard()->GetContent() == CClipboard::kTextContent;
       }},
      {"GetQuotesSetting", [&] { return engine.GetQuotesSetting() == 1; }},
      {"ReflowChain",
       [&] {
         // Removes the lines from index 1 on, as many as there are, which empties the list. Lines
         // found afterwards were therefore made by ReflowChain.
         TextHost().GetTextData().lines.RemoveItemsAt(TextHost().GetTextData().lines.GetCount(), 1);
         engine.ReflowChain(TextHost());
         return TextHost().GetTextData().lines.GetCount() > 0;
       }},
      {"MakeContinuationFrame",
       [&] { return engine.MakeContinuationFrame(TextHost()) == nullptr; }},
      {"GetSpellCommander", [&] { return engine.GetSpellCommander() == doc; }},
      // ---- CTextToolHost: the text tool the story is bound to ----
      {"CTextToolHost installed",
       [&] {
         // Compares addresses: the story must be bound to the host of this very text tool, not
         // just to some host.
         return doc->GetTextBlocks()->GetLTxtMng().GetToolHost() == &EditText().GetEngineHost();
       }},
      {"ActivateCursor",
       [&] {
         EditText().SelectAll(text, 0, 1);  // the caret shows only without a selection
         CTextToolHost& tool = EditText().GetEngineHost();
         // Stops the caret first, so that an active one afterwards is the work of ActivateCursor.
         tool.DeactivateCaret();
         const bool stopped = !doc->GetTextCaret()->IsActive();
         tool.ActivateCursor();
         return stopped && doc->GetTextCaret()->IsActive();
       }},
      {"ForceCaret",
       [&] {
         CTextToolHost& tool = EditText().GetEngineHost();
         tool.ForceCaret(true);
         const bool forced = doc->GetTextCaret()->IsForced();
         tool.ForceCaret(false);
         return forced && !doc->GetTextCaret()->IsForced();
       }},
      {"FocusDraw",
       [&] {
         CTextToolHost& tool = EditText().GetEngineHost();
         CTesseView& view = *doc->GetPageView();
         GrafPtr port = view.GetMacPort();
         SetPort(port);
         // Moves the port's origin away from where the view wants it, so FocusDraw has something
         // to put right.
         SetOrigin(0, 0);
         tool.FocusDraw();
         Rect bounds;
         GetPortBounds(port, &bounds);
         GrafPtr current = nullptr;
         GetPort(&current);
         // Focusing shifts the port's bounds by the negated image origin: with an origin of 20
         // across, bounds.left is -20. The test for a nonzero origin keeps the untouched 0, 0 from
         // passing as a result.
         const SPoint32 origin = view.GetImageOriginInPort();
         return current == port && origin.h != 0 && bounds.left == -origin.h &&
                bounds.top == -origin.v;
       }},
      {"GetClickCount",
       [&] {
         // A triple click in the frame being edited selects its paragraph (the playlist frame
         // moved off it first).
         Rect away{300, 200, 340, 300};
         list->SetRect(&away);
         list->ScaleFRI(1);
         CTextTool& tool = EditText();
         EventRecord click{};
         click.what = mouseDown;
         click.when = TickCount();
         // Point takes v before h, so this is 18 down and 30 across, inside the text frame placed
         // at 10, 10 to 60, 150.
         click.where = GlobalOfWork(Point{18, 30});
         // The click count is shared by all panes, so it is set just for this click and put back
         // to 1 at once. The tool must still report 3 afterwards, which shows that it noted the
         // count during the click.
         Pane::SetClickCount(3);
         tool.DoClick(click);
         Pane::SetClickCount(1);
         TLayPos start, end;
         const bool selected = doc->GetTextBlocks()->GetLTxtMng().GetSelection(start, end);
         // The selection must end at position 5, the length of "alpha".
         return tool.GetEngineHost().GetClickCount() == 3 && selected && end.pos == 5;
       }},
      {"GetToolValues",
       [&] {
         CTextTool& tool = EditText();
         TSheetStruct values;
         return tool.GetEngineHost().GetToolValues(values) &&
                values.chars.size == tool.GetTextAttributes().chars.size && values.chars.size > 0;
       }},
      {"SetSheet",
       [&] {
         CTextTool& tool = EditText();
         TSheetStruct sheet = tool.GetTextAttributes();
         // Changes one value in a copy of the current attributes. The new size must then show both
         // in the tool and in the document's text status.
         sheet.chars.size = 37;
         tool.GetEngineHost().SetSheet(sheet, CTextTool::kNoFieldItem);
         return tool.GetTextAttributes().chars.size == 37 && doc->GetTextStatus().size == 37;
       }},
      {"SelectAll",
       [&] {
         CTextTool& tool = EditText();
         tool.GetEngineHost().SelectAll();
         const bool all = engine.GetSelAll();
         // Takes the selection back, so the rows that follow do not work on a fully selected
         // story. The answer was read before that.
         tool.SelectAll(text, 0, 1);
         return all;
       }},
      {"MakeUndo, ClearUndo",
       [&] {
         CTextTool& tool = EditText();
         tool.GetEngineHost().MakeUndo(kUndoText);
         const bool made = tool.HasTextUndo();
         tool.GetEngineHost().ClearUndo();
         return made && !tool.HasTextUndo();
       }},
      {"SetCharValue",
       [&] {
         CTextTool& tool = EditText();
         // Two different kinds with two different values, so a value stored under the wrong kind
         // would be noticed.
         tool.GetEngineHost().SetCharValue(kRunTracking, 7);
         tool.GetEngineHost().SetCharValue(kRunKerning, 3);
         const TSheetStruct& values = tool.GetTextAttributes();
         return values.chars.tracking == 7 && values.chars.kerning == 3;
       }},
      // ---- DocumentPalettes: the palette bar ----
      {"ChangeStatusTool (text status)",
       [&] {
         StatusTool2 status = doc->GetTextStatus();
         // The size is changed to a value of the test's own, so reading 41 back from the palette
         // shows that this status arrived and not an earlier one.
         status.size = 41;
         GetDocumentPalettes()->ChangeStatusTool(status, true);
         StatusTool2 shown;
         return CTools::GetStatusTool(kDrawingPalette, &shown) && shown.size == 41;
       }},
      {"ChangeStatusTool (frame status)",
       [&] {
         // It goes to the database bar, which takes a status while it shows.
         StatusTool1 status;
         status.penWidth = 5;
         GetDocumentPalettes()->ShowHideTool(kDatabaseBar, true);
         GetDocumentPalettes()->ChangeStatusTool(status, true);
         // Brings the drawing palette back for the next row, which looks up its controls. The
         // database bar is still asked for its status afterwards.
         GetDocumentPalettes()->ShowHideTool(kDrawingPalette, true);
         StatusTool1 shown;
         return CTools::GetStatusTool(kDatabaseBar, &shown) && shown.penWidth == 5;
       }},
      {"EnableDIsableItems",
       [&] {
         TTools bar;
         // Without the palette or its view there is nothing to switch, and the row fails here
         // instead of using a null pointer.
         if (!CTools::FindToolFromID(kDrawingPalette, &bar) || !bar.view) return false;
         const std::vector<TPaletteControl> controls = CTools::ControlsOf(bar);
         if (controls.empty()) return false;
         Pane* pane = bar.view->FindPaneByID(controls.front().paneID);
         // Switched off and on again by command, while the effect is read from the pane with the
         // matching ID. The control ends up enabled, and a missing pane fails the row before the
         // last check touches it.
         GetDocumentPalettes()->EnableDIsableItems(controls.front().command, false);
         const bool off = pane && !pane->IsEnabled();
         GetDocumentPalettes()->EnableDIsableItems(controls.front().command, true);
         return off && pane->IsEnabled();
       }},
      {"ScrollToShow",
       [&] {
         CTesseView& view = *doc->GetPageView();
         // An image taller than the view, so that there is somewhere to scroll.
         view.ResizeImageTo(view.GetImageSize().width, 5000, false);
         // Starts at the top, so a scroll position above zero can only come from ScrollToShow.
         view.ScrollImageTo(0, 0, false);
         Rect frame;
         view.CalcLocalFrameRect(frame);
         // A point 300 below the visible bottom edge, which cannot come into view without
         // scrolling down.
         engine.ScrollToShow(Point{SInt16(frame.bottom + 300), SInt16(frame.left + 10)});
         return view.GetScrollPosition().v > 0;
       }},
  };
  // EXPECT rather than ASSERT, so a failing row is reported by name and the remaining rows still
  // run.
  for (const HookRow& row : rows) EXPECT_TRUE(row.answered()) << row.hook;
}

}  // namespace program_hooks_test
