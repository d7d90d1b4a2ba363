/*
 * Checks a dialog that edits one number within limits, first its arithmetic alone and then the
 * dialog as it runs. The dialog tests queue clicks and keys through Headless() before calling Run,
 * which returns once a queued key such as Return or Escape ends the dialog, so the queue must hold
 * the user's acts in order. Results are read from the returned message and from the TData record,
 * which takes the new value on OK and keeps the old one on Cancel.
 */
#include <cstring>

#include "DialogsFixture.h"
#include "foundation/CDOtherValue.h"
#include "foundation/CVCtrlPalette.h"
#include "foundation/NumericFields.h"
#include "platform/MacRoman.h"

namespace {

// The limits are stored as given, which lets a test pass a reversed range.
TData Record(SInt32 value, SInt32 minimum, SInt32 maximum, SInt32 step) {
  TData d{};
  StdToP("Other width", d.title, sizeof d.title);
  StdToP("Line width in points:", d.prompt, sizeof d.prompt);
  d.value = value;
  d.minimum = minimum;
  d.maximum = maximum;
  d.step = step;
  return d;
}

// The third argument gives the direction and the record gives the size of the step: 10 + 5 is held
// at 12, and 2 - 5 at 0.
TEST(OtherValueRecord, StepsAndTypedValuesStayWithinTheLimits) {
  TData d = Record(10, 0, 12, 5);
  EXPECT_EQ(StepOtherValue(d, 10, 1), 12);
  EXPECT_EQ(StepOtherValue(d, 12, -1), 7);
  EXPECT_EQ(StepOtherValue(d, 2, -1), 0);
  EXPECT_EQ(StepOtherValue(d, 7, 0), 12) << "a zero arrow value steps up";
  EXPECT_EQ(ClampOtherValue(d, 50), 12);
  EXPECT_EQ(ClampOtherValue(d, -3), 0);
  EXPECT_EQ(ClampOtherValue(d, 11), 11);
  // One below the top, adding the step of 5 does not fit in 32 bits, and signed overflow is
  // undefined.
  TData big = Record(INT32_MAX - 1, INT32_MIN, INT32_MAX, 5);
  EXPECT_EQ(StepOtherValue(big, big.value, 1), INT32_MAX) << "no overflow past the top";
  TData reversed = Record(10, 12, 0, 5);
  EXPECT_EQ(ClampOtherValue(reversed, 50), 50) << "a reversed range bounds nothing";
  // Pins these offsets at compile time, so moving or resizing a member ahead of them stops the
  // build.
  static_assert(offsetof(TData, prompt) == 32 && offsetof(TData, value) == 64 &&
                offsetof(TData, step) == 76);
}

class OtherValueDialog : public DialogsTest {
 protected:
  // Where the arrows' halves lie on the desktop.
  void FindArrows() {
    // Clicks are queued before Run opens its window, so their desktop positions are measured on a
    // throwaway window. This relies on the dialog opening at the same place.
    Window* w = Window::CreateWindow(kOtherValueLayout, app.get());
    ASSERT_TRUE(w) << LastLayoutError();
    Pane* arrows = w->FindPaneByID(CDOtherValue::kArrows);
    ASSERT_TRUE(dynamic_cast<CVCtrlPalette*>(arrows));
    // One pane holds both arrows; 7 above and below its centre fall in the upper and lower halves.
    up = GlobalCenter(arrows, 0, -7);
    down = GlobalCenter(arrows, 0, 7);
    delete w;
  }
  MessageT Run(TData* d) { return DialogOtherValueRun(app.get(), d); }

