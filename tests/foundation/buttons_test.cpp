// Multi-state and pop-up buttons, the picture control, splitters and wells in headless windows
// built from the layouts of tests/data/buttons_test.r.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ButtonsFixture.h"
#include "foundation/CMButton.h"
#include "foundation/CPopButtons.h"
#include "foundation/CScroller.h"
#include "foundation/CWellView.h"
#include "foundation/LCloseabaleWindow.h"
#include "foundation/LPictControl.h"
#include "foundation/LinkedPanes.h"
#include "foundation/SplitterHost.h"
#include "framework/Application.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "support/TestSupport.h"

namespace {

// Drives the controls with simulated clicks and a scripted mouse, and checks their state, the
// messages sent and the pixels drawn. Two small fakes act as a linked palette and a database
// window and show what a pop-up or a splitter does to them. A pop-up needs the mouse button held
// and an answer queued before the click. A splitter drag starts in Click, moves in SpendTime after
// the new mouse position has been pumped in, and ends with EventMouseUp. The mouse, the current
// port and the click count are shared state, to be set before they are relied on.
class FakePalette : public Pane, public EditPaletteLink {
 public:
  explicit FakePalette(const PaneInfo& info) : Pane(info) {}
  void Set_StrItem(ConstStr255Param text) override { calls.push_back("text " + PToStd(text)); }
  void Set_MenuItem(SInt16 item) override {
    calls.push_back("item " + std::to_string(item));
    menuItem = item;
  }
  SInt16 Get_MenuItem() const override { return menuItem; }
  void SetItemField(SInt16 item) override { calls.push_back("field " + std::to_string(item)); }
  std::vector<std::string> calls;
  SInt16 menuItem = 1;
};

class ButtonTest : public ButtonWindowTest {
 protected:
  ButtonTest() : ButtonWindowTest(300) {}
};

// One click takes the button to value 1, icon 300 and hilite 10, and the next one back to 0, 301
// and 0. Both send the same message, so a listener must look at the value to tell on from off.
TEST_F(ButtonTest, ToggleBroadcastsOneThenZeroAndSwapsItsIcons) {
  auto* b = Find<CMButton>(1);
  ASSERT_TRUE(b && b->GetBevel());
  Recorder r;
  b->AddListener(&r);
  EXPECT_EQ(b->GetNormalIcon(), 300);  // the icon shown pushed
  EXPECT_EQ(b->GetPushedIcon(), 301);
  EXPECT_EQ(b->GetBevel()->iconID, 301);  // at rest it shows the second icon

  b->SimulateHotSpotClick(kControlButtonPart);
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(b->GetValue(), 1);
  EXPECT_EQ(b->GetBevel()->iconID, 300);
  EXPECT_EQ(b->GetBevel()->hilite, 10);

  b->SimulateHotSpotClick(kControlButtonPart);
  EXPECT_FALSE(b->IsOn());
  EXPECT_EQ(b->GetValue(), 0);
  EXPECT_EQ(b->GetBevel()->iconID, 301);
  EXPECT_EQ(b->GetBevel()->hilite, 0);

  EXPECT_EQ(r.messages,
            (std::vector<MessageT>{MessageT(FourCC("Tgl1")), MessageT(FourCC("Tgl1"))}));
  EXPECT_EQ(r.values, (std::vector<SInt32>{1, 0}));
}

TEST_F(ButtonTest, BevelLiesOverTheIconShape) {
  auto* b = Find<CMButton>(1);
  ASSERT_TRUE(b && b->GetBevel());
  Rect frame;
  b->CalcLocalFrameRect(frame);
  EXPECT_EQ(b->GetBevel()->bounds, frame);  // a square mask fills the frame
  b->MoveBy(5, 0, false);
  b->CalcLocalFrameRect(frame);
  EXPECT_EQ(b->GetBevel()->bounds, frame);
  // A round mask: the corners are outside the button.
  auto* round = Find<CMButton>(2);
  // PointIsInFrame wants port coordinates, so the window's global corner is taken off the global
  // point.
  EXPECT_TRUE(round->PointIsInFrame(GlobalPoint(round, 16, 16).h - window->GetGlobalBounds().left,
                                    GlobalPoint(round, 16, 16).v - window->GetGlobalBounds().top));
  Rect rf;
  round->CalcPortFrameRect(rf);
  EXPECT_FALSE(round->PointIsInFrame(rf.left, rf.top));
  EXPECT_TRUE(b->PointIsInFrame(frame.left + 5, frame.top));
}

TEST_F(ButtonTest, BroadcastOnPressSpeaksOnEachEntryNotOnRelease) {
  auto* b = Find<CMButton>(2);
  ASSERT_TRUE(b);
  Recorder r;
  b->AddListener(&r);
  b->SimulateHotSpotClick(kControlButtonPart);
  EXPECT_EQ(r.messages.size(), 1u);
  b->SimulateHotSpotClick(kControlButtonPart);
  EXPECT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(b->GetValue(), 1);
}

// Button 2 does not flip when clicked; setting its state is what turns it into a toggle. The
// listener hears nothing, so code that calls SetState must act on the new value itself.
TEST_F(ButtonTest, SetStateMakesAToggleWithoutBroadcasting) {
  auto* b = Find<CMButton>(2);
  Recorder r;
  b->AddListener(&r);
  b->SetState(true);
  EXPECT_TRUE(b->IsToggle());
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(b->GetValue(), 1);
  EXPECT_TRUE(r.messages.empty());
}

TEST_F(ButtonTest, DisabledButtonBeepsUntilEnabled) {
  auto* b = Find<CMButton>(3);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->IsBlocked());
  Recorder r;
  b->AddListener(&r);
  const long beeps = SysBeepCount();
  MouseDownEvent click;
  click.macEvent.what = mouseDown;
  b->Click(click);
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_FALSE(b->IsOn());
  EXPECT_EQ(b->GetBevel()->hilite, 255);  // drawn inactive
  EXPECT_TRUE(r.messages.empty());

