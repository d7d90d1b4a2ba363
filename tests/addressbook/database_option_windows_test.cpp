// The data-entry options, the modeless find and search windows, the program's dialog table and
// the sample-record editor, headless: values in, the user's clicks and keys, values out.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addressbook/CDataEntryOptions.h"
#include "addressbook/CFieldBox.h"
#include "addressbook/CFindAll.h"
#include "addressbook/CLabelPreview.h"
#include "addressbook/CMemoTextView.h"
#include "addressbook/CPicture.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/CQWPreference.h"
#include "addressbook/CSrchFlds.h"
#include "addressbook/QWBaseDialogs.h"
#include "database/ActiveBase.h"
#include "database/FieldCatalogue.h"
#include "database/MergeValues.h"
#include "database/PreferenceResources.h"
#include "foundation/ThemeControls.h"
#include "framework/AlertPresenter.h"
#include "framework/EventLoop.h"
#include "platform/Events.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Menus.h"
#include "platform/Pictures.h"
#include "support/FakeBaseWindow.h"
#include "support/HeadlessFixture.h"
#include "tools/CTools.h"

namespace {

// Reads a slot whose first byte is the text's length, so the bytes after the text do not matter.
// An empty slot gives an empty string.
std::string OptionSlot(const UInt8* slot) { return std::string(reinterpret_cast<const char*>(slot + 1), slot[0]); }

// Builds the counterpart of OptionSlot: byte 0 takes the length, so at most N - 1 characters fit
// and the rest is dropped. 45 letters in a PSlot<40> keep 39. N may not exceed 256, or the length
// would no longer fit its byte.
template <size_t N>
PSlot<N> OptionSlotOf(const std::string& text) {
  PSlot<N> slot{};
  slot[0] = UInt8(std::min(text.size(), N - 1));
  std::memcpy(slot.data() + 1, text.data(), slot[0]);
  return slot;
}

// The pane ids of the default-value editors: each field's editor id - 2681.
PaneIDT DefaultPane(SInt32 fieldID) {
  // With the offset of 2681, editor 2810 becomes pane 129. The field must have an editor, as the
  // subtraction is done whatever editID holds.
  return PaneIDT(getBaseFieldAttr(fieldID)->editID - CDataEntryOptions::kEditorOffset);
}

// Common ground for the tests here: it opens the options dialog and plays clicks and keys by
// posting events and then running the event loop over them with RunScript.
class OptionWindows : public testsupport::HeadlessTest {
 protected:
  OptionWindows() : HeadlessTest("database_window_test.r") {}
  void TearDown() override {
    // The dialog was built with the application as its commander, so it has to go before the base
    // class takes the application down.
    handler.reset();
    HeadlessTest::TearDown();
  }
  // The dialog belongs to the handler member, so the returned pointer is good only until the
  // handler is reset or OpenOptions is called again. On a second call the new dialog is built
  // before the assignment frees the old one. Returns null, with a test failure noted, if the
  // layout does not yield this dialog class.
  CDataEntryOptions* OpenOptions(const TBaseData& cfg, QWBaseWindowDocument* doc = nullptr) {
    handler = std::make_unique<DialogHandler>(CDataEntryOptions::kLayoutID, app.get());
    auto* dialog = dynamic_cast<CDataEntryOptions*>(handler->GetDialog());
    EXPECT_TRUE(dialog) << LastLayoutError();
    if (!dialog) return nullptr;
    dialog->Show();
    dialog->Select();
    dialog->SetDocument(doc);
    dialog->SetData(cfg);
    return dialog;
  }
  // Clicks tab n of the dialog's tab control (four tabs across its width).
  static void ClickTab(CDataEntryOptions* dialog, int n) {
    // Offsets are counted from the control's centre, and tab n has its middle at (2n - 1) eighths
    // of the width. At width 400, tab 3 is -200 + 400 * 5 / 8 = 50 right of the centre. The click
    // lands 10 below the top edge, on the tabs and not on the page under them.
    C3DStdCDEFTabControl* tabs = dialog->GetTabControl();
    ASSERT_TRUE(tabs);
    const SInt16 width = tabs->GetFrameSize().width, height = tabs->GetFrameSize().height;
    Headless().PostClick(GlobalCenter(tabs, SInt16(-width / 2 + width * (2 * n - 1) / 8),
                                      SInt16(-height / 2 + 10)));
    RunScript(dialog);
  }
  // The pane must be showing, so a control on another tab needs ClickTab first. A failed ASSERT
  // leaves only this helper, and the calling test runs on.
  static void Click(Window* dialog, PaneIDT id) {
    Pane* pane = dialog->FindPaneByID(id);
    ASSERT_TRUE(pane) << "pane " << id;
    ASSERT_TRUE(pane->IsVisible()) << "pane " << id;
    Headless().PostClick(GlobalCenter(pane));
    RunScript(dialog);
  }
  // The id must name a pane in the view, as the lookup's result is used directly.
  static std::string Text(View* view, PaneIDT id) {
    Str255 text;
    view->FindPaneByID(id)->GetDescriptor(text);
    return PToStd(text);
  }
  // Selecting everything first makes the first key replace the old text. With an empty string no
  // key is sent, and the field keeps what it had. The events run through the view's window, so the
  // view may be a window or a pane within one.
  static void TypeInto(View* view, PaneIDT id, const std::string& text) {
    auto* field = view->FindPane<C3DEditField>(id);
    ASSERT_TRUE(field) << "field " << id;
    Commander::SwitchTarget(field);
    field->SelectAll();
    for (char c : text) Headless().PostKey(UInt8(c), 0);
    RunScript(view->GetWindow());
  }
  // GetOrder is given no length, so the buffer has room for every base field and is cut to the
  // fill view's count afterwards. A negative id in the result is a field that is switched off.
  static std::vector<SInt32> FillList(CDataEntryOptions* dialog) {
    auto* list = dialog->FindPane<CFieldBox>(CDataEntryOptions::kFillOrder);
    std::vector<SInt32> ids(kBaseFieldCount, 0);
    list->GetOrder(ids.data());
    ids.resize(size_t(getCountBaseFields(kViewFill)));
    return ids;
  }
  // Sets values that the tests can tell apart after a round trip. Default values are indexed by
  // field id - 1, dates are stored as year, month, day, and -1 stands for no sort field.
  static TBaseData Config() {
    TBaseData cfg = NewBaseCfg();
    cfg.defaultValues[kFieldDate - 1] = OptionSlotOf<64>("20011231");
    cfg.defaultValues[kFieldCity - 1] = OptionSlotOf<64>("Springfield");
    cfg.sort.fields = {kFieldCity, kFieldLastName, -1};
    cfg.listFieldItem = 2;
    return cfg;
  }

