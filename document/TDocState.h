// The document state: what the document derives from its label format (whole-point measures,
// dead zone) and keeps about its working area (ruler zeros, page-slot rectangles), one 148-byte
// record stored after the document defaults.
#pragma once
#include <cstddef>

#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

struct TDocState {
  SInt16 pageWidth = 0;  // the label's width, whole points
  SInt16 pageHeight = 0;
  Rect deadZone{};  // top, left, bottom, right amounts outside the printable area
  SInt16 firstPageNumber = 1;
  SInt16 initialPageCount = 1;
  UInt8 reserved16 = 0;
  UInt8 facingPages = 0;
  UInt8 reserved18 = 0;
  UInt8 reserved19 = 0;
  SInt16 reserved20 = 0;
  SInt16 reserved22 = 0;
  UInt8 reserved24 = 0;
  UInt8 reserved25 = 0;
  SInt16 rulerUnit = 0;
  SInt16 workingWidth = 0;
  SInt16 workingHeight = 0;
  SInt16 rulerZeroV = 0;  // the page's top in the working area
  SInt16 rulerZeroH = 0;  // the page's left
  Rect pageSlot[2]{};
  Str63 name = {0};
  SInt16 columns = 0;
  SInt16 rows = 0;
  SInt16 verticalGap = 0;
  SInt16 horizontalGap = 0;
  SInt16 leftMargin = 0;
  SInt16 topMargin = 0;
  SInt16 shape = 0;
  SInt16 cornerRadius = 0;
  UInt8 reserved132[16] = {0};

  bool operator==(const TDocState& o) const;
};

constexpr size_t kTDocStateRecordSize = 148;

void WriteTDocState(be::Writer& w, const TDocState& state);
// False (and *state unchanged) when the bytes run short or the name is longer than 63.
bool ReadTDocState(be::Reader& r, TDocState* state);
