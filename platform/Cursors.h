// Cursors from cursor resources, shown by the window system.
//
// A stored 'CURS' (68 bytes): 16 rows of image bits (16 bits each, bit 15 the leftmost pixel),
// 16 rows of mask bits, then the hot spot's v and h (16 each). A pixel with image and mask bits
// is black, mask only white, neither transparent, image only inverted (shown black).
// A stored 'crsr': hot spot v, h (16 each) and a colour image (platform/Icons.h) of 16 x 16.
#pragma once
#include <span>
#include <vector>

#include "platform/MacTypes.h"

struct Cursor {
  UInt16 data[16] = {};
  UInt16 mask[16] = {};
  Point hotSpot;
};
using CursPtr = Cursor*;
using CursHandle = Cursor**;

// What the window system shows: premultiplied ARGB pixels, row by row.
struct CursorImage {
  SInt16 width = 0;
  SInt16 height = 0;
  Point hotSpot;
  std::vector<UInt32> argb;
};
using CCrsrHandle = CursorImage**;

bool DecodeCursor(std::span<const uint8_t> bytes, Cursor* cursor);
bool DecodeColorCursor(std::span<const uint8_t> bytes, CursorImage* cursor);
CursorImage CursorImageOf(const Cursor& cursor);

// Loaded once and kept for the run; null when missing or damaged.
CursHandle GetCursor(SInt16 cursorID);
CCrsrHandle GetCCursor(SInt16 cursorID);

void InitCursor();  // the arrow
void SetCursor(const Cursor* cursor);
void SetCCursor(CCrsrHandle cursor);
