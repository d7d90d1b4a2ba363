// The menu bar of the started program on a label document, headless: the menus in their order,
// every command the label document takes reached by a menu item, a control of a shown window
// or a key, and a person's work done through the menus and keys alone (the headless window
// system's event queue): frames copied, pasted, grouped and ungrouped by keys, typed text
// given a font and a size from the menus and a word replaced through Find and Replace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "addressbook/AddressBookClasses.h"
#include "addressbook/CQWBaseDoc.h"
#include "app/AppRegistration.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/ProgramWiring.h"
#include "document/CCurrPage.h"
#include "document/CGTxtMng.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/TDocHeader.h"
#include "frames/CFText.h"
#include "framework/AlertPresenter.h"
#include "framework/Attachment.h"
#include "framework/Control.h"
#include "framework/EditableText.h"
#include "framework/View.h"
#include "framework/Window.h"
#include "platform/BigEndian.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "platform/Printing.h"
#include "platform/Resources.h"
#include "support/DocumentPageModel.h"
#include "support/FakeFrameDocument.h"
#include "support/StartedProgramTest.h"
#include "support/TestSupport.h"
#include "text/CLTxtMng.h"
#include "text/ParagraphBlock.h"
#include "tools/CFrameTool.h"
#include "tools/CTools.h"

namespace {

using testsupport::ScopedEnvFolder;

// The program as Run starts it (menu bar, start-up, the main window the target), with the
// inspector dialogs installed as the program installs them.
class MenuBarProgram : public testsupport::StartedProgramTest<> {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    doc = Start(kMenuBar | kStartUp, UpperClassRegistrars{&RegisterAllQWClasses}, LaunchOptions{})
              .GetLabelDocument();
    ASSERT_TRUE(doc && doc->GetPageView());
  }
  void RunPosted() {
    StartedProgramTest::RunPosted(5);
    clock_testing::AdvanceTicks(120);  // the next click is no double click
  }
  Point PaneMiddle(const Pane& pane) {
    Rect frame;
    pane.CalcPortFrameRect(frame);
    Point middle{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
    pane.GetWindow()->PortToGlobalPoint(middle);
    return middle;
  }
  // A click on a button of the tool strip.
  void ToolButton(PaneIDT id) {
    Headless().PostClick(PaneMiddle(*MainWindow().FindPaneByID(FourCC("Vie4"))->FindPaneByID(id)));
    RunPosted();
  }
  // A drag over the page from `offset` points right of and below its middle.
  void Drag(SInt16 h, SInt16 v, SInt16 width, SInt16 height) {
    const Point middle = PaneMiddle(*doc->GetPageView());
    const Point from{SInt16(middle.v + v), SInt16(middle.h + h)};
    Headless().PostMouseDown(from);
    Headless().PostMouseMove(Point{SInt16(from.v + height / 2), SInt16(from.h + width / 2)});
    Headless().PostMouseUp(Point{SInt16(from.v + height), SInt16(from.h + width)});
    RunPosted();
  }
  void Key(UInt8 ch, UInt8 code, UInt16 modifiers = cmdKey) {
    Headless().PostKey(ch, code, modifiers);
    RunPosted();
  }
  void Choose(SInt16 menu, SInt16 item) {
    Headless().PostMenuChoice(menu, item);
    RunPosted();
  }
  // The item of a menu whose text is `text`; 0 when none is.
  static SInt16 ItemNamed(SInt16 menuID, const std::string& text) {
    MenuHandle menu = GetMenuHandle(menuID);
    for (SInt16 i = 1; i <= CountMenuItems(menu); ++i)
      if (menu->items[size_t(i - 1)].text == text) return i;
    return 0;
  }
  static SInt16 ItemOf(SInt16 menuID, CommandT command) {
    for (SInt16 i = 1; i <= CountMenuItems(GetMenuHandle(menuID)); ++i)
      if (MenuItemCommand(menuID, i) == command) return i;
    return 0;
  }
  // A menu item chosen, then keys typed into the modal dialog it opens: each field's text is
  // replaced by its value, Tab going on to the next, Return for OK.
  void ChooseAndFill(SInt16 menu, SInt16 item, const std::vector<std::string>& fields) {
    Headless().PostMenuChoice(menu, item);
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) Headless().PostKey(kTabChar, kVKTab, 0);
      for (int k = 0; k < 6; ++k) Headless().PostKey(kBackspaceChar, kVKDelete, 0);
      for (char c : fields[i]) Headless().PostKey(UInt8(c), 0x00, 0);
    }
    Headless().PostKey(kReturnChar, kVKReturn, 0);
    RunPosted();
  }
  // The command palette's button for a command (11 Undo ... 14 Paste).
  Control& PaletteButton(CommandT command) {
    Pane* palette = MainWindow().FindPaneByID(1006);
    EXPECT_TRUE(palette && palette->IsVisible());
    auto* button = palette->FindPane<Control>(PaneIDT(300 + command - 11));
    EXPECT_TRUE(button && button->GetValueMessage() == SInt32(command));
    return *button;
  }
  void ClickPalette(CommandT command) {
    Headless().PostClick(PaneMiddle(PaletteButton(command)));
    RunPosted();
  }
  // The display list: frame numbers bottom first, and each frame's rectangle.
  static std::vector<UInt16> Order(CTesseDoc& d) { return d.GetCurrPage()->GetFrameOrder(); }
  static std::vector<std::string> Places(CTesseDoc& d) {
    std::vector<std::string> places;
    for (SInt16 i = 0; i < d.GetCurrPage()->GetFrameCount(); ++i) {
      Rect r;
      d.GetCurrPage()->GetFrame(i)->GetRect(&r, 0, 0);
      places.push_back(std::to_string(r.left) + "," + std::to_string(r.top));
    }
    return places;
  }
  // The document written as Save writes it (File > Save's own way is the main window's tests'),
  // then opened again, hidden.
  std::unique_ptr<CTesseDoc> SavedAndOpened(const std::string& name) {
    FSSpec spec;
    FSMakeFSSpecFromPath(dir / name, &spec);  // a new file: not found yet
    doc->DoAESave(spec, kLabelDocMagic);
    // A copy, as the program keeps its own file open.
    const std::filesystem::path copy = dir / ("copy of " + name);
    std::filesystem::copy_file(dir / name, copy);
    std::string error;
    auto saved = testsupport::LoadDocument(copy.string(), &error);
    EXPECT_TRUE(saved) << error;
    return saved;
  }
  // The Edit menu's Undo item as the menu shows it now.
  static std::string UndoItemText() {
    UpdateMenus();
    Str255 text;
    GetMenuItemText(GetMenuHandle(130), ItemOf(130, 11), text);
    return PToStd(text);
  }
  SInt16 Frames() { return doc->GetCurrPage()->GetFrameCount(); }
  SInt16 Groups() { return doc->GetCurrPage()->GetGroupCount(); }

  CTesseDoc* doc = nullptr;
};

