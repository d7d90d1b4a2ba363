#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/FieldCatalogue.h"
#include "database/MergeFieldMenus.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"

namespace {

std::vector<std::string> ItemTexts(SInt16 menuID) {
  std::vector<std::string> texts;
  MenuHandle menu = GetMenuHandle(menuID);
  for (SInt16 item = 1; item <= CountMenuItems(menu); ++item) {
    Str255 text;
    GetMenuItemText(menu, item, text);
    texts.push_back(PToStd(text));
  }
  return texts;
}

const std::vector<std::string> kMergeOrder = {
    "Date",       "Salutation",    "FirstName",  "LastName",   "Title",      "Company",
    "Street",     "City",          "State",      "ZipCode",    "Country",    "PhoneHome",
    "PhoneWork",  "PhoneMobile",   "PhoneFax",   "WWW",        "EMail",      "Note",
    "Image",      "DeliveryPoint", "UserField1", "UserField2", "UserField3", "UserField4",
    "UserField5", "UserField6"};

Str31 gMenuSlots[6];
const Str31* ActiveSlots() { return gMenuSlots; }

class MergeFieldMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMenuBar();
    Headless().Reset();
  }
  void TearDown() override {
    SetActiveUserFieldNamesSource(nullptr);
    ClearMenuBar();
  }
};

TEST_F(MergeFieldMenus, FieldMenusListTheMergeViewInItsOrder) {
  long changes = Headless().MenuBarChanges();
  RebuildMergeFieldMenus();
  EXPECT_EQ(ItemTexts(kMenuInsertField), kMergeOrder);
  EXPECT_EQ(ItemTexts(kMenuFieldFrame), kMergeOrder);
  std::vector<std::string> sort = {"No Sort", Utf8ToMacRoman("Bulk Mail Presort…"), "-"};
  sort.insert(sort.end(), kMergeOrder.begin(), kMergeOrder.end());
  EXPECT_EQ(ItemTexts(kMenuSortField), sort);
  EXPECT_GT(Headless().MenuBarChanges(), changes);
  EXPECT_TRUE(GetMenuHandle(kMenuSortField)->items[2].IsSeparator());
}

TEST_F(MergeFieldMenus, ItemsTurnBackIntoTheirFields) {
  RebuildMergeFieldMenus();
  for (SInt16 item = kSortMenuFixedItems + 1; item <= CountMenuItems(GetMenuHandle(kMenuSortField));
       ++item) {
    Str255 name;
    BaseFieldID2Name(short(MenuItem2FieldID(item, kSortMenuFixedItems, kViewMerge)), name, false,
                     true);
    EXPECT_EQ(ItemTexts(kMenuSortField)[size_t(item - 1)], PToStd(name)) << item;
  }
  EXPECT_EQ(ItemTexts(kMenuInsertField)[17], "Note");
}

TEST_F(MergeFieldMenus, RebuildingReplacesTheFieldItemsAndFollowsTheUserFieldNames) {
  RebuildMergeFieldMenus();
  StdToP("Birthday", gMenuSlots[0], sizeof(Str31));
  StdToP("Customer no.", gMenuSlots[5], sizeof(Str31));
  SetActiveUserFieldNamesSource(ActiveSlots);
  RebuildMergeFieldMenus();
  for (SInt16 menu : {kMenuInsertField, kMenuFieldFrame, kMenuSortField}) {
    std::vector<std::string> texts = ItemTexts(menu);
    size_t fixed = menu == kMenuSortField ? kSortMenuFixedItems : 0;
    ASSERT_EQ(texts.size(), fixed + kMergeOrder.size()) << menu;
    EXPECT_EQ(texts[fixed + 20], "Birthday") << menu;
    EXPECT_EQ(texts[fixed + 25], "Customer no.") << menu;
    EXPECT_EQ(texts[fixed + 19], "DeliveryPoint") << menu;
  }
}

TEST_F(MergeFieldMenus, ShorterListsStopAtTheirCount) {
  EditID2MenuName(kMenuFieldFrame, 0, short(getCountBaseFields(kViewMerge)));
  EditID2MenuName(kMenuFieldFrame, 0, short(getCountBaseFields(kViewSort)));
  std::vector<std::string> first23(kMergeOrder.begin(), kMergeOrder.begin() + 23);
  EXPECT_EQ(ItemTexts(kMenuFieldFrame), first23);
  EditID2MenuName(kMenuFieldFrame, 0, 0);
  EXPECT_TRUE(ItemTexts(kMenuFieldFrame).empty());
}

TEST_F(MergeFieldMenus, AMenuInTheBarIsRebuiltInPlace) {
  Str255 title;
  StdToP("Fields", title);
  MenuHandle menu = NewMenu(7001, title);
  for (const char* text : {"Keep me", "Old 1", "Old 2"}) {
    Str255 item;
    StdToP(text, item);
    AppendMenuItemText(menu, item);
  }
  InsertMenu(menu, 0);
  EditID2MenuName(7001, 1, 2);
  EXPECT_EQ(GetMenuBarMenus().size(), 1u) << "not added again as a submenu";
  EXPECT_EQ(ItemTexts(7001), (std::vector<std::string>{"Keep me", "Date", "Salutation"}));
}

TEST_F(MergeFieldMenus, AMenuThatCannotBeHadIsLeftAlone) {
  long changes = Headless().MenuBarChanges();
  EditID2MenuName(7002, 0, 26);
  EXPECT_EQ(GetMenuHandle(7002), nullptr);
  EXPECT_EQ(Headless().MenuBarChanges(), changes);
}

}  // namespace
