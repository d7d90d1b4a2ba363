// The compilers of the hyphenation tables, rows of the table in ResourceTypes.cpp.
#pragma once
#include "platform/BigEndian.h"
#include "resources/ResourceSource.h"

namespace rescomp {

// 'MVH1': patterns as texts of 'a' to 'z', '.' and digits. Stored: each followed by a zero byte.
void HyphenPatternList(Body& body, be::Writer& out);
// 'MVH2': index entries as pairs "first count". Stored: 4 bytes each (s16 first pattern,
// s8 count of at most 127, a reserved zero byte).
void HyphenPatternIndex(Body& body, be::Writer& out);

}  // namespace rescomp
