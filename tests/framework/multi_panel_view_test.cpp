// The multi-panel view: panels built from their layouts only when wanted, one shown at a time,
// a panel installed under a number in place of (and deleting) the one there, and a layout that
// gives no view building nothing.
#include "framework/FrameworkFixture.h"
#include "framework/LMultiPanelView.h"

namespace {

class MultiPanelViewTest : public FrameworkTest {
 protected:
  // The base set-up runs first because Open needs what it prepares. A failed assertion here makes
  // GoogleTest skip the test body, so the tests use both pointers without checking them.
  void SetUp() override {
    FrameworkTest::SetUp();
    window = Open(140);
    ASSERT_TRUE(window);
    panels = window->FindPane<LMultiPanelView>(4);
    ASSERT_TRUE(panels);
  }
  Window* window = nullptr;
  LMultiPanelView* panels = nullptr;
};

TEST_F(MultiPanelViewTest, PanelsAreBuiltWhenFirstWantedAndShownOneAtATime) {
  EXPECT_EQ(panels->GetPanelCount(), 3);
  EXPECT_EQ(panels->GetPanel(1), nullptr) << "nothing is built before it is wanted";
  panels->SwitchToPanel(2);
  View* two = panels->GetPanel(2);
  ASSERT_TRUE(two);
  EXPECT_EQ(panels->GetPanel(1), nullptr);
  EXPECT_TRUE(two->IsVisible());
  EXPECT_EQ(two->GetSuperView(), panels);
  panels->SwitchToPanel(1);
  View* one = panels->GetPanel(1);
  ASSERT_TRUE(one);
  EXPECT_TRUE(one->IsVisible());
  EXPECT_FALSE(two->IsVisible()) << "the panel left is hidden";
  EXPECT_EQ(panels->GetCurrentIndex(), 1);
  // Panel 2 is hidden by now, yet the window still finds its pane: switching away hides a panel
  // but keeps it in the tree.
  EXPECT_EQ(window->FindPaneByID(21), two->FindPaneByID(21)) << "its panes are the window's";
  panels->SwitchToPanel(2);
  EXPECT_EQ(panels->GetPanel(2), two) << "built once";
}

TEST_F(MultiPanelViewTest, APanelInstalledReplacesAndDeletesTheOneThere) {
  panels->SwitchToPanel(1);
  View* replacement = panels->BuildPanel(144);
  ASSERT_TRUE(replacement);
  EXPECT_FALSE(replacement->IsVisible()) << "built hidden";
  // Counted after BuildPanel, which has already added the hidden replacement beside the old panel.
  // Installing it therefore adds nothing, and deleting the old one lowers the count by one.
  const size_t subs = panels->GetSubPanes().size();
  panels->InstallPanel(replacement, 144, 1);
  EXPECT_EQ(panels->GetPanel(1), replacement);
  EXPECT_EQ(panels->GetPanelLayout(1), 144);
  EXPECT_TRUE(replacement->IsVisible()) << "panel 1 is the current one";
  EXPECT_EQ(panels->GetSubPanes().size(), subs - 1) << "the old panel is gone";
  EXPECT_EQ(window->FindPaneByID(11), nullptr);
}

TEST_F(MultiPanelViewTest, ALayoutWithoutAViewGivesNoPanelAndChangesNothing) {
  panels->SwitchToPanel(1);
  const size_t subs = panels->GetSubPanes().size();
  EXPECT_EQ(panels->CreatePanel(3), nullptr);
  panels->SwitchToPanel(3);
  // The failed switch must leave panel 1 current, not select a number with no view behind it.
  EXPECT_EQ(panels->GetCurrentIndex(), 1);
  EXPECT_EQ(panels->GetSubPanes().size(), subs);
  // Panels are numbered 1 to 3, so 0 and 4 are the nearest numbers outside the range.
  EXPECT_EQ(panels->CreatePanel(0), nullptr);
  EXPECT_EQ(panels->CreatePanel(4), nullptr);
}

}  // namespace