// ---- What a person can reach ----

// Commands reached by a menu item, and menus whose items are the commands of their number.
struct Reached {
  std::set<CommandT> commands;
  std::set<SInt16> menus;
};

void AddMenu(SInt16 menuID, Reached& reached, std::set<SInt16>& seen) {
  MenuHandle menu = GetMenuHandle(menuID);
  if (!menu || !seen.insert(menuID).second) return;
  for (SInt16 i = 1; i <= CountMenuItems(menu); ++i) {
    const MenuItemInfo& item = menu->items[size_t(i - 1)];
    if (item.IsSeparator()) continue;
    if (item.submenu) AddMenu(item.submenu, reached, seen);
    const CommandT command = MenuItemCommand(menuID, i);
    if (IsSyntheticCommand(command)) {
      if (!item.submenu) reached.menus.insert(menuID);
    } else {
      reached.commands.insert(command);
    }
  }
}

void AddControls(const Pane& pane, Reached& reached) {
  if (const auto* control = dynamic_cast<const Control*>(&pane))
    if (control->GetValueMessage() > 0)
      reached.commands.insert(CommandT(control->GetValueMessage()));
  if (const auto* view = dynamic_cast<const View*>(&pane))
    for (const Pane* sub : view->GetSubPanes()) AddControls(*sub, reached);
}

// The format bars' controls send the commands of their 'TLLL' list (pane id, command).
void AddPaletteCommands(ResIDT id, Reached& reached) {
  Handle h = GetResource(FourCC("TLLL"), id);
  ASSERT_TRUE(h) << "TLLL " << id;
  const auto* bytes = reinterpret_cast<const uint8_t*>(*h);
  const size_t size = size_t(GetHandleSize(h));
  for (size_t at = 1 + bytes[0]; at + 8 <= size; at += 8)
    reached.commands.insert(CommandT(be::GetU32(bytes + at + 4)));
}

// A document's commands that no menu, control or key reaches, each with who sends it (or why no
// one does yet).
struct SentByCode {
  CommandT first;
  CommandT last;
  const char* sender;
};

// The commands of the label document's table that act: those passed on or taken without
// effect are no one's to reach.
std::vector<CommandT> LabelDocumentCommands() {
  std::vector<CommandT> commands;
  for (const CTesseDoc::CommandRow& row : CTesseDoc::CommandTable()) {
    if (row.route == CTesseDoc::CommandRoute::kPassOn ||
        row.route == CTesseDoc::CommandRoute::kNothing)
      continue;
    for (CommandT command = row.first; command <= row.last; ++command) commands.push_back(command);
  }
  return commands;
}

// Every command a document acts on is reached, or is sent by the code listed, never both.
void ExpectEveryCommandReached(const std::vector<CommandT>& commands, const Reached& reached,
                               std::span<const SentByCode> byCode) {
  for (CommandT command : commands) {
    const bool sent = std::any_of(byCode.begin(), byCode.end(), [&](const SentByCode& s) {
      return command >= s.first && command <= s.last;
    });
    EXPECT_TRUE(reached.commands.count(command) || sent)
        << "command " << command << " has a handler and no way in";
    EXPECT_FALSE(reached.commands.count(command) && sent)
        << "command " << command << " is reached: take it off the list";
  }
}

// The field menus' items send these with the item's field (checked below, by choosing them).
constexpr SentByCode kLabelDocumentByCode[] = {
    {8, 8, "the framework's Page Setup number: the File menu sends 12907"},
    {5001, 5070, "the inspector dialogs' OK buttons"},
    {13120, 13120, "Object > New Merge Field's items (menu 240), with their field"},
    {13213, 13213, "Text > Insert Field's items (menu 236), with their field"},
    {13214, 13214, "Text > Insert Music Field's items (menu 267), with their field"},
    {13409, 13409, "the main window, entering the label view"},
    {20715, 20715, "the size menu's Other… item (menu 251)"},
    {30116, 30117, "the main window, passing on its tool strip's settings messages"},
    {30119, 30119, "the main window, passing on its tool strip's settings messages"},
};

// What the menu bar and the shown windows' controls reach in these modes of the main window,
// and the format bars' controls.
Reached WhatAPersonReaches(CTesseAppWnd& window, std::initializer_list<SInt32> modes) {
  Reached reached;
  for (SInt32 mode : modes) {
    window.SetMode(mode);
    std::set<SInt16> seen;
    for (MenuHandle menu : GetMenuBarMenus()) AddMenu(menu->id, reached, seen);
    for (Window* shown : Window::GetWindowList()) AddControls(*shown, reached);
  }
  for (ResIDT palette : {1000, 1001, 1002}) AddPaletteCommands(palette, reached);
  return reached;
}

// The menus whose items the label document takes by their menu and item.
constexpr SInt16 kLabelDocumentMenus[] = {206, 207, 209, 211, 212, 213, 219, 220,
                                          221, 236, 239, 240, 250, 251, 267};

TEST_F(MenuBarProgram, EveryCommandTheLabelDocumentTakesIsReachedByAMenuAControlOrAKey) {
  const Reached reached =
      WhatAPersonReaches(MainWindow(), {CTesseAppWnd::kLabelValue, CTesseAppWnd::kPrintValue});
  // Every menu whose items the document takes by menu number is in the bar.
  for (SInt16 menu : kLabelDocumentMenus) EXPECT_TRUE(reached.menus.count(menu)) << "menu " << menu;
  ExpectEveryCommandReached(LabelDocumentCommands(), reached, kLabelDocumentByCode);
}

// Records the field commands the document is given, with their field.
class FieldCommandsSeen : public Attachment {
 public:
  std::vector<std::pair<CommandT, SInt16>> seen;

 protected:
  void ExecuteSelf(MessageT message, void* param) override {
    if ((message == 13120 || message == 13213 || message == 13214) && param)
      seen.emplace_back(CommandT(message), *static_cast<const SInt16*>(param));
  }
};

