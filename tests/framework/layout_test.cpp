/*
 * Builds pane trees from layout resources and checks their geometry, visibility, drawing and class
 * registration. Most tests start from layout 100, built either through the window calls or from
 * its raw bytes. The raw bytes are cut short or altered one field at a time, and each build must
 * then return null. Failures are read back as text, from LastLayoutError for windows and from a
 * caller's string for byte builds.
 */
#include <vector>

#include "FrameworkFixture.h"
#include "framework/StdControls.h"
#include "platform/Memory.h"

namespace {

using Layouts = FrameworkTest;

// Copies the resource out of its handle so tests can damage the bytes freely. A missing resource
// fails the test but still returns an empty vector.
std::vector<uint8_t> LayoutBytes(ResIDT id) {
  Handle h = GetResource(kLayoutResType, id);
  EXPECT_TRUE(h);
  return h ? std::vector<uint8_t>(*h, *h + GetHandleSize(h)) : std::vector<uint8_t>();
}

Rect PortFrame(const Pane* p) {
  Rect r;
  p->CalcPortFrameRect(r);
  return r;
}

TEST_F(Layouts, BuildTheWindowsPaneTree) {
  Window* w = Window::CreateWindow(100, app.get());
  ASSERT_TRUE(w) << LastLayoutError();
  EXPECT_EQ(w->GetTitle(), "Framework test");
  EXPECT_EQ(w->GetGlobalBounds(), (Rect{80, 100, 280, 420}));
  EXPECT_EQ(w->GetSuperCommander(), app.get());
  EXPECT_FALSE(w->IsVisible());

  ASSERT_EQ(w->GetSubPanes().size(), 2u);
  auto* view = dynamic_cast<View*>(w->GetSubPanes()[0]);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetPaneID(), PaneIDT(FourCC("Vie1")));
  EXPECT_EQ(view->GetImageSize().width, 600);
  EXPECT_EQ(view->GetImageSize().height, 400);
  auto* ok = dynamic_cast<StdButton*>(w->GetSubPanes()[1]);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->GetValueMessage(), msg_OK);
  EXPECT_EQ(ok->GetTitle(), "OK");

  Pane* p3 = w->FindPaneByID(3);
  Pane* p4 = w->FindPaneByID(4);
  ASSERT_TRUE(p3 && p4);
  EXPECT_EQ(p3->GetSuperView(), view);
  EXPECT_EQ(p3->GetUserCon(), 77);
  EXPECT_EQ(PortFrame(p3), (Rect{15, 15, 35, 55}));
  EXPECT_EQ(w->FindPaneByID(99), nullptr);

  // A pane counts as visible only while its window is shown too. Hiding the window hides p3
  // without clearing its own setting, so the second Show brings back both p3 and p4.
  w->Show();
  EXPECT_TRUE(p3->IsVisible());
  EXPECT_FALSE(p4->IsVisible());
  p4->Show();
  EXPECT_TRUE(p4->IsVisible());
  w->Hide();
  EXPECT_FALSE(p3->IsVisible());
  w->Show();
  EXPECT_TRUE(p3->IsVisible() && p4->IsVisible());

  // Scrolling moves the image under the view's frame.
  view->ScrollImageTo(0, 10, false);
  // Scrolling down by 10 takes p3's top from 15 to 5. The point below (h 20, v 10) lies inside p3
  // only because of that.
  EXPECT_EQ(PortFrame(p3), (Rect{5, 15, 25, 55}));
  EXPECT_EQ(w->FindDeepPaneAt(20, 10), p3);

  // A bigger window: the view is bound on all sides, the button to the right and bottom.
  w->DoSetBounds(Rect{80, 100, 300, 460});
  // The window grew by 20 in height and 40 in width. The view keeps its top left corner and
  // stretches by both amounts, while the button keeps its size and shifts by them, its top going
  // from 160 to 180.
  EXPECT_EQ(PortFrame(view), (Rect{10, 10, 150, 350}));
  EXPECT_EQ(PortFrame(ok), (Rect{180, 270, 204, 350}));
}

