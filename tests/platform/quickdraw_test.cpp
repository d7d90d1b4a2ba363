#include <cmath>
#include <ctime>
#include <functional>
#include <vector>

#include "platform/BigEndian.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"
#include "support/TestSupport.h"
#include "tests/platform/PortFixture.h"

namespace {

struct LineCase {
  const char* name;
  Point from, to;
  short pen;
  std::vector<Rect> expected;  // pixels covered, as rectangles
};

}  // namespace

// A window's screen is copied again only when its port was reached since the last copy: every
// drawing call must say so, and calls that only set the pen, colours or clip must not.
TEST_F(PortTest, DrawingCallsMarkThePortReachedAndStateCallsDoNot) {
  const Rect box{4, 4, 20, 30};
  struct Row {
    const char* call;
    std::function<void()> run;
    bool reached;
  } const rows[] = {
      {"PaintRect", [&] { PaintRect(&box); }, true},
      {"EraseRect", [&] { EraseRect(&box); }, true},
      {"InvertRect (exclusive or)", [&] { InvertRect(&box); }, true},
      {"LineTo",
       [] {
         MoveTo(2, 2);
         LineTo(40, 30);
       },
       true},
      {"DrawString",
       [] {
         const unsigned char text[] = {2, 'A', 'b'};
         MoveTo(2, 20);
         DrawString(text);
       },
       true},
      {"SetCPixel",
       [] {
         const RGBColor red{0xFFFF, 0, 0};
         SetCPixel(3, 3, &red);
       },
       true},
      {"GetCPixel (reads)", [] { Pixel(3, 3); }, true},
      {"PenSize, ForeColor, MoveTo",
       [] {
         PenSize(2, 2);
         ForeColor(redColor);
         MoveTo(5, 5);
       },
       false},
      {"ClipRect", [&] { ClipRect(&box); }, false},
  };
  EXPECT_TRUE(TakePortReached(port_)) << "a new port is shown once";
  EXPECT_FALSE(TakePortReached(port_)) << "taking clears it";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.call);
    r.run();
    EXPECT_EQ(TakePortReached(port_), r.reached);
    EXPECT_FALSE(TakePortReached(port_));
  }
}

TEST_F(PortTest, PenLinesCoverThePenRectangleAtEveryStep) {
  const std::vector<LineCase> cases = {
      {"horizontal 1", {3, 2}, {3, 6}, 1, {R(2, 3, 7, 4)}},
      {"horizontal 3", {3, 2}, {3, 6}, 3, {R(2, 3, 9, 6)}},
      {"leftwards 1", {3, 6}, {3, 2}, 1, {R(2, 3, 7, 4)}},
      {"vertical 3", {2, 5}, {9, 5}, 3, {R(5, 2, 8, 12)}},
      {"point 1", {4, 4}, {4, 4}, 1, {R(4, 4, 5, 5)}},
      {"diagonal 1",
       {0, 0},
       {3, 3},
       1,
       {R(0, 0, 1, 1), R(1, 1, 2, 2), R(2, 2, 3, 3), R(3, 3, 4, 4)}},
      {"diagonal 3",
       {10, 10},
       {12, 12},
       3,
       {R(10, 10, 13, 13), R(11, 11, 14, 14), R(12, 12, 15, 15)}},
      {"steep up 1",
       {6, 20},
       {0, 22},
       1,  // Bresenham: three rows per column
       {R(20, 6, 21, 7), R(20, 5, 21, 6), R(21, 4, 22, 5), R(21, 3, 22, 4), R(21, 2, 22, 3),
        R(22, 1, 23, 2), R(22, 0, 23, 1)}},
  };
  SetPortAntialias(port_, false);
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rect all = R(0, 0, kWidth, kHeight);
    EraseRect(&all);
    PenSize(c.pen, c.pen);
    MoveTo(c.from.h, c.from.v);
    LineTo(c.to.h, c.to.v);
    PixelSet want;
    for (const Rect& r : c.expected) AddRect(&want, r.left, r.top, r.right, r.bottom);
    PixelSet got = Marked();
    EXPECT_EQ(got, want) << Describe(got);
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen, c.to);
  }
}

TEST_F(PortTest, StraightLinesAreExactWithAntialiasingOn) {
  PenSize(3, 3);
  MoveTo(2, 3);
  LineTo(6, 3);
  PixelSet want;
  AddRect(&want, 2, 3, 9, 6);
  EXPECT_EQ(Marked(), want);
}