// Text > Insert Music Field > Artist puts the Artist field into the text being edited, through
// 13214 with the item's field; Text > Insert Field sends 13213 and Object > New Merge Field 13120.
TEST_F(MenuBarProgram, TheFieldMenusSendTheCommandsThatInsertTheirField) {
  auto* seen = new FieldCommandsSeen;
  doc->AddAttachment(seen);
  UpdateMenus();
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(267), 2)) << "no text is edited";
  ToolButton(52);  // text
  Drag(-60, -20, 160, 40);
  for (char c : std::string("by ")) Key(UInt8(c), 0x00, 0);
  UpdateMenus();
  ASSERT_TRUE(IsMenuItemEnabled(GetMenuHandle(267), 2));
  Choose(267, ItemNamed(267, "Artist"));
  auto* frame = dynamic_cast<CFText*>(doc->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(frame);
  EXPECT_EQ(testsupport::StoryTextsIn(*doc->GetTextBlocks(), UInt16(frame->GetPlace().textNumber)),
            std::vector<std::string>{"by [Artist]"});
  Choose(236, 1);
  ToolButton(51);  // arrow
  Choose(240, 2);
  EXPECT_EQ(seen->seen,
            (std::vector<std::pair<CommandT, SInt16>>{{13214, 2}, {13213, 1}, {13120, 2}}));
}

// ---- Enabled items have a handler ----

// The commands the application takes whatever the window (CTesseApp::ObeyCommand), Quit
// (the framework's application) and, while an edit field is the target, the edit commands.
const std::set<CommandT>& CommandsTakenAboveTheDocuments() {
  static const std::set<CommandT> taken = {
      CTesseApp::kAboutCommand,         CTesseApp::kNewCommand,
      CTesseApp::kOpenCommand,          cmd_Quit,
      CTesseApp::kShowClipboardCommand, CTesseApp::kCloseCommand,
      CTesseApp::kHelpCommand,          CTesseApp::kWebPageCommand,
      CTesseApp::kFeedbackCommand,      CTesseApp::kHelpTopicsCommand,
      CTesseApp::kNewDatabaseCommand,   CTesseApp::kNewFormatCommand,
      CTesseApp::kOpenDatabaseCommand,  CTesseApp::kOpenLabelCommand};
  return taken;
}

// Every item a person can choose now (enabled, in an enabled menu, opening no submenu) sends a
// command that one of `commands` or the layers above take, or is an item of one of `menus`.
void ExpectEnabledItemsTaken(const std::string& window, const std::set<CommandT>& commands,
                             const std::set<SInt16>& menus) {
  SCOPED_TRACE(window);
  UpdateMenus();
  std::set<CommandT> taken = commands;
  taken.insert(CommandsTakenAboveTheDocuments().begin(), CommandsTakenAboveTheDocuments().end());
  if (dynamic_cast<EditableText*>(Commander::GetTarget()))
    for (CommandT edit : {cmd_Cut, cmd_Copy, cmd_Paste, cmd_Clear, cmd_SelectAll})
      taken.insert(edit);
  std::vector<MenuHandle> open = GetMenuBarMenus();
  std::set<SInt16> seen;
  int enabled = 0;
  for (size_t m = 0; m < open.size(); ++m) {
    MenuHandle menu = open[m];
    if (!menu || !menu->enabled || !seen.insert(menu->id).second) continue;
    for (SInt16 i = 1; i <= CountMenuItems(menu); ++i) {
      const MenuItemInfo& item = menu->items[size_t(i - 1)];
      if (item.IsSeparator() || !item.enabled) continue;
      if (item.submenu) {
        open.push_back(GetMenuHandle(item.submenu));
        continue;
      }
      ++enabled;
      const CommandT command = MenuItemCommand(menu->id, i);
      const bool isTaken =
          IsSyntheticCommand(command) ? menus.count(menu->id) > 0 : taken.count(command) > 0;
      EXPECT_TRUE(isTaken) << menu->title << " > " << item.text << " (" << command
                           << ") is enabled and no one takes it";
    }
  }
  EXPECT_GT(enabled, 0);
}

// In the label view (nothing chosen, a frame chosen, text edited), the print view, the source
// view's return address and the database window, an enabled item is one that the window's
// document, the application or the edit field being typed into takes.
TEST_F(MenuBarProgram, EveryEnabledItemIsTakenOnTheTargetsChainInEveryWindow) {
  const std::vector<CommandT> label = LabelDocumentCommands();
  const std::set<CommandT> labelCommands(label.begin(), label.end());
  const std::set<SInt16> labelMenus(std::begin(kLabelDocumentMenus), std::end(kLabelDocumentMenus));
  ExpectEnabledItemsTaken("label view", labelCommands, labelMenus);
  ToolButton(54);  // rectangle
  Drag(-80, -40, 50, 30);
  ToolButton(51);
  Key('a', 0x00);
  ExpectEnabledItemsTaken("label view, a frame chosen", labelCommands, labelMenus);
  ToolButton(52);
  Drag(0, 20, 160, 40);
  for (char c : std::string("word")) Key(UInt8(c), 0x00, 0);
  ExpectEnabledItemsTaken("label view, text edited", labelCommands, labelMenus);
  Key('p', 0x23);  // Switch To Preview
  ASSERT_EQ(MainWindow().GetMode(), CTesseAppWnd::kPrintView);
  ExpectEnabledItemsTaken("print view", labelCommands, labelMenus);

  Headless().popUpAnswers.push_back(CTesseAppWnd::kSourceValue);
  Headless().PostClick(PaneMiddle(*MainWindow().FindPaneByID(FourCC("BtPc"))));
  RunPosted();
  // The return address in the source view: only the program's own commands and its editor's.
  Headless().PostClick(PaneMiddle(*MainWindow().FindPaneByID(FourCC("Btn2"))));
  RunPosted();
  ASSERT_EQ(MainWindow().GetSourceKind(), 2);
  ExpectEnabledItemsTaken("source view, return address", {}, {});
  Headless().PostClick(PaneMiddle(*MainWindow().FindPaneByID(FourCC("Btn1"))));
  RunPosted();
  // File > New Database, named in its dialog.
  Headless().PostMenuChoice(CTesseApp::kFileMenuID,
                            ItemNamed(CTesseApp::kFileMenuID, "New Database"));
  for (char c : std::string("Office")) Headless().PostKey(UInt8(c), 0x00, 0);
  Headless().PostKey(kReturnChar, kVKReturn, 0);
  RunPosted();
  ASSERT_TRUE(app->GetBaseDocument());
  std::set<CommandT> database;
  for (const CQWBaseDoc::CommandEntry& entry : CQWBaseDoc::Commands())
    database.insert(entry.command);
  // The Text, Object and View menus are the label document's: greyed here, the items that only
  // open a submenu with the submenu's items.
  ExpectEnabledItemsTaken("database window", database, {CQWBaseDoc::kListFieldMenu});
  for (const char* parent : {"Alignment", "Insert Field", "Insert Music Field"})
    EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(131), ItemNamed(131, parent))) << parent;
}

