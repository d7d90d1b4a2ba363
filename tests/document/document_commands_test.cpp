// The label document as a commander: its command tables over the view shown, the current tool
// and the selection, the attribute setters and their status copies, keys and the current tool,
// with stand-in tools that record what reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SwapTestSupport.h"
#include "document/CTesseDoc.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentHost.h"
#include "document/MusicDialogHost.h"
#include "document/TGotoPage.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Memory.h"
#include "platform/Menus.h"
#include "support/DocumentPageModel.h"
#include "support/StandInTools.h"

namespace {

using testsupport::StandIn;
using testsupport::StandInTool;

// Records the commands and keys that pass the document.
class CommandSink : public Commander {
 public:
  Boolean ObeyCommand(CommandT command, void*) override {
    commands.push_back(command);
    return true;
  }
  Boolean HandleKeyPress(const EventRecord& keyEvent) override {
    keys.push_back(keyEvent.message & charCodeMask);
    return true;
  }
  std::vector<CommandT> commands;
  std::vector<UInt32> keys;
};

// A host without a main window: the document has no panes and shows the view of `viewMode`.
class CommandHost : public DocumentHost {
 public:
  CTesseDoc* GetLabelDocument() override { return nullptr; }
  void SetCurrentDocument(CTesseDoc*) override {}
  void SetLabelDocument(CTesseDoc*) override {}
  Commander* GetMainWindowCommander() override { return nullptr; }
  Commander* GetApplicationCommander() override { return &sink; }
  View* GetMainView() override { return nullptr; }
  SInt16 GetViewMode() override { return viewMode; }
  void SetViewMode(SInt16 mode) override { viewMode = mode; }
  bool MayPrint() override { return false; }
  SInt32 GetTrackCount() override { return tracks; }

  CommandSink sink;
  SInt16 viewMode = 2;
  SInt32 tracks = 0;
};

struct CommandState {
  bool enabled;
  bool usesMark;
  UInt16 mark;
  std::string name;
};

// Every dialog the commands open, installed as a stand-in that counts its openings.
constexpr CommandT kStandInDialogs[] = {27,    13002, 13005, 13008, 13009, 13101, 13114,
                                        13204, 13206, 13209, 13210, 13406, 13407, 13408,
                                        20715, 21508, 21708, 30116, 30117, 30119};
int gDialogOpenings = 0;

class DocumentCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SetDocumentToolFactory(testsupport::MakeStandInTool); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }

  void SetUp() override {
    Headless().Reset();
    for (CommandT c : kStandInDialogs)
      DocumentDialogs::AddStarter(c, [](CTesseDoc*) { return MessageT(++gDialogOpenings); });
    doc = std::make_unique<CTesseDoc>(&host);
    ASSERT_TRUE(doc->NameNewDoc());
    const TLabel label = testsupport::DocumentPageModel::PlainFormat(200, 100);
    doc->DocSetup(&label, false);
  }
  void TearDown() override {
    doc.reset();
    for (CommandT c : kStandInDialogs) DocumentDialogs::AddStarter(c, {});
    Headless().Reset();
  }

  CommandState Status(CommandT command) {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {0};
    doc->FindCommandStatus(command, enabled, usesMark, mark, name);
    return {bool(enabled), bool(usesMark), mark,
            std::string(reinterpret_cast<const char*>(name + 1), name[0])};
  }
  StandInTool& Tool(SInt16 n) { return StandIn(*doc, n); }
  std::string LastCall(SInt16 n) {
    const auto& calls = Tool(n).calls;
    return calls.empty() ? "" : calls.back();
  }
  void TextStatus(void (*edit)(StatusTool2&)) {
    StatusTool2 s;
    edit(s);
    doc->ChangeStatusTool2(s, 0);
  }
  CFUndef* Frame(SInt16 kind, Rect r) {
    CFUndef* f = doc->AddFrame(kind);
    f->SetRect(&r);
    f->ScaleFRI(1);
    return f;
  }
  // Holds the modifier keys from now on, as the window system reports them.
  static void HoldKeys(std::initializer_list<UInt8> keyCodes) {
    for (UInt8 code : keyCodes) Headless().PostKeyDown(0, code);
    EventRecord e;
    while (Headless().NextEvent(&e, 0)) {}
  }

  ScopedRuntimeDir runtime;
  CommandHost host;
  std::unique_ptr<CTesseDoc> doc;
};