  b->Enable();
  EXPECT_FALSE(b->IsBlocked());
  b->SimulateHotSpotClick(kControlButtonPart);
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(r.values, (std::vector<SInt32>{1}));
  b->Disable();
  EXPECT_TRUE(b->IsBlocked());
  EXPECT_EQ(b->GetBevel()->hilite, 255);
}

TEST_F(ButtonTest, PopupWritesTheChosenItemIntoItsLinkedPalette) {
  auto* b = Find<CPopTextButton>(4);
  ASSERT_TRUE(b);
  PaneInfo info;
  info.paneID = 20;
  info.width = 60;
  info.height = 20;
  info.superView = window;
  auto* palette = new FakePalette(info);

  // The menu opens only while the mouse button is held.
  Headless().PostMouseDown(GlobalPoint(b, 5, 5));
  EventRecord down;
  ASSERT_TRUE(WaitNextEvent(everyEvent, &down, 0, nullptr));
  Headless().popUpAnswers.push_back((500 << 16) | 2);
  b->SimulateHotSpotClick(kControlButtonPart);

  ASSERT_EQ(Headless().popUps.size(), 1u);
  EXPECT_EQ(Headless().popUps[0].menuID, 500);
  const Point bottomLeft = GlobalPoint(b, 0, 32);
  // The button is 32 pixels high, and the menu opens on its last row, 32 - 1 = 31 below the top.
  EXPECT_EQ(Headless().popUps[0].where.v, bottomLeft.v - 1);
  EXPECT_EQ(Headless().popUps[0].where.h, bottomLeft.h + 6);  // the layout's offset
  MenuHandle menu = GetMenuHandle(500);
  ASSERT_TRUE(menu);
  UInt16 mark = 0;
  // The fake began with item 1, and the mark was set when the menu opened, so it is still on 1
  // although item 2 has been chosen since.
  GetItemMark(menu, 1, &mark);  // the palette's current item is checked
  EXPECT_EQ(mark, checkMark);
  EXPECT_EQ(palette->calls, (std::vector<std::string>{"text 12", "item 2"}));
  EXPECT_EQ(b->Get_Item(), 2);
}

TEST_F(ButtonTest, PopupDismissedWithoutChoiceChangesNothing) {
  auto* b = Find<CPopTextButton>(4);
  PaneInfo info;
  info.paneID = 20;
  info.superView = window;
  auto* palette = new FakePalette(info);
  Headless().PostMouseDown(GlobalPoint(b, 5, 5));
  EventRecord down;
  ASSERT_TRUE(WaitNextEvent(everyEvent, &down, 0, nullptr));
  b->SimulateHotSpotClick(kControlButtonPart);  // no answer: nothing chosen
  // One menu was opened, so the empty call list means a dismissal and not a click that went
  // unnoticed.
  EXPECT_EQ(Headless().popUps.size(), 1u);
  EXPECT_TRUE(palette->calls.empty());
}

