/*
 * Runs a dialog in which the user types or steps one whole number. DialogOtherValueRun builds it,
 * SetData copies the caller's record into data_ and the panes, and GetData copies data_ back only
 * after OK. In between, arrow messages step data_.value and the OK message sets it from the field,
 * so the caller's record stays as it was on cancel.
 */
#include "foundation/CDOtherValue.h"

#include <algorithm>

#include "foundation/C3DCaption.h"
#include "foundation/CVCtrlPalette.h"
#include "foundation/NumericFields.h"
#include "framework/DialogHandler.h"
#include "platform/MacRoman.h"

CDOtherValue::CDOtherValue(LayoutStream& stream) : C3DDialogBox(stream) {}

void CDOtherValue::FinishCreateSelf() {
  C3DDialogBox::FinishCreateSelf();
  prompt_ = FindPane<C3DCaption>(kPromptCaption);
  field_ = FindPane<CIntField>(kValueField);
  arrows_ = FindPane<CVCtrlPalette>(kArrows);
  // Linked only when the link is missing, so the dialog does not add itself a second time to a
  // button it already listens to.
  if (auto* ok = FindPane<Broadcaster>(kOKButton); ok && !ok->HasListener(this))
    ok->AddListener(this);
  if (arrows_) arrows_->AddListener(this);
  if (field_) field_->SetSign(false);
}

namespace {

// A 32-byte slot holds at most 31 characters, whatever its length byte says.
void SlotText(const Str31 slot, Str255 out) {
  // A length byte of 200 becomes 31, which keeps the copy inside the slot; 31 or less is taken as
  // it is.
  out[0] = slot[0] < sizeof(Str31) ? slot[0] : sizeof(Str31) - 1;
  std::copy(slot + 1, slot + 1 + out[0], out + 1);
}

}  // namespace

void CDOtherValue::SetData(const TData& data) {
  data_ = data;
  Str255 text;
  SlotText(data_.title, text);
  SetDescriptor(text);
  SlotText(data_.prompt, text);
  if (prompt_) prompt_->SetDescriptor(text);
  if (!field_) return;
  field_->SetLong(data_.value, kDescriptorRefresh);
  SetLatentSub(field_);
  field_->SelectAll();
}

void CDOtherValue::GetData(TData* data) const { *data = data_; }

Boolean CDOtherValue::HandleKeyPress(const EventRecord& keyEvent) {
  if (keyEvent.what == keyDown) {
    // When ClickButton reports false, the key goes on to the base class instead of being
    // swallowed.
    if (IsDefaultKey(keyEvent) && ClickButton(GetDefaultButton())) return true;
    if (IsCancelKey(keyEvent) && ClickButton(GetCancelButton())) return true;
  }
  return C3DDialogBox::HandleKeyPress(keyEvent);
}

void CDOtherValue::ListenToMessage(MessageT message, void* param) {
  if (message == msg_OK) {
    // The typed text is read only here, so a number outside the range is brought within it before
    // the record is fetched. Without a field the last value stands.
    if (field_) data_.value = ClampOtherValue(data_, field_->GetValue());
  } else if (message == msg_OtherArrows) {
    SInt32 arrow = param ? *static_cast<SInt32*>(param) : 0;
    data_.value = StepOtherValue(data_, data_.value, arrow);
    ShowValue();
  } else {
    C3DDialogBox::ListenToMessage(message, param);
  }
}

void CDOtherValue::ShowValue() {
  if (!field_) return;
  Str255 text;
  StdToP(std::to_string(data_.value), text);
  field_->ParamSetDescriptor(text, kDescriptorDrawNow);
}

MessageT DialogOtherValueRun(Commander* super, TData* data) {
  DialogHandler handler(kOtherValueLayout, super);
  auto* dialog = dynamic_cast<CDOtherValue*>(handler.GetDialog());
  // A dialog that could not be built, or is of another class, counts as cancelled, and the record
  // is left alone.
  if (!dialog) return msg_Cancel;
  dialog->SetData(*data);
  MessageT message = handler.RunModal();
  if (message == msg_OK) dialog->GetData(data);
  return message;
}
