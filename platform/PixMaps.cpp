// Pixel map blocks, colour tables and inverse tables.
#include "platform/PixMaps.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/PixMapPrivate.h"

namespace {

int32_t gNextSeed = 1024;  // seeds below this are left for fixed tables

// The colour table each pixel map owns. The block stores only the table's seed, so an entry
// counts only while the block still names that seed.
std::unordered_map<PixMapHandle, CTabHandle>& TableOwners() {
  static std::unordered_map<PixMapHandle, CTabHandle> owners;
  return owners;
}

Handle AsHandle(PixMapHandle pm) { return reinterpret_cast<Handle>(pm); }
const uint8_t* Bytes(PixMapHandle pm) { return reinterpret_cast<const uint8_t*>(*pm); }

CTabHandle NewTable(int entries) {
  Size bytes = kColorTableHeaderBytes + 8 * std::max(entries, 1);
  auto table = reinterpret_cast<CTabHandle>(NewHandleClear(bytes));
  if (!table) return nullptr;
  (**table).ctSeed = GetCTSeed();
  (**table).ctSize = int16_t(entries - 1);
  for (int i = 0; i < entries; ++i) (**table).ctTable[i].value = int16_t(i);
  return table;
}

RGBColor Grey(uint16_t level) { return RGBColor{level, level, level}; }

void FillSystemPalette8(CTabHandle table) {
  static const uint16_t steps[6] = {0xFFFF, 0xCCCC, 0x9999, 0x6666, 0x3333, 0x0000};
  int i = 0;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        if (i < 215) (**table).ctTable[i++].rgb = RGBColor{steps[r], steps[g], steps[b]};
  static const uint16_t ramp[10] = {0xEEEE, 0xDDDD, 0xBBBB, 0xAAAA, 0x8888,
                                    0x7777, 0x5555, 0x4444, 0x2222, 0x1111};
  for (uint16_t level : ramp) (**table).ctTable[i++].rgb = RGBColor{level, 0, 0};
  for (uint16_t level : ramp) (**table).ctTable[i++].rgb = RGBColor{0, level, 0};
  for (uint16_t level : ramp) (**table).ctTable[i++].rgb = RGBColor{0, 0, level};
  for (uint16_t level : ramp) (**table).ctTable[i++].rgb = Grey(level);
  (**table).ctTable[255].rgb = Grey(0);
}

void FillSystemPalette4(CTabHandle table) {
  static const RGBColor colors[16] = {
      {0xFFFF, 0xFFFF, 0xFFFF}, {0xFC00, 0xF37D, 0x052F}, {0xFFFF, 0x648A, 0x028C},
      {0xDD6B, 0x08C2, 0x06A2}, {0xF2D7, 0x0856, 0x8494}, {0x4600, 0x0000, 0xA500},
      {0x0000, 0x0000, 0xD400}, {0x0241, 0xAB54, 0xEAFF}, {0x1F21, 0xB793, 0x1412},
      {0x0000, 0x64AF, 0x11B0}, {0x5600, 0x2C9D, 0x0524}, {0x90D7, 0x7160, 0x3A34},
      {0xC000, 0xC000, 0xC000}, {0x8000, 0x8000, 0x8000}, {0x4000, 0x4000, 0x4000},
      {0x0000, 0x0000, 0x0000}};
  for (int i = 0; i < 16; ++i) (**table).ctTable[i].rgb = colors[i];
}

int Distance(const RGBColor& a, const RGBColor& b) {
  int dr = (a.red >> 8) - (b.red >> 8), dg = (a.green >> 8) - (b.green >> 8),
      db = (a.blue >> 8) - (b.blue >> 8);
  return dr * dr + dg * dg + db * db;
}

// A channel of `bits` bits widened to 16 by repeating its bits.
uint16_t WidenChannel(uint32_t c, int bits) {
  uint32_t v = c << (16 - bits);
  for (int shift = bits; shift < 16; shift += bits) v |= (c << (16 - bits)) >> shift;
  return uint16_t(v);
}

// Colour of `res` bits a channel to the nearest palette index (the first of equals); kept for
// the last few palettes, since building one takes a while. Shared, so that a pixel codec still
// holding one when the cache is emptied keeps it.
std::shared_ptr<const std::vector<uint8_t>> InverseFor(const std::vector<uint32_t>& palette,
                                                       int res) {
  using Inverse = std::shared_ptr<const std::vector<uint8_t>>;
  static std::map<std::pair<int, std::vector<uint32_t>>, Inverse> cache;
  auto key = std::make_pair(res, palette);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() >= 8) cache.clear();
  auto inverse = std::make_shared<std::vector<uint8_t>>(size_t(1) << (3 * res));
  uint32_t mask = (1u << res) - 1;
  for (uint32_t cell = 0; cell < inverse->size(); ++cell) {
    RGBColor c{WidenChannel(cell >> (2 * res), res), WidenChannel((cell >> res) & mask, res),
               WidenChannel(cell & mask, res)};
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
      int d = Distance(UnpackARGB(palette[i]), c);
      if (d < bestDistance) best = int(i), bestDistance = d;
    }
    (*inverse)[cell] = uint8_t(best);
  }
  return cache[std::move(key)] = std::move(inverse);
}

}  // namespace

