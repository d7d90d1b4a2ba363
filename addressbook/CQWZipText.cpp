/*
 * Filters, hyphenates and checks ZIP codes by counting digits alone, so hyphens already typed
 * never affect the result.
 */
#include "addressbook/CQWZipText.h"

#include "foundation/Alerts.h"

namespace {
constexpr short kBadZipMessage = 5;
}  // namespace

SInt16 CQWZipText::InputFilter(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  // Let through ahead of the filters, because IntegerFilter refuses a hyphen.
  if (ch == '-') return keyStatus_Input;
  return UsesMonthFirstRules() ? IntegerFilter(ch) : PrintingCharFilter(ch);
}

std::string CQWZipText::Digits() const {
  std::string digits;
  for (char ch : CheckedText())
    if (ch >= '0' && ch <= '9') digits += ch;
  return digits;
}

void CQWZipText::UserChangedText() {
  const std::string digits = Digits();
  // Other counts are left as typed, so six digits stay untouched while the code grows; eleven
  // digits, 12345678901, become 12345-678901.
  if (UsesMonthFirstRules() && (digits.size() == 5 || digits.size() == 9 || digits.size() == 11))
    ReplaceText(digits.size() == 5 ? digits : digits.substr(0, 5) + "-" + digits.substr(5));
  CQWEditText::UserChangedText();
}

Boolean CQWZipText::Valid() {
  if (!UsesMonthFirstRules()) return true;
  const size_t n = Digits().size();
  if (n == 0 || n == 5 || n == 9 || n == 11) return true;
  DoError(kDatabaseMessageList, kBadZipMessage, 0);
  return false;
}
