#include "frames/CFLine.h"

#include <algorithm>

#include "foundation/LineStyles.h"
#include "frames/FrameKinds.h"
#include "frames/TBezierComplex.h"
#include "platform/Memory.h"
#include "tools/CResizeLineTask.h"

namespace {

// The outline points of a line (body and end shapes), grown outward by -inset, laid out from the
// start to the right and turned about the start by the line's direction.
short TurnedOutline(const LineInfo& line, SInt16 inset, Point (&points)[kMaxAroundPoints]) {
  short count = 0;
  CalckAroundPoint(line, 0, kAroundWhole, points, &count, inset);
  double angle;
  CalckAngle(line.start, line.end, &angle);
  RotatePoint(points, count, line.start, angle);
  return count;
}

}  // namespace

CFLine::CFLine() {
  itsPlace.handleCount = 2;
  // No end shapes: the side-flags byte holds the two end-shape codes.
  itsFrameInfo.geometry.sides = 0;
  itsUndoInfo.geometry.sides = 0;
  itsScreenRI = itsMoveRI = itsFrameInfo.geometry;
  RI2LI(itsFrameInfo.geometry, itsScreenLI);
}

SInt16 CFLine::GetFrameType() { return kFrameLine; }

// ---- Geometry -------------------------------------------------------------------------------

void CFLine::SetRect(Rect* rect) {
  Invalid(1, 0);
  LineInfo line = itsScreenLI;
  line.start = Point{rect->top, rect->left};
  line.end = Point{rect->bottom, rect->right};
  line.penWidth = itsFrameInfo.geometry.penWidth;
  LI2RI(line, itsFrameInfo.geometry);
  ScaleFRI(1);
}

void CFLine::GetPointRect(Rect* rect) {
  LineInfo line;
  RI2LI(itsFrameInfo.geometry, line);
  *rect = Rect{line.start.v, line.start.h, line.end.v, line.end.h};
}

void CFLine::LI2Bound(LineInfo& line, Rect& rect) {
  Point points[kMaxAroundPoints];
  GeneratePolyFrame(points, TurnedOutline(line, 0, points), &rect);
}

void CFLine::OutLineLI(LineInfo& line) {
  Point points[kMaxAroundPoints];
  OutlinePoint(points, TurnedOutline(line, 0, points));
}

void CFLine::GetRect(Rect* rect, UInt8 scaled, UInt8 which) {
  RectInfo ri = which == 1 ? itsUndoInfo.geometry : which == 2 ? itsMoveRI : itsFrameInfo.geometry;
  GetRect(ri, *rect);
  if (scaled) ScaleRect(rect);
}

void CFLine::GetRect(RectInfo& geometry, Rect& rect) {
  LineInfo line;
  RI2LI(geometry, line);
  LI2Bound(line, rect);
}

void CFLine::GetInvalidRect(Rect* rect, UInt8 scaled, UInt8 which) {
  PathTextInvalidRect(rect, scaled, which);
}

void CFLine::ScaleFRI(UInt8 withClip) {
  ScaleScreenRI();
  RI2LI(itsScreenRI, itsScreenLI);
  LI2Bound(itsScreenLI, itsScreenRect);
  Rect2ERect(itsScreenRect, itsScreenERect);
  ScaledOutlines(withClip);
}

void CFLine::FRI2MoveRI(UInt8 mark) {
  itsMoveRI = itsFrameInfo.geometry;
  if (mark == 1) Invalid(1, 1);
}

void CFLine::SetFrameXYWH(SInt16 which, SInt16 value) {
  const RectInfo& stored = itsFrameInfo.geometry;
  Point start = stored.origin;
  double length = stored.length, angle = stored.angle;
  RI2LI(stored, itsScreenLI);
  Invalid(1, 0);
  switch (which) {
    case 0: start.h = value; break;
    case 1: start.v = value; break;
    case 2: length = value; break;
    case 3:
    case 4: angle = value; break;
    default: return;
  }
  SetLI(start, length, angle, itsScreenLI);
  LI2RI(itsScreenLI, itsFrameInfo.geometry);
  ScaleFRI(1);
}

// ---- Regions and outlines -------------------------------------------------------------------

void CFLine::GetRgn1(RgnHandle& region) {
  LineInfo wide = itsScreenLI;
  wide.penWidth = SInt16(wide.penWidth + 4);
  OpenRgn();
  OutLineLI(wide);
  CloseRgn(region);
  if (region == itsClipRgn) itsClipValid = 1;
}

