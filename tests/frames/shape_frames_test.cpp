// The rectangle, rounded-rectangle, oval, arc and group frames: their paths for text along the
// outline, wrap outlines, regions, the arc's drag and band, the attribute setters and the group.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/DrawingCanvas.h"
#include "foundation/RectUtils.h"
#include "frames/CFArc.h"
#include "frames/CFGroup.h"
#include "frames/FrameKinds.h"
#include "frames/FrameTestSupport.h"
#include "frames/TBezierComplex.h"
#include "platform/Memory.h"

namespace {

using frametest::Frame;
using testsupport::FakeFrameDocument;

class ShapeFrames : public ::testing::Test {
 protected:
  DrawingCanvas canvas{400, 400};
  FakeFrameDocument document;

  static FrameInfo Info(CFUndef& frame) {
    FrameInfo info;
    frame.GetFrameInfo(info);
    return info;
  }
};

void ExpectNear(const TdPoint& got, const TdPoint& want, const std::string& what) {
  EXPECT_NEAR(got.h, want.h, 1e-9) << what;
  EXPECT_NEAR(got.v, want.v, 1e-9) << what;
}

// ---- Paths for text along the outline -------------------------------------------------------

TEST_F(ShapeFrames, PathsAreNullWithoutRoom) {
  const struct {
    const char* frame;
    const char* why;
  } cases[] = {
      {"1 w=20 h=10 pathsize=12", "10 - 2 x 12 < 0"},
      {"3 w=20 h=10 pathsize=12", "the oval tests room as the rectangle does"},
      {"1 w=24 h=30 pathsize=12", "24 - 24 leaves no width"},
      {"2 w=200 h=100 pathsize=12", "a rounded rectangle has no path at all"},
  };
  for (auto c : cases) EXPECT_EQ(Frame(c.frame, document)->PrepareTBezier(), nullptr) << c.why;
}

// A rectangle 100 by 60 at (20, 10) inset by a path size of 5: corners (25, 15), (115, 15),
// (115, 65), (25, 65) as (h, v), each edge a straight cubic with controls at its thirds.
TEST_F(ShapeFrames, RectanglePathRunsRoundTheInsetCorners) {
  auto frame = Frame("1 x=20 y=10 w=100 h=60 pathsize=5", document);
  TBezierComplex** path = frame->PrepareTBezier();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(path)), 258) << "2 + 4 x 64";
  ASSERT_EQ(GetTBezierCount(path), 4);
  const TdPoint corners[4] = {{25, 15}, {115, 15}, {115, 65}, {25, 65}};
  for (SInt16 i = 0; i < 4; ++i) {
    const TdPoint a = corners[i], b = corners[(i + 1) % 4];
    const TPsCurve s = GetTBezierSegment(path, i);
    ExpectNear(s.start, a, "start " + std::to_string(i));
    ExpectNear(s.control1, {a.h + (b.h - a.h) / 3, a.v + (b.v - a.v) / 3}, "one third");
    ExpectNear(s.control2, {b.h - (b.h - a.h) / 3, b.v - (b.v - a.v) / 3}, "two thirds");
    ExpectNear(s.end, b, "end " + std::to_string(i));
  }
  DisposeHandle(reinterpret_cast<Handle>(path));

  // Turned a quarter turn about its origin (20, 100), the first edge runs straight up.
  auto turned = Frame("1 x=20 y=100 w=100 h=60 angle=90 pathsize=0", document);
  path = turned->PrepareTBezier();
  ASSERT_NE(path, nullptr);
  ExpectNear(GetTBezierSegment(path, 0).start, {20, 100}, "corner 1");
  ExpectNear(GetTBezierSegment(path, 0).end, {20, 0}, "corner 2, 100 up");
  DisposeHandle(reinterpret_cast<Handle>(path));
}

