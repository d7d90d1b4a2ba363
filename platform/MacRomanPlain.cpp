// The plain-letter fallback of Utf8ToMacRoman, apart from MacRoman.cpp because it asks GLib for
// Unicode decompositions and the resource compiler links MacRoman.cpp alone.
#include <glib.h>

#include "platform/MacRoman.h"

namespace {

// The first character of the canonical decomposition, when Mac Roman has it; else '?'.
char PlainLetter(char32_t cp) {
  gunichar parts[G_UNICHAR_MAX_DECOMPOSITION_LENGTH];
  gsize n = g_unichar_fully_decompose(gunichar(cp), FALSE, parts, G_N_ELEMENTS(parts));
  if (n < 2) return '?';
  char utf8[8];
  int length = g_unichar_to_utf8(parts[0], utf8);
  std::string plain = Utf8ToMacRoman(std::string_view(utf8, size_t(length)), '?');
  return plain.size() == 1 ? plain[0] : '?';
}

}  // namespace

std::string Utf8ToMacRomanPlain(std::string_view utf8) {
  return Utf8ToMacRomanBy(utf8, PlainLetter);
}