TEST_F(PortTest, FrameRectDrawsThePenInsideTheRectangle) {
  struct Case {
    short pen;
    Rect r;
    Rect hole;  // empty when the pen fills the rectangle
  };
  const Case cases[] = {{1, R(2, 2, 10, 8), R(3, 3, 9, 7)},
                        {3, R(2, 2, 20, 12), R(5, 5, 17, 9)},
                        {3, R(2, 2, 7, 12), Rect{}}};
  for (const Case& c : cases) {
    Rect all = R(0, 0, kWidth, kHeight);
    EraseRect(&all);
    PenSize(c.pen, c.pen);
    FrameRect(&c.r);
    PixelSet want;
    AddRect(&want, c.r.left, c.r.top, c.r.right, c.r.bottom);
    for (int v = c.hole.top; v < c.hole.bottom; ++v)
      for (int h = c.hole.left; h < c.hole.right; ++h) want.erase({h, v});
    EXPECT_EQ(Marked(), want) << "pen " << c.pen;
  }
}

TEST_F(PortTest, ZeroPenAndEmptyShapesDrawNothing) {
  PenSize(0, 3);
  MoveTo(1, 1);
  LineTo(20, 20);
  Rect r = R(2, 2, 20, 20);
  FrameRect(&r);
  PenNormal();
  Rect empty = R(10, 10, 10, 30);
  PaintRect(&empty);
  FrameOval(&empty);
  EXPECT_TRUE(Marked().empty());
}

TEST_F(PortTest, OvalsRoundRectsAndArcsCoverTheirShapes) {
  Rect oval = R(4, 4, 44, 24);     // 40 x 20
  SetPortAntialias(port_, false);  // whole pixels, to count them
  PaintOval(&oval);
  PixelSet painted = Marked();
  double area = 3.14159265 * 20 * 10;
  EXPECT_NEAR(double(painted.size()), area, area * 0.03);
  EXPECT_TRUE(painted.count({24, 14}));
  EXPECT_FALSE(painted.count({4, 4}));
  EXPECT_FALSE(painted.count({43, 23}));
  EXPECT_TRUE(painted.count({4, 14}) && painted.count({43, 14}));  // reaches both sides

  EraseRect(&oval);
  PenSize(2, 2);
  FrameOval(&oval);
  EXPECT_TRUE(IsWhite(24, 14));
  EXPECT_FALSE(IsWhite(24, 4));
  EXPECT_FALSE(IsWhite(24, 23));

  Rect all = R(0, 0, kWidth, kHeight);
  EraseRect(&all);
  PaintRoundRect(&oval, 16, 16);
  EXPECT_TRUE(IsWhite(4, 4));
  EXPECT_FALSE(IsWhite(24, 4));
  EXPECT_FALSE(IsWhite(4, 14));

  // Arc angles: 0 at twelve o'clock, clockwise; each quarter of the wedge lies in its quadrant.
  struct Quadrant {
    short start;
    int h, v;
  };
  const Quadrant quadrants[] = {{0, 34, 8}, {90, 34, 20}, {180, 14, 20}, {270, 14, 8}};
  for (const Quadrant& q : quadrants) {
    EraseRect(&all);
    PaintArc(&oval, q.start, 90);
    PixelSet s = Marked();
    EXPECT_TRUE(s.count({q.h, q.v})) << q.start;
    for (const Quadrant& other : quadrants)
      if (other.start != q.start) {
        EXPECT_FALSE(s.count({other.h, other.v})) << q.start << " vs " << other.start;
      }
  }
  EraseRect(&all);
  PaintArc(&oval, 90, -90);  // a negative sweep runs anticlockwise: the top-right quarter again
  EXPECT_FALSE(IsWhite(34, 8));
  EXPECT_TRUE(IsWhite(34, 20));
}

TEST(PointAngles, PtToAngleFollowsTheRectangleProportions) {
  Rect r;
  SetRect(&r, 0, 0, 100, 40);
  struct Case {
    Point pt;
    short angle;
  };
  const Case cases[] = {{{0, 50}, 0},    {{0, 100}, 45}, {{20, 100}, 90},
                        {{40, 50}, 180}, {{20, 0}, 270}, {{0, 0}, 315}};
  for (const Case& c : cases) {
    short a = -1;
    PtToAngle(&r, c.pt, &a);
    EXPECT_EQ(a, c.angle) << c.pt.h << "," << c.pt.v;
  }
}

TEST(Rectangles, UtilitiesFollowTheClassicRules) {
  Rect a, b, c;
  SetRect(&a, 0, 0, 10, 10);
  SetRect(&b, 5, 5, 20, 20);
  EXPECT_TRUE(SectRect(&a, &b, &c));
  EXPECT_EQ(c, (Rect{5, 5, 10, 10}));
  SetRect(&b, 10, 0, 20, 10);  // touching edges do not meet
  EXPECT_FALSE(SectRect(&a, &b, &c));
  EXPECT_TRUE(EmptyRect(&c));
  UnionRect(&a, &b, &c);
  EXPECT_EQ(c, (Rect{0, 0, 10, 20}));
  EXPECT_TRUE(PtInRect(Point{9, 9}, &a));
  EXPECT_FALSE(PtInRect(Point{10, 9}, &a));
  InsetRect(&a, 6, 2);
  EXPECT_TRUE(EmptyRect(&a));
  Pt2Rect(Point{8, 3}, Point{2, 9}, &c);
  EXPECT_EQ(c, (Rect{2, 3, 8, 9}));
  Point p{1, 2};
  AddPt(Point{10, 20}, &p);
  EXPECT_EQ(p, (Point{11, 22}));
  SubPt(Point{1, 2}, &p);
  EXPECT_EQ(p, (Point{10, 20}));
}

