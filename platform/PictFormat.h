// The PICT opcodes we write and read, and the packing of regions and pixel rows inside them.
// Only platform/ includes this header.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/BigEndian.h"
#include "platform/Regions.h"

namespace pict {

enum Opcode : uint16_t {
  kNop = 0x0000,
  kClip = 0x0001,
  kBkPat = 0x0002,
  kTxFont = 0x0003,
  kTxFace = 0x0004,
  kTxMode = 0x0005,
  kSpExtra = 0x0006,
  kPnSize = 0x0007,
  kPnMode = 0x0008,
  kPnPat = 0x0009,
  kFillPat = 0x000A,
  kOvSize = 0x000B,
  kOrigin = 0x000C,
  kTxSize = 0x000D,
  kFgColor = 0x000E,
  kBkColor = 0x000F,
  kTxRatio = 0x0010,
  kVersion = 0x0011,
  kBkPixPat = 0x0012,
  kPnPixPat = 0x0013,
  kFillPixPat = 0x0014,
  kPnLocHFrac = 0x0015,
  kChExtra = 0x0016,
  kRGBFgCol = 0x001A,
  kRGBBkCol = 0x001B,
  kHiliteMode = 0x001C,
  kHiliteColor = 0x001D,
  kDefHilite = 0x001E,
  kOpColor = 0x001F,
  kLine = 0x0020,
  kLineFrom = 0x0021,
  kShortLine = 0x0022,
  kShortLineFrom = 0x0023,
  kLongText = 0x0028,
  kDHText = 0x0029,
  kDVText = 0x002A,
  kDHDVText = 0x002B,
  kFontName = 0x002C,
  kLineJustify = 0x002D,
  kGlyphState = 0x002E,
  kFrameRect = 0x0030,  // + verb; + 8 for the same rectangle again
  kFrameRRect = 0x0040,
  kFrameOval = 0x0050,
  kFrameArc = 0x0060,
  kFramePoly = 0x0070,
  kFrameRgn = 0x0080,
  kBitsRect = 0x0090,
  kBitsRgn = 0x0091,
  kPackBitsRect = 0x0098,
  kPackBitsRgn = 0x0099,
  kDirectBitsRect = 0x009A,
  kDirectBitsRgn = 0x009B,
  kShortComment = 0x00A0,
  kLongComment = 0x00A1,
  kOpEndPic = 0x00FF,
  kHeaderOp = 0x0C00,
};

// A region in the picture form: size, bounds, then for each scan line where the region changes
// its line and the points where it toggles, each list ended by 0x7FFF, all ended by 0x7FFF.
void WriteRegion(be::Writer& w, RgnHandle rgn);
// Reads a region of `size` bytes (size field included) from its first byte; false when damaged.
bool ReadRegion(const uint8_t* p, size_t size, RgnHandle rgn);

// PackBits: runs of equal bytes and literal stretches.
void PackRow(const uint8_t* row, size_t n, std::vector<uint8_t>* out);
// Unpacks exactly `n` bytes from at most `size` packed bytes; false when the data runs short
// or would overrun.
bool UnpackRow(const uint8_t* p, size_t size, uint8_t* row, size_t n);
// The same with 16-bit units (packing of 16-bit pixels).
bool UnpackWordRow(const uint8_t* p, size_t size, uint8_t* row, size_t n);

}  // namespace pict
