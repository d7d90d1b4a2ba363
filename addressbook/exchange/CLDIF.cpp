/*
 * Turns a record into an LDIF entry and an entry back into a record, with one table of attribute
 * names serving both ways. Writing goes from prepareTags, which builds the distinguished name and
 * the name and value pairs, to writeTag, which picks plain text or Base64 and folds the line.
 * Reading parses the whole entry before it takes anything, since a late line can change how
 * earlier bytes are decoded. The first name is settled last, because it may depend on the last
 * name.
 */
#include "addressbook/exchange/CLDIF.h"

#include <algorithm>
#include <array>
#include <map>

#include "addressbook/exchange/CBase64.h"
#include "addressbook/exchange/ExchangeText.h"
#include "platform/MacRoman.h"

namespace {

constexpr size_t kFoldColumns = 76;
constexpr size_t kCategoryBitsCount = 14;

// prepareTags walks this table in order, so the order here is the order of the lines in a written
// entry.
constexpr TLDIFAttribute kAttributes[] = {
    {kFieldDate, "date", kTagPlain},
    {kFieldSalutation, "salutation", kTagText},
    {kFieldFirstName, "cn", kTagText},
    {kFieldLastName, "sn", kTagText},
    {kFieldTitle, "title", kTagText},
    {kFieldCompany, "o", kTagText},
    {kFieldStreet, "streetAddress", kTagText},
    {kFieldCity, "location", kTagText},
    {kFieldState, "st", kTagText},
    {kFieldZipCode, "postalCode", kTagText},
    {kFieldCountry, "c", kTagText},
    {kFieldPhoneHome, "homePhone", kTagText},
    {kFieldPhoneWork, "workPhone", kTagText},
    {kFieldPhoneMobile, "mobilePhone", kTagText},
    {kFieldPhoneFax, "faxNumber", kTagText},
    {kFieldWWW, "url", kTagText},
    {kFieldEMail, "email", kTagText},
    {kFieldImagePath, "xjpegphotopath", kTagText},
    {kFieldUser1, "xuserfield1", kTagText},
    {kFieldUser1 + 1, "xuserfield2", kTagText},
    {kFieldUser1 + 2, "xuserfield3", kTagText},
    {kFieldUser1 + 3, "xuserfield4", kTagText},
    {kFieldUser1 + 4, "xuserfield5", kTagText},
    {kFieldUser6, "xuserfield6", kTagText},
    {kFieldNote, "xtext", kTagText},
    {kFieldImage, "jpegphoto", kTagBinary},
    {kFieldDeliveryPoint, "xdeliverypoint", kTagPlain},
    {kFieldCategories, "xcategories", kTagPlain},
};

// Names other programs (RFC 2849's examples, the standard person classes) and the old form
// give some fields.
constexpr TLDIFAttribute kReadAliases[] = {
    {kFieldCity, "l", kTagText},
    {kFieldStreet, "street", kTagText},
    {kFieldPhoneWork, "telephoneNumber", kTagText},
    {kFieldPhoneMobile, "mobile", kTagText},
    {kFieldPhoneFax, "facsimileTelephoneNumber", kTagText},
    {kFieldEMail, "mail", kTagText},
    {kFieldNote, "Note", kTagText},
    {kFieldNote, "description", kTagText},
};

constexpr std::string_view kCategoryAttribute = "category";
constexpr std::string_view kGivenName = "givenName";
constexpr std::string_view kUnnamedUserField = "..........";

// RFC 2849's SAFE-STRING, and no space at its end.
bool IsSafeString(std::string_view v) {
  if (v.empty()) return true;
  auto first = (unsigned char)v[0];
  // A leading ':' or '<' would be read as the Base64 or URL mark, and ParseLine strips leading
  // spaces, so such values go as Base64.
  if (first == ' ' || first == ':' || first == '<' || v.back() == ' ') return false;
  return std::all_of(v.begin(), v.end(), [](char c) {
    auto b = (unsigned char)c;
    return b != 0 && b != '\n' && b != '\r' && b < 0x80;
  });
}

void AppendFoldedLine(std::string& out, std::string_view line) {
  // The space that opens a continuation counts towards its 76 columns, which leaves room for 75
  // characters: a line of 160 goes out as 76, 75 and 9. The cut is by bytes and splits no
  // character, because writeTag passes values in ASCII only, as safe strings or Base64.
  size_t limit = kFoldColumns;
  while (line.size() > limit) {
    out.append(line.substr(0, limit));
    out += "\r\n ";
    line.remove_prefix(limit);
    limit = kFoldColumns - 1;
  }
  out.append(line);
  out += "\r\n";
}

std::string PersonName(const TExchangeRecord& r) {
  std::string full = r[kFieldFirstName];
  if (!full.empty() && !r[kFieldLastName].empty()) full += ' ';
  return full + r[kFieldLastName];
}

// Gives "cn=Ann,o=Books", or just the part that is not empty. With neither name nor company the
// row number stands in, as in "cn=12".
std::string DistinguishedName(const TExchangeRecord& r, SInt32 row) {
  std::string name = PersonName(r), company = r[kFieldCompany];
  std::string dn;
  if (!name.empty()) dn = "cn=" + CLDIF::EscapeDNValue(TextToFile(name));
  if (!company.empty())
    dn += (dn.empty() ? "o=" : ",o=") + CLDIF::EscapeDNValue(TextToFile(company));
  return dn.empty() ? "cn=" + std::to_string(row) : dn;
}

// --- Reading ---

struct Attribute {
  std::string type;
  std::vector<std::string> options;
  std::string value;
  bool url = false;
};

// "type;options: value", "...:: Base64" or "...:< URL". False for a damaged Base64 value; a
// line without a type is left out.
bool ParseLine(std::string_view line, Attribute& a, bool* skip) {
  // The first colon ends the description. "mail;lang-en: x" gives the type "mail", the option
  // "lang-en" and the value "x"; a second colon right after the first marks Base64, a "<" a URL.
  size_t colon = line.find(':');
  *skip = colon == std::string_view::npos || colon == 0;
  if (*skip) return true;
  std::string_view description = line.substr(0, colon), rest = line.substr(colon + 1);
  size_t semi = description.find(';');
  a.type = std::string(Trim(description.substr(0, semi)));
  while (semi != std::string_view::npos) {
    description.remove_prefix(semi + 1);
    semi = description.find(';');
    a.options.emplace_back(description.substr(0, semi));
  }
  if (!rest.empty() && rest[0] == ':') return CBase64::Decode(rest.substr(1), &a.value);
  a.url = !rest.empty() && rest[0] == '<';
  if (a.url) rest.remove_prefix(1);
  while (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
  a.value = rest;
  return true;
}

class EntryReader {
 public:
  EntryReader(const TExchangeContext& context, TExchangeRecord& record)
      : context_(context), record_(record) {}
  bool Read(const std::vector<std::string>& lines);

 private:
  SInt32 FieldOf(const Attribute& a) const;
  std::string Text(const std::string& bytes) const {
    return TextFromFile(bytes, oldForm_ ? ECharset::macRoman : ECharset::unknown);
  }
  void Take(const Attribute& a);
  void TakeOldCategories(const Attribute& a);
  void TakeNames();

  const TExchangeContext& context_;
  TExchangeRecord& record_;
  bool oldForm_ = false;
  std::string commonName_, givenName_;
  bool haveGivenName_ = false, haveCommonName_ = false;
};

SInt32 FieldIn(std::string_view type, std::span<const TLDIFAttribute> table) {
  for (const TLDIFAttribute& a : table)
    if (EqualNoCase(type, a.attribute)) return a.fieldID;
  return 0;
}

SInt32 EntryReader::FieldOf(const Attribute& a) const {
  if (SInt32 id = FieldIn(a.type, CLDIF::name2Tag())) return id;
  if (SInt32 id = FieldIn(a.type, kReadAliases)) return id;
  // The names the user gave the user fields come last, so a written name or an alias wins over
  // them. The type is decoded for this comparison because in the old form it can hold Mac Roman
  // characters.
  for (size_t k = 0; k < context_.userFieldNames.size(); ++k) {
    const std::string& name = context_.userFieldNames[k];
    if (!name.empty() && name != kUnnamedUserField && EqualNoCase(Text(a.type), name))
      return kFieldUser1 + SInt32(k);
  }
  return 0;
}

bool EntryReader::Read(const std::vector<std::string>& lines) {
  std::vector<Attribute> attributes;
  for (size_t i = 1; i < lines.size(); ++i) {
    Attribute a;
    bool skip = false;
    // Nothing has been taken yet, so a refused entry leaves the record as empty as ParseEntry made
    // it.
    if (!ParseLine(lines[i], a, &skip)) return false;
    if (skip) continue;
    if (EqualNoCase(a.type, "changetype") && !EqualNoCase(a.value, "add")) return false;
    // Options on "xcategories" mark the old form, whose text is Mac Roman. The mark may stand on
    // any line, so it must be found before the first Take.
    if (EqualNoCase(a.type, "xcategories") && !a.options.empty()) oldForm_ = true;
    attributes.push_back(std::move(a));
  }
  // A value without options (a language tag, say) goes before one with them.
  std::stable_partition(attributes.begin(), attributes.end(), [](const Attribute& a) {
    // The option "binary" does not count, so "jpegphoto;binary" stays in the front group. The
    // order decides, since Take lets an earlier value stand.
    return std::all_of(a.options.begin(), a.options.end(),
                       [](const std::string& o) { return EqualNoCase(o, "binary"); });
  });
  for (const Attribute& a : attributes) Take(a);
  TakeNames();
  return true;
}

void EntryReader::Take(const Attribute& a) {
  if (a.url) return;  // the value lies elsewhere; nothing is fetched
  if (EqualNoCase(a.type, kCategoryAttribute)) {
    std::string name(Trim(Text(a.value)));
    if (!name.empty()) record_.categories.push_back(name);
    return;
  }
  if (EqualNoCase(a.type, kGivenName)) {
    if (!haveGivenName_) givenName_ = Text(a.value);
    haveGivenName_ = true;
    return;
  }
  SInt32 field = FieldOf(a);
  if (field == kFieldFirstName) {
    // The common name is held back, because the last name to cut from it may come in a later line.
    if (!haveCommonName_) commonName_ = Text(a.value);
    haveCommonName_ = true;
    return;
  }
  // An unknown attribute gives 0 and is ignored. The first value that is not empty stays; later
  // ones for the same field are dropped.
  if (!field || !record_[field].empty()) return;
  if (field == kFieldImage) {
    record_[field] = a.value;
  } else if (field == kFieldDate) {
    record_[field] = PackedDateFromFile(a.value, context_.dateOrder);
  } else if (field == kFieldCategories) {
    std::string_view bits = Trim(a.value);
    // Anything but exactly 14 digits of 0 and 1 leaves the field empty, and TakeOldCategories then
    // adds nothing.
    if (bits.size() == kCategoryBitsCount &&
        std::all_of(bits.begin(), bits.end(), [](char c) { return c == '0' || c == '1'; }))
      record_[field] = bits;
    TakeOldCategories(a);
  } else {
    record_[field] = Text(a.value);
  }
}

// The old form named the database's 14 categories as the options of "xcategories".
void EntryReader::TakeOldCategories(const Attribute& a) {
  // Option i names bit i. With the bits "10100000000000" and the options "Friends" and "Work", bit
  // 0 adds "Friends" and bit 2, which has no option, adds "Category 3".
  const std::string& bits = record_[kFieldCategories];
  if (a.options.empty() || bits.empty()) return;
  for (size_t i = 0; i < kCategoryBitsCount; ++i) {
    if (bits[i] != '1') continue;
    std::string name = i < a.options.size() ? std::string(Trim(Text(a.options[i]))) : std::string();
    record_.categories.push_back(name.empty() ? "Category " + std::to_string(i + 1) : name);
  }
}

// The first name is the given name, else the common name without the last name at its end.
void EntryReader::TakeNames() {
  if (haveGivenName_) {
    record_[kFieldFirstName] = givenName_;
    return;
  }
  // With the last name "Lee", "Ann Lee" becomes "Ann" and "Lee" becomes empty, while "McLee" stays
  // whole because no space stands before the match. The comparison minds case. This undoes
  // PersonName, which prepareTags writes as "cn".
  std::string_view cn = Trim(commonName_), last = Trim(record_[kFieldLastName]);
  if (!last.empty() && cn.size() >= last.size() && cn.substr(cn.size() - last.size()) == last &&
      (cn.size() == last.size() || cn[cn.size() - last.size() - 1] == ' '))
    cn = Trim(cn.substr(0, cn.size() - last.size()));
  record_[kFieldFirstName] = cn;
}

}  // namespace

std::span<const TLDIFAttribute> CLDIF::name2Tag() { return kAttributes; }

void CLDIF::WriteHeader(std::string& out) { out += "version: 1\r\n\r\n"; }

std::vector<TLDIFTag> CLDIF::prepareTags(const TExchangeRecord& r, SInt32 row) {
  std::vector<TLDIFTag> tags;
  tags.push_back({"dn", DistinguishedName(r, row), kTagText});
  for (const TLDIFAttribute& a : kAttributes) {
    // The attribute "cn" carries the whole person name, not just the first name; TakeNames cuts
    // the last name off again on reading.
    std::string value = a.fieldID == kFieldFirstName ? PersonName(r) : r[a.fieldID];
    std::string name = a.attribute;
    if (a.mode == kTagBinary)
      name += ";binary";
    else if (a.fieldID != kFieldCategories)
      value = TextToFile(value);
    if (!value.empty()) tags.push_back({name, value, a.mode});
    if (a.fieldID == kFieldCategories)  // the names, which a reader takes before the bits
      for (const std::string& category : r.categories)
        tags.push_back({std::string(kCategoryAttribute), TextToFile(category), kTagText});
  }
  return tags;
}

void CLDIF::writeTag(const TLDIFTag& tag, std::string& out) {
  if (tag.mode != kTagBinary && IsSafeString(tag.value))
    AppendFoldedLine(out, tag.name + ": " + tag.value);
  else
    AppendFoldedLine(out, tag.name + ":: " + CBase64::Encode(tag.value));
}

void CLDIF::WriteRecord(const TExchangeRecord& record, SInt32 row, std::string& out) {
  for (const TLDIFTag& tag : prepareTags(record, row)) writeTag(tag, out);
  out += "\r\n";
}

std::string CLDIF::EscapeDNValue(std::string_view v) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    auto c = (unsigned char)v[i];
    bool edge = (i == 0 && (c == ' ' || c == '#')) || (i + 1 == v.size() && c == ' ');
    // Control characters become a backslash and two hex digits, so a line feed gives "\0A". Bytes
    // from 0x80 up pass as they are, which keeps UTF-8 whole.
    if (c < 0x20 || c == 0x7F) {
      out += '\\';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      if (edge || std::string_view("\"+,;<>\\=").find(char(c)) != std::string_view::npos)
        out += '\\';
      out += char(c);
    }
  }
  return out;
}

bool CLDIF::ParseEntry(const std::vector<std::string>& lines, const TExchangeContext& context,
                       TExchangeRecord& record) {
  // Clears what an earlier entry left, since Take fills only empty fields and adds to the
  // categories.
  record = TExchangeRecord();
  return EntryReader(context, record).Read(lines);
}