  // Owns the open dialog; a test resets it to close the dialog early, and the reset in TearDown
  // then does nothing.
  std::unique_ptr<DialogHandler> handler;
};

// ---- Data-entry options ----

TEST(SwapOrderList, PutsTheFieldInPlaceAndTheEntryThereWhereTheFieldWas) {
  // Fields are looked up without regard to sign. In the third case 4 is found at index 2, the 5 at
  // index 1 goes there, and the list becomes -3, 4, 5. In the second, -4 is found and written as
  // plain 4.
  const struct {
    std::vector<SInt32> list;
    SInt32 position, field;
    std::vector<SInt32> result;
    const char* why;
  } cases[] = {
      {{3, 4, 5}, 0, 4, {4, 3, 5}, "LastName to the front"},
      {{3, -4, 5}, 0, 4, {4, 3, 5}, "switched on where it goes"},
      {{-3, 5, 4}, 1, 4, {-3, 4, 5}, "the entry keeps its sign"},
      {{3, 4, 5}, 2, 9, {3, 4, 5}, "a field not listed: nothing"},
      {{3, 4, 5}, 0, 3, {3, 4, 5}, "already in place"},
  };
  for (const auto& c : cases) {
    std::vector<SInt32> list = c.list;
    // SwapOrder gets a bare pointer and no count, so the list is padded with zeros to a
    // full-length array, then cut back for the comparison.
    list.resize(25, 0);
    SwapOrder(list.data(), c.position, c.field);
    list.resize(c.result.size());
    EXPECT_EQ(list, c.result) << c.why;
  }
}

// The date format changes only how the default date is shown. The stored form stays year first, so
// switching there and back must give the same eight digits each time.
TEST_F(OptionWindows, DayFirstShowsTheDefaultDateDayFirstAndStoresIt) {
  TBaseData cfg = Config();
  CDataEntryOptions* dialog = OpenOptions(cfg);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Text(dialog, CDataEntryOptions::kDateDefault), "12/31/2001");
  EXPECT_EQ(Text(dialog, DefaultPane(kFieldCity)), "Springfield");
  EXPECT_EQ(Commander::GetTarget(), dialog->FindPane<Commander>(CDataEntryOptions::kDateDefault))
      << "the Date default is the first target";
  // The two date buttons are on the third tab, and Click refuses a pane that is not visible.
  ClickTab(dialog, 3);
  Click(dialog, CDataEntryOptions::kDayFirst);
  EXPECT_EQ(dialog->FindPaneByID(CDataEntryOptions::kMonthFirst)->GetValue(), 0);
  EXPECT_EQ(Text(dialog, CDataEntryOptions::kDateDefault), "31/12/2001");
  // GetData writes into an existing block, so the copy starts from the same settings that the
  // dialog was given.
  TBaseData out = cfg;
  dialog->GetData(out);
  EXPECT_EQ(out.dateFormat, 1);
  EXPECT_EQ(OptionSlot(out.defaultValues[kFieldDate - 1].data()), "20011231") << "December 31, 2001";
  Click(dialog, CDataEntryOptions::kMonthFirst);
  EXPECT_EQ(Text(dialog, CDataEntryOptions::kDateDefault), "12/31/2001");
  dialog->GetData(out);
  EXPECT_EQ(out.dateFormat, 0);
  EXPECT_EQ(OptionSlot(out.defaultValues[kFieldDate - 1].data()), "20011231");
}

