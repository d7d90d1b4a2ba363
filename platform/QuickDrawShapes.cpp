// Lines, rectangles, rounded rectangles, ovals, arcs and regions drawn with the pen, and the
// outlines they leave in a region being recorded.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/PictRecord.h"
#include "platform/PortImpl.h"
#include "platform/ShapeMasks.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool IsEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

// An arc of the ellipse centred (cx, cy) with radii rx, ry, from one arc angle to another
// (degrees, 0 at twelve o'clock, clockwise); the direction follows the sign of to - from.
void AppendEllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from,
                      double to) {
  // The points an arc adds are stored already transformed, so the ellipse keeps its form once the
  // old matrix is back. Putting the matrix back keeps later segments and strokes out of the scaled
  // space. Neither radius may be zero, since cairo rejects a zero scale and leaves the context in
  // an error state.
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Cairo's zero angle lies at three o'clock and grows clockwise on a downward axis, hence the
  // quarter turn: 0 becomes -90 degrees, the top of the ellipse, and 90 becomes 0, its right side.
  double a = (from - 90) * kPi / 180, b = (to - 90) * kPi / 180;
  // cairo_arc adds full turns until its end lies past its start, so a falling angle would sweep
  // the wrong way round and needs the negative form. Both calls first draw a straight line from
  // the current point, if there is one, and the builders below use that line to join their pieces.
  if (to >= from)
    cairo_arc(cr, 0, 0, 1, a, b);
  else
    cairo_arc_negative(cr, 0, 0, 1, a, b);
  cairo_set_matrix(cr, &saved);
}

// A rectangle in doubles, so that centres and radii may fall on half pixels: edges 0 and 5 give
// centre 2.5 and radius 2.5.
struct Box {
  double left, top, right, bottom;
  double cx() const { return (left + right) / 2; }
  double cy() const { return (top + bottom) / 2; }
  double rx() const { return (right - left) / 2; }
  double ry() const { return (bottom - top) / 2; }
  bool empty() const { return left >= right || top >= bottom; }
};

Box ToBox(const Rect& r) {
  return {double(r.left), double(r.top), double(r.right), double(r.bottom)};
}

// The shape shrunk by the pen on every side: the inside edge of a frame.
Box Shrunk(const Box& b, const Point& pen) {
  // A pen thicker than half the shape makes the edges cross: 0 to 10 with a pen of 6 gives left 6
  // and right 4. The result is then empty(), which the frame builders test before they add an
  // inner edge.
  return {b.left + pen.h, b.top + pen.v, b.right - pen.h, b.bottom - pen.v};
}

void AppendRect(cairo_t* cr, const Box& b) {
  cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
}

void AppendOval(cairo_t* cr, const Box& b) {
  // Without a new sub-path, a second oval in the same path would be tied to the first by a line.
  cairo_new_sub_path(cr);
  AppendEllipseArc(cr, b.cx(), b.cy(), b.rx(), b.ry(), 0, 360);
  cairo_close_path(cr);
}

// Corner ovals of ow x oh, limited to the box.
void AppendRoundRect(cairo_t* cr, const Box& b, double ow, double oh) {
  // Corners wider than the box shrink until they meet: a width of 20 with ow 30 gives rx 10, and
  // the top and bottom have no straight part left.
  double rx = std::min(ow, b.right - b.left) / 2, ry = std::min(oh, b.bottom - b.top) / 2;
  // The inner edge of a thick frame can arrive with negative corner sizes, for instance 4 - 2 * 3
  // = -2. It then has square corners, and no zero radius reaches the scale in AppendEllipseArc.
  if (rx <= 0 || ry <= 0) return AppendRect(cr, b);
  cairo_new_sub_path(cr);
  // The four corners run clockwise from the top right. Cairo's joining lines form the right,
  // bottom and left sides, and closing the path forms the top.
  AppendEllipseArc(cr, b.right - rx, b.top + ry, rx, ry, 0, 90);
  AppendEllipseArc(cr, b.right - rx, b.bottom - ry, rx, ry, 90, 180);
  AppendEllipseArc(cr, b.left + rx, b.bottom - ry, rx, ry, 180, 270);
  AppendEllipseArc(cr, b.left + rx, b.top + ry, rx, ry, 270, 360);
  cairo_close_path(cr);
}

// From a full turn on, the shape is the plain oval, with no radius lines. An arc of 450 would
// otherwise pass over one quarter twice, and an even-odd fill would cut that quarter out.
bool FullCircle(short arcAngle) { return arcAngle >= 360 || arcAngle <= -360; }

