// Regions and packed pixel rows in the picture format.
#include "platform/PictFormat.h"

#include <algorithm>

#include "platform/PortPrivate.h"

namespace pict {

namespace {

// Ends both a line's list of toggles and the whole region, so it cannot serve as a coordinate in
// either place.
constexpr int16_t kEndMark = 0x7FFF;

struct Band {
  int top, bottom;
  std::vector<int> edges;  // sorted toggle points
};

// Relies on cairo listing a region's rectangles from top to bottom and, within a band, from left
// to right. Comparing the top with the last band's is therefore enough to group them, and the
// edges come out sorted.
std::vector<Band> Bands(const cairo_region_t* set) {
  std::vector<Band> bands;
  for (int i = 0, n = cairo_region_num_rectangles(set); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(set, i, &r);
    if (bands.empty() || bands.back().top != r.y) bands.push_back({r.y, r.y + r.height, {}});
    bands.back().edges.push_back(r.x);
    bands.back().edges.push_back(r.x + r.width);
  }
  return bands;
}

// Keeps the points found in just one of the lists, which is what changes between two bands. Both
// lists must be sorted.
std::vector<int> Toggled(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> out;
  std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

void WriteLine(be::Writer& w, int v, const std::vector<int>& toggles) {
  if (toggles.empty()) return;
  w.S16(int16_t(v));
  for (int h : toggles) w.S16(int16_t(h));
  w.S16(kEndMark);
}

}  // namespace

void WriteRegion(be::Writer& w, RgnHandle rgn) {
  Rect box;
  GetRegionBounds(rgn, &box);
  std::vector<uint8_t> lines;
  // A region of one rectangle or none is fully described by its bounds and takes just 10 bytes.
  if (CountRgnRects(rgn) > 1) {
    be::Writer lw(lines);
    std::vector<int> current;
    int lastBottom = 0;
    for (const Band& band : Bands(RgnCairo(rgn))) {
      if (!current.empty() && band.top != lastBottom) {
        WriteLine(lw, lastBottom, current);
        current.clear();
      }
      WriteLine(lw, band.top, Toggled(current, band.edges));
      current = band.edges;
      lastBottom = band.bottom;
    }
    WriteLine(lw, lastBottom, current);
    lw.S16(kEndMark);
    if (lines.size() + 10 > 0x7FFF)
      lines.clear();  // too large for its size field: its bounds stand in
  }
  w.U16(uint16_t(10 + lines.size()));
  w.S16(box.top), w.S16(box.left), w.S16(box.bottom), w.S16(box.right);
  w.Bytes(lines.data(), lines.size());
}

bool ReadRegion(const uint8_t* p, size_t size, RgnHandle rgn) {
  if (size < 10 || be::GetU16(p) != size) return false;
  be::Reader r(p + 2, size - 2);
  Rect box;
  box.top = r.S16(), box.left = r.S16(), box.bottom = r.S16(), box.right = r.S16();
  if (size == 10) {
    RectRgn(rgn, &box);
    return true;
  }
  std::vector<cairo_rectangle_int_t> rects;
  std::vector<int> active;
  // One below the lowest 16-bit value, so the first line may have any coordinate and still pass
  // the rising-order test.
  int lastV = -32769;
  for (;;) {
    int16_t v = r.S16();
    if (!r.ok()) return false;
    if (v == kEndMark) break;
    if (v <= lastV) return false;
    // The toggles in force since the previous line pair up into rectangles reaching down to this
    // one, so this must happen before the new toggles are applied.
    for (size_t i = 0; i + 1 < active.size(); i += 2)
      rects.push_back({active[i], lastV, active[i + 1] - active[i], v - lastV});
    std::vector<int> toggles;
    for (int16_t h = r.S16(); r.ok() && h != kEndMark; h = r.S16()) toggles.push_back(h);
    if (!r.ok()) return false;
    std::sort(toggles.begin(), toggles.end());
    if (std::adjacent_find(toggles.begin(), toggles.end()) != toggles.end()) return false;
    active = Toggled(active, toggles);
    lastV = v;
  }
  // Toggles still in force would leave a rectangle without a bottom, and bytes after the end mark
  // contradict the stated size.
  if (!active.empty() || r.remaining() != 0) return false;
  SetRgnCairo(rgn, cairo_region_create_rectangles(rects.data(), int(rects.size())));
  return true;
}

// Runs of 2 to 128 become a flag of 1 - run and one byte; other stretches become count - 1 and the
// bytes themselves. Thus 5 5 5 7 packs to 0xFE 5 0 7. The longest run gives -127, so -128 is never
// written.
void PackRow(const uint8_t* row, size_t n, std::vector<uint8_t>* out) {
  size_t i = 0;
  while (i < n) {
    size_t run = 1;
    while (i + run < n && run < 128 && row[i + run] == row[i]) ++run;
    if (run >= 2) {
      out->push_back(uint8_t(1 - int(run)));
      out->push_back(row[i]);
      i += run;
      continue;
    }
    // A pair inside a literal does not end it, as splitting there would save nothing. At least one
    // byte is taken, since a run starting here was ruled out above.
    size_t start = i, count = 0;  // a literal stretch up to the next run of three
    while (i < n && count < 128) {
      if (i + 2 < n && row[i] == row[i + 1] && row[i] == row[i + 2]) break;
      ++i, ++count;
    }
    out->push_back(uint8_t(count - 1));
    out->insert(out->end(), row + start, row + start + count);
  }
}

namespace {

// Fills exactly n bytes, with unit the size of the repeated element. Both limits are checked
// against the space left before copying, so a short input or an overlong run fails. A flag of -2
// repeats the next unit three times, and -128 is skipped. Input left over once the row is full is
// ignored.
bool Unpack(const uint8_t* p, size_t size, uint8_t* row, size_t n, size_t unit) {
  size_t in = 0, out = 0;
  while (out < n) {
    if (in >= size) return false;
    int flag = int8_t(p[in++]);
    if (flag == -128) continue;
    if (flag >= 0) {
      size_t bytes = size_t(flag + 1) * unit;
      if (bytes > size - in || bytes > n - out) return false;
      std::copy(p + in, p + in + bytes, row + out);
      in += bytes, out += bytes;
    } else {
      size_t count = size_t(1 - flag);
      if (unit > size - in || count * unit > n - out) return false;
      for (size_t k = 0; k < count; ++k, out += unit) std::copy(p + in, p + in + unit, row + out);
      in += unit;
    }
  }
  return true;
}

}  // namespace

bool UnpackRow(const uint8_t* p, size_t size, uint8_t* row, size_t n) {
  return Unpack(p, size, row, n, 1);
}
// Here n still counts bytes, not words, so an odd n fails.
bool UnpackWordRow(const uint8_t* p, size_t size, uint8_t* row, size_t n) {
  return Unpack(p, size, row, n, 2);
}

}  // namespace pict
