/*
 * Converts text between Mac Roman and UTF-8, folds Mac Roman case and accents, and moves strings
 * in and out of length-prefixed form. The table of the upper 128 characters drives both
 * directions: it is read directly towards Unicode and turned round into a hash map for the way
 * back. That map and the case tables are built together on first use and only read afterwards.
 * Converting to Mac Roman differs by caller in what happens to a character without a match: a
 * fixed replacement, a callback's choice, or failure.
 */
#include "platform/MacRoman.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

namespace {

// Indexed by byte less 0x80: 0x8A is entry 10, U+00E4. The entries lie between U+0080 and U+FFFF,
// so each takes two or three UTF-8 bytes, which AppendMacRomanAsUtf8 relies on, and none repeats,
// so the reverse map loses nothing.
constexpr char16_t kHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// Upper-case byte, lower-case byte, base letter of each accented pair.
struct CasePair {
  uint8_t upper, lower;
  // 0 for the ligatures (AE and OE), which have no single base letter and stay as they are in the
  // base table.
  char base;
};
constexpr CasePair kPairs[] = {
    {0x80, 0x8A, 'A'}, {0x81, 0x8C, 'A'}, {0x82, 0x8D, 'C'}, {0x83, 0x8E, 'E'}, {0x84, 0x96, 'N'},
    {0x85, 0x9A, 'O'}, {0x86, 0x9F, 'U'}, {0xAE, 0xBE, 0},   {0xAF, 0xBF, 'O'}, {0xCB, 0x88, 'A'},
    {0xCC, 0x8B, 'A'}, {0xCD, 0x9B, 'O'}, {0xCE, 0xCF, 0},   {0xD9, 0xD8, 'Y'}, {0xE5, 0x89, 'A'},
    {0xE6, 0x90, 'E'}, {0xE7, 0x87, 'A'}, {0xE8, 0x91, 'E'}, {0xE9, 0x8F, 'E'}, {0xEA, 0x92, 'I'},
    {0xEB, 0x94, 'I'}, {0xEC, 0x95, 'I'}, {0xED, 0x93, 'I'}, {0xEE, 0x97, 'O'}, {0xEF, 0x99, 'O'},
    {0xF1, 0x98, 'O'}, {0xF2, 0x9C, 'U'}, {0xF3, 0x9E, 'U'}, {0xF4, 0x9D, 'U'},
};

// Every byte first maps to itself, so one without a case or accent passes through unchanged; the
// pairs then overwrite their own entries and must come after that loop. The base letter keeps its
// case: 0x80 gives 'A' and 0x8A gives 'a'.
struct Tables {
  std::array<uint8_t, 256> upper{}, lower{}, base{};
  std::unordered_map<char32_t, uint8_t> fromUnicode;
  Tables() {
    for (int c = 0; c < 256; ++c) {
      upper[c] = lower[c] = base[c] = uint8_t(c);
      if (c >= 'a' && c <= 'z') upper[c] = uint8_t(c - 32);
      if (c >= 'A' && c <= 'Z') lower[c] = uint8_t(c + 32);
      fromUnicode[MacRomanToUnicode(uint8_t(c))] = uint8_t(c);
    }
    for (const CasePair& p : kPairs) {
      upper[p.lower] = p.upper;
      lower[p.upper] = p.lower;
      if (p.base) {
        base[p.upper] = uint8_t(p.base);
        base[p.lower] = uint8_t(p.base + 32);
      }
    }
    base[0xF5] = 'i';  // dotless i
  }
};

const Tables& T() {
  // A local static is built once, even when several threads ask first at the same time.
  static const Tables t;
  return t;
}

// Decodes one UTF-8 sequence at s[i]; a malformed byte decodes as U+FFFD and advances by one.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  auto b = uint8_t(s[i]);
  int extra = b < 0x80             ? 0
              : (b & 0xE0) == 0xC0 ? 1
              : (b & 0xF0) == 0xE0 ? 2
              : (b & 0xF8) == 0xF0 ? 3
                                   : -1;
  // A sequence cut off by the end of the text uses up only its lead byte. The bytes left over are
  // then malformed by themselves, so E2 82 at the end gives U+FFFD twice.
  if (extra < 0 || i + size_t(extra) >= s.size()) {
    ++i;
    return extra == 0 ? b : 0xFFFD;
  }
  // The shifted mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. E2
  // 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    auto c = uint8_t(s[i + size_t(k)]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += size_t(extra) + 1;
  return cp;
}

}  // namespace

