// Pixel maps, colour tables and inverse tables.
//
// A pixel map is one relocatable block: the classic 50-byte header, big-endian and written
// field by field, then the pixels at byte 50. Indexed depths (1, 2, 4, 8) keep colour indexes,
// most significant bits first; 16-bit pixels are 5-5-5 RGB and 32-bit pixels the bytes
// x, R, G, B. The pixel map's colour table is a separate handle, found through the block.
#pragma once
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

// ---- Colour tables -------------------------------------------------------------------------

struct ColorSpec {
  int16_t value = 0;
  RGBColor rgb;
};

// In memory as the classic record: seed, flags, size (entries - 1), then the entries.
struct ColorTable {
  int32_t ctSeed;
  int16_t ctFlags;
  int16_t ctSize;
  ColorSpec ctTable[1];
};
using CTabPtr = ColorTable*;
using CTabHandle = ColorTable**;

constexpr int kColorTableHeaderBytes = 8;

// The number of entries a table's handle really holds (ctSize + 1, limited to its bytes).
int CTabEntryCount(CTabHandle table);
// A fresh seed, different from every seed given before.
int32_t GetCTSeed();
// The standard table of a depth: 1 (white, black), 2, 4 and 8 (the system palettes);
// null for other depths. The caller disposes it.
CTabHandle GetCTable(short depth);
void DisposeCTable(CTabHandle table);

// Inverse tables: seed (4), resolution (2), then one index for each cell of 2^(3 x res)
// colours, red in the high bits.
struct ITab;
using ITabHandle = ITab**;
constexpr int kITabHeaderBytes = 6;

// Fills `inverse` (resized as needed) with the nearest entry of `table` for every cell at
// resolution `res` (3 to 5). noErr, paramErr or memFullErr.
OSErr MakeITable(CTabHandle table, ITabHandle inverse, short res);

// ---- Pixel maps ----------------------------------------------------------------------------

struct PixMap;  // a pixel map block: the 50-byte header, then the pixels
using PixMapPtr = PixMap*;
using PixMapHandle = PixMap**;

constexpr int kPixMapHeaderBytes = 50;
constexpr int16_t kPixMapFlag = int16_t(0x8000);  // the high bit of row bytes marks a pixel map

enum : int16_t { kIndexedPixelType = 0, kRGBDirectPixelType = 16 };

// The header's fields in native form. The two addresses are meaningless outside the process:
// the block stores the pixels' offset (50) as base address and the colour table's seed as
// table, and the calls below give the real ones.
struct PixMapHeader {
  uint32_t baseAddr = kPixMapHeaderBytes;
  int16_t rowBytes = 0;  // with kPixMapFlag
  Rect bounds;
  int16_t pmVersion = 0;
  int16_t packType = 0;
  int32_t packSize = 0;
  Fixed hRes = 72 << 16;
  Fixed vRes = 72 << 16;
  int16_t pixelType = 0;
  int16_t pixelSize = 0;
  int16_t cmpCount = 0;
  int16_t cmpSize = 0;
  uint32_t planeBytes = 0;
  uint32_t pmTable = 0;
  uint32_t pmReserved = 0;
  friend bool operator==(const PixMapHeader&, const PixMapHeader&) = default;
};

void WritePixMapHeader(const PixMapHeader& header, uint8_t* out50);
PixMapHeader ReadPixMapHeader(const uint8_t* in50);

// A pixel map's header read from its block; all zero for a null or short block.
PixMapHeader GetPixMapHeader(PixMapHandle pm);
void SetPixMapHeader(PixMapHandle pm, const PixMapHeader& header);

// The row size a depth needs for a width of pixels: packed to whole bytes for depth 1, to
// whole 32-bit words for the others.
int MinimalRowBytes(short depth, int width);

// A cleared block of 50 + rowBytes x rows bytes, header filled for the depth (pixel type,
// components, row bytes); null when memory is short or the sizes do not fit.
PixMapHandle NewPixMapBlock(const Rect& bounds, short depth, int rowBytes, int rows);
// Disposes the block and its colour table; null is ignored.
void DisposePixMap(PixMapHandle pm);

// Checks that the header is sound and the block holds every row it promises.
bool PixMapIsSound(PixMapHandle pm);

Rect* GetPixBounds(PixMapHandle pm, Rect* bounds);
void SetPixBounds(PixMapHandle pm, const Rect& bounds);
short GetPixDepth(PixMapHandle pm);
long GetPixRowBytes(PixMapHandle pm);       // without the flag bits
Ptr GetPixBaseAddr(PixMapHandle pm);        // the pixels inside the block (block + 50)
Size GetPixMapPixelBytes(PixMapHandle pm);  // bytes from the base address to the block's end

// The pixel map's colour table (null for none); setting one hands it to the pixel map, which
// disposes it with itself, and disposes the table it had.
CTabHandle GetPixMapCTable(PixMapHandle pm);
void SetPixMapCTable(PixMapHandle pm, CTabHandle table);

// One pixel's colour and its setting by colour (nearest table entry for indexed depths).
// Positions are local to the bounds; outside the rows the block holds nothing happens.
RGBColor GetPixMapColor(PixMapHandle pm, int h, int v);
void SetPixMapColor(PixMapHandle pm, int h, int v, const RGBColor& color);
