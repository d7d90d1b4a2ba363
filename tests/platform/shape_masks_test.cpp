// Curved shapes and region sets drawn straight into an image's pixels, through coverage kept by
// shape and size, must leave the pixels cairo leaves when it draws the same path itself (as it
// does while the drawing is turned, here by no angle at all).
#include <functional>
#include <thread>
#include <vector>

#include "platform/QuickDraw.h"
#include "platform/Regions.h"
#include "tests/platform/PortFixture.h"

namespace {

constexpr size_t kBudgetBytes = 4 << 20;  // what the masks of a thread may hold in all

const RGBColor kInk{0x3030, 0x8080, 0xC0C0};  // whole bytes, as a pixel reads back
// Channels that are not whole bytes: the pixel written straight must be the one cairo writes.
const RGBColor kUnevenInk{0x30FF, 0x8001, 0xFF7F};
const RGBColor kGround{0xF0F0, 0xE0E0, 0x2020};

// A shape drawn at its rectangle.
using ShapeDraw = std::function<void(const Rect&)>;

struct ShapeCase {
  const char* name;
  ShapeDraw draw;
  bool antialias;
};

// The port's pixels, row by row.
std::vector<RGBColor> Pixels() {
  std::vector<RGBColor> all;
  for (short v = 0; v < PortTest::kHeight; ++v)
    for (short h = 0; h < PortTest::kWidth; ++h) {
      RGBColor c;
      GetCPixel(h, v, &c);
      all.push_back(c);
    }
  return all;
}

void Ground(const RGBColor& ink = kInk) {
  Rect all = R(0, 0, PortTest::kWidth, PortTest::kHeight);
  RGBForeColor(&kGround);
  PaintRect(&all);
  RGBForeColor(&ink);
}

// Draws as cairo draws a turned port's shapes: turned by no angle, nothing moves.
void ThroughCairo(const std::function<void()>& draw) {
  Handle centre = CommentData(std::vector<uint8_t>(8, 0));
  Handle none = RotationRecord(0);
  MoveTo(0, 0);
  PicComment(picRotationCenter, 8, centre);
  PicComment(picRotationBegin, 8, none);
  draw();
  PicComment(picRotationEnd, 0, nullptr);
  DisposeHandle(centre);
  DisposeHandle(none);
}

// The pixels a shape leaves drawn in `ink` at three places (the first makes its mask, the others
// take it), straight or through cairo, on a fresh port.
std::vector<RGBColor> DrawnAtThreePlaces(const ShapeCase& c, const RGBColor& ink,
                                         bool throughCairo) {
  GrafPtr port = NewImagePort(PortTest::kWidth, PortTest::kHeight);
  SetPort(port);
  SetPortAntialias(port, c.antialias);
  Ground(ink);
  const auto draw = [&] {
    for (Point at : {Point{2, 3}, Point{25, 30}, Point{-6, 41}}) {
      Rect r = R(at.h, at.v, at.h + 21, at.v + 15);
      c.draw(r);
    }
  };
  throughCairo ? ThroughCairo(draw) : draw();
  std::vector<RGBColor> pixels = Pixels();
  DisposePort(port);
  return pixels;
}

}  // namespace

TEST(ShapeMasks, KeptShapesLeaveThePixelsCairoLeaves) {
  Pattern gray;
  GetQDGlobalsGray(&gray);
  const ShapeCase cases[] = {
      {"a framed oval", [](const Rect& r) { FrameOval(&r); }, true},
      {"a framed oval, pen 3 x 2",
       [](const Rect& r) {
         PenSize(3, 2);
         FrameOval(&r);
         PenSize(1, 1);
       },
       true},
      {"a painted oval", [](const Rect& r) { PaintOval(&r); }, true},
      {"a framed round rectangle", [](const Rect& r) { FrameRoundRect(&r, 12, 8); }, true},
      {"an erased round rectangle", [](const Rect& r) { EraseRoundRect(&r, 9, 20); }, true},
      {"a framed arc", [](const Rect& r) { FrameArc(&r, 30, 200); }, true},
      {"a painted wedge, anticlockwise", [](const Rect& r) { PaintArc(&r, 45, -120); }, true},
      {"a painted oval in whole pixels", [](const Rect& r) { PaintOval(&r); }, false},
      // A pattern is exact in whole pixels; antialiased, cairo rounds its blend another way.
      {"a gray round rectangle in whole pixels",
       [&](const Rect& r) { FillRoundRect(&r, 10, 10, &gray); }, false},
      {"a gray region set",
       [&](const Rect& r) {
         RgnHandle ring = NewRgn(), hole = NewRgn();
         RectRgn(ring, &r);
         Rect inner = r;
         InsetRect(&inner, 4, 3);
         RectRgn(hole, &inner);
         DiffRgn(ring, hole, ring);
         FillRgn(ring, &gray);
         DisposeRgn(ring);
         DisposeRgn(hole);
       },
       true},
  };
  for (const RGBColor& ink : {kInk, kUnevenInk})
    for (const ShapeCase& c : cases) {
      SCOPED_TRACE(c.name);
      const std::vector<RGBColor> straight = DrawnAtThreePlaces(c, ink, false);
      const std::vector<RGBColor> cairo = DrawnAtThreePlaces(c, ink, true);
      for (size_t i = 0; i < straight.size(); ++i)
        ASSERT_EQ(straight[i], cairo[i])
            << "ink " << ink.red << " at " << i % PortTest::kWidth << "," << i / PortTest::kWidth;
    }
}

