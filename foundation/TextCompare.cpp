#include "foundation/TextCompare.h"

#include <algorithm>

#include "platform/MacRoman.h"

namespace {

using Key = uint8_t (*)(uint8_t);

// The letter without accent or case.
uint8_t Letter(uint8_t c) { return MacRomanUpper(MacRomanBaseLetter(c)); }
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
