#include "frames/FrameDocument.h"

#include "foundation/Geometry.h"
#include "platform/Sound.h"

namespace {

// Saturated at the edges of view coordinates rather than wrapped.
SInt16 Scaled(SInt16 value, SInt16 numerator, SInt16 denominator) {
  return ScaleSNum(value, numerator, denominator);
}

}  // namespace

double FrameDocument::ScaleNum(SInt16 value) {
  SInt16 n, d;
  GetScale(&n, &d);
  return d == 0 ? value : double(value) * n / d;
}

void FrameDocument::ScalePoint(Point* point) {
  SInt16 n, d;
  GetScale(&n, &d);
  *point = Point{Scaled(point->v, n, d), Scaled(point->h, n, d)};
}

void FrameDocument::UnscalePoint(Point* point) {
  SInt16 n, d;
  GetScale(&n, &d);
  *point = Point{Scaled(point->v, d, n), Scaled(point->h, d, n)};
}

void FrameDocument::ScaleRect(Rect* rect) {
  SInt16 n, d;
  GetScale(&n, &d);
  *rect = Rect{Scaled(rect->top, n, d), Scaled(rect->left, n, d), Scaled(rect->bottom, n, d),
               Scaled(rect->right, n, d)};
}

void FrameDocument::UnscaleRect(Rect* rect) {
  SInt16 n, d;
  GetScale(&n, &d);
  *rect = Rect{Scaled(rect->top, d, n), Scaled(rect->left, d, n), Scaled(rect->bottom, d, n),
               Scaled(rect->right, d, n)};
}

void FrameDocument::MakeITunesListFrame(CFUndef&, const UInt8*, UInt8) { SysBeep(1); }