TEST_F(PortTest, PolygonsRecordLinesAndPaintEvenOdd) {
  // A five-pointed star: its centre is covered twice, so even-odd leaves it empty.
  const Point star[] = {{2, 30}, {42, 42}, {14, 10}, {14, 50}, {42, 18}, {2, 30}};
  PolyHandle poly = OpenPoly();
  ASSERT_NE(poly, nullptr);
  MoveTo(star[0].h, star[0].v);
  for (int i = 1; i < 6; ++i) LineTo(star[i].h, star[i].v);
  LineTo(star[5].h, star[5].v);  // zero-length lines are recorded too
  ClosePoly();
  EXPECT_TRUE(Marked().empty()) << "recording draws nothing";
  ASSERT_EQ(PolyPointCount(poly), 7);
  EXPECT_EQ((**poly).polySize, 10 + 4 * 7);
  EXPECT_EQ((**poly).polyBBox, (Rect{2, 10, 42, 50}));
  EXPECT_EQ((**poly).polyPoints[6], star[5]);

  PaintPoly(poly);
  EXPECT_TRUE(IsWhite(30, 24)) << "centre";
  EXPECT_FALSE(IsWhite(30, 5)) << "top point";
  EXPECT_FALSE(IsWhite(18, 38)) << "lower left point";

  OffsetPoly(poly, 5, -1);
  EXPECT_EQ((**poly).polyBBox, (Rect{1, 15, 41, 55}));
  EXPECT_EQ((**poly).polyPoints[0], (Point{1, 35}));
  KillPoly(poly);
}

TEST_F(PortTest, FramePolyDoesNotCloseThePolygon) {
  SetPortAntialias(port_, false);
  PolyHandle poly = OpenPoly();
  MoveTo(2, 2);
  LineTo(20, 2);
  LineTo(20, 20);
  ClosePoly();
  FramePoly(poly);
  PixelSet want;
  AddRect(&want, 2, 2, 21, 3);
  AddRect(&want, 20, 2, 21, 21);
  EXPECT_EQ(Marked(), want);
  KillPoly(poly);
}

TEST_F(PortTest, ClippingLimitsDrawingAndKeepsLocalCoordinates) {
  Rect clip = R(10, 10, 20, 15);
  ClipRect(&clip);
  Rect big = R(0, 0, kWidth, kHeight);
  PaintRect(&big);
  PixelSet want;
  AddRect(&want, 10, 10, 20, 15);
  EXPECT_EQ(Marked(), want);

  RgnHandle got = NewRgn();
  GetClip(got);
  Rect bounds;
  EXPECT_EQ(*GetRegionBounds(got, &bounds), clip);

  // After SetOrigin the clip stays at the same local coordinates, so it moves on the image.
  SetOrigin(-5, 0);
  Rect bounds2;
  GetPortBounds(port_, &bounds2);
  EXPECT_EQ(bounds2, (Rect{0, -5, kHeight, short(kWidth - 5)}));
  RgnHandle none = NewRgn();
  SetRectRgn(none, -32767, -32767, 32767, 32767);
  SetClip(none);
  EraseRect(&big);
  Rect small = R(0, 0, 2, 2);
  PaintRect(&small);
  EXPECT_FALSE(IsWhite(0, 0));
  EXPECT_FALSE(IsWhite(1, 1));
  SetOrigin(0, 0);
  EXPECT_FALSE(IsWhite(5, 0)) << "local (0,0) was image pixel (5,0)";
  EXPECT_TRUE(IsWhite(4, 0));
  DisposeRgn(got);
  DisposeRgn(none);
}

// Rectangles of one colour are written straight into an image; a region of the same rectangle
// is still drawn by cairo, so each must leave the very pixels the other leaves.
struct SolidRectCase {
  const char* name;
  enum class Verb { paint, erase, fill } verb;
  short penMode;
  bool whitePattern;  // the pen's or the fill's pattern; black otherwise
  RGBColor fore, back;
  Point origin;
  std::vector<Rect> clip;  // united; none: the whole plane
  Rect shape;
};