void AppendWedge(cairo_t* cr, const Box& b, short start, short arc) {
  if (FullCircle(arc)) return AppendOval(cr, b);
  // Starting at the centre makes the arc's joining line the first radius, and closing the path
  // draws the second. A negative arc runs counter-clockwise: start 0 with arc -90 goes from twelve
  // to nine o'clock.
  cairo_move_to(cr, b.cx(), b.cy());
  AppendEllipseArc(cr, b.cx(), b.cy(), b.rx(), b.ry(), start, start + arc);
  cairo_close_path(cr);
}

// The part of the ring between outer and inner that the arc sweeps.
void AppendArcBand(cairo_t* cr, const Box& outer, const Box& inner, short start, short arc) {
  if (FullCircle(arc)) {
    AppendOval(cr, outer);
    return AppendOval(cr, inner);  // even-odd cuts the hole
  }
  cairo_new_sub_path(cr);
  // The band is one loop, out along the outer edge and back along the inner one. For start 0 and
  // arc 90 the outer arc runs from twelve to three o'clock and the inner from three to twelve,
  // with short straight ends between them.
  AppendEllipseArc(cr, outer.cx(), outer.cy(), outer.rx(), outer.ry(), start, start + arc);
  AppendEllipseArc(cr, inner.cx(), inner.cy(), inner.rx(), inner.ry(), start + arc, start);
  cairo_close_path(cr);
}

// The key holds just the corner sizes; the rectangle goes beside it as a separate argument.
ShapeKey RoundRectKey(short ow, short oh) {
  return ShapeKey{.kind = ShapeKey::Kind::roundRect, .a = ow, .b = oh};
}
ShapeKey ArcKey(short start, short arc) {
  return ShapeKey{.kind = ShapeKey::Kind::arc, .a = start, .b = arc};
}

// Draws a shape's frame (or records its outline while a region is open); a curved one through
// the coverage kept for its key.
void FrameShape(const Rect& r, const PathBuilder& outline,
                const std::function<PathBuilder(const Box&)>& band,
                std::optional<ShapeKey> key = std::nullopt) {
  GrafPtr port = CurrentPort();
  // This test comes before the recording branch, so an empty shape leaves nothing in an open
  // region either.
  if (!port || IsEmpty(r)) return;
  if (port->openRgn) {
    // The key is stored next to the outline so that CloseRgn can recognise a recording that is one
    // keyed shape. A recorded outline is the shape's outer edge, whatever the pen size, and is not
    // drawn.
    if (key) port->openRgn->keptShapes.push_back({r, *key});
    return port->openRgn->shapes.push_back(outline);
  }
  Point pen = port->pen.pnSize;
  if (pen.h <= 0 || pen.v <= 0) return;
  // The caller's band function receives the inner edge and returns a builder for both edges
  // together. The fill must be even-odd, because for a closed shape both edges run the same way
  // and a winding fill would cover the hole.
  const PathBuilder ring = band(Shrunk(ToBox(r), pen));
  if (!key) return DrawShape(port, ring, CAIRO_FILL_RULE_EVEN_ODD, PenInk(port));
  // The pen size belongs in the key: the same oval framed with a pen of 1 and a pen of 3 gives two
  // different rings.
  key->penH = pen.h;
  key->penV = pen.v;
  DrawKeptShape(port, r, *key, ring, CAIRO_FILL_RULE_EVEN_ODD, PenInk(port));
}

// Recorded outlines become the whole pixels they cover within this plane.
constexpr cairo_rectangle_int_t kRecordedPlane{-32767, -32767, 65534, 65534};

// The caller owns the returned region. Clipping to the plane keeps this shortcut in line with the
// scan conversion in CloseRgn: a left edge of -32768 moves to -32767.
cairo_region_t* RecordedRect(const Rect& r) {
  const cairo_rectangle_int_t box{r.left, r.top, r.right - r.left, r.bottom - r.top};
  cairo_region_t* set = cairo_region_create_rectangle(&box);
  cairo_region_intersect_rectangle(set, &kRecordedPlane);
  return set;
}

enum class Verb { paint, erase, invert, fill };

// This ties the order of Verb to that of PicVerb: paint, erase, invert and fill must be its values
// 1 to 4. A verb inserted or moved in one of them would be recorded as another.
PicVerb PictureVerb(Verb verb) { return PicVerb(int(verb) + 1); }

