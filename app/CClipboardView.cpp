#include "app/CClipboardView.h"

#include "document/CClipboard.h"
#include "framework/LayoutStream.h"

namespace {

constexpr SInt16 kInsetH = 7, kInsetV = 2;

PaneInfo ClipboardPane(View& holder) {
  PaneInfo pane;
  pane.paneID = CClipboardView::kPaneID;
  pane.width = SInt16(holder.GetFrameSize().width - 2 * kInsetH);
  pane.height = SInt16(holder.GetFrameSize().height - 2 * kInsetV);
  pane.left = kInsetH;
  pane.top = kInsetV;
  pane.bindings = SBooleanRect{true, true, true, true};
  pane.superView = &holder;
  return pane;
}

ViewInfo ClipboardImage(View& holder) {
  ViewInfo view;
  view.imageSize = {holder.GetFrameSize().width - 2 * kInsetH,
                    holder.GetFrameSize().height - 2 * kInsetV};
  return view;
}

}  // namespace

CClipboardView::CClipboardView(View& holder)
    : View(ClipboardPane(holder), ClipboardImage(holder)) {
  StartIdling();
}

void CClipboardView::SpendTime(const EventRecord&) {
  CClipboard* clipboard = GetClipboard();
  if (!clipboard) return;
  // Shown, the view is a use of the clipboard: what another program copied is taken in.
  if (IsVisible()) clipboard->ImportIfDue();
  if (clipboard->GetChanges() == shownChanges_ && !awaitingImport_) return;
  awaitingImport_ = false;
  shownChanges_ = clipboard->GetChanges();
  Refresh();
}

void CClipboardView::DrawSelf() {
  CClipboard* clipboard = GetClipboard();
  if (!clipboard) return;
  // Taking in the system clipboard waits for the program that holds it, while the window
  // system's loop runs and would show the window half drawn: the idler does it next turn and
  // draws the view again.
  if (clipboard->IsImportDue()) {
    awaitingImport_ = true;
    return;
  }
  shownChanges_ = clipboard->GetChanges();
  clipboard->DrawSelf();
}
