// The state code editor. In a month-first database it shows what is typed in capitals and
// accepts only the two-letter postal codes of the United States' states, the District of
// Columbia and the territories (trailing blanks allowed); elsewhere it leaves the text alone.
#pragma once
#include "addressbook/CQWEditText.h"

class CQWStateText : public CQWEditText {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWStateText;
  explicit CQWStateText(LayoutStream& stream) : CQWEditText(stream) {}

  Boolean Valid() override;
  // One of the 59 postal codes (upper case).
  static bool IsStateCode(const std::string& code);

 protected:
  void UserChangedText() override;
};
