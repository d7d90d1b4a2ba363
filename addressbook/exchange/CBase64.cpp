/*
 * Converts between bytes and Base64 text. Encoding packs three bytes into four 6-bit letters;
 * decoding looks each character up in a table built at compile time and shifts the bits back out a
 * byte at a time.
 */
#include "addressbook/exchange/CBase64.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum : signed char { kSkip = -1, kPad = -2, kBad = -3 };

constexpr std::array<signed char, 256> BuildValues() {
  std::array<signed char, 256> v{};
  for (auto& x : v) x = kBad;
  for (int i = 0; i < 64; ++i) v[(unsigned char)kAlphabet[i]] = (signed char)i;
  v['\r'] = v['\n'] = v[' '] = v['\t'] = kSkip;
  v['='] = kPad;
  return v;
}

constexpr std::array<signed char, 256> kValues = BuildValues();

}  // namespace

std::string CBase64::Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  auto at = [&](size_t i) { return (unsigned char)bytes[i]; };
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    unsigned n = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
    out += kAlphabet[n >> 18];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  size_t left = bytes.size() - i;
  if (left) {
    // One or two bytes remain, padded with zero bits: "M" (77) gives 19 and 16, so "TQ==".
    unsigned n = at(i) << 16 | (left == 2 ? at(i + 1) << 8 : 0);
    out += kAlphabet[n >> 18];
    out += kAlphabet[(n >> 12) & 63];
    out += left == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

bool CBase64::Decode(std::string_view text, std::string* out) {
  out->clear();
  out->reserve(text.size() / 4 * 3);
  unsigned bits = 0;
  int count = 0;
  bool padding = false;
  for (char ch : text) {
    signed char v = kValues[(unsigned char)ch];
    if (v == kSkip) continue;
    if (v == kPad) {
      padding = true;
      continue;
    }
    // Once a "=" was seen, another letter is as wrong as a foreign character, and the partial
    // output is dropped.
    if (v == kBad || padding) {
      out->clear();
      return false;
    }
    bits = bits << 6 | unsigned(v);
    count += 6;
    // Emits a byte once eight bits are waiting. "TQ" gives 12 bits, 1232; shifted right by 4 that
    // is 77, "M", and the last 4 bits are never written.
    if (count >= 8) {
      count -= 8;
      *out += char((bits >> count) & 0xFF);
    }
  }
  return true;
}