// Switching fast entry on raises an alert whose answer decides the fill order only; the sort
// fields change either way. Both cases start from the same order, which does not have LastName in
// front.
TEST_F(OptionWindows, FastEntryMovesLastNameFirstAfterTheAlertAndFirstNameBack) {
  const struct {
    short answer;
    std::vector<SInt32> front;
    const char* why;
  } cases[] = {
      {1, {kFieldLastName, kFieldFirstName, kFieldTitle, kFieldCompany, kFieldStreet}, "Move"},
      {2, {kFieldSalutation, kFieldFirstName, kFieldLastName, -kFieldDate, kFieldTitle}, "Keep"},
  };
  for (const auto& c : cases) {
    TBaseData cfg = Config();
    std::vector<SInt32> start(kBaseFieldCount, 0);
    // The block stores, at index field id - 1, the field's place in the order, while the list
    // holds field ids in order. A last argument of 1 turns the block into the list, and 0 writes
    // the list back.
    convertArray(start.data(), getCountBaseFields(kViewFill), cfg.fillOrder.data(), 1);
    ASSERT_EQ(std::vector<SInt32>(start.begin(), start.begin() + 4),
              (std::vector<SInt32>{-kFieldDate, -kFieldSalutation, kFieldFirstName, kFieldLastName}));
    // Only the first four entries are rearranged, and they hold the same four fields as before, so
    // each field is still listed once. Salutation changes from off to on.
    start[0] = kFieldSalutation, start[1] = kFieldFirstName, start[2] = kFieldLastName;
    start[3] = -kFieldDate;  // Salutation, FirstName, LastName, Date (skipped), ...
    convertArray(start.data(), getCountBaseFields(kViewFill), cfg.fillOrder.data(), 0);
    CDataEntryOptions* dialog = OpenOptions(cfg);
    ASSERT_TRUE(dialog);
    ClickTab(dialog, 4);
    // The record of alerts outlives one round of the loop and must be emptied for the count below.
    // The answer has to be queued before the click, because the alert comes up while the click is
    // handled.
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.push_back(c.answer);
    Click(dialog, CDataEntryOptions::kFastEntryOn);
    ASSERT_EQ(HeadlessAlerts().shown.size(), 1u) << c.why;
    EXPECT_EQ(HeadlessAlerts().shown[0].alertId, CDataEntryOptions::kFastEntryAlert);
    std::vector<SInt32> list = FillList(dialog);
    EXPECT_EQ(std::vector<SInt32>(list.begin(), list.begin() + 5), c.front) << c.why;
    TBaseData out = cfg;
    dialog->GetData(out);
    EXPECT_EQ(out.fastFindEntry, 1);
    EXPECT_EQ(out.sort.fields, (std::array<SInt32, 3>{kFieldLastName, -1, -1}))
        << "the sort fields become LastName alone, whatever the answer";
    // The field now at the head of the list must have place 1 in the block: LastName after Move,
    // Salutation after Keep.
    EXPECT_EQ(out.fillOrder[size_t(c.front[0] - 1)], 1) << c.why;

    // Switching off puts FirstName in front in both cases, even where Keep had left Salutation
    // there.
    Click(dialog, CDataEntryOptions::kFastEntryOff);
    EXPECT_EQ(HeadlessAlerts().shown.size(), 1u) << "no alert switching it off";
    EXPECT_EQ(FillList(dialog)[0], kFieldFirstName) << c.why;
    dialog->GetData(out);
    EXPECT_EQ(out.fastFindEntry, 0);
  }
}

