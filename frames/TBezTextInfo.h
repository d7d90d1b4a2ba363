// The text drawn along a frame's outline (274 bytes stored): font, face, size and font name
// of the glyphs, their colour and shade, and the characters (Mac Roman, no length byte).
#pragma once
#include "platform/BigEndian.h"
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

constexpr size_t kBezTextInfoSize = 274;

struct TBezTextInfo {
  SInt16 font = 21;
  SInt16 face = 0;
  SInt16 size = 12;
  Str255 fontName = {0};  // length-prefixed; the glyphs are drawn in the font of this name
  RGBColor color;         // the frame's border colour, set before every draw
  SInt16 shade = 100;     // the frame's border shade, set before every draw
  Handle text = nullptr;  // the characters; owned by the frame
};

// The text handle's place is written as zeros.
void WriteBezTextInfo(be::Writer& out, const TBezTextInfo& info);
// Reads every field but the text handle, which stays as it was; false (nothing changed) when
// fewer than 274 bytes remain.
bool ReadBezTextInfo(be::Reader& in, TBezTextInfo& info);
