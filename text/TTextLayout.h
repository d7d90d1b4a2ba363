// One laid-out line of a text frame: where it lies, which characters of which paragraph it
// holds, how tall it is and where its tabs land. Kept in memory only, in the frame's line array;
// never stored.
#pragma once
#include <array>

#include "platform/MacTypes.h"

struct TTabEntry {
  // A left tab: the stop's position from the line's left end; a right or centre tab: the width
  // of the gap it makes.
  SInt16 position = 0;
  UInt8 kind = 0;  // low three bits: 0 left, 1 right, 2 centre
  UInt8 fill = ' ';
  friend bool operator==(const TTabEntry&, const TTabEntry&) = default;
};

constexpr int kMaxLineTabs = 16;
constexpr UInt16 kNoTabChar = 0xFFFF;

struct TTextLayout {
  SInt32 paragraph = 0;
  SInt16 leftV = 0;  // baseline at the left end
  SInt16 leftH = 0;  // left end of the usable piece, first-line indent applied
  SInt16 rightV = 0;
  SInt16 rightH = 0;
  UInt16 first = 0;      // first character in the paragraph
  SInt16 count = 0;      // characters on the line, trailing spaces and the line end included
  SInt16 height = 0;     // above the baseline
  SInt16 descent = 0;    // below it
  SInt16 width = 0;      // of the text, from leftH
  SInt16 spaces = 0;     // spaces on the line, trailing ones not counted
  UInt8 hyphenated = 0;  // a hyphen is drawn after the last character
  UInt8 styled = 0;      // a character of the line lies in a style run
  UInt8 hasTab = 0;
  std::array<TTabEntry, kMaxLineTabs> tabs{};
  std::array<UInt16, kMaxLineTabs> tabChars{};  // character index of each tab, kNoTabChar empty
  friend bool operator==(const TTextLayout&, const TTextLayout&) = default;
};
static_assert(sizeof(TTextLayout) == 124, "the line record is 124 bytes");

// Index of the tab entry of character `index` on the line; -1 when it has none.
inline int FindLineTab(const TTextLayout& line, UInt16 index) {
  for (int i = 0; i < kMaxLineTabs; ++i)
    if (line.tabChars[size_t(i)] == index) return i;
  return -1;
}
