/*
 * Turns vCard text into database records in two stages. Construction splits each card into
 * unfolded lines and gathers the category names of all cards into one sorted list; the public
 * methods then only read that data. GetRecordData copies one card's lines, thins its addresses and
 * e-mails to one each, runs the vCard reader over the result and maps the fields. Category marks
 * depend on the names the caller passes in, so for them to follow the groups, the names must first
 * be filled by GetUserCategories.
 */
#include "addressbook/exchange/CImportAddressBook.h"

#include <algorithm>

#include "addressbook/exchange/CVCard.h"
#include "addressbook/exchange/ExchangeText.h"
#include "platform/MacRoman.h"
#include "platform/SystemContacts.h"

namespace {

// A property line's name (without group) and its TYPE values, upper case.
struct LineHead {
  std::string name;
  std::vector<std::string> types;
  std::string value;

  bool Has(std::string_view type) const {
    return std::find(types.begin(), types.end(), type) != types.end();
  }
};

// Splits at the first colon: "item1.ADR;TYPE=WORK,PREF:x" gives the name ADR, the types WORK and
// PREF and the value x. Without a colon the value stays empty.
LineHead HeadOf(std::string_view line) {
  LineHead head;
  size_t colon = line.find(':');
  std::string_view params = line.substr(0, colon);
  if (colon != std::string_view::npos) head.value = std::string(line.substr(colon + 1));
  size_t semicolon = params.find(';');
  std::string_view name = params.substr(0, semicolon);
  if (size_t dot = name.find('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
  head.name = UpperCase(std::string(name));
  while (semicolon != std::string_view::npos) {
    params.remove_prefix(semicolon + 1);
    semicolon = params.find(';');
    std::string_view param = params.substr(0, semicolon);
    // A parameter without "TYPE=" goes into the types as it stands, so the bare form "ADR;WORK:"
    // also answers to Has("WORK").
    if (StartsWithNoCase(param, "TYPE=")) param.remove_prefix(5);
    for (size_t at = 0; at <= param.size();) {
      size_t comma = std::min(param.find(',', at), param.size());
      head.types.push_back(UpperCase(std::string(Trim(param.substr(at, comma - at)))));
      at = comma + 1;
    }
  }
  return head;
}

// The lines of a card between BEGIN and END, continuation lines joined.
std::vector<std::string> CardLines(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // CR LF counts as one break. At the end of the text this lands one past it, which ends the
    // loop.
    at = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    // The leading blank only marks the continuation and is dropped. A blank-led line with nothing
    // before it is kept as a line of its own.
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !lines.empty())
      lines.back() += line.substr(1);
    else if (!line.empty())
      lines.emplace_back(line);
  }
  auto isLine = [](const std::string& l, std::string_view word) { return EqualNoCase(Trim(l), word); };
  if (!lines.empty() && isLine(lines.front(), "BEGIN:VCARD")) lines.erase(lines.begin());
  if (!lines.empty() && isLine(lines.back(), "END:VCARD")) lines.pop_back();
  return lines;
}

// Of the lines of a property, the one labelled `label`, else the primary (PREF) one, else the
// first; the card keeps only that one.
void KeepLabelled(std::vector<std::string>& lines, std::string_view property,
                  std::string_view label) {
  const std::string* labelled = nullptr;
  const std::string* primary = nullptr;
  const std::string* first = nullptr;
  for (const std::string& line : lines) {
    LineHead head = HeadOf(line);
    if (head.name != property) continue;
    if (!first) first = &line;
    if (!primary && head.Has("PREF")) primary = &line;
    if (!labelled && head.Has(label)) labelled = &line;
  }
  const std::string* kept = labelled ? labelled : primary ? primary : first;
  if (!kept) return;
  // Copied before the erase, because `kept` points into the vector being changed. The kept line
  // ends up last, so the order of lines is not preserved.
  std::string keep = *kept;
  std::erase_if(lines, [&](const std::string& line) { return HeadOf(line).name == property; });
  lines.push_back(keep);
}

std::string Plain(std::string_view macRoman) {
  std::string out(macRoman);
  for (char& c : out) c = char(MacRomanBaseLetter(UInt8(c)));
  return out;
}

std::string PlainUpper(std::string_view macRoman) {
  std::string out = Plain(macRoman);
  for (char& c : out) c = char(MacRomanUpper(UInt8(c)));
  return out;
}

// Only these fields are taken over from the parsed card; whatever else the reader filled is left
// behind.
constexpr SInt32 kMappedFields[] = {
    kFieldDate,     kFieldFirstName, kFieldLastName,  kFieldTitle,       kFieldCompany,
    kFieldStreet,   kFieldCity,      kFieldState,     kFieldZipCode,     kFieldCountry,
    kFieldPhoneHome, kFieldPhoneWork, kFieldPhoneMobile, kFieldPhoneFax, kFieldWWW,
    kFieldEMail};

}  // namespace

