// The paragraph block: how one paragraph is kept in memory, in the swap file, in a document
// and on the clipboard, always in the same big-endian layout:
//   0  s32 style-sheet number
//   4  u16 character count, the closing carriage return included
//   6  u16 run-block length in bytes
//   8  the 22-byte paragraph override (eleven words), when the entry has kParagOverride
//      then the 66-byte tab block (a TTabSheet image), when the entry has kParagTabs
//      then the style runs (AddStruct records), when the entry has kParagRuns
//      then the characters, Mac Roman, the last one a carriage return, then any slack.
// The entry's flag byte says which optional parts the block holds.
#pragma once
#include <cstdint>

#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

enum : UInt8 { kParagRuns = 0x20, kParagOverride = 0x40, kParagTabs = 0x80 };

constexpr UInt16 kParagHeadSize = 8;
constexpr UInt16 kParagOverrideSize = 22;
constexpr UInt16 kParagTabsSize = 66;
constexpr char kParagEnd = 13;  // the carriage return that closes every paragraph

namespace paragblock {

inline SInt32 SheetNumber(const uint8_t* block) { return be::GetS32(block); }
inline UInt16 CharCount(const uint8_t* block) { return be::GetU16(block + 4); }
inline UInt16 RunBlockLength(const uint8_t* block) { return be::GetU16(block + 6); }
inline void SetSheetNumber(uint8_t* block, SInt32 number) { be::PutU32(block, UInt32(number)); }
inline void SetCharCount(uint8_t* block, UInt16 count) { be::PutU16(block + 4, count); }
inline void SetRunBlockLength(uint8_t* block, UInt16 length) { be::PutU16(block + 6, length); }

// Where the runs start (the characters, without runs): after the head and the optional
// override and tab block.
UInt16 RunBlockStart(UInt8 flags);
// Where the characters start.
SInt32 CharStart(const uint8_t* block, UInt8 flags);

// Word 0 is the mask of the override; words 1 to 10 the values it replaces.
inline SInt16 OverrideWord(const uint8_t* override, int word) {
  return be::GetS16(override + 2 * word);
}
inline void SetOverrideWord(uint8_t* override, int word, SInt16 value) {
  be::PutU16(override + 2 * word, UInt16(value));
}

// Whether `size` bytes hold a paragraph the engine may work on: the optional parts and the
// characters inside the block, at least the carriage return and that last; runs of their
// mask's length that exactly fill the run block, with known mask bits, sorted, disjoint and
// inside the paragraph; merge fields whose text lies inside it.
bool IsSound(const uint8_t* block, SInt32 size, UInt8 flags);

}  // namespace paragblock