void DrawSolidCase(const SolidRectCase& c, bool asRegion) {
  Pattern black, white;
  GetQDGlobalsBlack(&black);
  GetQDGlobalsWhite(&white);
  SetOrigin(c.origin.h, c.origin.v);
  if (!c.clip.empty()) {
    RgnHandle clip = NewRgn(), part = NewRgn();
    for (const Rect& r : c.clip) {
      RectRgn(part, &r);
      UnionRgn(clip, part, clip);
    }
    SetClip(clip);
    DisposeRgn(clip);
    DisposeRgn(part);
  }
  RGBForeColor(&c.fore);
  RGBBackColor(&c.back);
  PenPat(c.whitePattern ? &white : &black);
  PenMode(c.penMode);
  RgnHandle shape = NewRgn();
  RectRgn(shape, &c.shape);
  const Pattern* fill = c.whitePattern ? &white : &black;
  switch (c.verb) {
    case SolidRectCase::Verb::paint: asRegion ? PaintRgn(shape) : PaintRect(&c.shape); break;
    case SolidRectCase::Verb::erase: asRegion ? EraseRgn(shape) : EraseRect(&c.shape); break;
    case SolidRectCase::Verb::fill:
      asRegion ? FillRgn(shape, fill) : FillRect(&c.shape, fill);
      break;
  }
  DisposeRgn(shape);
}

TEST_F(PortTest, SolidRectanglesLeaveThePixelsOfTheirRegions) {
  using V = SolidRectCase::Verb;
  const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
  const RGBColor odd{0x1234, 0xABCD, 0x7F80}, other{0x8001, 0x00FF, 0xFF00};
  const std::vector<SolidRectCase> cases = {
      {"black, partly off the image",
       V::paint,
       patCopy,
       false,
       black,
       white,
       {0, 0},
       {},
       R(-5, -5, 20, 70)},
      {"odd colour, moved origin, clipped",
       V::paint,
       patCopy,
       false,
       odd,
       white,
       {3, -7},
       {R(0, 0, 30, 20)},
       R(-10, 4, 40, 30)},
      {"erase in another colour, L-shaped clip",
       V::erase,
       patCopy,
       false,
       black,
       other,
       {0, 0},
       {R(0, 0, 10, 40), R(0, 30, 60, 40)},
       R(2, 2, 62, 46)},
      {"white fill pattern: the background colour",
       V::fill,
       patCopy,
       true,
       odd,
       other,
       {0, 0},
       {},
       R(7, 9, 8, 40)},
      {"patOr with black: the foreground",
       V::paint,
       patOr,
       false,
       other,
       odd,
       {0, 0},
       {},
       R(1, 1, 5, 47)},
      {"notPatBic with white: the background",
       V::paint,
       notPatBic,
       true,
       odd,
       other,
       {-2, 2},
       {R(-2, 2, 20, 20), R(30, 30, 40, 45)},
       R(0, 0, 64, 48)},
  };
  for (const SolidRectCase& c : cases) {
    SCOPED_TRACE(c.name);
    GrafPtr ref = NewImagePort(kWidth, kHeight);
    ASSERT_NE(ref, nullptr);
    SetPort(ref);
    DrawSolidCase(c, true);
    SetPort(port_);
    DrawSolidCase(c, false);
    Rect b;
    GetPortBounds(port_, &b);
    for (int v = b.top; v < b.bottom; ++v)
      for (int h = b.left; h < b.right; ++h) {
        const RGBColor got = Pixel(h, v);
        SetPort(ref);
        const RGBColor want = Pixel(h, v);
        SetPort(port_);
        ASSERT_EQ(got, want) << h << "," << v;
      }
    DisposePort(ref);
    PortTest::TearDown();
    PortTest::SetUp();
  }
}

TEST_F(PortTest, PatternsAndModesFollowTheirBits) {
  Pattern gray, white;
  GetQDGlobalsGray(&gray);
  GetQDGlobalsWhite(&white);
  Rect r = R(0, 0, 16, 16);
  FillRect(&r, &gray);
  for (int v = 0; v < 16; ++v)
    for (int h = 0; h < 16; ++h) {
      bool bit = (gray.pat[v & 7] >> (7 - (h & 7))) & 1;
      ASSERT_EQ(IsBlack(h, v), bit) << h << "," << v;
      ASSERT_EQ(IsWhite(h, v), !bit) << h << "," << v;
    }

  // patOr leaves the 0 bits alone; patBic clears the 1 bits to the background colour.
  ForeColor(redColor);
  PenPat(&gray);
  PenMode(patOr);
  PaintRect(&r);
  RGBColor red{0xDD6B, 0x08C2, 0x06A2};
  RGBColor got = Pixel(0, 0);
  EXPECT_NEAR(got.red, red.red, 0x101);
  EXPECT_TRUE(IsWhite(1, 0));
  BackColor(greenColor);
  PenMode(patBic);
  PaintRect(&r);
  got = Pixel(0, 0);
  EXPECT_NEAR(got.green, 0x8000, 0x101);
  EXPECT_TRUE(IsWhite(1, 0));

  // notPatCopy turns the pattern over: 1 bits in the background colour.
  ForeColor(blackColor);
  BackColor(whiteColor);
  PenPat(&white);
  PenMode(notPatCopy);
  PaintRect(&r);
  EXPECT_TRUE(IsBlack(1, 0));

  // Erase paints the background pattern in the background colour.
  BackColor(blueColor);
  EraseRect(&r);
  EXPECT_NEAR(Pixel(3, 3).blue, 0xD400, 0x101);
}

