// Basic types and result codes of the classic toolbox, as the program's code uses them.
#pragma once
#include <cstddef>
#include <cstdint>

using SInt8 = int8_t;
using UInt8 = uint8_t;
using SInt16 = int16_t;
using UInt16 = uint16_t;
using SInt32 = int32_t;
using UInt32 = uint32_t;
using SInt64 = int64_t;
using UInt64 = uint64_t;
using Byte = uint8_t;
using SignedByte = int8_t;
using Boolean = bool;
using OSErr = int16_t;
using OSStatus = int32_t;
using OSType = uint32_t;
using ResType = uint32_t;
using Size = int32_t;
using Ptr = char*;
using Handle = char**;
using Fixed = int32_t;  // 16.16
using Fract = int32_t;  // 2.30
using StringPtr = unsigned char*;
using ConstStringPtr = const unsigned char*;
using ConstStr255Param = const unsigned char*;
using Str255 = unsigned char[256];
using Str63 = unsigned char[64];
using Str31 = unsigned char[32];
using Str32 = unsigned char[33];
using Str15 = unsigned char[16];

// Vertical comes first, so a brace initialiser reads Point{top, left}, as PopUpMenuSelect writes
// it; reordering the members would still compile and would swap the coordinates.
struct Point {
  int16_t v = 0;
  int16_t h = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The order top, left, bottom, right matters to positional initialisers. Equality compares the
// four edges, so two empty rectangles at different places are unequal.
struct Rect {
  int16_t top = 0;
  int16_t left = 0;
  int16_t bottom = 0;
  int16_t right = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A four-character code from its text, as written in the program: FourCC("MVld").
constexpr OSType FourCC(const char (&s)[5]) {
  // The first character lands in the top byte: "MENU" gives 0x4D454E55. Going through uint8_t
  // keeps a byte of 0x80 or more from being sign-extended over the others.
  return (OSType(uint8_t(s[0])) << 24) | (OSType(uint8_t(s[1])) << 16) |
         (OSType(uint8_t(s[2])) << 8) | OSType(uint8_t(s[3]));
}

// The 16-bit base type matches OSErr, and noErr being 0 lets callers test a result as a plain
// condition.
enum : OSErr {
  noErr = 0,
  dirFulErr = -33,
  dskFulErr = -34,
  nsvErr = -35,
  ioErr = -36,
  bdNamErr = -37,
  fnOpnErr = -38,
  eofErr = -39,
  posErr = -40,
  tmfoErr = -42,
  fnfErr = -43,
  wPrErr = -44,
  fLckdErr = -45,
  vLckdErr = -46,
  fBsyErr = -47,
  dupFNErr = -48,
  opWrErr = -49,
  paramErr = -50,
  rfNumErr = -51,
  permErr = -54,
  wrPermErr = -61,
  memFullErr = -108,
  nilHandleErr = -109,
  memWZErr = -111,
  dirNFErr = -120,
  resNotFound = -192,
  resFNotFound = -193,
  addResFailed = -194,
  rmvResFailed = -196,
  mapReadErr = -199,
  userCanceledErr = -128,
};
