// Icon, bevel, theme and live buttons of layout 310 in tests/data/buttons_test.r.
#include <gtest/gtest.h>

#include "ButtonsFixture.h"
#include "foundation/CVScroll.h"
#include "foundation/IconButtons.h"
#include "foundation/StdButtons.h"
#include "platform/Pictures.h"

namespace {

// Checks the controls by the pixels they leave in the window and by what their listeners record. A
// test fetches a control by pane ID, then clicks at a point counted from its top left corner,
// horizontal first, or calls its methods directly. The last test needs no window: it runs the
// theme button's drawing callback on an image port of its own, with resources it compiles and
// opens itself.
class IconButtonTest : public ButtonWindowTest {
 protected:
  IconButtonTest() : ButtonWindowTest(310) {}
};

// Compares each channel on its own and allows a difference below 0x0400, so slight rounding in
// drawing still passes. Against 0xFFFF, 0xFC00 passes (0x03FF apart) and 0xFBFF fails (0x0400
// apart).
bool IsColor(const RGBColor& c, UInt16 r, UInt16 g, UInt16 b) {
  auto near = [](UInt16 x, UInt16 y) { return x > y ? x - y < 0x0400 : y - x < 0x0400; };
  return near(c.red, r) && near(c.green, g) && near(c.blue, b);
}

TEST_F(IconButtonTest, BlackAndWhiteIconIsDrawnOpaque) {
  auto* icon = Find<CBWIcon>(6);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(IsColor(PixelAt(icon, 4, 16), 0, 0, 0));                  // a set bit
  EXPECT_TRUE(IsColor(PixelAt(icon, 28, 16), 0xFFFF, 0xFFFF, 0xFFFF));  // a clear one
}

TEST_F(IconButtonTest, StdButtonBecomesABevelShowingTheIconItsReferenceNames) {
  auto* b = Find<CStdButton>(7);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetKind(), ControlKind::BevelButton);
  EXPECT_EQ(b->GetIconID(), 300);
  EXPECT_EQ(b->GetValue(), 0);
  EXPECT_TRUE(IsColor(PixelAt(b, 20, 20), 0xFFFF, 0, 0));  // the red icon in the middle
  Recorder r;
  b->AddListener(&r);
  ClickAt(b, 20, 20);
  EXPECT_EQ(r.messages, (std::vector<MessageT>{MessageT(FourCC("Std7"))}));
}

TEST_F(IconButtonTest, StdTextButtonSpeaksOnlyWhileItsValueIsZero) {
  auto* b = Find<CStdTextButton>(8);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetKind(), ControlKind::BevelButton);
  EXPECT_EQ(b->GetTitle(), "Sort");
  Recorder r;
  b->AddListener(&r);
  ClickAt(b, 10, 10);
  EXPECT_EQ(r.values, (std::vector<SInt32>{0}));
  b->SetValue(1);
  r.values.clear();
  ClickAt(b, 10, 10);
  EXPECT_TRUE(r.values.empty());
}

TEST_F(IconButtonTest, LiveControlTakesTheValueTheArrowsLeaveIt) {
  auto* live = Find<CStdLiveControl>(9);
  ASSERT_TRUE(live);
  Recorder r;
  live->AddListener(&r);
  ClickAt(live, 6, 3);  // the upper arrow
  EXPECT_EQ(live->GetValue(), 6);
  ClickAt(live, 6, 19);
  ClickAt(live, 6, 19);
  EXPECT_EQ(live->GetValue(), 4);
  EXPECT_EQ(r.values, (std::vector<SInt32>{6, 5, 4}));
  live->SetValue(10);
  r.values.clear();
  ClickAt(live, 6, 3);  // at the maximum: no change, nothing said
  EXPECT_EQ(live->GetValue(), 10);
  EXPECT_TRUE(r.values.empty());
}