// The modes sent to PostScript printers around turned drawing draw as pattern copy on screen.
TEST_F(PortTest, PrinterPenModesDrawAsPatternCopy) {
  Pattern gray;
  GetQDGlobalsGray(&gray);
  const Rect r = R(0, 0, 8, 8);
  for (short mode : {23, 24}) {
    EraseRect(&r);
    PenPat(&gray);
    BackColor(blueColor);
    PenMode(mode);
    PaintRect(&r);
    EXPECT_TRUE(IsBlack(0, 0)) << mode;
    EXPECT_EQ(Pixel(1, 0), (RGBColor{0, 0, 0xD4D4})) << mode << ": the 0 bits take the background";
    BackColor(whiteColor);
  }
}

TEST_F(PortTest, RotationCommentsTurnDrawingAboutThePenLocation) {
  Handle centre = CommentData(std::vector<uint8_t>(8, 0));
  Handle quarter = RotationRecord(-90);  // a quarter turn counter-clockwise
  MoveTo(20, 30);
  PicComment(picRotationCenter, 8, centre);
  MoveTo(0, 0);  // the centre was taken when the comment came
  PicComment(picRotationBegin, 8, quarter);
  Rect bar = R(20, 30, 40, 34);
  PaintRect(&bar);  // runs right from the centre: turned, it runs up
  PicComment(picRotationEnd, 0, nullptr);
  Rect after = R(50, 40, 54, 44);
  PaintRect(&after);
  PixelSet expected;
  AddRect(&expected, 20, 10, 24, 30);
  AddRect(&expected, 50, 40, 54, 44);
  EXPECT_EQ(Marked(), expected) << Describe(Marked());

  // Short data turns nothing; the clip is not turned with the drawing.
  Rect all = R(0, 0, kWidth, kHeight);
  EraseRect(&all);
  Handle shortRecord = CommentData({0, 0});
  PicComment(picRotationBegin, 2, shortRecord);
  PaintRect(&after);
  PicComment(picRotationEnd, 0, nullptr);
  Rect clip = R(0, 0, 22, 48);
  ClipRect(&clip);
  MoveTo(20, 30);
  PicComment(picRotationCenter, 8, centre);
  PicComment(picRotationBegin, 8, quarter);
  PaintRect(&bar);
  PicComment(picRotationEnd, 0, nullptr);
  expected.clear();
  AddRect(&expected, 50, 40, 54, 44);
  AddRect(&expected, 20, 10, 22, 30);
  EXPECT_EQ(Marked(), expected) << Describe(Marked());
  for (Handle h : {centre, quarter, shortRecord}) DisposeHandle(h);
}

// A clip set between the comments is in the turned drawing's coordinates, as a printer takes
// everything sent between them; the clip in force at the begin stays where it is.
TEST_F(PortTest, AClipSetWhileTurnedTurnsWithTheDrawing) {
  Handle centre = CommentData(std::vector<uint8_t>(8, 0));
  Handle quarter = RotationRecord(-90);
  Rect kept = R(0, 0, kWidth, 28);
  ClipRect(&kept);
  MoveTo(20, 30);
  PicComment(picRotationCenter, 8, centre);
  PicComment(picRotationBegin, 8, quarter);
  Rect band = R(20, 30, 40, 34);  // right of the centre: turned, above it
  ClipRect(&band);
  Rect all = R(0, 0, kWidth, kHeight);
  PaintRect(&all);
  PicComment(picRotationEnd, 0, nullptr);
  PixelSet expected;
  AddRect(&expected, 20, 10, 24, 28);  // the turned band, less what the first clip keeps out
  EXPECT_EQ(Marked(), expected) << Describe(Marked());
  DisposeHandle(centre);
  DisposeHandle(quarter);
}

// While a picture is recorded the comments are stored and the port is not turned.
TEST_F(PortTest, RotationCommentsAreStoredWhileRecordingAndEndWithThePicture) {
  Handle centre = CommentData(std::vector<uint8_t>(8, 0));
  Handle quarter = RotationRecord(-90);
  Rect frame = R(0, 0, 64, 48);
  PicHandle picture = OpenPicture(&frame);
  PicComment(picRotationCenter, 8, centre);
  PicComment(picRotationBegin, 8, quarter);
  ClosePicture();
  PictInfo info;
  ASSERT_EQ(GetPictInfo(picture, &info, 0, 0, 0, 0), noErr);
  EXPECT_EQ(info.commentCount, 2);
  Rect bar = R(20, 30, 40, 34);
  PaintRect(&bar);
  PixelSet expected;
  AddRect(&expected, 20, 30, 40, 34);
  EXPECT_EQ(Marked(), expected);
  // Drawn, the picture begins a turn it never ends: the turn ends with the picture.
  DrawPicture(picture, &frame);
  Rect after = R(50, 40, 54, 44);
  PaintRect(&after);
  AddRect(&expected, 50, 40, 54, 44);
  EXPECT_EQ(Marked(), expected) << Describe(Marked());
  KillPicture(picture);
  DisposeHandle(centre);
  DisposeHandle(quarter);
}

