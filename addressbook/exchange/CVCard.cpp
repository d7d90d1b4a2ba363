/*
 * Reads one vCard into a record and writes a record as a vCard 3.0. Reading unfolds the lines,
 * splits each into a Property, looks through all of them for signs of the old form, and only then
 * takes the values, because that finding decides the character set. Values made of parts are split
 * while still encoded and escaped, and each part is decoded afterwards, so an encoded or escaped
 * separator stays inside its part. Writing works the other way round, from Mac Roman text to
 * escaped UTF-8 and folded lines.
 */
#include "addressbook/exchange/CVCard.h"

#include <algorithm>

#include "addressbook/exchange/CBase64.h"
#include "addressbook/exchange/ExchangeText.h"
#include "addressbook/exchange/Z_CQuoted.h"
#include "platform/MacRoman.h"

namespace {

constexpr size_t kFoldOctets = 75;
constexpr size_t kOldCategoryBits = 14;

// One content line: [group.]name;params:value.
struct Property {
  std::string name;                     // upper case, without its group
  // Kept in their order, empty ones included, because TakeCategories finds a category's name by
  // its position here.
  std::vector<std::string> bareParams;  // parameters without "=", as written
  std::vector<std::string> types;       // upper case, from TYPE lists and bare parameters
  std::string encoding;                 // upper case
  ECharset charset = ECharset::unknown;
  std::string valueType;  // upper case
  std::string value;      // as written
};

bool HasType(const Property& p, std::string_view type) {
  return std::find(p.types.begin(), p.types.end(), type) != p.types.end();
}

bool IsBase64(const Property& p) { return p.encoding == "B" || p.encoding == "BASE64"; }
bool IsQuotedPrintable(const Property& p) { return p.encoding == "QUOTED-PRINTABLE"; }

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

// Pieces of `s` between the separators that stand outside double quotes.
std::vector<std::string_view> SplitOutsideQuotes(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quoted = !quoted;
    if (s[i] == separator && !quoted) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last piece is added even when empty, so the result has at least one and ParseProperty may
  // use head[0].
  parts.push_back(s.substr(start));
  return parts;
}

// Pieces of a value between separators that no backslash escapes.
std::vector<std::string_view> SplitEscaped(std::string_view s, std::string_view separators) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\') {
      // Skips the escaped character, so "a\;b;c" splits into "a\;b" and "c"; the backslash stays
      // for Unescape.
      ++i;
    } else if (separators.find(s[i]) != std::string_view::npos) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(s.substr(start));
  return parts;
}

void AddBareParam(Property& p, std::string_view param) {
  // The word is kept here even when it names an encoding, so that the positions of later ones do
  // not shift.
  p.bareParams.emplace_back(param);
  std::string word = UpperCase(Trim(param));
  if (word == "QUOTED-PRINTABLE" || word == "BASE64" || word == "8BIT" || word == "7BIT")
    p.encoding = word;
  else if (!word.empty())
    p.types.push_back(word);
}

void AddParam(Property& p, std::string_view param) {
  size_t eq = param.find('=');
  if (eq == std::string_view::npos) return AddBareParam(p, param);
  std::string key = UpperCase(Trim(param.substr(0, eq)));
  std::string_view value = Unquote(param.substr(eq + 1));
  if (key == "TYPE") {
    // Types are stored in upper case, so HasType must be asked in upper case: "TYPE=work,voice"
    // adds WORK and VOICE.
    for (std::string_view t : SplitOutsideQuotes(value, ','))
      if (!Trim(Unquote(t)).empty()) p.types.push_back(UpperCase(Trim(Unquote(t))));
  } else if (key == "ENCODING") {
    p.encoding = UpperCase(value);
  } else if (key == "CHARSET") {
    p.charset = CharsetNamed(value);
  } else if (key == "VALUE") {
    p.valueType = UpperCase(value);
  }
}

bool ParseProperty(std::string_view line, Property& p) {
  bool quoted = false;
  size_t colon = std::string_view::npos;
  // A colon inside quotes belongs to a parameter, so the first one outside them ends the head.
  for (size_t i = 0; i < line.size() && colon == std::string_view::npos; ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ':' && !quoted) colon = i;
  }
  if (colon == std::string_view::npos) return false;
  std::vector<std::string_view> head = SplitOutsideQuotes(line.substr(0, colon), ';');
  std::string_view name = Trim(head[0]);
  // The group is cut off: "item1.TEL" is read as TEL.
  if (size_t dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
  p.name = UpperCase(name);
  for (size_t k = 1; k < head.size(); ++k) AddParam(p, head[k]);
  p.value = line.substr(colon + 1);
  return !p.name.empty();
}

