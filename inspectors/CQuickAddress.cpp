/*
 * Shows an address-block record as check boxes and writes back just the boxes that were changed.
 * ByteOf and BoxOfByte tie each byte of the record to a box, so loading, reading and comparing are
 * plain loops over 0 to 22. SetData keeps the starting record in itsShown, every later message
 * redraws the preview from the boxes, and GetData compares the boxes with itsShown.
 */
#include "inspectors/CQuickAddress.h"

#include "document/CTesseDoc.h"
#include "document/DocumentTool.h"
#include "frames/CFQuickAddress.h"
#include "frames/FrameKinds.h"
#include "framework/DialogHandler.h"
#include "framework/Layout.h"
#include "inspectors/CQAPane.h"
#include "inspectors/FrameSettingsTarget.h"

namespace {

constexpr ResIDT kQuickAddressControls = 162;
constexpr short kFirstField = 2;
constexpr short kLineBreakOffset = 10;
constexpr short kBoxBytes = 22;

// Byte n of the record, 0 to 22.
template <class Record>
auto& ByteOf(Record& r, short n) {
  // Bytes 2 to 11 are the shown flags and 12 to 21 the new-line flags, so byte 14 is newLine[2]. A
  // change in the number of fields has to be matched by kBoxBytes and kLineBreakOffset.
  if (n == 0) return r.closeUp;
  if (n == 1) return r.skipEmpty;
  if (n < kFirstField + kQuickAddressFields) return r.shown[n - kFirstField];
  if (n < kBoxBytes) return r.newLine[n - kFirstField - kQuickAddressFields];
  return r.postal;
}

PaneIDT BoxOfByte(short n) {
  // The postal box needs its own ID, because 6201 + 22 is 6223, the preview pane.
  return n < kBoxBytes ? PaneIDT(CQuickAddress::kFirstBox + n) : CQuickAddress::kPostalBox;
}

}  // namespace

CQuickAddress::CQuickAddress(LayoutStream& stream) : CDialogBox(stream) {}

bool CQuickAddress::BoxOn(PaneIDT id) {
  Pane* box = FindPaneByID(id);
  return box && box->GetValue() != 0;
}

void CQuickAddress::SetData(const TQuickAddress& record) {
  itsReady = false;
  itsShown = record;
  LinkListenerToControls(this, this, kQuickAddressControls);
  for (short n = 0; n <= kBoxBytes; ++n)
    if (Pane* box = FindPaneByID(BoxOfByte(n))) box->SetValue(ByteOf(itsShown, n));
  for (short n = kFirstField; n < kFirstField + kQuickAddressFields; ++n)
    if (Pane* lineBreak = FindPaneByID(PaneIDT(kFirstBox + n + kLineBreakOffset)))
      ByteOf(itsShown, n) ? lineBreak->Enable() : lineBreak->Disable();
  itsPreview = FindPane<CQAPane>(kPreviewPane);
  if (itsPreview) itsPreview->SetQuickAddress(record);
  itsReady = true;
}

TQuickAddress CQuickAddress::BoxRecord() {
  TQuickAddress boxes = itsShown;
  for (short n = 0; n <= kBoxBytes; ++n) ByteOf(boxes, n) = BoxOn(BoxOfByte(n)) ? 1 : 0;
  return boxes;
}

// Can be called for several records in turn: a setting the user left alone keeps the value each
// record had, even where the records differ.
void CQuickAddress::GetData(TQuickAddress* record) {
  TQuickAddress boxes = BoxRecord();
  for (short n = 0; n <= kBoxBytes; ++n)
    if (ByteOf(boxes, n) != ByteOf(itsShown, n))
      ByteOf(*record, n) = ByteOf(boxes, n);
}

void CQuickAddress::ListenToMessage(MessageT message, void* param) {
  if (!itsReady) return;
  const PaneIDT firstFieldBox = kFirstBox + kFirstField;
  // A message carries the ID of its box, and the new-line box lies 10 higher: switching 6203 off
  // disables 6213.
  if (message >= MessageT(firstFieldBox) && message < MessageT(firstFieldBox + kQuickAddressFields))
    if (Pane* lineBreak = FindPaneByID(PaneIDT(message + kLineBreakOffset)))
      BoxOn(PaneIDT(message)) ? lineBreak->Enable() : lineBreak->Disable();
  if (itsPreview) {
    itsPreview->SetQuickAddress(BoxRecord());
    itsPreview->DrawQuickAddress();
  }
  CDialogBox::ListenToMessage(message, param);
}

MessageT DialogQuickAddress(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  FrameSettingsTarget target(document, kAddressTool, {kFrameQuickAddress});
  DocumentTool* tool = document->GetTool(kAddressTool);
  TQuickAddress* templ = tool ? tool->GetQuickAddressTemplate() : nullptr;
  auto* frame =
      target.FromSelection() ? dynamic_cast<CFQuickAddress*>(target.Frames().front()) : nullptr;
  if (!frame && !templ) return msg_Cancel;
  DialogHandler handler(kQuickAddressLayout, document);
  auto* dialog = dynamic_cast<CQuickAddress*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  dialog->SetData(frame ? frame->GetQuickAddress() : *templ);
  if (handler.RunModal() != msg_OK) {
    target.Cancel();
    return msg_Cancel;
  }
  // The template is changed only when no frame was edited.
  if (!frame) dialog->GetData(templ);
  target.Apply([dialog](CFUndef* each) {
    auto* block = dynamic_cast<CFQuickAddress*>(each);
    if (!block) return false;
    // Starts from the block's own record, not from the one shown in the dialog, and returns false
    // when nothing in it changes.
    TQuickAddress record = block->GetQuickAddress();
    dialog->GetData(&record);
    if (record == block->GetQuickAddress()) return false;
    block->SetQuickAddressInfo(&record);
    block->SetBarFlag(record.postal);
    return true;
  });
  return msg_OK;
}