// The same oval's path: edge middles left (25, 40), top (70, 15), right (115, 40), bottom
// (70, 65); each quarter goes round a corner C with controls at C + 7/16 (middle - C).
TEST_F(ShapeFrames, OvalPathGoesRoundTheCornersThroughTheEdgeMiddles) {
  auto frame = Frame("3 x=20 y=10 w=100 h=60 pathsize=5", document);
  TBezierComplex** path = frame->PrepareTBezier();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(path)), 258);
  ASSERT_EQ(GetTBezierCount(path), 4);
  const TdPoint middles[4] = {{25, 40}, {70, 15}, {115, 40}, {70, 65}};
  const TdPoint corners[4] = {{25, 15}, {115, 15}, {115, 65}, {25, 65}};
  for (SInt16 i = 0; i < 4; ++i) {
    const TdPoint a = middles[i], b = middles[(i + 1) % 4], c = corners[i];
    const TPsCurve s = GetTBezierSegment(path, i);
    ExpectNear(s.start, a, "from middle " + std::to_string(i));
    ExpectNear(s.control1, {c.h + 0.4375 * (a.h - c.h), c.v + 0.4375 * (a.v - c.v)}, "7/16");
    ExpectNear(s.control2, {c.h + 0.4375 * (b.h - c.h), c.v + 0.4375 * (b.v - c.v)}, "7/16");
    ExpectNear(s.end, b, "to middle " + std::to_string((i + 1) % 4));
  }
  DisposeHandle(reinterpret_cast<Handle>(path));
}

// ---- Wrap outlines --------------------------------------------------------------------------

// The segments of a wrap outline, each joined to the next, the last back to the first.
void ExpectClosedChain(const POLY& list, const std::string& what) {
  ASSERT_EQ(list.count % 2, 0) << what;
  const int segments = list.count / 2;
  for (int s = 0; s < segments; ++s) {
    const Point end = list.points[2 * s + 1];
    const Point next = list.points[(2 * s + 2) % list.count];
    EXPECT_EQ(end, next) << what << " segment " << s;
  }
}

TEST_F(ShapeFrames, CurvedWrapOutlinesAreSampledToAtMost22Segments) {
  const struct {
    const char* frame;
    Rect within;  // the frame grown by its wrap distance of 3, and a point of rounding
  } cases[] = {
      {"2 x=50 y=40 w=300 h=200", {36, 46, 244, 354}},
      {"3 x=50 y=40 w=300 h=200", {36, 46, 244, 354}},
      {"3 x=50 y=40 w=12 h=8", {36, 46, 52, 66}},  // few points: every one is taken
      {"6 x=50 y=40 w=300 h=200 pen=4", {36, 46, 244, 354}},
  };
  for (auto c : cases) {
    auto frame = Frame(c.frame, document);
    frame->GetPlace().wrapMode = 2;
    POLY list;
    ASSERT_EQ(frame->GetPOLY(list, kMaxPOLYPoints), 1) << c.frame;
    EXPECT_GE(list.count, 6) << c.frame;
    EXPECT_LE(list.count, 44) << c.frame;
    ExpectClosedChain(list, c.frame);
    for (int i = 0; i < list.count; ++i) {
      EXPECT_TRUE(PtInRect(list.points[i], &c.within))
          << c.frame << " point " << list.points[i].h << "," << list.points[i].v;
    }
  }
}

