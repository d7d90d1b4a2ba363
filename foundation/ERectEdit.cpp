/*
 * Insets, moves, rebuilds and resizes rectangles that may be turned. An upright ERect goes
 * straight to a helper that works on plain corners; a turned one passes through EditInOwnAxes,
 * after any offset or point from the caller has been rotated by the negative angle to match. The
 * handle helpers either shift one corner or measure from the anchor opposite the dragged handle,
 * then leave it to RightERect or SetERect to make four consistent corners again.
 */
#include "foundation/ERectEdit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/RectUtils.h"

namespace {

Point Offset(Point p, short dv, short dh) { return Point{short(p.v + dv), short(p.h + dh)}; }

// Runs an edit of the unrotated frame on a turned ERect: unrotates it about corner 1, edits it
// with angle 0, then turns the result back about the same corner.
template <typename Edit>
void EditInOwnAxes(ERect& er, Edit edit) {
  // Copied before the edit, because the edit may move corner 1; turning back about the moved
  // corner would shift the whole rectangle.
  const Point centre = er.corners[0];
  const float angle = er.angle;
  ERect2ERect0(er);
  er.angle = 0;
  edit();
  er.angle = angle;
  ERect02ERectCenter(er, centre);
}

// Positive amounts shrink the frame and negative ones enlarge it. Both sides move, so a dh of 5
// takes 10 off the width.
void InsetUnrotated(ERect& er, short dh, short dv) {
  er.corners[0] = Offset(er.corners[0], dv, dh);
  er.corners[1] = Offset(er.corners[1], dv, short(-dh));
  er.corners[2] = Offset(er.corners[2], short(-dv), short(-dh));
  er.corners[3] = Offset(er.corners[3], short(-dv), dh);
}

void Inset1Unrotated(ERect& er, short dh, short dv, short handle, const ERect& reference,
                     unsigned char mode) {
  if (handle < 1 || handle > 8) return;
  if (mode == kInsetProportional && handle <= 4) {
    Point corner, opposite;
    RptERect(reference, handle, corner);
    RptERect(reference, OppositeHandle(handle), opposite);
    const double w = corner.h - opposite.h, h = corner.v - opposite.v;
    if (w != 0 && h != 0) {  // a flat reference has no proportions to keep
      // The axis with the larger relative change leads and the other is derived from it. Signs
      // follow the handle: for handle 2 of a 100 by 50 reference, w is 100 and h is -50, so dh 20
      // with dv -4 compares 0.2 to 0.08 and sets dv to -10.
      if (std::abs(dh / w) > std::abs(dv / h)) {
        dv = short(TruncToLong(dh * h / w));
      } else {
        dh = short(TruncToLong(dv * w / h));
      }
    }
  } else if (mode == kInsetHorizontal) {
    dv = 0;
  } else if (mode == kInsetVertical) {
    dh = 0;
  }
  // Edge handles 5-8 move one side only, through corners 1-4.
  const short corner = handle <= 4 ? handle : short(handle - 4);
  // Handle 6, for example, moves corner 2 with dv cleared, which shifts the right side alone once
  // RightERect has squared up the other corners.
  if (handle == 5 || handle == 7) dh = 0;
  if (handle == 6 || handle == 8) dv = 0;
  er.corners[corner - 1] = Offset(er.corners[corner - 1], dv, dh);
  RightERect(er, corner);
}

void ProportionalUnrotated(ERect& er, short handle, const Point& point, const ERect& reference) {
  if (handle < 1 || handle > 8) return;
  const short anchor = OppositeHandle(handle);
  short side = 0;
  if (anchor <= 4) {
    const Point a = er.corners[anchor - 1];
    // The larger distance sets the side: from an anchor at h 10, v 10 to a point at h 70, v 40 the
    // side is 60. Distances are absolute, and SetERect grows the square away from the anchor in a
    // direction fixed by the anchor's number.
    side = short(std::max(std::abs(point.h - a.h), std::abs(point.v - a.v)));
  } else if (anchor == 5) {
    side = short(std::abs(point.v - er.corners[0].v));
  } else if (anchor == 7) {
    side = short(std::abs(point.v - er.corners[2].v));
  } else if (anchor == 6) {
    side = short(std::abs(point.h - er.corners[1].h));
  } else {
    side = short(std::abs(point.h - er.corners[3].h));
  }
  SetERect(er, anchor, side, side, er.angle, reference);
}

}  // namespace

void OffsetERect(ERect& er, short dh, short dv) {
  for (Point& p : er.corners) p = Offset(p, dv, dh);
}

