// Polygons recorded from the pen's lines, and their drawing.
#include <algorithm>

#include "platform/Memory.h"
#include "platform/PictRecord.h"
#include "platform/PortImpl.h"

namespace {

constexpr int kHeaderBytes = 10;
// This gives 8189 points, whose size of 10 + 4 x 8189 = 32766 bytes still fits a short.
constexpr int kMaxPoints = (32767 - kHeaderBytes) / 4;  // polySize is a signed 16-bit byte count

Point* Points(PolyHandle poly) { return (**poly).polyPoints; }

// Grows the handle by one point and widens the bounding box. On false, whether the polygon is full
// or memory is short, its points, size and box are as before.
bool AppendPoint(PolyHandle poly, Point p) {
  int n = PolyPointCount(poly);
  if (n >= kMaxPoints) return false;
  Size size = kHeaderBytes + 4 * (n + 1);
  SetHandleSize(reinterpret_cast<Handle>(poly), std::max<Size>(size, sizeof(Polygon)));
  if (MemError() != noErr) return false;
  // Dereferenced only after the resize, which may move the block.
  Polygon& pg = **poly;
  pg.polyPoints[n] = p;
  pg.polySize = short(size);
  Rect& box = pg.polyBBox;
  if (n == 0) {
    // The first point makes a box of no extent, since a zeroed box would wrongly draw (0, 0) in.
    // Adding (h 9, v 1) to (h 5, v 2) gives top 1, left 5, bottom 2, right 9.
    box = Rect{p.v, p.h, p.v, p.h};
  } else {
    box.top = std::min(box.top, p.v);
    box.left = std::min(box.left, p.h);
    box.bottom = std::max(box.bottom, p.v);
    box.right = std::max(box.right, p.h);
  }
  return true;
}

// The closed outline through the polygon's points.
PathBuilder PolyPath(PolyHandle poly) {
  // The returned function owns a copy of the points, so it stays valid if the handle's block
  // moves.
  std::vector<Point> pts(Points(poly), Points(poly) + PolyPointCount(poly));
  return [pts](cairo_t* cr) {
    // With no current point, the first cairo_line_to only sets the start.
    cairo_new_sub_path(cr);
    for (Point p : pts) cairo_line_to(cr, p.h, p.v);
    cairo_close_path(cr);
  };
}

void SolidPoly(PolyHandle poly, const Ink& ink) {
  GrafPtr port = CurrentPort();
  // Fewer than three points enclose no area.
  if (!port || PolyPointCount(poly) < 3) return;
  DrawShape(port, PolyPath(poly), CAIRO_FILL_RULE_EVEN_ODD, ink);
}

}  // namespace

void RecordPolyLine(PolyHandle poly, Point from, Point to) {
  int n = PolyPointCount(poly);
  // Joined lines share a point: (0,0) to (10,0) to (10,5) stores three points, not four. A pen
  // move in between makes the start differ, so it is stored too.
  if (n == 0 || !(Points(poly)[n - 1] == from)) AppendPoint(poly, from);
  AppendPoint(poly, to);
}

PolyHandle OpenPoly() {
  GrafPtr port = CurrentPort();
  if (!port) return nullptr;
  auto poly = reinterpret_cast<PolyHandle>(NewHandleClear(sizeof(Polygon)));
  if (!poly) return nullptr;
  (**poly).polySize = kHeaderBytes;
  port->openPoly = poly;
  return poly;
}

void ClosePoly() {
  // Only stops the recording; the handle stays the caller's, to be released with KillPoly.
  if (GrafPtr port = CurrentPort()) port->openPoly = nullptr;
}

void KillPoly(PolyHandle poly) {
  if (!poly) return;
  // Detached before disposal so that later lines in this port are not added to freed memory.
  if (GrafPtr port = CurrentPort(); port && port->openPoly == poly) port->openPoly = nullptr;
  DisposeHandle(reinterpret_cast<Handle>(poly));
}

void OffsetPoly(PolyHandle poly, short dh, short dv) {
  if (!poly) return;
  for (int i = 0, n = PolyPointCount(poly); i < n; ++i) {
    Points(poly)[i].h = short(Points(poly)[i].h + dh);
    Points(poly)[i].v = short(Points(poly)[i].v + dv);
  }
  // The box moves with the points, keeping it true without a recount.
  OffsetRect(&(**poly).polyBBox, dh, dv);
}

void FramePoly(PolyHandle poly) {
  int n = PolyPointCount(poly);
  if (n == 0) return;
  // Copied first: the lines may be recorded into another open polygon, which can move memory.
  std::vector<Point> pts(Points(poly), Points(poly) + n);
  MoveTo(pts[0].h, pts[0].v);
  // A single point only moves the pen; otherwise the pen ends at the last point.
  for (int i = 1; i < n; ++i) LineTo(pts[i].h, pts[i].v);
}

void PaintPoly(PolyHandle poly) {
  PictRecordPoly(CurrentPort(), PicVerb::paint, poly, nullptr);
  // The ink is taken from the port, so a port is needed here; InvertPoly and FillPoly leave that
  // check to SolidPoly.
  if (GrafPtr port = CurrentPort()) SolidPoly(poly, PenInk(port));
}
void ErasePoly(PolyHandle poly) {
  PictRecordPoly(CurrentPort(), PicVerb::erase, poly, nullptr);
  if (GrafPtr port = CurrentPort()) SolidPoly(poly, EraseInk(port));
}
void InvertPoly(PolyHandle poly) {
  PictRecordPoly(CurrentPort(), PicVerb::invert, poly, nullptr);
  SolidPoly(poly, InvertInk());
}
void FillPoly(PolyHandle poly, const Pattern* pat) {
  PictRecordPoly(CurrentPort(), PicVerb::fill, poly, pat);
  SolidPoly(poly, FillInk(pat));
}
