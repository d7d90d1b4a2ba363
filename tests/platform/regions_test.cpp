/*
 * Checks region arithmetic by comparing it with plain per-pixel predicates. A list of rectangles
 * is united into a region, the operation under test runs, and the result is sampled with PtInRgn
 * into a string that must equal the string made from a predicate. Since only membership is
 * sampled, the way a region splits its area into rectangles does not affect those checks; bounds,
 * equality, rectangle hits and the mask's rectangle list are asserted directly. Each test disposes
 * the regions it makes.
 */
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Regions.h"

namespace {

// A region from rectangles given as {left, top, right, bottom}.
struct Shape {
  // The order is that of SetRectRgn's arguments, not of Rect, which starts with top. Entries may
  // overlap, because they are united.
  std::vector<std::array<short, 4>> rects;
};

// Starts from an empty region and adds each rectangle through one reused scratch region. The
// caller owns the result and must dispose it.
RgnHandle Make(const Shape& s) {
  RgnHandle rgn = NewRgn();
  RgnHandle one = NewRgn();
  for (const auto& r : s.rects) {
    SetRectRgn(one, r[0], r[1], r[2], r[3]);
    UnionRgn(rgn, one, rgn);
  }
  DisposeRgn(one);
  return rgn;
}

// Pixel-by-pixel membership over a window, to check results independently of banding.
std::string RegionPicture(RgnHandle rgn, int size = 24) {
  // Sampling starts at -2 so that pixels spilling past the top or left of the origin show up. With
  // the default size the string holds 26 rows of 26 characters; shapes must stay below 24 to be
  // seen whole.
  std::string s;
  for (int v = -2; v < size; ++v)
    for (int h = -2; h < size; ++h) s += PtInRgn(Point{short(v), short(h)}, rgn) ? '#' : '.';
  return s;
}

// Must walk the same window in the same row order as RegionPicture, or equal areas would give
// different strings.
std::string PixelsOf(const std::function<bool(int, int)>& inside, int size = 24) {
  std::string s;
  for (int v = -2; v < size; ++v)
    for (int h = -2; h < size; ++h) s += inside(h, v) ? '#' : '.';
  return s;
}

// Half-open on both axes: the left and top edges are inside, the right and bottom edges outside,
// as in regions.
bool In(int h, int v, int l, int t, int r, int b) { return h >= l && h < r && v >= t && v < b; }

}  // namespace

