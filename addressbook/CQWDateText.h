// The date editor: digits and at most two separators ("-", "/", ":"); a separator goes in by
// itself after the month (or day) and after the day (or month); the date is completed from
// today's date and checked in the database's date order when the editor is left.
#pragma once
#include "addressbook/CQWEditText.h"

class CQWDateText : public CQWEditText {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWDateText;
  explicit CQWDateText(LayoutStream& stream) : CQWEditText(stream) {}

  SInt16 InputFilter(const EventRecord& keyEvent) override;
  // True without a document or for no date; a valid date replaces the text completed.
  Boolean Valid() override;

 protected:
  void UserChangedText() override;
};
