#include "frames/TextOnPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"

namespace {

// Pixels of a fixed coordinate, toward zero.
short WholePixels(Fixed x) { return short(x / fixed1); }

// The segment whose cumulative length passes the distance, and the distance within it; -1
// when the distance reaches the path's end.
SInt16 SegmentAt(const std::vector<long>& sums, long distance, long& within) {
  const Fixed at = X2Fix(double(distance));
  for (size_t i = 0; i < sums.size(); ++i) {
    if (sums[i] > at) {
      within = WholePixels(at - (i > 0 ? Fixed(sums[i - 1]) : 0));
      return SInt16(i);
    }
  }
  return -1;
}

}  // namespace

void CalcComplexCurveLengths(TBezierComplex** path, long* out) {
  double sum = 0;
  for (SInt16 i = 0; i < GetTBezierCount(path); ++i) {
    TPsCurve segment = GetTBezierSegment(path, i);
    sum += GetCurveLength(&segment);
    out[i] = X2Fix(sum);
  }
}

long GetCurvePointAngle(TPsCurve* curve, double t, FixPoint& point, long& angle) {
  auto axis = [t](double p0, double p1, double p2, double p3, double* value) {
    const double c = 3 * (p1 - p0), b = 3 * (p2 - p1) - c, a = p3 - p0 - c - b;
    *value = ((a * t + b) * t + c) * t + p0;
    return c + 2 * b * t + 3 * a * t * t;
  };
  const TPsCurve& s = *curve;
  double x, y;
  const double dx = axis(s.start.h, s.control1.h, s.control2.h, s.end.h, &x);
  const double dy = axis(s.start.v, s.control1.v, s.control2.v, s.end.v, &y);
  point = FixPoint{.h = X2Fix(x), .v = X2Fix(y)};
  double degrees;
  if (dx != 0 && dy != 0) {
    const double u = std::atan(std::abs(dy / dx));
    const double r =
        dx > 0 ? (dy > 0 ? -u : u) : (dy > 0 ? u + std::numbers::pi : std::numbers::pi - u);
    degrees = 180 * r / std::numbers::pi;
  } else if (dx != 0) {
    degrees = dx > 0 ? 0 : 180;
  } else {
    degrees = dy > 0 ? 270 : 90;
  }
  angle = X2Fix(degrees);
  return angle;
}

std::vector<PathGlyph> PlaceTextOnPath(const TBezTextInfo& info, long length,
                                       TBezierComplex** path) {
  std::vector<PathGlyph> glyphs;
  const SInt16 count = GetTBezierCount(path);
  if (!info.text || count < 1 || length <= 0) return glyphs;
  length = std::min<long>({length, GetHandleSize(info.text), 32767});
  std::vector<long> sums(size_t(count), 0);
  CalcComplexCurveLengths(path, sums.data());
  for (long i = 0; i < length; ++i) {
    const long distance = TextWidth(*info.text, 0, short(i));
    long within = 0;
    const SInt16 k = SegmentAt(sums, distance, within);
    if (k < 0) break;
    TPsCurve segment = GetTBezierSegment(path, k);
    const double segmentLength = GetCurveLength(&segment);
    FixPoint point;
    long angle;
    GetCurvePointAngle(&segment, segmentLength > 0 ? within / segmentLength : 0, point, angle);
    glyphs.push_back(PathGlyph{i, Point{WholePixels(point.v), WholePixels(point.h)}, Fix2X(angle)});
  }
  return glyphs;
}

void DrawTextOnPath(TBezTextInfo& info, long length, TBezierComplex** path, Rect* clip) {
  GrafPtr port;
  GetPort(&port);
  if (!port) return;
  const std::vector<PathGlyph> glyphs = PlaceTextOnPath(info, length, path);
  if (glyphs.empty()) return;
  RgnHandle saved = NewRgn();
  GetClip(saved);
  Rect bounds;
  GetRegionBounds(saved, &bounds);
  ClipRect(clip ? clip : &bounds);
  const short size = GetPortTextSize(port);
  for (const PathGlyph& g : glyphs) {
    MoveTo(g.at.h, g.at.v);
    DrawTurnedChar(static_cast<unsigned char>((*info.text)[g.index]), g.degrees, info.fontName,
                   size, info.color);
  }
  SetClip(saved);
  DisposeRgn(saved);
}
