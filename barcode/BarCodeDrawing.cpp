#include "barcode/BarCodeDrawing.h"

#include "barcode/BarRenderer.h"
#include "foundation/Geometry.h"
#include "foundation/LineStyles.h"
#include "foundation/PixMapRotate.h"
#include "foundation/UPixMap.h"
#include "platform/QuickDraw.h"
#include "platform/Sound.h"

namespace {

Rect MovedTo(Rect r, Point topLeft) {
  OffsetRect(&r, short(topLeft.h - r.left), short(topLeft.v - r.top));
  return r;
}

// The picture turned counter-clockwise by the whole degrees of `degrees` through a one-bit
// pixel map and recorded again in transparent mode, so that only the symbol's dark pixels
// cover what lies under it. `outRect` is turned with it. When a step fails, or the turned
// picture would be too large, the picture and `outRect` stay as they are, so that the
// rectangle always fits the picture returned.
PicHandle TurnedPicture(PicHandle upright, double degrees, Rect& outRect) {
  // A placeholder of a huge height may be drawn but not turned.
  Rect frame;
  QDGetPictureBounds(upright, &frame);
  if (!BarPictureFits(frame.right - frame.left, frame.bottom - frame.top, degrees)) return upright;
  PixMapHandle pixels = UPixMap::Pict2PixMap(upright);
  if (!pixels) return upright;
  PixMapHandle turned = RotatePixMap_1(pixels, short(int(-degrees)));
  UPixMap::KillPixMap(pixels);
  if (!turned) return upright;
  UPixMap::LockPixMap(turned);
  PicHandle picture = UPixMap::PixMap2Pict(turned, transparent);
  UPixMap::KillPixMap(turned);
  if (!picture) return upright;
  KillPicture(upright);
  outRect = TurnedBounds(outRect, degrees);
  return picture;
}

}  // namespace

Rect TurnedBounds(const Rect& r, double degrees) {
  RectInfo ri;
  RectAlfa2RI(r, degrees, ri);
  ERect er;
  RI2ERect(ri, er);
  Rect bounds;
  GeneratePolyFrame(er.corners, 4, &bounds);
  return bounds;
}

short DrawBarCodeFrame(TBarInfo& info, short drawRes, const Rect& frame) {
  short m = short(drawRes / 18);
  info.origin = Point{short(frame.top + m), short(frame.left + m)};
  return DrawEncodedBar(EncodeBar(info, CurrentTextRoom()), info, frame);
}

PicHandle DrawBarCode(TBarInfo& info, short drawRes, short placeRes, Rect& outRect, RGBColor&) {
  TBarInfo copy = BoundedBarInfo(info);
  RgnHandle savedClip = NewRgn();
  GetClip(savedClip);
  GetTextSize(copy);
  // One encoding serves both rectangles and the drawing; the symbol's top-left lies inside
  // the margin of a frame at (0, 0).
  short m = short(drawRes / 18);
  copy.origin = Point{m, m};
  BarEncoding encoding = EncodeBar(copy, CurrentTextRoom());
  Rect frame = MovedTo(EncodedBarFrame(encoding, copy, drawRes, false), Point{0, 0});
  PicHandle picture = OpenPicture(&frame);
  if (!picture) {
    SysBeep(1);
    DisposeRgn(savedClip);
    return nullptr;
  }
  DrawEncodedBar(encoding, copy, frame);
  ClosePicture();
  outRect = MovedTo(EncodedBarFrame(encoding, info, placeRes, false), info.origin);
  if (copy.angle != 0) picture = TurnedPicture(picture, copy.angle, outRect);
  PenNormal();
  SetClip(savedClip);
  DisposeRgn(savedClip);
  return picture;
}