TEST_F(OptionWindows, TabAndShiftTabStepThroughTheDefaultValuesInTheirOwnOrder) {
  basewindowtest::FakeBaseWindowDocument doc;
  TBaseData cfg = Config();
  CDataEntryOptions* dialog = OpenOptions(cfg, &doc);
  ASSERT_TRUE(dialog);
  // Gives 0 when there is no target or the target is not a pane, so a lost target shows up as a
  // mismatch instead of a crash.
  auto target = [] {
    auto* pane = dynamic_cast<Pane*>(Commander::GetTarget());
    return pane ? pane->GetPaneID() : PaneIDT(0);
  };
  // The order is not that of the ids: 131 leads to 133 or beyond, 133 goes back to 132, and 135
  // wraps round to 122. Editors 121, 140 and 145 lie outside the ring, and Tab leaves the target
  // where it is.
  const struct {
    PaneIDT from;
    UInt16 modifiers;
    PaneIDT to;
  } steps[] = {
      {122, 0, 123},       {127, 0, 129},       {131, 0, 133},         {133, 0, 132},
      {135, 0, 122},       {122, shiftKey, 135}, {137, shiftKey, 132}, {121, 0, 121},
      {140, 0, 140},       {145, shiftKey, 145},
  };
  for (const auto& s : steps) {
    auto* editor = dialog->FindPane<CQWEditText>(s.from);
    ASSERT_TRUE(editor);
    // Each step sets its own starting editor, so one wrong move does not upset the steps after it.
    Commander::SwitchTarget(editor);
    Headless().PostKey(kTabChar, kVKTab, s.modifiers);
    RunScript(dialog);
    EXPECT_EQ(target(), s.to) << "from " << s.from;
  }
  // Return in an editor is OK.
  Commander::SwitchTarget(dialog->FindPane<CQWEditText>(125));
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(handler->DoDialog(), msg_OK);
}

// A default-value editor with the keys is the palettes' target; closing the dialog leaves them
// none, not the freed editor.
TEST_F(OptionWindows, ClosingTheDialogLeavesThePalettesNoEditor) {
  basewindowtest::FakeBaseWindowDocument doc;
  CDataEntryOptions* dialog = OpenOptions(Config(), &doc);
  ASSERT_TRUE(dialog);
  auto* editor = dialog->FindPane<CQWEditText>(CDataEntryOptions::kDateDefault);
  ASSERT_TRUE(editor);
  Commander::SwitchTarget(editor);
  ASSERT_EQ(CTools::GetToolTarget(), editor);
  handler.reset();
  EXPECT_EQ(CTools::GetToolTarget(), nullptr);
}

