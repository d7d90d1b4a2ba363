// The list control: columns, order, containers, selection, notifications, scrolling and keys,
// in a window of the headless window system.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/DataBrowser.h"
#include "framework/Window.h"
#include "platform/Events.h"
#include "platform/PngIO.h"
#include "support/ImageCompare.h"

namespace {

using Ids = std::vector<DataBrowserItemID>;
using Note = std::pair<DataBrowserItemID, DataBrowserNotification>;

// The three properties are added as columns in this order, so column indexes 0, 1 and 2 in the
// tests mean name, size and kind.
constexpr DataBrowserPropertyID kName = FourCC("name");
constexpr DataBrowserPropertyID kSize = FourCC("size");
constexpr DataBrowserPropertyID kKind = FourCC("kind");

// Each test starts with an empty three-column list in a shown window. The list keeps no cell texts
// of the test's own: its callbacks read them from `texts`, while notifications collect in `notes`,
// so a test changes data through the map and checks behaviour through rows, selection and notes.
class DataBrowserTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WindowInfo info;
    info.title = "List";
    // The sides are top, left, bottom, right: a window 320 wide and 240 high, which leaves 10
    // pixels around the 300 x 220 list. Several tests calculate with the 300 and the 220.
    info.bounds = Rect{100, 100, 340, 420};
    window = new Window(info, app.get());
    PaneInfo pane;
    pane.left = 10;
    pane.top = 10;
    pane.width = 300;
    pane.height = 220;
    pane.superView = window;
    list = new DataBrowser(pane, window);
    list->SetTextStyle(21, 10);
    for (auto [property, title, least, most] :
         {std::tuple{kName, "Name", 20, 100}, {kSize, "Size", 40, 60}, {kKind, "Kind", 10, 200}})
      list->AddColumn({property, title, SInt16(least), SInt16(most)});
    list->SetItemDataCallback(
        [this](DataBrowserItemID id, DataBrowserPropertyID property, std::string* text) {
          // A lookup with find adds no entry, so an item without a text stays without one; false
          // tells the list that there is nothing to show.
          auto found = texts.find({id, property});
          if (found == texts.end()) return false;
          *text = found->second;
          return true;
        });
    list->SetCompareCallback(
        [this](DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID property) {
          // Values compare as text, not as numbers, so sizes must have equally many digits to sort
          // by value. A missing text is entered here as an empty one, which sorts before all
          // others.
          return texts[{a, property}] < texts[{b, property}];
        });
    // A test that sets its own notification callback replaces this one, and must fill `notes`
    // itself if it checks them.
    list->SetNotificationCallback([this](DataBrowserItemID id, DataBrowserNotification what) {
      notes.push_back({id, what});
    });
    window->Show();
    window->Select();
  }
  void TearDown() override {
    // The window was made with the base fixture's application, so it goes before the base is torn
    // down.
    delete window;
    FrameworkTest::TearDown();
  }

  // Items named by letters with a size each.
  void AddNamed(const std::vector<std::pair<DataBrowserItemID, std::string>>& named,
                DataBrowserItemID container = kDataBrowserNoItem, bool containers = false) {
    Ids ids;
    for (const auto& [id, name] : named) {
      // The texts are stored before AddItems, so that the callbacks can already answer if the list
      // asks while adding. Sizes fall as ids rise: id 1 has "99", id 4 has "96".
      texts[{id, kName}] = name;
      texts[{id, kSize}] = std::to_string(100 - id);
      ids.push_back(id);
    }
    // The 0 names no property by which the ids are already sorted; compare the call that passes
    // kSize in the sorting test.
    list->AddItems(container, ids, 0, containers);
  }
  Point HeaderPoint(size_t column) {
    // A Point is vertical first, then horizontal, here the middle of the header cell.
    Rect r = list->GetHeaderRect(column);
    return Global(Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  }
  // `h` counts from the row's left edge. The default 60 lands in the Name column, past a
  // container's triangle; 8 hits the triangle.
  Point RowPoint(SInt32 row, SInt16 h = 60) {
    Rect r = list->GetRowRect(row);
    return Global(Point{SInt16((r.top + r.bottom) / 2), SInt16(r.left + h)});
  }
  // Posted clicks need global coordinates: the list's local point goes to the port's and then to
  // the screen's. The parameter is a copy, changed in place by both steps.
  Point Global(Point local) {
    list->LocalToPortPoint(local);
    window->PortToGlobalPoint(local);
    return local;
  }

  Window* window = nullptr;
  DataBrowser* list = nullptr;
  // Keyed by item and property. An edit shows at the next CellText, but does not by itself sort
  // the rows again.
  std::map<std::pair<DataBrowserItemID, DataBrowserPropertyID>, std::string> texts;
  // Grows in order of arrival through the whole test, so a test clears it before the part it wants
  // to check.
  std::vector<Note> notes;
};

