// The edit field of the spelling dialog: the up and down arrows move through the suggestion
// list ('EdUA', 'EdDA'); letters, '-', '.' and the typographic apostrophe are typed; other keys
// go on to the dialog, whose Return and Escape work its buttons.
#pragma once
#include "foundation/EditFields.h"
#include "foundation/NumericKeys.h"

constexpr MessageT msg_EditUpArrow = FourCC("EdUA");
constexpr MessageT msg_EditDownArrow = FourCC("EdDA");

class CSpellEdit : public C3DEditField {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CSpellEdit;
  explicit CSpellEdit(LayoutStream& stream) : C3DEditField(stream) {}

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  // How the field takes a key.
  static KeyClass InputFilter(const EventRecord& keyEvent);
};