// Whether a line's head (before its first ':') asks for quoted-printable.
bool HeadIsQuotedPrintable(std::string_view line) {
  return UpperCase(line.substr(0, line.find(':'))).find("QUOTED-PRINTABLE") != std::string::npos;
}

// Content lines from the file's lines: a line that begins with a space or a tab goes on the
// one before, without that character; a quoted-printable line that ends in "=" goes on with the
// next line (a space that begins it is the old form's fold and is dropped).
std::vector<std::string> Unfold(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool softBreak = false;
  for (const std::string& line : lines) {
    bool continued =
        !out.empty() && (softBreak || (!line.empty() && (line[0] == ' ' || line[0] == '\t')));
    if (!continued) {
      // A blank line adds nothing and does not end the content line before it.
      if (!line.empty()) out.push_back(line);
    } else {
      std::string_view rest = line;
      if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.remove_prefix(1);
      if (softBreak) out.back().pop_back();  // the "=" of the soft break
      out.back() += rest;
    }
    // Looks at the joined line, whose head is that of its first piece, so a chain of several soft
    // breaks is followed. The head is tested because a Base64 value may end in "=" too.
    softBreak = !out.empty() && !out.back().empty() && out.back().back() == '=' &&
                HeadIsQuotedPrintable(out.back());
  }
  return out;
}

