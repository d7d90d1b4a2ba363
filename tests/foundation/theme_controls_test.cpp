/*
 * Works the 3D controls of a dialog window with posted clicks and direct calls, then checks their
 * values, the messages they send and the pixels they draw. The tests find each control by its pane
 * ID, so the IDs and starting values have to agree with the window's layout. The last test needs
 * no window and checks the grey levels and the mode flags.
 */
#include "DialogsFixture.h"
#include "foundation/C3DMode.h"
#include "foundation/ThemeControls.h"
#include "foundation/ThemePanes.h"
#include "framework/ThemePainter.h"

namespace {

class ThemeControls : public DialogWindowTest {
 protected:
  ThemeControls() : DialogWindowTest(303) {}
  template <class T>
  T* Find(PaneIDT id) {
    return FindPane<T>(window, id);
  }
  // Posting comes first and RunScript second, so that the click is there to be handled and the
  // control's value can be read on return.
  void Click(Pane* pane) {
    Headless().PostClick(GlobalCenter(pane));
    RunScript(window);
  }
  // Updates the window before reading, or the pixel could date from before the last change.
  RGBColor PixelAt(Pane* pane, short dh, short dv) {
    window->UpdatePort();
    return DialogWindowTest::PixelAt(window, pane, dh, dv);
  }
};

TEST_F(ThemeControls, AThreeStateBoxCyclesThroughMixed) {
  auto* box = Find<C3DStdCDEFCheckBox>(20);
  EXPECT_EQ(box->GetMaxValue(), 2);
  std::vector<SInt32> values;
  // Three clicks go once round: to on, to mixed at 2, and back to off.
  for (int i = 0; i < 3; ++i) {
    Click(box);
    values.push_back(box->GetValue());
  }
  EXPECT_EQ(values, (std::vector<SInt32>{1, 2, 0}));
}

TEST_F(ThemeControls, ABoxTheProgramMaySetMixed) {
  auto* box = Find<C3DStdCDEFCheckBox>(21);
  box->SetValue(2);
  EXPECT_EQ(box->GetValue(), 2);
  // Mixed is out of a click's reach here, as the maximum stays 1: a click takes 2 to 0 and the
  // next takes 0 to 1.
  Click(box);
  EXPECT_EQ(box->GetValue(), 0);
  EXPECT_EQ(box->GetMaxValue(), 1);
  Click(box);
  EXPECT_EQ(box->GetValue(), 1);

  auto* plain = Find<C3DStdCDEFCheckBox>(22);
  plain->SetValue(2);
  EXPECT_EQ(plain->GetValue(), 1) << "an ordinary box has no mixed value";
  Click(plain);
  EXPECT_EQ(plain->GetValue(), 0);
}

TEST_F(ThemeControls, RadioButtonsAnnounceTurningOn) {
  auto* radio = Find<C3DStdCDEFRadioButton>(27);
  struct Heard : Listener {
    void ListenToMessage(MessageT message, void* param) override {
      if (message == msg_RadioOn) from.push_back(param);
    }
    std::vector<void*> from;
  } heard;
  radio->AddListener(&heard);
  Click(radio);
  EXPECT_EQ(radio->GetValue(), 1);
  // Turning the button off must not send msg_RadioOn again, so the count below stays at one.
  radio->SetValue(0);
  ASSERT_EQ(heard.from.size(), 1u);
  EXPECT_EQ(heard.from[0], radio);
}

TEST_F(ThemeControls, APopupOverAnEmptyMenu) {
  auto* popup = Find<C3DStdCDEFPopupMenu>(23);
  // An empty menu does not leave an empty range: it runs from 1 to 32767, with the value at 1.
  EXPECT_EQ(popup->GetMaxValue(), 32767);
  EXPECT_EQ(popup->GetMinValue(), 1);
  EXPECT_EQ(popup->GetValue(), 1);
}

TEST_F(ThemeControls, TabsFromTheLayout) {
  auto* tabs = Find<C3DStdCDEFTabControl>(26);
  EXPECT_EQ(tabs->GetTabTitles(), (std::vector<std::string>{"A", "B", "C", "D"}));
  // Moves off the first tab, so that the 1 read below can only come from SetTabPanel.
  tabs->SetValue(4);
  tabs->SetTabPanel(false);
  EXPECT_EQ(tabs->GetValue(), 1);
}

TEST_F(ThemeControls, PanelsDrawByKind) {
  RGBColor back = GetThemeColor(ThemeColor::Background);
  // Gives the window a known background, against which a panel that draws nothing can be
  // recognised.
  window->SetForeAndBackColors(nullptr, &back);
  window->Refresh();
  auto* none = Find<C3DPanel>(24);
  auto* edit = Find<C3DPanel>(25);
  EXPECT_EQ(PixelAt(none, 10, 10), back) << "kind 0 draws nothing";
  EXPECT_EQ(PixelAt(none, 2, 2), back);
  EXPECT_EQ(PixelAt(edit, 10, 10), k3DWhite) << "kind 2 is a white box";
  EXPECT_NE(PixelAt(edit, 2, 10), k3DWhite) << "with a frame inset by 2";
}

TEST(ThemeGreys, ByteToGray) {
  // Levels up to 15 are multiplied by 0x1111, so 7 gives 0x7777. The cases from 20 up count from
  // 20 again: 22 gives 0x2222 and 35 gives 0xFFFF.
  struct Case {
    UInt8 level;
    UInt16 grey;
  } cases[] = {{0, 0}, {15, 0xFFFF}, {22, 0x2222}, {20, 0}, {35, 0xFFFF}, {7, 0x7777}};
  for (const Case& c : cases)
    EXPECT_EQ(ByteToGray(c.level), (RGBColor{c.grey, c.grey, c.grey})) << int(c.level);
  RGBColor grey;
  GetGrayBackColor(&grey);
  EXPECT_EQ(grey, (RGBColor{0xDDDD, 0xDDDD, 0xDDDD}));
  EXPECT_TRUE(C3DMode::IsEnableAppearance());
  EXPECT_EQ(C3DMode::IsEnable3DCDEF(), 0);
}

}  // namespace
