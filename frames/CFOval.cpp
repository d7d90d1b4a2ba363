/*
 * Draws the ellipse inscribed in a frame: border, fill, drag outlines, polygon, wrap outline and
 * Bezier path. Border and fill choose between three ways. An unturned frame uses plain ovals on a
 * rectangle, a turned one goes through the styled oval or a fill polygon, and where the page
 * itself turns shapes the unturned oval is drawn between rotation comments. Several methods put a
 * temporary pen width into the geometry they draw from, because DrawStyledOval takes its width
 * from there.
 */
#include "frames/CFOval.h"

#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"
#include "foundation/StyledOvals.h"
#include "frames/CFRect.h"
#include "frames/FrameKinds.h"
#include "frames/TBezierComplex.h"

namespace {

// Control points of a quarter ellipse from a to b round corner c lie 7/16 of the way back
// from the corner.
constexpr double kQuarterControl = 7.0 / 16.0;

// With the corner at 0 and p at 16 the result is 7, so the control point lies 9/16 of the way from
// the edge middle to the corner.
TdPoint TowardFromCorner(const TdPoint& corner, const TdPoint& p) {
  return TdPoint{corner.h + kQuarterControl * (p.h - corner.h),
                 corner.v + kQuarterControl * (p.v - corner.v)};
}

// The sums are taken as int, so two large coordinates do not overflow before halving. The shift
// rounds down: 3 and 4 give 3.
Point Middle(const Point& a, const Point& b) {
  return Point{SInt16((a.v + b.v) >> 1), SInt16((a.h + b.h) >> 1)};
}

void EraseOrPaint(UInt8 erase, const Rect& area) {
  if (erase) {
    EraseOval(&area);
  } else {
    PaintOval(&area);
  }
}

}  // namespace

SInt16 CFOval::GetFrameType() { return kFrameOval; }

void CFOval::DrawRgnBorder(RectInfo& geometry) {
  geometry.penWidth = 1;
  geometry.lineStyle = kStyleSolid;
  DrawStyledOval(geometry, 1, kNoUnderlay);
}

void CFOval::DrawRgnBorder(Rect& rect) { FrameOval(&rect); }

PolyHandle CFOval::GetPoly(RectInfo& geometry) {
  RectInfo copy = geometry;
  // The inset uses the real pen width, so it must come before the width is replaced by 1.
  RI2SRIOffset(copy, copy.penWidth, copy.sides);
  copy.penWidth = 1;
  copy.lineStyle = kStyleSolid;
  // Drawing between OpenPoly and ClosePoly is recorded, not shown. The caller owns the polygon and
  // gets null when none could be opened.
  PolyHandle poly = OpenPoly();
  if (!poly) return nullptr;
  DrawStyledOval(copy, 1, kNoUnderlay);
  ClosePoly();
  return poly;
}

short CFOval::GetActualPOLY(POLY& list, SInt16 capacity) {
  RectInfo grown = itsFrameInfo.geometry;
  // A negative inset grows the oval by the wrap distance on all sides.
  RI2SRIOffset(grown, SInt16(-itsPlace.wrapDistance), kBorderAll);
  return AppendSampledOutline(list, capacity, 46, false,
                              [&] { RotateOval(&grown, 0, 0, grown.origin); });
}

void CFOval::DrawBorder(SInt16 penWidth) {
  const long underlay = BorderUnderlay();
  const SInt16 style = itsScreenRI.lineStyle;
  if (itsFrameInfo.geometry.angle == 0) {
    DrawStyleStrongOval(&itsScreenRect, style, penWidth, underlay);
    return;
  }
  const SInt16 screenWidth = itsScreenRI.penWidth;
  itsScreenRI.penWidth = penWidth;
  if (!PageTurnsShapes()) {
    DrawStyledOval(itsScreenRI, 1, underlay);
  } else {
    DrawInRotationComments(true, [&] {
      Rect unturned;
      RI2Rect0(itsScreenRI, unturned);
      // A white underlay gets a pass of its own before the border; other underlays are not drawn
      // in this branch.
      if (underlay == whiteColor) DrawStyleStrongOval(&unturned, style, penWidth, underlay);
      DrawStyleStrongOval(&unturned, style, penWidth, kNoUnderlay);
    });
  }
  itsScreenRI.penWidth = screenWidth;
}

void CFOval::DrawFill(UInt8 erase) {
  Pattern white;
  BackPat(GetQDGlobalsWhite(&white));
  if (itsFrameInfo.geometry.angle == 0) {
    Rect area;
    GetFillArea(area);
    EraseOrPaint(erase, area);
  } else if (PageTurnsShapes()) {
    DrawInRotationComments(false, [&] {
      const SInt16 w = itsScreenRI.penWidth;
      // The fill reaches one unit under a thick border: width 4 insets by 3, while widths 1 and 0
      // inset by 1 and 0.
      const SInt16 inset = w > 1 ? SInt16(w - 1) : w;
      Rect area;
      RI2Rect0(itsScreenRI, area);
      ::InsetRect(&area, inset, inset);
      EraseOrPaint(erase, area);
    });
  } else {
    DrawFillPolygon(erase);
  }
}

void CFOval::DrawDottedBorder(RectInfo& geometry) {
  if (geometry.angle == 0) {
    Rect r;
    RI2Rect0(geometry, r);
    DrawStyleStrongOval(&r, kStyleSolid, -1, kNoUnderlay);
    return;
  }
  geometry.penWidth = 1;
  DrawStyledOval(geometry, 1, kNoUnderlay);
}

void CFOval::DrawOffscreenBorder(RectInfo& geometry, SInt32 mode) {
  DrawStyledOval(geometry, 1, mode);
}

TBezierComplex** CFOval::PrepareTBezier() {
  ERect inset;
  if (!PathCorners(itsFrameInfo.geometry, itsBezText.size, inset)) return nullptr;
  const Point* c = inset.corners;
  // Edge middles: left, top, right, bottom; middle i and i + 1 go round corner i.
  const Point middles[4] = {Middle(c[3], c[0]), Middle(c[0], c[1]), Middle(c[1], c[2]),
                            Middle(c[2], c[3])};
  TBezierComplex** path = NewTBezierComplex(4);
  if (!path) return nullptr;
  for (SInt16 i = 0; i < 4; ++i) {
    // Segment i runs from the middle before corner i to the middle after it. The index wraps, so
    // segment 3 ends at middles[0] and closes the path.
    const TdPoint from = ToTdPoint(middles[i]), to = ToTdPoint(middles[(i + 1) % 4]);
    const TdPoint corner = ToTdPoint(c[i]);
    SetTBezierSegment(
        path, i, TPsCurve{from, TowardFromCorner(corner, from), TowardFromCorner(corner, to), to});
  }
  return path;
}
