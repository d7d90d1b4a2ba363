// The ZIP code editor. In a month-first database (the United States' forms) it takes digits
// and hyphens, puts the hyphen of a ZIP+4 code in by itself (123456789 becomes 12345-6789) and
// accepts 0, 5, 9 or 11 digits; elsewhere it takes any printing characters unchecked.
#pragma once
#include "addressbook/CQWEditText.h"

class CQWZipText : public CQWEditText {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWZipText;
  explicit CQWZipText(LayoutStream& stream) : CQWEditText(stream) {}

  SInt16 InputFilter(const EventRecord& keyEvent) override;
  Boolean Valid() override;

 protected:
  void UserChangedText() override;

 private:
  // The digits of the checked text.
  std::string Digits() const;
};