TEST_F(DocumentCommands, SizeStepsStopAtTheirLimits) {
  // 399 + 2 = 401 is clamped to 400, where Larger is disabled; 7 - 2 = 5 is clamped to 6.
  TextStatus([](StatusTool2& s) { s.size = 399; });
  EXPECT_TRUE(Status(301).enabled);
  doc->ObeyCommand(301, nullptr);
  EXPECT_EQ(LastCall(kArrowTool), "SetSize 400");
  EXPECT_FALSE(Status(301).enabled);

  TextStatus([](StatusTool2& s) { s.size = 7; });
  EXPECT_TRUE(Status(302).enabled);
  doc->ObeyCommand(302, nullptr);
  EXPECT_EQ(LastCall(kArrowTool), "SetSize 6");
  EXPECT_FALSE(Status(302).enabled);

  // An unset size counts as 12 and enables both.
  TextStatus([](StatusTool2& s) { s.size = kUnsetStatus; });
  EXPECT_TRUE(Status(302).enabled);
  doc->ObeyCommand(301, nullptr);
  EXPECT_EQ(LastCall(kArrowTool), "SetSize 14");
}

TEST_F(DocumentCommands, ToggledTextAttributesTurnOffAndExcludeEachOther) {
  doc->SetCurrTool(kTextTool, 0);
  // The checked step-leading item chosen again sets step leading 2.
  TextStatus([](StatusTool2& s) { s.stepLeading = 3; });
  EXPECT_EQ(Status(23302).mark, checkMark);
  doc->ObeyCommand(23302, nullptr);
  EXPECT_EQ(LastCall(kTextTool), "SetStepLeading 2");
  EXPECT_EQ(Status(23301).mark, checkMark);
  EXPECT_EQ(Status(23302).mark, noMark);

  // Superscript twice: on, then off.
  TextStatus([](StatusTool2& s) { s.face = 0; });
  doc->ObeyCommand(25210, nullptr);
  EXPECT_EQ(LastCall(kTextTool), "SetSubscript -1");
  EXPECT_EQ(Status(25210).mark, checkMark);
  doc->ObeyCommand(25210, nullptr);
  EXPECT_EQ(LastCall(kTextTool), "SetSubscript 0");
  EXPECT_EQ(Status(25210).mark, noMark);

  // Condensed (bit 5) while extended (bit 6) is on leaves condensed alone: 32, changed 32 + 0x4000.
  TextStatus([](StatusTool2& s) { s.face = 1 << 6; });
  doc->ObeyCommand(25207, nullptr);
  EXPECT_EQ(LastCall(kTextTool), "SetFontStyle 32 0 16416");
  EXPECT_EQ(Status(25207).mark, checkMark);
  EXPECT_EQ(Status(25208).mark, noMark);
  // Bold off again: the changed bits without 0x4000.
  TextStatus([](StatusTool2& s) { s.face = 1; });
  doc->ObeyCommand(25202, nullptr);
  EXPECT_EQ(LastCall(kTextTool), "SetFontStyle 0 0 1");
}

TEST_F(DocumentCommands, ColourFromTheKeysGoesToTheTextAndMarksIt) {
  Frame(kFrameRect, Rect{10, 10, 40, 60});
  Tool(kArrowTool).SelectPlaces({0});
  StatusTool1 s;
  s.borderColor = 4;
  s.textColor = 9;
  doc->ChangeStatusTool1(s, 0);
  EXPECT_EQ(Status(21900).mark, 4) << "no keys: the border";
  HoldKeys({kVKCommand, kVKShift});
  const SInt16 colour = 7;
  doc->ObeyCommand(21900, const_cast<SInt16*>(&colour));
  EXPECT_EQ(LastCall(kArrowTool), "SetColor 7 3");
  EXPECT_EQ(Status(21900).mark, 9);
  EXPECT_TRUE(Status(21900).enabled);
  // The arrow tool with nothing selected, another tool without a frame: disabled.
  Tool(kArrowTool).ClearSelection();
  EXPECT_FALSE(Status(21900).enabled);
  doc->SetCurrTool(4, 0);
  EXPECT_FALSE(Status(21900).enabled);
}

