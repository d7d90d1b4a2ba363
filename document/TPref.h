// The document defaults: one 60-byte record, kept by the preferences file and by every
// document. Fields the document gives no meaning are kept so that a stored record reads back
// unchanged.
#pragma once
#include <cstddef>

#include "platform/BigEndian.h"
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

struct TPref {
  SInt16 scrollStep = 0;       // pixels, both directions
  SInt16 autosaveMinutes = 0;  // 0: off
  SInt16 smallCapsPercent = 0;
  SInt16 superscriptPercent = 0;
  SInt16 subscriptPercent = 0;
  SInt16 rulerUnit = 0;    // 1 inch, 2 pixel, 3 centimetre, 4 pica
  SInt16 rulerSecond = 0;  // set with the unit; the rulers do not read it
  SInt16 dialogValue = 0;
  RGBColor dialogColor{};
  RGBColor guideColor{};
  SInt16 justifyLastLine = 0;  // paragraphs of alignment 4 laid out as 5
  SInt16 lineBreaking = 0;
  SInt16 hyphenation = 0;
  SInt16 embedPictures = 0;
  SInt16 smartQuotes = 0;
  UInt8 guidesBehind = 0;  // margins and guides drawn before the frames
  UInt8 reserved39 = 0;
  SInt16 pasteboardWidthPercent = 0;
  SInt16 pasteboardHeightPercent = 0;
  SInt16 tabWidth = 0;
  UInt8 zoomPerPage = 0;
  UInt8 dialogByte47 = 0;
  UInt8 dialogByte48 = 0;
  UInt8 storePreview = 0;
  UInt8 dialogByte50 = 0;
  UInt8 reserved51 = 0;
  SInt32 dialogLong = 0;
  UInt16 dialogWord56 = 0;
  UInt16 dialogWord58 = 0;

  friend bool operator==(const TPref&, const TPref&) = default;
};

constexpr size_t kTPrefRecordSize = 60;

void WriteTPref(be::Writer& w, const TPref& pref);
// False (and *pref unchanged) when fewer than 60 bytes remain.
bool ReadTPref(be::Reader& r, TPref* pref);
