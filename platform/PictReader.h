// Walking a picture's opcodes with every length checked against the bytes there are. The
// walker resolves the picture's shorthand (same shapes, relative lines and text, the pen) and
// hands each call to a handler in picture coordinates. Only platform/ includes this header.
#pragma once
#include <string>
#include <vector>

#include "platform/GWorlds.h"
#include "platform/PictRecord.h"

class PictHandler {
 public:
  virtual ~PictHandler() = default;
  virtual void Frame(const Rect& frame, short version, Fixed hRes, Fixed vRes) {}
  virtual void Clip(RgnHandle rgn) {}
  virtual void PenSize(Point size) {}
  virtual void PenMode(short mode) {}
  virtual void PenPat(const Pattern& pat) {}
  virtual void BackPat(const Pattern& pat) {}
  virtual void FillPat(const Pattern& pat) {}
  virtual void Origin(short dh, short dv) {}
  virtual void TextFont(short font) {}
  virtual void TextFace(Style face) {}
  virtual void TextMode(short mode) {}
  virtual void TextSize(short size) {}
  virtual void ForeColor(const RGBColor& c) {}
  virtual void BackColor(const RGBColor& c) {}
  virtual void Line(Point from, Point to) {}
  // Text at a location; `fraction` is the part of a pixel to the right of loc.h (1/65536).
  virtual void Text(Point loc, uint16_t fraction, const uint8_t* text, int count) {}
  virtual void RectOp(PicVerb verb, const Rect& r) {}
  virtual void RoundRectOp(PicVerb verb, const Rect& r, Point ovalSize) {}
  virtual void OvalOp(PicVerb verb, const Rect& r) {}
  virtual void ArcOp(PicVerb verb, const Rect& r, short start, short arc) {}
  virtual void PolyOp(PicVerb verb, const std::vector<Point>& points) {}
  virtual void RgnOp(PicVerb verb, RgnHandle rgn) {}
  // A pixel map (the walker disposes it afterwards); mask is null when there is none.
  virtual void Bits(PixMapHandle pm, const Rect& srcRect, const Rect& dstRect, short mode,
                    RgnHandle mask) {}
  virtual void Comment(short kind, const uint8_t* data, int size) {}
};

// Walks a whole picture; false with a message when any part of it is damaged or the picture
// has no end. Unknown opcodes are skipped by their lengths.
bool WalkPicture(const uint8_t* bytes, size_t size, PictHandler* handler, std::string* message);