// ---- Colour tables -------------------------------------------------------------------------

int CTabEntryCount(CTabHandle table) {
  if (!table || !*table) return 0;
  Size bytes = GetHandleSize(reinterpret_cast<Handle>(table));
  if (bytes < kColorTableHeaderBytes) return 0;
  int held = int((bytes - kColorTableHeaderBytes) / 8);
  return std::clamp((**table).ctSize + 1, 0, held);
}

int32_t GetCTSeed() { return gNextSeed++; }

CTabHandle GetCTable(short depth) {
  switch (depth) {
    case 1: {
      CTabHandle t = NewTable(2);
      if (t) (**t).ctTable[0].rgb = Grey(0xFFFF), (**t).ctTable[1].rgb = Grey(0);
      return t;
    }
    case 2: {
      CTabHandle t = NewTable(4);
      if (t)
        for (int i = 0; i < 4; ++i) (**t).ctTable[i].rgb = Grey(uint16_t(0xFFFF - i * 0x5555));
      return t;
    }
    case 4: {
      CTabHandle t = NewTable(16);
      if (t) FillSystemPalette4(t);
      return t;
    }
    case 8: {
      CTabHandle t = NewTable(256);
      if (t) FillSystemPalette8(t);
      return t;
    }
    default: return nullptr;
  }
}

void DisposeCTable(CTabHandle table) { DisposeHandle(reinterpret_cast<Handle>(table)); }

OSErr MakeITable(CTabHandle table, ITabHandle inverse, short res) {
  if (!inverse || res < 3 || res > 5 || CTabEntryCount(table) == 0) return paramErr;
  Size cells = Size(1) << (3 * res);
  Handle h = reinterpret_cast<Handle>(inverse);
  SetHandleSize(h, kITabHeaderBytes + cells);
  if (MemError() != noErr) return memFullErr;
  std::vector<uint32_t> palette(size_t(CTabEntryCount(table)));
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = PackARGB((**table).ctTable[i].rgb);
  auto cellsToIndex = InverseFor(palette, res);
  uint8_t* p = reinterpret_cast<uint8_t*>(*h);
  be::PutU32(p, uint32_t((**table).ctSeed));
  be::PutU16(p + 4, uint16_t(res));
  std::memcpy(p + kITabHeaderBytes, cellsToIndex->data(), size_t(cells));
  return noErr;
}

// ---- Pixel map headers ---------------------------------------------------------------------

