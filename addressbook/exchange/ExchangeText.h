// Text between the exchange files (UTF-8, or a declared 8-bit character set) and the program
// (Mac Roman, a carriage return between lines).
#pragma once
#include <string>
#include <string_view>

#include "platform/MacTypes.h"

// unknown: UTF-8 when the bytes are UTF-8, else Latin-1. macRoman: the old form of this program.
enum class ECharset { unknown, utf8, latin1, macRoman };

// The character set a vCard CHARSET parameter names; unknown for any other.
ECharset CharsetNamed(std::string_view name);
bool IsValidUtf8(std::string_view bytes);
// File text to Mac Roman: UTF-8, or Latin-1 (Windows' letters at 0x80 to 0x9F) when declared so
// or when undeclared bytes are no UTF-8. Letters Mac Roman lacks lose their marks, else '?'.
// CR LF and LF become CR.
std::string TextFromFile(std::string_view bytes, ECharset charset = ECharset::unknown);
// Mac Roman to UTF-8; CR LF and CR become LF.
std::string TextToFile(std::string_view macRoman);

// A date as a file gives it to the packed YYYYMMDD of the records: ISO 8601 (YYYY-MM-DD or
// YYYYMMDD, a time after it ignored), else, as old files wrote it, in the database's order.
// Empty for no valid date.
std::string PackedDateFromFile(std::string_view value, SInt32 dateOrder);
// A packed date as ISO 8601's YYYY-MM-DD; empty when it is no packed date.
std::string IsoDate(std::string_view packed);

std::string_view Trim(std::string_view text);
std::string UpperCase(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
