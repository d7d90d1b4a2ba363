// The database dialogs headless, each built from its layout of the application: values in,
// the user's clicks and keys, values out; Cancel changes nothing. The modal runners are driven
// with posted input; the dialogs' panes are checked while they are open.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addressbook/CBulkMail.h"
#include "addressbook/CDataEntryOptions.h"
#include "addressbook/CExportDB.h"
#include "addressbook/CFieldBox.h"
#include "addressbook/CFindAll.h"
#include "addressbook/CImportBox.h"
#include "addressbook/CImportDB.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWPreference.h"
#include "addressbook/CQuery.h"
#include "addressbook/CReportDB.h"
#include "addressbook/CSetCtg.h"
#include "addressbook/CSortCrit.h"
#include "addressbook/CSrchFlds.h"
#include "addressbook/CUserCategories.h"
#include "addressbook/CUserFields.h"
#include "addressbook/CViewCtg.h"
#include "addressbook/exchange/ByteSource.h"
#include "addressbook/exchange/UFileRecord.h"
#include "database/FieldCatalogue.h"
#include "foundation/EditFields.h"
#include "framework/AlertPresenter.h"
#include "framework/EventLoop.h"
#include "platform/Events.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/Sound.h"
#include "support/HeadlessFixture.h"

namespace {

// Pascal layout: byte 0 holds the length and the characters start at byte 1. Bytes past the count
// are ignored, so a slot of 3, 'A', 'n', 'n' reads "Ann" whatever follows.
std::string SlotText(const UInt8* slot) { return std::string(reinterpret_cast<const char*>(slot + 1), slot[0]); }

template <size_t N>
PSlot<N> SlotOf(const std::string& text) {
  // Starting from zeros leaves the tail behind the text zero, so two slots of the same text are
  // equal byte for byte.
  PSlot<N> slot{};
  // One byte goes to the length, so a PSlot<32> takes at most 31 characters and longer text is
  // cut. The cast to UInt8 holds as long as N is no more than 256.
  slot[0] = UInt8(std::min(text.size(), N - 1));
  std::memcpy(slot.data() + 1, text.data(), slot[0]);
  return slot;
}

// Index 0 holds "Group 1", while in a CategorySelection entry 0 is the All box and category 1 is
// entry 1. Names and selections are therefore one apart: names[1] belongs to selection[2].
CategoryNames SomeCategoryNames() {
  CategoryNames names{};
  for (int i = 0; i < kCategoryCount; ++i) names[size_t(i)] = SlotOf<32>("Group " + std::to_string(i + 1));
  return names;
}

// The active database's user-field names, as the field menus name them.
const Str31* RenamedUserFields() {
  // Static because the callers keep using the pointer after the return. The function is itself
  // handed over as the name source, and a repeated call refills the same six strings with the same
  // texts.
  static Str31 names[6];
  const char* texts[6] = {"Birthday", "Spouse", "Pager", "Nickname", "Account", "Region"};
  for (int i = 0; i < 6; ++i) StdToP(texts[i], names[i], sizeof names[i]);
  return names;
}

// Tests work in one of two ways. Either Open builds a dialog and Click, Choose and TypeInto act on
// it at once, or clicks and keys are posted first and a modal runner, which builds its own dialog,
// consumes them. In the second way the input must end with a key that closes the dialog, Return or
// Escape here.
class DatabaseDialogWindows : public testsupport::HeadlessTest {
 protected:
  DatabaseDialogWindows() : HeadlessTest("database_window_test.r") {}
  void TearDown() override {
    // The dialog goes first, while the application object it was built with still exists. The two
    // user-field name sources live outside the fixture and are cleared so that the next test does
    // not start with these names.
    handler.reset();
    SetActiveUserFieldNamesSource(nullptr);
    UsName2NameBaseFieldID(nullptr);
    HeadlessTest::TearDown();
  }

