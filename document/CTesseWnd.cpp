/*
 * Holds the title of a document pane and reacts for its document when the pane is resized,
 * activated or destroyed. Resizing works together with the page view: in fit mode the view's
 * scrolling is held off until the frame has its new size, then the fit is applied again.
 * Activation points the shared palettes at this document, and the destructor takes them off it.
 */
#include "document/CTesseWnd.h"

#include <cstring>

#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/DocumentPalettes.h"
#include "foundation/ColorPenState.h"

CTesseWnd::CTesseWnd(LayoutStream& stream) : View(stream), Commander(GetDefaultCommander()) {}

CTesseWnd::~CTesseWnd() {
  DocumentPalettes* palettes = GetDocumentPalettes();
  // Another document may have become the palettes' target since, and that one must stay.
  if (palettes && itsDocument && palettes->GetToolTarget() == itsDocument)
    palettes->SetToolTarget(nullptr);
}

StringPtr CTesseWnd::GetDescriptor(Str255 name) const {
  // The first byte is the length, so length + 1 bytes move the whole string, an empty one
  // included.
  std::memcpy(name, itsTitle, size_t(itsTitle[0]) + 1);
  return name;
}

void CTesseWnd::SetDescriptor(ConstStr255Param name) {
  std::memcpy(itsTitle, name, size_t(name[0]) + 1);
}

void CTesseWnd::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  CTesseView* view = itsDocument ? itsDocument->GetPageView() : nullptr;
  SInt16 mode = kZoom100, n = 1, d = 1;
  if (itsDocument) itsDocument->GetCurrentZoom(mode, n, d);
  const bool fit = view && mode == kZoomFit;
  // While this is off, CTesseView::ScrollImageTo returns at once, so scrolls asked for during the
  // resize have no effect under a zoom about to be replaced.
  if (fit) view->SetEnableScroll(0);
  View::ResizeFrameBy(dh, dv, refresh);
  if (!itsDocument) return;
  itsDocument->GetCurrPage()->SetRedrawAllFrame(1);
  if (!fit) return;
  view->SetEnableScroll(1);
  itsDocument->SetViewScaleMode(kZoomFit, false);
}

void CTesseWnd::DrawSelf() {
  TColorPenState saved;
  GetColorAndPenState(&saved);
  Rect frame;
  CalcLocalFrameRect(frame);
  InsetRect(&frame, 3, 3);
  BackColor(whiteColor);
  EraseRect(&frame);
  SetColorAndPenState(&saved, true);
}

void CTesseWnd::ActivateSelf() {
  if (!IsVisible() || !itsDocument) return;
  if (DocumentPalettes* palettes = GetDocumentPalettes()) {
    palettes->SetToolTarget(itsDocument);
    palettes->ShowHideTool(kPrintViewPalette, false);
    palettes->ShowHideTool(kDrawingPalette, true);
  }
  itsDocument->GetColors().SetColorAllIcon();
  CCurrPage* page = itsDocument->GetCurrPage();
  page->SetInvalidNewFrame();
  page->SetRedrawAllFrame(1);
  if (page->AlignAllFrame()) itsDocument->InvalidPage();
}
