// The document's panes in a headless main window: the document pane from its layout filling the
// host's view 'Vie1', its page view, the commander chain, scrolling, resizing and the cursor.
#include <memory>

#include <gtest/gtest.h>

#include "HostedDocumentFixture.h"
#include "document/CTesseView.h"
#include "document/CTesseWnd.h"
#include "framework/EventLoop.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "support/DocumentPageModel.h"
#include "support/TestDocumentHost.h"

namespace {

class DocumentPane : public HostedDocument {
 protected:
  void Resize(SInt16 width, SInt16 height) {
    Rect b = host->GetWindow()->GetGlobalBounds();
    b.right = SInt16(b.left + width);
    b.bottom = SInt16(b.top + height);
    host->GetWindow()->DoSetBounds(b);
  }
  SInt16 ZoomNumerator() {
    SInt16 mode, n, d;
    doc->GetCurrentZoom(mode, n, d);
    return n;
  }
};

TEST_F(DocumentPane, ThePanesFillTheHostsViewAndTheDocumentJoinsTheCommanderChain) {
  ASSERT_TRUE(doc->GetDocumentPane());
  ASSERT_TRUE(doc->GetPageView());
  // Less the vertical ruler (16) across, the horizontal ruler and the bottom bar (16 each) down.
  EXPECT_EQ(doc->GetPageView()->GetFrameSize().width, 434);
  EXPECT_EQ(doc->GetPageView()->GetFrameSize().height, 268);
  EXPECT_TRUE(doc->GetDocumentPane()->IsVisible());
  EXPECT_EQ(host->labelDocument, doc.get());
  EXPECT_EQ(host->currentDocument, doc.get());
  EXPECT_EQ(host->GetWindow()->GetSuperCommander(), doc.get());
  EXPECT_EQ(doc->GetSuperCommander(), &app);
  Str255 name;
  doc->GetDescriptor(name);
  // Once a format is applied the pane carries its name.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), "Plain");

  doc.reset();
  EXPECT_EQ(host->labelDocument, nullptr);
  EXPECT_EQ(host->currentDocument, nullptr);
  EXPECT_EQ(host->GetWindow()->GetSuperCommander(), &app);
  EXPECT_TRUE(host->GetMainView()->GetSubPanes().empty());
}

TEST_F(DocumentPane, ANewDocumentTakesTheFirstUntitledNameNoWindowHas) {
  for (const char* title : {"Untitled", "Untitled 1"}) {
    WindowInfo info;
    info.title = title;
    info.bounds = Rect{100, 100, 200, 300};
    new Window(info, &app);
  }
  doc.reset();
  doc = std::make_unique<CTesseDoc>(host.get());
  ASSERT_TRUE(doc->NameNewDoc());
  Str255 name;
  doc->GetDescriptor(name);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), "Untitled 2");
  while (Window::GetWindowList().size() > 1)
    for (Window* w : Window::GetWindowList())
      if (w != host->GetWindow()) {
        delete w;
        break;
      }
}

TEST_F(DocumentPane, ResizingRefitsOnlyAtFit) {
  doc->SetViewScaleMode(kZoomFit, false);
  EXPECT_EQ(ZoomNumerator(), 217);  // the view's 434 / 200 against 268 / 100
  Resize(300, 300);
  EXPECT_EQ(ZoomNumerator(), 142);  // 284 / 200
  doc->SetViewScaleMode(kZoom100, false);
  Resize(450, 300);
  SInt16 mode, n, d;
  doc->GetCurrentZoom(mode, n, d);
  EXPECT_EQ(mode, kZoom100);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(doc->GetPageView()->GetFrameSize().width, 434);
}

TEST_F(DocumentPane, ScrollingRefreshesTheViewAndStopsWhileOff) {
  CTesseView* view = doc->GetPageView();
  host->GetWindow()->UpdatePort();
  ASSERT_FALSE(host->GetWindow()->NeedsUpdate());
  const SPoint32 before = view->GetScrollPosition();
  view->ScrollImageTo(before.h + 1000, before.v, true);  // wider than the view
  EXPECT_TRUE(host->GetWindow()->NeedsUpdate());
  EXPECT_EQ(view->GetScrollPosition().h, before.h + 1000);
  host->GetWindow()->UpdatePort();

  view->SetEnableScroll(0);
  view->ScrollImageTo(0, 0, true);
  EXPECT_EQ(view->GetScrollPosition().h, before.h + 1000);
  EXPECT_FALSE(host->GetWindow()->NeedsUpdate());
  view->SetEnableScroll(1);
}

TEST_F(DocumentPane, OnlyItsOwnDragFlavourIsAccepted) {
  struct Case {
    UInt32 flavor;
    bool accepted;
  };
  for (const Case& c : {Case{FourCC("DL_3"), true}, Case{FourCC("TEXT"), false},
                        Case{FourCC("PICT"), false}, Case{FourCC("DL_2"), false}})
    EXPECT_EQ(CTesseView::ItemIsAcceptable(c.flavor), c.accepted) << std::hex << c.flavor;
}

TEST_F(DocumentPane, WithoutAToolTheCursorIsTheArrowAndThePageIsDrawn) {
  Window* window = host->GetWindow();
  window->UpdatePort();
  Rect frame;
  doc->GetPageView()->CalcPortFrameRect(frame);
  SetCursor(*GetCursor(202));
  EventRecord moved{};
  moved.what = nullEvent;
  moved.where =
      Point{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
  window->PortToGlobalPoint(moved.where);
  AdjustCursor(moved);
  EXPECT_FALSE(Headless().CurrentCursor().has_value());

  // The page outline in red where the page slot lies at the zoom.
  Rect page = doc->GetState().pageSlot[0];
  doc->ScaleRect(&page);
  SInt32 h = 0, v = 0;
  doc->GetPageView()->ImageToPortPoint(page.left, (page.top + page.bottom) / 2, h, v);
  SetPort(window->GetWindowPort());
  SetOrigin(0, 0);
  bool red = false;  // the outline, within a pixel of where the document puts it
  for (SInt32 d = -1; d <= 1; ++d) {
    RGBColor at;
    GetCPixel(SInt16(h + d), SInt16(v), &at);
    red = red || (at.red > 0xC000 && at.green < 0x4000);
  }
  EXPECT_TRUE(red);
  SetPort(nullptr);
}

}  // namespace