TEST_F(PortTest, ExclusiveOrDrawingTwiceRestoresThePixels) {
  // A busy background so that every inversion shows.
  for (int v = 0; v < kHeight; v += 3)
    for (int h = 0; h < kWidth; h += 2) {
      RGBColor c{uint16_t(h * 1000), uint16_t(v * 1300), uint16_t((h + v) * 500)};
      SetCPixel(short(h), short(v), &c);
    }
  auto snapshot = [&] {
    std::vector<RGBColor> pixels;
    for (int v = 0; v < kHeight; ++v)
      for (int h = 0; h < kWidth; ++h) pixels.push_back(Pixel(h, v));
    return pixels;
  };
  const std::vector<RGBColor> before = snapshot();

  Pattern gray;
  GetQDGlobalsGray(&gray);
  Rect box = R(5, 5, 50, 40);
  const std::vector<std::pair<const char*, std::function<void()>>> drawings = {
      {"grey xor line",
       [&] {
         PenPat(&gray);
         PenMode(patXor);
         MoveTo(3, 4);
         LineTo(60, 37);
       }},
      {"thick xor frame",
       [&] {
         PenNormal();
         PenSize(3, 2);
         PenMode(patXor);
         FrameRect(&box);
       }},
      {"xor oval",
       [&] {
         PenNormal();
         PenMode(patXor);
         PaintOval(&box);
       }},
      {"source xor line",
       [&] {
         PenNormal();
         PenMode(srcXor);
         MoveTo(10, 2);
         LineTo(10, 30);
       }},
      {"inverted arc", [&] { InvertArc(&box, 30, 200); }},
      {"xor text",
       [&] {
         TextMode(srcXor);
         TextSize(18);
         MoveTo(4, 30);
         DrawString((const unsigned char*)"\x04Wave");
       }},
  };
  for (const auto& [name, draw] : drawings) {
    SCOPED_TRACE(name);
    draw();
    EXPECT_NE(snapshot(), before) << "the first drawing shows";
    draw();
    EXPECT_EQ(snapshot(), before) << "the second drawing removes it";
  }
}

// Shapes in exclusive-or invert the pixels of their regions, whatever the clip's shape, and a
// shape reaching past the clip leaves nothing behind for the next one.
TEST_F(PortTest, ExclusiveOrShapesInvertTheirRegionsWithinAnyClip) {
  RgnHandle clip = NewRgn(), lower = NewRgn();
  Rect top = R(0, 0, 40, 20), bottom = R(10, 20, 64, 48);
  RectRgn(clip, &top);
  RectRgn(lower, &bottom);
  UnionRgn(clip, lower, clip);
  const Rect big = R(-8, 5, 58, 44), whole = R(0, 0, 64, 48), rounded = R(4, 4, 60, 40);
  const std::vector<std::pair<const char*, std::function<void(bool)>>> shapes = {
      {"rectangle past the clip",
       [&](bool asRegion) { asRegion ? FrameRect(&big) : PaintRect(&big); }},
      {"oval over its box",
       [&](bool asRegion) { asRegion ? FrameOval(&whole) : PaintOval(&whole); }},
      {"rounded rectangle", [&](bool asRegion) {
         asRegion ? FrameRoundRect(&rounded, 20, 14) : PaintRoundRect(&rounded, 20, 14);
       }}};
  for (const auto& [name, shape] : shapes) {
    SCOPED_TRACE(name);
    Rect all = R(0, 0, kWidth, kHeight);
    ClipRect(&all);
    EraseRect(&all);
    RgnHandle set = NewRgn();
    OpenRgn();
    shape(true);
    CloseRgn(set);
    SetClip(clip);
    InvertRgn(set);
    const PixelSet expected = Marked();
    ClipRect(&all);
    EraseRect(&all);
    SetClip(clip);
    PenNormal();
    PenMode(patXor);
    shape(false);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Marked(), expected) << Describe(Marked());
    DisposeRgn(set);
  }
  DisposeRgn(lower);
  DisposeRgn(clip);
}

