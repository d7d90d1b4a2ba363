// The grouping button: its start, and what each menu choice broadcasts and shows.
#include <gtest/gtest.h>

#include "app/CStdMenuButton.h"
#include "support/HeadlessFixture.h"

namespace {

// Keeps the number behind each `ppm1` message in the order heard. The value is copied during the
// call, and `param` is read as an SInt32 only once the message matches.
class GroupingMessages : public Listener {
 public:
  void ListenToMessage(MessageT message, void* param) override {
    if (message == FourCC("ppm1")) values.push_back(*static_cast<SInt32*>(param));
  }
  std::vector<SInt32> values;
};

class StdMenuButton : public testsupport::HeadlessTest {
 protected:
  StdMenuButton() : HeadlessTest("std_menu_button.r") {}

  // A click on the button with the menu answering `item` (0: dismissed).
  void Choose(CStdMenuButton* button, SInt16 item) {
    // A menu answer holds the menu ID in its high 16 bits and the item in its low 16, so item 2 of
    // menu 2302 is 0x08FE0002. It is queued before the click, because the script's run is what
    // pops the menu up.
    Headless().popUpAnswers.push_back(item ? (2302 << 16) | item : 0);
    Headless().PostClick(GlobalCenter(button));
    RunScript();
  }
};

TEST_F(StdMenuButton, StartsOnFormatsByCategoryWhateverItsLayoutSays) {
  Window* w = Open(900);
  auto* button = FindPane<CStdMenuButton>(w, 1);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->GetValue(), CStdMenuButton::kByCategory);
  EXPECT_EQ(button->GetTitle(), "Formats by Category");
}

TEST_F(StdMenuButton, EachNewChoiceIsBroadcastOnceAndBecomesTheTitle) {
  Window* w = Open(900);
  auto* button = FindPane<CStdMenuButton>(w, 1);
  ASSERT_TRUE(button);
  GroupingMessages heard;
  button->AddListener(&heard);
  struct Step {
    SInt16 item;  // 0: the menu dismissed
    std::vector<SInt32> broadcast;
    const char* title;
  } steps[] = {
      {2, {2}, "Formats by Type"},
      {2, {}, "Formats by Type"},  // the grouping it has: nothing
      {3, {3}, "My Labels"},
      {0, {}, "My Labels"},
      {1, {1}, "Formats by Category"},
      {1, {}, "Formats by Category"},
  };
  size_t popUps = Headless().popUps.size();
  // The steps share one button, so their order matters: the second 2 is silent only because the
  // first already made it the current grouping. `popUps` rises on every step, silent or dismissed
  // ones included.
  for (const Step& s : steps) {
    heard.values.clear();
    Choose(button, s.item);
    EXPECT_EQ(Headless().popUps.size(), ++popUps) << "the click pops the menu up";
    EXPECT_EQ(heard.values, s.broadcast) << s.item;
    EXPECT_EQ(button->GetTitle(), s.title) << s.item;
    EXPECT_EQ(button->GetValue(), s.broadcast.empty() ? button->GetValue() : s.broadcast[0]);
  }
  EXPECT_EQ(Headless().popUps.back().menuID, 2302);
}

}  // namespace
