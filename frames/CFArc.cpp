/*
 * Handles a frame that is a quarter of an ellipse, stored as an unturned rectangle plus an angle.
 * SetRect turns the dragged rectangle into that form. Hit-testing and text wrap both trace the
 * stroke as a closed band with TraceQuarterBand, differing in its depth and in how the outline is
 * collected. DrawBorder picks a plain QuickDraw arc for right angles, and rotation comments or a
 * styled oval for other angles.
 */
#include "frames/CFArc.h"

#include <algorithm>
#include <utility>

#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"
#include "foundation/StyledOvals.h"
#include "frames/FrameKinds.h"

namespace {

// The outline of a quarter band: quarter 1 of `outer` turned about `centre`, then back along
// the same quarter shrunk by `band` toward the oval's centre; a band as deep as the quarter is
// a slice closed through the corner opposite the curve. Recorded into an open polygon.
void TraceQuarterBand(const RectInfo& outer, SInt16 band, Point centre, double angle) {
  RotateOval(&outer, 0, 1, centre);
  if (band == std::min(outer.size.h, outer.size.v)) {
    // The top-right corner of the unturned rectangle, turned along with the frame.
    Point across{outer.origin.v, SInt16(outer.origin.h + outer.size.h)};
    RotatePoint(&across, 1, centre, angle);
    LineTo(across.h, across.v);
  } else {
    RectInfo inner = outer;
    FRI2SmRect(&inner, band, band, 0);
    RotateOval(&inner, 1, 1, centre);
  }
  LineTo(outer.origin.h, outer.origin.v);
}

// The clamp is what lets TraceQuarterBand recognise a slice by equality: a depth of 34 in an 80 by
// 25 frame becomes 25, the smaller side, instead of shrinking the inner curve past nothing.
SInt16 BandDepth(const RectInfo& ri, SInt16 depth) {
  return std::min({depth, ri.size.h, ri.size.v});
}

}  // namespace

SInt16 CFArc::GetFrameType() { return kFrameArc; }

void CFArc::SetRect(Rect* rect) {
  // Read from the rectangle as dragged, before the base class is handed a pointer to it.
  const SInt16 quarter = Rect2ArcQuarta(*rect);
  CFRect::SetRect(rect);
  RectInfo& ri = itsFrameInfo.geometry;
  ri.length = quarter;
  ri.angle = float(90 * quarter);
  // The turned frame covers the dragged rectangle.
  if (quarter == 1 || quarter == 2) ri.origin.v = SInt16(ri.origin.v + ri.size.v);
  if (quarter == 2 || quarter == 3) ri.origin.h = SInt16(ri.origin.h + ri.size.h);
  // The swap comes last because the shifts above need the unswapped sizes. For quarter 1, origin
  // (h 100, v 50) and size (h 80, v 30) become origin (100, 80) and size (30, 80), which the 90
  // degree turn lays back over the same area.
  if (quarter == 1 || quarter == 3) std::swap(ri.size.h, ri.size.v);
  ScaleFRI(1);
}

void CFArc::GetRgn2(RgnHandle& region) {
  region = NewRgn();
  const RectInfo& g = itsScreenRI;
  PolyHandle band = OpenPoly();
  // The region is already made, so the caller gets an empty one to dispose and a hit test on it
  // fails.
  if (!band) return;
  TraceQuarterBand(g, BandDepth(g, SInt16(g.penWidth + 4)), g.origin, itsFrameInfo.geometry.angle);
  ClosePoly();
  // The band is recorded as a polygon first; framing that polygon while a region is open turns its
  // outline into the region.
  OpenRgn();
  FramePoly(band);
  CloseRgn(region);
  KillPoly(band);
}

short CFArc::PtInFrame(Point& point) {
  if (!itsPlace.selectable) return 0;
  RgnHandle band;
  GetRgn2(band);
  const bool in = PtInRgn(point, band);
  DisposeRgn(band);
  return in ? 1 : 0;
}

short CFArc::GetActualPOLY(POLY& list, SInt16 capacity) {
  const RectInfo& stored = itsFrameInfo.geometry;
  const SInt16 d = itsPlace.wrapDistance;
  RectInfo grown = stored;
  RI2SRI(grown, SInt16(-d), grown.sides);
  return AppendSampledOutline(list, capacity, 46, true, [&] {
    // The band reaches the wrap distance to both sides of the stroke: a pen of 2 and a distance of
    // 6 give a depth of 14.
    TraceQuarterBand(grown, BandDepth(grown, SInt16(grown.penWidth + 2 * d)), stored.origin,
                     stored.angle);
  });
}

void CFArc::DrawBorder(SInt16) {
  const long underlay = BorderUnderlay();
  if (itsFrameInfo.fillBackColor != kNoFillBack) _SetBackColor(itsFrameInfo.fillBackColor, 100);
  const SInt16 width = ScaledPenWidth();
  PenSize(width, width);
  const float angle = itsFrameInfo.geometry.angle;
  ArcInfo arc{itsScreenRect, 0, 0, width, itsFrameInfo.geometry.lineStyle};
  // At a right angle the arc fits an upright rectangle, so itsScreenRect and a choice of quarter
  // are enough.
  if (IsRightAngle(angle)) {
    GetArcAngle(Angle2ArcQuatra(angle), arc.bounds, arc.startAngle, arc.arcAngle);
    DrawStyleStrongArc(arc, kNoUnderlay);
  } else {
    const SInt16 screenWidth = itsScreenRI.penWidth;
    // The helpers below take the pen width from itsScreenRI, so the scaled width is lent to it and
    // the old one put back afterwards.
    itsScreenRI.penWidth = width;
    if (PageTurnsShapes()) {
      DrawInRotationComments(true, [&] {
        RI2Rect0(itsScreenRI, arc.bounds);
        // The page does the turning, so the arc is laid out as quarter 0 in the unturned
        // rectangle.
        GetArcAngle(0, arc.bounds, arc.startAngle, arc.arcAngle);
        DrawStyleStrongArc(arc, kNoUnderlay);
      });
    } else {
      DrawStyledOval(itsScreenRI, 0, itsPrinting ? underlay : kNoUnderlay);
    }
    itsScreenRI.penWidth = screenWidth;
  }
  // Undoes the background colour that may have been set above, so later erasing is white.
  BackColor(whiteColor);
}

void CFArc::DrawFill(UInt8) {}

void CFArc::DrawDottedBorder(RectInfo& geometry) {
  ERect corners;
  RI2ERect(geometry, corners);
  CFUndef::DrawRgnBorder(corners);
}

void CFArc::DrawAroundBorder() {}

void CFArc::SetColor(SInt16 value, UInt8 part) {
  // The base class runs first; the assignment then makes border and fill equal, whichever of them
  // it changed.
  CFRect::SetColor(value, part);
  if (part <= 1) itsFrameInfo.borderColor = itsFrameInfo.fillColor = UInt8(value);
}

void CFArc::SetShade(SInt16 value, UInt8 part) {
  CFRect::SetShade(value, part);
  if (part <= 1) itsFrameInfo.borderShade = itsFrameInfo.fillShade = UInt8(value);
}

void CFArc::SetPattern(SInt16 value, UInt8 part) {
  CFRect::SetPattern(value, part);
  if (part <= 1) itsFrameInfo.borderPattern = itsFrameInfo.fillPattern = UInt8(value);
}

void CFArc::DrawOffscreenBorder(RectInfo& geometry, SInt32 mode) {
  DrawStyledOval(geometry, 0, mode);
}
