#include "frames/CFRRect.h"

#include <algorithm>
#include <utility>

#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"
#include "foundation/StyledRects.h"
#include "frames/FrameKinds.h"

namespace {

// A screen geometry turned by 90, 180 or 270 degrees as the unturned rectangle it covers.
void SquareUp(RectInfo& ri) {
  Point& o = ri.origin;
  switch (TruncToLong(ri.angle)) {
    case 90:
      o.v = SInt16(o.v - ri.size.h);
      std::swap(ri.size.h, ri.size.v);
      break;
    case 180:
      o.h = SInt16(o.h - ri.size.h);
      o.v = SInt16(o.v - ri.size.v);
      break;
    case 270:
      o.h = SInt16(o.h - ri.size.v);
      std::swap(ri.size.h, ri.size.v);
      break;
    default: break;
  }
}

SInt16 FillCorner(const Rect& area, SInt16 penWidth) {
  return std::max<SInt16>(0, SInt16(GetConerWidth(area) - penWidth));
}

void EraseOrPaint(UInt8 erase, const Rect& area, SInt16 corner) {
  if (erase) {
    EraseRoundRect(&area, corner, corner);
  } else {
    PaintRoundRect(&area, corner, corner);
  }
}

}  // namespace

SInt16 CFRRect::GetFrameType() { return kFrameRRect; }

void CFRRect::DrawRgnBorder(RectInfo& geometry) {
  geometry.lineStyle = kStyleSolid;
  BuildRCRectRgn(&geometry, 0);
}

void CFRRect::DrawRgnBorder(Rect& rect) {
  const SInt16 corner = GetConerWidth(rect);
  FrameRoundRect(&rect, corner, corner);
}

PolyHandle CFRRect::GetPoly(RectInfo& geometry) {
  RectInfo copy = geometry;
  if (copy.penWidth > 4) --copy.penWidth;
  copy.lineStyle = kStyleSolid;
  PolyHandle poly = OpenPoly();
  if (!poly) return nullptr;
  BuildRCRectRgn(&copy, copy.penWidth);
  ClosePoly();
  return poly;
}

short CFRRect::GetActualPOLY(POLY& list, SInt16 capacity) {
  RectInfo grown = itsFrameInfo.geometry;
  RI2SRIOffset(grown, SInt16(-itsPlace.wrapDistance), grown.sides);
  return AppendSampledOutline(list, capacity, 40, false, [&] { BuildRCRectRgn(&grown, 0); });
}

void CFRRect::DrawBorder(SInt16 penWidth) {
  const long underlay = BorderUnderlay();
  RectInfo copy = itsScreenRI;
  copy.penWidth = penWidth;
  if (IsRightAngle(itsFrameInfo.geometry.angle)) {
    SquareUp(copy);
    DrawStyleStrongRRect(copy, underlay);
  } else if (!PageTurnsShapes()) {
    DrawRoundCornRect(&copy, underlay);
  } else {
    DrawInRotationComments(true, [&] {
      if (underlay == whiteColor) DrawStyleStrongRRect(copy, underlay);
      DrawStyleStrongRRect(copy, kNoUnderlay);
    });
  }
}

void CFRRect::DrawFill(UInt8 erase) {
  const SInt16 w = itsScreenRI.penWidth;
  if (itsFrameInfo.geometry.angle == 0) {
    Rect area;
    GetFillArea(area);
    EraseOrPaint(erase, area, FillCorner(area, w));
  } else if (PageTurnsShapes()) {
    DrawInRotationComments(false, [&] {
      Rect area;
      RI2Rect0(itsScreenRI, area);
      const SInt16 inset = w > 1 ? SInt16(w - 1) : w;
      ::InsetRect(&area, inset, inset);
      EraseOrPaint(erase, area, FillCorner(area, w));
    });
  } else {
    DrawFillPolygon(erase);
  }
}

void CFRRect::DrawDottedBorder(RectInfo& geometry) {
  geometry.penWidth = 1;
  if (geometry.angle == 0) {
    DrawStyleStrongRRect(geometry, kNoUnderlay);
  } else {
    BuildRCRectRgn(&geometry, 0);
  }
}

void CFRRect::DrawOffscreenBorder(RectInfo& geometry, SInt32 mode) {
  DrawRoundCornRect(&geometry, mode);
}