TEST_F(DataBrowserTest, ColumnsShareTheWidthBetweenTheirMinimumsAndMaximums) {
  // 300 pixels: 20 + 40 + 10 grow by 76 each, Size stops at 60 and Name at 100; Kind takes
  // the rest.
  EXPECT_EQ(list->GetColumnWidth(kName), 100);
  EXPECT_EQ(list->GetColumnWidth(kSize), 60);
  // What is left, 300 - 100 - 60 = 140, is still under Kind's maximum of 200, so the columns fill
  // the frame exactly.
  EXPECT_EQ(list->GetColumnWidth(kKind), 140);
  // Too narrow for the minimums: every column at its minimum, scrolled sideways.
  list->ResizeFrameTo(50, 220, false);
  EXPECT_EQ(list->GetColumnWidth(kName), 20);
  EXPECT_EQ(list->GetColumnWidth(kSize), 40);
  EXPECT_EQ(list->GetColumnWidth(kKind), 10);
  // The top comes first, then the left. A left of 1000 is cut to the columns' 70 pixels less the
  // frame's 50, which is 20.
  list->SetScrollPosition(0, 1000);
  EXPECT_EQ(list->GetScrollLeft(), 70 - (50 - 0));
}

// A cell shows its text whole when it fits beside the padding (and in the first column the
// triangle's room), else cut with an ellipsis (Mac Roman 0xC9); an item with no text shows none.
TEST_F(DataBrowserTest, ACellShowsItsTextWholeOrCutWithAnEllipsis) {
  AddNamed({{1, "A"}, {2, std::string(40, 'W')}});
  // Only item 1 gets a kind; item 2 is left without one for the check of an empty cell below.
  texts[{1, kKind}] = "short";
  // Name is 100 wide: 4 of padding each side leave 92.
  EXPECT_EQ(list->CellText(0, 0), "A");
  EXPECT_EQ(list->CellText(0, 1), "99");
  EXPECT_EQ(list->CellText(0, 2), "short");
  const std::string cut = list->CellText(1, 0);
  // Calling back() on an empty string is undefined, so the test has to stop here if nothing was
  // shown.
  ASSERT_FALSE(cut.empty());
  EXPECT_EQ(cut.back(), '\xC9');
  EXPECT_LE(list->MeasureText(cut), 92);
  // The longest start that fits: one character more would not, whatever the text's widths.
  for (const std::string& text :
       {std::string(40, 'W'), std::string("Shipping labels, 2-5/8 x 1 in, thirty a sheet")}) {
    texts[{2, kName}] = text;
    const std::string shown = list->CellText(1, 0);
    ASSERT_EQ(shown.back(), '\xC9') << text;
    // The ellipsis is a single byte in Mac Roman, so dropping the last char leaves exactly the
    // kept start of the text.
    const std::string start = shown.substr(0, shown.size() - 1);
    EXPECT_EQ(text.compare(0, start.size(), start), 0) << text;
    EXPECT_LE(list->MeasureText(shown), 92) << text;
    EXPECT_GT(list->MeasureText(text.substr(0, start.size() + 1) + '\xC9'), 92) << text;
  }
  EXPECT_EQ(list->CellText(1, 2), "") << "no text";
  EXPECT_EQ(list->CellText(2, 0), "") << "beyond the rows";
  EXPECT_EQ(list->CellText(0, 3), "") << "beyond the columns";
  // The widest of several texts, as one of them measures.
  EXPECT_EQ(list->MeasureWidest({"A", std::string(40, 'W'), ""}),
            list->MeasureText(std::string(40, 'W')));
}

