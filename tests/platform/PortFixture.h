// A small white image port made current for each test, with helpers to read its pixels.
#pragma once
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/QuickDraw.h"

using PixelSet = std::set<std::pair<int, int>>;  // (h, v)

class PortTest : public ::testing::Test {
 protected:
  static constexpr short kWidth = 64;
  static constexpr short kHeight = 48;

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