TEST_F(MenuBarProgram, TheDocumentsTableIsInOrderSoThatEveryCommandFindsItsRow) {
  const auto table = CTesseDoc::CommandTable();
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_LE(table[i].first, table[i].last) << table[i].first;
    if (i > 0) {
      EXPECT_LT(table[i - 1].last, table[i].first) << table[i].first;
    }
  }
}

// ---- The menus and their items' state ----

TEST_F(MenuBarProgram, MenusFollowFileInTheirOrderAndShowTheDocumentsStatus) {
  std::vector<std::string> titles;
  for (MenuHandle menu : GetMenuBarMenus()) titles.push_back(menu->title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Moravella Labels", "File", "Edit", "Text", "Object",
                                              "View", "Window", "Help"}));
  // The Edit menu's keys, each on its command.
  struct {
    CommandT command;
    UInt8 key;
    UInt8 modifiers;
  } keys[] = {{11, 'Z', 0},
              {12, 'X', 0},
              {13, 'C', 0},
              {14, 'V', 0},
              {15, kDeleteChar, kMenuNoCommandModifier},
              {16, 'A', 0},
              {13104, 'D', 0}};
  for (const auto& k : keys) {
    const SInt16 item = ItemOf(130, k.command);
    ASSERT_GT(item, 0) << k.command;
    EXPECT_EQ(GetMenuHandle(130)->items[size_t(item - 1)].keyChar, k.key) << k.command;
    EXPECT_EQ(GetMenuHandle(130)->items[size_t(item - 1)].keyModifiers, k.modifiers) << k.command;
  }
  // Nothing drawn, nothing selected: Undo names nothing, Cut and Group are off, the arrow tool
  // has no text to format; the rulers' item is checked as they are shown.
  UpdateMenus();
  Str255 undo;
  GetMenuItemText(GetMenuHandle(130), ItemOf(130, 11), undo);
  EXPECT_EQ(PToStd(undo), "Can't Undo");
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(130), ItemOf(130, 11)));
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(130), ItemOf(130, 12)));
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(132), ItemOf(132, 13107)));
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(131), ItemOf(131, 250))) << "Font";
  EXPECT_TRUE(IsMenuItemEnabled(GetMenuHandle(133), ItemOf(133, 13402)));
  UInt16 mark = noMark;
  GetItemMark(GetMenuHandle(133), ItemOf(133, 13402), &mark);
  EXPECT_EQ(mark, doc->IsRulersShown() ? checkMark : noMark);
  // A command no one on the chain answers is off.
  Boolean enabled = true, usesMark = false;
  Str255 name = {0};
  MainWindow().ProcessCommandStatus(21707, enabled, usesMark, mark, name);
  EXPECT_FALSE(enabled);
}

// ---- A person's work through the menus and keys ----

// Zoom In and Out step through the listed zooms: 100 %, chosen from View > Zoom, then Ctrl++
// gives 200 %, where Zoom In is off; Ctrl+- twice gives 75 %.
TEST_F(MenuBarProgram, ZoomInAndOutStepThroughTheListedZoomsByKey) {
  auto zoom = [&] {
    SInt16 mode, n, d;
    doc->GetCurrentZoom(mode, n, d);
    return std::to_string(n) + "/" + std::to_string(d);
  };
  Choose(217, ItemNamed(217, "100%"));
  EXPECT_EQ(zoom(), "1/1");
  Key('=', 0x18);
  EXPECT_EQ(zoom(), "2/1");
  UpdateMenus();
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(133), ItemOf(133, 21710)));
  Key('-', 0x1B);
  Key('-', 0x1B);
  EXPECT_EQ(zoom(), "3/4");
}

TEST_F(MenuBarProgram, DrawnFramesAreCopiedPastedGroupedAndUngroupedByKeys) {
  ToolButton(54);  // rectangle
  Drag(-80, -40, 50, 30);
  ToolButton(54);
  Drag(20, 10, 50, 30);
  ASSERT_EQ(Frames(), 2);
  ToolButton(51);  // arrow
  Key('a', 0x00);
  EXPECT_EQ(doc->GetCurrentTool()->GetSelectedCount(), 2);
  Key('c', 0x08);
  Key('v', 0x09);
  EXPECT_EQ(Frames(), 4);
  EXPECT_EQ(doc->GetCurrentTool()->GetSelectedCount(), 2) << "the pasted frames are selected";
  Key('g', 0x05);
  EXPECT_EQ(Groups(), 1);
  // Grouping leaves nothing to undo: Undo is off and its key changes nothing.
  UpdateMenus();
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(130), ItemOf(130, 11)));
  Key('z', 0x06);
  EXPECT_EQ(Frames(), 4);
  EXPECT_EQ(Groups(), 1);
  Key('G', 0x05, cmdKey | shiftKey);
  EXPECT_EQ(Groups(), 0);
  // The arrow key, a plain key, is the tool's: it moves the selection a point right, and Undo,
  // named after the move, puts it back.
  auto left = [&] {
    Rect r;
    doc->GetCurrPage()->GetFrame(3)->GetRect(&r, 0, 0);
    return r.left;
  };
  const SInt16 before = left();
  Key(kRightArrowChar, kVKRightArrow, 0);
  EXPECT_EQ(left(), before + 1);
  UpdateMenus();
  Str255 undo;
  GetMenuItemText(GetMenuHandle(130), ItemOf(130, 11), undo);
  EXPECT_NE(PToStd(undo).find("Move"), std::string::npos) << PToStd(undo);
  Key('z', 0x06);
  EXPECT_EQ(left(), before);
  // Delete from the Edit menu takes the pasted pair away.
  Choose(130, ItemOf(130, cmd_Clear));
  EXPECT_EQ(Frames(), 2);
}