TEST_F(DataBrowserTest, ItemsKeepTheirOrderUntilAHeaderClickSortsAndReverses) {
  AddNamed({{1, "delta"}, {2, "alpha"}, {3, "charlie"}, {4, "bravo"}});
  EXPECT_EQ(list->GetRows(), (Ids{1, 2, 3, 4}));
  Headless().PostClick(HeaderPoint(0));
  RunScript();
  EXPECT_EQ(list->GetSortProperty(), kName);
  // Ascending by name: alpha (2), bravo (4), charlie (3), delta (1). The second click on the same
  // header turns this round.
  EXPECT_EQ(list->GetRows(), (Ids{2, 4, 3, 1}));
  Headless().PostClick(HeaderPoint(0));
  RunScript();
  EXPECT_FALSE(list->IsSortAscending());
  EXPECT_EQ(list->GetRows(), (Ids{1, 3, 4, 2}));
  // Sizes are 100 - id; a second column sorts in the order the first was left in.
  Headless().PostClick(HeaderPoint(1));
  RunScript();
  EXPECT_EQ(list->GetSortProperty(), kSize);
  EXPECT_EQ(list->GetRows(), (Ids{1, 2, 3, 4}));
  // Items said to be sorted by the sort column already are taken as they come.
  texts[{9, kSize}] = "0";
  // "0" belongs last in the descending sizes 99, 98, 97, 96, so appending item 9 unsorted leaves
  // the list in order.
  list->AddItems(kDataBrowserNoItem, {9}, kSize);
  EXPECT_EQ(list->GetRows(), (Ids{1, 2, 3, 4, 9}));
  list->AddItems(kDataBrowserNoItem, {8});
  texts[{8, kSize}] = "95";
  // Item 8 got its size only after it was added, so the rows have to be compared afresh: 0, 95,
  // 96, 97, 98, 99. Reversing an order made while its text was empty would put 8 before 9.
  list->SetSortAscending(true);
  EXPECT_EQ(list->GetRows(), (Ids{9, 8, 4, 3, 2, 1}));
}

TEST_F(DataBrowserTest, OpeningAContainerLetsTheOwnerAddItsChildrenAndClosingRemovesThem) {
  list->SetNotificationCallback([this](DataBrowserItemID id, DataBrowserNotification what) {
    notes.push_back({id, what});
    // The check of the id matters because item 11 is a container too: without it, opening 11 would
    // add 11 and 12 under item 1 a second time.
    if (what == DataBrowserNotification::ContainerOpened && id == 1)
      AddNamed({{11, "one-one"}, {12, "one-two"}}, 1, true);
  });
  AddNamed({{1, "one"}}, kDataBrowserNoItem, true);
  AddNamed({{2, "two"}});
  EXPECT_TRUE(list->OpenContainer(1));
  EXPECT_FALSE(list->OpenContainer(1));
  EXPECT_FALSE(list->OpenContainer(2));  // not a container
  EXPECT_EQ(list->GetRows(), (Ids{1, 11, 12, 2}));
  EXPECT_EQ(list->GetItemCount(1, false), 2u);
  // The callback adds nothing for 11, yet an empty container opens and is notified like a full
  // one.
  EXPECT_TRUE(list->OpenContainer(11));
  // With true the count takes in the children: 1, 11, 12 and 2. With false above it took only the
  // direct ones.
  EXPECT_EQ(list->GetItemCount(kDataBrowserNoItem, true), 4u);
  // Selects a child so that closing its parent has a selection to drop. The expected notes hold no
  // deselection for it.
  list->SetSelectedItems({12}, DataBrowserSetOption::Assign);
  EXPECT_TRUE(list->CloseContainer(1));
  EXPECT_EQ(list->GetRows(), (Ids{1, 2}));
  EXPECT_FALSE(list->HasItem(12));
  EXPECT_TRUE(list->GetSelectedItems().empty());
  // A click on the triangle opens it again.
  Headless().PostClick(RowPoint(0, 8));
  RunScript();
  EXPECT_EQ(list->GetRows(), (Ids{1, 11, 12, 2}));
  const std::vector<Note> expected = {
      {1, DataBrowserNotification::ContainerOpened},
      {11, DataBrowserNotification::ContainerOpened},
      {12, DataBrowserNotification::ItemSelected},
      {0, DataBrowserNotification::SelectionSetChanged},
      {1, DataBrowserNotification::ContainerClosed},
      {1, DataBrowserNotification::ContainerOpened},
  };
  EXPECT_EQ(notes, expected);
}

