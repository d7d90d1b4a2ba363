// Mac Roman text inside the program, UTF-8 at its boundary (drawing, clipboard, file names,
// exchange formats that declare UTF-8).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

std::string MacRomanToUtf8(std::string_view macRoman);
// Appends the UTF-8 form of Mac Roman text.
void AppendMacRomanAsUtf8(std::string& out, std::string_view macRoman);
// Characters with no Mac Roman form become `replacement`.
std::string Utf8ToMacRoman(std::string_view utf8, char replacement = '?');
// Characters with no Mac Roman form become what `fallback` gives for their code point.
std::string Utf8ToMacRomanBy(std::string_view utf8, char (*fallback)(char32_t));
// As Utf8ToMacRoman with '?', but a letter with no Mac Roman form becomes its letter without
// marks where that letter has one (ř -> r, ő -> o): exchanged addresses keep their names.
std::string Utf8ToMacRomanPlain(std::string_view utf8);
// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// False, leaving `out` unspecified, when a character has no Mac Roman form or the text is not
// well-formed UTF-8.
bool Utf8ToMacRomanExact(std::string_view utf8, std::string* out);
// The Unicode code point of one Mac Roman byte.
char32_t MacRomanToUnicode(uint8_t c);

uint8_t MacRomanUpper(uint8_t c);
uint8_t MacRomanLower(uint8_t c);
// The letter without its accent (é -> e, Å -> A); other characters are returned unchanged.
uint8_t MacRomanBaseLetter(uint8_t c);

// Pascal-string helpers: a length byte followed by up to 255 bytes.
std::string PToStd(const unsigned char* p);
void StdToP(std::string_view s, unsigned char* p, size_t slot = 256);  // clamps to slot - 1 bytes
