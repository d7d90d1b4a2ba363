// The two stored blocks of a picture frame: the picture block (120 bytes: kind, size, placement,
// scales, angle, source file, print and show) and the rotation block (54 bytes: where the
// turned copy lies and where both pictures are parked). Big-endian, 2-byte packing.
#pragma once
#include "foundation/Geometry.h"
#include "platform/BigEndian.h"
#include "platform/Files.h"
#include "platform/MacTypes.h"

constexpr size_t kPictureBlockSize = 120;
constexpr size_t kRotationBlockSize = 54;

// Picture kinds.
enum : UInt8 {
  kPictNone = 0,
  kPictPicture = 1,
  kPictPaint = 2,
  kPictMovie = 3,
  kPictEPS = 4,
};

struct PictureBlock {
  UInt8 kind = kPictNone;
  SInt32 size = 0;  // bytes of the unrotated picture
  Rect pictRect{};  // the picture's frame moved to (0,0)
  Point pan{};      // the picture's top-left from the frame's origin, in the frame's axes
  UInt8 fit = 0;
  float scaleH = 100.0f;  // percent
  float scaleV = 100.0f;
  SInt16 angle = 0;  // added to the frame's own
  UInt8 embed = 1;
  OSType fileType = FourCC("PICT");
  FSSpec file{};
  UInt8 hasFile = 0;
  Rect givenRect{};  // the picture's frame as the picture gave it
  UInt8 print = 1;
  UInt8 show = 1;
  UInt8 spare = 0;
};

struct RotationBlock {
  Rect bounds{};     // the turned picture's bounds, moved to (0,0)
  Point offset{};    // their top-left from the frame's origin before the move
  ERect corners{};   // the turned corners inside the bounds, and the total angle
  UInt8 cached = 0;  // the unrotated picture is parked
  SInt32 cacheOffset = 0;
  UInt8 rotatedCached = 0;
  SInt16 rotatedAngle = 0;  // 0: no turned copy
  SInt32 rotatedSize = 0;
  SInt32 rotatedCacheOffset = 0;
  SInt16 spare = 0;
  UInt8 redo = 0;  // the turned copy must be made again
};

void WritePictureBlock(be::Writer& out, const PictureBlock& block);
void WriteRotationBlock(be::Writer& out, const RotationBlock& block);
// False when the bytes run out, a scale is not finite or the file name is longer than 63.
bool ReadPictureBlock(be::Reader& in, PictureBlock& block);
// False when the bytes run out or the turned angle is not finite.
bool ReadRotationBlock(be::Reader& in, RotationBlock& block);