TEST(Regions, SetOperationsMatchPixelLogic) {
  const Shape a{{{2, 2, 12, 12}}};
  // The first rectangle overlaps a in columns 8 to 11 of rows 6 to 9; the second starts at row 14,
  // below a's end at 12, so it is disjoint.
  const Shape b{{{8, 6, 18, 10}, {4, 14, 6, 20}}};
  auto inA = [](int h, int v) { return In(h, v, 2, 2, 12, 12); };
  auto inB = [](int h, int v) { return In(h, v, 8, 6, 18, 10) || In(h, v, 4, 14, 6, 20); };
  struct Case {
    const char* name;
    void (*op)(RgnHandle, RgnHandle, RgnHandle);
    std::function<bool(int, int)> want;
  };
  const Case cases[] = {
      {"union", UnionRgn, [&](int h, int v) { return inA(h, v) || inB(h, v); }},
      {"difference", DiffRgn, [&](int h, int v) { return inA(h, v) && !inB(h, v); }},
      {"intersection", SectRgn, [&](int h, int v) { return inA(h, v) && inB(h, v); }},
      {"xor", XorRgn, [&](int h, int v) { return inA(h, v) != inB(h, v); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RgnHandle ra = Make(a), rb = Make(b), out = NewRgn();
    c.op(ra, rb, out);
    EXPECT_EQ(RegionPicture(out), PixelsOf(c.want));
    c.op(ra, rb, ra);  // the destination may be a source
    EXPECT_TRUE(EqualRgn(ra, out));
    DisposeRgn(ra);
    DisposeRgn(rb);
    DisposeRgn(out);
  }
}

TEST(Regions, InsetOffsetBoundsAndEquality) {
  struct Case {
    const char* name;
    short dh, dv;
    std::function<bool(int, int)> want;
  };
  // An L shape: the top bar 2..14 x 2..6 and the stem 2..6 x 2..16.
  const Shape l{{{2, 2, 14, 6}, {2, 2, 6, 16}}};
  // Each rectangle moves by the inset on every side: growing by 1 and 2 turns the bar 2..14 x 2..6
  // into 1..15 x 0..8. Both arms are 4 pixels thick, so an inset of 2 leaves nothing.
  const Case cases[] = {
      {"shrink", 1, 1, [](int h, int v) { return In(h, v, 3, 3, 13, 5) || In(h, v, 3, 3, 5, 15); }},
      {"grow", -1, -2, [](int h, int v) { return In(h, v, 1, 0, 15, 8) || In(h, v, 1, 0, 7, 18); }},
      {"shrink away", 2, 2, [](int, int) { return false; }},
      {"mixed", 1, -1, [](int h, int v) { return In(h, v, 3, 1, 13, 7) || In(h, v, 3, 1, 5, 17); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RgnHandle rgn = Make(l);
    InsetRgn(rgn, c.dh, c.dv);
    EXPECT_EQ(RegionPicture(rgn), PixelsOf(c.want));
    DisposeRgn(rgn);
  }

  RgnHandle rgn = Make(l);
  Rect bounds;
  GetRegionBounds(rgn, &bounds);
  EXPECT_EQ(bounds, (Rect{2, 2, 16, 14}));
  OffsetRgn(rgn, -3, 5);
  GetRegionBounds(rgn, &bounds);
  EXPECT_EQ(bounds, (Rect{7, -1, 21, 11}));
  EXPECT_TRUE(PtInRgn(Point{7, -1}, rgn));
  EXPECT_FALSE(PtInRgn(Point{21, 0}, rgn)) << "bottom edge is outside";

  // The same area built from other rectangles is equal.
  RgnHandle same = Make(Shape{{{-1, 7, 11, 11}, {-1, 11, 3, 21}}});
  EXPECT_TRUE(EqualRgn(rgn, same));
  OffsetRgn(same, 1, 0);
  EXPECT_FALSE(EqualRgn(rgn, same));

  // The region's bar ends at column 11, exclusive, so a rectangle starting at 10 shares one column
  // and one starting at 11 shares none.
  Rect touching{8, 10, 12, 20}, apart{8, 11, 12, 20};
  EXPECT_TRUE(RectInRgn(&touching, rgn));
  EXPECT_FALSE(RectInRgn(&apart, rgn));
  DisposeRgn(rgn);
  DisposeRgn(same);
}

// A shrink keeps exactly the pixels whose every neighbour within the inset lies in the region, for
// the staircase outlines of curved frames and for pens of several sizes.
TEST(Regions, AShrinkKeepsThePixelsWhoseNeighboursWithinTheInsetAreAllInside) {
  Shape disc, ring;
  for (short v = 0; v < 20; ++v) {
    // Integer division makes the steps: half is 4 in row 0, giving columns 6 to 13, and 10 in rows
    // 9 and 10, giving 0 to 19.
    const short half = short(10 - std::abs(2 * v - 19) / 3);  // a row a step narrower to the ends
    disc.rects.push_back({short(10 - half), v, short(10 + half), short(v + 1)});
    // Each side is a strip two pixels wide, and a horizontal inset of 1 already needs three pixels
    // in a row, so every inset here must empty the ring.
    ring.rects.push_back({short(10 - half), v, short(12 - half), short(v + 1)});
    ring.rects.push_back({short(8 + half), v, short(10 + half), short(v + 1)});
  }
  const std::pair<short, short> insets[] = {{1, 1}, {2, 1}, {1, 3}, {3, 2}, {4, 4}};
  for (const Shape* shape : {&disc, &ring})
    for (const auto& inset : insets) {
      const short dh = inset.first, dv = inset.second;
      SCOPED_TRACE(std::to_string(dh) + " x " + std::to_string(dv));
      RgnHandle whole = Make(*shape), rgn = Make(*shape);
      InsetRgn(rgn, dh, dv);
      // Queries the untouched copy, since InsetRgn changes its region in place. An inset of 1 x 3
      // tests a box 3 wide and 7 high around each pixel.
      const auto kept = [&](int h, int v) {
        for (int j = -dv; j <= dv; ++j)
          for (int i = -dh; i <= dh; ++i)
            if (!PtInRgn(Point{short(v + j), short(h + i)}, whole)) return false;
        return true;
      };
      EXPECT_EQ(RegionPicture(rgn), PixelsOf(kept));
      DisposeRgn(whole);
      DisposeRgn(rgn);
    }
}

TEST(Regions, EmptyRegionsAndDegenerateRectangles) {
  RgnHandle rgn = NewRgn();
  EXPECT_TRUE(EmptyRgn(rgn));
  // Filled with ones so that the zero bounds must come from the call.
  Rect bounds{1, 1, 1, 1};
  GetRegionBounds(rgn, &bounds);
  EXPECT_EQ(bounds, Rect{});
  SetRectRgn(rgn, 10, 10, 5, 20);  // inverted
  EXPECT_TRUE(EmptyRgn(rgn));
  SetRectRgn(rgn, 0, 0, 4, 4);
  EXPECT_FALSE(EmptyRgn(rgn));
  RgnHandle empty = NewRgn();
  SetEmptyRgn(rgn);
  EXPECT_TRUE(EqualRgn(rgn, empty));
  DisposeRgn(rgn);
  DisposeRgn(empty);
  DisposeRgn(nullptr);
}

TEST(Regions, MaskBecomesBandedRectangles) {
  // Values from 128 up count as inside, so 130 and 127 sit on either side of the threshold. The
  // runs are columns 1-2 and 4 in the first row, and 0 and 2-4 in the last: four rectangles.
  const uint8_t mask[3][5] = {{0, 255, 255, 0, 200}, {0, 0, 0, 0, 0}, {130, 127, 255, 255, 255}};
  RgnHandle rgn = NewRgn();
  SetRgnFromMask(rgn, &mask[0][0], 5, 3, 5, Point{10, 20});
  for (int v = 0; v < 3; ++v)
    for (int h = 0; h < 5; ++h)
      EXPECT_EQ(PtInRgn(Point{short(10 + v), short(20 + h)}, rgn), mask[v][h] >= 128)
          << h << "," << v;
  EXPECT_EQ(CountRgnRects(rgn), 4);
  EXPECT_EQ(GetRgnRect(rgn, 0), (Rect{10, 21, 11, 23}));
  // An index just past the last rectangle yields an empty one.
  EXPECT_EQ(GetRgnRect(rgn, 4), Rect{});
  DisposeRgn(rgn);
}