TEST_F(OptionWindows, TheListFieldMenuAndTheRunnerWriteBackOnOKOnly) {
  TBaseData cfg = Config();
  CDataEntryOptions* dialog = OpenOptions(cfg);
  ASSERT_TRUE(dialog);
  auto* popup = dialog->FindPane<StdPopupMenu>(CDataEntryOptions::kListField);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->GetValue(), 2);
  // Menu values count from 1 and the items vector from 0, so value 2 is items[1].
  EXPECT_NE(popup->GetMacMenuH()->items[1].mark, noMark) << "the item in use has the check mark";
  ClickTab(dialog, 2);
  // The answer is laid out like a pop-up menu's result, with the menu id in the high word and the
  // item in the low word; here item 3 is chosen. It must be waiting before the click opens the
  // menu.
  Headless().popUpAnswers.push_back(SInt32(234) << 16 | 3);
  Click(dialog, CDataEntryOptions::kListField);
  TBaseData out = cfg;
  dialog->GetData(out);
  EXPECT_EQ(out.listFieldItem, 3);
  handler.reset();

  // Through the runner: Control-Tab twice shows the dates, day first is clicked; Cancel leaves
  // the block as it was.
  Point dayFirst;
  {
    // Builds the dialog just to learn where the button lies, then frees it at the closing brace so
    // that the runner's own dialog is the only one open. The button need not be showing for this,
    // but the runner must place its window in the same spot.
    DialogHandler measure(CDataEntryOptions::kLayoutID, app.get());
    dayFirst = GlobalCenter(measure.GetDialog()->FindPaneByID(CDataEntryOptions::kDayFirst));
  }
  // The runner returns only when the dialog is dismissed, so the whole script is queued before the
  // call, ending in Return or Escape. The values that the script does not touch must come through
  // unchanged either way.
  for (bool ok : {false, true}) {
    TBaseData block = Config();
    Headless().PostKey(kTabChar, kVKTab, controlKey);
    Headless().PostKey(kTabChar, kVKTab, controlKey);
    Headless().PostClick(dayFirst);
    if (ok) Headless().PostKey(kReturnChar, kVKReturn);
    else Headless().PostKey(kEscapeChar, kVKEscape);
    EXPECT_EQ(DialogDataEntryOptions(app.get(), block), ok ? msg_OK : msg_Cancel);
    EXPECT_EQ(block.dateFormat, ok ? 1 : 0);
    EXPECT_EQ(OptionSlot(block.defaultValues[kFieldDate - 1].data()), "20011231");
    EXPECT_EQ(block.listFieldItem, 2);
    EXPECT_EQ(block.sort.fields, (std::array<SInt32, 3>{kFieldCity, kFieldLastName, -1}));
  }
}

// ---- The find and search windows ----

class DocumentEar : public Listener {
 public:
  // The message is recorded before the callback runs, so it is kept even if the callback closes
  // the window that sent it.
  void ListenToMessage(MessageT message, void*) override {
    heard.push_back(message);
    if (onMessage) onMessage(message);
  }
  std::vector<MessageT> heard;
  // Optional: while it is empty it must not be called, since an empty std::function throws.
  std::function<void(MessageT)> onMessage;
};

