/*
 * Reads a port's pixels into a byte per pixel and paints the dark ones back turned, as rectangles
 * one pixel high. Painting and bounding box share the same two helpers for the turn, so both go
 * the same way round. The painter walks over the target and looks back into the source, which
 * leaves no holes between neighbouring pixels of a turned shape.
 */
#include "barcode/BarBitmap.h"

#include <algorithm>
#include <cmath>

#include "barcode/BarGeometry.h"

namespace {

// Cosine and sine, exact at quarter turns so that pixels land on pixels.
void CosSin(double degrees, double* c, double* s) {
  double quarters = degrees / 90;
  if (quarters == std::floor(quarters)) {
    static constexpr int kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    // The second modulo brings negative turns into 0 to 3: -90 degrees gives -1, then 3, so cosine
    // 0 and sine -1.
    int q = ((int(quarters) % 4) + 4) % 4;
    *c = kCos[q], *s = kSin[q];
  } else {
    *c = std::cos(degrees * M_PI / 180), *s = std::sin(degrees * M_PI / 180);
  }
}

// Counter-clockwise on screen, where v grows downward.
void Turn(double x, double y, double c, double s, double* tx, double* ty) {
  *tx = x * c + y * s;
  *ty = -x * s + y * c;
}

}  // namespace

BarBitmap CaptureDarkPixels(GrafPtr port, const Rect& area) {
  BarBitmap bitmap;
  // An empty or inverted area gives a bitmap of size 0, and neither loop below runs.
  bitmap.width = std::max(0, area.right - area.left);
  bitmap.height = std::max(0, area.bottom - area.top);
  bitmap.black.assign(size_t(bitmap.width) * bitmap.height, 0);
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port);
  for (int32_t y = 0; y < bitmap.height; ++y)
    for (int32_t x = 0; x < bitmap.width; ++x) {
      RGBColor c;
      GetCPixel(short(area.left + x), short(area.top + y), &c);
      // Dark means that the mean of the three 16-bit channels lies in the lower half. The sum is
      // taken in 32 bits, as it can exceed 16.
      bitmap.black[size_t(y) * bitmap.width + x] = (uint32_t(c.red) + c.green + c.blue) / 3 < 0x8000;
    }
  SetPort(saved);
  return bitmap;
}

void PaintTurnedBitmap(const BarBitmap& bitmap, double pivotX, double pivotY, Point target, double degrees) {
  double c, s;
  CosSin(degrees, &c, &s);
  // The four turned corners, relative to the pivot, bound the target pixels to visit.
  double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
  for (double x : {0.0, double(bitmap.width)})
    for (double y : {0.0, double(bitmap.height)}) {
      double tx, ty;
      Turn(x - pivotX, y - pivotY, c, s, &tx, &ty);
      minX = std::min(minX, tx), maxX = std::max(maxX, tx), minY = std::min(minY, ty), maxY = std::max(maxY, ty);
    }
  // Each target pixel takes the source pixel under its centre (the inverse turn).
  for (int32_t Y = int32_t(std::floor(minY)); Y < int32_t(std::ceil(maxY)); ++Y) {
    int32_t runStart = 0;
    bool inRun = false;
    // One column past the box is visited and counts as light, so that a run reaching the right
    // edge is still closed and painted.
    for (int32_t X = int32_t(std::floor(minX)); X <= int32_t(std::ceil(maxX)); ++X) {
      double sx, sy;
      // Negating the sine undoes the turn. At 90 degrees with pivot (0, 0), target pixel (0, -1)
      // has its centre at (0.5, -0.5), which leads back to (0.5, 0.5), source pixel (0, 0).
      Turn(X + 0.5, Y + 0.5, c, -s, &sx, &sy);
      bool dark = X < int32_t(std::ceil(maxX)) &&
                  bitmap.At(int32_t(std::floor(sx + pivotX)), int32_t(std::floor(sy + pivotY)));
      if (dark && !inRun) runStart = X, inRun = true;
      if (!dark && inRun) {
        Rect run{ClampToShort(target.v + Y), ClampToShort(target.h + runStart), ClampToShort(target.v + Y + 1),
                 ClampToShort(target.h + X)};
        PaintRect(&run);
        inRun = false;
      }
    }
  }
}

// Turns the corners relative to the top-left one, then adds that corner back. A box 100 wide and
// 40 high turned by 90 degrees reaches from 100 above its old top to the old top, and 40 to the
// right of its old left.
Rect TurnedBounds(const Rect& r, double degrees) {
  double c, s;
  CosSin(degrees, &c, &s);
  double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
  for (double x : {0.0, double(r.right - r.left)})
    for (double y : {0.0, double(r.bottom - r.top)}) {
      double tx, ty;
      Turn(x, y, c, s, &tx, &ty);
      minX = std::min(minX, tx), maxX = std::max(maxX, tx), minY = std::min(minY, ty), maxY = std::max(maxY, ty);
    }
  return Rect{ClampToShort(r.top + int64_t(minY)), ClampToShort(r.left + int64_t(minX)),
              ClampToShort(r.top + int64_t(maxY)), ClampToShort(r.left + int64_t(maxX))};
}