// "\n" and "\N" are a line break; "\\", "\;", "\," and "\:" their character; any other
// backslash stays.
std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char next = i + 1 < s.size() ? s[i + 1] : 0;
    if (s[i] == '\\' && (next == 'n' || next == 'N')) {
      out += '\n';
      ++i;
    } else if (s[i] == '\\' && (next == '\\' || next == ';' || next == ',' || next == ':')) {
      out += next;
      // Stepping over both characters keeps an escaped backslash from pairing with what follows:
      // "\\n" becomes a backslash and an "n", not a line break.
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

class CardReader {
 public:
  CardReader(const TExchangeContext& context, TExchangeRecord& record)
      : context_(context), record_(record) {}
  void Read(const std::vector<std::string>& lines);

 private:
  void Take(const Property& p);
  ECharset CharsetOf(const Property& p) const {
    return p.charset != ECharset::unknown ? p.charset
           : oldForm_                     ? ECharset::macRoman
                                          : ECharset::unknown;
  }
  // One text piece of a value: its transfer encoding undone, escapes resolved, in Mac Roman.
  std::string Text(const Property& p, std::string_view raw) const {
    // Unescape needs the decoded bytes, since an encoded backslash shows only after the transfer
    // encoding is undone.
    std::string bytes;
    if (IsQuotedPrintable(p))
      bytes = Z_CQuoted::Decode(raw);
    else if (IsBase64(p))
      CBase64::Decode(raw, &bytes);
    else
      bytes = raw;
    return TextFromFile(Unescape(bytes), CharsetOf(p));
  }
  std::vector<std::string> Components(const Property& p, std::string_view separators) const {
    std::vector<std::string> parts;
    // Splitting comes before decoding, so a "=3B" in quoted-printable text ends up as a semicolon
    // inside its part instead of dividing it. At least one part comes back, even for an empty
    // value.
    for (std::string_view piece : SplitEscaped(p.value, separators))
      parts.emplace_back(Trim(Text(p, piece)));
    return parts;
  }
  void SetFirst(SInt32 fieldID, std::string value) {
    // An empty value leaves the field open for a later property.
    if (record_[fieldID].empty()) record_[fieldID] = std::move(value);
  }
  void TakeAddress(const Property& p);
  void TakePhone(const Property& p);
  void TakePhoto(const Property& p);
  void TakeCategories(const Property& p);
  void TakeFormattedName();

  const TExchangeContext& context_;
  TExchangeRecord& record_;
  bool oldForm_ = false;
  bool haveName_ = false;
  bool haveHomeAddress_ = false;
  bool haveAddress_ = false;
  std::string formattedName_;
};

bool IsOldCategories(std::string_view value) {
  value = Trim(value);
  return value.size() == kOldCategoryBits &&
         std::all_of(value.begin(), value.end(), [](char c) { return c == '0' || c == '1'; });
}

// Property names only the old form wrote.
bool IsOldForm(const Property& p) {
  // The names WriteVCard writes for date, salutation and delivery point begin with "X-", so they
  // do not match here.
  for (std::string_view name :
       {"DATE", "SALUTATION", "DPOINT", "USERFIELD1", "USERFIELD2", "USERFIELD3", "USERFIELD4"})
    if (p.name == name) return true;
  return p.name == "CATEGORIES" && IsOldCategories(p.value);
}

void CardReader::Read(const std::vector<std::string>& lines) {
  std::vector<Property> properties;
  for (const std::string& line : Unfold(lines)) {
    Property p;
    if (ParseProperty(line, p)) properties.push_back(std::move(p));
  }
  // Must be known before the first Take, as CharsetOf depends on it and the sign may stand on the
  // card's last line.
  oldForm_ = std::any_of(properties.begin(), properties.end(), IsOldForm);
  for (const Property& p : properties) Take(p);
  // Comes last, since FN may stand before or after N.
  TakeFormattedName();
}

void CardReader::Take(const Property& p) {
  const std::string& n = p.name;
  if (n == "N") {
    std::vector<std::string> parts = Components(p, ";");
    // Guarantees the two parts read below; additional names, prefixes and suffixes are dropped.
    parts.resize(2);
    SetFirst(kFieldLastName, parts[0]);
    SetFirst(kFieldFirstName, parts[1]);
    // Set even when both parts are empty. A card for a company alone, written with an empty N and
    // the company as FN, then does not come back with the company as a person's name.
    haveName_ = true;
  } else if (n == "FN") {
    if (formattedName_.empty()) formattedName_ = Text(p, p.value);
  } else if (n == "ORG") {
    SetFirst(kFieldCompany, Components(p, ";")[0]);
  } else if (n == "TITLE") {
    SetFirst(kFieldTitle, Text(p, p.value));
  } else if (n == "ADR") {
    TakeAddress(p);
  } else if (n == "TEL") {
    TakePhone(p);
  } else if (n == "EMAIL") {
    SetFirst(kFieldEMail, Text(p, p.value));
  } else if (n == "URL") {
    SetFirst(kFieldWWW, Text(p, p.value));
  } else if (n == "NOTE") {
    SetFirst(kFieldNote, Text(p, p.value));
  } else if (n == "X-DATE" || n == "DATE") {
    SetFirst(kFieldDate, PackedDateFromFile(Text(p, p.value), context_.dateOrder));
  } else if (n == "X-SALUTATION" || n == "SALUTATION") {
    SetFirst(kFieldSalutation, Text(p, p.value));
  } else if (n == "X-DPOINT" || n == "DPOINT") {
    SetFirst(kFieldDeliveryPoint, Text(p, p.value));
  } else if (n == "PHOTO") {
    TakePhoto(p);
  } else if (n == "CATEGORIES") {
    TakeCategories(p);
  } else {
    for (int k = 1; k <= 4; ++k) {
      std::string user = "USERFIELD" + std::to_string(k);
      if (n == user || n == "X-" + user) SetFirst(kFieldUser1 + k - 1, Text(p, p.value));
    }
  }
}

// The home address wins; else the first. Five parts are the old form (street, city, state,
// ZIP code, country); else RFC 2426's seven (post office box, extended address, street,
// locality, region, postal code, country).
void CardReader::TakeAddress(const Property& p) {
  bool home = HasType(p, "HOME");
  if (haveHomeAddress_ || (haveAddress_ && !home)) return;
  haveAddress_ = true;
  haveHomeAddress_ = home;
  std::vector<std::string> parts = Components(p, ";");
  std::string street;
  if (parts.size() == 5) {
    // Two empty parts in front bring the old form to the same indexes as the seven: its city moves
    // from 1 to 3.
    parts.insert(parts.begin(), 2, std::string());
    street = parts[2];
  } else {
    // Fills up a short value, so the indexes up to 6 exist.
    parts.resize(7);
    // Street first, then the extended address and the box: "Box 9;Flat 2;1 High St" gives "1 High
    // St, Flat 2, Box 9".
    for (int k : {2, 1, 0})
      if (!parts[size_t(k)].empty()) street += (street.empty() ? "" : ", ") + parts[size_t(k)];
  }
  // All five fields are overwritten, with empty values too, so nothing of an earlier address mixes
  // with this one.
  record_[kFieldStreet] = street;
  record_[kFieldCity] = parts[3];
  record_[kFieldState] = parts[4];
  record_[kFieldZipCode] = parts[5];
  record_[kFieldCountry] = parts[6];
}

// A fax number is the fax whatever else it is; then a mobile, a work and a home number.
void CardReader::TakePhone(const Property& p) {
  SInt32 field = HasType(p, "FAX")    ? kFieldPhoneFax
                 : HasType(p, "CELL") ? kFieldPhoneMobile
                 : HasType(p, "WORK") ? kFieldPhoneWork
                 : HasType(p, "HOME") ? kFieldPhoneHome
                                      : 0;
  // A number with none of the four types is left out.
  if (!field) return;
  std::string number = Text(p, p.value);
  // vCard 4.0 can give the number as a "tel:" address; only what follows the prefix is stored.
  if (StartsWithNoCase(number, "tel:")) number.erase(0, 4);
  SetFirst(field, number);
}

// Pictures come inline, Base64-encoded or as a data: address; no other address is fetched.
void CardReader::TakePhoto(const Property& p) {
  if (!record_[kFieldImage].empty()) return;
  std::string bytes;
  std::string_view value = Trim(p.value);
  if (IsBase64(p)) {
    CBase64::Decode(value, &bytes);
  } else if (StartsWithNoCase(value, "data:")) {
    size_t comma = value.find(',');
    std::string_view meta = value.substr(0, comma);
    // The size test keeps the subtraction below from wrapping; 7 is the length of ";base64".
    if (comma != std::string_view::npos && meta.size() >= 7 &&
        EqualNoCase(meta.substr(meta.size() - 7), ";base64"))
      CBase64::Decode(value.substr(comma + 1), &bytes);
  }
  record_[kFieldImage] = std::move(bytes);
}

// Names of categories; the old form's 14 bits name the set categories by their parameters.
void CardReader::TakeCategories(const Property& p) {
  std::string_view value = Trim(p.value);
  if (IsOldCategories(value)) {
    // Bit i goes with bareParams[i]: "CATEGORIES;Friends;Work:11100000000000" adds "Friends",
    // "Work" and, for the third bit, "Category 3". Parameters with "=" take no position.
    for (size_t i = 0; i < kOldCategoryBits; ++i) {
      if (value[i] != '1') continue;
      std::string name = i < p.bareParams.size()
                             ? std::string(Trim(TextFromFile(p.bareParams[i], CharsetOf(p))))
                             : std::string();
      record_.categories.push_back(name.empty() ? "Category " + std::to_string(i + 1) : name);
    }
    return;
  }
  for (std::string_view piece : SplitEscaped(p.value, ",;")) {
    std::string name(Trim(Text(p, piece)));
    if (!name.empty()) record_.categories.push_back(name);
  }
}

// A card without N (vCard 4.0 allows it) is named by FN: its last word the last name.
void CardReader::TakeFormattedName() {
  if (haveName_) return;
  std::string_view full = Trim(formattedName_);
  // "Ann van Lee" gives "Ann van" and "Lee"; a single word is taken as the last name.
  size_t space = full.rfind(' ');
  if (space == std::string_view::npos) {
    record_[kFieldLastName] = full;
    return;
  }
  record_[kFieldFirstName] = Trim(full.substr(0, space));
  record_[kFieldLastName] = full.substr(space + 1);
}

// --- Writing ---

// A value in UTF-8 with RFC 2426's escapes; control characters but line breaks and tabs dropped.
std::string Escaped(std::string_view macRoman) {
  std::string out;
  out.reserve(macRoman.size() + 8);
  bool afterCR = false;
  for (char c : macRoman) {
    // CR LF gives one "\n" in the output, while a lone CR or a lone LF gives one each.
    bool lf = c == '\n' && afterCR;  // the second half of CR LF
    afterCR = c == '\r';
    if ((unsigned char)c >= 0x80) {
      AppendUtf8(out, MacRomanToUnicode(UInt8(c)));
      continue;
    }
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ',': out += "\\,"; break;
      case ';': out += "\\;"; break;
      case '\r':
      case '\n':
        if (!lf) out += "\\n";
        break;
      default:
        if ((unsigned char)c >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

// Lines of at most 75 octets; each continuation begins with a space; a UTF-8 sequence is
// never split.
void AppendFoldedUtf8(std::string& out, std::string_view line) {
  size_t limit = kFoldOctets;
  while (line.size() > limit) {
    // Steps back while the byte after the cut is a UTF-8 continuation byte (10xxxxxx). The lower
    // bound of 1 makes sure each round takes something, so the loop ends.
    size_t cut = limit;
    while (cut > 1 && ((unsigned char)line[cut] & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    // The space takes one octet of the 75: a line of 200 ASCII characters goes out as 75, 74 and
    // 51.
    limit = kFoldOctets - 1;
  }
  out.append(line);
  out += "\r\n";
}

void AppendProperty(std::string& out, std::string_view head, const std::string& value) {
  // Empty fields leave no line. WriteVCard writes N and FN without this test, as vCard 3.0
  // requires both.
  if (value.empty()) return;
  std::string line(head);
  line += ':';
  line += value;
  AppendFoldedUtf8(out, line);
}

// Judged by the first bytes; anything else counts as JPEG, even no picture, for which
// AppendProperty then writes nothing.
std::string PhotoType(std::string_view bytes) {
  if (bytes.substr(0, 8) == "\x89PNG\r\n\x1A\n") return "PNG";
  if (bytes.substr(0, 4) == "GIF8") return "GIF";
  return "JPEG";
}

std::string FormattedName(const TExchangeRecord& r) {
  std::string full = r[kFieldFirstName];
  if (!full.empty() && !r[kFieldLastName].empty()) full += ' ';
  full += r[kFieldLastName];
  return full.empty() ? r[kFieldCompany] : full;
}

}  // namespace

void CVCard::ParseVCard(const std::vector<std::string>& lines, const TExchangeContext& context,
                        TExchangeRecord& record) {
  // Needed because SetFirst fills only empty fields and categories are added to those already
  // there.
  record = TExchangeRecord();
  CardReader(context, record).Read(lines);
}

void CVCard::WriteVCard(const TExchangeRecord& r, std::string& out) {
  auto esc = [&](SInt32 id) { return Escaped(r[id]); };
  out += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
  // Escaped turns semicolons inside the values into "\;", so the bare ones here are separators:
  // five parts, the last three empty.
  AppendFoldedUtf8(out, "N:" + esc(kFieldLastName) + ";" + esc(kFieldFirstName) + ";;;");
  AppendFoldedUtf8(out, "FN:" + Escaped(FormattedName(r)));
  AppendProperty(out, "X-DATE", IsoDate(r[kFieldDate]));
  AppendProperty(out, "X-SALUTATION", esc(kFieldSalutation));
  AppendProperty(out, "ORG", esc(kFieldCompany));
  AppendProperty(out, "TITLE", esc(kFieldTitle));
  AppendProperty(out, "EMAIL;TYPE=INTERNET", esc(kFieldEMail));
  AppendProperty(out, "TEL;TYPE=HOME", esc(kFieldPhoneHome));
  AppendProperty(out, "TEL;TYPE=WORK", esc(kFieldPhoneWork));
  AppendProperty(out, "TEL;TYPE=CELL", esc(kFieldPhoneMobile));
  AppendProperty(out, "TEL;TYPE=FAX", esc(kFieldPhoneFax));
  bool address = false;
  // Counts on the ids from street to country being consecutive. With all five empty no ADR is
  // written.
  for (SInt32 id = kFieldStreet; id <= kFieldCountry; ++id) address = address || !r[id].empty();
  // The two empty parts in front are the box and the extended address, which makes seven, so
  // TakeAddress does not read this as the old form's five.
  if (address)
    AppendFoldedUtf8(out, "ADR;TYPE=HOME:;;" + esc(kFieldStreet) + ";" + esc(kFieldCity) + ";" +
                              esc(kFieldState) + ";" + esc(kFieldZipCode) + ";" +
                              esc(kFieldCountry));
  AppendProperty(out, "URL", esc(kFieldWWW));
  std::string categories;
  // Each name is escaped before the joining, so a comma inside a name does not divide it on
  // reading.
  for (const std::string& name : r.categories)
    categories += (categories.empty() ? "" : ",") + Escaped(name);
  AppendProperty(out, "CATEGORIES", categories);
  AppendProperty(out, "X-DPOINT", esc(kFieldDeliveryPoint));
  AppendProperty(out, "NOTE", esc(kFieldNote));
  const std::string& photo = r[kFieldImage];
  AppendProperty(out, "PHOTO;ENCODING=b;TYPE=" + PhotoType(photo), CBase64::Encode(photo));
  out += "END:VCARD\r\n";
}
