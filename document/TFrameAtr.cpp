/*
 * Converts a frame directory entry to and from its 46-byte big-endian image. The list entry takes
 * bytes 0 to 15 and the frame's own fields bytes 16 to 45, so the in-memory and the stream form
 * share one tail and differ only in the data field at the front. No length is checked: the caller
 * must supply all 46 bytes.
 */
#include "document/TFrameAtr.h"

#include "platform/BigEndian.h"

namespace {

void PutTail(uint8_t* image, const TFrameAtr& entry) {
  be::PutU32(image + 16, uint32_t(entry.pageId));
  image[20] = entry.place;
  image[21] = entry.kind;
  be::PutU16(image + 22, entry.previous);
  be::PutU16(image + 24, entry.next);
  be::PutU16(image + 26, entry.textNumber);
  be::PutU16(image + 28, entry.endParag);
  // This field at 30 and the last one at 42 are not on multiples of four, so the fields are placed
  // one by one instead of copying the struct.
  be::PutU32(image + 30, uint32_t(entry.endPos));
  be::PutU16(image + 34, entry.selStartPos);
  be::PutU32(image + 36, uint32_t(entry.selStartParag));
  be::PutU16(image + 40, entry.selEndPos);
  be::PutU32(image + 42, uint32_t(entry.selEndParag));
}

void GetTail(const uint8_t* image, TFrameAtr& entry) {
  entry.pageId = be::GetS32(image + 16);
  entry.place = image[20];
  entry.kind = image[21];
  entry.previous = be::GetU16(image + 22);
  entry.next = be::GetU16(image + 24);
  entry.textNumber = be::GetU16(image + 26);
  entry.endParag = be::GetU16(image + 28);
  entry.endPos = be::GetS32(image + 30);
  entry.selStartPos = be::GetU16(image + 34);
  entry.selStartParag = be::GetS32(image + 36);
  entry.selEndPos = be::GetU16(image + 40);
  entry.selEndParag = be::GetS32(image + 42);
}

}  // namespace

void PutFrameAtr(uint8_t* image, const TFrameAtr& entry) {
  PutTMem(image, entry.mem);
  PutTail(image, entry);
}

TFrameAtr GetFrameAtr(const uint8_t* image) {
  TFrameAtr entry;
  entry.mem = GetTMem(image);
  GetTail(image, entry);
  return entry;
}

void PutFrameAtrForStream(uint8_t* image, const TFrameAtr& entry) {
  PutTMemForStream(image, entry.mem);
  PutTail(image, entry);
}

TFrameAtr GetFrameAtrFromStream(const uint8_t* image) {
  TFrameAtr entry;
  // mem.data stays null here, whatever the first four bytes hold.
  entry.mem = GetTMemFromStream(image);
  GetTail(image, entry);
  return entry;
}