  // The dialog of the layout open in front, not yet run.
  template <class D>
  D* Open(ResIDT layoutID) {
    // The new handler is built before the assignment destroys the old one, so a second Open
    // replaces the first dialog. A pointer returned earlier is then no longer valid; loops must
    // take the new one.
    handler = std::make_unique<DialogHandler>(layoutID, app.get());
    // The cast gives null both when the layout could not be built and when it built another class.
    // The failure is recorded here, and the null lets the caller's ASSERT_TRUE end the test.
    auto* dialog = dynamic_cast<D*>(handler->GetDialog());
    EXPECT_TRUE(dialog) << LastLayoutError();
    if (!dialog) return nullptr;
    dialog->Show();
    dialog->Select();
    return dialog;
  }
  // Where a pane of a layout lies on the desktop (a copy of the dialog built to measure it).
  Point Where(ResIDT layoutID, PaneIDT id, SInt16 dh = 0, SInt16 dv = 0) {
    // Runners create their dialog inside the call, so the place to click has to be known
    // beforehand. This copy is gone when the function returns; the Point stays right because the
    // runner's dialog opens at the same position.
    DialogHandler measure(layoutID, app.get());
    Pane* pane = measure.GetDialog() ? measure.GetDialog()->FindPaneByID(id) : nullptr;
    EXPECT_TRUE(pane) << "pane " << id;
    return pane ? GlobalCenter(pane, dh, dv) : Point{};
  }
  // The click lands at the pane's centre moved by dh and dv, which is how one half of a two-part
  // control is hit. ASSERT_TRUE returns from this helper alone, so after a missing pane the test
  // itself goes on.
  static void Click(Window* dialog, PaneIDT id, SInt16 dh = 0, SInt16 dv = 0) {
    Pane* pane = dialog->FindPaneByID(id);
    ASSERT_TRUE(pane) << "pane " << id;
    Headless().PostClick(GlobalCenter(pane, dh, dv));
    RunScript(dialog);
  }
  // Chooses an item of a pop-up menu pane by clicking it.
  static void Choose(Window* dialog, PaneIDT id, SInt16 menuID, SInt16 item) {
    // The answer must be queued before the click, since the click is what opens the menu and asks
    // for it. Menu ID in the high word, item in the low: menu 2023, item 11 gives 132579339.
    Headless().popUpAnswers.push_back(SInt32(menuID) << 16 | item);
    Click(dialog, id);
  }
  // Posts the keys without running them. They wait until RunScript or a modal runner takes them,
  // so whichever field is the target at that moment receives the text.
  static void Type(const std::string& keys) {
    for (char c : keys) Headless().PostKey(UInt8(c), 0);
  }
  static void Key(UInt8 ch, UInt8 vk, UInt16 modifiers = 0) { Headless().PostKey(ch, vk, modifiers); }
  static void TypeInto(Window* dialog, PaneIDT id, const std::string& text) {
    auto* field = dialog->FindPane<C3DEditField>(id);
    ASSERT_TRUE(field) << "field " << id;
    // Making the field the target sends the keys to it, and selecting its text makes them replace
    // the old value: "72" typed over "100" gives 72 instead of being added to it.
    Commander::SwitchTarget(field);
    field->SelectAll();
    Type(text);
    RunScript(dialog);
  }
  // Precondition: the dialog has a pane of this ID, because the lookup result is used directly.
  // The same holds for Value.
  static std::string Text(Window* dialog, PaneIDT id) {
    Str255 text;
    dialog->FindPaneByID(id)->GetDescriptor(text);
    return PToStd(text);
  }
  static SInt32 Value(Window* dialog, PaneIDT id) { return dialog->FindPaneByID(id)->GetValue(); }
  static std::string MenuItem(SInt16 menuID, SInt16 item) {
    Str255 text;
    GetMenuItemText(GetMenu(menuID), item, text);
    return PToStd(text);
  }

