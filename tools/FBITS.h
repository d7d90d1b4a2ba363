// The mask of common attributes that the arrow tool's GetFrameInfo fills for the inspectors: a
// set bit says that every selected frame has the value shown. The inspectors copy it into the
// change masks of their records.
#pragma once
#include "platform/MacTypes.h"

using FBITS = UInt32;

enum : FBITS {
  kFBitsAll = 0xFFFFFFFF,
  kFBitH = 0x80000000,  // horizontal position (never cleared)
  kFBitV = 0x40000000,  // vertical position (never cleared)
  kFBitHeight = 0x20000000,
  kFBitWidth = 0x10000000,
  kFBitAngle = 0x08000000,
  kFBitPenWidth = 0x04000000,
  kFBitLineStyle = 0x02000000,
  kFBitLeftSide = 0x01000000,  // lines: start end-shape
  kFBitBottomSide = 0x00800000,
  kFBitRightSide = 0x00400000,  // lines: end end-shape
  kFBitTopSide = 0x00200000,
  kFBitSides = kFBitLeftSide | kFBitBottomSide | kFBitRightSide | kFBitTopSide,
  kFBitBorderColor = 0x00100000,
  kFBitBorderShade = 0x00080000,
  kFBitFillColor = 0x00040000,
  kFBitFillShade = 0x00020000,
  kFBitBackColor = 0x00010000,
  kFBitBorderPattern = 0x00008000,
  kFBitFillPattern = 0x00004000,
  kFBitVisible = 0x00002000,
  kFBitLocked = 0x00001000,
  kFBitPrintable = 0x00000800,
  kFBitUnits = 0x00000400,     // never cleared
  kFBitPanH = 0x00000200,      // pictures: horizontal offset; lines: length
  kFBitLength = 0x00000200,
  kFBitPanV = 0x00000100,
  kFBitPictAngle = 0x00000080,
  kFBitScaleH = 0x00000040,
  kFBitScaleV = 0x00000020,
  kFBitFit = 0x00000010,
  kFBitShowPict = 0x00000008,
  kFBitPrintPict = 0x00000004,
  kFBitTextInset = 0x00000002,
  kFBitNoWrap = 0x00000001,  // text-wrap exemption
};

// The values GetFrameInfo writes for an attribute in which the selected frames differ.
constexpr SInt16 kMixedValue = -1111;  // sizes, text attributes, field
constexpr float kMixedAngle = -1.0f;
constexpr float kMixedLineAngle = -1111.0f;  // lines: angle and length
constexpr SInt16 kMixedPen = -1;
constexpr UInt8 kMixedByte = 255;  // colours, shades, patterns
constexpr UInt8 kMixedFlag = 1;    // visible, locked, printable