// The last argument of WindowFindAll and of GetData is the date order, 1 being day first. Texts
// are indexed by field id - 1, while user names and categories count from 0.
TEST_F(OptionWindows, TheFindWindowShowsEachFieldsTextAndReadsBackWhatIsTyped) {
  DocumentEar document;
  FindTexts texts{};
  texts[kFieldDate - 1] = OptionSlotOf<40>("20011231");
  texts[kFieldLastName - 1] = OptionSlotOf<40>("Lee");
  // User field 3 has the id kFieldUser1 + 2, and the further - 1 turns the id into an index.
  texts[kFieldUser1 + 2 - 1] = OptionSlotOf<40>("pager");
  UserFieldNames userNames{};
  userNames[2] = OptionSlotOf<32>("Pager");
  CategoryNames names{};
  CategorySelection categories{1};
  QWBaseDialogs dialogs;
  EXPECT_EQ(dialogs.FindWindow(), nullptr);
  dialogs.WindowFindAll(*app, document, texts, userNames, 0, names, categories, 1);
  CFindAll* window = CQWBaseDoc::itsFindDialog;
  ASSERT_TRUE(window);
  EXPECT_EQ(dialogs.FindWindow(), window);
  dialogs.WindowFindAll(*app, document, texts, userNames, 0, names, categories, 1);
  EXPECT_EQ(CQWBaseDoc::itsFindDialog, window) << "one find window at most";
  EXPECT_EQ(Window::GetWindowList().size(), 1u);

  EXPECT_EQ(Text(window, 2802), "31/12/2001") << "the database's date order";
  EXPECT_EQ(Text(window, 2805), "Lee");
  EXPECT_EQ(Text(window, 2823), "pager") << "user field 3's editor shows its own text";
  EXPECT_EQ(Text(window, 2822), "");
  EXPECT_EQ(Text(window, CFindAll::kFirstUserCaption + 2), "Pager");
  // These three cover a user field, a text longer than its slot and a date. With day first,
  // 01/02/2003 is 1 February and is stored as 20030201.
  TypeInto(window, 2825, "north");
  TypeInto(window, 2805, std::string(45, 'y'));
  TypeInto(window, 2802, "01/02/2003");
  // Each click flips a category: 2041 takes off the first, which was on at the start, and 2044
  // puts on the fourth.
  Click(window, 2041);
  Click(window, 2044);
  FindTexts out{};
  CategorySelection got{};
  dialogs.FindWindow()->GetData(out, got, 1);
  EXPECT_EQ(OptionSlot(out[kFieldUser1 + 4 - 1].data()), "north") << "looked for in user field 5";
  EXPECT_EQ(OptionSlot(out[kFieldUser1 + 2 - 1].data()), "pager");
  EXPECT_EQ(OptionSlot(out[kFieldLastName - 1].data()), std::string(39, 'y'));
  EXPECT_EQ(OptionSlot(out[kFieldDate - 1].data()), "20030201");
  EXPECT_EQ(got, (CategorySelection{0, 0, 0, 1}));

  const struct {
    PaneIDT button;
    MessageT message;
  } buttons[] = {{1, FourCC("MgFF")}, {4, FourCC("MgFN")}, {3, FourCC("MgFP")}, {5, FourCC("MgFA")}};
  for (const auto& b : buttons) {
    Click(window, b.button);
    ASSERT_FALSE(document.heard.empty());
    EXPECT_EQ(document.heard.back(), b.message) << "button " << b.button;
  }
  dialogs.CloseFindWindow();
  EXPECT_EQ(dialogs.FindWindow(), nullptr);
  RunScript();
  // FindWindow forgets the window at once, but the window list is checked only after the repeaters
  // have had a turn, which is when a closed window is let go.
  EventRecord idle{};
  Periodical::DevoteTimeToRepeaters(idle);
  EXPECT_TRUE(Window::GetWindowList().empty());
}

// The letters are typed without selecting anything first, so getting "Elm" and not a mixture with
// "Oak" shows that the window opens with its text selected.
TEST_F(OptionWindows, TheSearchWindowKeepsItsTextAndSendsItsButtons) {
  DocumentEar document;
  TFindData find;
  find.searchText = OptionSlotOf<64>("Oak");
  QWBaseDialogs dialogs;
  dialogs.WindowSrchFlds(*app, document, find);
  CSrchFlds* window = CQWBaseDoc::itsSeachDialog;
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window, CSrchFlds::kSearchText), "Oak");
  EXPECT_EQ(Commander::GetTarget(), window->FindPane<Commander>(CSrchFlds::kSearchText));
  Headless().PostKey('E', 0);
  Headless().PostKey('l', 0);
  Headless().PostKey('m', 0);
  Headless().PostKey(kReturnChar, kVKReturn);
  RunScript(window);
  // The whole list is compared, so typing must send no message of its own.
  EXPECT_EQ(document.heard, std::vector<MessageT>{FourCC("MgSN")}) << "Return is Search";
  TFindData out;
  dialogs.SearchWindow()->GetData(out);
  EXPECT_EQ(OptionSlot(out.searchText.data()), "Elm");
  window->ProcessCommand(cmd_Close, nullptr);
  EXPECT_EQ(dialogs.SearchWindow(), nullptr) << "closing the window forgets it";

  // Search All closes the window from inside its own button's message, as the document does:
  // the window goes only once the click is over.
  dialogs.WindowSrchFlds(*app, document, find);
  ASSERT_TRUE(dialogs.SearchWindow());
  // The callback runs while the button's click is still being handled, and Click goes on using the
  // window in RunScript. Freeing the window at once would leave both with a dead pointer.
  document.onMessage = [&](MessageT message) {
    if (message == FourCC("MgSA")) dialogs.CloseSearchWindow();
  };
  Click(CQWBaseDoc::itsSeachDialog, 3);
  EXPECT_EQ(document.heard.back(), FourCC("MgSA"));
  EXPECT_EQ(dialogs.SearchWindow(), nullptr);
  EventRecord idle{};
  Periodical::DevoteTimeToRepeaters(idle);
  EXPECT_TRUE(Window::GetWindowList().empty());
}

