#include "foundation/TextCompare.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/MacRoman.h"

namespace {

using Key = uint8_t (*)(uint8_t);

TextFold MakeFold(uint8_t (*fold)(uint8_t)) {
  TextFold f;
  f.asciiByCase = true;
  for (int c = 0; c < 256; ++c) {
    f.to[size_t(c)] = fold(uint8_t(c));
    if (c < 0x80 && (f.to[size_t(c)] >= 0x80 || (f.to[size_t(c)] | 0x20) != (c | 0x20)))
      f.asciiByCase = false;
  }
  return f;
}

// The letter without accent or case.
uint8_t Letter(uint8_t c) { return FoldLetters().to[c]; }
// Among characters of the same letter, differs only by accent.
uint8_t Accent(uint8_t c) { return MacRomanUpper(c); }
// Among characters of the same letter, 1 for lower case.
uint8_t Case(uint8_t c) { return MacRomanUpper(c) != c ? 1 : 0; }

short CompareBy(Key key, const uint8_t* a, long aLength, const uint8_t* b, long bLength) {
  const long common = std::min(aLength, bLength);
  for (long i = 0; i < common; ++i) {
    const uint8_t ka = key(a[i]), kb = key(b[i]);
    if (ka != kb) return ka < kb ? -1 : 1;
  }
  return aLength == bLength ? 0 : (aLength < bLength ? -1 : 1);
}

}  // namespace

short CompareText(const void* a, long aLength, const void* b, long bLength, bool caseSensitive,
                  bool diacSensitive) {
  const auto* pa = static_cast<const uint8_t*>(a);
  const auto* pb = static_cast<const uint8_t*>(b);
  // A difference of letter anywhere decides first, then one of accent, then one of case.
  short result = CompareBy(Letter, pa, aLength, pb, bLength);
  if (result == 0 && diacSensitive) result = CompareBy(Accent, pa, aLength, pb, bLength);
  if (result == 0 && caseSensitive) result = CompareBy(Case, pa, aLength, pb, bLength);
  return result;
}

short RelString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive) {
  return CompareText(a + 1, a[0], b + 1, b[0], caseSensitive, diacSensitive);
}

bool EqualString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive) {
  return RelString(a, b, caseSensitive, diacSensitive) == 0;
}

const TextFold& FoldLetters() {
  static const TextFold fold =
      MakeFold([](uint8_t c) { return MacRomanUpper(MacRomanBaseLetter(c)); });
  return fold;
}

const TextFold& FoldCase() {
  static const TextFold fold = MakeFold(MacRomanUpper);
  return fold;
}

namespace {

bool EqualFolded(const uint8_t* text, const uint8_t* needle, long n, const TextFold& fold) {
  for (long i = 0; i < n; ++i)
    if (fold.to[text[i]] != fold.to[needle[i]]) return false;
  return true;
}

using Lanes = uint8_t __attribute__((vector_size(16)));

// The lane of the first set lane in a word of 8 lanes, 0xFF or 0 each.
int FirstLane(uint64_t word) {
  return (std::endian::native == std::endian::little ? std::countr_zero(word)
                                                     : std::countl_zero(word)) /
         8;
}

}  // namespace

long FindFolded(const uint8_t* text, long length, const uint8_t* needle, long n,
                const TextFold& fold) {
  if (n <= 0) return 0;
  const long last = length - n;  // the last place the needle can start
  const uint8_t first = fold.to[needle[0]];
  auto at = [&](long i) {
    return fold.to[text[i]] == first && EqualFolded(text + i + 1, needle + 1, n - 1, fold);
  };
  // Short texts byte by byte; the vector steps pay off from a few of them on.
  if (!fold.asciiByCase || last < 32) {
    for (long i = 0; i <= last; ++i)
      if (at(i)) return i;
    return -1;
  }
  // Only a byte equal to the folded first byte but for the case bit, or one beyond ASCII, can
  // start a match, and only where the byte after it is one such for the second: those places
  // are found 16 at a time and tested one by one. Most texts hold few of them.
  const uint8_t key = first | 0x20;
  const uint8_t next = (n > 1 ? fold.to[needle[1]] : first) | 0x20;
  auto maybe = [](Lanes v, uint8_t k) -> Lanes { return ((v | 0x20) == k) | (v >= 0x80); };
  for (long chunk = 0; chunk <= last; chunk += 16) {
    Lanes here, after;
    if (chunk + 17 <= length) {
      std::memcpy(&here, text + chunk, 16);
      std::memcpy(&after, text + chunk + 1, 16);
    } else {
      // The lanes past the end stay 0; places there lie beyond `last`.
      here = after = Lanes{};
      std::memcpy(&here, text + chunk, size_t(std::min(16L, length - chunk)));
      std::memcpy(&after, text + chunk + 1, size_t(std::min(16L, length - chunk - 1)));
    }
    Lanes places = maybe(here, key);
    if (n > 1) places &= maybe(after, next);
    uint64_t words[2];
    std::memcpy(words, &places, sizeof words);
    for (int w = 0; w < 2; ++w) {
      for (uint64_t word = words[w]; word != 0;) {
        int lane = FirstLane(word);
        long i = chunk + w * 8 + lane;
        if (i > last) return -1;
        if (at(i)) return i;
        word &= ~(uint64_t(0xFF) << (std::endian::native == std::endian::little ? lane * 8
                                                                                : 56 - lane * 8));
      }
    }
  }
  return -1;
}