TEST_F(ButtonTest, PictControlPartsAtTheirPixels) {
  auto* c = Find<LPictControl>(5);
  ASSERT_TRUE(c);
  Rect frame;
  c->CalcPortFrameRect(frame);
  struct Case {
    SInt16 dx, part;
  } cases[] = {{0, 1}, {82, 1}, {83, 2}, {140, 2}, {141, 3}, {199, 3}};
  // The cases sit on both sides of each border: part 1 ends at 82 and part 2 at 140. The points
  // below are built with the vertical coordinate first, as QuickDraw orders them.
  for (const Case& k : cases) {
    Point p{SInt16(frame.top + 5), SInt16(frame.left + k.dx)};
    EXPECT_EQ(c->PartAt(p), k.part) << "dx " << k.dx;
  }
  c->SimulateHotSpotClick(3);
  EXPECT_EQ(c->GetValue(), 3);
  c->SimulateHotSpotClick(0);
  EXPECT_EQ(c->GetValue(), 3);
}

// Counts pale blue pixels in the pane's frame. Blue must exceed red by more than 0x0800, which
// rules out white and greys, and red must be above 0xC000, which rules out dark or strong blue.
// The sum is worked out as an int, so 0xFFFF + 0x0800 doesn't wrap round. The caller's port is put
// back at the end.
int CaptionPixels(Window* w, const Pane* pane) {
  Rect r;
  pane->CalcPortFrameRect(r);
  GrafPtr saved;
  GetPort(&saved);
  SetPort(w->GetWindowPort());
  // The frame is in port coordinates, and GetCPixel reads in the port's local ones; an origin of
  // 0, 0 makes the two agree.
  SetOrigin(0, 0);
  int count = 0;
  for (short v = r.top; v < r.bottom; ++v)
    for (short h = r.left; h < r.right; ++h) {
      RGBColor c;
      GetCPixel(h, v, &c);
      // The caption's faint blue, also where antialiasing blends it with white.
      if (c.blue > c.red + 0x0800 && c.red > 0xC000) ++count;
    }
  SetPort(saved);
  return count;
}

TEST_F(ButtonTest, ClipboardWellWritesItsCaptionOnlyWhenThereIsRoom) {
  auto* small = Find<CWellViewClip>(6);
  auto* large = Find<CWellViewClip>(7);
  ASSERT_TRUE(small && large);
  window->Refresh();
  window->UpdatePort();
  EXPECT_EQ(CaptionPixels(window, small), 0);
  EXPECT_GT(CaptionPixels(window, large), 50);
  SetPort(window->GetWindowPort());
  // The search starts at seven tenths of the height: 23 gives 16, which is too small, as a caption
  // must be above 16, while 100 starts at 70.
  EXPECT_EQ(CWellViewClip::CaptionSizeFor(23, 300), 0);
  EXPECT_GT(CWellViewClip::CaptionSizeFor(100, 300), 16);
  EXPECT_LE(CWellViewClip::CaptionSizeFor(100, 300), 70);
  // Too narrow for any size above 16: no caption, and the search ends.
  EXPECT_EQ(CWellViewClip::CaptionSizeFor(1000, 60), 0);
}

TEST_F(ButtonTest, WellControlGrowsWithTheView) {
  auto* well = Find<CWellView>(7);
  const Rect before = well->GetWellBounds();
  well->ResizeFrameBy(10, 4, false);
  EXPECT_EQ(well->GetWellBounds().right, before.right + 10);
  EXPECT_EQ(well->GetWellBounds().bottom, before.bottom + 4);
}

// A database window as the splitter sees it.
class FakeDatabaseWindow : public Window, public SplitterHost {
 public:
  FakeDatabaseWindow(const WindowInfo& info, Commander* super) : Window(info, super) {}
  Pane* FindSplitPane(PaneIDT id) override { return FindPaneByID(id); }
};