CImportAddressBook::CImportAddressBook() {
  std::vector<std::string> cards;
  // Groups can be collected only after the cards are split, so ReadGroups comes last in both
  // constructors.
  itsAvailable = ReadSystemContacts(&cards) == ESystemContacts::read;
  for (const std::string& card : cards) itsCards.push_back(CardLines(card));
  ReadGroups();
}

CImportAddressBook::CImportAddressBook(std::vector<std::string> cards) {
  for (const std::string& card : cards) itsCards.push_back(CardLines(card));
  ReadGroups();
}

void CImportAddressBook::ReadGroups() {
  TExchangeRecord record;
  for (const std::vector<std::string>& card : itsCards) {
    std::vector<std::string> categories;
    for (const std::string& line : card)
      if (HeadOf(line).name == "CATEGORIES") categories.push_back(line);
    // The reader gets the CATEGORIES lines alone, since nothing else of the card is needed for the
    // group list.
    CVCard::ParseVCard(categories, TExchangeContext(), record);
    for (std::string& name : record.categories) {
      if (name.empty()) continue;
      // Cut before the search for duplicates, so two long names that differ only past the limit
      // become one group. The comparison is exact: "Work" and "work" stay two groups.
      name.resize(std::min(name.size(), kCategoryNameMax));
      if (std::find(itsGroups.begin(), itsGroups.end(), name) == itsGroups.end())
        itsGroups.push_back(name);
    }
  }
  std::sort(itsGroups.begin(), itsGroups.end(), [](const std::string& a, const std::string& b) {
    // Sorts without regard to case or accents; names equal in that sense fall back to their exact
    // bytes, which keeps the order definite.
    std::string pa = PlainUpper(a), pb = PlainUpper(b);
    return pa != pb ? pa < pb : a < b;
  });
}

void CImportAddressBook::GetUserCategories(
    std::array<PSlot<32>, kCategoryCount>& categoryNames) const {
  for (size_t k = 0; k < itsGroups.size() && k < size_t(kCategoryCount); ++k)
    StdToP(itsGroups[k], categoryNames[k].data(), categoryNames[k].size());
}

void CImportAddressBook::GetRecordData(SInt32 index,
                                       const std::array<PSlot<32>, kCategoryCount>& categoryNames,
                                       TExchangeRecord& record) const {
  record = TExchangeRecord();
  // An index out of range leaves the record empty.
  if (index < 0 || index >= GetRecordCount()) return;
  // A copy, because KeepLabelled removes lines and the stored card must stay whole for later
  // calls.
  std::vector<std::string> lines = itsCards[size_t(index)];
  KeepLabelled(lines, "ADR", "WORK");
  KeepLabelled(lines, "EMAIL", "WORK");
  TExchangeRecord card;
  CVCard::ParseVCard(lines, TExchangeContext(), card);
  for (SInt32 id : kMappedFields) record[id] = card[id];
  record[kFieldDate].clear();
  // The date the card reader gave was cleared above; only a REV line sets one here, and the last
  // such line wins.
  for (const std::string& line : lines) {
    LineHead head = HeadOf(line);
    if (head.name == "REV") record[kFieldDate] = PackedDateFromFile(head.value, 0);
  }
  std::string bits(size_t(kCategoryCount), '0');
  for (const std::string& group : card.categories) {
    // Cut to the same length as the category names, otherwise a long group would never match the
    // name made from it.
    std::string name = Plain(group.substr(0, kCategoryNameMax));
    // No early exit: if two categories bear the name, both are set. A match with the third alone
    // gives "00100000000000".
    for (size_t j = 0; j < size_t(kCategoryCount); ++j)
      if (!name.empty() && Plain(PToStd(categoryNames[j].data())) == name) bits[j] = '1';
  }
  record[kFieldCategories] = bits;
}