TEST_F(PortTest, ExclusiveOrInvertsOnlyInsideTheClip) {
  Rect clip = R(0, 0, 10, 10), big = R(0, 0, 30, 30);
  ClipRect(&clip);
  InvertRect(&big);
  EXPECT_TRUE(IsBlack(9, 9));
  EXPECT_TRUE(IsWhite(10, 10));

  // With the origin moved, the clip and the shape stay in local coordinates.
  SetOrigin(100, 100);
  Rect clip2 = R(100, 100, 105, 105), shape = R(102, 102, 120, 120);
  ClipRect(&clip2);
  InvertRect(&shape);
  EXPECT_TRUE(IsWhite(102, 102)) << "image pixel (2,2) was black and is inverted back";
  EXPECT_TRUE(IsWhite(104, 104));
  EXPECT_TRUE(IsBlack(101, 101)) << "outside the shape";
  EXPECT_TRUE(IsBlack(105, 103)) << "outside the clip";
  SetOrigin(0, 0);
  EXPECT_TRUE(IsWhite(4, 4));
  EXPECT_TRUE(IsBlack(5, 5));
}

TEST_F(PortTest, RecordingARegionHidesThePenAndScanConvertsOutlines) {
  RgnHandle rgn = NewRgn();
  Rect outer = R(10, 10, 30, 30), inner = R(15, 15, 25, 25);
  OpenRgn();
  FrameRect(&outer);
  FrameRect(&inner);
  CloseRgn(rgn);
  EXPECT_TRUE(Marked().empty());
  RgnHandle want = NewRgn(), hole = NewRgn();
  RectRgn(want, &outer);
  RectRgn(hole, &inner);
  DiffRgn(want, hole, want);
  EXPECT_TRUE(EqualRgn(rgn, want)) << "outlines inside one another cut holes";

  // A triangle from pen lines and an oval: scan-converted like a painted shape.
  OpenRgn();
  MoveTo(0, 0);
  LineTo(40, 0);
  LineTo(0, 40);
  LineTo(0, 0);
  CloseRgn(rgn);
  EXPECT_TRUE(PtInRgn(Point{5, 5}, rgn));
  EXPECT_FALSE(PtInRgn(Point{35, 35}, rgn));
  Rect b;
  GetRegionBounds(rgn, &b);
  EXPECT_EQ(b, R(0, 0, 40, 40));

  Rect oval = R(0, 0, 20, 10);
  SetPortAntialias(port_, false);
  OpenRgn();
  FrameOval(&oval);
  CloseRgn(rgn);
  PaintOval(&oval);
  PixelSet painted = Marked();
  for (int v = 0; v < 10; ++v)
    for (int h = 0; h < 20; ++h)
      EXPECT_EQ(PtInRgn(Point{short(v), short(h)}, rgn), painted.count({h, v}) == 1);
  DisposeRgn(rgn);
  DisposeRgn(want);
  DisposeRgn(hole);
}

// Wider than any one cairo image (32767 pixels): the outline is scanned in strips.
// A recording of one framed rectangle is taken as that rectangle; the same outline drawn with
// pen lines is scan-converted, and both must give the same region.
TEST_F(PortTest, AFramedRectangleRecordsTheRegionItsPenLinesRecord) {
  const std::vector<Rect> cases = {
      R(10, 10, 30, 30),               // an ordinary frame
      R(3, 4, 4, 5),                   // one pixel
      R(-40, -8, 12, 70),              // past the image
      R(-32768, -32768, 32767, 32767)  // past the plane that outlines are recorded in
  };
  RgnHandle framed = NewRgn(), lined = NewRgn();
  for (const Rect& r : cases) {
    SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
    OpenRgn();
    FrameRect(&r);
    CloseRgn(framed);
    OpenRgn();
    MoveTo(r.left, r.top);
    LineTo(r.right, r.top);
    LineTo(r.right, r.bottom);
    LineTo(r.left, r.bottom);
    LineTo(r.left, r.top);
    CloseRgn(lined);
    EXPECT_TRUE(EqualRgn(framed, lined));
    EXPECT_FALSE(EmptyRgn(framed));
  }
  DisposeRgn(framed);
  DisposeRgn(lined);
}

TEST_F(PortTest, RecordedRegionsMaySpanTheWholePlane) {
  RgnHandle rgn = NewRgn(), want = NewRgn();
  const Rect wide = R(-30000, -2, 30000, 3);
  OpenRgn();
  MoveTo(wide.left, wide.top);
  LineTo(wide.right, wide.top);
  LineTo(wide.right, wide.bottom);
  LineTo(wide.left, wide.bottom);
  LineTo(wide.left, wide.top);
  CloseRgn(rgn);
  RectRgn(want, &wide);
  EXPECT_TRUE(EqualRgn(rgn, want));
  DisposeRgn(rgn);
  DisposeRgn(want);
}

