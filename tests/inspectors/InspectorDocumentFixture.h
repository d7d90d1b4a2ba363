// A label document in a headless window with the real arrow tool, template stand-ins for the
// barcode, counter and address-block tools, and the inspector dialogs installed; helpers to
// place frames, select them and script a modal dialog's clicks and keys before it runs.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "barcode/BarInfo.h"
#include "document/HostedDocumentFixture.h"
#include "frames/CFUndef.h"
#include "frames/TCounter.h"
#include "frames/TQuickAddress.h"
#include "framework/Window.h"
#include "inspectors/InspectorClasses.h"
#include "platform/MacRoman.h"
#include "support/StandInTools.h"
#include "tools/CFrameTool.h"
#include "tools/ToolFactory.h"

namespace inspectortest {

// A tool that keeps the barcode, counter and address-block templates.
class TemplateTool : public testsupport::StandInTool {
 public:
  TemplateTool(CTesseDoc* document, SInt16 number) : StandInTool(document, number) {
    StdToP("12345678911", bar.data);
  }
  TBarInfo* GetBarTemplate() override { return &bar; }
  TCounter* GetCounterTemplate() override { return &counter; }
  TQuickAddress* GetQuickAddressTemplate() override { return &quickAddress; }

  TBarInfo bar;
  TCounter counter;
  TQuickAddress quickAddress;
};

inline std::unique_ptr<DocumentTool> MakeTool(CTesseDoc* document, SInt16 number) {
  if (number == kArrowTool) return ToolFactory::Make(document, number);
  if (number == kBarcodeTool || number == kCounterTool || number == kAddressTool)
    return std::make_unique<TemplateTool>(document, number);
  return testsupport::MakeStandInTool(document, number);
}

class InspectorDocument : public HostedDocument {
 protected:
  static void SetUpTestSuite() {
    SetDocumentToolFactory(MakeTool);
    InstallInspectorDialogs();
  }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }

  CFrameTool& Arrow() { return *static_cast<CFrameTool*>(doc->GetTool(kArrowTool)); }
  TemplateTool& Template(SInt16 tool) { return *static_cast<TemplateTool*>(doc->GetTool(tool)); }
  CFUndef* AddFrame(SInt16 kind, Rect pageRect) {
    CFUndef* frame = doc->AddFrame(kind);
    frame->SetRect(&pageRect);
    frame->ScaleFRI(1);
    return frame;
  }
  void Select(const std::vector<CFUndef*>& frames) {
    for (CFUndef* f : frames) Arrow().SetSelected1Frame(f, 0);
  }
  // The global point of a pane of a layout's window, (dh, dv) from its frame's top-left: the
  // dialog opens where its layout puts it.
  Point LayoutPoint(ResIDT layoutID, PaneIDT id, SInt16 dh, SInt16 dv) {
    Window* w = Window::CreateWindow(layoutID, &app);
    EXPECT_TRUE(w);
    if (!w) return {};
    Rect r{};
    if (Pane* pane = w->FindPaneByID(id)) pane->CalcPortFrameRect(r);
    Point p{SInt16(r.top + dv), SInt16(r.left + dh)};
    w->PortToGlobalPoint(p);
    delete w;
    return p;
  }
  // Clicks near the end of an edit field, deletes what it holds and types `text`.
  void TypeInto(ResIDT layoutID, PaneIDT id, const std::string& text) {
    Window* w = Window::CreateWindow(layoutID, &app);
    ASSERT_TRUE(w);
    Rect r{};
    w->FindPaneByID(id)->CalcPortFrameRect(r);
    delete w;
    Headless().PostClick(LayoutPoint(layoutID, id, SInt16(r.right - r.left - 4),
                                     SInt16((r.bottom - r.top) / 2)));
    for (int i = 0; i < 12; ++i) Headless().PostKey(kBackspaceChar, kVKDelete);
    Type(text);
  }
  static void Type(const std::string& text) {
    for (char c : text) Headless().PostKey(UInt8(c), 0);
  }
  static void PressReturn() { Headless().PostKey(kReturnChar, kVKReturn); }
  static void PressEscape() { Headless().PostKey(kEscapeChar, kVKEscape); }
};

}  // namespace inspectortest