TEST_F(IconButtonTest, PercentArrowsStepByFiveWithinZeroAndHundred) {
  auto* arrows = Find<CVScroll>(10);
  ASSERT_TRUE(arrows);
  struct Case {
    SInt32 value;
    SInt16 dv;  // 3: the upper arrow, 19: the lower one
    SInt32 result;
  } cases[] = {{50, 3, 55}, {50, 19, 45}, {100, 3, 100}, {3, 19, 0}, {98, 3, 100}};
  // Each case sets its own starting value, so none depends on the one before. A step that would
  // pass a limit ends on it: 98 + 5 is 103 and gives 100, 3 - 5 is -2 and gives 0.
  for (const Case& c : cases) {
    arrows->SetValue(c.value);
    ClickAt(arrows, 6, c.dv);
    EXPECT_EQ(arrows->GetValue(), c.result) << c.value << " at " << c.dv;
  }
}

TEST_F(IconButtonTest, ColourIconButtonLightsUpUnderTheMouse) {
  auto* b = Find<CCicnButton>(11);
  ASSERT_TRUE(b);
  // Not hovered: only the black dot on the window's white.
  EXPECT_TRUE(IsColor(PixelAt(b, 20, 20), 0, 0, 0));
  EXPECT_TRUE(IsColor(PixelAt(b, 5, 5), 0xFFFF, 0xFFFF, 0xFFFF));
  b->MouseEnter(Point{}, EventRecord{});
  EXPECT_TRUE(b->IsHovered());
  window->UpdatePort();
  EXPECT_TRUE(IsColor(PixelAt(b, 5, 5), 0xFFFF, 0xFFFF, 0));       // the yellow background, 303
  EXPECT_TRUE(IsColor(PixelAt(b, 2, 2), 0xFFFF, 0xFFFF, 0xFFFF));  // outside the inset clip
  // On: the pressed background (302, green) and the dot in blue.
  b->SetValue(1);
  window->UpdatePort();
  EXPECT_TRUE(IsColor(PixelAt(b, 5, 5), 0, 0xFFFF, 0));
  EXPECT_TRUE(IsColor(PixelAt(b, 20, 20), 0x1DE2, 0x956A, 0xFFFF));
  // The value is still 1 here, so the white read at 5, 5 shows that the background needs hovering,
  // whatever the value.
  b->MouseLeave();
  window->UpdatePort();
  EXPECT_FALSE(b->IsHovered());
  EXPECT_TRUE(IsColor(PixelAt(b, 5, 5), 0xFFFF, 0xFFFF, 0xFFFF));
  // The shared icon itself keeps its black.
  b->SetValue(0);
  window->UpdatePort();
  EXPECT_TRUE(IsColor(PixelAt(b, 20, 20), 0, 0, 0));
}

TEST_F(IconButtonTest, ColourIconButtonClicksOnlyInsideItsInsetWithABackground) {
  auto* b = Find<CCicnButton>(11);
  Recorder r;
  b->AddListener(&r);
  ClickAt(b, 1, 1);  // within 3 pixels of the edge
  EXPECT_TRUE(r.messages.empty());
  ClickAt(b, 20, 20);
  EXPECT_EQ(r.messages, (std::vector<MessageT>{MessageT(FourCC("Cicn"))}));

  // No background icon resource: clicks are ignored.
  auto* missing = Find<CCicnButton>(12);
  Recorder r2;
  missing->AddListener(&r2);
  // Gives this button a message to send, so that the empty record below can't be put down to a
  // missing one.
  missing->SetValueMessage(FourCC("Miss"));
  ClickAt(missing, 20, 20);
  EXPECT_TRUE(r2.messages.empty());
}

TEST_F(IconButtonTest, ColourIconButtonRecordsADragImage) {
  auto* b = Find<CCicnButton>(11);
  PicHandle picture = b->CreateDragImage();
  ASSERT_TRUE(picture);
  EXPECT_EQ(CheckPicture(picture), noErr);
  Rect bounds;
  QDGetPictureBounds(picture, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 40);
  EXPECT_EQ(bounds.bottom - bounds.top, 40);
  KillPicture(picture);
}