// The room is tested before the outline is recorded (40 points for a rounded rectangle, 46 for
// an oval or an arc) and again for the segments found; a list without room is left as it was.
TEST_F(ShapeFrames, WrapOutlinesLeaveAFullListUnchanged) {
  for (const char* description : {"2 w=300 h=200", "3 w=300 h=200", "6 w=300 h=200", "3 w=6 h=4"}) {
    auto frame = Frame(description, document);
    POLY empty;
    ASSERT_EQ(frame->GetActualPOLY(empty, kMaxPOLYPoints), 1) << description;
    const SInt16 needed = empty.count;
    const SInt16 room = description[0] == '2' ? 40 : 46;
    auto tryAt = [&](int count) {
      POLY list;
      list.count = SInt16(count);
      const short result = frame->GetActualPOLY(list, kMaxPOLYPoints);
      EXPECT_EQ(list.count, result ? count + needed : count) << description << " at " << count;
      return result;
    };
    EXPECT_EQ(tryAt(kMaxPOLYPoints - room), 0) << description << ": no room to record";
    if (needed > room) {
      EXPECT_EQ(tryAt(kMaxPOLYPoints - needed), 0) << description;
    }
    EXPECT_EQ(tryAt(kMaxPOLYPoints - std::max(room, needed) - 1), 1) << description;
  }
}

// ---- Regions and hit tests ------------------------------------------------------------------

// Unturned, every kind is hit anywhere in its rectangle; turned, the hit test goes by the clip
// region, which the rounded rectangle and the oval round off at the corners.
TEST_F(ShapeFrames, TurnedRoundedAndOvalFramesMissTheirCorners) {
  const struct {
    SInt16 kind;
    const char* turn;
    bool corner;  // the point 5 pixels inside the first corner
  } cases[] = {{1, "", true},          {2, "", true},           {3, "", true},
               {1, " angle=30", true}, {2, " angle=30", false}, {3, " angle=30", false}};
  for (auto k : cases) {
    const std::string description = std::to_string(k.kind) + " x=100 y=100 w=120 h=80" + k.turn;
    auto frame = Frame(description, document);
    ERect corners;
    frame->GetRect(&corners, 1, 0);
    // Five pixels along the diagonal from the first corner toward the third.
    const Point c1 = corners.corners[0], c3 = corners.corners[2];
    const double length = std::hypot(c3.h - c1.h, c3.v - c1.v);
    Point nearCorner{SInt16(c1.v + std::lround(5 * (c3.v - c1.v) / length)),
                     SInt16(c1.h + std::lround(5 * (c3.h - c1.h) / length))};
    Point middle{SInt16((c1.v + c3.v) / 2), SInt16((c1.h + c3.h) / 2)};
    EXPECT_EQ(frame->PtInFrame(nearCorner) == 1, k.corner) << description;
    EXPECT_EQ(frame->PtInFrame(middle), 1) << description;
  }
}

// ---- The arc --------------------------------------------------------------------------------

// Dragged from (100, 100): the signs of the drag choose the quarter; the frame turns by
// 90 degrees a quarter about the drag's start, which becomes its origin, and covers the
// rectangle dragged.
TEST_F(ShapeFrames, ArcDragChoosesTheQuarter) {
  const struct {
    SInt16 w, h;
    float quarter;
    Point size;  // (v, h): exchanged for quarters 1 and 3
  } drags[] = {
      {60, 40, 0, {40, 60}},
      {60, -40, 1, {60, 40}},
      {-60, -40, 2, {40, 60}},
      {-60, 40, 3, {60, 40}},
  };
  for (auto d : drags) {
    const std::string description =
        "6 x=100 y=100 w=" + std::to_string(d.w) + " h=" + std::to_string(d.h);
    auto frame = Frame(description, document);
    const RectInfo g = Info(*frame).geometry;
    EXPECT_EQ(g.length, d.quarter) << description;
    EXPECT_EQ(g.angle, 90 * d.quarter) << description;
    EXPECT_EQ(g.origin, (Point{100, 100})) << description;
    EXPECT_EQ(g.size, d.size) << description;
    Rect dragged{100, 100, SInt16(100 + d.h), SInt16(100 + d.w)};
    RightRect(&dragged);
    Rect bounds;
    frame->GetRect(&bounds, 0, 0);
    EXPECT_EQ(bounds, dragged) << description;
  }
}

