/*
 * Helps the user type a date and checks it. InputFilter limits the keys, UserChangedText adds
 * separators as the digits arrive, and Valid completes the text and accepts or refuses it in the
 * document's date order.
 */
#include "addressbook/CQWDateText.h"

#include <algorithm>

#include "addressbook/QWBaseWindowDocument.h"
#include "database/BaseConfig.h"
#include "foundation/Alerts.h"
#include "foundation/Dates.h"
#include "platform/MacRoman.h"

namespace {
constexpr short kBadDateMessage = 4;

bool IsDateSeparator(char ch) { return ch == '-' || ch == '/' || ch == ':'; }
}  // namespace

SInt16 CQWDateText::InputFilter(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  if (!IsDateSeparator(char(ch))) return IntegerFilter(ch);
  const std::string& text = GetText();
  // A third separator is passed up instead of being typed.
  return std::count_if(text.begin(), text.end(), IsDateSeparator) < 2 ? keyStatus_Input
                                                                      : keyStatus_PassUp;
}

void CQWDateText::UserChangedText() {
  std::string text = GetText();
  const size_t separators = size_t(std::count_if(text.begin(), text.end(), IsDateSeparator));
  const size_t last = text.find_last_of("-/:");
  // 123 becomes 12/3, 12/345 becomes 12/34/5.
  if (separators == 0 && text.size() == 3) text.insert(2, 1, '/');
  // The second separator repeats the first: 12-345 becomes 12-34-5. The count was taken before the
  // insertion above, so one call adds at most one separator.
  if (separators == 1 && last != std::string::npos && text.size() - last - 1 == 3) {
    const char separator = text[last];
    text.insert(text.size() - 1, 1, separator);
  }
  ReplaceText(text);
  CQWEditText::UserChangedText();
}

Boolean CQWDateText::Valid() {
  if (!itsDoc || GetText().empty()) return true;
  const SInt8 order = SInt8(itsDoc->GetBaseData().dateFormat);
  Str255 date;
  StdToP(GetText(), date);
  // Completion comes before the checks, so a partly typed date is judged in its full form.
  FullStringDate(date, order);
  short day = 0, month = 0, year = 0;
  if (ValidStringDate(date) && StringDateToNumDate(date, &day, &month, &year, order) &&
      ValidDate(day, month, year)) {
    ReplaceText(PToStd(date));
    return true;
  }
  // A refused date leaves the text as typed, ready to be corrected.
  DoError(kDatabaseMessageList, kBadDateMessage, 0);
  return false;
}
