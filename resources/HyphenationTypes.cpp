/*
 * Turns the source form of the two hyphenation tables into stored bytes, writing each entry as
 * soon as it is checked.
 */
#include "resources/HyphenationTypes.h"

namespace rescomp {

void HyphenPatternList(Body& body, be::Writer& out) {
  while (!body.AtEnd()) {
    std::string pattern = body.String();
    // An empty pattern would store a lone zero byte and shift the number of each later pattern,
    // which the index counts by.
    if (pattern.empty()) body.Fail("an empty pattern");
    for (char c : pattern)
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'))
        body.Fail("a pattern holds only 'a' to 'z', '.' and digits");
    out.Bytes(pattern.data(), pattern.size());
    out.U8(0);
  }
}

void HyphenPatternIndex(Body& body, be::Writer& out) {
  while (!body.AtEnd()) {
    out.S16(int16_t(body.Number(0, 32767)));
    out.S8(int8_t(body.Number(0, 127)));
    out.U8(0);
  }
}

}  // namespace rescomp
