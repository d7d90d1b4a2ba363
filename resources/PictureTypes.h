// The compiler of 'PICT' resources: a picture drawn from a small description, stored as a
// version 2 picture. A row of the table in ResourceTypes.cpp.
#pragma once
#include "platform/BigEndian.h"
#include "resources/ResourceSource.h"

namespace rescomp {

// `frame T L B R`, then drawing steps in order:
//   color R G B                     the foreground (16-bit components)
//   pen W H                         the pen size
//   frameRect|paintRect|frameOval|paintOval T L B R
//   line V1 H1 V2 H2
//   paintPoly V H V H ...           at least three points
//   png T L "NAME"                  a PNG file beside the source, a pixel a point, over white
// Coordinates lie inside -32767 to 32767; the frame must not be empty.
void Picture(Body& body, be::Writer& out);

}  // namespace rescomp
