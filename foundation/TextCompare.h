// Equality and ordering of Mac Roman text with or without regard to case and diacritical marks.
#pragma once
#include <array>
#include <cstdint>

#include "platform/MacTypes.h"

// -1, 0 or 1 as a sorts before, with or after b. Letters sort by their plain upper-case form
// first; when diacritics count, a plain letter comes before its accented forms, and when case
// counts, an upper-case letter comes before its lower-case form.
short CompareText(const void* a, long aLength, const void* b, long bLength, bool caseSensitive,
                  bool diacSensitive);

short RelString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive);
bool EqualString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive);

// A folding of every byte, for finding text without regard to case, and to accents too.
struct TextFold {
  std::array<uint8_t, 256> to{};
  // Every ASCII byte folds to an ASCII byte that differs from it in the case bit (0x20) at
  // most, so that only a byte of the same letter in either case, or one beyond ASCII, can fold
  // like a given one. The finder relies on it to skip most bytes in vector steps.
  bool asciiByCase = false;
};
const TextFold& FoldLetters();  // the plain upper-case letter: case and accents ignored
const TextFold& FoldCase();     // the upper-case form: case ignored, accents kept

// The first position where the n bytes of `needle` occur in the `length` bytes of `text`,
// folded alike; -1 when nowhere. An empty needle is found at 0.
long FindFolded(const uint8_t* text, long length, const uint8_t* needle, long n,
                const TextFold& fold);
