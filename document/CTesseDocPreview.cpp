// The label document's print view: made from its layout beside the document pane, and the
// switch into it and back.
#include <string>

#include "document/CDPrintPreview.h"
#include "document/CTesseDoc.h"
#include "document/CTesseWnd.h"
#include "document/DocumentHost.h"
#include "document/DocumentPalettes.h"
#include "frames/CFUndef.h"
#include "framework/Layout.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

// Pixels between the main view's frame and the print view.
constexpr SInt16 kPrintViewInset = 3;
constexpr SInt16 kPrintViewMode = 3;  // the main window's mode control in the print view

}  // namespace

void CTesseDoc::MakePrintView(View* main) {
  Handle layout = GetResource(kLayoutResType, kPrintViewLayoutID);
  if (!layout) return;
  std::string error;
  Pane* root = BuildLayoutFromBytes(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(*layout), GetHandleSize(layout)),
      itsHost->GetMainWindowCommander(), &error);
  auto* view = dynamic_cast<View*>(root);
  auto* preview = view ? view->FindPane<CDPrintPreview>(kPrintPreviewID) : nullptr;
  if (!preview) {
    delete root;
    return;
  }
  itsPrintView = view;
  itsPreview = preview;
  itsPrintView->Hide();
  itsPrintView->PutInside(main);
  itsPreview->SetDocument(this);
}

void CTesseDoc::PlacePrintView() {
  if (!itsPrintView || !itsPrintView->GetSuperView()) return;
  Rect frame;
  itsPrintView->GetSuperView()->CalcLocalFrameRect(frame);
  InsetRect(&frame, kPrintViewInset, kPrintViewInset);
  itsPrintView->PlaceInSuperImageAt(frame.left, frame.top, false);
  itsPrintView->ResizeFrameTo(SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top),
                              false);
}

bool CTesseDoc::IsPrintViewShown() const {
  if (itsPrintView) return itsPrintView->IsVisible();
  return itsHost && itsHost->GetViewMode() == kPrintViewMode;
}

void CTesseDoc::PrintPreview() {
  // The sheet shows on the paper it prints on.
  FollowSheetPaper();
  // The preview reloads the pages and their frames: the tool in work lets go of its frame, and
  // the arrow keeps no selection.
  SetCurrTool(kArrowTool, 0);
  SetCurrentToolNumber(kArrowTool);  // also without tools in their slots
  if (DocumentTool* arrow = GetCurrentTool()) arrow->ClearSelection();
  for (SInt16 i = 0; i < itsCurrPage->GetFrameCount(); ++i)
    if (CFUndef* frame = itsCurrPage->GetFrame(i)) frame->SetSelected(0);
  if (itsPane) itsPane->Hide();
  DocumentPalettes* palettes = GetDocumentPalettes();
  if (palettes) palettes->ShowHideTool(kDrawingPalette, false);
  if (itsPreview) {
    itsPreview->ShowPreview();
    itsPrintView->Show();
  }
  if (palettes) palettes->ShowHideTool(kPrintViewPalette, true);
  itsPreviewPalette = 1;
}

void CTesseDoc::ShowPreviewPalette() {
  if (!IsPrintViewShown()) return;
  if (DocumentPalettes* palettes = GetDocumentPalettes())
    palettes->ShowHideTool(kPrintViewPalette, itsPreviewPalette != 0);
}

void CTesseDoc::ShowLabel() {
  HidePrintPreview();
  DocumentPalettes* palettes = GetDocumentPalettes();
  if (palettes) palettes->ShowHideTool(kPrintViewPalette, false);
  if (itsPane) {
    itsPane->Show();
    itsPane->Enable();
  }
  if (palettes) palettes->ShowHideTool(kDrawingPalette, true);
  itsCurrPage->SetRedrawAllFrame(1);
  itsCurrPage->SetInvalidFrame();
  itsCurrPage->UpdateInvalidFrameUnchanged(0);
  itsCurrPage->SetScaleAllFrame();
}

void CTesseDoc::HidePrintPreview() {
  if (!IsPrintViewShown()) return;
  itsPreview->HidePreview();
  itsPrintView->Hide();
}