// A clip of many rectangles takes the shape's pixels where it holds and leaves the ground
// elsewhere.
TEST_F(PortTest, AKeptShapeKeepsToARegionClip) {
  const Rect shape = R(5, 4, 55, 44);
  const auto draw = [&] {
    PaintOval(&shape);
    PenSize(2, 2);
    RGBForeColor(&kGround);
    FrameRoundRect(&shape, 20, 14);
  };
  Ground();
  draw();
  const std::vector<RGBColor> unclipped = Pixels();
  Ground();
  RgnHandle clip = NewRgn(), hole = NewRgn();
  SetRectRgn(clip, 0, 0, kWidth, kHeight);
  OpenRgn();
  Rect inner = R(20, 10, 40, 30);
  FrameOval(&inner);
  CloseRgn(hole);
  DiffRgn(clip, hole, clip);
  SetClip(clip);
  draw();
  const std::vector<RGBColor> clipped = Pixels();
  int inside = 0;
  for (short v = 0; v < kHeight; ++v)
    for (short h = 0; h < kWidth; ++h) {
      const size_t i = size_t(v) * kWidth + h;
      const bool held = !PtInRgn(Point{v, h}, hole);
      inside += !held;
      ASSERT_EQ(clipped[i], held ? unclipped[i] : kGround) << h << "," << v;
    }
  EXPECT_GT(inside, 300);  // about 20 x 20 x pi / 4
  DisposeRgn(clip);
  DisposeRgn(hole);
}

// Each thread keeps its own masks: the test's own thread starts with none.
TEST(ShapeMasks, AShapeIsScanConvertedOnceWhereverItIsAndTheMasksKeepToTheirBudget) {
  std::thread([] {
    GrafPtr port = NewImagePort(PortTest::kWidth, PortTest::kHeight);
    SetPort(port);
    ASSERT_EQ(KeptShapeBytes(), 0u);
    Rect r = R(3, 3, 23, 17);
    PaintOval(&r);
    EXPECT_EQ(KeptShapeBytes(), 20u * 14);
    OffsetRect(&r, 30, 20);
    PaintOval(&r);
    EXPECT_EQ(KeptShapeBytes(), 20u * 14) << "the same oval elsewhere takes the same mask";
    FrameOval(&r);
    EXPECT_EQ(KeptShapeBytes(), 2u * 20 * 14) << "its frame is another shape";

    Rect huge = R(-300, -300, 300, 300);  // 360,000 bytes, over a mask's 256 KB: drawn straight
    PaintOval(&huge);
    EXPECT_EQ(KeptShapeBytes(), 2u * 20 * 14);
    RGBColor middle;
    GetCPixel(32, 24, &middle);
    EXPECT_EQ(middle, (RGBColor{0, 0, 0}));

    for (int width = 100; width < 400; ++width) {
      Rect tall = R(0, 0, width, 200);
      FrameOval(&tall);
      ASSERT_LE(KeptShapeBytes(), kBudgetBytes) << width;
    }
    DisposePort(port);
  }).join();
}

// A region recorded from one curved outline comes from the shape's kept coverage; it must hold
// the pixels the scan converter gives the same outline beside a line that adds none.
TEST(ShapeMasks, ARecordedOutlineHoldsThePixelsOfItsScanConversion) {
  const std::function<void(const Rect&)> outlines[] = {
      [](const Rect& r) { FrameOval(&r); },
      [](const Rect& r) { FrameRoundRect(&r, 14, 9); },
      [](const Rect& r) { FrameArc(&r, 200, 110); },
  };
  GrafPtr port = NewImagePort(PortTest::kWidth, PortTest::kHeight);
  SetPort(port);
  for (const Rect& r : {R(3, 5, 40, 29), R(-20, 7, 17, 31), R(1000, -2000, 1090, -1900)})
    for (const auto& outline : outlines) {
      RgnHandle kept = NewRgn(), scanned = NewRgn();
      OpenRgn();
      outline(r);
      CloseRgn(kept);
      OpenRgn();
      outline(r);
      MoveTo(r.left, r.top);
      LineTo(r.left, r.top);
      CloseRgn(scanned);
      EXPECT_FALSE(EmptyRgn(kept));
      EXPECT_TRUE(EqualRgn(kept, scanned)) << r.left << "," << r.top;
      DisposeRgn(kept);
      DisposeRgn(scanned);
    }
  DisposePort(port);
}