TEST_F(MenuBarProgram, TypedTextTakesFontAndSizeFromTheMenusAndFindAndReplaceChangesAWord) {
  ToolButton(52);  // text
  Drag(-60, -20, 160, 40);
  for (char c : std::string("a red box")) Key(UInt8(c), 0x00, 0);
  Key('a', 0x00);  // the whole text
  const SInt16 font = ItemNamed(250, "DejaVu Sans");
  ASSERT_GT(font, 0) << "the font menu lists the installed families";
  Choose(250, font);
  Choose(251, ItemNamed(251, "24"));
  EXPECT_EQ(PToStd(doc->GetTextStatus().fontName), "DejaVu Sans");
  EXPECT_EQ(doc->GetTextStatus().size, 24);
  UpdateMenus();
  UInt16 mark = noMark;
  GetItemMark(GetMenuHandle(251), ItemNamed(251, "24"), &mark);
  EXPECT_EQ(mark, checkMark);

  // Ctrl+F opens Find and Replace; from the caret at the start "red" becomes "blue".
  for (int i = 0; i < 10; ++i) Key(kLeftArrowChar, kVKLeftArrow, 0);
  Key('f', 0x03);
  Window* find = Window::FrontWindow();
  ASSERT_TRUE(find && find->FindPaneByID(5)) << "no Find and Replace window";
  auto typeInto = [&](PaneIDT id, const std::string& text) {
    Headless().PostClick(PaneMiddle(*find->FindPaneByID(id)));
    RunPosted();
    for (char c : text) Key(UInt8(c), 0x00, 0);
  };
  typeInto(5, "red");
  typeInto(6, "blue");
  Headless().PostClick(PaneMiddle(*find->FindPaneByID(4)));  // Replace All
  RunPosted();
  auto* frame = dynamic_cast<CFText*>(doc->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(frame);
  EXPECT_EQ(testsupport::StoryTextsIn(*doc->GetTextBlocks(), UInt16(frame->GetPlace().textNumber)),
            std::vector<std::string>{"a blue box"});
}

// File > New (Ctrl+N) in label view runs the list of custom formats (written by Python's
// struct, tests/data/label_formats.py): the chosen one makes the new label document, listed
// and selected in the browser. Cancelled, the list leaves no label document.
TEST_F(MenuBarProgram, NewRunsTheListOfCustomFormatsByKeyAndMenu) {
  const std::filesystem::path formats =
      dir / "data" / "moravella-labels" / "Custom Label Formats.lbf";
  ASSERT_EQ(testsupport::RunCommand(
                "python3 '" + testsupport::TestData("label_formats.py").string() + "' write '" +
                formats.string() + "' 'Mine,144,72,36,36,18,18,2,5,1,0,1'"),
            0);
  Headless().PostKey('n', 0x2D, cmdKey);
  Headless().PostKey(kReturnChar, kVKReturn);  // the list's OK on its first format
  RunPosted();
  CTesseDoc* made = app->GetLabelDocument();
  ASSERT_TRUE(made);
  TLabel label;
  made->GetTLabel(&label);
  EXPECT_EQ(PToStd(label.name), "Mine");
  EXPECT_EQ(label.columns, 2);
  EXPECT_EQ(MainWindow().GetSuperCommander(), made);

  const SInt16 item = ItemOf(129, CTesseApp::kNewCommand);
  ASSERT_GT(item, 0);
  Headless().PostMenuChoice(129, item);
  Headless().PostKey(kEscapeChar, kVKEscape);
  RunPosted();
  EXPECT_EQ(app->GetLabelDocument(), nullptr);
}

// A person at the modal dialogs the program opens in turn: each time the program waits with a
// modal window in front and nothing posted, the next answer is given to that window. With no
// answer left the person presses Escape (counted), so a dialog that cannot end fails the test
// instead of hanging it.
class DialogPerson {
 public:
  using Answer = std::function<void(Window& dialog)>;
  explicit DialogPerson(std::vector<Answer> answers) : answers_(std::move(answers)) {
    Headless().inputWanted = [this] { Respond(); };
  }
  ~DialogPerson() { Headless().inputWanted = nullptr; }
  int escapes = 0;

 private:
  void Respond() {
    Window* front = Window::FrontWindow();
    if (!front || front->GetLayer() != kWindowLayerModal) return;
    if (next_ < answers_.size()) return answers_[next_++](*front);
    ++escapes;
    Headless().PostKey(kEscapeChar, kVKEscape);
  }
  std::vector<Answer> answers_;
  size_t next_ = 0;
};

// On a fresh home the list of custom formats starts empty, New its default button: a format
// made with New... is listed, and the list's OK, clicked or pressed with Return, makes the new
// label document on it and keeps it in the custom formats file (read with Python's struct,
// tests/data/label_formats.py; the new format's measures are the editor's defaults).
TEST_F(MenuBarProgram, AFormatMadeInTheEmptyListMakesTheNewDocument) {
  const std::filesystem::path formats =
      dir / "data" / "moravella-labels" / "Custom Label Formats.lbf";
  auto click = [this](PaneIDT id) {
    return [this, id](Window& dialog) {
      Pane* pane = dialog.FindPaneByID(id);
      ASSERT_TRUE(pane) << "no pane " << id << " in " << dialog.GetTitle();
      Headless().PostClick(PaneMiddle(*pane));
    };
  };
  auto typeName = [](Window& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Label Type");  // the name field is selected as it opens
    for (char c : std::string("Mine")) Headless().PostKey(UInt8(c), 0);
    Headless().PostKey(kReturnChar, kVKReturn);
  };
  auto pressReturn = [](Window&) { Headless().PostKey(kReturnChar, kVKReturn); };
  const struct {
    const char* listOK;
    DialogPerson::Answer answer;
  } cases[] = {{"a click on OK", click(99)}, {"Return", pressReturn}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listOK);
    std::filesystem::remove(formats);
    DialogPerson person({click(6401), typeName, c.answer});
    Key('n', 0x2D);
    EXPECT_EQ(person.escapes, 0) << "a dialog did not end";
    CTesseDoc* made = app->GetLabelDocument();
    ASSERT_TRUE(made);
    TLabel label;
    made->GetTLabel(&label);
    EXPECT_EQ(PToStd(label.name), "Mine");
    EXPECT_EQ(MainWindow().GetSuperCommander(), made);
    std::string dumped;
    testsupport::RunCommand("python3 '" + testsupport::TestData("label_formats.py").string() +
                                "' dump '" + formats.string() + "'",
                            &dumped);
    EXPECT_EQ(dumped, "Mine,144,72,36,36,18,18,1,1,1,0,1\n");
  }
}