TEST_F(DocumentCommands, DeletePagesNeedsTwoPagesAndNoTextTool) {
  EXPECT_FALSE(Status(13407).enabled) << "one page";
  doc->AddPage(1, 1, 0, 0);
  ASSERT_EQ(doc->GetCountPage(), 2);
  EXPECT_TRUE(Status(13407).enabled);
  doc->SetCurrTool(kTextTool, 0);
  EXPECT_FALSE(Status(13407).enabled);
  DocumentDialogs::AddStarter(13407, {});
  doc->SetCurrTool(kArrowTool, 0);
  EXPECT_FALSE(Status(13407).enabled) << "a dialog that is not installed";
}

TEST_F(DocumentCommands, CommandWTravelsOnAndOtherKeysGoToTheTool) {
  EventRecord key{keyDown, 'w', 0, {}, cmdKey};
  doc->ProcessKeyPress(key);
  EXPECT_EQ(host.sink.keys, std::vector<UInt32>{'w'});
  EXPECT_TRUE(Tool(kArrowTool).calls.empty());
  key.modifiers = 0;
  EXPECT_TRUE(doc->ProcessKeyPress(key));
  EXPECT_EQ(LastCall(kArrowTool), "DoKeyDown 119");
  // In the print view keys are not the tool's.
  host.viewMode = 3;
  doc->ProcessKeyPress(key);
  EXPECT_EQ(Tool(kArrowTool).calls.size(), 1u);
}

TEST_F(DocumentCommands, ToolCommandsSwitchTheToolOnce) {
  doc->ObeyCommand(2005, nullptr);  // the rectangle tool, 2001 + 4
  EXPECT_EQ(doc->GetCurrentToolNumber(), 4);
  EXPECT_EQ(Tool(kArrowTool).calls, std::vector<std::string>{"Deactivate"});
  EXPECT_EQ(Tool(4).calls, std::vector<std::string>{"Activate 0"});
  doc->ObeyCommand(2005, nullptr);
  EXPECT_EQ(Tool(4).calls.size(), 1u) << "the current tool chosen again";
  doc->ObeyCommand(12903, nullptr);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kPictureTool);
}

TEST_F(DocumentCommands, InsertFieldChoosesTheToolThatTakesIt) {
  const SInt16 field = 4;
  // The text tool without a text frame gives way to the merge-field tool.
  doc->SetCurrTool(kTextTool, 0);
  doc->ObeyCommand(13213, const_cast<SInt16*>(&field));
  EXPECT_EQ(doc->GetCurrentToolNumber(), kFieldTool);
  EXPECT_EQ(LastCall(kFieldTool), "InsertField 4");
  // The text tool with a text frame keeps it.
  doc->SetCurrTool(kTextTool, 0);
  Tool(kTextTool).frame = Frame(kFrameText, Rect{0, 0, 20, 40});
  doc->ObeyCommand(13213, const_cast<SInt16*>(&field));
  EXPECT_EQ(LastCall(kTextTool), "InsertField 4");
  // The arrow tool keeps it for selected merge fields only with Shift.
  doc->SetCurrTool(kArrowTool, 0);
  Frame(kFrameField, Rect{30, 0, 50, 40});
  Tool(kArrowTool).SelectPlaces({1});
  doc->ObeyCommand(13120, const_cast<SInt16*>(&field));
  EXPECT_EQ(doc->GetCurrentToolNumber(), kFieldTool);
  doc->SetCurrTool(kArrowTool, 0);
  HoldKeys({kVKShift});
  doc->ObeyCommand(13120, const_cast<SInt16*>(&field));
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool);
  EXPECT_EQ(LastCall(kArrowTool), "InsertField 4");
}

