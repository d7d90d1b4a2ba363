// Equality and ordering of Mac Roman text with or without regard to case and diacritical marks.
#pragma once
#include "platform/MacTypes.h"

// -1, 0 or 1 as a sorts before, with or after b. Letters sort by their plain upper-case form
// first; when diacritics count, a plain letter comes before its accented forms, and when case
// counts, an upper-case letter comes before its lower-case form.
short CompareText(const void* a, long aLength, const void* b, long bLength, bool caseSensitive,
                  bool diacSensitive);

short RelString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive);
bool EqualString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive);
