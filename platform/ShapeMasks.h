// The coverage of curved shapes, kept by shape and size. Shapes sit on whole pixels, so a shape
// of one size covers the same pixels wherever it is drawn: a sheet repeats its label's shapes
// and a redraw repeats the last one's, and each is scan-converted once. Only platform/ includes
// this.
#pragma once
#include <cairo.h>

#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/PortImpl.h"

// A shape's coverage and its rows' runs of covered pixels: drawing and region-making skip the
// uncovered pixels without reading them, and fill the wholly covered ones at once.
struct ShapeCoverage {
  struct Run {
    int from, to;  // pixels [from, to) of the row
    bool full;     // all wholly covered; otherwise all partly
  };
  cairo_surface_t* mask = nullptr;  // A8, the shape's rectangle
  const uint8_t* bytes = nullptr;   // the mask's, kept: a row is asked for at every pixel row
  int stride = 0;
  int width = 0, height = 0;
  std::vector<Run> runs;
  std::vector<size_t> rowRuns;  // row y's runs are [rowRuns[y], rowRuns[y + 1])

  const uint8_t* Row(int y) const { return bytes + size_t(y) * size_t(stride); }
};

class ShapeMasks {
 public:
  ShapeMasks() = default;
  ShapeMasks(const ShapeMasks&) = delete;
  ShapeMasks& operator=(const ShapeMasks&) = delete;
  ~ShapeMasks();

  // The coverage of `path` drawn from the shape's top left at `left`, `top`; null for a shape
  // too large to keep, which is drawn as it comes.
  const ShapeCoverage* Coverage(const ShapeKey& key, int left, int top, const PathBuilder& path,
                                cairo_fill_rule_t rule);
  // The whole pixels of a shape without antialiasing, from its rectangle `r` on; null as above.
  cairo_region_t* Region(ShapeKey key, const Rect& r, const PathBuilder& path);
  size_t Bytes() const { return bytes_; }

  // A larger shape is drawn straight: its mask would cost more than its outline.
  static constexpr size_t kMaxMaskBytes = 256 * 1024;
  static constexpr size_t kBudgetBytes = 4 * 1024 * 1024;

 private:
  struct Hash {
    size_t operator()(const ShapeKey& k) const;
  };
  using Order = std::list<ShapeKey>;  // most recently used first
  struct Entry {
    ShapeCoverage coverage;
    Order::iterator place;
  };

  void Trim();

  std::unordered_map<ShapeKey, Entry, Hash> entries_;
  Order order_;
  size_t bytes_ = 0;
};

// The masks of the calling thread.
ShapeMasks& ThreadShapeMasks();

// Fills a shape whose rectangle is `r` as DrawShape does; an unturned image port takes the
// shape's kept coverage, in the key's kind and pen, instead of its path.
void DrawKeptShape(GrafPtr port, const Rect& r, ShapeKey key, const PathBuilder& path,
                   cairo_fill_rule_t rule, const Ink& ink);
