/*
 * Keeps a frame's wrap outlines in a block on the frame and brings them back for layout.
 * Rebuilding gathers the obstacles' points in the shared context, cuts each outline out of the
 * frame's clip region, and rewrites the block when something differs. Reading checks the block,
 * copies it into the same context and turns the copy, so either call replaces the polygon the
 * context held before.
 */
#include "text/LayoutPolygon.h"

#include "foundation/Geometry.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"

namespace {

// A 2-byte count, then v and h of 2 bytes each for every point: 4 points take 18 bytes.
Size PolygonBytes(SInt16 count) { return 2 + 4 * Size(count); }

void WritePolygon(Handle block, const POLY& polygon) {
  auto* bytes = reinterpret_cast<uint8_t*>(*block);
  be::PutU16(bytes, UInt16(polygon.count));
  for (SInt16 i = 0; i < polygon.count; ++i) {
    be::PutU16(bytes + 2 + 4 * i, UInt16(polygon.points[i].v));
    be::PutU16(bytes + 4 + 4 * i, UInt16(polygon.points[i].h));
  }
}

bool SamePolygon(Handle block, const POLY& polygon) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(*block);
  if (be::GetS16(bytes) != polygon.count) return false;
  for (SInt16 i = 0; i < polygon.count; ++i)
    if (be::GetS16(bytes + 2 + 4 * i) != polygon.points[i].v ||
        be::GetS16(bytes + 4 + 4 * i) != polygon.points[i].h)
      return false;
  return true;
}

// Takes the obstacle's new points, from `first` on, out of the clip region.
void CutOutline(LayoutContext& context, SInt16 first, CTextDocHost& doc, RgnHandle clip) {
  POLY& scaled = context.polygonScale;
  scaled.count = SInt16(context.polygon.count - first);
  for (SInt16 i = 0; i < scaled.count; ++i) {
    // The scaling is done on a copy because the unscaled points are still to be stored on the
    // frame.
    scaled.points[i] = context.polygon.points[first + i];
    doc.ScalePoint(&scaled.points[i]);
  }
  RgnHandle outline = NewRgn();
  OpenRgn();
  MoveTo(scaled.points[0].h, scaled.points[0].v);
  for (SInt16 i = 1; i < scaled.count; ++i) LineTo(scaled.points[i].h, scaled.points[i].v);
  CloseRgn(outline);
  DiffRgn(clip, outline, clip);
  DisposeRgn(outline);
}

}  // namespace

void MakeLayOutPoly(CTextFrameHost& frame, CTextDocHost& doc, LayoutContext& context) {
  TextFrameData& data = frame.GetTextData();
  data.polygonChanged = 0;
  const SInt16 slots = doc.CollectWrapObstacles(frame);
  context.polygon.count = 0;

  Rect area = frame.GetFillTextArea();
  DisposeRgn(data.textClip);
  doc.ScaleRect(&area);
  data.textClip = NewRgn();
  RectRgn(data.textClip, &area);

  int obstacles = 0;
  for (SInt16 slot = 0; slot < slots; ++slot) {
    const SInt16 before = context.polygon.count;
    if (!doc.AppendWrapOutline(slot, context.polygon, kMaxPOLYPoints)) continue;
    ++obstacles;
    // Only the points this obstacle added are cut; an obstacle without points is counted but has
    // no outline to draw.
    if (context.polygon.count > before) CutOutline(context, before, doc, data.textClip);
  }
  // GetActualPOLY stands before the obstacle test, so it is called for every such frame, even when
  // other frames already wrap.
  if (frame.IsRoundLabelList() && doc.GetActualPOLY(context.polygon, kMaxPOLYPoints) &&
      obstacles == 0)
    obstacles = 1;

  if (obstacles == 0 || context.polygon.count == 0) {
    if (data.Polygon()) DisposeHandle(data.Polygon());
    data.Polygon() = nullptr;
    data.polygonChanged = 1;
    return;
  }
  const Size size = PolygonBytes(context.polygon.count);
  if (!data.Polygon()) {
    data.Polygon() = NewHandle(size);
    data.polygonChanged = 1;
  } else if (GetHandleSize(data.Polygon()) != size) {
    SetHandleSize(data.Polygon(), size);
    data.polygonChanged = 1;
  }
  // The block could not be made or resized. The frame is left without a polygon, and the changed
  // byte is already 1 from either branch above.
  if (!data.Polygon() || GetHandleSize(data.Polygon()) != size) {
    if (data.Polygon()) DisposeHandle(data.Polygon());
    data.Polygon() = nullptr;
    return;
  }
  // The stored points are turned by the frame's angle about its origin when read, so a new origin
  // or angle changes the layout even if the points are equal. The sizes match by now, which keeps
  // the comparison inside the block.
  if (!data.polygonChanged)
    data.polygonChanged = frame.GetOrigin() != frame.GetUndoOrigin() ||
                          frame.GetAngle() != frame.GetUndoAngle() ||
                          !SamePolygon(data.Polygon(), context.polygon);
  if (data.polygonChanged) WritePolygon(data.Polygon(), context.polygon);
}

void GetLayOutPoly(CTextFrameHost& frame, LayoutContext& context) {
  context.polygon.count = 0;
  Handle block = frame.GetTextData().Polygon();
  if (!block || GetHandleSize(block) < 2) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(*block);
  const SInt16 count = be::GetS16(bytes);
  // The count comes from the block itself, so it is checked against both the point array and the
  // block's size before any point is read.
  if (count < 0 || count > kMaxPOLYPoints || PolygonBytes(count) > GetHandleSize(block)) return;
  for (SInt16 i = 0; i < count; ++i)
    context.polygon.points[i] = Point{be::GetS16(bytes + 2 + 4 * i), be::GetS16(bytes + 4 + 4 * i)};
  context.polygon.count = count;
  if (frame.GetAngle() != 0)
    RotatePoint(context.polygon.points, count, frame.GetOrigin(), -frame.GetAngle());
}

void GetBoundAndLayoutPOLY(CTextFrameHost* frame, Rect& area, LayoutContext& context) {
  if (!frame) {
    // Both results are cleared so that nothing of the frame handled before is left in them.
    area = Rect{};
    context.polygon.count = 0;
    return;
  }
  area = frame->GetFillTextArea();
  GetLayOutPoly(*frame, context);
}
