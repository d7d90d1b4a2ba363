// Glyph widths for layout. A character's width is what ten copies of it measure in the port's
// font, size and face (the unhinted advance, condense and extend included), rounded to whole
// points and divided by ten. Widths never depend on the neighbouring characters: layout,
// drawing, the caret and the quick re-layout after a key all add single-character widths.
// The line-break character 0, code 3 and the carriage return 13 stand for the missing-glyph
// box in the fonts: they measure 0 and are never drawn.
#pragma once
#include "platform/MacTypes.h"

// The 256 widths of one font, size and face, filled once through the platform and kept.
const double* CharWidthTable(short font, short size, short face);
// The width of one character in the current port's font, size and face; 0 without a port.
double CharWidthDouble(char c);
// The sum of the widths of text[first] to text[first + count - 1] in the current port.
double TextWidthDouble(const char* text, long first, long count);
// True for the characters that measure 0 and draw nothing.
inline bool IsInvisibleChar(unsigned char c) { return c == 0 || c == 3 || c == 13; }

constexpr char kTab = 9;
// Small capitals measure and draw a lower-case letter as its capital.
inline char Capital(char c, bool smallCaps) {
  return smallCaps && c >= 'a' && c <= 'z' ? char(c - 32) : c;
}