// The pattern is read for fill alone; the other verbs pass null.
Ink InkFor(GrafPtr port, Verb verb, const Pattern* pat) {
  switch (verb) {
    case Verb::paint: return PenInk(port);
    case Verb::erase: return EraseInk(port);
    case Verb::invert: return InvertInk();
    case Verb::fill: return FillInk(pat);
  }
  return PenInk(port);
}

// The common end of the filled round rectangles, ovals and arcs, whose callers have already passed
// the call to the picture recorder. Nothing is added to openRgn here, unlike in FrameShape. The
// key needs no pen size, as the whole interior is covered.
void SolidShape(const Rect& r, const ShapeKey& key, Verb verb, const Pattern* pat,
                const PathBuilder& path) {
  GrafPtr port = CurrentPort();
  if (!port || IsEmpty(r)) return;
  DrawKeptShape(port, r, key, path, CAIRO_FILL_RULE_WINDING, InkFor(port, verb, pat));
}

void RectShape(const Rect* r, Verb verb, const Pattern* pat) {
  GrafPtr port = CurrentPort();
  // The recorder is called before the empty test, so it sees empty rectangles too, though they
  // draw nothing.
  PictRecordRect(port, PictureVerb(verb), *r, pat);
  if (port && !IsEmpty(*r)) DrawRect(port, *r, InkFor(port, verb, pat));
}

void RoundRectShape(const Rect* r, short ow, short oh, Verb verb, const Pattern* pat) {
  PictRecordRoundRect(CurrentPort(), PictureVerb(verb), *r, ow, oh, pat);
  Box b = ToBox(*r);
  SolidShape(*r, RoundRectKey(ow, oh), verb, pat,
             [=](cairo_t* cr) { AppendRoundRect(cr, b, ow, oh); });
}

void OvalShape(const Rect* r, Verb verb, const Pattern* pat) {
  PictRecordOval(CurrentPort(), PictureVerb(verb), *r, pat);
  Box b = ToBox(*r);
  SolidShape(*r, ShapeKey{}, verb, pat, [b](cairo_t* cr) { AppendOval(cr, b); });
}

void ArcShape(const Rect* r, short start, short arc, Verb verb, const Pattern* pat) {
  PictRecordArc(CurrentPort(), PictureVerb(verb), *r, start, arc, pat);
  Box b = ToBox(*r);
  SolidShape(*r, ArcKey(start, arc), verb, pat,
             [=](cairo_t* cr) { AppendWedge(cr, b, start, arc); });
}

// A region is already a set of whole pixels, so it goes to DrawRegionSet without a path or a key.
// The handle stays the caller's.
void RgnShape(RgnHandle rgn, Verb verb, const Pattern* pat) {
  GrafPtr port = CurrentPort();
  if (!port || !rgn) return;
  PictRecordRgn(port, PictureVerb(verb), rgn, pat);
  DrawRegionSet(port, RgnCairo(rgn), InkFor(port, verb, pat));
}

// ---- Pen lines -----------------------------------------------------------------------------

// The pen's rectangle at every step of the line, as the classic pen lays it down.
cairo_region_t* PenLineRegion(Point from, Point to, Point pen) {
  int x0 = from.h, y0 = from.v, x1 = to.h, y1 = to.v;
  // The pen hangs right and down from its point, so one rectangle from the smaller corner covers a
  // level or upright line. From h 10 to h 4 at v 5 with a pen 2 wide and 3 high, it starts at (4,
  // 5) and measures 8 by 3.
  if (x0 == x1 || y0 == y1) {
    cairo_rectangle_int_t r = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + pen.h,
                               std::abs(y1 - y0) + pen.v};
    return cairo_region_create_rectangle(&r);
  }
  // A Bresenham walk with dy kept negative, so that one error term serves both axes and every
  // direction. From (0, 0) to (3, 1) err starts at 2 and the pen lands on (0, 0), (1, 0), (2, 1)
  // and (3, 1).
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  std::vector<cairo_rectangle_int_t> steps;
  steps.reserve(size_t(std::max(dx, -dy)) + 1);
  for (;;) {
    steps.push_back({x0, y0, pen.h, pen.v});
    if (x0 == x1 && y0 == y1) break;
    // Both tests must use the error as it was before this step. If both pass, the pen moves
    // diagonally.
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
  // The region merges the overlapping pen rectangles, so an inverting ink touches each pixel once.
  // The caller must destroy it.
  return cairo_region_create_rectangles(steps.data(), int(steps.size()));
}

