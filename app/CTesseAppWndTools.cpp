// The main window's tool strip and command palette kept in step with the current document.
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "document/CTesseDoc.h"
#include "framework/CommandNumbers.h"
#include "framework/Layout.h"
#include "tools/CToolPalette5.h"

namespace {

constexpr PaneIDT kToolStrip = FourCC("Vie4");
constexpr ResIDT kCommandPalette = 1006;
constexpr Point kCommandPalettePlace{8, 8};  // v, h on the top bar, left of the mode control

}  // namespace

MessageT CTesseAppWnd::ToolMessage(SInt16 tool) {
  switch (tool) {
    case kPictureTool: return kCmdPictureTool;
    case kMusicTrackTool: return kCmdNewMusicTrack;
    case kMusicListTool: return kCmdNewPlaylist;
    default: return kCmdFirstTool + MessageT(tool);
  }
}

// The palette is the window's last pane, so that the print view's controls 300 to 306 are
// found by their ids before its buttons of the same ids.
void CTesseAppWnd::PlaceCommandPalette() {
  if (commandPalette_) return;
  Pane* palette = BuildPaneLayout(kCommandPalette, this, this);
  if (!palette) return;
  palette->MoveBy(kCommandPalettePlace.h, kCommandPalettePlace.v, false);
  commandPalette_ = dynamic_cast<CToolPalette5*>(palette);
}

CTesseDoc* CTesseAppWnd::EditedLabel(CTesseApp& app) {
  CTesseDoc* label = app.GetLabelDocument();
  return label && app.GetCurrentDocument() == label && !label->IsPrintViewShown() ? label : nullptr;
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
