#include "addressbook/exchange/ExchangeText.h"

#include <algorithm>
#include <cctype>

#include "foundation/Dates.h"
#include "platform/MacRoman.h"

namespace {

// Windows-1252 at 0x80 to 0x9F, where Latin-1 has control characters no text file holds.
constexpr char16_t kWindows80[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    auto c = (unsigned char)ch;
    AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kWindows80[c - 0x80] : char32_t(c));
  }
  return out;
}

// CR LF, CR and LF to `end`, in place.
void LineEndsTo(std::string& text, char end) {
  size_t w = 0;
  bool afterCR = false;
  for (char c : text) {
    if (!(c == '\n' && afterCR)) text[w++] = c == '\n' || c == '\r' ? end : c;
    afterCR = c == '\r';
  }
  text.resize(w);
}

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

bool IsPackedDate(std::string_view s) {
  return s.size() == 8 && AllDigits(s) &&
         ValidDate(short(Number(s.substr(6, 2))), short(Number(s.substr(4, 2))),
                   short(Number(s.substr(0, 4))));
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = char(std::toupper((unsigned char)c));
  return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper((unsigned char)x) == std::toupper((unsigned char)y);
         });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::string PackedDateFromFile(std::string_view value, SInt32 dateOrder) {
  std::string_view v = Trim(value);
  std::string_view day = v.substr(0, v.find('T'));
  std::string iso(day);
  if (day.size() == 10 && day[4] == '-' && day[7] == '-')
    iso = std::string(day.substr(0, 4)) + std::string(day.substr(5, 2)) +
          std::string(day.substr(8, 2));
  if (IsPackedDate(iso)) return iso;
  Str255 typed;
  StdToP(v, typed);
  char packed[16] = {};
  if (!StringDateToDate(typed, packed, SInt8(dateOrder))) return {};
  return IsPackedDate(packed) ? std::string(packed) : std::string();
}

std::string IsoDate(std::string_view packed) {
  if (!IsPackedDate(packed)) return {};
  return std::string(packed.substr(0, 4)) + "-" + std::string(packed.substr(4, 2)) + "-" +
         std::string(packed.substr(6, 2));
}

ECharset CharsetNamed(std::string_view name) {
  for (std::string_view n : {"UTF-8", "UTF8"})
    if (EqualNoCase(name, n)) return ECharset::utf8;
  for (std::string_view n :
       {"ISO-8859-1", "ISO-8859-15", "LATIN1", "WINDOWS-1252", "CP1252", "US-ASCII", "ASCII"})
    if (EqualNoCase(name, n)) return ECharset::latin1;
  return ECharset::unknown;
}

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    auto b = (unsigned char)s[i];
    size_t extra = b < 0x80             ? 0
                   : (b & 0xE0) == 0xC0 ? 1
                   : (b & 0xF0) == 0xE0 ? 2
                   : (b & 0xF8) == 0xF0 ? 3
                                        : 9;
    if (extra == 9 || (extra == 1 && b < 0xC2) || i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k)
      if (((unsigned char)s[i + k] & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

std::string TextFromFile(std::string_view bytes, ECharset charset) {
  bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; });
  std::string text;
  if (ascii || charset == ECharset::macRoman)
    text.assign(bytes);
  else if (charset == ECharset::latin1 || (charset == ECharset::unknown && !IsValidUtf8(bytes)))
    text = Utf8ToMacRomanPlain(Latin1ToUtf8(bytes));
  else
    text = Utf8ToMacRomanPlain(bytes);
  LineEndsTo(text, '\r');
  return text;
}

std::string TextToFile(std::string_view macRoman) {
  std::string text = MacRomanToUtf8(macRoman);
  LineEndsTo(text, '\n');
  return text;
}
