// The label document's panes: its name, showing and hiding, and the page view's image and
// scrolling. Without panes these do nothing.
#include <cstring>

#include "document/CTesseDoc.h"
#include "document/DocumentPalettes.h"
#include "framework/View.h"

void CTesseDoc::GetDescriptor(Str255 name) const {
  name[0] = 0;
  if (itsPane) itsPane->GetDescriptor(name);
}

void CTesseDoc::NamePane(ConstStr255Param name) {
  if (itsPane) itsPane->SetDescriptor(name);
}

void CTesseDoc::FillSuperView() {
  if (!itsPane || !itsPane->GetSuperView()) return;
  Rect frame;
  itsPane->GetSuperView()->CalcLocalFrameRect(frame);
  itsPane->ResizeFrameTo(SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top), true);
}

void CTesseDoc::Show() {
  if (itsPane) itsPane->Show();
  if (DocumentPalettes* palettes = GetDocumentPalettes()) {
    palettes->ShowHideTool(kPrintViewPalette, false);
    palettes->ShowHideTool(kDrawingPalette, true);
  }
}

void CTesseDoc::Hide() {
  if (itsPane) itsPane->Hide();
  if (DocumentPalettes* palettes = GetDocumentPalettes()) palettes->ShowHideTool(0, false);
}

void CTesseDoc::SetScrollStep(SInt16 step) {
  if (itsView) itsView->SetScrollUnit(SPoint32{step, step});
}

void CTesseDoc::ResizeImage(SInt32 width, SInt32 height) {
  if (itsView)
    itsView->ResizeImageTo(width, height, false);
  else
    itsDetachedImage = SDimension32{width, height};
}

void CTesseDoc::ScrollImageTo(SInt32 left, SInt32 top) {
  if (itsView)
    itsView->ScrollImageTo(left, top, false);
  else
    itsDetachedScroll = SPoint32{left, top};
}

SDimension32 CTesseDoc::GetImageSize() const {
  return itsView ? itsView->GetImageSize() : itsDetachedImage;
}

SPoint32 CTesseDoc::GetScrollPosition() const {
  return itsView ? itsView->GetScrollPosition() : itsDetachedScroll;
}

void CTesseDoc::RefreshView() {
  if (itsView) itsView->Refresh();
}

void CTesseDoc::GetViewFrame(Rect* frame) {
  if (itsView)
    itsView->CalcLocalFrameRect(*frame);
  else
    *frame = itsDetachedFrame;
}

// The page view is redrawn whole: its frames are drawn from their own lists anyway.
void CTesseDoc::InvalViewRect(const Rect&) { RefreshView(); }

void CTesseDoc::InvalViewRgn(RgnHandle) { RefreshView(); }