void WritePixMapHeader(const PixMapHeader& h, uint8_t* out) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  w.U32(h.baseAddr);
  w.S16(h.rowBytes);
  w.S16(h.bounds.top), w.S16(h.bounds.left), w.S16(h.bounds.bottom), w.S16(h.bounds.right);
  w.S16(h.pmVersion);
  w.S16(h.packType);
  w.S32(h.packSize);
  w.S32(h.hRes);
  w.S32(h.vRes);
  w.S16(h.pixelType);
  w.S16(h.pixelSize);
  w.S16(h.cmpCount);
  w.S16(h.cmpSize);
  w.U32(h.planeBytes);
  w.U32(h.pmTable);
  w.U32(h.pmReserved);
  std::memcpy(out, bytes.data(), kPixMapHeaderBytes);
}

PixMapHeader ReadPixMapHeader(const uint8_t* in) {
  be::Reader r(in, kPixMapHeaderBytes);
  PixMapHeader h;
  h.baseAddr = r.U32();
  h.rowBytes = r.S16();
  h.bounds.top = r.S16(), h.bounds.left = r.S16(), h.bounds.bottom = r.S16(),
  h.bounds.right = r.S16();
  h.pmVersion = r.S16();
  h.packType = r.S16();
  h.packSize = r.S32();
  h.hRes = r.S32();
  h.vRes = r.S32();
  h.pixelType = r.S16();
  h.pixelSize = r.S16();
  h.cmpCount = r.S16();
  h.cmpSize = r.S16();
  h.planeBytes = r.U32();
  h.pmTable = r.U32();
  h.pmReserved = r.U32();
  return h;
}

PixMapHeader GetPixMapHeader(PixMapHandle pm) {
  if (!pm || !*pm || GetHandleSize(AsHandle(pm)) < kPixMapHeaderBytes) {
    PixMapHeader none;
    none.baseAddr = 0, none.hRes = 0, none.vRes = 0;
    return none;
  }
  return ReadPixMapHeader(Bytes(pm));
}

void SetPixMapHeader(PixMapHandle pm, const PixMapHeader& header) {
  if (pm && *pm && GetHandleSize(AsHandle(pm)) >= kPixMapHeaderBytes)
    WritePixMapHeader(header, reinterpret_cast<uint8_t*>(*pm));
}

int MinimalRowBytes(short depth, int width) {
  if (depth == 1) return (width + 7) >> 3;
  return ((depth * width + 31) >> 5) << 2;
}

PixMapHandle NewPixMapBlock(const Rect& bounds, short depth, int rowBytes, int rows) {
  if (rowBytes <= 0 || rowBytes >= 0x3FFF || rows < 0) return nullptr;
  long long bytes = kPixMapHeaderBytes + (long long)rowBytes * rows;
  if (bytes > std::numeric_limits<Size>::max()) return nullptr;
  auto pm = reinterpret_cast<PixMapHandle>(NewHandleClear(Size(bytes)));
  if (!pm) return nullptr;
  PixMapHeader h;
  h.rowBytes = int16_t(rowBytes | 0x8000);
  h.bounds = bounds;
  bool direct = depth >= 16;
  h.pixelType = direct ? kRGBDirectPixelType : kIndexedPixelType;
  h.pixelSize = depth;
  h.cmpCount = direct ? 3 : 1;
  h.cmpSize = direct ? (depth == 16 ? 5 : 8) : depth;
  SetPixMapHeader(pm, h);
  return pm;
}

void DisposePixMap(PixMapHandle pm) {
  if (!pm) return;
  SetPixMapCTable(pm, nullptr);
  TableOwners().erase(pm);
  DisposeHandle(AsHandle(pm));
}

bool PixMapIsSound(PixMapHandle pm) {
  if (!pm || !*pm || GetHandleSize(AsHandle(pm)) < kPixMapHeaderBytes) return false;
  PixMapHeader h = GetPixMapHeader(pm);
  int depth = h.pixelSize;
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16 && depth != 32)
    return false;
  if (h.bounds.left >= h.bounds.right || h.bounds.top >= h.bounds.bottom) return false;
  long rowBytes = GetPixRowBytes(pm);
  if (rowBytes < ((h.bounds.right - h.bounds.left) * depth + 7) / 8) return false;
  return GetPixMapPixelBytes(pm) >= rowBytes * (h.bounds.bottom - h.bounds.top);
}

