// The Base64 codec (RFC 4648, standard alphabet, padded) of vCard and LDIF values.
#pragma once
#include <string>
#include <string_view>

class CBase64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Line ends, spaces and tabs are skipped; padding may be left out. False, with *out empty,
  // at a character outside the alphabet or a "=" followed by anything but "=".
  static bool Decode(std::string_view text, std::string* out);
};
