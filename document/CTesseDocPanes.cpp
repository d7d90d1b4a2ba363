// The label document's panes: its name, showing and hiding, and the page view's image and
// scrolling. Without panes these do nothing.
#include <algorithm>
#include <cstring>
#include <string>

#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/CTesseWnd.h"
#include "document/DocumentHost.h"
#include "document/DocumentPalettes.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

bool IsWindowNamed(ConstStr255Param name) {
  const std::string wanted(reinterpret_cast<const char*>(name + 1), name[0]);
  const auto& windows = Window::GetWindowList();
  return std::any_of(windows.begin(), windows.end(),
                     [&](const Window* w) { return w->GetTitle() == wanted; });
}

}  // namespace

bool CTesseDoc::NameNewDoc() {
  Str255 name;
  GetIndString(name, kUntitledStrings, 1);
  for (int counter = 1; IsWindowNamed(name) && counter < 10000; ++counter) {
    GetIndString(name, kUntitledStrings, 2);
    const std::string digits = std::to_string(counter);
    const size_t n = std::min<size_t>(digits.size(), size_t(255 - name[0]));
    std::memcpy(name + 1 + name[0], digits.data(), n);
    name[0] = UInt8(name[0] + n);
  }
  NamePane(name);
  FillSuperView();
  return itsSwap->CreateTFile(name) == 0;
}

void CTesseDoc::MakePanes() {
  View* main = itsHost ? itsHost->GetMainView() : nullptr;
  Handle layout = main ? GetResource(kLayoutResType, kDocumentLayoutID) : nullptr;
  if (!layout) return;
  MakePrintView(main);
  std::string error;
  Pane* root = BuildLayoutFromBytes(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(*layout), GetHandleSize(layout)),
      itsHost->GetMainWindowCommander(), &error);
  itsPane = dynamic_cast<CTesseWnd*>(root);
  if (!itsPane) {
    delete root;
    return;
  }
  itsPane->Hide();
  itsPane->PutInside(main);
  itsPane->SetDocument(this);
  itsView = itsPane->FindPane<CTesseView>(kPageViewID);
  if (itsView) itsView->SetDocument(this);
  FindBarPanes();
}

void CTesseDoc::GetDescriptor(Str255 name) const {
  name[0] = 0;
  if (itsHasFile && itsSpecified)
    std::memcpy(name, itsFileSpec.name, size_t(itsFileSpec.name[0]) + 1);
  else if (itsPane)
    itsPane->GetDescriptor(name);
}

void CTesseDoc::NamePane(ConstStr255Param name) {
  if (itsPane) itsPane->SetDescriptor(name);
}

void CTesseDoc::FillSuperView() {
  if (!itsPane || !itsPane->GetSuperView()) return;
  Rect frame;
  itsPane->GetSuperView()->CalcLocalFrameRect(frame);
  itsPane->ResizeFrameTo(SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top), true);
  PlacePrintView();
}

void CTesseDoc::Show() {
  FollowSheetPaper();
  HidePrintPreview();
  if (itsPane) itsPane->Show();
  FillSheetMenu();
  if (DocumentPalettes* palettes = GetDocumentPalettes()) {
    palettes->ShowHideTool(kPrintViewPalette, false);
    palettes->ShowHideTool(kDrawingPalette, true);
  }
}

void CTesseDoc::Hide() {
  HidePrintPreview();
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

// Only the area named is drawn again: the view draws the page and then each frame that meets
// the area, so a change to a few frames of hundreds costs a few frames' drawing.
void CTesseDoc::InvalViewRect(const Rect& r) {
  if (!itsView) return;
  // A selected frame's handles reach two pixels past its corners and are drawn whole or not
  // at all.
  Rect around = r;
  InsetRect(&around, -3, -3);
  itsView->RefreshLocalRect(around);
}

void CTesseDoc::InvalViewRgn(RgnHandle region) {
  Rect bounds;
  GetRegionBounds(region, &bounds);
  InvalViewRect(bounds);
}