TEST_F(DocumentCommands, MenuItemsSetAndCheckTheirAttribute) {
  StatusTool1 s;
  s.borderColor = 3;
  s.fillShade = 40;
  s.fillPattern = 5;
  doc->ChangeStatusTool1(s, 0);
  struct Row {
    SInt16 menu, item;
    UInt16 mark;
    const char* call;  // what the arrow tool gets
  };
  // Shades: item n is (n - 1) x 10 %; 40 % is item 5.
  const Row rows[] = {
      {206, 3, checkMark, "SetColor 3 0"},
      {206, 4, noMark, "SetColor 4 0"},
      {212, 2, noMark, "SetColor 2 3"},
      {219, 1, noMark, "SetColor 1 1"},
      {220, 6, noMark, "SetColor 6 2"},
      {221, 5, checkMark, "SetShade 40 1"},
      {207, 11, noMark, "SetShade 100 0"},
      {211, 1, checkMark, "SetShade 0 3"},  // text shade 0 %: item 1
      {213, 5, checkMark, "SetPattern 5 1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.menu) + "/" + std::to_string(r.item));
    const CommandT command = SyntheticCommand(r.menu, r.item);
    EXPECT_EQ(Status(command).mark, r.mark);
    EXPECT_TRUE(Status(command).usesMark);
    doc->ObeyCommand(command, nullptr);
    EXPECT_EQ(LastCall(kArrowTool), r.call);
  }
  // Menu 239: the playlist-list tool with one column byte; disabled without a playlist.
  EXPECT_FALSE(Status(SyntheticCommand(239, 4)).enabled);
  doc->ObeyCommand(SyntheticCommand(239, 4), nullptr);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kMusicListTool);
  EXPECT_EQ(LastCall(kMusicListTool), "SetColumns 0 0 0 0 1 0 0");
}

TEST_F(DocumentCommands, FontAndSizeMenusServeTextAlongAPath) {
  CFUndef* box = Frame(kFrameRect, Rect{10, 10, 40, 60});
  Tool(kArrowTool).SelectPlaces({0});
  EXPECT_FALSE(Status(250).enabled);
  PtrToHand("Along", &box->GetBezTextInfo().text, 5);
  EXPECT_TRUE(Status(250).enabled);
  EXPECT_TRUE(Status(251).enabled);
  EXPECT_FALSE(Status(252).enabled) << "no style for path text";
  CFUndef* line = Frame(kFrameArc, Rect{50, 10, 80, 60});
  PtrToHand("Arc", &line->GetBezTextInfo().text, 3);
  Tool(kArrowTool).SelectPlaces({1});
  EXPECT_FALSE(Status(250).enabled) << "an arc is not a path kind";
}

TEST_F(DocumentCommands, UndoNamesItsItemFromTheOwnerOrTheStringList) {
  CommandState s = Status(11);
  EXPECT_FALSE(s.enabled);
  EXPECT_EQ(s.name, "Can't Undo");
  doc->Notify(&Tool(kArrowTool));
  Tool(kArrowTool).undoEnabled = true;
  s = Status(11);
  EXPECT_TRUE(s.enabled);
  EXPECT_EQ(s.name, "Undo stand-in");
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(LastCall(kArrowTool), "DoUndo");
}

// Enabled and mark of the commands in the label view with the arrow tool and a rectangle
// selected, in the print view, and with the text tool on a text frame.
struct CommandRow {
  CommandT command;
  int label, print, text;  // -1 disabled, 0 enabled, else the mark shown enabled
};

