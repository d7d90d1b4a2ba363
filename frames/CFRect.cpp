#include "frames/CFRect.h"

#include <algorithm>

#include "foundation/ColorPenState.h"
#include "foundation/ERectEdit.h"
#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"
#include "foundation/StyledRects.h"
#include "frames/FrameKinds.h"
#include "frames/TBezierComplex.h"

namespace {

// A copy of a screen geometry with a pen no wider than the frame is high or wide.
RectInfo WithPenWithin(const RectInfo& screen, SInt16 width) {
  RectInfo copy = screen;
  copy.penWidth = std::min({width, screen.size.v, screen.size.h});
  return copy;
}

}  // namespace

SInt16 CFRect::GetFrameType() { return kFrameRect; }

void CFRect::DrawRgnBorder(RectInfo& geometry) {
  geometry.penWidth = 1;
  CFUndef::DrawRgnBorder(geometry);
}

void CFRect::DrawBorder(SInt16 penWidth) {
  const long underlay = BorderUnderlay();
  if (itsFrameInfo.geometry.angle == 0 && itsScreenRI.lineStyle < kStyleLongDashes) {
    DrawStyleStrongRect(&itsScreenRect, itsFrameInfo.geometry.sides, itsScreenRI.lineStyle,
                        penWidth, underlay);
    return;
  }
  if (underlay == whiteColor) {
    TColorPenState state;
    GetColorAndPenState(&state);
    ForeColor(whiteColor);
    Pattern white;
    PenPat(GetQDGlobalsWhite(&white));
    RectInfo band = WithPenWithin(itsScreenRI, penWidth);
    band.lineStyle = kStyleSolid;
    DrawStyledRect(band);
    SetColorAndPenState(&state, true);
  }
  RectInfo outline = WithPenWithin(itsScreenRI, itsScreenRI.penWidth);
  DrawStyledRect(outline);
}

void CFRect::DrawDottedBorder(RectInfo& geometry) {
  if (geometry.angle == 0) {
    Rect r;
    RI2Rect0(geometry, r);
    DrawStyleStrongRect(&r, kBorderAll, kStyleSolid, 1, kNoUnderlay);
    return;
  }
  geometry.penWidth = 1;
  DrawStyledRect(geometry);
}

bool PathCorners(const RectInfo& geometry, SInt16 inset, ERect& corners) {
  Rect room;
  RI2Rect0(geometry, room);
  ::InsetRect(&room, inset, inset);
  if (room.right <= room.left || room.bottom <= room.top) return false;
  RI2ERect(geometry, corners);
  InsetERect(corners, inset, inset);
  return true;
}

TBezierComplex** CFRect::PrepareTBezier() {
  ERect corners;
  if (!PathCorners(itsFrameInfo.geometry, itsBezText.size, corners)) return nullptr;
  TBezierComplex** path = NewTBezierComplex(4);
  if (!path) return nullptr;
  for (SInt16 i = 0; i < 4; ++i) {
    const TdPoint from = ToTdPoint(corners.corners[i]),
                  to = ToTdPoint(corners.corners[(i + 1) % 4]);
    SetTBezierSegment(path, i, StraightTPsCurve(from, to));
  }
  return path;
}
