// The 140-byte view-state record the preferences file keeps for each label document ('LABL')
// and each database window ('DLDB'), found again by the name at offset 34. Each kind uses only
// its own fields; the others are kept as they were read, so they carry over between records.
#pragma once
#include <array>
#include <cstddef>

#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

struct TPrefGlobal {
  SInt16 page = 0;  // the page shown
  SInt16 zoomNumerator = 0;
  SInt16 zoomDenominator = 0;
  std::array<UInt8, 6> unused6{};
  SInt16 pageViewByte = 0;
  std::array<UInt8, 4> unused14{};
  Rect windowBounds{};  // database window, global coordinates
  SInt16 scrollV = 0;
  SInt16 scrollH = 0;
  SInt16 zeroV = 0;  // the vertical ruler's zero offset
  SInt16 zeroH = 0;
  Str63 name = {0};  // the window title
  SInt16 rulersShown = 0;
  SInt16 zoomMode = 0;
  std::array<UInt8, 38> unused102{};

  friend bool operator==(const TPrefGlobal&, const TPrefGlobal&) = default;
};

constexpr size_t kTPrefGlobalSize = 140;

void WriteTPrefGlobal(be::Writer& w, const TPrefGlobal& record);
// False (and *record unchanged) when fewer than 140 bytes remain.
bool ReadTPrefGlobal(be::Reader& r, TPrefGlobal* record);
// Whether every byte of the record is zero: nothing was stored.
bool IsEmptyTPrefGlobal(const TPrefGlobal& record);