// The convex hull of the pen's rectangle at both ends: the smooth form of the same line.
void AppendPenHull(cairo_t* cr, Point from, Point to, Point pen) {
  double w = pen.h, h = pen.v;
  double ax = from.h, ay = from.v, bx = to.h, by = to.v;
  struct P {
    double x, y;
  };
  P a[4] = {{ax, ay}, {ax + w, ay}, {ax + w, ay + h}, {ax, ay + h}};
  P b[4] = {{bx, by}, {bx + w, by}, {bx + w, by + h}, {bx, by + h}};
  std::vector<P> pts(a, a + 4);
  pts.insert(pts.end(), b, b + 4);
  // Andrew's monotone chain needs the eight corners sorted by x and then y. For a line from (0, 0)
  // to (4, 2) with a pen of 1 by 1, six of them stay and (1, 1) and (4, 2) fall inside.
  std::sort(pts.begin(), pts.end(),
            [](P p, P q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  auto cross = [](P o, P p, P q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
  std::vector<P> hull(2 * pts.size());
  size_t k = 0;
  // The first pass builds one side from left to right. A point is dropped when the turn at it is
  // straight or goes the wrong way, which also removes duplicates.
  for (const P& p : pts) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The second pass returns along the other side, starting at the last point but one. The bound t
  // keeps it from removing points of the finished first side.
  for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The return pass ends on the point where the hull began, so that repeat is cut off.
  hull.resize(k - 1);
  cairo_new_sub_path(cr);
  for (const P& p : hull) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void RecordLine(RegionRecording* rec, Point from, Point to) {
  // A line that starts where the last one ended extends its chain; otherwise a new chain begins.
  // CloseRgn closes each chain into its own loop, so a jump of the pen separates two outlines.
  if (rec->lineChains.empty() || !(rec->lineChains.back().back() == from))
    rec->lineChains.push_back({from});
  rec->lineChains.back().push_back(to);
}

void DrawPenLine(GrafPtr port, Point from, Point to) {
  Point pen = port->pen.pnSize;
  if (PenIsHidden(port) || pen.h <= 0 || pen.v <= 0) return;
  Ink ink = PenInk(port);
  bool straight = from.h == to.h || from.v == to.v;
  // Level and upright lines fill whole pixels anyway and need no smoothing. An exclusive-or ink on
  // an image also takes the pixel region below.
  if (port->antialias && !straight && !(InkIsXor(ink) && port->isImage)) {
    DrawShape(
        port, [=](cairo_t* cr) { AppendPenHull(cr, from, to, pen); }, CAIRO_FILL_RULE_WINDING, ink);
    return;
  }
  cairo_region_t* set = PenLineRegion(from, to, pen);
  DrawRegionSet(port, set, ink);
  cairo_region_destroy(set);
}

}  // namespace

void MoveTo(short h, short v) {
  if (GrafPtr port = CurrentPort()) {
    // Point lists the vertical coordinate first.
    port->pen.pnLoc = Point{v, h};
    // The fraction is what DrawBytes leaves between the pen's pixel and the true end of the text;
    // an explicit move discards it.
    port->penFraction = 0;
  }
}

void Move(short dh, short dv) {
  if (GrafPtr port = CurrentPort())
    MoveTo(short(port->pen.pnLoc.h + dh), short(port->pen.pnLoc.v + dv));
}

void LineTo(short h, short v) {
  GrafPtr port = CurrentPort();
  if (!port) return;
  Point from = port->pen.pnLoc, to{v, h};
  // The recorders and DrawPenLine get the old position, so the pen may move only after them. It
  // moves even when hidden or of zero size.
  PictRecordLine(port, from, to);
  if (port->openPoly) RecordPolyLine(port->openPoly, from, to);
  if (port->openRgn) RecordLine(port->openRgn, from, to);
  DrawPenLine(port, from, to);
  port->pen.pnLoc = to;
  port->penFraction = 0;
}

void Line(short dh, short dv) {
  if (GrafPtr port = CurrentPort())
    LineTo(short(port->pen.pnLoc.h + dh), short(port->pen.pnLoc.v + dv));
}

// ---- Rectangles, rounded rectangles, ovals, arcs -------------------------------------------

void FrameRect(const Rect* r) {
  GrafPtr port = CurrentPort();
  PictRecordRect(port, PicVerb::frame, *r, nullptr);
  // FrameShape adds the outline under the same empty test, so framedRects and shapes grow
  // together. CloseRgn compares their sizes and would take its shortcut wrongly if they drifted
  // apart.
  if (port && port->openRgn && !IsEmpty(*r)) port->openRgn->framedRects.push_back(*r);
  Box b = ToBox(*r);
  // The builders capture the box by value, because an outline may be run as late as CloseRgn, when
  // the caller's rectangle may be gone.
  FrameShape(
      *r, [b](cairo_t* cr) { AppendRect(cr, b); },
      [b](const Box& in) -> PathBuilder {
        return [b, in](cairo_t* cr) {
          AppendRect(cr, b);
          // With a pen too thick for an inside, the whole rectangle is filled: a 3 by 3 frame with
          // a pen of 2 has no hole. Cairo accepts negative sizes, so the crossed rectangle would
          // still cut one.
          if (!in.empty()) AppendRect(cr, in);
        };
      });
}
void PaintRect(const Rect* r) { RectShape(r, Verb::paint, nullptr); }
void EraseRect(const Rect* r) { RectShape(r, Verb::erase, nullptr); }
void InvertRect(const Rect* r) { RectShape(r, Verb::invert, nullptr); }
void FillRect(const Rect* r, const Pattern* pat) { RectShape(r, Verb::fill, pat); }

void FrameRoundRect(const Rect* r, short ow, short oh) {
  PictRecordRoundRect(CurrentPort(), PicVerb::frame, *r, ow, oh, nullptr);
  Box b = ToBox(*r);
  GrafPtr port = CurrentPort();
  Point pen = port ? port->pen.pnSize : Point{};
  FrameShape(
      *r, [=](cairo_t* cr) { AppendRoundRect(cr, b, ow, oh); },
      [=](const Box& in) -> PathBuilder {
        return [=](cairo_t* cr) {
          AppendRoundRect(cr, b, ow, oh);
          // The inner corner oval loses the pen on both sides, which keeps it concentric with the
          // outer one: ow 16 with a pen of 2 gives 12, and both centres lie 8 from the left edge.
          if (!in.empty()) AppendRoundRect(cr, in, ow - 2 * pen.h, oh - 2 * pen.v);
        };
      },
      RoundRectKey(ow, oh));
}
void PaintRoundRect(const Rect* r, short ow, short oh) {
  RoundRectShape(r, ow, oh, Verb::paint, nullptr);
}
void EraseRoundRect(const Rect* r, short ow, short oh) {
  RoundRectShape(r, ow, oh, Verb::erase, nullptr);
}
void InvertRoundRect(const Rect* r, short ow, short oh) {
  RoundRectShape(r, ow, oh, Verb::invert, nullptr);
}
void FillRoundRect(const Rect* r, short ow, short oh, const Pattern* pat) {
  RoundRectShape(r, ow, oh, Verb::fill, pat);
}

void FrameOval(const Rect* r) {
  PictRecordOval(CurrentPort(), PicVerb::frame, *r, nullptr);
  Box b = ToBox(*r);
  FrameShape(
      *r, [b](cairo_t* cr) { AppendOval(cr, b); },
      [b](const Box& in) -> PathBuilder {
        return [b, in](cairo_t* cr) {
          AppendOval(cr, b);
          if (!in.empty()) AppendOval(cr, in);
        };
      },
      ShapeKey{});
}
void PaintOval(const Rect* r) { OvalShape(r, Verb::paint, nullptr); }
void EraseOval(const Rect* r) { OvalShape(r, Verb::erase, nullptr); }
void InvertOval(const Rect* r) { OvalShape(r, Verb::invert, nullptr); }
void FillOval(const Rect* r, const Pattern* pat) { OvalShape(r, Verb::fill, pat); }

void FrameArc(const Rect* r, short start, short arc) {
  PictRecordArc(CurrentPort(), PicVerb::frame, *r, start, arc, nullptr);
  Box b = ToBox(*r);
  // A recorded arc is the whole wedge with its two radii, while a drawn frame is just the band
  // along the curve. If the pen leaves no inside, the band becomes the full wedge.
  FrameShape(
      *r, [=](cairo_t* cr) { AppendWedge(cr, b, start, arc); },
      [=](const Box& in) -> PathBuilder {
        return [=](cairo_t* cr) {
          if (in.empty())
            AppendWedge(cr, b, start, arc);
          else
            AppendArcBand(cr, b, in, start, arc);
        };
      },
      ArcKey(start, arc));
}
void PaintArc(const Rect* r, short start, short arc) {
  ArcShape(r, start, arc, Verb::paint, nullptr);
}
void EraseArc(const Rect* r, short start, short arc) {
  ArcShape(r, start, arc, Verb::erase, nullptr);
}
void InvertArc(const Rect* r, short start, short arc) {
  ArcShape(r, start, arc, Verb::invert, nullptr);
}
void FillArc(const Rect* r, short start, short arc, const Pattern* pat) {
  ArcShape(r, start, arc, Verb::fill, pat);
}

// ---- Regions -------------------------------------------------------------------------------

void FrameRgn(RgnHandle rgn) {
  GrafPtr port = CurrentPort();
  if (!port || !rgn) return;
  PictRecordRgn(port, PicVerb::frame, rgn, nullptr);
  if (port->openRgn) {
    // The outline needs its own copy, as the caller may change or dispose of rgn before CloseRgn.
    // Copies of the builder share it, and the last one destroys it.
    cairo_region_t* copy = cairo_region_copy(RgnCairo(rgn));
    port->openRgn->shapes.push_back(
        [copy = std::shared_ptr<cairo_region_t>(copy, cairo_region_destroy)](cairo_t* cr) {
          // The rectangles of a cairo region do not overlap, so the even-odd fill in CloseRgn
          // cancels none of them.
          for (int i = 0, n = cairo_region_num_rectangles(copy.get()); i < n; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(copy.get(), i, &r);
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
          }
        });
    return;
  }
  Point pen = port->pen.pnSize;
  if (pen.h <= 0 || pen.v <= 0) return;
  // A temporary region takes the inset copy and then the difference: a 10 by 10 square with a pen
  // of 1 has an 8 by 8 inside, which leaves 36 pixels to draw.
  RgnHandle inner = NewRgn();
  CopyRgn(rgn, inner);
  InsetRgn(inner, pen.h, pen.v);
  DiffRgn(rgn, inner, inner);  // the inset lies within: what lies between is the difference
  DrawRegionSet(port, RgnCairo(inner), PenInk(port));
  DisposeRgn(inner);
}
void PaintRgn(RgnHandle rgn) { RgnShape(rgn, Verb::paint, nullptr); }
void EraseRgn(RgnHandle rgn) { RgnShape(rgn, Verb::erase, nullptr); }
void InvertRgn(RgnHandle rgn) { RgnShape(rgn, Verb::invert, nullptr); }
void FillRgn(RgnHandle rgn, const Pattern* pat) { RgnShape(rgn, Verb::fill, pat); }

// ---- Recording regions ---------------------------------------------------------------------

void OpenRgn() {
  GrafPtr port = CurrentPort();
  if (!port) return;
  // Opening again while a recording is open drops what it had gathered.
  delete port->openRgn;
  port->openRgn = new RegionRecording;
}

void CloseRgn(RgnHandle dst) {
  GrafPtr port = CurrentPort();
  if (!port || !port->openRgn) return;
  // The recording leaves the port before it is converted, so it is freed on each return path and
  // later drawing is no longer recorded. Without an open recording, dst stays as it was.
  std::unique_ptr<RegionRecording> rec(port->openRgn);
  port->openRgn = nullptr;
  // A frame's clip is mostly one rectangle, which is its own region.
  if (rec->shapes.size() == 1 && rec->framedRects.size() == 1 && rec->lineChains.empty())
    return SetRgnCairo(dst, RecordedRect(rec->framedRects.front()));
  if (rec->shapes.size() == 1 && rec->keptShapes.size() == 1 && rec->lineChains.empty()) {
    const auto& [r, key] = rec->keptShapes.front();
    // A null result is not an error here; the outline then goes through the general conversion
    // below.
    if (cairo_region_t* set = ThreadShapeMasks().Region(key, r, rec->shapes.front()))
      return SetRgnCairo(dst, set);
  }
  auto path = [&rec](cairo_t* cr) {
    for (const PathBuilder& shape : rec->shapes) shape(cr);
    for (const std::vector<Point>& chain : rec->lineChains) {
      // Each chain needs its own sub-path. Its first cairo_line_to then acts as a move, and
      // closing joins the ends: (0, 0), (10, 0), (10, 10) becomes a triangle.
      cairo_new_sub_path(cr);
      for (Point p : chain) cairo_line_to(cr, p.h, p.v);
      cairo_close_path(cr);
    }
  };
  // Under the even-odd rule a frame inside another cuts a hole, and where two frames overlap the
  // common part drops out.
  cairo_region_t* set = ScanConvert(path, CAIRO_FILL_RULE_EVEN_ODD, kRecordedPlane);
  SetRgnCairo(dst, set);
}
