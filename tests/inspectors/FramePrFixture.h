// The frame-properties dialog on a label document in a headless window: frames of any kind
// selected with the arrow tool, the dialog opened from its layouts on that selection, and the
// clicks, keys and menu choices of a user posted before it runs.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "document/HostedDocumentFixture.h"
#include "foundation/NumericFields.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "framework/DialogHandler.h"
#include "framework/LMultiPanelView.h"
#include "inspectors/CDFramePr.h"
#include "inspectors/InspectorClasses.h"
#include "platform/Events.h"
#include "tools/CFrameTool.h"
#include "tools/ToolFactory.h"

class FramePrTest : public HostedDocument {
 protected:
  static void SetUpTestSuite() { ToolFactory::Install(); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    InstallInspectorDialogs();
    Pane::SetClickCount(0);
  }
  void TearDown() override {
    Close();
    HostedDocument::TearDown();
  }

  CFrameTool& Arrow() { return *static_cast<CFrameTool*>(doc->GetTool(kArrowTool)); }
  CFUndef* Add(SInt16 kind, Rect pageRect = Rect{20, 20, 60, 100}) {
    CFUndef* frame = doc->AddFrame(kind);
    frame->SetRect(&pageRect);
    frame->ScaleFRI(1);
    frame->Invalid(0, 0);
    return frame;
  }
  // A line from (h1, v1) to (h2, v2), page points.
  CFUndef* AddLine(SInt16 h1, SInt16 v1, SInt16 h2, SInt16 v2) {
    CFUndef* frame = doc->AddFrame(kFrameLine);
    LineInfo line;
    line.start = {v1, h1};
    line.end = {v2, h2};
    line.penWidth = 1;
    line.lineStyle = 1;
    RectInfo geometry;
    LI2RI(line, geometry);
    frame->SetRect(&geometry);
    frame->ScaleFRI(1);
    frame->Invalid(0, 0);
    return frame;
  }
  void Select(const std::vector<CFUndef*>& frames) {
    Arrow().ClearSelection();
    for (CFUndef* frame : frames) Arrow().SetSelected(frame, 0);
  }
  void Remove(const std::vector<CFUndef*>& frames) {
    Arrow().ClearSelection();
    for (CFUndef* frame : frames) doc->DeleteFrame(frame);
  }
  static FrameInfo Info(CFUndef* frame) {
    FrameInfo info;
    frame->GetFrameInfo(info);
    return info;
  }
  static RectInfo Geometry(CFUndef* frame) { return Info(frame).geometry; }

  // The dialog made ready on the selection, not yet run; null when it shows nothing.
  CDFramePr* Open() {
    Close();
    handler = std::make_unique<DialogHandler>(kFramePrLayout, doc.get());
    dialog = OpenFramePr(*handler, doc.get());
    return dialog;
  }
  void Close() {
    dialog = nullptr;
    handler.reset();
  }
  // A pane of the panel of a tab.
  template <class T = Pane>
  T* PanelPane(SInt16 tab, PaneIDT id) {
    View* panel = dialog ? dialog->GetPanels()->GetPanel(tab) : nullptr;
    return panel ? panel->FindPane<T>(id) : nullptr;
  }
  // The global centre of a pane of a tab's panel, or of the dialog itself for tab 0, as the
  // dialog lies when it opens on the present selection.
  Point Spot(SInt16 tab, PaneIDT id, SInt16 dv = -1) {
    const bool opened = dialog != nullptr;
    if (!opened) Open();
    Point p{0, 0};
    if (!dialog) return p;
    if (tab) dialog->GetPanels()->SwitchToPanel(tab);
    Pane* pane = tab ? PanelPane(tab, id) : dialog->FindPaneByID(id);
    EXPECT_TRUE(pane) << "pane " << id << " of tab " << tab;
    Rect frame{};
    if (pane) pane->CalcPortFrameRect(frame);
    p = {SInt16(dv >= 0 ? frame.top + dv : (frame.top + frame.bottom) / 2),
         SInt16((frame.left + frame.right) / 2)};
    dialog->PortToGlobalPoint(p);
    if (tab) dialog->GetPanels()->SwitchToPanel(CDFramePr::kKindTab);
    if (!opened) Close();
    return p;
  }

  // ---- What the user does, posted in order before the dialog runs ----

  void ClickTab(SInt16 tab) {
    Open();
    ASSERT_TRUE(dialog);
    Rect frame{};
    dialog->FindPaneByID(CDFramePr::kTabs)->CalcPortFrameRect(frame);
    const SInt16 width = SInt16((frame.right - frame.left) / 4);
    Point p{SInt16(frame.top + 10), SInt16(frame.left + width * (tab - 1) + width / 2)};
    dialog->PortToGlobalPoint(p);
    Close();
    Headless().PostClick(p);
  }
  void Click(SInt16 tab, PaneIDT id) { Headless().PostClick(Spot(tab, id)); }
  // Replaces a field's text with the keys typed: a click at its right end, then Backspace.
  void TypeInto(SInt16 tab, PaneIDT id, const std::string& keys) {
    Point end = Spot(tab, id);
    Open();
    Rect frame{};
    if (Pane* field = PanelPane(tab, id)) field->CalcPortFrameRect(frame);
    Close();
    end.h = SInt16(end.h + (frame.right - frame.left) / 2 - 3);
    Headless().PostClick(end);
    for (int i = 0; i < 16; ++i) Headless().PostKey(kBackspaceChar, kVKDelete);
    for (char c : keys) Headless().PostKey(UInt8(c), 0);
  }
  // Chooses an item of a pop-up menu; the button stays down while the menu is up.
  void Choose(SInt16 tab, PaneIDT id, SInt16 menu, SInt16 item) {
    Headless().popUpAnswers.push_back(SInt32(menu) << 16 | item);
    const Point at = Spot(tab, id);
    Headless().PostMouseDown(at);
    Headless().PostMouseMove(at);
    Headless().PostMouseUp(at);
  }
  // Clicks row `row` of a picker table.
  void ClickRow(SInt16 tab, PaneIDT table, SInt16 row) {
    Headless().PostClick(Spot(tab, table, SInt16((row - 1) * 16 + 8)));
  }
  void PressOK() { Headless().PostKey(kReturnChar, kVKReturn); }
  void PressCancel() { Headless().PostKey(kEscapeChar, kVKEscape); }
  // Runs the dialog as the arrow tool's double click does.
  MessageT Run() { return DialogFramePrRun(doc.get()); }

  std::unique_ptr<DialogHandler> handler;
  CDFramePr* dialog = nullptr;
};