void InsetERect(ERect& er, short dh, short dv) {
  if (IsUnrotated(er)) {
    InsetUnrotated(er, dh, dv);
  } else {
    EditInOwnAxes(er, [&] { InsetUnrotated(er, dh, dv); });
  }
}

void RptERect(const ERect& er, short handle, Point& point) {
  auto middle = [&](int a, int b) {
    const Point& p = er.corners[a];
    const Point& q = er.corners[b];
    // The sums are ints, so two large shorts do not overflow. The shift rounds down, also below
    // zero: a sum of -3 gives -2.
    return Point{short((p.v + q.v) >> 1), short((p.h + q.h) >> 1)};
  };
  switch (handle) {
    case 1:
    case 2:
    case 3:
    case 4: point = er.corners[handle - 1]; break;
    case 5: point = middle(0, 1); break;
    case 6: point = middle(1, 2); break;
    case 7: point = middle(2, 3); break;
    case 8: point = middle(3, 0); break;
    default: point = Point{0, 0}; break;
  }
}

short OppositeHandle(short handle) {
  // Entry 0 only fills the unused index. A bad handle gives 0, which SetERect ignores as an
  // anchor.
  static constexpr short kOpposite[9] = {0, 3, 4, 1, 2, 7, 8, 5, 6};
  return handle >= 1 && handle <= 8 ? kOpposite[handle] : 0;
}

void RightERect(ERect& er, short handle) {
  if (handle < 1 || handle > 4) return;
  const Point a = er.corners[handle - 1];
  // The diagonal corner, as an index from 0: handle 1 gives index 2, handle 3 wraps to index 0.
  const Point b = er.corners[(handle + 1) % 4];
  const float angle = er.angle;
  Rect2ERect(Normalized(Rect{a.v, a.h, b.v, b.h}), er);
  er.angle = angle;
}

void SetERect(ERect& er, short anchor, short width, short height, double angle,
              const ERect& reference) {
  Rect r;
  if (anchor >= 1 && anchor <= 4) {
    const Point a = er.corners[anchor - 1];
    // The anchor corner stays put and the rectangle extends from it: rightwards from 1 and 4,
    // downwards from 1 and 2.
    const short dh = (anchor == 1 || anchor == 4) ? width : short(-width);
    const short dv = (anchor == 1 || anchor == 2) ? height : short(-height);
    r = Rect{a.v, a.h, short(a.v + dv), short(a.h + dh)};
  } else if (anchor == 5 || anchor == 7) {
    Point a;
    // Corner anchors come from `er` itself, but edge anchors come from `reference`, so the new
    // rectangle is centred on that edge's middle.
    RptERect(reference, anchor, a);
    const short dv = anchor == 5 ? height : short(-height);
    r = Rect{a.v, short(a.h - width / 2), short(a.v + dv), short(a.h + width / 2)};
  } else if (anchor == 6 || anchor == 8) {
    Point a;
    RptERect(reference, anchor, a);
    const short dh = anchor == 6 ? short(-width) : width;
    r = Rect{short(a.v - height / 2), a.h, short(a.v + height / 2), short(a.h + dh)};
  } else {
    return;
  }
  Rect2ERect(Normalized(r), er);
  er.angle = float(angle);
}

void Inset1ERect(ERect& er, short dh, short dv, short handle, const ERect& reference,
                 unsigned char mode) {
  ERect ref = reference;
  ERect2ERect0(ref);
  if (IsUnrotated(er)) {
    Inset1Unrotated(er, dh, dv, handle, ref, mode);
    return;
  }
  // The offset is a direction, not a place, so it is rotated about the origin. This must come
  // before EditInOwnAxes, which sets er.angle to 0 while the edit runs.
  Point offset{dv, dh};
  RotatePoint(&offset, 1, Point{0, 0}, -er.angle);
  EditInOwnAxes(er, [&] { Inset1Unrotated(er, offset.h, offset.v, handle, ref, mode); });
}

void ERect2ERectProp(ERect& er, short handle, Point& point, const ERect& reference) {
  if (IsUnrotated(er)) {
    ProportionalUnrotated(er, handle, point, reference);
    return;
  }
  // The point is turned about corner 1, the same pivot EditInOwnAxes uses, so that point and
  // corners share one set of axes.
  RotatePoint(&point, 1, er.corners[0], -er.angle);
  ERect ref = reference;
  ERect2ERect0(ref);
  ref.angle = 0;
  EditInOwnAxes(er, [&] { ProportionalUnrotated(er, handle, point, ref); });
}
