// The MD5 digest of bytes (RFC 1321), for naming a picture's bytes briefly in dumps.
#pragma once
#include <string>
#include <string_view>

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
