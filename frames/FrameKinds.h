// The frame kinds: the number every frame is stored and created by, and the one table that
// says, for each kind, its class, the size of the record of a frame with default data and
// how to make one. Kinds 8 and 10 are not used.
#pragma once
#include <span>

#include "platform/MacTypes.h"

class CFUndef;

enum EFrameType : SInt16 {
  kFrameUndef = 0,
  kFrameRect = 1,
  kFrameRRect = 2,
  kFrameOval = 3,
  kFrameLine = 4,
  kFrameText = 5,
  kFrameArc = 6,
  kFramePict = 7,
  kFrameGroup = 9,
  kFrameBarCode = 11,
  kFrameCounter = 12,
  kFrameQuickAddress = 13,
  kFrameField = 14,
  kFrameFieldPict = 15,
  kFrameBezier = 16,
  kFrameiTunes = 17,
  kFrameiTunesList = 18,
  kFrameMemoPict = 19,
  kFrameMemoText = 20,
};

struct FrameKind {
  SInt16 kind;
  const char* className;
  SInt32 recordSize;  // a frame with default data: the base record and the kind's tail
  CFUndef* (*make)();
};

std::span<const FrameKind> FrameKinds();
// Null for kinds that are not used or not known.
const FrameKind* FindFrameKind(SInt16 kind);
// A new frame of the kind with its defaults; null for kinds that are not used or not known.
CFUndef* NewFrameOfKind(SInt16 kind);
