// A small white image port made current for each test, with helpers to read its pixels.
#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"

using PixelSet = std::set<std::pair<int, int>>;  // (h, v)

inline Rect R(int left, int top, int right, int bottom) {
  return Rect{short(top), short(left), short(bottom), short(right)};
}

inline Handle CommentData(std::vector<uint8_t> bytes) {
  Handle h = nullptr;
  PtrToHand(bytes.data(), &h, Size(bytes.size()));
  return h;
}

// A rotation record: flip word, whole degrees, the degrees again in 16.16 fixed point.
inline Handle RotationRecord(short degrees) {
  std::vector<uint8_t> b(8);
  be::PutU16(b.data() + 2, uint16_t(degrees));
  be::PutU32(b.data() + 4, uint32_t(int32_t(degrees) * 65536));
  return CommentData(b);
}

class PortTest : public ::testing::Test {
 public:
  static constexpr short kWidth = 64;
  static constexpr short kHeight = 48;

 protected:
  void SetUp() override {
    port_ = NewImagePort(kWidth, kHeight);
    ASSERT_NE(port_, nullptr);
    SetPort(port_);
  }
  void TearDown() override { DisposePort(port_); }

  static RGBColor Pixel(int h, int v) {
    RGBColor c;
    GetCPixel(short(h), short(v), &c);
    return c;
  }
  static bool IsWhite(int h, int v) { return Pixel(h, v) == RGBColor{0xFFFF, 0xFFFF, 0xFFFF}; }
  static bool IsBlack(int h, int v) { return Pixel(h, v) == RGBColor{0, 0, 0}; }

  // Every pixel that is not white, in local coordinates of the whole port.
  PixelSet Marked() const {
    Rect b;
    GetPortBounds(port_, &b);
    PixelSet s;
    for (int v = b.top; v < b.bottom; ++v)
      for (int h = b.left; h < b.right; ++h)
        if (!IsWhite(h, v)) s.insert({h, v});
    return s;
  }

  static void AddRect(PixelSet* s, int left, int top, int right, int bottom) {
    for (int v = top; v < bottom; ++v)
      for (int h = left; h < right; ++h) s->insert({h, v});
  }

  static std::string Describe(const PixelSet& s) {
    std::string out;
    for (auto [h, v] : s) out += "(" + std::to_string(h) + "," + std::to_string(v) + ")";
    return out;
  }

  GrafPtr port_ = nullptr;
};
