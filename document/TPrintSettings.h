// The print job's settings block: the 34 bytes stored after the label format in a document
// file. Printing reads only the tile overlap and the tiling switch; the other fields are kept
// so that a stored block reads back unchanged.
#pragma once
#include <cstddef>

#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

struct TPrintSettings {
  SInt16 value0 = 0;
  UInt8 byte2 = 0;
  UInt8 reserved3 = 0;
  SInt16 value4 = 0;
  UInt8 byte6 = 0;
  UInt8 byte7 = 0;
  UInt8 byte8 = 0;
  UInt8 reserved9[3] = {0};
  SInt16 value12 = 2;
  double overlap = 25.0;  // points shared by neighbouring tiles
  UInt8 tiling = 1;       // a label larger than the paper prints over several pages
  UInt8 reserved23[11] = {0};
  bool operator==(const TPrintSettings& o) const;
};

constexpr size_t kTPrintSettingsRecordSize = 34;

void WriteTPrintSettings(be::Writer& w, const TPrintSettings& settings);
// False (and *settings unchanged) when fewer than 34 bytes remain.
bool ReadTPrintSettings(be::Reader& r, TPrintSettings* settings);
