#include "addressbook/exchange/CExportText.h"

#include "addressbook/exchange/UFileRecord.h"
#include "database/BaseConfig.h"
#include "foundation/Dates.h"
#include "platform/MacRoman.h"

namespace {

std::string DateInOrder(const std::string& packed, SInt32 dateOrder) {
  if (packed.empty()) return {};
  Str255 shown;
  if (!DateToStringDate(shown, packed.c_str(), SInt8(dateOrder))) return packed;
  return PToStd(shown);
}

void AppendQuoted(std::string& out, std::string_view value) {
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
  std::string value;
  if (fieldID == kFieldDate)
    value = DateInOrder(record[fieldID], dateOrder);
  else if (fieldID == kFieldCategories)
    value = record[fieldID].empty() ? std::string(size_t(kCategoryCount), '0') : record[fieldID];
  else if (fieldID != kFieldImage)
    value = record[fieldID];
  while (!value.empty() && value.back() == '\0') value.pop_back();  // old notes kept their zero
  for (char& c : value)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return value;
}

void CExportText::WriteRecord(const TExchangeRecord& record, SInt32, std::string& out) {
  short number = itsContext.textSeparator >= 0 && itsContext.textSeparator < 6
                     ? itsContext.textSeparator
                     : 0;
  char separator = UFileRecord::kDelemiterSymbol[number];
  bool first = true;
  for (SInt32 id : itsContext.textFields) {
    if (id < 1 || id > kBaseFieldCount) continue;
    if (!first) out += separator;
    first = false;
    std::string value = MacRomanToUtf8(CleanValue(record, id, itsContext.dateOrder));
    if (number == UFileRecord::kQuotedComma || value.find_first_of("\"\r\n") != std::string::npos ||
        value.find(separator) != std::string::npos)
      AppendQuoted(out, value);
    else
      out += value;
  }
  out += '\n';
}
