#include "addressbook/exchange/CExportText.h"

#include <algorithm>
#include <string_view>

#include "addressbook/exchange/UFileRecord.h"
#include "database/BaseConfig.h"
#include "foundation/Dates.h"
#include "platform/MacRoman.h"

namespace {

constexpr std::string_view kNoCategories = "00000000000000";
static_assert(kNoCategories.size() == size_t(kCategoryCount));

// The stored value the export starts from, in Mac Roman: the Date in `dateOrder` (held in
// `shown`), the categories as 14 '0'/'1', nothing for the picture, no trailing zero bytes.
std::string_view StoredValue(const TExchangeRecord& record, SInt32 fieldID, SInt32 dateOrder,
                             std::string& shown) {
  std::string_view value;
  if (fieldID == kFieldDate) {
    const std::string& packed = record[fieldID];
    Str255 date;
    shown.clear();
    if (!packed.empty())
      shown = DateToStringDate(date, packed.c_str(), SInt8(dateOrder)) ? PToStd(date) : packed;
    value = shown;
  } else if (fieldID == kFieldCategories) {
    value = record[fieldID].empty() ? kNoCategories : std::string_view(record[fieldID]);
  } else if (fieldID != kFieldImage) {
    value = record[fieldID];
  }
  while (!value.empty() && value.back() == '\0') value.remove_suffix(1);  // old notes kept it
  return value;
}

bool IsLineBreakOrTab(char c) { return c == '\r' || c == '\n' || c == '\t'; }

// Appends one value as the file holds it: UTF-8, line breaks and tabs as spaces, and quoted
// (its quotes doubled) when `always` or when it holds a quote or the separator.
void AppendValue(std::string& out, std::string_view macRoman, char separator, bool always) {
  const size_t start = out.size();
  AppendMacRomanAsUtf8(out, macRoman);  // no UTF-8 sequence holds an ASCII byte
  bool quote = always;
  for (size_t i = start; i < out.size(); ++i) {
    char& c = out[i];
    if (IsLineBreakOrTab(c)) c = ' ';
    quote = quote || c == '"' || c == separator;
  }
  if (!quote) return;
  const std::string value = out.substr(start);
  out.resize(start);
  out += '"';
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string CExportText::CleanValue(const TExchangeRecord& record, SInt32 fieldID,
                                    SInt32 dateOrder) {
  std::string shown;
  std::string value(StoredValue(record, fieldID, dateOrder, shown));
  std::replace_if(value.begin(), value.end(), IsLineBreakOrTab, ' ');
  return value;
}

void CExportText::WriteRecord(const TExchangeRecord& record, SInt32, std::string& out) {
  short number =
      itsContext.textSeparator >= 0 && itsContext.textSeparator < 6 ? itsContext.textSeparator : 0;
  char separator = UFileRecord::kDelemiterSymbol[number];
  bool first = true;
  std::string shown;
  for (SInt32 id : itsContext.textFields) {
    if (id < 1 || id > kBaseFieldCount) continue;
    if (!first) out += separator;
    first = false;
    AppendValue(out, StoredValue(record, id, itsContext.dateOrder, shown), separator,
                number == UFileRecord::kQuotedComma);
  }
  out += '\n';
}