  Point up, down;
};

TEST_F(OtherValueDialog, ArrowsStepWithinTheLimits) {
  FindArrows();
  TData d = Record(10, 0, 12, 5);
  Headless().PostClick(up);
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(Run(&d), msg_OK);
  EXPECT_EQ(d.value, 12);

  // The first click stops at 12, not 15, so the second steps down from there to 7 and not back to
  // 10.
  d = Record(10, 0, 12, 5);
  Headless().PostClick(up);
  Headless().PostClick(down);
  Headless().PostKey(kEnterChar, kVKEnter);
  EXPECT_EQ(Run(&d), msg_OK);
  EXPECT_EQ(d.value, 7);
  EXPECT_EQ(d.step, 5);
  EXPECT_EQ(PToStd(d.title), "Other width");
}

TEST_F(OtherValueDialog, HoldingAnArrowRepeats) {
  FindArrows();
  TData d = Record(0, 0, 100, 1);
  // The release is timed from this tick. Steps fall at 0, 20, 27 and 34; the next, at 41, would
  // come after the release at 36.
  UInt32 now = TickCount();
  Headless().PostMouseDown(up);
  Headless().PostMouseUp(up, 0, now + 36);  // at once, after 20 ticks, then every 7: 4 steps
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(Run(&d), msg_OK);
  EXPECT_EQ(d.value, 4);
}

TEST_F(OtherValueDialog, ATypedValueIsKeptWithinTheLimits) {
  TData d = Record(10, 0, 12, 5);
  // The dialog opens with its value selected, so typing replaces the 10 and does not add to it.
  Type("50");
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(Run(&d), msg_OK);
  EXPECT_EQ(d.value, 12);

  d = Record(100, 25, 400, 25);
  Type("0");  // a zoom of 0 would reach a division
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(Run(&d), msg_OK);
  EXPECT_EQ(d.value, 25);

  d = Record(10, 0, 12, 5);
  Type("-8");  // the field takes no sign
  Headless().PostKey(kReturnChar, kVKReturn);
  EXPECT_EQ(Run(&d), msg_OK);
  EXPECT_EQ(d.value, 8);
  // The refused minus beeps, and the 8 after it still goes in.
  EXPECT_GE(Headless().BeepCount(), 1);
}

TEST_F(OtherValueDialog, CancelLeavesTheRecord) {
  TData d = Record(10, 0, 12, 5);
  // 3 lies within the limits, so only the cancel can keep it out of the record.
  Type("3");
  Headless().PostKey(kEscapeChar, kVKEscape);
  EXPECT_EQ(Run(&d), msg_Cancel);
  EXPECT_EQ(d.value, 10);

  Headless().PostKey('.', kVKPeriod, cmdKey);
  EXPECT_EQ(Run(&d), msg_Cancel);
  EXPECT_EQ(d.value, 10);
  EXPECT_TRUE(Window::GetWindowList().empty()) << "the dialog goes with its handler";
  // The target must be the application again, or it would still point into a window that is gone.
  EXPECT_EQ(Commander::GetTarget(), app.get());
}

TEST_F(OtherValueDialog, ShowsTheRecordWithTheValueSelected) {
  TData d = Record(10, 0, 12, 5);
  Headless().PostKey(kReturnChar, kVKReturn);
  // Look at the dialog from inside the loop: the first key reaches its field.
  struct Spy : Attachment {
    Spy() : Attachment(msg_Event) {}
    void ExecuteSelf(MessageT, void*) override {
      // Events may come before a window is in front, so the spy waits for one; after that it looks
      // once, so that later events cannot overwrite what it saw.
      if (seen || !Window::FrontWindow()) return;
      seen = true;
      Window* w = Window::FrontWindow();
      title = w->GetTitle();
      auto* field = w->FindPane<CIntField>(CDOtherValue::kValueField);
      Str255 prompt;
      w->FindPaneByID(CDOtherValue::kPromptCaption)->GetDescriptor(prompt);
      promptText = PToStd(prompt);
      fieldIsTarget = field && Commander::GetTarget() == field;
      if (field) selection = {field->GetSelStart(), field->GetSelEnd()};
      text = field ? field->GetText() : "";
    }
    bool seen = false, fieldIsTarget = false;
    std::string title, promptText, text;
    std::pair<SInt16, SInt16> selection;
  };
  // The spy must outlive Run, because the checks below read its fields afterwards.
  auto* spy = new Spy;
  app->AddAttachment(spy);
  EXPECT_EQ(Run(&d), msg_OK);
  EXPECT_EQ(spy->title, "Other width");
  EXPECT_EQ(spy->promptText, "Line width in points:");
  EXPECT_TRUE(spy->fieldIsTarget);
  EXPECT_EQ(spy->text, "10");
  // 0 to 2 covers both characters of "10".
  EXPECT_EQ(spy->selection.first, 0);
  EXPECT_EQ(spy->selection.second, 2);
  EXPECT_EQ(d.value, 10);
}

}  // namespace
