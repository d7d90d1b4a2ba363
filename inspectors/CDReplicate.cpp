/*
 * Asks for a number of copies and a horizontal and vertical step, then has the document replicate
 * with them. DialogReplicateRun fills the dialog with the defaults of TReplicate, runs it modally
 * and reads the fields only after OK. Limits are applied on reading, not while typing.
 */
#include "inspectors/CDReplicate.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "document/CTesseDoc.h"
#include "foundation/NumericFields.h"
#include "framework/DialogHandler.h"

namespace {

constexpr SInt32 kMaxCopies = 100;
constexpr SInt32 kMaxStep = 1000;  // points either way

SInt16 FieldValue(CIntField* field, SInt32 minimum, SInt32 maximum, SInt16 otherwise) {
  // Clamped as SInt32 before narrowing, so 70000 copies become 100 and 0 becomes 1. Without the
  // field the record's default stands.
  return field ? SInt16(std::clamp(field->GetValue(), minimum, maximum)) : otherwise;
}

}  // namespace

CIntField* CDReplicate::Field(PaneIDT id) const {
  // FindPaneByID is not const, so the cast lets the const GetData use this lookup.
  return dynamic_cast<CIntField*>(const_cast<CDReplicate*>(this)->FindPaneByID(id));
}

void CDReplicate::SetData(const TReplicate& data) {
  const std::pair<PaneIDT, SInt16> values[] = {
      {kCopiesField, data.copies}, {kHorizontalField, data.h}, {kVerticalField, data.v}};
  for (const auto& [id, value] : values)
    if (CIntField* field = Field(id)) field->SetLong(value, kDescriptorRefresh);
  if (CIntField* copies = Field(kCopiesField)) {
    SetLatentSub(copies);
    copies->SelectAll();
  }
}

TReplicate CDReplicate::GetData() const {
  TReplicate data;
  data.copies = FieldValue(Field(kCopiesField), 1, kMaxCopies, data.copies);
  data.h = FieldValue(Field(kHorizontalField), -kMaxStep, kMaxStep, data.h);
  data.v = FieldValue(Field(kVerticalField), -kMaxStep, kMaxStep, data.v);
  return data;
}

Boolean CDReplicate::HandleKeyPress(const EventRecord& keyEvent) {
  if (keyEvent.what == keyDown) {
    // When ClickButton returns false, the key goes on to the tests below and at last to the base
    // class.
    if (IsDefaultKey(keyEvent) && ClickButton(GetDefaultButton())) return true;
    if (IsCancelKey(keyEvent) && ClickButton(GetCancelButton())) return true;
    if (UInt8(keyEvent.message & charCodeMask) == kTabChar) {
      NextField((keyEvent.modifiers & shiftKey) != 0);
      return true;
    }
  }
  return C3DDialogBox::HandleKeyPress(keyEvent);
}

// Tab goes on to the next field (Shift+Tab back), its text selected for typing over.
void CDReplicate::NextField(bool back) {
  constexpr PaneIDT kOrder[] = {kCopiesField, kHorizontalField, kVerticalField};
  constexpr size_t kCount = std::size(kOrder);
  size_t at = 0;
  while (at < kCount && Field(kOrder[at]) != GetTarget()) ++at;
  // Adding kCount - 1 steps back without going below zero: from the first field, (0 + 2) % 3 is 2,
  // the last. If none of the three is the target, Tab starts at the first.
  const size_t next = at == kCount ? 0 : (at + (back ? kCount - 1 : 1)) % kCount;
  CIntField* field = Field(kOrder[next]);
  // If the current target will not give way, the selection stays where it is.
  if (!field || !SwitchTarget(field)) return;
  field->SelectAll();
}

MessageT DialogReplicateRun(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  DialogHandler handler(kReplicateLayout, document);
  auto* dialog = dynamic_cast<CDReplicate*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  dialog->SetData(TReplicate{});
  const MessageT message = handler.RunModal();
  if (message != msg_OK) return message;
  // Read while handler is still in scope, since the dialog was obtained from it.
  const TReplicate asked = dialog->GetData();
  document->Replicate(asked.h, asked.v, asked.copies);
  return message;
}
