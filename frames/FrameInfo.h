// The attribute block of every frame (62 bytes stored): its geometry, colours, shades,
// patterns, option bytes, font attributes, merge field and alignment references. The tools and
// inspectors exchange it whole with a frame, and the frame's undo copy holds it.
#pragma once
#include "foundation/Geometry.h"
#include "platform/BigEndian.h"

constexpr size_t kFrameInfoSize = 62;
constexpr SInt16 kUnsetAttribute = -1111;  // font, size, face or field not set

// Origin (0,0), size (0,0), angle 0, length 0, pen 1, solid line, all sides.
RectInfo DefaultFrameGeometry();

struct FrameInfo {
  RectInfo geometry = DefaultFrameGeometry();
  UInt8 borderColor = 16;   // document colour number, from 1
  UInt8 borderShade = 100;  // percent
  UInt8 fillColor = 1;
  UInt8 fillShade = 100;
  UInt8 fillBackColor = 1;  // painted under the fill pattern; kNoFillBack: none
  UInt8 borderPattern = 1;  // entry of pattern list 200, from 1; kEmptyPattern: none
  UInt8 fillPattern = 1;
  UInt8 visible = 1;    // 0: neither shown nor printed
  UInt8 locked = 0;     // 1: not moved, resized or rotated; grey handles
  UInt8 printable = 1;  // 0: shown but not printed
  UInt8 units = 1;      // low 4 bits: 1 inch, 2 pixel, 3 centimetre, 4 pica
  UInt8 textPattern = 1;
  SInt16 textColor = 16;
  SInt16 textShade = 100;
  SInt16 font = kUnsetAttribute;
  SInt16 size = kUnsetAttribute;
  SInt16 face = kUnsetAttribute;
  SInt16 fieldID = kUnsetAttribute;  // database field of merge-type frames
  UInt16 alignFrame1 = 0;            // frame numbers aligned to; 0 none
  UInt16 alignFrame2 = 0;
  SInt16 alignMode1 = 0;  // 0 not aligned; the modes are the page layer's
  SInt16 alignMode2 = 0;
  double extra = 0;  // supplied by the creating tool, carried along, read by nobody
  friend bool operator==(const FrameInfo&, const FrameInfo&) = default;
};

constexpr UInt8 kNoFillBack = 255;
constexpr UInt8 kEmptyPattern = 2;

void WriteFrameInfo(be::Writer& out, const FrameInfo& info);
// False (and `info` unchanged) when fewer than 62 bytes remain or the geometry's angle or
// length is not a finite number.
bool ReadFrameInfo(be::Reader& in, FrameInfo& info);
