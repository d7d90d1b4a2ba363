// The 186-byte record of one page, as the page section of a document file stores it.
#pragma once
#include <cstdint>

#include "platform/MacTypes.h"

struct TGuideLine {
  SInt16 position = 0;    // points from the page's top (horizontal) or left edge (vertical)
  UInt8 orientation = 0;  // 0 empty slot, 1 vertical, 2 horizontal
  UInt8 pad = 0;
};

// Guide orientations.
enum : UInt8 { kGuideVertical = 1, kGuideHorizontal = 2 };

constexpr int kGuidesPerPage = 40;
constexpr SInt16 kNoPageNumber = -32000;

struct TPageAtr {
  UInt8 kindByte = 0;  // 0 in records made by the document's page list
  UInt8 unused1 = 0;
  SInt16 tag = -1;     // the tag given to AddPage; -1 an empty record
  SInt32 pageId = -1;  // unique in the document, never reused; -1 none
  SInt16 zoomMode = 0;
  SInt16 zoomNumerator = 0;
  SInt16 zoomDenominator = 0;
  SInt16 viewValue1 = 0;  // further view values the current page keeps with the zoom
  SInt16 viewValue2 = 0;
  TGuideLine guides[kGuidesPerPage];
  UInt8 made = 0;  // 1 once the record has been made
  UInt8 unused179 = 0;
  SInt16 frameCount = 0;  // counted when the page was last parked
  SInt16 pageNumber = kNoPageNumber;
  UInt8 madeByDocument = 0;  // 1 in records made by the document's page list
  UInt8 twoPage = 0;         // always 0
};

constexpr SInt32 kPageAtrSize = 186;

void PutPageAtr(uint8_t* image, const TPageAtr& page);
TPageAtr GetPageAtr(const uint8_t* image);