// ---- The dialog table and the layout no command opens ----

TEST_F(OptionWindows, TheTableFillsOutAShortFieldListSwitchedOff) {
  QWBaseDialogs dialogs;
  std::vector<SInt32> list = {kFieldCity, -kFieldLastName};
  SInt32 separator = 1;
  // The dialog runs until it is dismissed, so its closing key is posted before the call.
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(dialogs.DialogExportDB(*app, list, separator), kDialogOK);
  // On OK the given entries keep their order and sign, and the missing fields are added after them
  // until the list is as long as the export view.
  ASSERT_EQ(list.size(), size_t(getCountBaseFields(kViewExport)));
  EXPECT_EQ(list[0], kFieldCity);
  EXPECT_EQ(list[1], -kFieldLastName);
  EXPECT_EQ(list[2], -kFieldDate) << "the first field it lacked, switched off";
  Headless().PostKey(kEscapeChar, kVKEscape);
  SInt32 layout = 1, width = 100;
  list = {kFieldCity};
  EXPECT_EQ(dialogs.DialogReportDB(*app, list, layout, width), kDialogCancel);
  EXPECT_EQ(list, std::vector<SInt32>{kFieldCity}) << "Cancel keeps the caller's list";
}

TEST_F(OptionWindows, ThePreferenceLayoutBuildsAndIgnoresItsControls) {
  DialogHandler dialog(CQWPreference::kLayoutID, app.get());
  ASSERT_TRUE(dynamic_cast<CQWPreference*>(dialog.GetDialog())) << LastLayoutError();
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(dialog.RunModal(), msg_OK);
}

// ---- The sample-record editor ----

// The preferences file's resources in memory.
class MemoryPreferences : public PreferenceResources {
 public:
  // Hands out a fresh copy on each call, so what is done to the handle does not reach the store. A
  // resource that was never stored gives null.
  Handle GetResourceFromPref(ResType type, SInt16 id) override {
    auto it = store.find({type, id});
    if (it == store.end()) return nullptr;
    Handle h = NewHandle(Size(it->second.size()));
    std::copy(it->second.begin(), it->second.end(), *h);
    return h;
  }
  // Copies the bytes, so the store does not depend on the caller's handle. Writing the same type
  // and id again replaces both data and name.
  OSErr SetResourceToPref(Handle data, ResType type, SInt16 id, ConstStr255Param name) override {
    store[{type, id}] = std::vector<char>(*data, *data + GetHandleSize(data));
    names[{type, id}] = PToStd(name);
    return noErr;
  }
  std::map<std::pair<ResType, SInt16>, std::vector<char>> store;
  std::map<std::pair<ResType, SInt16>, std::string> names;
};

class SampleRecordEditorTest : public OptionWindows {
 protected:
  void SetUp() override {
    OptionWindows::SetUp();
    // The in-memory preferences are put in place before the editor is built, so the editor never
    // works without them.
    SetPreferenceResources(&prefs);
    host = Open(700);
    ASSERT_TRUE(host);
    // The editor is built as a pane inside the host window; the fixture keeps plain pointers to
    // both and frees neither itself.
    editor = dynamic_cast<CLabelPreview*>(BuildPaneLayout(SampleRecordEditor::kLayoutID, host, app.get()));
    ASSERT_TRUE(editor) << LastLayoutError();
    editor->Show();
  }
  void TearDown() override {
    // The preferences object is a member of this fixture and dies with it, so the global pointer
    // to it is cleared first.
    SetPreferenceResources(nullptr);
    OptionWindows::TearDown();
  }
  // The middle argument picks the direction: 0 reads the sample value into the string, and 1
  // stores the string as the sample value.
  static std::string Sample(SInt32 fieldID) {
    Str255 value;
    BaseFieldID2Preview(fieldID, 0, value);
    return PToStd(value);
  }
  MemoryPreferences prefs;
  Window* host = nullptr;
  CLabelPreview* editor = nullptr;
};

