// The main window's tool strip kept in step with the current document.
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "document/CTesseDoc.h"

namespace {

constexpr PaneIDT kToolStrip = FourCC("Vie4");

}  // namespace

CTesseDoc* CTesseAppWnd::EditedLabel(CTesseApp& app) {
  CTesseDoc* label = app.GetLabelDocument();
  return label && app.GetCurrentDocument() == label && !label->IsPrintViewShown() ? label
                                                                                 : nullptr;
}

void CTesseAppWnd::UpdateToolStrip() {
  Pane* strip = FindPaneByID(kToolStrip);
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  if (!strip || !mainView_ || !app) return;
  const bool wanted = EditedLabel(*app) != nullptr;
  // The main view beside the strip tells where it stands, also while the window is hidden.
  Rect stripFrame, mainFrame;
  strip->CalcPortFrameRect(stripFrame);
  mainView_->CalcPortFrameRect(mainFrame);
  if ((mainFrame.left >= stripFrame.right) == wanted) return;
  // The track browser lies below the strip's end, so only the main view makes room.
  const SInt16 width = strip->GetFrameSize().width;
  const SInt16 shift = wanted ? width : SInt16(-width);
  mainView_->ResizeFrameBy(SInt16(-shift), 0, false);
  mainView_->MoveBy(shift, 0, false);
  wanted ? strip->Show() : strip->Hide();
  Refresh();
}
