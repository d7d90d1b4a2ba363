#include "platform/ShapeMasks.h"

#include <vector>

#include "platform/QuickDraw.h"

namespace {

size_t MaskBytes(const ShapeKey& key) { return size_t(key.width) * size_t(key.height); }

}  // namespace

ShapeMasks::~ShapeMasks() {
  for (auto& [key, entry] : entries_) cairo_surface_destroy(entry.mask);
}

size_t ShapeMasks::Hash::operator()(const ShapeKey& k) const {
  uint64_t h = uint64_t(k.kind) | uint64_t(k.antialias) << 8;
  for (int32_t v : {k.width, k.height, int32_t(k.penH), int32_t(k.penV), int32_t(k.a),
                    int32_t(k.b)})
    h = (h ^ uint32_t(v)) * 0x100000001B3ull;
  return size_t(h ^ (h >> 29));
}

cairo_surface_t* ShapeMasks::Coverage(const ShapeKey& key, int left, int top,
                                      const PathBuilder& path, cairo_fill_rule_t rule) {
  if (key.width <= 0 || key.height <= 0 || MaskBytes(key) > kMaxMaskBytes) return nullptr;
  if (auto found = entries_.find(key); found != entries_.end()) {
    order_.splice(order_.begin(), order_, found->second.place);
    return found->second.mask;
  }
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, key.width, key.height);
  cairo_t* cr = cairo_create(mask);
  cairo_set_antialias(cr, key.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  cairo_translate(cr, -left, -top);
  path(cr);
  cairo_set_fill_rule(cr, rule);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(mask);
  order_.push_front(key);
  entries_.emplace(key, Entry{mask, order_.begin()});
  bytes_ += MaskBytes(key);
  Trim();
  return mask;
}

cairo_region_t* ShapeMasks::Region(ShapeKey key, const Rect& r, const PathBuilder& path) {
  key.antialias = false;
  key.width = r.right - r.left;
  key.height = r.bottom - r.top;
  cairo_surface_t* mask = Coverage(key, r.left, r.top, path, CAIRO_FILL_RULE_WINDING);
  if (!mask) return nullptr;
  const uint8_t* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  std::vector<cairo_rectangle_int_t> runs;
  for (int y = 0; y < key.height; ++y) {
    const uint8_t* row = data + size_t(y) * size_t(stride);
    for (int x = 0; x < key.width;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < key.width && row[x]) ++x;
      runs.push_back({r.left + start, r.top + y, x - start, 1});
    }
  }
  return cairo_region_create_rectangles(runs.data(), int(runs.size()));
}

void ShapeMasks::Trim() {
  while (bytes_ > kBudgetBytes && order_.size() > 1) {
    auto last = entries_.find(order_.back());
    bytes_ -= MaskBytes(last->first);
    cairo_surface_destroy(last->second.mask);
    entries_.erase(last);
    order_.pop_back();
  }
}

ShapeMasks& ThreadShapeMasks() {
  thread_local ShapeMasks masks;
  return masks;
}

size_t KeptShapeBytes() { return ThreadShapeMasks().Bytes(); }