TEST_F(SampleRecordEditorTest, TheSampleValuesPictureAndNoteAreKeptInThePreferences) {
  Str255 value;
  StdToP("19990704", value);
  BaseFieldID2Preview(kFieldDate, 1, value);
  StdToP("Oak Street 12", value);
  BaseFieldID2Preview(kFieldStreet, 1, value);
  const std::string note = "Call after six.";
  // The note is stored as bare text with no length byte, unlike the sample values, so it is
  // compared and written whole.
  prefs.store[{CLabelPreview::kNoteType, 128}] = std::vector<char>(note.begin(), note.end());
  EXPECT_FALSE(editor->IsFilled());
  editor->SetData(1);
  EXPECT_TRUE(editor->IsFilled());
  EXPECT_EQ(Text(editor, 2802), "04/07/1999") << "day first";
  EXPECT_EQ(Text(editor, 2808), "Oak Street 12");
  EXPECT_EQ(editor->FindPane<CMemoTextView>(CLabelPreview::kNote)->GetText(), note);
  EXPECT_FALSE(editor->FindPaneByID(CLabelPreview::kCopyButton)->IsEnabled()) << "no active database";

  TypeInto(editor, 2810, "Ogden");
  TypeInto(editor, 2802, "05/06/2007");
  // A Rect lists top, left, bottom, right, so this one is 20 high and 30 wide. PaintRect is
  // recorded because it is called between OpenPicture and ClosePicture.
  Rect frame{0, 0, 20, 30};
  PicHandle picture = OpenPicture(&frame);
  PaintRect(&frame);
  ClosePicture();
  editor->FindPane<CPicture>(CLabelPreview::kPicture)->TakeUserPicture(picture);
  editor->GetData(1);
  EXPECT_EQ(Sample(kFieldCity), "Ogden");
  EXPECT_EQ(Sample(kFieldDate), "20070605");
  // The handle is read again after the editor has taken and stored the picture, so the test relies
  // on it still being valid here.
  const Size pictureSize = GetHandleSize(reinterpret_cast<Handle>(picture));
  ASSERT_TRUE(prefs.store.count({CLabelPreview::kPictureType, 128}));
  EXPECT_EQ(Size(prefs.store[{CLabelPreview::kPictureType, 128}].size()), pictureSize);
  EXPECT_EQ((prefs.names[{CLabelPreview::kPictureType, 128}]), "Image");
  EXPECT_EQ((prefs.names[{CLabelPreview::kNoteType, 128}]), "Note");
  // The field's index in the entry view counts from 1, so index 1 falls on the first resource
  // itself.
  const SInt16 cityResource = SInt16(kPreviewFirstResource + fieldID2Index(kFieldCity, kViewEntry) - 1);
  ASSERT_TRUE(prefs.store.count({FourCC("STR "), cityResource})) << "the sample values are stored";
  // A "STR " resource starts with its length byte, which is skipped. Comparing everything after it
  // also shows that no spare bytes were stored.
  const std::vector<char>& stored = prefs.store[{FourCC("STR "), cityResource}];
  EXPECT_EQ(std::string(stored.begin() + 1, stored.end()), "Ogden");
}

TEST_F(SampleRecordEditorTest, TabStepsThroughTheEditorsTheNoteAndThePicture) {
  editor->SetData(0);
  auto target = [] {
    auto* pane = dynamic_cast<Pane*>(Commander::GetTarget());
    return pane ? pane->GetPaneID() : PaneIDT(0);
  };
  // Tab runs in a ring: after 2816 come 111 and 110, then 2803 again, and Shift-Tab from 2803 goes
  // back to 110. Like 2821, the date editor 2802 is outside the ring and keeps the target.
  const struct {
    PaneIDT from;
    UInt16 modifiers;
    PaneIDT to;
  } steps[] = {{2803, 0, 2804}, {2812, 0, 2814}, {2816, 0, 111}, {111, 0, 110}, {110, 0, 2803},
               {2803, shiftKey, 110}, {2802, 0, 2802}, {2821, 0, 2821}};
  for (const auto& s : steps) {
    Commander::SwitchTarget(editor->FindPane<Commander>(s.from));
    Headless().PostKey(kTabChar, kVKTab, s.modifiers);
    RunScript(host);
    EXPECT_EQ(target(), s.to) << "from " << s.from;
  }
}

}  // namespace