TEST_F(DataBrowserTest, SelectionIsAssignedAddedAndRemovedAndReadInDisplayOrder) {
  AddNamed({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}});
  struct Case {
    bool multiple;
    Ids ids;
    DataBrowserSetOption option;
    Ids selected;
  };
  // The cases run in order, each on the selection the one before left: adding 1 in single mode
  // replaces 3, and removing 2 and 7 from {1, 2, 4} leaves {1, 4}.
  const Case cases[] = {
      {false, {3}, DataBrowserSetOption::Assign, {3}},
      {false, {1}, DataBrowserSetOption::Add, {1}},  // one item at a time
      {false, {1}, DataBrowserSetOption::Remove, {}},
      {true, {4, 2}, DataBrowserSetOption::Assign, {2, 4}},
      {true, {1}, DataBrowserSetOption::Add, {1, 2, 4}},
      {true, {2, 7}, DataBrowserSetOption::Remove, {1, 4}},  // 7 is no item
      {true, {}, DataBrowserSetOption::Assign, {}},
  };
  for (const Case& c : cases) {
    list->SetMultipleSelection(c.multiple);
    list->SetSelectedItems(c.ids, c.option);
    EXPECT_EQ(list->GetSelectedItems(), c.selected);
  }
  notes.clear();
  list->SetSelectedItems({2}, DataBrowserSetOption::Assign);
  list->SetSelectedItems({2}, DataBrowserSetOption::Assign);  // no change, no notification
  list->SetSelectedItems({3}, DataBrowserSetOption::Assign);
  // The selection was empty before, so the first change has no deselection. In a later one the old
  // item is deselected before the new is selected, and one SelectionSetChanged with id 0 ends each
  // change.
  const std::vector<Note> expected = {{2, DataBrowserNotification::ItemSelected},
                                      {0, DataBrowserNotification::SelectionSetChanged},
                                      {2, DataBrowserNotification::ItemDeselected},
                                      {3, DataBrowserNotification::ItemSelected},
                                      {0, DataBrowserNotification::SelectionSetChanged}};
  EXPECT_EQ(notes, expected);
}

TEST_F(DataBrowserTest, ClicksSelectExtendToggleAndDoubleClicksAreNotified) {
  AddNamed({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}});
  list->SetMultipleSelection(true);
  Headless().PostClick(RowPoint(1));
  // Rows count from 0 and ids from 1, so Shift extends from row 1 to row 3, items 2 to 4; the
  // Command click on row 2 then takes item 3 out.
  Headless().PostClick(RowPoint(3), shiftKey);
  RunScript();
  EXPECT_EQ(list->GetSelectedItems(), (Ids{2, 3, 4}));
  Headless().PostClick(RowPoint(2), cmdKey);
  RunScript();
  EXPECT_EQ(list->GetSelectedItems(), (Ids{2, 4}));
  EXPECT_TRUE(list->IsTarget());
  notes.clear();
  Headless().PostClick(RowPoint(0));
  // No time passes between the two posts at the same point, so they count as a double click.
  Headless().PostClick(RowPoint(0));
  RunScript();
  EXPECT_EQ(list->GetSelectedItems(), (Ids{1}));
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back(), (Note{1, DataBrowserNotification::ItemDoubleClicked}));
  // A click below the last row clears the selection.
  Headless().PostClick(RowPoint(8));
  RunScript();
  EXPECT_TRUE(list->GetSelectedItems().empty());
}

TEST_F(DataBrowserTest, ArrowKeysMoveTheSelectionAndOpenAndCloseContainers) {
  list->SetNotificationCallback([this](DataBrowserItemID id, DataBrowserNotification what) {
    if (what == DataBrowserNotification::ContainerOpened) AddNamed({{21, "child"}}, id);
  });
  AddNamed({{1, "a"}}, kDataBrowserNoItem, true);
  AddNamed({{2, "b"}, {3, "c"}});
  // Keys go to the target, and no click has made the list the target in this test.
  Commander::SwitchTarget(list);
  struct Step {
    UInt8 key;
    Ids rows;
    Ids selected;
  };
  // Each step goes on from the last. Down with nothing selected takes the first row, Up on the
  // first row stays there, and Left closes the container, which removes child 21.
  const Step steps[] = {
      {kDownArrowChar, {1, 2, 3}, {1}},      {kRightArrowChar, {1, 21, 2, 3}, {1}},
      {kDownArrowChar, {1, 21, 2, 3}, {21}}, {kDownArrowChar, {1, 21, 2, 3}, {2}},
      {kUpArrowChar, {1, 21, 2, 3}, {21}},   {kUpArrowChar, {1, 21, 2, 3}, {1}},
      {kUpArrowChar, {1, 21, 2, 3}, {1}},    {kLeftArrowChar, {1, 2, 3}, {1}},
  };
  for (const Step& s : steps) {
    Headless().PostKey(s.key, 0);
    RunScript();
    EXPECT_EQ(list->GetRows(), s.rows) << int(s.key);
    EXPECT_EQ(list->GetSelectedItems(), s.selected) << int(s.key);
  }
}

