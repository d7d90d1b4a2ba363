/*
 * Runs the splitter drag in three steps on top of an ordinary scroller. ClickSelf catches a press
 * in the strip, notes the mouse position and starts idling; SpendTime then resizes the panes by
 * the distance the mouse has gone; EventMouseUp stops the idling. The panes are reached through
 * host_, so without a host the strip test fails and clicks go to the base scroller.
 */
#include "foundation/CScroller.h"

#include "foundation/ControlRules.h"
#include "foundation/SplitterHost.h"
#include "framework/Window.h"
#include "platform/Cursors.h"
#include "platform/Icons.h"
#include "platform/WindowSystem.h"

void CScroller::FinishCreateSelf() {
  Scroller::FinishCreateSelf();
  // The database view lies inside the main window: the nearest host around the scroller.
  for (View* view = GetSuperView(); view && !host_; view = view->GetSuperView())
    host_ = dynamic_cast<SplitterHost*>(view);
}

Pane* CScroller::SplitPane(PaneIDT id) const { return host_ ? host_->FindSplitPane(id) : nullptr; }

bool CScroller::CalcSplitterRect(Rect& portRect) const {
  Pane* left = SplitPane(SplitterHost::kLeftPane);
  Rect frame;
  if (!left || !left->CalcPortFrameRect(frame)) return false;
  // The strip starts at the left pane's right edge and so travels with it. PtInRect leaves out the
  // right and bottom edges.
  SetRect(&portRect, frame.right, frame.top, SInt16(frame.right + ControlRules::kSplitterWidth),
          frame.bottom);
  return true;
}

void CScroller::AdjustMouseSelf(Point portPt, const EventRecord& event) {
  Rect strip;
  // While the button is down this test fails, so the arrow is set even over the strip.
  if (!CurrentWindowSystem().MouseButtonDown() && CalcSplitterRect(strip) &&
      PtInRect(portPt, &strip))
    SetCCursor(GetCCursor(kSplitterCursor));
  else
    InitCursor();
}

void CScroller::ClickSelf(const MouseDownEvent& event) {
  Rect strip;
  // The second click of a double click is not a drag and goes on to the base scroller.
  if (GetClickCount() == 1 && CalcSplitterRect(strip) && PtInRect(event.wherePort, &strip)) {
    dragging_ = true;
    lastH_ = event.wherePort.h;
    StartIdling();
    return;
  }
  Scroller::ClickSelf(event);
}

void CScroller::SpendTime(const EventRecord&) {
  Window* window = GetWindow();
  Pane* left = SplitPane(SplitterHost::kLeftPane);
  if (!dragging_ || !window || !left) return;
  Point mouse = CurrentWindowSystem().MouseLocation();
  // The mouse arrives in global coordinates, while lastH_ was taken from a port point; they can be
  // compared only after this.
  window->GlobalToPortPoint(mouse);
  if (mouse.h == lastH_) return;
  const SInt32 delta =
      ControlRules::LimitSplitterDelta(mouse.h - lastH_, left->GetFrameSize().width);
  // lastH_ is left alone here, so movement the limit refused still counts on the next call.
  if (delta == 0) return;
  DrawSplitter();
  left->ResizeFrameBy(SInt16(delta), 0, true);
  if (Pane* widened = SplitPane(SplitterHost::kWidenedPane))
    widened->ResizeFrameBy(SInt16(delta), 0, true);
  if (Pane* list = SplitPane(SplitterHost::kRecordListPane)) {
    // The list moves by delta and loses the same width, which keeps its right edge in place: a
    // delta of 15 moves its left edge 15 to the right and makes it 15 narrower.
    list->MoveBy(delta, 0, true);
    list->ResizeFrameBy(SInt16(-delta), 0, true);
  }
  Refresh();
  AdjustScrollBars();
  lastH_ = mouse.h;
}

void CScroller::EventMouseUp(const EventRecord& event) {
  if (dragging_) {
    dragging_ = false;
    StopIdling();
    // This drawing happens outside an update, so the focus must be set first.
    if (FocusDraw()) DrawSplitter();
  }
  Scroller::EventMouseUp(event);
}

void CScroller::DrawSelf() { DrawSplitter(); }

void CScroller::DrawSplitter() {
  Pane* left = SplitPane(SplitterHost::kLeftPane);
  Rect frame;
  if (!left || !IsVisible() || !left->CalcPortFrameRect(frame)) return;
  CIconHandle icon = GetCIcon(kGripIcon);
  if (!icon) return;
  // The left pane's frame comes in port coordinates and must be turned into this scroller's local
  // ones before drawing. Point holds v before h, hence top before left.
  Point topLeft{frame.top, frame.left};
  Point bottomRight{frame.bottom, frame.right};
  PortToLocalPoint(topLeft);
  PortToLocalPoint(bottomRight);
  Rect local;
  SetRect(&local, topLeft.h, topLeft.v, bottomRight.h, bottomRight.v);
  const Rect box = ControlRules::ScrollerGripBox(local);
  PlotCIcon(&box, icon, IsEnabled() ? kTransformNone : kTransformDisabled);
}
