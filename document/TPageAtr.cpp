/*
 * Lays a page record out as 186 big-endian bytes and reads it back. Writer and reader spell out
 * the same offsets, so a change to one needs the same change in the other. Unused bytes are
 * carried along too, so that a record read and written again keeps them. The caller must supply
 * the full 186 bytes.
 */
#include "document/TPageAtr.h"

#include "platform/BigEndian.h"

void PutPageAtr(uint8_t* image, const TPageAtr& page) {
  image[0] = page.kindByte;
  image[1] = page.unused1;
  be::PutU16(image + 2, uint16_t(page.tag));
  be::PutU32(image + 4, uint32_t(page.pageId));
  be::PutU16(image + 8, uint16_t(page.zoomMode));
  be::PutU16(image + 10, uint16_t(page.zoomNumerator));
  be::PutU16(image + 12, uint16_t(page.zoomDenominator));
  be::PutU16(image + 14, uint16_t(page.viewValue1));
  be::PutU16(image + 16, uint16_t(page.viewValue2));
  for (int i = 0; i < kGuidesPerPage; ++i) {
    // Each guide takes four bytes: guide 0 starts at 18 and guide 39 at 174, ending just before
    // the made byte at 178.
    uint8_t* guide = image + 18 + 4 * i;
    be::PutU16(guide, uint16_t(page.guides[i].position));
    guide[2] = page.guides[i].orientation;
    guide[3] = page.guides[i].pad;
  }
  image[178] = page.made;
  image[179] = page.unused179;
  be::PutU16(image + 180, uint16_t(page.frameCount));
  // The cast keeps the bits of a negative number: kNoPageNumber, -32000, is stored as 0x8300 and
  // GetS16 makes it -32000 again.
  be::PutU16(image + 182, uint16_t(page.pageNumber));
  image[184] = page.madeByDocument;
  image[185] = page.twoPage;
}

TPageAtr GetPageAtr(const uint8_t* image) {
  TPageAtr page;
  page.kindByte = image[0];
  page.unused1 = image[1];
  page.tag = be::GetS16(image + 2);
  page.pageId = be::GetS32(image + 4);
  page.zoomMode = be::GetS16(image + 8);
  page.zoomNumerator = be::GetS16(image + 10);
  page.zoomDenominator = be::GetS16(image + 12);
  page.viewValue1 = be::GetS16(image + 14);
  page.viewValue2 = be::GetS16(image + 16);
  for (int i = 0; i < kGuidesPerPage; ++i) {
    const uint8_t* guide = image + 18 + 4 * i;
    page.guides[i].position = be::GetS16(guide);
    page.guides[i].orientation = guide[2];
    page.guides[i].pad = guide[3];
  }
  page.made = image[178];
  page.unused179 = image[179];
  page.frameCount = be::GetS16(image + 180);
  page.pageNumber = be::GetS16(image + 182);
  page.madeByDocument = image[184];
  page.twoPage = image[185];
  return page;
}