TEST_F(DataBrowserTest, TheWheelScrollsWithinTheRowsAndRevealShowsARow) {
  std::vector<std::pair<DataBrowserItemID, std::string>> many;
  for (DataBrowserItemID id = 1; id <= 40; ++id) many.push_back({id, "item " + std::to_string(id)});
  AddNamed(many);
  const SInt32 row = list->GetRowHeight();
  // The largest top: every row less the frame's height without the header and 15 pixels.
  const SInt32 largest = row * 40 - (220 - list->GetHeaderHeight() - 15);
  // This asks for a left of 30, not a top: the columns fill the 300 pixels, so the left is held at
  // 0, and the first case starts from a top of 0. ScrollBy takes the horizontal distance first.
  list->SetScrollPosition(0, 30);
  struct Case {
    SInt32 dv;
    SInt32 top;
  };
  // The distances add up: 0 + 50 = 50, then 50 - 20 = 30, then 30 - 100 is held at 0; the last two
  // stop at the largest top.
  const Case cases[] = {{50, 50}, {-20, 30}, {-100, 0}, {100000, largest}, {1, largest}};
  for (const Case& c : cases) {
    list->ScrollBy(0, c.dv);
    EXPECT_EQ(list->GetScrollTop(), c.top) << c.dv;
    EXPECT_EQ(list->GetScrollLeft(), 0);
  }
  list->RevealItem(1);
  EXPECT_EQ(list->GetScrollTop(), 0);
  list->RevealItem(40);
  Rect last = list->GetRowRect(39);
  Rect frame;
  list->CalcLocalFrameRect(frame);
  EXPECT_LE(last.bottom, frame.bottom);
  EXPECT_GT(last.top, frame.top + list->GetHeaderHeight());
  // With rows that fit there is nothing to scroll.
  list->RemoveItems(kDataBrowserNoItem, {});
  AddNamed({{1, "a"}});
  list->ScrollBy(0, 40);
  EXPECT_EQ(list->GetScrollTop(), 0);
}

// A list made shorter (the main window's format list when the sheet preview comes back) keeps
// the selected row in view; a selection already out of view does not move the list.
TEST_F(DataBrowserTest, ASelectedRowInViewStaysInViewWhenTheListGetsShorter) {
  std::vector<std::pair<DataBrowserItemID, std::string>> many;
  for (DataBrowserItemID id = 1; id <= 40; ++id) many.push_back({id, "item " + std::to_string(id)});
  AddNamed(many);
  auto shown = [&](SInt32 row) {
    Rect r = list->GetRowRect(row), frame;
    list->CalcLocalFrameRect(frame);
    return r.top >= frame.top + list->GetHeaderHeight() && r.bottom <= frame.bottom;
  };
  // The last row wholly in view with the list at its top: as many whole rows as fit, less one
  // because rows count from 0. Its item's id is the row plus one.
  const SInt32 low = (220 - list->GetHeaderHeight() - 15) / list->GetRowHeight() - 1;
  ASSERT_TRUE(shown(low));
  list->SetSelectedItems({DataBrowserItemID(low + 1)}, DataBrowserSetOption::Assign);
  list->ResizeFrameBy(0, -120, true);
  EXPECT_GT(list->GetScrollTop(), 0);
  EXPECT_TRUE(shown(low));

  list->ResizeFrameBy(0, 120, true);
  list->SetScrollPosition(0, 0);
  // Item 40 is far below the view, and selecting it does not scroll, so the top has to be 0 still
  // after the list shrinks.
  list->SetSelectedItems({40}, DataBrowserSetOption::Assign);
  list->ResizeFrameBy(0, -120, true);
  EXPECT_EQ(list->GetScrollTop(), 0);
}

}  // namespace

namespace {

TEST_F(DataBrowserTest, DrawsTitlesTheSortMarkTrianglesAndTheSelectedRow) {
  AddNamed({{1, "Folder"}}, kDataBrowserNoItem, true);
  AddNamed({{2, "Beta"}, {3, "Alpha with a long name that is cut"}});
  for (DataBrowserItemID id : {1, 2, 3}) texts[{id, kKind}] = id == 1 ? "folder" : "file";
  list->SetMultipleSelection(true);
  list->SetSelectedItems({2}, DataBrowserSetOption::Assign);
  // Sizes run opposite to the ids, so the selected item 2 is in the middle row whichever way the
  // sort goes.
  list->SetSortProperty(kSize);
  window->Draw(nullptr);
  const std::filesystem::path actual = dir / "data_browser.png";
  ASSERT_EQ(WritePortPNG(window->GetWindowPort(), actual.string()), noErr);
  EXPECT_TRUE(testsupport::PngMatchesGolden(
      actual, testsupport::TestData("golden/framework/data_browser.png"), 24, 40));
}

}  // namespace
