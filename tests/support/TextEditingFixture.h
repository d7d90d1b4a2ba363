// A label document in a headless window with the real tools and the text tool current: drags
// on the page on the virtual clock, keys to the document, a text frame made and typed into,
// and the edited story.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "document/CTesseView.h"
#include "document/HostedDocumentFixture.h"
#include "frames/CFText.h"
#include "framework/AlertPresenter.h"
#include "framework/Pane.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "text/CLTxtMng.h"
#include "tools/CTextTool.h"
#include "tools/ToolFactory.h"

namespace testsupport {

class TextEditing : public HostedDocument {
 protected:
  static void SetUpTestSuite() { ToolFactory::Install(); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    StartEditing();
  }
  // No alerts, no click counted, the view at its top-left and drawn, the text tool current.
  void StartEditing() {
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.clear();
    Pane::SetClickCount(0);
    view = doc->GetPageView();
    ASSERT_NE(view, nullptr);
    view->ScrollImageTo(0, 0, true);
    host->GetWindow()->UpdatePort();
    doc->SetCurrTool(kTextTool, 0);
    ASSERT_EQ(doc->GetCurrentToolNumber(), kTextTool);
  }

  CTextTool& Tool() { return *static_cast<CTextTool*>(doc->GetTool(kTextTool)); }
  CLTxtMng& Story() { return doc->GetTextBlocks()->GetLTxtMng(); }
  CFText* Edited() { return Tool().GetTextFrame(); }

  // The view's image point, and the global point, of a page point.
  Point ImageOf(Point page) {
    doc->ScalePoint(&page);
    return page;
  }
  Point GlobalOfPage(Point page) {
    const Point image = ImageOf(page);
    const SPoint32 scroll = view->GetScrollPosition();
    return GlobalOf(view, SInt16(image.h - scroll.h), SInt16(image.v - scroll.v));
  }
  // A drag between page points through four moves.
  void Drag(Point from, Point to) {
    Headless().PostMouseDown(GlobalOfPage(from));
    for (int i = 1; i <= 4; ++i)
      Headless().PostMouseMove(GlobalOfPage(Point{SInt16(from.v + (to.v - from.v) * i / 4),
                                                  SInt16(from.h + (to.h - from.h) * i / 4)}));
    Headless().PostMouseUp(GlobalOfPage(to));
    RunInput();
    clock_testing::AdvanceTicks(100);
  }
  // A key as the document takes it.
  void Key(char c, UInt8 keyCode = 0, UInt16 modifiers = 0) {
    EventRecord key;
    key.what = keyDown;
    key.message = (UInt32(keyCode) << 8) | static_cast<unsigned char>(c);
    key.modifiers = modifiers;
    doc->HandleKeyPress(key);
  }
  void Type(const std::string& text) {
    for (char c : text) Key(c);
  }
  // A text frame dragged out over `page` and holding `text`, edited with the caret at its end.
  CFText* FrameWith(const std::string& text, Rect page = Rect{10, 10, 60, 150}) {
    Drag(Point{page.top, page.left}, Point{page.bottom, page.right});
    EXPECT_NE(Edited(), nullptr);
    Type(text);
    return Edited();
  }
  // The story of the frame being edited, paragraphs joined by carriage returns.
  std::string Text() {
    Handle chars = nullptr;
    if (Story().Text2Handle(chars) != 0 || !chars) return "<none>";
    std::string text(*chars, size_t(GetHandleSize(chars)));
    DisposeHandle(chars);
    return text;
  }

  CTesseView* view = nullptr;
};

}  // namespace testsupport
