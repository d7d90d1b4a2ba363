// Pixel-map rotation.
//
// The source is walked row by row along the turned left edge (Bresenham) and each row along
// its turned top edge. The walks start at the pixel that the centre of the source's first pixel
// turns into, so quarter turns move every pixel exactly. A source with more rows or columns
// than the walk has steps skips the surplus evenly. Every read and write stays inside its map.
#include "foundation/PixMapRotate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/Geometry.h"
#include "foundation/UPixMap.h"
#include "foundation/UZorGWorld.h"
#include "foundation/XMap.h"
#include "platform/FixMath.h"
#include "platform/Memory.h"

namespace {

struct Turn {
  Rect turned;  // the bounding box of the turned source, about its top-left corner
  Rect box;     // the same moved to (0, 0)
  Point start;  // where the source's first pixel lands
  Point edge;   // the turned left edge (one step per source row)
  Point line;   // the turned top edge (one step per source column)
};

short CounterClockwise(short angle) { return short(-angle + 360 < 360 ? -angle + 360 : -angle); }

Turn TurnOf(const Rect& bounds, short angle) {
  short a = CounterClockwise(angle);
  ERect er;
  Rect2ERect(bounds, er);
  RotatePoint(&er.corners[1], 3, er.corners[0], a);
  Turn t;
  ERect2Rect(er, t.box);
  double rad = a * 3.14159265358979323846 / 180, s = std::sin(rad), c = std::cos(rad);
  switch (a % 360) {
    case 0: s = 0, c = 1; break;
    case 90: s = 1, c = 0; break;
    case 180: s = 0, c = -1; break;
    case 270: s = -1, c = 0; break;
    default: break;
  }
  auto turnH = [&](double dh, double dv) { return c * dh + s * dv; };
  auto turnV = [&](double dh, double dv) { return c * dv - s * dh; };
  int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
  Point origin = er.corners[0];
  t.start = Point{int16_t(std::floor(origin.v + turnV(0.5, 0.5) - t.box.top)),
                  int16_t(std::floor(origin.h + turnH(0.5, 0.5) - t.box.left))};
  t.edge = Point{int16_t(std::lround(turnV(0, h))), int16_t(std::lround(turnH(0, h)))};
  t.line = Point{int16_t(std::lround(turnV(w, 0))), int16_t(std::lround(turnH(w, 0)))};
  t.turned = t.box;
  OffsetRect(&t.box, short(-t.box.left), short(-t.box.top));
  return t;
}

// Visits points 0 ... N - 1 of the Bresenham walk by `delta` from `from` (N the longer side),
// telling whether the step to the point moved both coordinates. A template, so that the visit
// of every pixel is inlined rather than called.
template <typename Visit>
void Walk(Point from, Point delta, Visit&& visit) {
  int dh = std::abs(delta.h), dv = std::abs(delta.v);
  int sh = delta.h < 0 ? -1 : 1, sv = delta.v < 0 ? -1 : 1;
  bool hMajor = dh >= dv;
  int n = hMajor ? dh : dv, minor = hMajor ? dv : dh;
  int err = 2 * minor - n;
  int x = from.h, y = from.v;
  bool both = false;
  for (int i = 0; i < n; ++i) {
    if (!visit(i, x, y, both)) return;
    both = false;
    while (err >= 0 && n > 0) {
      (hMajor ? y : x) += hMajor ? sv : sh;
      err -= 2 * n;
      both = true;
    }
    (hMajor ? x : y) += hMajor ? sh : sv;
    err += 2 * minor;
  }
}

// How far the source moves at each step when it has more rows (columns) than the walk steps.
class EvenSkip {
 public:
  EvenSkip(int have, int steps) : surplus_(have - steps) {
    if (surplus_ >= 2) {
      increment_ = float(steps + 1) / float(surplus_ - 1);
      sum_ = increment_;
      next_ = int(sum_);
    }
  }
  int Advance(int step) {
    if (surplus_ < 2 || step != next_) return 1;
    sum_ += increment_;
    next_ = int(sum_);
    return 2;
  }

