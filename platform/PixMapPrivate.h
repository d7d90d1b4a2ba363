// Whole-row pixel conversion between pixel maps and cairo's 32-bit pixels, for the platform's
// own off-screen worlds, CopyBits and pictures. Only platform/ includes this header.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/PixMaps.h"

// Opaque 0xFFRRGGBB colour of a table entry or an RGBColor.
inline uint32_t PackARGB(const RGBColor& c) {
  return 0xFF000000u | (uint32_t(c.red >> 8) << 16) | (uint32_t(c.green >> 8) << 8) |
         uint32_t(c.blue >> 8);
}
inline RGBColor UnpackARGB(uint32_t p) {
  auto wide = [](uint32_t c) { return uint16_t((c & 0xFF) * 0x101); };
  return RGBColor{wide(p >> 16), wide(p >> 8), wide(p)};
}

// A cairo image pixel (premultiplied) as the opaque colour it shows on white.
inline uint32_t OnWhite(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255) return p;
  auto c = [&](int shift) {
    const uint32_t v = ((p >> shift) & 0xFF) + (255 - a);
    return v > 255 ? 255u : v;
  };
  return 0xFF000000u | (c(16) << 16) | (c(8) << 8) | c(0);
}

// Reads and writes the pixels of one pixel map as 0xFFRRGGBB colours. Indexed depths look up
// their table; writing an indexed depth goes through an inverse table built once here.
class PixelCodec {
 public:
  explicit PixelCodec(PixMapHandle pm);
  bool ok() const { return ok_; }
  int width() const { return width_; }
  int height() const { return height_; }  // rows the block really holds, at most the bounds'
  short depth() const { return depth_; }

  uint32_t Get(int x, int y) const;  // 0 <= x < width, 0 <= y < height
  // The colours of `count` pixels of row y from x on (all inside), for loops over whole rows.
  void GetRow(int x, int y, int count, uint32_t* out) const;
  void Set(int x, int y, uint32_t argb);
  // Copies the first `count` pixels of row `from` into row `to`; false, with nothing copied,
  // when they do not fill whole bytes.
  bool CopyRow(int from, int to, int count);
  // Whether pixels [x, x + count) of row y (y > 0) hold the same values as the row above;
  // false too when they do not fill whole bytes.
  bool RepeatsRowAbove(int x, int y, int count) const;
  // The raw pixel value (index, 5-5-5 or x-R-G-B) and its colour.
  uint32_t GetValue(int x, int y) const;
  uint32_t ValueColor(uint32_t value) const;

 private:
  uint8_t* Row(int y) const { return base_ + size_t(y) * size_t(rowBytes_); }
  uint32_t Encode(uint32_t argb);

  bool ok_ = false;
  uint8_t* base_ = nullptr;
  int rowBytes_ = 0;
  int width_ = 0;
  int height_ = 0;
  short depth_ = 0;
  std::vector<uint32_t> palette_;  // indexed depths: colour of each index
  // 15-bit colour to index, found on first write.
  std::shared_ptr<const std::vector<uint8_t>> inverse_;
  // The last colour encoded and its value: images are mostly runs of one colour.
  uint32_t lastColor_ = 0;
  uint32_t lastValue_ = 0;
  bool haveLast_ = false;
};
