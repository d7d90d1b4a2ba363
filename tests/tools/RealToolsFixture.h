// The creation and curve tools' fixture: a label document in a headless window whose tool
// slots hold the real tools (a stand-in where a tool is not built yet), with scripted clicks
// and drags in the page view on the virtual clock, and the view's pixels.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/CCurrPage.h"
#include "document/CTesseView.h"
#include "document/HostedDocumentFixture.h"
#include "framework/AlertPresenter.h"
#include "framework/Pane.h"
#include "framework/Window.h"
#include "frames/CFUndef.h"
#include "platform/Clock.h"
#include "support/StandInTools.h"
#include "tools/ToolFactory.h"

namespace realtools {

constexpr UInt8 kToolOptionKey = 58, kToolShiftKey = 56;

inline std::unique_ptr<DocumentTool> MakeRealOrStandInTool(CTesseDoc* document, SInt16 number) {
  auto tool = ToolFactory::Make(document, number);
  return tool ? std::move(tool) : testsupport::MakeStandInTool(document, number);
}

class RealTools : public HostedDocument {
 protected:
  static void SetUpTestSuite() { SetDocumentToolFactory(MakeRealOrStandInTool); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.clear();
    Pane::SetClickCount(0);
    view = doc->GetPageView();
    ASSERT_NE(view, nullptr);
  }
  CCurrPage& Page() { return *doc->GetCurrPage(); }
  template <class Tool>
  Tool& ToolAt(SInt16 number) {
    return *dynamic_cast<Tool*>(doc->GetTool(number));
  }

  // The global point of a point of the view's image.
  Point GlobalOfImage(Point image) {
    const SPoint32 scroll = view->GetScrollPosition();
    return GlobalOf(view, SInt16(image.h - scroll.h), SInt16(image.v - scroll.v));
  }
  // The image point `dh`, `dv` from the view's visible top-left.
  Point Visible(SInt16 dh, SInt16 dv) {
    const SPoint32 scroll = view->GetScrollPosition();
    return Point{SInt16(dv + scroll.v), SInt16(dh + scroll.h)};
  }
  // The image point of a page point (from the working area's corner).
  Point ImageOf(Point page) {
    doc->ScalePoint(&page);
    return page;
  }
  void MoveTo(Point image) {
    Headless().PostMouseMove(GlobalOfImage(image));
    RunInput();
  }
  // A click at an image point after the mouse came there; `apart` keeps it from making a
  // double click with the one before.
  void ClickAt(Point image, bool apart = true, std::vector<UInt8> held = {}) {
    if (apart) clock_testing::AdvanceTicks(100);
    MoveTo(image);
    for (UInt8 code : held) Headless().PostKeyDown(0, code);
    Headless().PostClick(GlobalOfImage(image));
    for (UInt8 code : held) Headless().PostKeyUp(0, code);
    RunInput();
  }
  // Drags from `from` to `to` (image points) through four moves, the keys of `held` down.
  void DragImage(Point from, Point to, std::vector<UInt8> held = {}) {
    clock_testing::AdvanceTicks(100);
    for (UInt8 code : held) Headless().PostKeyDown(0, code);
    Headless().PostMouseDown(GlobalOfImage(from));
    for (int i = 1; i <= 4; ++i)
      Headless().PostMouseMove(GlobalOfImage(Point{SInt16(from.v + (to.v - from.v) * i / 4),
                                                   SInt16(from.h + (to.h - from.h) * i / 4)}));
    Headless().PostMouseUp(GlobalOfImage(to));
    for (UInt8 code : held) Headless().PostKeyUp(0, code);
    RunInput();
  }
  static RectInfo GeometryOf(CFUndef& frame) {
    FrameInfo info;
    frame.GetFrameInfo(info);
    return info.geometry;
  }
  CFUndef* LastFrame() { return Page().GetFrame(SInt16(Page().GetFrameCount() - 1)); }
  std::string UndoText() {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
    doc->FindCommandStatus(11, enabled, usesMark, mark, name);
    return std::string(enabled ? "" : "(off) ") +
           std::string(reinterpret_cast<const char*>(name + 1), name[0]);
  }
  std::vector<RGBColor> ViewPixels() const { return PanePixels(view); }
  std::vector<RGBColor> FreshRedraw() {
    view->Refresh();
    host->GetWindow()->UpdatePort();
    return ViewPixels();
  }
  void Update() { host->GetWindow()->UpdatePort(); }

  CTesseView* view = nullptr;
};

}  // namespace realtools