// Typing straight double quotes into a new document's text frame gives the typographic ones:
// the preference is on from the start.
TEST_F(MenuBarProgram, QuotesTypedIntoANewDocumentAreTypographic) {
  ToolButton(52);  // text
  Drag(-60, -20, 160, 40);
  for (char c : std::string("\"a\" b")) Key(UInt8(c), 0x00, 0);
  auto* frame = dynamic_cast<CFText*>(doc->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(frame);
  // Mac Roman 0xD2 and 0xD3: the opening and closing double quotes.
  EXPECT_EQ(testsupport::StoryTextsIn(*doc->GetTextBlocks(), UInt16(frame->GetPlace().textNumber)),
            std::vector<std::string>{"\xD2"
                                     "a\xD3 b"});
}

// The spelling check (F7) on a story low on the second page, while the view shows the top of
// the page: the view scrolls down to the misspelled word it reports.
TEST_F(MenuBarProgram, TheSpellingCheckScrollsTheViewToTheWordItReports) {
  std::string error;
  std::unique_ptr<CTesseDoc> built = testsupport::BuildDocument(
      "size 400 1000\npages 2\npage 2\nframe 5 900 20 960 380 pt=12 story=A wrod here", &error);
  ASSERT_TRUE(built) << error;
  FSSpec file;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Long.lbl", &file), fnfErr);
  built->DoAESave(file, FourCC("MVld"));
  built.reset();
  app->OpenDocument(file);
  RunPosted();
  doc = app->GetLabelDocument();
  ASSERT_TRUE(doc && doc->GetPageView());
  ASSERT_EQ(doc->GoToPage(2), 0);
  ASSERT_EQ(Frames(), 1);
  CFUndef* frame = doc->GetCurrPage()->GetFrame(0);
  // The text tool in the frame, as a double click with the arrow leaves it.
  doc->SetCurrTool(kArrowTool, 0);
  auto* arrow = dynamic_cast<CFrameTool*>(doc->GetCurrentTool());
  ASSERT_TRUE(arrow);
  arrow->SetSelected(frame, 1);
  doc->SetCurrTool(kTextTool, 0);
  CTesseView& view = *doc->GetPageView();
  view.ScrollImageTo(0, 0, true);
  RunPosted();

  Headless().PostKey(kFunctionKeyCharCode, kVKF7, 0);
  Headless().PostKey(kEscapeChar, kVKEscape);  // the spelling dialog
  RunPosted();
  const SPoint32 at = view.GetScrollPosition();
  Point word{SInt16(doc->GetState().pageSlot[0].top + 900 + 12), 30};
  doc->ScalePoint(&word);
  EXPECT_GT(at.v, 0);
  EXPECT_GE(word.v, at.v);
  EXPECT_LT(word.v, at.v + view.GetFrameSize().height);
  EXPECT_EQ(doc->GetCurrPage()->GetSlotPageNumber(0), 2);
}

// ---- The command palette, Replicate, Send Backward, style sheets and the Other prompts ----

// The palette's buttons follow the Edit menu: with nothing drawn only Paste may be on; two
// frames drawn and chosen, Copy and Paste add two more, Cut takes one away and Undo brings it
// back.
TEST_F(MenuBarProgram, TheCommandPaletteCopiesPastesCutsAndUndoesLikeTheEditMenu) {
  MainWindow().UpdateToolsStatus();
  EXPECT_FALSE(PaletteButton(12).IsEnabled()) << "Cut with nothing chosen";
  EXPECT_FALSE(PaletteButton(13).IsEnabled()) << "Copy with nothing chosen";
  ToolButton(54);  // rectangle
  Drag(-80, -40, 50, 30);
  ToolButton(51);  // arrow
  Key('a', 0x00);
  MainWindow().UpdateToolsStatus();
  EXPECT_TRUE(PaletteButton(13).IsEnabled());
  ClickPalette(13);
  MainWindow().UpdateToolsStatus();
  ASSERT_TRUE(PaletteButton(14).IsEnabled()) << "Paste once something is copied";
  ClickPalette(14);
  EXPECT_EQ(Frames(), 2);
  // The pasted frame, chosen alone: Cut parks it, Undo puts it back.
  ASSERT_EQ(doc->GetCurrentTool()->GetSelectedCount(), 1);
  MainWindow().UpdateToolsStatus();
  ClickPalette(12);
  EXPECT_EQ(Frames(), 1);
  MainWindow().UpdateToolsStatus();
  ASSERT_TRUE(PaletteButton(11).IsEnabled());
  ClickPalette(11);
  EXPECT_EQ(Frames(), 2);
  // Resting on Copy, the mouse brings its hint window up after half a second.
  const size_t windows = Window::GetWindowList().size();
  Headless().PostMouseMove(PaneMiddle(PaletteButton(13)));
  RunPosted();
  clock_testing::AdvanceTicks(40);
  RunPosted();
  EXPECT_EQ(Window::GetWindowList().size(), windows + 1) << "no hint";
}

// Edit > Replicate… makes copies of the chosen frames at growing offsets, which one Undo takes
// away; Object > Send Backward puts the top frame under the one below, Undo and Redo swap the
// order back and forth, and the saved file keeps the order and the places.
TEST_F(MenuBarProgram, ReplicateAndSendBackwardAreUndoneAndTheSavedFileKeepsThem) {
  ToolButton(54);
  Drag(-80, -40, 50, 30);
  ToolButton(54);
  Drag(20, 10, 50, 30);
  ToolButton(51);
  Key('a', 0x00);
  const std::vector<UInt16> drawn = Order(*doc);
  const std::vector<std::string> places = Places(*doc);
  ChooseAndFill(130, ItemOf(130, 13105), {"2", "30", "-5"});
  ASSERT_EQ(Frames(), 6);
  auto shifted = [](const std::string& place, int k) {
    const int left = std::stoi(place), top = std::stoi(place.substr(place.find(',') + 1));
    return std::to_string(left + 30 * k) + "," + std::to_string(top - 5 * k);
  };
  // The copies lie above their sources, a pair per step: 30 points right, 5 up, then 60 and 10.
  EXPECT_EQ(Places(*doc), (std::vector<std::string>{places[0], places[1], shifted(places[0], 1),
                                                    shifted(places[1], 1), shifted(places[0], 2),
                                                    shifted(places[1], 2)}));
  UpdateMenus();
  Str255 undo;
  GetMenuItemText(GetMenuHandle(130), ItemOf(130, 11), undo);
  EXPECT_EQ(PToStd(undo), "Undo New Frame");
  Key('z', 0x06);
  EXPECT_EQ(Order(*doc), drawn);

  // The upper frame chosen alone (a rubber band around it) goes under the lower one.
  Drag(10, 0, 70, 50);
  ASSERT_EQ(doc->GetCurrentTool()->GetSelectedCount(), 1);
  Choose(132, ItemOf(132, 13111));
  const std::vector<UInt16> backward{drawn[1], drawn[0]};
  EXPECT_EQ(Order(*doc), backward);
  Key('z', 0x06);
  EXPECT_EQ(Order(*doc), drawn);
  UpdateMenus();
  GetMenuItemText(GetMenuHandle(130), ItemOf(130, 11), undo);
  EXPECT_EQ(PToStd(undo), "Redo Arrange");
  Key('z', 0x06);
  EXPECT_EQ(Order(*doc), backward);
  // At the bottom already: nothing moves, nothing to undo is made.
  Choose(132, ItemOf(132, 13111));
  EXPECT_EQ(Order(*doc), backward);

  auto saved = SavedAndOpened("Arranged.lbl");
  ASSERT_TRUE(saved);
  EXPECT_EQ(Places(*saved), (std::vector<std::string>{places[1], places[0]}));
}

// The Object menu's stacking commands and Align… are one step each for Undo, which the Edit
// menu names, and for Redo (Ctrl+Z again); the saved file has the redone order (or places).
// Three rectangles, bottom to top A, B, C, lie apart; the stacking rows choose one with a
// rubber band, Align all three with Ctrl+A. Each stacking row ends undone, so that the next
// starts from the rectangles as drawn.
TEST_F(MenuBarProgram, EachArrangeCommandIsUndoneAndRedoneAsOneStepInTheSavedFile) {
  const SInt16 kA = 0, kB = 1, kC = 2, kAll = -1;
  const struct {
    const char* item;
    CommandT command;
    SInt16 chosen;
    std::vector<SInt16> after;  // the rectangles after the command, bottom first
    const char* undoName;
  } rows[] = {
      {"Bring to Front", 13109, kA, {kB, kC, kA}, "Arrange"},
      {"Bring Forward", 13112, kA, {kB, kA, kC}, "Arrange"},
      {"Send Backward", 13111, kC, {kA, kC, kB}, "Arrange"},
      {"Send to Back", 13110, kC, {kC, kA, kB}, "Arrange"},
      // Left edges to the leftmost frame's, A's: the order stays, B and C move left.
      {"Align…", 13114, kAll, {kA, kB, kC}, "Move"},
  };
  const Point corners[] = {{-40, -100}, {-10, -30}, {20, 40}};
  for (const Point& corner : corners) {
    ToolButton(54);
    Drag(corner.h, corner.v, 50, 30);
  }
  ToolButton(51);
  const std::vector<std::string> drawn = Places(*doc);
  ASSERT_EQ(drawn.size(), 3u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    std::vector<std::string> expected;
    for (SInt16 r : row.after) expected.push_back(drawn[size_t(r)]);
    if (row.chosen == kAll) {
      Key('a', 0x00);
      const std::string left = drawn[kA].substr(0, drawn[kA].find(','));
      for (std::string& place : expected) place = left + place.substr(place.find(','));
    } else {
      // A rubber band around the rectangle alone.
      const Point corner = corners[row.chosen];
      Drag(SInt16(corner.h - 5), SInt16(corner.v - 5), 60, 40);
      ASSERT_EQ(doc->GetCurrentTool()->GetSelectedCount(), 1);
    }
    const SInt16 item = ItemOf(132, row.command);
    ASSERT_GT(item, 0);
    Choose(132, item);
    if (row.chosen == kAll) {
      // The dialog's Left Edges, then OK.
      Window* dialog = Window::FrontWindow();
      ASSERT_TRUE(dialog && dialog->GetTitle() == "Align");
      for (PaneIDT id : {4, 1}) {
        Headless().PostClick(PaneMiddle(*dialog->FindPaneByID(id)));
        RunPosted();
      }
    }
    EXPECT_EQ(Places(*doc), expected);
    EXPECT_EQ(UndoItemText(), std::string("Undo ") + row.undoName);
    Key('z', 0x06);
    EXPECT_EQ(Places(*doc), drawn);
    EXPECT_EQ(UndoItemText(), std::string("Redo ") + row.undoName);
    Key('z', 0x06);
    EXPECT_EQ(Places(*doc), expected);
    EXPECT_EQ(Places(*SavedAndOpened("row " + std::to_string(&row - rows) + ".lbl")), expected);
    // The save reloads the page; the record outlives it, an order's and a move's alike.
    Key('z', 0x06);
    EXPECT_EQ(Places(*doc), drawn);
  }
}

// Printing is no change of the document. A label document saved, then changed by a rectangle
// drawn, printed to a file from the print view (File > Print > Print without Data, as no
// database is open): Ctrl+Q asks to save, and Cancel keeps the program. Back in the label view
// (the mode pop-up), saved with Ctrl+S and printed again, Ctrl+Q quits without the question.
TEST_F(MenuBarProgram, PrintingFromThePrintViewLeavesTheDocumentUnchangedForQuit) {
  const std::filesystem::path pdf = dir / "printed.pdf";
  auto previewAndPrint = [&] {
    Key('p', 0x23);  // Switch To Preview
    ASSERT_EQ(MainWindow().GetMode(), CTesseAppWnd::kPrintView);
    std::filesystem::remove(pdf);
    ScriptedPrintJobs().push_back(PrintJobChoice{true, 1, 1, kAllPages, pdf, {}});
    Choose(CTesseApp::kPrintSubmenuID, 3);
    EXPECT_TRUE(std::filesystem::exists(pdf));
  };
  auto questions = [] {
    std::vector<SInt16> ids;
    for (const AlertRequest& shown : HeadlessAlerts().shown) ids.push_back(shown.alertId);
    return ids;
  };
  ToolButton(54);
  Drag(-80, -40, 50, 30);
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, dir / "Printed.lbl"}});
  Key('s', 0x01);
  ASSERT_TRUE(std::filesystem::exists(dir / "Printed.lbl"));
  ToolButton(54);
  Drag(20, 10, 50, 30);
  previewAndPrint();
  HeadlessAlerts().answers.push_back(CTesseApp::kCancelItem);
  Key('q', 0x0C);
  EXPECT_EQ(questions(), std::vector<SInt16>{CTesseApp::kSaveChangesAlert});
  ASSERT_NE(app->GetState(), Application::State::Quitting);

  Headless().popUpAnswers.push_back(CTesseAppWnd::kLabelValue);
  Headless().PostClick(PaneMiddle(*MainWindow().FindPaneByID(FourCC("BtPc"))));
  RunPosted();
  ASSERT_EQ(MainWindow().GetMode(), CTesseAppWnd::kLabelView);
  Key('s', 0x01);
  ASSERT_FALSE(doc->IsModified());
  previewAndPrint();
  Key('q', 0x0C);
  EXPECT_EQ(questions(), std::vector<SInt16>{CTesseApp::kSaveChangesAlert}) << "asked again";
  EXPECT_EQ(app->GetState(), Application::State::Quitting);
}

