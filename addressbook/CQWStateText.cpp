/*
 * Capitalises state codes as they are typed and checks them against a fixed table. UserChangedText
 * rewrites the text before the base class hears of the change. Valid works on a copy, so neither
 * trimming nor capitals alter the field there.
 */
#include "addressbook/CQWStateText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "foundation/Alerts.h"

namespace {
constexpr short kBadStateMessage = 6;

// The United States Postal Service's two-letter codes: the 50 states, DC, and the territories
// and associated states AS, FM, GU, MH, MP, PR, PW and VI.
constexpr std::array<std::string_view, 59> kStateCodes = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA",
    "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ",
    "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT",
    "VA", "WA", "WV", "WI", "WY", "DC", "AS", "FM", "GU", "MH", "MP", "PR", "PW", "VI"};

std::string UpperCase(std::string text) {
  // The cast matters: toupper is undefined for negative values, which a plain char above 127 can
  // give.
  for (char& ch : text) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}
}  // namespace

bool CQWStateText::IsStateCode(const std::string& code) {
  return std::find(kStateCodes.begin(), kStateCodes.end(), code) != kStateCodes.end();
}

void CQWStateText::UserChangedText() {
  if (UsesMonthFirstRules()) {
    const std::string upper = UpperCase(CheckedText());
    // Only the checked part is raised and the rest is kept. With "caLifornia" and "ca" checked,
    // the result is "CA" plus "Lifornia"; the lengths match because capitals replace characters
    // one for one.
    ReplaceText(upper + GetText().substr(upper.size()));
  } else if (itsStandAlone) {
    ReplaceText(UpperCase(GetText()));
  }
  CQWEditText::UserChangedText();
}

Boolean CQWStateText::Valid() {
  if (!UsesMonthFirstRules()) return true;
  std::string text = CheckedText();
  // An empty field is valid, so the state may be left out.
  if (text.empty()) return true;
  if (text.size() > 4) text.resize(4);
  // Blanks go from the end inwards, so the order counts: "CA  " becomes "CA " and then "CA".
  if (text.size() == 4 && text[3] == ' ') text.resize(3);
  if (text.size() == 3 && text[2] == ' ') text.resize(2);
  if (text.size() == 2 && IsStateCode(UpperCase(text))) return true;
  DoError(kDatabaseMessageList, kBadStateMessage, 0);
  return false;
}
