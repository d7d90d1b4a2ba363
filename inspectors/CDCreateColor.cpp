/*
 * Edits a document's colour table in place, keeping a saved copy of its entries as the way back.
 * SetDData takes the copy and fills the swatches; PickColor moves the selection, then sends itself
 * the picked message, whose handler stores the name typed for the colour being left. A chosen RGB
 * enters the table at once, while a name waits in the field until another colour is picked or Done
 * runs. Closing restores the copy.
 */
#include "inspectors/CDCreateColor.h"

#include <algorithm>
#include <cstring>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "framework/Layout.h"
#include "inspectors/CColorPane.h"
#include "inspectors/DocumentDialogWindows.h"
#include "platform/NativeDialogs.h"

namespace {

constexpr size_t kColorNameLimit = 31;

}  // namespace

CDCreateColor::CDCreateColor(LayoutStream& stream) : CDialogBox(stream) {}

void CDCreateColor::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  for (SInt16 i = 0; i < kDocColorCount; ++i)
    if (CColorPane* pane = PaneOf(i)) pane->SetOwner(this);
  LinkListenerToControls(this, this, kCreateColorLayout);
}

// Index 0 is pane 6 and index 15 is pane 21. The result can be null, so callers test it.
CColorPane* CDCreateColor::PaneOf(SInt16 index) {
  return FindPane<CColorPane>(PaneIDT(kFirstPane + index));
}

// A null table keeps the one from an earlier call. The copy is taken before any edit, since Revert
// restores from it.
void CDCreateColor::SetDData(CColor* colors, CTesseDoc* document) {
  if (colors) colors_ = colors;
  document_ = document;
  if (!colors_) return;
  for (SInt16 i = 0; i < kDocColorCount; ++i) colors_->GetDocColor(i, &saved_[size_t(i)]);
  ShowName();
  for (SInt16 i = 0; i < kDocColorCount; ++i) SetColorDialogIcon(i);
  SetPushedColor(current_);
}

void CDCreateColor::SetColorDialogIcon(SInt16 index) {
  CColorPane* pane = PaneOf(index);
  if (!pane || !colors_) return;
  RGBColor rgb;
  colors_->GetRGBColor(index, &rgb);
  pane->SetColor(rgb);
  pane->Refresh();
}

void CDCreateColor::SetPushedColor(SInt16 index) {
  for (SInt16 i = 0; i < kDocColorCount; ++i) {
    if (CColorPane* pane = PaneOf(i); pane && pane->IsPushed() != (i == index)) {
      pane->SetPushed(i == index);
      pane->Refresh();
    }
  }
}

void CDCreateColor::ShowName() {
  if (!colors_) return;
  DocColor color;
  colors_->GetDocColor(current_, &color);
  if (Pane* field = FindPaneByID(kNameField)) field->SetDescriptor(color.name);
}

// The index is passed in because at a pick the field still holds the old colour's name while
// current_ is already the new one. Byte 0 of the Pascal string is its length, so lowering it cuts
// a 40-character name to 31.
void CDCreateColor::TakeName(SInt16 index) {
  Pane* field = FindPaneByID(kNameField);
  if (!field || !colors_) return;
  Str255 name;
  field->GetDescriptor(name);
  name[0] = UInt8(std::min<size_t>(name[0], kColorNameLimit));
  colors_->SetNameColor(index, name);
}

void CDCreateColor::PickColor(PaneIDT paneID, bool doubleClick) {
  // Only the sixteen swatches name a colour of the table.
  if (paneID < kFirstPane || paneID > kLastPane) return;
  SetColorDialogIcon(current_);
  // With colour 2 current, pane 11 gives previous_ 2 and current_ 5; the handler then stores the
  // field's text in 2 and shows the name of 5.
  previous_ = current_;
  current_ = SInt16(paneID - kFirstPane);
  SetPushedColor(current_);
  ListenToMessage(kPickedMessage, nullptr);
  if (doubleClick) ListenToMessage(kChangeMessage, nullptr);
}

void CDCreateColor::ChangeColor() {
  if (!colors_) return;
  RGBColor rgb;
  colors_->GetRGBColor(current_, &rgb);
  if (const auto chosen = CurrentNativeDialogs().ChooseColor("Select a new palette color.", rgb)) {
    colors_->SetRGBColor(current_, &*chosen);
    SetColorDialogIcon(current_);
  }
  SetPushedColor(current_);
}

void CDCreateColor::Revert(SInt16 index) {
  if (!colors_) return;
  colors_->SetRGBColor(index, &saved_[size_t(index)].rgb);
  colors_->SetNameColor(index, saved_[size_t(index)].name);
}

void CDCreateColor::RevertAll() {
  for (SInt16 i = 0; i < kDocColorCount; ++i) {
    Revert(i);
    SetColorDialogIcon(i);
  }
  ShowName();
  SetPushedColor(current_);
}

void CDCreateColor::Done() {
  // The current name may exist only in the field, so it is stored before the window closes.
  TakeName(current_);
  if (colors_) colors_->SetColorAllIcon();
  CloseDialogLater(*this);
  if (document_) {
    document_->InvalidPage();
    document_->GetCurrPage()->SetRedrawAllFrame(2);
  }
}

void CDCreateColor::ListenToMessage(MessageT message, void* param) {
  switch (message) {
    case kPickedMessage:
      if (previous_ == current_) return;
      SetColorDialogIcon(previous_);
      TakeName(previous_);
      ShowName();
      previous_ = current_;
      return;
    case kChangeMessage: ChangeColor(); return;
    case kRevertMessage:
      Revert(current_);
      ShowName();
      SetColorDialogIcon(current_);
      SetPushedColor(current_);
      return;
    case kRevertAllMessage: RevertAll(); return;
    case kDoneMessage: Done(); return;
    default: CDialogBox::ListenToMessage(message, param);
  }
}

// Edits are already in the document's table, so closing must write the saved entries back.
void CDCreateColor::DoClose() {
  RevertAll();
  CloseDialogLater(*this);
}

MessageT DialogCreateColorRun(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  auto* dialog = OpenDocumentDialog<CDCreateColor>(kCreateColorLayout, document);
  if (!dialog) return msg_Cancel;
  dialog->SetDData(&document->GetColors(), document);
  return msg_OK;
}
