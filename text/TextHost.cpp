#include "text/TextHost.h"

#include "foundation/Geometry.h"
#include "platform/Memory.h"

double CTextDocHost::ScaleNum(double value) {
  SInt16 numerator = 1, denominator = 1;
  GetScale(&numerator, &denominator);
  return denominator ? value * numerator / denominator : value;
}

// Saturated at the edges of view coordinates, as the frames' own scaling is: zoomed in, a frame
// far out on the pasteboard passes 16 bits.
void CTextDocHost::ScalePoint(Point* point) {
  SInt16 n = 1, d = 1;
  GetScale(&n, &d);
  *point = Point{ScaleSNum(point->v, n, d), ScaleSNum(point->h, n, d)};
}

void CTextDocHost::UnscalePoint(Point* point) {
  SInt16 n = 1, d = 1;
  GetScale(&n, &d);
  if (n == 0) return;
  *point = Point{ScaleSNum(point->v, d, n), ScaleSNum(point->h, d, n)};
}

void CTextDocHost::ScaleRect(Rect* rect) {
  SInt16 n = 1, d = 1;
  GetScale(&n, &d);
  *rect = Rect{ScaleSNum(rect->top, n, d), ScaleSNum(rect->left, n, d),
               ScaleSNum(rect->bottom, n, d), ScaleSNum(rect->right, n, d)};
}

TextFrameData::~TextFrameData() {
  if (ownPolygon_) DisposeHandle(ownPolygon_);
  DisposeRgn(textClip);
}