Rect* GetPixBounds(PixMapHandle pm, Rect* bounds) {
  *bounds = GetPixMapHeader(pm).bounds;
  return bounds;
}

void SetPixBounds(PixMapHandle pm, const Rect& bounds) {
  PixMapHeader h = GetPixMapHeader(pm);
  h.bounds = bounds;
  SetPixMapHeader(pm, h);
}

short GetPixDepth(PixMapHandle pm) { return GetPixMapHeader(pm).pixelSize; }
long GetPixRowBytes(PixMapHandle pm) { return GetPixMapHeader(pm).rowBytes & 0x3FFF; }

Ptr GetPixBaseAddr(PixMapHandle pm) {
  if (!pm || !*pm || GetHandleSize(AsHandle(pm)) < kPixMapHeaderBytes) return nullptr;
  return *reinterpret_cast<Handle>(pm) + kPixMapHeaderBytes;
}

Size GetPixMapPixelBytes(PixMapHandle pm) {
  if (!pm || !*pm) return 0;
  return std::max<Size>(0, GetHandleSize(AsHandle(pm)) - kPixMapHeaderBytes);
}

CTabHandle GetPixMapCTable(PixMapHandle pm) {
  auto it = TableOwners().find(pm);
  if (it == TableOwners().end() || !pm || !*pm) return nullptr;
  if (GetPixMapHeader(pm).pmTable != uint32_t((**it->second).ctSeed))
    return nullptr;  // a stale owner
  return it->second;
}

void SetPixMapCTable(PixMapHandle pm, CTabHandle table) {
  if (!pm) return;
  if (CTabHandle old = GetPixMapCTable(pm); old && old != table) DisposeCTable(old);
  TableOwners().erase(pm);
  PixMapHeader h = GetPixMapHeader(pm);
  h.pmTable = table ? uint32_t((**table).ctSeed) : 0;
  SetPixMapHeader(pm, h);
  if (table) TableOwners()[pm] = table;
}

RGBColor GetPixMapColor(PixMapHandle pm, int h, int v) {
  PixelCodec codec(pm);
  if (!codec.ok() || h < 0 || v < 0 || h >= codec.width() || v >= codec.height())
    return Grey(0xFFFF);
  return UnpackARGB(codec.Get(h, v));
}

void SetPixMapColor(PixMapHandle pm, int h, int v, const RGBColor& color) {
  PixelCodec codec(pm);
  if (codec.ok() && h >= 0 && v >= 0 && h < codec.width() && v < codec.height())
    codec.Set(h, v, PackARGB(color));
}

// ---- Row conversion ------------------------------------------------------------------------

PixelCodec::PixelCodec(PixMapHandle pm) {
  if (!pm || !*pm || GetHandleSize(AsHandle(pm)) < kPixMapHeaderBytes) return;
  PixMapHeader h = GetPixMapHeader(pm);
  depth_ = h.pixelSize;
  if (depth_ != 1 && depth_ != 2 && depth_ != 4 && depth_ != 8 && depth_ != 16 && depth_ != 32)
    return;
  width_ = h.bounds.right - h.bounds.left;
  rowBytes_ = h.rowBytes & 0x3FFF;
  if (width_ <= 0 || rowBytes_ < (width_ * depth_ + 7) / 8) return;
  int rowsHeld = int(GetPixMapPixelBytes(pm) / rowBytes_);
  height_ = std::min(h.bounds.bottom - h.bounds.top, rowsHeld);
  if (height_ <= 0) return;
  base_ = reinterpret_cast<uint8_t*>(GetPixBaseAddr(pm));
  if (depth_ <= 8) {
    CTabHandle own = GetPixMapCTable(pm);
    CTabHandle fallback = own ? nullptr : GetCTable(depth_);  // no table: the depth's standard one
    CTabHandle t = own ? own : fallback;
    palette_.assign(size_t(1) << depth_, PackARGB(Grey(0)));
    for (int i = 0, n = CTabEntryCount(t); i < n && i < int(palette_.size()); ++i)
      palette_[size_t(i)] = PackARGB((**t).ctTable[i].rgb);
    if (fallback) DisposeCTable(fallback);
  }
  ok_ = true;
}

