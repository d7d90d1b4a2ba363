// The quoted-printable codec (RFC 2045) of vCard 2.1 values.
#pragma once
#include <string>
#include <string_view>

#include "platform/MacTypes.h"

class Z_CQuoted {
 public:
  // Bytes 33 to 126 stand for themselves, but "=" and ";" (a vCard separator).
  static bool isSafeChar(UInt8 c);
  // Every other byte becomes "=" and two upper-case hexadecimal digits. With a line length,
  // soft line breaks ("=" CR LF) keep each line within it, its "=" included, and never split
  // an escape.
  static std::string Encode(std::string_view bytes, int lineLength = -1);
  // "=" and two hexadecimal digits (either case) give one byte; a soft line break ("=" and a
  // line end) gives nothing, and so do spaces and tabs before a line end; a "=" that begins
  // neither stays itself. A hard line break stays CR LF.
  static std::string Decode(std::string_view text);
};
