/*
 * Copies, joins and edits length-prefixed strings in the caller's own buffers. Counts are clamped
 * before bytes move, because a length above 255 would wrap in the length byte.
 */
#include "foundation/PStrings.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kMaxLength = 255;
}

void CopyPString(StringPtr dst, ConstStr255Param src) {
  std::memmove(dst, src, size_t(src[0]) + 1);
}

void CopyPStringN(StringPtr dst, ConstStr255Param src, short n) {
  // A negative n gives an empty string.
  const int count = std::clamp<int>(n, 0, src[0]);
  std::memmove(dst + 1, src + 1, size_t(count));
  dst[0] = UInt8(count);
}

void ConcatPString(StringPtr s, ConstStr255Param tail) {
  const int count = std::min<int>(tail[0], kMaxLength - s[0]);
  std::memmove(s + 1 + s[0], tail + 1, size_t(count));
  s[0] = UInt8(s[0] + count);
}

void InsertPString(StringPtr s, ConstStr255Param insertion, short position) {
  // The insertion may be part of s itself; take a copy before s moves.
  Str255 ins;
  CopyPString(ins, insertion);
  const int prefix = std::clamp<int>(position - 1, 0, s[0]);
  const int inserted = std::min<int>(ins[0], kMaxLength - prefix);
  // Inserting 10 characters before 250 keeps min(250, 255 - 0 - 10) = 245 of the old ones; the
  // last 5 drop off.
  const int keptTail = std::min<int>(s[0] - prefix, kMaxLength - prefix - inserted);
  // The tail moves first, since the insertion is written over its old place; the two ranges may
  // overlap, hence memmove.
  std::memmove(s + 1 + prefix + inserted, s + 1 + prefix, size_t(keptTail));
  std::memcpy(s + 1 + prefix, ins + 1, size_t(inserted));
  s[0] = UInt8(prefix + inserted + keptTail);
}

StringPtr DeleteLastSpace(StringPtr s) {
  while (s[0] > 0 && s[s[0]] == ' ') --s[0];
  return s;
}

long StrLen(const char* s) { return s ? long(std::strlen(s)) : 0; }

void TCLctopstrncpy(StringPtr dst, const char* src, short n) {
  // The limit stops the scan too, so src needs no zero byte within its first n characters.
  const int limit = std::clamp<int>(n, 0, kMaxLength);
  int count = 0;
  while (count < limit && src[count] != '\0') ++count;
  std::memmove(dst + 1, src, size_t(count));
  dst[0] = UInt8(count);
}

void TCLptocstrncpy(char* dst, ConstStr255Param src, short n) {
  const int count = std::clamp<int>(n, 0, src[0]);
  std::memmove(dst, src + 1, size_t(count));
  dst[count] = '\0';
}