// The print view's palette is switched from the View menu, whose item is checked while it shows;
// File > Print > Print as Previewed… prints the sheet the print view shows.
TEST_F(MenuBarProgram, ThePrintViewsPaletteAndPrintAreInItsMenus) {
  auto paletteShown = [] {
    for (SInt32 i = 0; i < CTools::CountTools(); ++i) {
      TTools tool;
      if (CTools::FindToolFromIndex(i, &tool) && tool.paletteID == 3 && tool.view)
        return bool(tool.view->IsVisible());
    }
    ADD_FAILURE() << "no palette 3";
    return false;
  };
  auto checked = [](CommandT command) {
    UpdateMenus();
    UInt16 mark = noMark;
    GetItemMark(GetMenuHandle(133), ItemOf(133, command), &mark);
    return mark == checkMark;
  };
  UpdateMenus();
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(133), ItemOf(133, 20203))) << "label view";
  Key('p', 0x23);  // Switch To Preview
  ASSERT_EQ(MainWindow().GetMode(), CTesseAppWnd::kPrintView);
  EXPECT_TRUE(paletteShown());
  EXPECT_TRUE(checked(20203));
  Choose(133, ItemOf(133, 20203));
  EXPECT_FALSE(paletteShown());
  EXPECT_FALSE(checked(20203));
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(133), ItemOf(133, 20205))) << "closed already";
  Choose(133, ItemOf(133, 20203));
  EXPECT_TRUE(paletteShown());
  Choose(133, ItemOf(133, 20205));
  EXPECT_FALSE(paletteShown());
  EXPECT_FALSE(checked(20203));

  const std::filesystem::path pdf = dir / "previewed.pdf";
  ScriptedPrintJobs().push_back(PrintJobChoice{true, 1, 1, kAllPages, pdf, {}});
  const SInt16 item = ItemOf(CTesseApp::kPrintSubmenuID, 12916);
  ASSERT_GT(item, 0);
  Choose(CTesseApp::kPrintSubmenuID, item);
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