// The limits are what 7, 11 and 16 payload bits can hold. U+00E9 takes the second form: 0xC0 | 3
// and 0x80 | 0x29, that is C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

char32_t MacRomanToUnicode(uint8_t c) { return c < 0x80 ? char32_t(c) : char32_t(kHigh[c - 0x80]); }

std::string MacRomanToUtf8(std::string_view macRoman) {
  std::string out;
  AppendMacRomanAsUtf8(out, macRoman);
  return out;
}

// `macRoman` must not point into `out`, whose buffer may move as it grows.
void AppendMacRomanAsUtf8(std::string& out, std::string_view macRoman) {
  // Plain ASCII, by far the most common, is appended as it stands.
  const auto high =
      std::find_if(macRoman.begin(), macRoman.end(), [](char c) { return uint8_t(c) >= 0x80; });
  const size_t ascii = size_t(high - macRoman.begin());
  out.append(macRoman.data(), ascii);
  if (ascii == macRoman.size()) return;
  // The rest is written in place: a Mac Roman character takes at most three UTF-8 bytes.
  size_t end = out.size();
  // Grown to the largest possible size, then cut back to what was written: "caf" and 0x8E into an
  // empty string reserve 6 bytes and end at 5.
  out.resize(end + (macRoman.size() - ascii) * 3);
  for (char c : macRoman.substr(ascii)) {
    const auto b = uint8_t(c);
    if (b < 0x80) {
      out[end++] = c;
      continue;
    }
    const char32_t cp = kHigh[b - 0x80];
    if (cp < 0x800) {
      out[end++] = char(0xC0 | (cp >> 6));
    } else {
      out[end++] = char(0xE0 | (cp >> 12));
      out[end++] = char(0x80 | ((cp >> 6) & 0x3F));
    }
    out[end++] = char(0x80 | (cp & 0x3F));
  }
  out.resize(end);
}

std::string Utf8ToMacRoman(std::string_view utf8, char replacement) {
  std::string out;
  // Each step reads at least one byte and writes exactly one, so the result is never longer than
  // the input.
  out.reserve(utf8.size());
  const auto& map = T().fromUnicode;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = DecodeUtf8(utf8, i);
    auto it = map.find(cp);
    out += it != map.end() ? char(it->second) : replacement;
  }
  return out;
}

namespace {

// Characters with no Mac Roman form become what `fallback` gives; without one the conversion
// stops there and fails.
bool ConvertToMacRoman(std::string_view utf8, std::string* out, char (*fallback)(char32_t)) {
  // Cleared before reading, so `utf8` must not view *out. On failure *out keeps the part converted
  // so far.
  out->clear();
  out->reserve(utf8.size());
  const auto& map = T().fromUnicode;
  for (size_t i = 0; i < utf8.size();) {
    if (uint8_t(utf8[i]) < 0x80) {  // ASCII, most of any text, needs no look-up
      *out += utf8[i++];
      continue;
    }
    char32_t cp = DecodeUtf8(utf8, i);
    auto it = map.find(cp);
    if (it != map.end())
      *out += char(it->second);
    else if (fallback)
      *out += fallback(cp);
    else
      return false;
  }
  return true;
}

}  // namespace

std::string Utf8ToMacRomanBy(std::string_view utf8, char (*fallback)(char32_t)) {
  std::string out;
  ConvertToMacRoman(utf8, &out, fallback);
  return out;
}

bool Utf8ToMacRomanExact(std::string_view utf8, std::string* out) {
  return ConvertToMacRoman(utf8, out, nullptr);
}

uint8_t MacRomanUpper(uint8_t c) { return T().upper[c]; }
uint8_t MacRomanLower(uint8_t c) { return T().lower[c]; }
uint8_t MacRomanBaseLetter(uint8_t c) { return T().base[c]; }

std::string PToStd(const unsigned char* p) {
  // The first byte is the length, so zero bytes within the text are kept; null gives an empty
  // string.
  return p ? std::string(reinterpret_cast<const char*>(p + 1), p[0]) : "";
}

void StdToP(std::string_view s, unsigned char* p, size_t slot) {
  // `slot` is the whole size of `p` with its length byte and must be at least 1. A slot of 32
  // holds 31 characters; longer text is cut, and no slot takes more than 255, the most a length
  // byte can say.
  size_t n = std::min(s.size(), std::min<size_t>(slot - 1, 255));
  p[0] = uint8_t(n);
  std::memcpy(p + 1, s.data(), n);
}
