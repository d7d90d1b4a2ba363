#include "addressbook/exchange/Z_CQuoted.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The length of the line end at text[i] (CR LF, CR or LF), 0 when there is none.
size_t LineEndAt(std::string_view text, size_t i) {
  if (i >= text.size() || !IsLineEnd(text[i])) return 0;
  return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

// Whether only spaces and tabs stand between text[i] and the next line end or the end.
bool OnlyPaddingFrom(std::string_view text, size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i == text.size() || IsLineEnd(text[i]);
}

}  // namespace

bool Z_CQuoted::isSafeChar(UInt8 c) { return c >= 33 && c <= 126 && c != '=' && c != ';'; }

std::string Z_CQuoted::Encode(std::string_view bytes, int lineLength) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  int onLine = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    auto c = UInt8(bytes[i]);
    int width = isSafeChar(c) ? 1 : 3;
    bool last = i + 1 == bytes.size();
    // Room for the character, and for a soft break after it unless it ends the text.
    if (lineLength > 0 && onLine > 0 && onLine + width + (last ? 0 : 1) > lineLength) {
      out += "=\r\n";
      onLine = 0;
    }
    if (width == 1) {
      out += char(c);
    } else {
      out += '=';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
    onLine += width;
  }
  return out;
}

std::string Z_CQuoted::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '=') {
      size_t end = LineEndAt(text, i + 1);
      if (end || i + 1 == text.size()) {  // a soft line break
        i += 1 + end;
        continue;
      }
      if (OnlyPaddingFrom(text, i + 1)) {  // a soft break with padding before its line end
        while (i < text.size() && !IsLineEnd(text[i])) ++i;
        i += LineEndAt(text, i);
        continue;
      }
      int hi = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
      int lo = hi >= 0 ? HexValue(text[i + 2]) : -1;
      if (lo >= 0) {
        out += char(hi << 4 | lo);
        i += 3;
        continue;
      }
      out += '=';
      ++i;
    } else if ((c == ' ' || c == '\t') && OnlyPaddingFrom(text, i)) {
      while (i < text.size() && !IsLineEnd(text[i])) ++i;
    } else if (IsLineEnd(c)) {
      out += "\r\n";
      i += LineEndAt(text, i);
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}