uint32_t PixelCodec::GetValue(int x, int y) const {
  const uint8_t* row = Row(y);
  switch (depth_) {
    case 16: return be::GetU16(row + 2 * x);
    case 32: return be::GetU32(row + 4 * x) & 0xFFFFFF;
    default: {
      int bit = x * depth_;
      int shift = 8 - depth_ - (bit & 7);
      return (row[bit >> 3] >> shift) & ((1u << depth_) - 1);
    }
  }
}

uint32_t PixelCodec::ValueColor(uint32_t value) const {
  switch (depth_) {
    case 16: {
      auto c = [](uint32_t five) { return (five << 3) | (five >> 2); };
      return 0xFF000000u | (c((value >> 10) & 31) << 16) | (c((value >> 5) & 31) << 8) |
             c(value & 31);
    }
    case 32: return 0xFF000000u | value;
    default: return value < palette_.size() ? palette_[value] : 0xFF000000u;
  }
}

uint32_t PixelCodec::Get(int x, int y) const { return ValueColor(GetValue(x, y)); }

void PixelCodec::GetRow(int x, int y, int count, uint32_t* out) const {
  if (depth_ == 8) {
    const uint8_t* row = Row(y) + x;
    for (int i = 0; i < count; ++i) out[i] = palette_[row[i]];
    return;
  }
  for (int i = 0; i < count; ++i) out[i] = Get(x + i, y);
}

uint32_t PixelCodec::Encode(uint32_t argb) {
  uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  if (depth_ == 16) return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
  if (depth_ == 32) return argb & 0xFFFFFF;
  if (haveLast_ && lastColor_ == argb) return lastValue_;
  haveLast_ = true;
  lastColor_ = argb;
  for (size_t i = 0; i < palette_.size(); ++i)  // exact colours first: no rounding of table entries
    if ((palette_[i] & 0xFFFFFF) == (argb & 0xFFFFFF)) return lastValue_ = uint32_t(i);
  if (!inverse_) inverse_ = InverseFor(palette_, 5);
  return lastValue_ = (*inverse_)[((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)];
}

bool PixelCodec::CopyRow(int from, int to, int count) {
  const size_t bits = size_t(count) * size_t(depth_);
  if (bits % 8 != 0) return false;
  std::memcpy(Row(to), Row(from), bits / 8);
  return true;
}

bool PixelCodec::RepeatsRowAbove(int x, int y, int count) const {
  const size_t first = size_t(x) * size_t(depth_), bits = size_t(count) * size_t(depth_);
  if (y <= 0 || first % 8 != 0 || bits % 8 != 0) return false;
  return std::memcmp(Row(y) + first / 8, Row(y - 1) + first / 8, bits / 8) == 0;
}

void PixelCodec::Set(int x, int y, uint32_t argb) {
  uint32_t value = Encode(argb);
  uint8_t* row = Row(y);
  switch (depth_) {
    case 16: be::PutU16(row + 2 * x, uint16_t(value)); return;
    case 32: be::PutU32(row + 4 * x, value); return;
    default: {
      int bit = x * depth_;
      int shift = 8 - depth_ - (bit & 7);
      uint8_t mask = uint8_t(((1u << depth_) - 1) << shift);
      row[bit >> 3] = uint8_t((row[bit >> 3] & ~mask) | ((value << shift) & mask));
    }
  }
}
