/*
 * Rasterizes a shape once into an A8 mask, splits its rows into runs, and keeps the result in a
 * map with a list ordered by last use. Coverage finds or makes an entry and then trims the oldest
 * ones; Region builds on Coverage. The map and the list must hold the same keys, and the masks are
 * destroyed by hand because ShapeCoverage does not own its surface.
 */
#include "platform/ShapeMasks.h"

#include <vector>

#include "platform/QuickDraw.h"

namespace {

size_t MaskBytes(const ShapeKey& key) { return size_t(key.width) * size_t(key.height); }

// A row of 0, 255, 255, 128, 0 gives the runs [1, 3) full and [3, 4) partial. Row needs bytes and
// stride, so they must be set first.
void IndexRuns(ShapeCoverage& c) {
  c.rowRuns.assign(size_t(c.height) + 1, 0);
  for (int y = 0; y < c.height; ++y) {
    c.rowRuns[size_t(y)] = c.runs.size();
    const uint8_t* row = c.Row(y);
    for (int x = 0; x < c.width;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const int from = x;
      const bool full = row[x] == 255;
      while (x < c.width && row[x] != 0 && (row[x] == 255) == full) ++x;
      c.runs.push_back({from, x, full});
    }
  }
  // The extra last entry closes the final row; an empty row has equal start and end.
  c.rowRuns[size_t(c.height)] = c.runs.size();
}

}  // namespace

ShapeMasks::~ShapeMasks() {
  for (auto& [key, entry] : entries_) cairo_surface_destroy(entry.coverage.mask);
}

size_t ShapeMasks::Hash::operator()(const ShapeKey& k) const {
  uint64_t h = uint64_t(k.kind) | uint64_t(k.antialias) << 8;
  for (int32_t v :
       {k.width, k.height, int32_t(k.penH), int32_t(k.penV), int32_t(k.a), int32_t(k.b)})
    h = (h ^ uint32_t(v)) * 0x100000001B3ull;
  return size_t(h ^ (h >> 29));
}

const ShapeCoverage* ShapeMasks::Coverage(const ShapeKey& key, int left, int top,
                                          const PathBuilder& path, cairo_fill_rule_t rule) {
  // The sign tests come first because MaskBytes casts to unsigned. A 512 by 512 shape is exactly
  // 262144 bytes and is still kept.
  if (key.width <= 0 || key.height <= 0 || MaskBytes(key) > kMaxMaskBytes) return nullptr;
  // A hit ignores path and rule, so the key must determine both.
  if (auto found = entries_.find(key); found != entries_.end()) {
    // Splicing moves the list node without invalidating the iterator stored in the entry.
    order_.splice(order_.begin(), order_, found->second.place);
    return &found->second.coverage;
  }
  ShapeCoverage c;
  c.width = key.width;
  c.height = key.height;
  c.mask = cairo_image_surface_create(CAIRO_FORMAT_A8, key.width, key.height);
  cairo_t* cr = cairo_create(c.mask);
  cairo_set_antialias(cr, key.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  cairo_translate(cr, -left, -top);
  path(cr);
  cairo_set_fill_rule(cr, rule);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(c.mask);
  c.bytes = cairo_image_surface_get_data(c.mask);
  c.stride = cairo_image_surface_get_stride(c.mask);
  IndexRuns(c);
  order_.push_front(key);
  const ShapeCoverage* kept =
      &entries_.emplace(key, Entry{std::move(c), order_.begin()}).first->second.coverage;
  bytes_ += MaskBytes(key);
  // The new entry is at the front and survives this trim, so the pointer holds at least until a
  // later Coverage call.
  Trim();
  return kept;
}

cairo_region_t* ShapeMasks::Region(ShapeKey key, const Rect& r, const PathBuilder& path) {
  key.antialias = false;
  key.width = r.right - r.left;
  key.height = r.bottom - r.top;
  const ShapeCoverage* c = Coverage(key, r.left, r.top, path, CAIRO_FILL_RULE_WINDING);
  if (!c) return nullptr;
  std::vector<cairo_rectangle_int_t> rows;
  for (int y = 0; y < c->height; ++y)
    for (size_t i = c->rowRuns[size_t(y)]; i < c->rowRuns[size_t(y) + 1]; ++i) {
      const ShapeCoverage::Run& run = c->runs[i];
      // With r at left 100, top 50, the run [2, 5) of row 3 becomes x 102, y 53, width 3. The
      // caller owns the region made from these.
      rows.push_back({r.left + run.from, r.top + y, run.to - run.from, 1});
    }
  return cairo_region_create_rectangles(rows.data(), int(rows.size()));
}

void ShapeMasks::Trim() {
  // Sixteen masks of the largest size just fill the budget; a seventeenth evicts the least
  // recently used.
  while (bytes_ > kBudgetBytes && order_.size() > 1) {
    auto last = entries_.find(order_.back());
    bytes_ -= MaskBytes(last->first);
    cairo_surface_destroy(last->second.coverage.mask);
    entries_.erase(last);
    order_.pop_back();
  }
}

// One cache per thread needs no lock, but its pointers must not outlive the thread.
ShapeMasks& ThreadShapeMasks() {
  thread_local ShapeMasks masks;
  return masks;
}

size_t KeptShapeBytes() { return ThreadShapeMasks().Bytes(); }
