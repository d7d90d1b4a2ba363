/*
 * Turns the bytes of a desktop text file into Mac Roman text with carriage returns, held in a
 * handle. ImpDropText reads the file, judges by its type or its bytes whether it is text, and
 * hands the bytes to DesktopTextToMacRoman. UTF-8 is the common middle form there: ToUtf8 picks
 * the source encoding, the result is narrowed to Mac Roman, and line ends are changed last.
 * Nothing is kept between calls.
 */
#include "foundation/TextImport.h"

#include <algorithm>

#include "foundation/FileUtils.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsWellFormedUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    auto b = uint8_t(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    size_t extra = 0;
    uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // 0xC0 and 0xC1 could only start overlong forms, so two-byte leads begin at 0xC2.
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      // Only the second byte needs a narrower range: E0 A0 80 is U+0800, the first character that
      // needs three bytes, and ED A0 would start the surrogates.
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // i + extra is the index of the sequence's last byte; a sequence cut short by the end fails.
    if (i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      auto c = uint8_t(s[i + k]);
      if (k == 1 ? (c < low || c > high) : (c & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string Utf16ToUtf8(std::string_view s, bool bigEndian) {
  std::string out;
  out.reserve(s.size());
  auto unit = [&](size_t i) -> char32_t {
    auto a = uint8_t(s[i]), b = uint8_t(s[i + 1]);
    return bigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
  };
  // An odd byte at the end is dropped.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    char32_t u = unit(i);
    // A high and a low surrogate make one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
    // U+1F600. The extra step of 2 passes the low half.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
      char32_t v = unit(i + 2);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
        i += 2;
        continue;
      }
    }
    // A surrogate without its partner becomes U+FFFD.
    AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? char32_t(0xFFFD) : u);
  }
  return out;
}

std::string Latin1ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) AppendUtf8(out, char32_t(uint8_t(c)));
  return out;
}

// Lines ended by carriage returns alone: a classic Mac's text, which is Mac Roman.
bool HasMacLineEnds(std::string_view bytes) {
  return bytes.find('\r') != std::string_view::npos && bytes.find('\n') == std::string_view::npos;
}

// The order decides: UTF-8 is tried before the line ends are looked at, so UTF-8 text with bare
// CRs is not taken for Mac Roman. Latin-1 comes last because it gives every byte a character.
std::string ToUtf8(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return std::string(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kUtf16LEMark)) return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.starts_with(kUtf16BEMark)) return Utf16ToUtf8(bytes.substr(2), true);
  if (IsWellFormedUtf8(bytes)) return std::string(bytes);
  if (HasMacLineEnds(bytes)) return MacRomanToUtf8(bytes);
  return Latin1ToUtf8(bytes);
}

// LF and CR LF become CR.
std::string WithCarriageReturns(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the CR of a pair so that its LF alone yields the one CR: "a\r\nb" becomes "a\rb".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out += text[i] == '\n' ? '\r' : text[i];
  }
  return out;
}

}  // namespace

OSErr Z_IsMacLinkPresent() { return kNoTranslationErr; }

bool IsPlainTextContent(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark) || bytes.starts_with(kUtf16LEMark) ||
      bytes.starts_with(kUtf16BEMark))
    return true;
  // Bytes from 0x80 up pass, whatever their encoding, and so does an empty file.
  return std::none_of(bytes.begin(), bytes.end(), [](char c) {
    auto b = uint8_t(c);
    return (b < 0x20 && b != '\t' && b != '\n' && b != '\f' && b != '\r') || b == 0x7F;
  });
}

std::string DesktopTextToMacRoman(std::string_view bytes) {
  return WithCarriageReturns(Utf8ToMacRoman(ToUtf8(bytes)));
}

OSErr ImpDropText(const FSSpec* spec, Handle* text) {
  *text = nullptr;
  FInfo info;
  if (OSErr err = FSpGetFInfo(spec, &info)) return err;
  Handle block = NewHandle(0);
  if (!block) return MemError();
  SInt32 length = 0;
  OSErr err = HRead(spec, 0, 0, &length, block);
  std::string_view bytes(*block, size_t(GetHandleSize(block)));
  if (err == noErr && info.fdType != FourCC("TEXT") && !IsPlainTextContent(bytes)) err = 1;
  std::string converted;
  if (err == noErr) {
    // The view points into the block, so the text is converted into a string of its own before the
    // block is resized and overwritten.
    converted = DesktopTextToMacRoman(bytes);
    SetHandleSize(block, Size(converted.size()));
    err = MemError();
  }
  if (err != noErr) {
    DisposeHandle(block);
    return err;
  }
  std::copy(converted.begin(), converted.end(), *block);
  *text = block;
  return noErr;
}
