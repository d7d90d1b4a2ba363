/*
 * Converts style runs between three forms: the AddStruct in memory with a slot per attribute, the
 * packed value list of a request, and the big-endian image in a paragraph block. The order of
 * kRunAttributeBits ties them together, since each conversion walks it and moves a value only for
 * bits in the mask. Changing that order therefore changes what stored runs mean.
 */
#include "text/AddStruct.h"

#include <bit>

#include "platform/BigEndian.h"

namespace {

// kRunKnownBits without the merge-field and page-number bits, whose values lie in the head.
constexpr UInt16 kAttributeMask = 0x33FF;

// Matches a single bit exactly, so a combined mask or a field bit gives -1, which Get answers with
// 0 and Set ignores.
int SlotOf(UInt16 bit) {
  for (size_t i = 0; i < kRunAttributeBits.size(); ++i)
    if (kRunAttributeBits[i] == bit) return int(i);
  return -1;
}

}  // namespace

SInt16 GetNumbInByte(SInt16 mask) {
  return SInt16(std::popcount(UInt16(UInt16(mask) & kAttributeMask)));
}

SInt16 AddStruct::Get(UInt16 bit) const {
  const int slot = SlotOf(bit);
  return slot < 0 ? 0 : value[size_t(slot)];
}

void AddStruct::Set(UInt16 bit, SInt16 v) {
  const int slot = SlotOf(bit);
  if (slot < 0) return;
  value[size_t(slot)] = v;
  mask |= bit;
}

AddStruct AddStruct::FromRequest(SInt16 mask, const SInt16* values) {
  AddStruct request;
  request.mask = UInt16(mask) & kRunKnownBits;
  if (request.Has(kRunMergeField)) {
    request.fieldID = values[0];
    request.fieldLength = values[1];
  }
  if (request.Has(kRunPageNumber)) request.pageFormat = values[0];
  size_t next = 0;
  for (size_t i = 0; i < kRunAttributeBits.size(); ++i)
    if (request.Has(kRunAttributeBits[i])) request.value[i] = values[next++];
  return request;
}

SInt16 AddStruct::PackValues(SInt16* values) const {
  SInt16 n = 0;
  for (size_t i = 0; i < kRunAttributeBits.size(); ++i)
    if (Has(kRunAttributeBits[i])) values[n++] = value[i];
  return n;
}

bool ReadAddStruct(const uint8_t* image, size_t available, AddStruct& run) {
  be::Reader r(image, available);
  AddStruct read;
  read.first = r.U16();
  read.end = r.U16();
  read.fieldID = r.S16();
  read.fieldLength = r.S16();
  read.pageFormat = r.S16();
  read.mask = r.U16();
  for (size_t i = 0; i < kRunAttributeBits.size(); ++i)
    if (read.Has(kRunAttributeBits[i])) read.value[i] = r.S16();
  // Tested once after all reads; on failure `run` keeps its old content.
  if (!r.ok()) return false;
  run = read;
  return true;
}

// The caller provides StoredLength() bytes: mask 0xC0 takes 12 + 2 * 2 = 16.
void WriteAddStruct(uint8_t* image, const AddStruct& run) {
  be::PutU16(image, run.first);
  be::PutU16(image + 2, run.end);
  be::PutU16(image + 4, UInt16(run.fieldID));
  be::PutU16(image + 6, UInt16(run.fieldLength));
  be::PutU16(image + 8, UInt16(run.pageFormat));
  be::PutU16(image + 10, run.mask);
  uint8_t* p = image + kRunHeadSize;
  for (size_t i = 0; i < kRunAttributeBits.size(); ++i) {
    if (!run.Has(kRunAttributeBits[i])) continue;
    be::PutU16(p, UInt16(run.value[i]));
    p += 2;
  }
}