// Shapes across the plane are scan-converted only where their edges run; the squares between
// are taken whole, inside or out. Sampled away from the edges, the region must agree with the
// shape's own equation. Four ovals across the plane take a fraction of a second, where scanning
// their 16 billion pixels of area would take far longer than the bound.
TEST_F(PortTest, ShapesAcrossThePlaneRecordTheirWholeInside) {
  const Rect plane = R(-32000, -32000, 32000, 32000);
  const Rect oval = R(-30000, -20000, 30000, 20000);
  RgnHandle ovalRgn = NewRgn(), triangle = NewRgn();
  const std::clock_t start = std::clock();  // processor time: a busy machine does not count
  for (int i = 0; i < 4; ++i) {
    OpenRgn();
    FrameOval(&plane);
    CloseRgn(ovalRgn);
  }
  const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
  OpenRgn();
  FrameOval(&oval);
  CloseRgn(ovalRgn);
  // Below the diagonal from the top right to the bottom left corner.
  OpenRgn();
  MoveTo(plane.right, plane.top);
  LineTo(plane.right, plane.bottom);
  LineTo(plane.left, plane.bottom);
  LineTo(plane.right, plane.top);
  CloseRgn(triangle);
  for (int v = -31999; v < 32000; v += 997) {
    for (int h = -31999; h < 32000; h += 991) {
      SCOPED_TRACE(testing::Message() << h << "," << v);
      const double x = (h + 0.5) / 30000, y = (v + 0.5) / 20000;
      const double ovalAt = x * x + y * y;  // 1 on the edge
      if (std::abs(ovalAt - 1) > 0.001) {
        EXPECT_EQ(bool(PtInRgn(Point{short(v), short(h)}, ovalRgn)), ovalAt < 1);
      }
      const int belowDiagonal = h + v;  // 0 on the edge
      if (std::abs(belowDiagonal) > 2) {
        EXPECT_EQ(bool(PtInRgn(Point{short(v), short(h)}, triangle)), belowDiagonal > 0);
      }
    }
  }
  EXPECT_LT(seconds, 15.0) << "the time an area's scan would take, not its outline's";
  DisposeRgn(ovalRgn);
  DisposeRgn(triangle);
}

TEST_F(PortTest, RegionsDrawExactlyAndFrameInsideTheirEdge) {
  RgnHandle rgn = NewRgn(), other = NewRgn();
  SetRectRgn(rgn, 2, 2, 12, 12);
  SetRectRgn(other, 8, 8, 20, 20);
  UnionRgn(rgn, other, rgn);
  PaintRgn(rgn);
  PixelSet want;
  AddRect(&want, 2, 2, 12, 12);
  AddRect(&want, 8, 8, 20, 20);
  EXPECT_EQ(Marked(), want);
  EraseRgn(rgn);
  EXPECT_TRUE(Marked().empty());
  FrameRgn(rgn);
  EXPECT_FALSE(IsWhite(2, 2));
  EXPECT_TRUE(IsWhite(5, 5));
  EXPECT_FALSE(IsWhite(19, 19));
  DisposeRgn(rgn);
  DisposeRgn(other);
}

TEST_F(PortTest, PenStateSavesAndRestores) {
  Pattern gray;
  GetQDGlobalsGray(&gray);
  PenSize(4, 2);
  PenMode(patXor);
  PenPat(&gray);
  MoveTo(7, 9);
  PenState saved;
  GetPenState(&saved);
  PenNormal();
  MoveTo(0, 0);
  SetPenState(&saved);
  Point size, loc;
  GetPortPenSize(port_, &size);
  GetPortPenLocation(port_, &loc);
  EXPECT_EQ(size, (Point{2, 4}));
  EXPECT_EQ(loc, (Point{9, 7}));
  EXPECT_EQ(GetPortPenMode(port_), patXor);

  PixPatHandle pp = NewPixPat();
  GetPortPenPixPat(port_, pp);
  PenNormal();
  PenPixPat(pp);
  PenState now;
  GetPenState(&now);
  EXPECT_EQ(now.pnPat, gray);
  DisposePixPat(pp);
}

TEST_F(PortTest, PortImageWritesAsPng) {
  if (!testsupport::HaveCommand("identify")) GTEST_SKIP() << "ImageMagick is not installed";
  ForeColor(redColor);
  Rect r = R(0, 0, 10, 10);
  PaintRect(&r);
  testsupport::TempDir dir;
  std::string path = (dir / "port.png").string();
  ASSERT_EQ(WritePortPNG(port_, path), noErr);
  std::string out;
  ASSERT_EQ(testsupport::RunCommand("identify -format '%w %h' " + path, &out), 0);
  EXPECT_EQ(out, "64 48");
  ASSERT_EQ(testsupport::RunCommand("convert " + path + " -format '%[pixel:p{2,2}]' info:", &out),
            0);
  EXPECT_NE(out.find("221,8,6"), std::string::npos) << out;
  EXPECT_EQ(WritePortPNG(port_, (dir / "missing" / "x.png").string()), ioErr);
}