TEST_F(Layouts, DrawIntoTheWindowsImage) {
  Window* w = Open(100);
  ASSERT_TRUE(w);
  // Nothing may be pending here, or the check after Hide would prove nothing.
  EXPECT_FALSE(w->NeedsUpdate());
  SetPort(w->GetWindowPort());
  SetOrigin(0, 0);
  Rect all{0, 0, 200, 320};
  ClipRect(&all);
  RGBColor inButton, outside;
  GetCPixel(275, 172, &inButton);  // the OK button's face
  GetCPixel(2, 2, &outside);
  EXPECT_EQ(outside, (RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));
  EXPECT_NE(inButton, outside);

  // Hiding a pane asks for an update of its area only.
  w->FindPaneByID(1)->Hide();
  EXPECT_TRUE(w->NeedsUpdate());
}

TEST_F(Layouts, LaterRegistrationReplacesTheClass) {
  struct Marked : Pane {
    explicit Marked(LayoutStream& s) : Pane(s) {}
  };
  RegisterClass<Marked>(Pane::class_ID);
  Window* w = Window::CreateWindow(100, app.get());
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->FindPane<Marked>(3));
  // Puts the ordinary class back under the ID, since a later registration wins.
  RegisterClass<Pane>(Pane::class_ID);
}

TEST_F(Layouts, DamagedLayoutsBuildNothing) {
  std::vector<uint8_t> good = LayoutBytes(100);
  ASSERT_GT(good.size(), 40u);
  size_t windowsBefore = Window::GetWindowList().size();
  std::string error;

  // Tries every proper prefix, from no bytes to one short of the whole; the full length is left
  // out because it is valid.
  for (size_t len = 0; len < good.size(); ++len) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + long(len));
    EXPECT_EQ(BuildLayoutFromBytes(cut, app.get(), &error), nullptr) << len;
    EXPECT_FALSE(error.empty());
  }

  // Layout: version (2), then the window: class (4), data length (4) at offset 6, data...
  const size_t dataLength = be::GetU32(&good[6]);
  // The window's data starts at 2 + 4 + 4 = 10, so its two-byte sub-object count follows at 10
  // plus the data length.
  const size_t countAt = 10 + dataLength;
  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the count's offset is
    // passed in.
    void (*damage)(std::vector<uint8_t>&, size_t countAt);
    const char* message;
  } cases[] = {
      {"version", [](std::vector<uint8_t>& b, size_t) { b[1] = 2; }, "version"},
      {"data length past the end",
       [](std::vector<uint8_t>& b, size_t) { be::PutU32(&b[6], 0x7FFFFFF0); }, "runs past"},
      {"sub-object count", [](std::vector<uint8_t>& b, size_t at) { be::PutU16(&b[at], 0xFFFF); },
       "sub-objects"},
      {"unknown class", [](std::vector<uint8_t>& b, size_t) { be::PutU32(&b[2], FourCC("zzzz")); },
       "'zzzz' is not registered"},
      {"short data",
       [](std::vector<uint8_t>& b, size_t) { be::PutU32(&b[6], be::GetU32(&b[6]) - 1); }, ""},
      {"trailing bytes", [](std::vector<uint8_t>& b, size_t) { b.push_back(0); },
       "after the top object"},
      // The window's data: its title, then its bounds top, left, bottom, right.
      {"window larger than any screen",
       [](std::vector<uint8_t>& b, size_t) {
         // Byte 10 holds the title's length and the title follows. For the 14 letters of
         // "Framework test" the bounds start at 25, with bottom at 29 and right at 31.
         size_t bounds = 11 + b[10];
         be::PutU16(&b[bounds + 4], 30000);
         be::PutU16(&b[bounds + 6], 30000);
       },
       "'wind' is damaged"},
  };
  for (const auto& c : cases) {
    // A fresh copy keeps one case's damage out of the next.
    std::vector<uint8_t> bad = good;
    c.damage(bad, countAt);
    EXPECT_EQ(BuildLayoutFromBytes(bad, app.get(), &error), nullptr) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  // A build that fails part-way must not leave its window in the list.
  EXPECT_EQ(Window::GetWindowList().size(), windowsBefore);
}

TEST_F(Layouts, MissingLayoutIsReported) {
  EXPECT_EQ(Window::CreateWindow(4242, app.get()), nullptr);
  EXPECT_NE(LastLayoutError().find("4242 is missing"), std::string::npos);
}

}  // namespace