// The bevel's own icon ID stays 0 at rest and while on, because the button paints the icon itself.
// The hilite tells the states apart: 10 while on, 0 while off, 255 while disabled. Disabling hides
// the on state without losing it, so Enable brings back 10 and the next click gives 0.
TEST_F(IconButtonTest, IconBevelShowsNoContentAndDrawsItsIconOver) {
  auto* b = Find<CTButton>(13);
  ASSERT_TRUE(b && b->GetBevel());
  EXPECT_EQ(b->GetBevel()->iconID, 0);
  EXPECT_TRUE(IsColor(PixelAt(b, 16, 16), 0, 0, 0xFFFF));  // icon 301 over the bevel
  ClickAt(b, 16, 16);
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(b->GetBevel()->hilite, 10);
  EXPECT_EQ(b->GetBevel()->iconID, 0);
  b->Disable();
  EXPECT_EQ(b->GetBevel()->hilite, 255);
  b->Enable();
  EXPECT_EQ(b->GetBevel()->hilite, 10);
  ClickAt(b, 16, 16);
  EXPECT_EQ(b->GetBevel()->hilite, 0);
}

// The 32-pixel icon leaves 16 of the button's 48 pixels, 8 on each side, so 12 lies on the icon
// and 6 beside it.
TEST_F(IconButtonTest, ThemeButtonCentresItsIconAndPressesWhileHeld) {
  auto* b = Find<CButton>(14);
  ASSERT_TRUE(b);
  EXPECT_TRUE(IsColor(PixelAt(b, 24, 24), 0xFFFF, 0, 0));
  EXPECT_TRUE(IsColor(PixelAt(b, 12, 24), 0xFFFF, 0, 0));  // the icon's 32 pixels, from 8 to 40
  EXPECT_FALSE(IsColor(PixelAt(b, 6, 24), 0xFFFF, 0, 0));
  Recorder r;
  b->AddListener(&r);
  b->SimulateHotSpotClick(kControlButtonPart);
  EXPECT_EQ(b->GetDrawInfo().value, kThemeButtonOff);
  EXPECT_EQ(r.messages, (std::vector<MessageT>{MessageT(FourCC("cBut"))}));
}

TEST(ThemeButtonLabel, IconOverhangsAFrameSmallerThanIt) {
  GrafPtr port = NewImagePort(60, 60);
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port);
  testsupport::TempDir dir;
  const std::string rsrc = (dir / "b.rsrc").string();
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " + rsrc +
                                    " " + testsupport::TestData("buttons_test.r").string()),
            0);
  const SInt16 ref = OpenResourceContainer(rsrc, 1);
  const Rect small{20, 20, 40, 40};
  const ThemeButtonDrawInfo info{kThemeStateActive, kThemeButtonOff, 0};
  // Centring 32 pixels in a box of 20 gives an offset of (20 - 32) / 2 = -6, so the icon runs from
  // 14 to 46: the pixel at 15, 15 is red and the one at 13, 13 is not. The 300 is the icon to
  // draw, found in the resource file opened above.
  CButton::drawCallback(&small, kThemeRoundedBevelButton, &info, 300, 32, true);
  RGBColor c;
  GetCPixel(15, 15, &c);  // 6 pixels outside the 20-pixel box
  EXPECT_TRUE(IsColor(c, 0xFFFF, 0, 0));
  GetCPixel(13, 13, &c);
  EXPECT_FALSE(IsColor(c, 0xFFFF, 0, 0));
  CloseResFile(ref);
  // The earlier port is made current again before the image port is disposed of, so that no later
  // drawing is aimed at a freed port.
  SetPort(saved);
  DisposePort(port);
}

}  // namespace