RgnHandle CFLine::GetRgn(UInt8) {
  RgnHandle region = NewRgn();
  GetRgn1(region);
  return region;
}

void CFLine::GetRgn(RgnHandle& region, UInt8) { GetRgn1(region); }

PolyHandle CFLine::GetPoly(RectInfo& geometry) {
  LineInfo line;
  RI2LI(geometry, line);
  line.penWidth = SInt16(line.penWidth + 2);
  PolyHandle poly = OpenPoly();
  if (!poly) return nullptr;
  OutLineLI(line);
  ClosePoly();
  return poly;
}

short CFLine::GetActualPOLY(POLY& list, SInt16 capacity) {
  LineInfo line;
  RI2LI(itsFrameInfo.geometry, line);
  Point points[kMaxAroundPoints];
  const short n = TurnedOutline(line, SInt16(-itsPlace.wrapDistance), points);
  if (list.count + 2 * n >= std::min<SInt16>(capacity, kMaxPOLYPoints)) return 0;
  for (short i = 0; i < n; ++i) {
    list.points[list.count++] = points[i];
    list.points[list.count++] = points[(i + 1) % n];
  }
  return 1;
}

short CFLine::PtInFrame(Point& point) {
  if (!itsPlace.selectable) return 0;
  GetRgn1(itsClipRgn);
  return PtInRgn(point, itsClipRgn) ? 1 : 0;
}

// ---- Drawing --------------------------------------------------------------------------------

void CFLine::DrawBorder(SInt16) {
  if (itsFrameInfo.fillBackColor != kNoFillBack) _SetBackColor(itsFrameInfo.fillBackColor, 100);
  LineInfo line = itsScreenLI;
  line.penWidth = ScaledPenWidth();
  PenSize(line.penWidth, line.penWidth);
  DrawStyleDiagonalLine(line, 0, kNoUnderlay);
  BackColor(whiteColor);
}

void CFLine::DrawFill(UInt8) {}
void CFLine::DrawAroundBorder() {}

void CFLine::DrawDottedBorder(RectInfo& geometry) {
  LineInfo line;
  RI2LI(geometry, line);
  line.startShape = itsScreenLI.startShape;
  line.endShape = itsScreenLI.endShape;
  OutLineLI(line);
}

void CFLine::GetResizePoint(Point* point, SInt16 handle) {
  if (handle == 1) *point = itsScreenLI.start;
  if (handle == 2) *point = itsScreenLI.end;
}

// ---- Editing --------------------------------------------------------------------------------

void CFLine::Rotate(double angle, Point& centre, UInt8 mode) {
  if (itsFrameInfo.locked) return;
  if (mode == 0) {
    Invalid(1, 1);
    RotateLI(itsFrameInfo.geometry, angle, centre);
    ScaleFRI(0);
  } else if (mode == 2) {
    RotateLI(itsMoveRI, angle, centre);
  }
}

CUndefTask* CFLine::ResizeTask(CUndefTool* tool, SInt16 handle) {
  if (itsFrameInfo.locked) return nullptr;
  auto* task = new CResizeLineTask(tool, 2, 1);
  task->SetFrame(this);
  task->SetHandle(handle);
  return task;
}

void CFLine::SetColor(SInt16 value, UInt8 part) {
  Invalid(1, 0);
  if (part == 2) {
    itsFrameInfo.fillBackColor = UInt8(value);
  } else {
    itsFrameInfo.borderColor = itsFrameInfo.fillColor = UInt8(value);
  }
}

void CFLine::SetShade(SInt16 value, UInt8) {
  Invalid(1, 0);
  itsFrameInfo.borderShade = itsFrameInfo.fillShade = UInt8(value);
}

void CFLine::SetPattern(SInt16 value, UInt8) {
  Invalid(1, 0);
  itsFrameInfo.borderPattern = itsFrameInfo.fillPattern = UInt8(value);
}

TBezierComplex** CFLine::PrepareTBezier() {
  LineInfo line;
  RI2LI(itsFrameInfo.geometry, line);
  TBezierComplex** path = NewTBezierComplex(1);
  if (path)
    SetTBezierSegment(path, 0, StraightTPsCurve(ToTdPoint(line.start), ToTdPoint(line.end)));
  return path;
}