  // Owns the dialog that Open returned. Dialogs made by the runners are not held here.
  std::unique_ptr<DialogHandler> handler;
};

// ---- Sort ----

TEST_F(DatabaseDialogWindows, TheSortDialogShowsAndReturnsItsFields) {
  // Both name sources are set before Open because the field menu is read straight after it, with
  // no SetData in between.
  SetActiveUserFieldNamesSource(&RenamedUserFields);
  UsName2NameBaseFieldID(const_cast<Str31*>(RenamedUserFields()));
  auto* dialog = Open<CSortCrit>(CSortCrit::kLayoutID);
  ASSERT_TRUE(dialog);
  // Items 1 and 2 stand for no field; the 23 fields of the sort order follow, the user fields
  // (places 18 to 23) at items 20 to 25 under their names.
  ASSERT_EQ(CountMenuItems(GetMenu(CSortCrit::kFieldMenu)), 25);
  EXPECT_EQ(MenuItem(CSortCrit::kFieldMenu, 6), "LastName");
  EXPECT_EQ(MenuItem(CSortCrit::kFieldMenu, 20), "Birthday");
  EXPECT_EQ(MenuItem(CSortCrit::kFieldMenu, 25), "Region");

  TBaseSort sort;
  // -1 marks an unused sort level. It shows as item 1, so the two empty levels below expect the
  // value 1.
  sort.fields = {kFieldLastName, -1, -1};
  sort.mailSort = 2;
  dialog->SetData(sort);
  EXPECT_EQ(Value(dialog, 2011), 6) << "LastName, place 4: item 2 + 4";
  EXPECT_EQ(Value(dialog, 2012), 1);
  EXPECT_EQ(Value(dialog, 2013), 1);
  EXPECT_EQ(Value(dialog, CSortCrit::kAscending), 1);
  TBaseSort out;
  // GetData leaves mailSort alone, so the value is put in by hand and has to be still there after
  // both calls.
  out.mailSort = 2;
  dialog->GetData(out);
  EXPECT_EQ(out.fields, (std::array<SInt32, 3>{kFieldLastName, -1, -1})) << "OK unchanged";
  EXPECT_EQ(out.descending, 0);

  // Item numbers are the field's place plus 2: City is place 8, so item 10. User field 2 is place
  // 19, hence item 21 further down, and comes back as kFieldUser1 + 1.
  Choose(dialog, 2012, CSortCrit::kFieldMenu, 2 + 8);  // City
  Choose(dialog, 2013, CSortCrit::kFieldMenu, 2);      // the line: no field
  Choose(dialog, 2011, CSortCrit::kFieldMenu, 21);     // user field 2
  Click(dialog, CSortCrit::kDescending);
  EXPECT_EQ(Value(dialog, CSortCrit::kAscending), 0) << "each radio button switches the other off";
  dialog->GetData(out);
  EXPECT_EQ(out.fields, (std::array<SInt32, 3>{kFieldUser1 + 1, kFieldCity, -1}));
  EXPECT_EQ(out.descending, 1);
  EXPECT_EQ(out.mailSort, 2) << "the mail-sort mode is not the dialog's";
}

TEST_F(DatabaseDialogWindows, TheSortRunnerWritesBackOnOKOnly) {
  // Measured once ahead of the loop, as both runs click the same point.
  const Point descending = Where(CSortCrit::kLayoutID, CSortCrit::kDescending);
  const struct {
    UInt8 key, vk;
    MessageT result;
    SInt32 descending;
  } cases[] = {
      {kReturnChar, kVKReturn, msg_OK, 1},
      {kEscapeChar, kVKEscape, msg_Cancel, 0},
  };
  // Both runs click Descending and differ in the closing key alone. With Return the 1 reaches the
  // caller's sort; with Escape the dialog has changed but sort.descending stays 0.
  for (const auto& c : cases) {
    TBaseSort sort;
    sort.fields = {kFieldLastName, kFieldFirstName, -1};
    Headless().PostClick(descending);
    Key(c.key, c.vk);
    EXPECT_EQ(DlogSortCrit(app.get(), sort), c.result);
    EXPECT_EQ(sort.descending, c.descending);
    EXPECT_EQ(sort.fields, (std::array<SInt32, 3>{kFieldLastName, kFieldFirstName, -1}));
  }
  EXPECT_TRUE(Window::GetWindowList().empty()) << "the dialog goes with its runner";
}

// ---- Query ----

TEST_F(DatabaseDialogWindows, TheQueryFieldMenuNamesTheUserFieldsAtItems18To23) {
  // This menu has no leading items for "no field", so item and place are the same: the user fields
  // start at 18 here but at 20 in the sort dialog.
  SetActiveUserFieldNamesSource(&RenamedUserFields);
  UsName2NameBaseFieldID(const_cast<Str31*>(RenamedUserFields()));
  ASSERT_TRUE(Open<CQuery>(CQuery::kLayoutID));
  ASSERT_EQ(CountMenuItems(GetMenu(CQuery::kFieldMenu)), 23);
  const char* expected[] = {"Birthday", "Spouse", "Pager", "Nickname", "Account", "Region"};
  for (SInt16 i = 0; i < 6; ++i) EXPECT_EQ(MenuItem(CQuery::kFieldMenu, SInt16(18 + i)), expected[i]);
  EXPECT_EQ(MenuItem(CQuery::kFieldMenu, 17), "EMail");
}

// Items 11 and 12, stored as conditions 10 and 11, test for presence and need no value. The steps
// move between greyed and editable in both directions, and item 10 checks the neighbour just below
// the boundary.
TEST_F(DatabaseDialogWindows, TheConditionsEmptyAndNotEmptyGreyTheValue) {
  auto* dialog = Open<CQuery>(CQuery::kLayoutID);
  ASSERT_TRUE(dialog);
  TFindData find;
  find.queryField = kFieldCity;
  find.queryCondition = 2;
  find.queryText = SlotOf<64>("Spring");
  CategorySelection selection{1};
  dialog->SetData(find, 0, SomeCategoryNames(), selection);
  EXPECT_EQ(Value(dialog, CQuery::kField), 8);
  EXPECT_EQ(Value(dialog, CQuery::kCondition), 3) << "condition + 1";
  EXPECT_EQ(Text(dialog, CQuery::kValue), "Spring");
  EXPECT_EQ(Commander::GetTarget(), dialog->FindPane<Commander>(CQuery::kValue));
  const struct {
    SInt16 item;
    bool editable;
  } steps[] = {{11, false}, {3, true}, {12, false}, {10, true}, {1, true}};
  for (const auto& s : steps) {
    Choose(dialog, CQuery::kCondition, 2023, s.item);
    EXPECT_EQ(dialog->FindPaneByID(CQuery::kValue)->IsEnabled(), s.editable) << "item " << s.item;
  }
  // Ends on a greyed value on purpose: the text "Spring" must still come back from GetData, and
  // item 11 must be stored as condition 10.
  Choose(dialog, CQuery::kCondition, 2023, 11);
  Choose(dialog, CQuery::kField, CQuery::kFieldMenu, 4);  // LastName
  TFindData out;
  CategorySelection got{};
  dialog->GetData(out, 0, got);
  EXPECT_EQ(out.queryField, kFieldLastName);
  EXPECT_EQ(out.queryCondition, 10);
  EXPECT_EQ(SlotText(out.queryText.data()), "Spring");
}

// The same keys mean different days: 02/03/2004 is February 3 in order 0 and is stored as
// 20040203, but March 2 in order 1, stored as 20040302. The stored form does not depend on the
// order.
TEST_F(DatabaseDialogWindows, AQueryOnTheDateShowsTheDatabasesOrderAndStoresYYYYMMDD) {
  const struct {
    SInt8 order;
    const char* shown;
    const char* typed;
    const char* stored;
  } cases[] = {
      {0, "12/31/2001", "02/03/2004", "20040203"},
      {1, "31/12/2001", "02/03/2004", "20040302"},
  };
  for (const auto& c : cases) {
    auto* dialog = Open<CQuery>(CQuery::kLayoutID);
    ASSERT_TRUE(dialog);
    TFindData find;
    find.queryField = kFieldDate;
    find.queryText = SlotOf<64>("20011231");
    CategorySelection selection{1};
    // The order is passed to SetData for showing and again to GetData for reading back; the two
    // must agree or day and month would change places.
    dialog->SetData(find, c.order, SomeCategoryNames(), selection);
    EXPECT_EQ(Text(dialog, CQuery::kValue), c.shown);
    TypeInto(dialog, CQuery::kValue, c.typed);
    dialog->GetData(find, c.order, selection);
    EXPECT_EQ(SlotText(find.queryText.data()), c.stored) << c.typed;
  }
}

TEST_F(DatabaseDialogWindows, TheQueryRunnerTakesTheTypedValueOnOKOnly) {
  // Input is the same in both passes except for the last key, so any difference in the results
  // comes from OK against Cancel. On OK the click on the All box turns {0, 1} into {1, 1}:
  // category 1 keeps its mark beneath All.
  for (bool ok : {false, true}) {
    TFindData find;
    find.queryField = kFieldCity;
    find.queryCondition = 0;
    find.queryText = SlotOf<64>("Spring");
    CategorySelection selection{0, 1};
    Type("Ogden");  // the value is the first target, selected
    Headless().PostClick(Where(CQuery::kLayoutID, kAllCategoriesBox));
    Key(ok ? kReturnChar : kEscapeChar, ok ? kVKReturn : kVKEscape);
    EXPECT_EQ(DlogQuery(app.get(), find, 0, SomeCategoryNames(), selection), ok ? msg_OK : msg_Cancel);
    EXPECT_EQ(SlotText(find.queryText.data()), ok ? "Ogden" : "Spring");
    EXPECT_EQ(find.queryField, kFieldCity);
    EXPECT_EQ(selection, ok ? (CategorySelection{1, 1}) : (CategorySelection{0, 1}));
  }
}

// ---- The category block ----

TEST_F(DatabaseDialogWindows, TheCategoryBlockTitlesEnablesAndComesBackAsAllWhenNoneIsOn) {
  // Entry 0 is the All box, pane 2041, and entry n is pane 2041 + n, so pane 2043 is category 2.
  struct Case {
    CategorySelection in;
    std::vector<PaneIDT> clicks;
    CategorySelection out;
    const char* why;
  } cases[] = {
      {{1}, {}, {1}, "all stays all"},
      {{1}, {2041, 2043}, {0, 0, 1}, "all off, category 2 on"},
      {{0, 0, 1}, {2043}, {1}, "none on comes back as all"},
      {{0, 1, 0, 1}, {2041}, {1, 1, 0, 1}, "all on keeps the single boxes"},
  };
  // The order of clicks matters. In the second case All is on and the single boxes are disabled,
  // so 2041 must be clicked off before 2043 can take its click, giving {0, 0, 1}. In the third,
  // switching off the one box leaves none on, and GetData answers {1}.
  for (const Case& c : cases) {
    auto* dialog = Open<CViewCtg>(CViewCtg::kLayoutID);
    ASSERT_TRUE(dialog);
    dialog->SetData(SomeCategoryNames(), c.in);
    EXPECT_EQ(Text(dialog, 2042), "Group 1");
    EXPECT_EQ(Text(dialog, 2055), "Group 14");
    EXPECT_EQ(dialog->FindPaneByID(2042)->IsEnabled(), c.in[0] == 0) << c.why;
    for (PaneIDT id : c.clicks) Click(dialog, id);
    // Checked again after the clicks, on a box that no case clicks: the whole block has to follow
    // the All box, not just the boxes touched.
    EXPECT_EQ(dialog->FindPaneByID(2050)->IsEnabled(), Value(dialog, 2041) == 0) << c.why;
    CategorySelection got{};
    dialog->GetData(got);
    EXPECT_EQ(got, c.out) << c.why;
  }
}

TEST_F(DatabaseDialogWindows, TheViewCategoriesRunnerChangesNothingOnCancel) {
  const Point all = Where(CViewCtg::kLayoutID, 2041);
  CategorySelection selection{1};
  Headless().PostClick(all);
  Key(kEscapeChar, kVKEscape);
  EXPECT_EQ(DlogViewCtg(app.get(), SomeCategoryNames(), selection), msg_Cancel);
  EXPECT_EQ(selection, CategorySelection{1});
  // Starts from the {1} that Cancel left. The first click switches All off, which enables the
  // boxes, and the second switches on pane 2045, category 4, so entry 4 is the one set.
  Headless().PostClick(all);
  Headless().PostClick(Where(CViewCtg::kLayoutID, 2045));
  Key(kReturnChar, kVKReturn);
  EXPECT_EQ(DlogViewCtg(app.get(), SomeCategoryNames(), selection), msg_OK);
  EXPECT_EQ(selection, (CategorySelection{0, 0, 0, 0, 1}));
}

TEST_F(DatabaseDialogWindows, SetCategoriesReturnsItsBoxesAndLeavesEntryZero) {
  const Point third = Where(CSetCtg::kLayoutID, CSetCtg::kFirstBox + 2);
  // The 7 in entry 0 is a marker no check box could produce, so it shows whether the runner writes
  // there. The ones in entries 1 to 3 show that the dialog opens with its boxes off instead of
  // taking them from the selection: a plain OK clears them.
  CategorySelection selection{7, 1, 1, 1};
  Str255 title;
  StdToP("Clear Categories", title);
  Key(kReturnChar, kVKReturn);
  EXPECT_EQ(DlogSetCtg(app.get(), title, SomeCategoryNames(), selection), msg_OK);
  EXPECT_EQ(selection, (CategorySelection{7})) << "no box on: entries 1 to 14 all 0";
  // The third box is kFirstBox + 2 and belongs to entry 3, since entry 0 has no box here.
  Headless().PostClick(third);
  Key(kReturnChar, kVKReturn);
  EXPECT_EQ(DlogSetCtg(app.get(), title, SomeCategoryNames(), selection), msg_OK);
  EXPECT_EQ(selection, (CategorySelection{7, 0, 0, 1}));
  Headless().PostClick(third);
  Key(kEscapeChar, kVKEscape);
  CategorySelection before = selection;
  EXPECT_EQ(DlogSetCtg(app.get(), title, SomeCategoryNames(), selection), msg_Cancel);
  EXPECT_EQ(selection, before);

  // The runner's window is gone when it returns, so the title and the last box's name are read
  // from a dialog opened directly.
  auto* dialog = Open<CSetCtg>(CSetCtg::kLayoutID);
  ASSERT_TRUE(dialog);
  dialog->SetDescriptor(title);
  dialog->SetData(SomeCategoryNames());
  Str255 shown;
  dialog->GetDescriptor(shown);
  EXPECT_EQ(PToStd(shown), "Clear Categories");
  EXPECT_EQ(Text(dialog, 2064), "Group 14");
}

// ---- Bulk mail ----

TEST_F(DatabaseDialogWindows, TheBulkMailDialogShowsTheModeAndReturnsOneOrTwo) {
  // Both points are measured before the loop; the cases list them in the order they are to be
  // clicked.
  const Point one = Where(CBulkMail::kLayoutID, CBulkMail::kModeOne);
  const Point two = Where(CBulkMail::kLayoutID, CBulkMail::kModeTwo);
  const struct {
    SInt32 mode;
    std::vector<Point> clicks;
    UInt8 key, vk;
    SInt32 result;
    const char* why;
  } cases[] = {
      {0, {}, kReturnChar, kVKReturn, 1, "mode 0 shows neither; OK gives 1"},
      {1, {two}, kReturnChar, kVKReturn, 2, "2 switches 1 off"},
      {2, {one}, kReturnChar, kVKReturn, 1, "1 switches 2 off"},
      {2, {one}, kEscapeChar, kVKEscape, 2, "Cancel keeps the mode"},
  };
  // DialogBulkMail reports through mode alone. Mode 0 shows no choice yet OK stores 1, so after OK
  // the result is 1 or 2, while Cancel leaves what was passed in.
  for (const auto& c : cases) {
    SInt32 mode = c.mode;
    for (Point p : c.clicks) Headless().PostClick(p);
    Key(c.key, c.vk);
    DialogBulkMail(app.get(), mode);
    EXPECT_EQ(mode, c.result) << c.why;
  }
  auto* dialog = Open<CBulkMail>(CBulkMail::kLayoutID);
  ASSERT_TRUE(dialog);
  dialog->SetData(0);
  // A radio button's value is 0 or 1, so a sum of 0 means that both are off.
  EXPECT_EQ(Value(dialog, CBulkMail::kModeOne) + Value(dialog, CBulkMail::kModeTwo), 0);
}

// ---- Names ----

TEST_F(DatabaseDialogWindows, TheNameDialogsKeepThirtyOneCharactersAndCancelKeepsTheNames) {
  std::array<PSlot<32>, kCategoryCount> categories{};
  categories[0] = SlotOf<32>("Friends");
  categories[13] = SlotOf<32>("Last");
  // Forty characters go in and 31 come back, the most a 32-byte slot holds beside its length byte.
  // The name in the last slot must come through unharmed.
  Type(std::string(40, 'x'));  // the first name is selected: typing replaces it
  Key(kReturnChar, kVKReturn);
  EXPECT_EQ(DialogUserCategories(app.get(), categories.data()), msg_OK);
  EXPECT_EQ(SlotText(categories[0].data()), std::string(31, 'x'));
  EXPECT_EQ(SlotText(categories[13].data()), "Last");

  std::array<PSlot<32>, kUserFieldCount> fields{};
  fields[5] = SlotOf<32>("Region");
  Type("Birthday");
  Key(kReturnChar, kVKReturn);
  EXPECT_EQ(DialogUserFields(app.get(), fields.data()), msg_OK);
  EXPECT_EQ(SlotText(fields[0].data()), "Birthday");
  EXPECT_EQ(SlotText(fields[5].data()), "Region");
  // This run begins with "Birthday" from the run before; "Other" replaces it in the dialog, and
  // Escape must keep that from the caller's array.
  Type("Other");
  Key(kEscapeChar, kVKEscape);
  EXPECT_EQ(DialogUserFields(app.get(), fields.data()), msg_Cancel);
  EXPECT_EQ(SlotText(fields[0].data()), "Birthday");
}

// ---- Export, report: the field lists and their arrow keys ----

std::vector<SInt32> ExportList() {
  // Places count from 1 and the vector from 0, so ids[2] is the field at place 3. A negative ID
  // keeps the field in its place in the list but switched off.
  std::vector<SInt32> ids;
  for (SInt32 place = 1; place <= getCountBaseFields(kViewExport); ++place)
    ids.push_back(order2FieldID(place, kViewExport));
  ids[2] = -ids[2];  // one field switched off
  return ids;
}

TEST_F(DatabaseDialogWindows, TheArrowKeysStepThroughTheFieldListsAndBeepAtTheEnds) {
  // Both dialogs hold the same kind of list in pane 4101, so one set of steps serves for both.
  for (ResIDT layout : {CExportDB::kLayoutID, CReportDB::kLayoutID}) {
    SCOPED_TRACE(layout);
    Window* dialog = layout == CExportDB::kLayoutID ? static_cast<Window*>(Open<CExportDB>(layout))
                                                    : static_cast<Window*>(Open<CReportDB>(layout));
    ASSERT_TRUE(dialog);
    std::vector<SInt32> ids = ExportList();
    // One of the two casts succeeds and picks that dialog's SetData; the report takes a width as
    // well.
    if (auto* d = dynamic_cast<CExportDB*>(dialog)) d->SetData(ids.data(), 1);
    if (auto* d = dynamic_cast<CReportDB*>(dialog)) d->SetData(ids.data(), 1, 100);
    auto* list = dialog->FindPane<CFieldBox>(4101);
    ASSERT_TRUE(list);
    TableIndexT rows = 0, cols = 0;
    list->GetTableSize(rows, cols);
    ASSERT_EQ(rows, TableIndexT(ids.size()));
    // Built inside the loop because the last steps depend on the number of rows. At row 1 the up
    // arrow, and at the last row the down arrow, keep the selection where it is and beep once.
    const struct {
      UInt8 key, vk;
      TableIndexT from, to;
      long beeps;
    } steps[] = {
        {kDownArrowChar, 0x7D, 1, 2, 0},
        {kUpArrowChar, 0x7E, 2, 1, 0},
        {kUpArrowChar, 0x7E, 1, 1, 1},
        {kDownArrowChar, 0x7D, rows, rows, 1},
        {kUpArrowChar, 0x7E, rows, rows - 1, 0},
    };
    for (const auto& s : steps) {
      // Selecting the start cell anew makes each step independent of how the one before ended.
      list->SelectCell({s.from, 1});
      // The beep counter runs on across steps, so the difference is compared.
      const long before = SysBeepCount();
      Key(s.key, s.vk);
      RunScript(dialog);
      EXPECT_EQ(list->GetSelectedCell().row, s.to) << "from " << s.from;
      EXPECT_EQ(SysBeepCount() - before, s.beeps) << "from " << s.from;
    }
  }
}

TEST_F(DatabaseDialogWindows, TheExportDialogReturnsTheListAndTheSeparator) {
  auto* dialog = Open<CExportDB>(CExportDB::kLayoutID);
  ASSERT_TRUE(dialog);
  std::vector<SInt32> ids = ExportList();
  dialog->SetData(ids.data(), 2);
  EXPECT_EQ(Value(dialog, CExportDB::kSeparator), 3) << "separator + 1";
  Choose(dialog, CExportDB::kSeparator, 4100, 5);
  // Starts as zeros, so equality with ids shows that GetData wrote the whole list, the negative
  // entry included. The separator is stored as item - 1: item 5 gives 4.
  std::vector<SInt32> out(ids.size());
  SInt32 separator = 0;
  dialog->GetData(out.data(), separator);
  EXPECT_EQ(out, ids);
  EXPECT_EQ(separator, 4);
}

TEST_F(DatabaseDialogWindows, TheReportWidthIsEditableOnlyForTheLayoutsThatWrap) {
  auto* dialog = Open<CReportDB>(CReportDB::kLayoutID);
  ASSERT_TRUE(dialog);
  std::vector<SInt32> ids = ExportList();
  dialog->SetData(ids.data(), 1, 100);
  EXPECT_EQ(Value(dialog, CReportDB::kLayout), 2);
  EXPECT_TRUE(dialog->FindPaneByID(CReportDB::kWidth)->IsEnabled());
  // Items 2 and 3 take a width, item 1 does not. The last step ends on item 2, so the width field
  // is enabled again before "72" is typed, and the layout read back is item - 1 = 1.
  const struct {
    SInt16 item;
    bool width;
  } steps[] = {{1, false}, {3, true}, {1, false}, {2, true}};
  for (const auto& s : steps) {
    Choose(dialog, CReportDB::kLayout, 4104, s.item);
    EXPECT_EQ(dialog->FindPaneByID(CReportDB::kWidth)->IsEnabled(), s.width) << s.item;
  }
  TypeInto(dialog, CReportDB::kWidth, "72");
  std::vector<SInt32> out(ids.size());
  SInt32 layout = 0;
  SInt32 width = 0;
  dialog->GetData(out.data(), layout, width);
  EXPECT_EQ(layout, 1);
  EXPECT_EQ(width, 72);
  EXPECT_EQ(out, ids);
}

// ---- Import ----

class ImportDialog : public DatabaseDialogWindows {
 protected:
  // Turns the 24 import places, counted from 1, into field IDs: order[0] is the field shown in the
  // table's first row.
  void SetUp() override {
    DatabaseDialogWindows::SetUp();
    for (SInt32 place = 1; place <= 24; ++place) order[size_t(place - 1)] = order2FieldID(place, kViewImport);
  }
  // Gives the text in column 1 of the row, that is, the value the current record supplies for it,
  // cut to its length byte.
  std::string Shown(CImportDB* dialog, TableIndexT row) {
    auto* table = dialog->FindPane<CImportBox>(CImportDB::kTable);
    const TFieldCell cell = table->GetFieldCell({row, 1});
    return std::string(reinterpret_cast<const char*>(cell.name + 1), cell.name[0]);
  }
  std::array<SInt32, 24> order{};
  // The second record is divided by semicolons on purpose. Read with the comma it is a single
  // column, "Bob;Roe;Shelbyville", so the tests can tell which separator is in force.
  StringSource source{"Ann,Lee,Springfield\nBob;Roe;Shelbyville\nCy,Wu,Ogden\n"};
  // Must stay declared after source, because members are initialised in order of declaration and
  // this one is built from it. TearDown closes an open dialog before either is destroyed.
  UFileRecord reader{source};
  // Pascal strings with the length written out: 10 for "people.csv", 9 for "Addresses". The
  // literals are split because a hex escape takes in all hex digits that follow, and the A of
  // "Addresses" is one.
  Str255 fileCaption = "\x0a" "people.csv", baseCaption = "\x09" "Addresses";
};

// Vertical offsets grow downwards, so -7 hits the upper arrow and goes to the next record, 7 hits
// the lower one and goes back. The first and last steps press the lower arrow at record 1 and must
// stay there.
TEST_F(ImportDialog, TheArrowsStepTheRecordButNeverBelowOne) {
  auto* dialog = Open<CImportDB>(CImportDB::kLayoutID);
  ASSERT_TRUE(dialog);
  dialog->SetData(fileCaption, baseCaption, order.data(), 1, reader);
  EXPECT_EQ(Text(dialog, CImportDB::kFileCaption), "people.csv");
  EXPECT_EQ(Text(dialog, CImportDB::kRecordNumber), "1");
  EXPECT_EQ(Shown(dialog, 1), "Ann");
  const struct {
    SInt16 dv;  // the upper or the lower arrow
    SInt32 record;
    const char* first;
  } steps[] = {{7, 1, "Ann"}, {-7, 2, "Bob;Roe;Shelbyville"}, {-7, 3, "Cy"}, {7, 2, "Bob;Roe;Shelbyville"},
               {7, 1, "Ann"}, {7, 1, "Ann"}};
  for (const auto& s : steps) {
    Click(dialog, CImportDB::kArrows, 0, s.dv);
    EXPECT_EQ(dialog->GetRecordNumber(), s.record);
    EXPECT_EQ(Text(dialog, CImportDB::kRecordNumber), std::to_string(s.record));
    EXPECT_EQ(Shown(dialog, 1), s.first);
  }
}

TEST_F(ImportDialog, ATypedNumberAndAnotherSeparatorShowThatRecord) {
  auto* dialog = Open<CImportDB>(CImportDB::kLayoutID);
  ASSERT_TRUE(dialog);
  dialog->SetData(fileCaption, baseCaption, order.data(), 1, reader);
  TypeInto(dialog, CImportDB::kRecordNumber, "2");
  EXPECT_EQ(Shown(dialog, 1), "Bob;Roe;Shelbyville");
  // A new separator splits the current record again without moving: the number stays 2, and row 1
  // changes from the whole line to "Bob".
  Choose(dialog, CImportDB::kDelimiter, 4100, 5);  // semicolon
  EXPECT_EQ(Shown(dialog, 1), "Bob");
  EXPECT_EQ(Shown(dialog, 3), "Shelbyville");
  TypeInto(dialog, CImportDB::kRecordNumber, "0");
  EXPECT_EQ(dialog->GetRecordNumber(), 2) << "0 changes nothing";
  // Indexed by field ID - 1 and holding a column number counted from 1. It has no values until
  // GetData fills it.
  SInt32 mapping[kBaseFieldCount];
  SInt32 separator = 0;
  dialog->GetData(mapping, separator);
  EXPECT_EQ(separator, 4) << "semicolon, item 5";
  EXPECT_EQ(mapping[order[0] - 1], 1) << "the first field takes the first column";
}

TEST_F(ImportDialog, TheRunnerReturnsTheMappingOnOKOnly) {
  // Zeros stand for "no column yet", so the 0 after Escape shows that nothing was written. After
  // Return the fields take the columns in order: order[0] gets column 1 and order[2] gets column
  // 3.
  SInt32 mapping[kBaseFieldCount] = {};
  SInt32 separator = 1;
  Key(kEscapeChar, kVKEscape);
  EXPECT_EQ(DialogImportDB(app.get(), fileCaption, baseCaption, order.data(), separator, reader, mapping),
            msg_Cancel);
  EXPECT_EQ(mapping[order[0] - 1], 0);
  Key(kReturnChar, kVKReturn);
  EXPECT_EQ(DialogImportDB(app.get(), fileCaption, baseCaption, order.data(), separator, reader, mapping),
            msg_OK);
  EXPECT_EQ(mapping[order[0] - 1], 1);
  EXPECT_EQ(mapping[order[2] - 1], 3);
}

}  // namespace