// The band reaches from the outer curve inward by the pen width and 4 pixels: a point 3 pixels
// inside the curve hits, one 8 pixels inside or in the middle of the rectangle does not. The
// curve is a quarter circle of radius 100 about the corner given (the full circle's centre).
TEST_F(ShapeFrames, ArcHitsOnlyInItsBand) {
  const struct {
    SInt16 w, h;
    Point centre;  // (v, h)
  } drags[] = {
      {100, 100, {100, 300}},
      {100, -100, {0, 200}},
      {-100, -100, {100, 100}},
      {-100, 100, {200, 200}},
  };
  for (auto d : drags) {
    const std::string description =
        "6 x=200 y=100 pen=2 w=" + std::to_string(d.w) + " h=" + std::to_string(d.h);
    auto frame = Frame(description, document);
    // Toward the middle of the dragged rectangle, from the centre of the circle.
    const double mh = 200 + d.w / 2.0, mv = 100 + d.h / 2.0;
    const double dh = (mh - d.centre.h) / std::hypot(mh - d.centre.h, mv - d.centre.v);
    const double dv = (mv - d.centre.v) / std::hypot(mh - d.centre.h, mv - d.centre.v);
    auto at = [&](double r) {
      return Point{SInt16(std::lround(d.centre.v + r * dv)),
                   SInt16(std::lround(d.centre.h + r * dh))};
    };
    Point inBand = at(97), inside = at(92), outside = at(104);
    Point middle{SInt16(std::lround(mv)), SInt16(std::lround(mh))};
    EXPECT_EQ(frame->PtInFrame(inBand), 1) << description;
    EXPECT_EQ(frame->PtInFrame(inside), 0) << description;
    EXPECT_EQ(frame->PtInFrame(outside), 0) << description;
    EXPECT_EQ(frame->PtInFrame(middle), 0) << description;
  }
}

// An arc takes parts 0 and 1 for both its border and its fill; part 2 is the fill background.
TEST_F(ShapeFrames, ArcAndLineSettersSetBorderAndFillTogether) {
  enum Setter { kColor, kShade, kPattern };
  const struct {
    const char* frame;
    Setter setter;
    SInt16 value;
    UInt8 part;
    UInt8 border, fill, back;  // colour, shade or pattern afterwards (back: colours only)
  } cases[] = {
      {"6 w=50 h=50 border=16 fill=1 back=1", kColor, 7, 1, 7, 7, 1},
      {"6 w=50 h=50 border=16 fill=1 back=1", kColor, 7, 0, 7, 7, 1},
      {"6 w=50 h=50 border=16 fill=1 back=1", kColor, 7, 2, 16, 1, 7},
      {"6 w=50 h=50", kShade, 40, 1, 40, 40, 0},
      {"6 w=50 h=50 bpat=1 fpat=1", kPattern, 4, 0, 4, 4, 0},
      {"4 x2=50 y2=50 border=16 fill=1 back=1", kColor, 5, 0, 5, 5, 1},
      {"4 x2=50 y2=50 border=16 fill=1 back=1", kColor, 5, 1, 5, 5, 1},
      {"4 x2=50 y2=50 border=16 fill=1 back=1", kColor, 5, 2, 16, 1, 5},
      {"4 x2=50 y2=50", kShade, 40, 2, 40, 40, 0},
      {"4 x2=50 y2=50 bpat=1 fpat=1", kPattern, 4, 2, 4, 4, 0},
  };
  for (auto c : cases) {
    auto frame = Frame(c.frame, document);
    switch (c.setter) {
      case kColor: frame->SetColor(c.value, c.part); break;
      case kShade: frame->SetShade(c.value, c.part); break;
      case kPattern: frame->SetPattern(c.value, c.part); break;
    }
    const FrameInfo info = Info(*frame);
    const std::string what = std::string(c.frame) + " setter " + std::to_string(c.setter) +
                             " part " + std::to_string(c.part);
    EXPECT_EQ(frame->IsInvalid(), 1) << what;
    switch (c.setter) {
      case kColor:
        EXPECT_EQ(info.borderColor, c.border) << what;
        EXPECT_EQ(info.fillColor, c.fill) << what;
        EXPECT_EQ(info.fillBackColor, c.back) << what;
        break;
      case kShade:
        EXPECT_EQ(info.borderShade, c.border) << what;
        EXPECT_EQ(info.fillShade, c.fill) << what;
        break;
      case kPattern:
        EXPECT_EQ(info.borderPattern, c.border) << what;
        EXPECT_EQ(info.fillPattern, c.fill) << what;
        break;
    }
  }
}

