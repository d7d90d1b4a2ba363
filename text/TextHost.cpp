#include "text/TextHost.h"

#include "platform/Memory.h"

double CTextDocHost::ScaleNum(double value) {
  SInt16 numerator = 1, denominator = 1;
  GetScale(&numerator, &denominator);
  return denominator ? value * numerator / denominator : value;
}

void CTextDocHost::ScalePoint(Point* point) {
  point->v = SInt16(ScaleNum(point->v));
  point->h = SInt16(ScaleNum(point->h));
}

void CTextDocHost::UnscalePoint(Point* point) {
  SInt16 numerator = 1, denominator = 1;
  GetScale(&numerator, &denominator);
  if (numerator == 0) return;
  point->v = SInt16(point->v * denominator / numerator);
  point->h = SInt16(point->h * denominator / numerator);
}

void CTextDocHost::ScaleRect(Rect* rect) {
  rect->top = SInt16(ScaleNum(rect->top));
  rect->left = SInt16(ScaleNum(rect->left));
  rect->bottom = SInt16(ScaleNum(rect->bottom));
  rect->right = SInt16(ScaleNum(rect->right));
}

TextFrameData::~TextFrameData() {
  if (ownPolygon_) DisposeHandle(ownPolygon_);
  DisposeRgn(textClip);
}