TEST_F(DocumentCommands, TableOfCommandsOverTheViewAndTool) {
  // Defaults of the status copies: line width 0 (item "Other"), style 0, alignment 0, step 0,
  // style bits unset; rulers, guides and margins on, snap off; zoom mode 4 (100 %).
  const CommandRow rows[] = {
      {8, 0, 0, 0},
      {9, 0, 0, 0},
      {11, -1, -1, -1},
      {12, 0, -1, -1},
      {13, 0, -1, -1},
      {14, -1, -1, -1},
      {15, 0, -1, -1},
      {16, 0, -1, 0},
      {27, 0, -1, 0},
      {250, -1, -1, 0},
      {252, -1, -1, 0},
      {301, 0, 0, 0},
      {12902, -1, -1, 0},
      {12903, 0, -1, 0},
      {12904, -1, -1, 0},
      {12916, -1, 0, -1},
      {13001, 0, 0, 0},
      {13002, -1, -1, 0},
      {13005, 0, -1, 0},
      {13101, 0, -1, -1},
      {13103, 0, -1, 0},
      {13104, 0, -1, -1},
      {13107, -1, -1, -1},
      {13114, -1, -1, -1},
      {13115, 0, -1, -1},
      {13116, 0, -1, 0},
      {13120, 0, -1, -1},
      {13209, -1, -1, 0},
      {13301, 0, -1, -1},
      {13402, checkMark, -1, checkMark},
      {13405, 0, -1, 0},
      {13406, 0, -1, 0},
      {13407, -1, -1, -1},
      {13408, -1, -1, -1},
      {20101, -1, -1, -1},
      {20102, -1, -1, -1},
      {20801, -1, -1, 0},
      {21001, -1, -1, 0},
      {21501, 0, 0, 0},
      {21508, checkMark, checkMark, checkMark},
      {21601, 0, 0, 0},
      {21607, 0, 0, 0},
      {21705, checkMark, -1, checkMark},
      {21900, 0, -1, 0},
      {23201, -1, -1, -1},
      {23203, 0, 0, 0},
      {23301, -1, -1, checkMark},
      {25201, 0, 0, 0},
      {25209, 0, 0, 0},
  };
  Frame(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* text = Frame(kFrameText, Rect{50, 10, 80, 60});
  Tool(kTextTool).frame = text;
  for (int view = 0; view < 3; ++view) {
    host.viewMode = view == 1 ? 3 : 2;
    Tool(kArrowTool).SelectPlaces(view == 0 ? std::vector<int>{0} : std::vector<int>{});
    doc->SetCurrTool(view == 2 ? kTextTool : kArrowTool, 0);
    for (const CommandRow& r : rows) {
      const int expected = view == 0 ? r.label : view == 1 ? r.print : r.text;
      const CommandState s = Status(r.command);
      SCOPED_TRACE("command " + std::to_string(r.command) + " view " + std::to_string(view));
      EXPECT_EQ(s.enabled, expected >= 0);
      if (expected > 0) {
        EXPECT_EQ(s.mark, UInt16(expected));
      }
      if (expected == 0 && s.usesMark) {
        EXPECT_EQ(s.mark, noMark);
      }
    }
  }
}

TEST_F(DocumentCommands, PrintGoesToThePrintViewAndPageSetupToItsDialog) {
  doc->ObeyCommand(9, nullptr);
  EXPECT_EQ(host.viewMode, 3) << "the main window is not ready to print";
  doc->ObeyCommand(13404, nullptr);
  EXPECT_FALSE(doc->IsGuidesShown());
  EXPECT_EQ(Status(13404).mark, noMark);
  // Dialog ends: the go-to-page record reaches the page even without the inspectors.
  doc->AddPage(1, 1, 0, 0);
  TGotoPage record{};
  record.page = 2;
  doc->ObeyCommand(5007, &record);
  EXPECT_EQ(doc->GetCurrPage(0), 2);
}

MessageT ChooseTimeColumn(MusicDialogHost* host, unsigned char* bytes) {
  EXPECT_EQ(host->GetCurrentTool(), kArrowTool);
  std::fill(bytes, bytes + 7, 0);
  bytes[4] = 1;
  return msg_OK;
}

MessageT KeepTrackFlags(MusicDialogHost* host, TiTunes* flags) {
  EXPECT_EQ(flags, nullptr);
  EXPECT_NE(host->GetTrackToolFlags(), nullptr) << "the dialog edits the tool's flags";
  return msg_OK;
}

TEST_F(DocumentCommands, MusicCommandsRunTheirDialogsOnTheDocument) {
  EXPECT_FALSE(Status(13122).enabled) << "no music dialogs installed";
  DocumentDialogs::SetMusicDialogs(KeepTrackFlags, ChooseTimeColumn);
  EXPECT_TRUE(Status(13122).enabled);
  EXPECT_FALSE(Status(13123).enabled) << "no playlist";
  host.tracks = 3;
  EXPECT_TRUE(Status(13123).enabled);
  doc->ObeyCommand(13123, nullptr);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kMusicListTool);
  EXPECT_EQ(LastCall(kMusicListTool), "SetColumns 0 0 0 0 1 0 0");
  doc->ObeyCommand(13122, nullptr);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kMusicTrackTool);
  DocumentDialogs::SetMusicDialogs(nullptr, nullptr);
}

TEST_F(DocumentCommands, LabelTypeAppliesTheConfirmedFormat) {
  EXPECT_FALSE(Status(12914).enabled) << "no label-type dialog installed";
  DocumentDialogs::AddRunner(12914, [](CTesseDoc*, void* record) {
    static_cast<TLabel*>(record)->width = 300;
    return MessageT(msg_OK);
  });
  EXPECT_TRUE(Status(12914).enabled);
  doc->ObeyCommand(12914, nullptr);
  TLabel label;
  doc->GetTLabel(&label);
  EXPECT_EQ(label.width, 300);
  EXPECT_EQ(doc->GetPageWidth(0), 300);
  DocumentDialogs::AddRunner(12914, {});
}

}  // namespace
