// The bottom bar of the document pane on the headless window system and its virtual clock: the
// page arrows held down, the page caption, and the zoom popup with its caption.
#include <string>

#include <gtest/gtest.h>

#include "HostedDocumentFixture.h"
#include "document/CTesseWnd.h"
#include "document/CWBPopup.h"
#include "document/CWNPopup.h"
#include "document/CWPPopup.h"
#include "platform/Menus.h"

namespace {

class BottomBar : public HostedDocument {
 protected:
  void PageCount(SInt16 count) {
    doc->AddPage(1, SInt16(count - 1), -2, 0);
    host->GetWindow()->UpdatePort();
  }
  std::string Caption() {
    host->GetWindow()->UpdatePort();
    return doc->GetPageCaption()->GetText();
  }
  std::string ZoomCaption() {
    Str255 text;
    doc->GetDocumentPane()->FindPaneByID(kZoomCaptionID)->GetDescriptor(text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
  }
  // Holds an arrow down for `ticks`; the page shown afterwards.
  SInt16 HoldArrow(bool forward, UInt32 ticks) {
    const Point at = GlobalOf(doc->GetPageArrow(forward), 8, 8);
    const UInt32 start = TickCount() + 10;
    Headless().PostMouseDown(at, 0, start);
    Headless().PostMouseUp(at, 0, start + ticks);
    RunInput();
    return doc->GetCurrPage(0);
  }
};

// Called as the tracking loop calls it: the press chooses page 2, the first repeat after 20
// ticks shows it, and every 7 ticks after that the next page, up to the last.
TEST_F(BottomBar, AHeldArrowShowsTheNextPagesAtItsPace) {
  PageCount(10);
  CWNPopup* next = doc->GetPageArrow(true);
  EXPECT_EQ(Caption(), "pg.1 of 10");
  struct Step {
    UInt32 ticks;  // since the press
    const char* caption;
  };
  UInt32 now = 0;
  next->ButtonPushed();
  for (const Step& s : {Step{19, "pg.1 of 10"}, Step{20, "pg.2 of 10"}, Step{26, "pg.2 of 10"},
                        Step{27, "pg.3 of 10"}, Step{34, "pg.4 of 10"}, Step{76, "pg.10 of 10"},
                        Step{120, "pg.10 of 10"}}) {
    for (; now < s.ticks; ++now) {
      clock_testing::AdvanceTicks(1);
      next->ButtonPushed();
    }
    EXPECT_EQ(doc->GetPageCaption()->GetText(), s.caption) << s.ticks << " ticks";
  }
  EXPECT_EQ(next->GetTarget(), 10);
}

TEST_F(BottomBar, TheReleaseGoesToThePageTheArrowChose) {
  PageCount(10);
  struct Case {
    UInt32 held;
    SInt16 page;
  };
  for (const Case& c : {Case{3, 2}, Case{26, 2}, Case{28, 3}, Case{35, 4}, Case{200, 10}}) {
    ASSERT_EQ(doc->GoToPage(1), 0);
    EXPECT_EQ(HoldArrow(true, c.held), c.page) << "held " << c.held;
    EXPECT_EQ(Caption(), "pg." + std::to_string(c.page) + " of 10");
  }
  EXPECT_EQ(HoldArrow(false, 28), 8);  // from 10: 9 at the press, 8 at the second repeat
}

TEST_F(BottomBar, TheBackwardArrowStaysOnTheFirstPage) {
  PageCount(3);
  EXPECT_EQ(HoldArrow(false, 60), 1);
  EXPECT_EQ(doc->GetPageArrow(false)->GetTarget(), 1);
  EXPECT_EQ(Caption(), "pg.1 of 3");
}

TEST_F(BottomBar, BothArrowsLookDisabledWithOnePage) {
  auto arrowColours = [&] {
    host->GetWindow()->UpdatePort();
    // Inside each triangle: the back arrow points left, the next one right.
    return std::pair{PaneColor(doc->GetPageArrow(false), 6, 8),
                     PaneColor(doc->GetPageArrow(true), 9, 8)};
  };
  EXPECT_TRUE(doc->GetPageArrow(false)->LooksDisabled());
  EXPECT_TRUE(doc->GetPageArrow(true)->LooksDisabled());
  for (const RGBColor& c : {arrowColours().first, arrowColours().second})
    EXPECT_EQ(c.red >> 8, 0x99) << "grey";
  PageCount(2);
  EXPECT_FALSE(doc->GetPageArrow(true)->LooksDisabled());
  for (const RGBColor& c : {arrowColours().first, arrowColours().second})
    EXPECT_EQ(c.red >> 8, 0) << "black";
}

TEST_F(BottomBar, TheCaptionNamesThePageAndTheCount) {
  PageCount(12);
  ASSERT_EQ(doc->GoToPage(3), 0);
  EXPECT_EQ(Caption(), "pg.3 of 12");
}

TEST_F(BottomBar, SetNumsShowsFitOrAPercentage) {
  struct Case {
    SInt16 numerator, denominator;
    bool free;
    const char* shown;
  };
  for (const Case& c : {Case{3, 2, false, "150%"}, Case{217, 100, false, "Fit"},
                        Case{1, 100, false, "Fit"}, Case{3, 0, false, "300%"},
                        Case{5, 2, true, "250%"}, Case{40, 1, true, "40%"},
                        Case{150, 100, true, "150%"}, Case{1, 4, false, "25%"}}) {
    doc->GetZoomPopup()->SetNums(c.numerator, c.denominator, c.free);
    EXPECT_EQ(ZoomCaption(), c.shown) << c.numerator << "/" << c.denominator << " " << c.free;
  }
  // The document shows every zoom it takes.
  doc->SetViewScaleMode(kZoom200, false);
  EXPECT_EQ(ZoomCaption(), "200%");
  doc->SetOtherZoom(150, 100);
  EXPECT_EQ(ZoomCaption(), "150%");
  doc->SetViewScaleMode(kZoomFit, false);
  EXPECT_EQ(ZoomCaption(), "Fit");
}

TEST_F(BottomBar, TheZoomPopupOffersTheSixModesAndAppliesTheChoice) {
  Headless().popUpAnswers.push_back(SInt32(kZoomMenuID) << 16 | 3);
  // The menu pops up while the button is held.
  const Point at = GlobalOf(doc->GetZoomPopup(), 10, 8);
  Headless().PostMouseDown(at);
  Headless().PostMouseUp(at, 0, TickCount() + 30);
  RunInput();
  ASSERT_EQ(Headless().popUps.size(), 1u);
  EXPECT_EQ(Headless().popUps[0].menuID, kZoomMenuID);
  SInt16 mode, n, d;
  doc->GetCurrentZoom(mode, n, d);
  EXPECT_EQ(mode, kZoom50);
  EXPECT_EQ(ZoomCaption(), "50%");
  EXPECT_EQ(doc->GetZoomPopup()->GetValue(), 3);
  // The separator and "Other..." are back once the menu is down.
  MenuHandle menu = GetMenuHandle(kZoomMenuID);
  ASSERT_EQ(CountMenuItems(menu), 8);
  EXPECT_TRUE(menu->items[6].IsSeparator());
  EXPECT_EQ(menu->items[7].command, 21708);
}

}  // namespace
