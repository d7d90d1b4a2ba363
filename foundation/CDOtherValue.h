// The one-number "Other..." dialog (layout 2015): a prompt, a whole-number field and arrows
// that step the value between the record's minimum and maximum.
#pragma once
#include "foundation/DialogBoxes.h"
#include "foundation/OtherValueData.h"

class C3DCaption;
class CIntField;
class CVCtrlPalette;

constexpr ResIDT kOtherValueLayout = 2015;
constexpr MessageT msg_OtherArrows = FourCC("BtCn");

class CDOtherValue : public C3DDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDOtherValue;
  enum : PaneIDT { kOKButton = 1, kPromptCaption = 3, kValueField = 4, kArrows = 5 };

  explicit CDOtherValue(LayoutStream& stream);

  // Shows the record's title, prompt and value; the field takes the keys with its text selected.
  void SetData(const TData& data);
  void GetData(TData* data) const;

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void ShowValue();

  TData data_{};
  C3DCaption* prompt_ = nullptr;
  CIntField* field_ = nullptr;
  CVCtrlPalette* arrows_ = nullptr;
};

// Runs the dialog modally under `super` until OK (900) or Cancel (901); on OK the record gets
// the chosen value, kept within its minimum and maximum. 901 when the layout cannot be built.
MessageT DialogOtherValueRun(Commander* super, TData* data);