// ---- The group frame ------------------------------------------------------------------------

class GroupFrame : public ShapeFrames {
 protected:
  void SetUp() override {
    group = Frame("9", document);
    group->SetFrameNumber(12);
    members.push_back(Frame("1 x=40 y=30 w=50 h=20 groups=12", document));
    members.push_back(Frame("3 x=120 y=60 w=40 h=70 groups=12", document));
    members.push_back(Frame("1 x=300 y=300 w=20 h=20", document));  // not a member
  }
  std::unique_ptr<CFUndef> group;
  std::vector<std::unique_ptr<CFUndef>> members;
};

TEST_F(GroupFrame, IsNeverDrawnButShowsItsOutlineWhenSelected) {
  auto coloured = Frame("9 x=10 y=10 w=200 h=200 pen=4 back=3 fill=7", document);
  coloured->Draw(0);
  coloured->Border();
  EXPECT_EQ(canvas.InkCount(), 0);
  EXPECT_EQ(coloured->GetPlace().handleCount, 0);

  const int before = canvas.InkCount();
  coloured->SetSelected(1);
  coloured->Select(0);
  EXPECT_GT(canvas.InkCount(), before) << "the outline";
  EXPECT_FALSE(canvas.Ink(100, 100)) << "only the outline";
  coloured->Select(0);
  EXPECT_EQ(canvas.InkCount(), 0) << "a second call removes it";
}

TEST_F(GroupFrame, RecomputesItsRectangleWhenMarked) {
  group->SetSelected(1);
  group->Invalid(1, 0);
  group->Select(0);
  Rect bounds;
  group->GetRect(&bounds, 0, 0);
  EXPECT_EQ(bounds, (Rect{30, 40, 130, 160})) << "the union of its members' bounds";
  EXPECT_EQ(group->IsInvalid(), 0);
  EXPECT_TRUE(canvas.Ink(44, 30)) << "the outline at the new corner (the broken pattern's row 6)";
  group->Select(0);

  // Without the mark, a member's move is not looked at.
  Point offset{100, 100};
  members[0]->Move(offset, 0, 0);
  group->Select(0);
  group->GetRect(&bounds, 0, 0);
  EXPECT_EQ(bounds, (Rect{30, 40, 130, 160}));
  group->Select(0);
}

TEST_F(GroupFrame, OutlinePatternShowsLockAndOuterGroupHidesIt) {
  const struct {
    const char* frame;
    bool outline;
    const char* pattern;  // the top edge from its left corner, 8 pixels: 1 ink, 0 none
  } cases[] = {
      {"9 x=40 y=40 w=100 h=60", true, "11110000"},
      {"9 x=40 y=40 w=100 h=60 locked=1", true, "10101010"},
      {"9 x=40 y=40 w=100 h=60 groups=30", false, "00000000"},
  };
  for (auto c : cases) {
    DrawingCanvas fresh(400, 400);
    auto frame = Frame(c.frame, document);
    frame->SetSelected(1);
    frame->Select(0);
    std::string edge;
    for (int h = 40; h < 48; ++h) edge += fresh.Ink(h, 40) ? '1' : '0';
    EXPECT_EQ(edge, c.pattern) << c.frame;
    EXPECT_EQ(fresh.InkCount() > 0, c.outline) << c.frame;
  }
}

}  // namespace
