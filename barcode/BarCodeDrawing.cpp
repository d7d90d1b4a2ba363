#include "barcode/BarCodeDrawing.h"

#include "barcode/BarBitmap.h"
#include "barcode/BarGeometry.h"
#include "barcode/BarRenderer.h"
#include "platform/QuickDraw.h"

namespace {

Rect FrameAt(TBarInfo& info, short res, Point topLeft) {
  Rect r = GetBarRect(info, res, 0);
  OffsetRect(&r, short(topLeft.h - r.left), short(topLeft.v - r.top));
  return r;
}

// The frame drawn upright into a scratch image in the port's text settings, then painted
// turned, as the picture's one-bit pixel map would be.
short DrawTurnedFrame(TBarInfo& copy, short drawRes, Point where) {
  GrafPtr port;
  GetPort(&port);
  Rect frame = FrameAt(copy, drawRes, Point{0, 0});
  GrafPtr scratch = NewImagePort(std::max<short>(frame.right, 1), std::max<short>(frame.bottom, 1));
  if (!scratch) return DrawBarCodeFrame(copy, drawRes, where);
  short font = GetPortTextFont(port), size = GetPortTextSize(port);
  Style face = GetPortTextFace(port);
  SetPort(scratch);
  SetPortAntialias(scratch, false);
  TextFont(font), TextSize(size), TextFace(face);
  short drawn = DrawBarCodeFrame(copy, drawRes, Point{0, 0});
  BarBitmap bitmap = CaptureDarkPixels(scratch, frame);
  SetPort(port);
  DisposePort(scratch);
  double wholeDegrees = double(int(copy.angle));
  Rect turned = TurnedBounds(frame, wholeDegrees);
  PaintTurnedBitmap(bitmap, 0, 0, Point{short(where.v - turned.top), short(where.h - turned.left)}, wholeDegrees);
  return drawn;
}

}  // namespace

short DrawBarCodeFrame(TBarInfo& info, short drawRes, Point frameTopLeft) {
  Rect frame = FrameAt(info, drawRes, frameTopLeft);
  RgnHandle savedClip = NewRgn();
  GetClip(savedClip);
  ClipRect(&frame);
  short m = short(drawRes / 18);
  info.origin = Point{short(frameTopLeft.v + m), short(frameTopLeft.h + m)};
  short drawn = Draw(info);
  if (!drawn) DrawBarPlaceholder(info, frame);
  PenNormal();
  SetClip(savedClip);
  DisposeRgn(savedClip);
  return drawn;
}

short DrawBarCodeInPort(const TBarInfo& info, short drawRes, short placeRes, Point where, Rect& outRect) {
  TBarInfo copy = BoundedBarInfo(info);
  GetTextSize(copy);
  short drawn = copy.angle == 0 ? DrawBarCodeFrame(copy, drawRes, where) : DrawTurnedFrame(copy, drawRes, where);
  TBarInfo placed = info;
  outRect = FrameAt(placed, placeRes, info.origin);
  if (copy.angle != 0) outRect = TurnedBounds(outRect, copy.angle);
  return drawn;
}
