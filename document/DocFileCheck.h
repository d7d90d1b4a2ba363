// The structure of a label document file, checked before anything of it is used: the header,
// the fixed blocks, and every section, array and entry against the bytes the file holds.
#pragma once
#include <cstdint>
#include <span>

#include "document/TDocHeader.h"

// Null when the file's bytes can be read as a document (its version and magic are checked
// before, by the reader); otherwise what is wrong, for the developer.
const char* CheckDocFile(std::span<const uint8_t> bytes, const TDocHeader& header);