TEST_F(ButtonTest, SplitterDragStopsAtItsLimit) {
  WindowInfo wi;
  wi.title = "Records";
  wi.bounds = Rect{100, 100, 400, 600};
  auto* db = new FakeDatabaseWindow(wi, app.get());
  auto pane = [&](PaneIDT id, SInt16 left, SInt16 width) {
    PaneInfo p;
    p.paneID = id;
    p.left = left;
    p.width = width;
    p.height = 300;
    p.superView = db;
    return p;
  };
  auto* left = new Pane(pane(SplitterHost::kLeftPane, 0, 150));
  auto* widened = new Pane(pane(SplitterHost::kWidenedPane, 0, 150));
  auto* list = new Pane(pane(SplitterHost::kRecordListPane, 160, 300));
  auto* scroller = new CScroller(pane(1, 0, 500), ViewInfo{});
  db->FinishCreate();
  db->Show();
  db->Select();

  auto globalAt = [&](SInt16 h) {
    Point p{150, h};
    db->PortToGlobalPoint(p);
    return p;
  };
  MouseDownEvent click;
  click.wherePort = Point{150, 155};
  // The click count is shared by all panes, so it is set to a single click here and not left as
  // another test had it.
  Pane::SetClickCount(1);
  scroller->Click(click);
  ASSERT_TRUE(scroller->IsDragging());

  // Leftward by 100 stops with pane 101 80 wide.
  Headless().PostMouseMove(globalAt(55));
  // Pumping takes in the posted move; without it SpendTime would still see the old mouse position.
  CurrentWindowSystem().Pump();
  scroller->SpendTime(EventRecord{});
  // From 155 to 55 is -100, but a pane of 150 can lose just 70 before it is 80 wide. The list
  // moves by the same 70, from 160 to 90, and grows from 300 to 370, so its right edge stays at
  // 460.
  EXPECT_EQ(left->GetFrameSize().width, 80);
  EXPECT_EQ(widened->GetFrameSize().width, 80);
  EXPECT_EQ(list->GetFrameLocation().h, 90);
  EXPECT_EQ(list->GetFrameSize().width, 370);
  // Further left does nothing.
  Headless().PostMouseMove(globalAt(20));
  CurrentWindowSystem().Pump();
  scroller->SpendTime(EventRecord{});
  EXPECT_EQ(left->GetFrameSize().width, 80);
  // Rightward is free, counted from where the mouse last moved the splitter (55).
  Headless().PostMouseMove(globalAt(220));
  CurrentWindowSystem().Pump();
  scroller->SpendTime(EventRecord{});
  // The refused move to 20 has not shifted the starting point, so the step is 220 - 55 = 165. The
  // list gives up what the left pane gains: 255 + 205 is again 460.
  EXPECT_EQ(left->GetFrameSize().width, 80 + 165);
  EXPECT_EQ(list->GetFrameLocation().h, 90 + 165);
  EXPECT_EQ(list->GetFrameSize().width, 370 - 165);

  scroller->EventMouseUp(EventRecord{});
  EXPECT_FALSE(scroller->IsDragging());
  EXPECT_FALSE(scroller->IsIdling());
}

TEST_F(ButtonTest, ScrollerOutsideADatabaseWindowHasNoSplitter) {
  PaneInfo p;
  p.paneID = 40;
  p.width = 50;
  p.height = 50;
  p.superView = window;
  auto* scroller = new CScroller(p, ViewInfo{});
  scroller->FinishCreate();
  Rect strip;
  EXPECT_FALSE(scroller->CalcSplitterRect(strip));
  MouseDownEvent click;
  Pane::SetClickCount(1);
  scroller->Click(click);
  EXPECT_FALSE(scroller->IsDragging());
}

TEST_F(ButtonTest, CloseableWindowGoesWhenAnotherComesToTheFront) {
  WindowInfo wi;
  wi.title = "Hint";
  wi.bounds = Rect{50, 50, 100, 200};
  auto* hint = new LCloseabaleWindow(wi, app.get());
  hint->Show();
  hint->Select();
  const auto& list = Window::GetWindowList();
  ASSERT_NE(std::find(list.begin(), list.end(), hint), list.end());
  // The hint leaves the window list here, so afterwards its pointer is just compared and not
  // followed. The list is held by reference, so the second search sees the change.
  window->Select();
  EXPECT_EQ(std::find(list.begin(), list.end(), hint), list.end());
}

}  // namespace