// The Text menu's Style Sheet lists the document's sheets ("Normal" alone); while text is
// edited its sheet is checked, and choosing it gives the paragraph that sheet, as saved.
TEST_F(MenuBarProgram, AStyleSheetChosenFromTheTextMenuIsTheParagraphsInTheSavedFile) {
  const SInt16 sheets =
      GetMenuHandle(131)->items[size_t(ItemNamed(131, "Style Sheet") - 1)].submenu;
  ASSERT_EQ(sheets, 209);
  ASSERT_EQ(CountMenuItems(GetMenuHandle(209)), 1);
  EXPECT_EQ(ItemNamed(209, "Normal"), 1);
  UpdateMenus();
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(209), 1)) << "no text is edited";

  ToolButton(52);  // text
  Drag(-60, -20, 160, 40);
  for (char c : std::string("word")) Key(UInt8(c), 0x00, 0);
  Key('a', 0x00);
  // The paragraph naming a sheet the list does not hold (as a pasted one may): Normal chosen
  // from the menu replaces it.
  doc->GetCurrentTool()->SetSheet(7);
  UpdateMenus();
  EXPECT_TRUE(IsMenuItemEnabled(GetMenuHandle(209), 1));
  Choose(209, 1);
  UpdateMenus();
  UInt16 mark = noMark;
  GetItemMark(GetMenuHandle(209), 1, &mark);
  EXPECT_EQ(mark, checkMark);
  ToolButton(51);

  auto saved = SavedAndOpened("Styled.lbl");
  ASSERT_TRUE(saved);
  auto* frame = dynamic_cast<CFText*>(saved->GetCurrPage()->GetFrame(0));
  ASSERT_TRUE(frame);
  CGTxtMng& texts = *saved->GetTextBlocks();
  ASSERT_EQ(texts.LoadData(UInt16(frame->GetPlace().textNumber), 0), 0);
  CLTxtMng& story = texts.GetLTxtMng();
  ASSERT_EQ(story.LoadParag(0), 0);
  EXPECT_EQ(paragblock::SheetNumber(story.GetParagBlock()), 0);
  EXPECT_EQ(testsupport::StoryTextsIn(texts, UInt16(frame->GetPlace().textNumber)),
            std::vector<std::string>{"word"});
}

// Shown again with the same sheets, the document leaves its Style Sheet menu as it was: made
// anew, its item was plain until its next status, and the menu bar was made anew twice.
TEST_F(MenuBarProgram, ShowingTheDocumentAgainLeavesTheSameStyleSheetMenuAsItWas) {
  UpdateMenus();
  ASSERT_TRUE(GetMenuHandle(209)->items.at(0).checkable);
  TakeMenuShapeChange();
  doc->Show();
  EXPECT_FALSE(TakeMenuShapeChange());
  EXPECT_TRUE(GetMenuHandle(209)->items.at(0).checkable);
}

// The "Other…" items of the line-width and shade menus open their prompt; the typed value is
// the chosen frame's.
TEST_F(MenuBarProgram, TheOtherItemsOfTheWidthAndShadeMenusAskForTheValue) {
  ToolButton(54);
  Drag(-80, -40, 50, 30);
  ToolButton(51);
  Key('a', 0x00);
  ChooseAndFill(265, ItemOf(265, 21508), {"5"});
  EXPECT_EQ(doc->GetFrameStatus().penWidth, 5);
  const struct {
    SInt16 menu;
    const char* value;
    SInt16 StatusTool1::*shade;
  } shades[] = {{207, "35", &StatusTool1::borderShade}, {221, "65", &StatusTool1::fillShade}};
  for (const auto& c : shades) {
    ChooseAndFill(c.menu, CountMenuItems(GetMenuHandle(c.menu)), {c.value});  // Other…
    EXPECT_EQ(doc->GetFrameStatus().*c.shade, std::stoi(c.value)) << c.menu;
  }
  UpdateMenus();
  UInt16 mark = noMark;
  GetItemMark(GetMenuHandle(207), CountMenuItems(GetMenuHandle(207)), &mark);
  EXPECT_EQ(mark, checkMark) << "35 % is no listed shade";
}

// The strip's music-track button: its dialog confirmed, its tool is current and its button
// lit instead of the arrow's.
TEST_F(MenuBarProgram, TheMusicTrackButtonLightsWhileItsToolIsCurrent) {
  View* strip = MainWindow().FindPane<View>(FourCC("Vie4"));
  ASSERT_TRUE(strip);
  std::map<SInt32, const Control*> buttons;
  for (const Pane* pane : strip->GetSubPanes())
    if (const auto* control = dynamic_cast<const Control*>(pane))
      buttons[control->GetValueMessage()] = control;
  ASSERT_TRUE(buttons.count(13122) && buttons.count(2001));
  Headless().PostClick(PaneMiddle(*buttons.at(13122)));
  Headless().PostKey(kReturnChar, kVKReturn, 0);
  RunPosted();
  EXPECT_EQ(doc->GetCurrentToolNumber(), kMusicTrackTool);
  EXPECT_EQ(buttons.at(13122)->GetValue(), 1);
  EXPECT_EQ(buttons.at(2001)->GetValue(), 0);
}

}  // namespace
