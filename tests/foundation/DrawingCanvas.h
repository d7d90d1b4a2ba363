// An off-screen port for drawing tests: whole-pixel drawing on white, with pixel probes.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/QuickDraw.h"

class DrawingCanvas {
 public:
  DrawingCanvas(short width, short height) : width_(width), height_(height) {
    GetPort(&saved_);
    port_ = NewImagePort(width, height);
    SetPort(port_);
    SetPortAntialias(port_, false);
    PenNormal();
  }
  ~DrawingCanvas() {
    SetPort(saved_);
    DisposePort(port_);
  }
  DrawingCanvas(const DrawingCanvas&) = delete;
  DrawingCanvas& operator=(const DrawingCanvas&) = delete;

  GrafPtr port() const { return port_; }

  RGBColor Pixel(int h, int v) const {
    RGBColor c;
    GetCPixel(short(h), short(v), &c);
    return c;
  }
  bool Ink(int h, int v) const { return !(Pixel(h, v) == RGBColor{0xFFFF, 0xFFFF, 0xFFFF}); }
  bool Black(int h, int v) const { return Pixel(h, v) == RGBColor{0, 0, 0}; }

  int InkCount() const {
    int n = 0;
    for (int v = 0; v < height_; ++v)
      for (int h = 0; h < width_; ++h) n += Ink(h, v);
    return n;
  }

  // The bounds of the ink, right and bottom past the last inked pixel; (0, 0, 0, 0) without.
  Rect InkBounds() const {
    int top = height_, left = width_, bottom = 0, right = 0;
    for (int v = 0; v < height_; ++v)
      for (int h = 0; h < width_; ++h) {
        if (!Ink(h, v)) continue;
        top = std::min(top, v), left = std::min(left, h);
        bottom = std::max(bottom, v + 1), right = std::max(right, h + 1);
      }
    if (bottom == 0) return Rect{};
    return Rect{short(top), short(left), short(bottom), short(right)};
  }

  // Runs of ink [first, last] along a row or a column.
  std::vector<std::pair<int, int>> RowRuns(int v) const {
    return Runs(width_, [&](int i) { return Ink(i, v); });
  }
  std::vector<std::pair<int, int>> ColumnRuns(int h) const {
    return Runs(height_, [&](int i) { return Ink(h, i); });
  }

  // Runs of ink met walking from (h, v) along the unit direction (dh, dv), sampled every quarter
  // pixel from distance `from` to `to`; each run as its start and end distance.
  std::vector<std::pair<double, double>> RunsAlong(double h, double v, double dh, double dv,
                                                   double from, double to) const {
    std::vector<std::pair<double, double>> runs;
    bool inside = false;
    for (double t = from; t <= to; t += 0.25) {
      const bool ink = Ink(int(std::floor(h + t * dh)), int(std::floor(v + t * dv)));
      if (ink && !inside) runs.push_back({t, t});
      if (ink) runs.back().second = t;
      inside = ink;
    }
    return runs;
  }

  // Whether white pixels connect (h, v) with the canvas border.
  bool ReachesBorder(int h, int v) const {
    std::vector<char> seen(size_t(width_) * height_, 0);
    std::vector<std::pair<int, int>> stack{{h, v}};
    while (!stack.empty()) {
      auto [x, y] = stack.back();
      stack.pop_back();
      if (x < 0 || y < 0 || x >= width_ || y >= height_) return true;
      char& s = seen[size_t(y) * width_ + x];
      if (s || Ink(x, y)) continue;
      s = 1;
      stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return false;
  }

 private:
  template <typename Probe>
  static std::vector<std::pair<int, int>> Runs(int n, Probe ink) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < n; ++i) {
      if (!ink(i)) continue;
      if (runs.empty() || runs.back().second != i - 1) runs.push_back({i, i});
      runs.back().second = i;
    }
    return runs;
  }

  GrafPtr saved_ = nullptr;
  GrafPtr port_ = nullptr;
  short width_, height_;
};
