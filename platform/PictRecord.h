// Recording the drawing calls of a port into the picture it has open (platform/Pictures.h).
// The drawing calls call these first; each does nothing while the port records no picture.
// Coordinates are the port's local ones at the time of the call.
#pragma once
#include "platform/GWorlds.h"
#include "platform/PortPrivate.h"

enum class PicVerb : uint8_t { frame = 0, paint = 1, erase = 2, invert = 3, fill = 4 };

bool PortRecordsPicture(GrafPtr port);
// Called by DisposePort: a picture still open on the port is dropped.
void DropPortPicture(GrafPtr port);

void PictRecordLine(GrafPtr port, Point from, Point to);
// `fillPat` is used by the fill verb only.
void PictRecordRect(GrafPtr port, PicVerb verb, const Rect& r, const Pattern* fillPat);
void PictRecordRoundRect(GrafPtr port, PicVerb verb, const Rect& r, short ovalWidth,
                         short ovalHeight, const Pattern* fillPat);
void PictRecordOval(GrafPtr port, PicVerb verb, const Rect& r, const Pattern* fillPat);
void PictRecordArc(GrafPtr port, PicVerb verb, const Rect& r, short startAngle, short arcAngle,
                   const Pattern* fillPat);
void PictRecordPoly(GrafPtr port, PicVerb verb, PolyHandle poly, const Pattern* fillPat);
void PictRecordRgn(GrafPtr port, PicVerb verb, RgnHandle rgn, const Pattern* fillPat);
// Text drawn at the pen.
void PictRecordText(GrafPtr port, const uint8_t* text, int count);
void PictRecordBits(GrafPtr port, PixMapHandle src, const Rect& srcRect, const Rect& dstRect,
                    short mode, RgnHandle maskRgn);
