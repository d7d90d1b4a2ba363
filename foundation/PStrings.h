// Length-prefixed strings (a length byte, then up to 255 Mac Roman characters) and their
// conversions to and from zero-terminated strings. Destinations are 256-byte slots; whatever
// would make a string longer than 255 characters is dropped.
#pragma once
#include "platform/MacTypes.h"

void CopyPString(StringPtr dst, ConstStr255Param src);
// At most n characters; the length is the number copied.
void CopyPStringN(StringPtr dst, ConstStr255Param src, short n);
void ConcatPString(StringPtr s, ConstStr255Param tail);
// Inserts at a 1-based position: below 1 in front, beyond the end at the end.
void InsertPString(StringPtr s, ConstStr255Param insertion, short position);
// Removes trailing blanks (character 32 only) in place.
StringPtr DeleteLastSpace(StringPtr s);

// The length of a zero-terminated string; 0 for null.
long StrLen(const char* s);
// Copies up to the zero byte, n characters or 255 characters, whichever comes first.
void TCLctopstrncpy(StringPtr dst, const char* src, short n);
// Copies min(n, length) characters and a zero byte behind them (dst holds n + 1 bytes).
void TCLptocstrncpy(char* dst, ConstStr255Param src, short n);