 private:
  int surplus_;
  float increment_ = 0, sum_ = 0;
  int next_ = -1;
};

// The 1-bit variant: two counters that each add a step when they come round.
class CounterSkip {
 public:
  CounterSkip(int have, int steps) {
    int s = (have + 1) - steps;
    u_ = s > 0 ? steps / s + 1 : 0;
    int v = u_ ? s - steps / u_ : 0;
    w_ = v > 0 ? steps / v + 1 : 0;
  }
  int Advance() {
    int extra = 0;
    if (u_ && ++c1_ == u_) c1_ = 0;
    if (u_ && c1_ == 0) ++extra;
    if (w_ && ++c2_ == w_) c2_ = 0;
    if (w_ && c2_ == 0) ++extra;
    return 1 + extra;
  }

 private:
  int u_ = 0, w_ = 0, c1_ = 0, c2_ = 0;
};

struct Pixels {
  uint8_t* base;
  long rowBytes;
  int width, height;
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

Pixels PixelsOf(PixMapHandle pm) {
  Rect b;
  GetPixBounds(pm, &b);
  return Pixels{reinterpret_cast<uint8_t*>(GetPixBaseAddr(pm)), GetPixRowBytes(pm),
                b.right - b.left, b.bottom - b.top};
}

bool SourceAccepted(PixMapHandle src, short depth) {
  return UPixMap::IsCorrectPixMap(src) && (depth == 0 || GetPixDepth(src) == depth);
}

// Copies whole pixels of `bytes` bytes (8-bit and direct): every step of the edge draws one
// source row along the line; where a line step moved both coordinates the pixel beside it on
// the new row takes the same pixel, so that turned lines leave no holes.
void ScanCopy(const Pixels& src, const Pixels& dst, const Turn& t, int bytes) {
  int rows = src.height, cols = src.width;
  EvenSkip rowSkip(rows, std::max(std::abs(t.edge.h), std::abs(t.edge.v)));
  int row = 0;
  Walk(t.start, t.edge, [&](int i, int qx, int qy, bool) {
    if (row >= rows) return false;
    const uint8_t* srcRow = src.base + size_t(row) * src.rowBytes;
    EvenSkip colSkip(cols, std::max(std::abs(t.line.h), std::abs(t.line.v)));
    int col = 0, lastX = qx;
    Walk(Point{int16_t(qy), int16_t(qx)}, t.line, [&](int j, int x, int y, bool both) {
      if (col >= cols) return false;
      const uint8_t* pixel = srcRow + size_t(col) * bytes;
      if (dst.Inside(x, y))
        std::copy(pixel, pixel + bytes, dst.base + size_t(y) * dst.rowBytes + size_t(x) * bytes);
      if (j > 0 && both && dst.Inside(lastX, y))
        std::copy(pixel, pixel + bytes,
                  dst.base + size_t(y) * dst.rowBytes + size_t(lastX) * bytes);
      lastX = x;
      col += colSkip.Advance(j);
      return true;
    });
    row += rowSkip.Advance(i);
    return true;
  });
}

void SetBit(const Pixels& p, int x, int y) {
  if (p.Inside(x, y)) p.base[size_t(y) * p.rowBytes + (x >> 3)] |= uint8_t(0x80 >> (x & 7));
}

// One source row unpacked a whole byte at a time, one byte a pixel; the last dark pixel's
// column, -1 for a white row.
int UnpackRow(const Pixels& p, int y, std::vector<uint8_t>& bits) {
  const uint8_t* row = p.base + size_t(y) * p.rowBytes;
  int last = -1;
  for (int byte = 0; byte * 8 < p.width; ++byte) {
    uint8_t b = row[byte];
    int n = std::min(8, p.width - byte * 8);
    for (int k = 0; k < n; ++k) bits[size_t(byte * 8 + k)] = (b >> (7 - k)) & 1;
    if (b) last = std::max(last, byte * 8 + std::min(n - 1, 7 - std::countr_zero(b)));
  }
  return last;
}

// The 1-bit walk leaves out its start: the first source row and column are not copied. Bits
// are only ever set, so the cleared destination stays white elsewhere, and the walk along a
// row stops after its last dark pixel.
void ScanBits(const Pixels& src, const Pixels& dst, const Turn& t) {
  int rows = src.height, cols = src.width;
  CounterSkip rowSkip(rows, std::max(std::abs(t.edge.h), std::abs(t.edge.v)));
  std::vector<uint8_t> bits(size_t(std::max(cols, 0)));
  int row = 0;
  Walk(t.start, t.edge, [&](int i, int qx, int qy, bool) {
    if (i > 0) row += rowSkip.Advance();
    if (row >= rows) return false;
    if (i == 0) return true;
    int lastDark = UnpackRow(src, row, bits);
    if (lastDark < 0) return true;
    CounterSkip colSkip(cols, std::max(std::abs(t.line.h), std::abs(t.line.v)));
    int col = 0, lastX = qx;
    bool lastBit = false;
    Walk(Point{int16_t(qy), int16_t(qx)}, t.line, [&](int j, int x, int y, bool both) {
      if (j > 0) col += colSkip.Advance();
      if (col >= cols || (col > lastDark && !lastBit)) return false;
      bool bit = bits[size_t(col)] != 0;
      if (j > 0 && bit) SetBit(dst, x, y);
      if (j > 1 && both && lastBit) SetBit(dst, lastX, y);
      lastX = x, lastBit = bit;
      return true;
    });
    return true;
  });
}

PixMapHandle RotateIndexed(PixMapHandle src, short angle, short depth) {
  if (!SourceAccepted(src, depth)) return nullptr;
  Rect bounds;
  GetPixBounds(src, &bounds);
  Turn t = TurnOf(bounds, angle);
  PixMapHandle dst = UPixMap::EmptyPixMap(&t.box, depth, GetPixMapCTable(src));
  if (!dst) return nullptr;
  UPixMap::LockPixMap(dst);
  if (depth == 1)
    ScanBits(PixelsOf(src), PixelsOf(dst), t);
  else
    ScanCopy(PixelsOf(src), PixelsOf(dst), t, 1);
  UPixMap::UnlockPixMap(dst);
  return dst;
}

// ---- Bilinear --------------------------------------------------------------------------------

// The tables of one bilinear rotation: each index's channels, and the inverse table.
struct TentTables {
  uint8_t red[256] = {}, green[256] = {}, blue[256] = {};
  std::vector<uint8_t> inverse;  // 4 bits a channel
};

bool FillTentTables(CTabHandle table, TentTables* t) {
  int n = std::min(CTabEntryCount(table), 256);  // missing entries stay black
  for (int i = 0; i < n; ++i) {
    t->red[i] = uint8_t((**table).ctTable[i].rgb.red >> 8);
    t->green[i] = uint8_t((**table).ctTable[i].rgb.green >> 8);
    t->blue[i] = uint8_t((**table).ctTable[i].rgb.blue >> 8);
  }
  auto inverse = reinterpret_cast<ITabHandle>(NewHandle(0));
  if (!inverse) return false;
  bool ok = MakeITable(table, inverse, 4) == noErr;
  if (ok) {
    const uint8_t* p =
        reinterpret_cast<const uint8_t*>(*reinterpret_cast<Handle>(inverse)) + kITabHeaderBytes;
    t->inverse.assign(p, p + 4096);
  }
  DisposeHandle(reinterpret_cast<Handle>(inverse));
  return ok;
}

// Destination pixel (h, v) in turned coordinates: its centre's source position through the inverse
// map, the four source pixels around it (clamped into the source) weighted by 14-bit fractions.
uint8_t TentPixel(const Pixels& src, const XMap& inv, const TentTables& t, int h, int v) {
  Fixed ch = (Fixed(h) << 16) + 0x8000, cv = (Fixed(v) << 16) + 0x8000;  // pixel centres
  Fixed xs = FixMul(inv.c, cv) + FixMul(inv.a, ch) - 0x8000;
  Fixed ys = FixMul(inv.d, cv) + FixMul(inv.b, ch) - 0x8000;
  int col = std::clamp(xs >> 16, 0, src.width - 1), row = std::clamp(ys >> 16, 0, src.height - 1);
  int col1 = std::min(col + 1, src.width - 1), row1 = std::min(row + 1, src.height - 1);
  auto at = [&](int x, int y) { return src.base[size_t(y) * src.rowBytes + x]; };
  uint8_t tl = at(col, row), tr = at(col1, row), bl = at(col, row1), br = at(col1, row1);
  if (tl == tr && tl == bl && tl == br) return tl;
  int fx = ((xs & 0xFFFF) + 2) >> 2, fy = ((ys & 0xFFFF) + 2) >> 2;
  constexpr int one = 0x4000;
  int wBR = (fx * fy + 8192) >> 14, wBL = ((one - fx) * fy + 8192) >> 14;
  int wTL = ((one - fx) * (one - fy) + 8192) >> 14, wTR = (fx * (one - fy) + 8192) >> 14;
  auto mix = [&](const uint8_t* ch) {
    return std::min(255, (wTL * ch[tl] + wTR * ch[tr] + wBL * ch[bl] + wBR * ch[br]) >> 14);
  };
  int r = mix(t.red), g = mix(t.green), b = mix(t.blue);
  return t.inverse[size_t((r >> 4) << 8 | (g & 0xF0) | (b >> 4))];
}

}  // namespace

PixMapHandle RotatePixMap_1(PixMapHandle src, short angle) { return RotateIndexed(src, angle, 1); }
PixMapHandle RotatePixMap_8(PixMapHandle src, short angle) { return RotateIndexed(src, angle, 8); }

PixMapHandle RotatePixMapTent_8(PixMapHandle src, short angle) {
  if (!SourceAccepted(src, 8)) return nullptr;
  Rect bounds;
  GetPixBounds(src, &bounds);
  Rect local = bounds;
  OffsetRect(&local, short(-bounds.left), short(-bounds.top));
  E_Rect er;
  SetE_Rect(&er, &local, short(-angle));
  XMap inv = er.map;  // turned coordinates back to source positions
  InvertXMap(&inv);
  Turn turn = TurnOf(local, angle);
  Rect box = turn.turned, dstBounds = turn.box;
  CTabHandle table = GetPixMapCTable(src);
  TentTables tables;
  if (!table || !FillTentTables(table, &tables)) return nullptr;
  PixMapHandle dst = UPixMap::EmptyPixMap(&dstBounds, 8, table);
  if (!dst) return nullptr;
  Pixels s = PixelsOf(src), d = PixelsOf(dst);
  UPixMap::LockPixMap(dst);
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      // Only pixels whose centre turns back inside the source are drawn; the rest stay white.
      double cx = x + box.left + 0.5, cy = y + box.top + 0.5;
      double sx = Fix2X(inv.a) * cx + Fix2X(inv.c) * cy, sy = Fix2X(inv.b) * cx + Fix2X(inv.d) * cy;
      if (sx < 0 || sy < 0 || sx >= s.width || sy >= s.height) continue;
      d.base[size_t(y) * d.rowBytes + x] = TentPixel(s, inv, tables, x + box.left, y + box.top);
    }
  UPixMap::UnlockPixMap(dst);
  return dst;
}

GWorldPtr RotatePixMap_Direct(PixMapHandle src, short angle) {
  short depth = GetPixDepth(src);
  if (!SourceAccepted(src, 0) || (depth != 16 && depth != 32)) return nullptr;
  Rect bounds;
  GetPixBounds(src, &bounds);
  Turn t = TurnOf(bounds, angle);
  GWorldPtr world = UZorGWorld::ZorNewGWorld(t.box, depth, useTempMem, nullptr, nullptr);
  if (!world) return nullptr;
  PixMapHandle dst = GetGWorldPixMap(world);
  LockPixels(dst);
  ScanCopy(PixelsOf(src), PixelsOf(dst), t, depth / 8);
  UnlockPixels(dst);
  return world;
}
