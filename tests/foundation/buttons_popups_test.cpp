// Font pop-up menus and the icon pop-ups of layout 310 in tests/data/buttons_test.r.
#include <gtest/gtest.h>

#include "ButtonsFixture.h"
#include "foundation/CFontPopups.h"
#include "foundation/CVPopups.h"
#include "foundation/LinkedPanes.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"

namespace {

// Opens pop-ups without a user: a test queues the choice in advance, clicks the control and then
// checks its value, its listeners and where the menu appeared. A queued answer holds the menu ID
// in the high 16 bits and the item in the low 16; with nothing queued the menu counts as
// dismissed. For the icon pop-ups the tests first hold the mouse button down through
// HoldMouseOver, while the plain pop-up menu is clicked through ClickAt.
class PopupTest : public ButtonWindowTest {
 protected:
  PopupTest() : ButtonWindowTest(310) {}

  // Holds the mouse button down over the pane, so that a pop-up opens.
  void HoldMouseOver(const Pane* pane) {
    Headless().PostMouseDown(GlobalPoint(pane, 5, 5));
    EventRecord down;
    // Taking the press off the queue leaves the button down with no event waiting to be handled.
    ASSERT_TRUE(WaitNextEvent(everyEvent, &down, 0, nullptr));
  }
};

// Reads the broadcast parameter as a Pascal string, so it fits just those controls that send one.
// Attached to a control that passes a pointer to a number, it would read the wrong bytes.
class NameRecorder : public Listener {
 public:
  void ListenToMessage(MessageT message, void* param) override {
    names.push_back(PToStd(static_cast<const unsigned char*>(param)));
  }
  std::vector<std::string> names;
};

TEST_F(PopupTest, FontMenusSelectTheLastItemOfTheFontElseItemOne) {
  auto* fonts = Find<CFontPopupMenu>(1);
  ASSERT_TRUE(fonts);
  struct Case {
    short font;
    SInt32 item;
  } cases[] = {
      {kFontLiberationSerif, 3}, {kFontLiberationSans, 2}, {kFontDejaVuSansMono, 1}, {applFont, 1}};
  for (const Case& c : cases) {
    fonts->SetInitialValue(c.font);
    EXPECT_EQ(fonts->GetValue(), c.item) << "font " << c.font;
  }
  fonts->SetInitialValue(kFontLiberationSans);
  EXPECT_EQ(fonts->GetFontValue(), kFontLiberationSans);

  // Items that name no installed family fall back to item 1.
  fonts->SetMacMenuH(GetMenu(511));
  // The same font gave item 2 with the first menu; here no item matches it, so the value becomes
  // 1.
  fonts->SetInitialValue(kFontLiberationSans);
  EXPECT_EQ(fonts->GetValue(), 1);
}

TEST_F(PopupTest, FontPopupBroadcastsTheFontNameNotTheValue) {
  auto* fonts = Find<CFontPopupMenu>(1);
  NameRecorder r;
  fonts->AddListener(&r);
  fonts->SetValue(2);
  EXPECT_EQ(r.names, (std::vector<std::string>{"Liberation Sans"}));
}

TEST_F(PopupTest, PopupMenuTellsItsListenersAgainWhenTheCurrentItemIsChosen) {
  auto* popup = Find<CPopupMenu>(2);
  ASSERT_TRUE(popup);
  Recorder r;
  popup->AddListener(&r);
  EXPECT_EQ(popup->GetValue(), 2);

  Headless().popUpAnswers.push_back((500 << 16) | 3);
  ClickAt(popup, 20, 10);
  EXPECT_EQ(popup->GetValue(), 3);
  Headless().popUpAnswers.push_back((500 << 16) | 3);
  ClickAt(popup, 20, 10);
  // The first choice moves the value from 2 to 3 and the second leaves it at 3, yet both are sent.
  EXPECT_EQ(r.values, (std::vector<SInt32>{3, 3}));
  // Dismissed: nothing.
  ClickAt(popup, 20, 10);
  EXPECT_EQ(r.values.size(), 2u);
  // Counts the dismissed menu too: it opened, though nothing was chosen.
  EXPECT_EQ(Headless().popUps.size(), 3u);

  popup->SetValue(99);  // clamped to the last item, the current one: told again
  EXPECT_EQ(popup->GetValue(), 3);
  EXPECT_EQ(r.values, (std::vector<SInt32>{3, 3, 3}));
}

TEST_F(PopupTest, IconPopupTakesTheChosenItemAsItsValue) {
  auto* pop = Find<CVTextEdPop>(3);
  ASSERT_TRUE(pop);
  Recorder r;
  pop->AddListener(&r);
  EXPECT_EQ(pop->GetValue(), 1);

  HoldMouseOver(pop);
  Headless().popUpAnswers.push_back((500 << 16) | 3);
  pop->SimulateHotSpotClick(kControlButtonPart);
  ASSERT_EQ(Headless().popUps.size(), 1u);
  EXPECT_EQ(Headless().popUps[0].menuID, 500);
  const Point at = GlobalPoint(pop, 1, 32 - 12);
  EXPECT_EQ(Headless().popUps[0].where.h, at.h);
  EXPECT_EQ(Headless().popUps[0].where.v, at.v);
  EXPECT_EQ(pop->GetValue(), 3);
  EXPECT_EQ(pop->GetSelectedItem(), 3);
  EXPECT_EQ(r.values, (std::vector<SInt32>{3}));
  // A menu borrowed for the pop-up is put back.
  EXPECT_EQ(GetMenuHandle(500), nullptr);

  pop->SetValue(3);  // the same value: silent
  EXPECT_EQ(r.values.size(), 1u);
}

TEST_F(PopupTest, DismissedIconPopupChangesNothing) {
  auto* pop = Find<CVTextEdPop>(3);
  Recorder r;
  pop->AddListener(&r);
  HoldMouseOver(pop);
  pop->SimulateHotSpotClick(kControlButtonPart);
  EXPECT_EQ(Headless().popUps.size(), 1u);
  EXPECT_EQ(pop->GetValue(), 1);
  // The value starts at 1 but the selected item at 0, so a dismissed menu must leave two different
  // numbers as they were.
  EXPECT_EQ(pop->GetSelectedItem(), 0);
  EXPECT_TRUE(r.values.empty());
}

class FakeSample : public Pane, public SampleValuePane {
 public:
  explicit FakeSample(const PaneInfo& info) : Pane(info) {}
  void SetSampleValue(SInt16 v) override { value = v; }
  SInt16 value = 0;
};

TEST_F(PopupTest, PaneRectPopupGivesTheItemToItsSamplePane) {
  auto* pop = Find<CVPaneRect>(4);
  PaneInfo info;
  info.paneID = 21;
  info.superView = window;
  // Naming the window as superview puts the pane where the pop-up can reach it, which must be done
  // before the click.
  auto* sample = new FakeSample(info);
  HoldMouseOver(pop);
  Headless().popUpAnswers.push_back((500 << 16) | 2);
  pop->SimulateHotSpotClick(kControlButtonPart);
  EXPECT_EQ(sample->value, 2);
  EXPECT_EQ(pop->GetValue(), 2);
}

TEST_F(PopupTest, IconPopupsShowTheirColourIcon) {
  const RGBColor red = PixelAt(Find<CVTextEdPop>(3), 16, 16);
  EXPECT_EQ(red.red, 0xFFFF);
  EXPECT_EQ(red.blue, 0);
  const RGBColor blue = PixelAt(Find<CGDPopup>(5), 8, 8);
  EXPECT_EQ(blue.blue, 0xFFFF);
  EXPECT_EQ(blue.red, 0);
}

}  // namespace
