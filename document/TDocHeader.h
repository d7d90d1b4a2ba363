// The 86-byte header of a label document file: what the file is, whether its writer
// finished, and where its page, frame and text sections lie. Reserved bytes are written as
// zero and not read.
#pragma once
#include <cstddef>

#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

constexpr OSType kLabelDocMagic = FourCC("MVld");
constexpr OSType kLabelDocCreator = FourCC("DU_2");
constexpr OSType kLabelTemplateType = FourCC("MVlt");
constexpr SInt32 kLabelDocVersion = 10;

struct TDocHeader {
  OSType magic = kLabelDocMagic;
  OSType creator = kLabelDocCreator;
  OSType fileType = kLabelDocMagic;  // the file's type when it was written
  SInt32 version = kLabelDocVersion;
  SInt32 length = 0;  // of the whole file
  UInt8 complete = 0;  // 1 once the writer finished
  SInt32 colorOffset = 0;
  SInt32 pageOffset = 0;
  SInt32 pageLength = 0;  // the page section with its 4-byte count
  SInt32 frameArrayOffset = 0;
  SInt32 frameArraySize = 0;
  SInt32 textArrayOffset = 0;
  SInt32 textArraySize = 0;
  SInt32 pageCount = 0;
  SInt32 frameCount = 0;
  SInt32 textCount = 0;
  SInt32 last = 0;  // always 0
};

constexpr size_t kTDocHeaderSize = 86;

void WriteTDocHeader(be::Writer& w, const TDocHeader& header);
// False (and *header unchanged) when fewer than 86 bytes remain.
bool ReadTDocHeader(be::Reader& r, TDocHeader* header);
