/*
 * Checks the rule that picks what happens to a pane when a tab is chosen, from the pane's ID and
 * the tab's number alone: first a table for tab 3, then the edges of the hundreds of tabs 1 to 9.
 */
#include <gtest/gtest.h>

#include "foundation/TabPanels.h"

namespace {

TEST(TabPanelRule, SwitchingToTabThreeShowsItsPanelOnly) {
  struct Case {
    PaneIDT id;
    PanelAction action;
  } cases[] = {
      {300, PanelAction::Show},   {350, PanelAction::Show},   {399, PanelAction::Show},
      {100, PanelAction::Hide},   {299, PanelAction::Hide},   {400, PanelAction::Hide},
      {2999, PanelAction::Hide},  {1, PanelAction::Refresh},  {13, PanelAction::Refresh},
      {99, PanelAction::Refresh}, {3000, PanelAction::Leave}, {10004, PanelAction::Leave},
      {0, PanelAction::Leave},    {-1, PanelAction::Leave},
  };
  for (const Case& c : cases) EXPECT_EQ(PanelActionFor(c.id, 3), c.action) << c.id;
}

TEST(TabPanelRule, EachTabOwnsItsHundred) {
  for (SInt16 tab = 1; tab <= 9; ++tab) {
    EXPECT_EQ(PanelActionFor(tab * 100, tab), PanelAction::Show);
    EXPECT_EQ(PanelActionFor(tab * 100 + 99, tab), PanelAction::Show);
    // One below a tab's hundred is the last ID of the tab before, hence hidden; for tab 1 it is
    // 99, below the tabs' hundreds, and is refreshed.
    EXPECT_EQ(PanelActionFor(tab * 100 - 1, tab),
              tab == 1 ? PanelAction::Refresh : PanelAction::Hide);
    EXPECT_EQ(PanelActionFor(tab * 100 + 100, tab), PanelAction::Hide);
  }
}

}  // namespace
