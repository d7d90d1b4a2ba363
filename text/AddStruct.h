// One style run of a paragraph: a character range with the attributes it overrides, or a merge
// field or page-number field anchored on its first character. In a paragraph block a run is
// stored as a 12-byte big-endian head (u16 first, u16 end, s16 field id, s16 field shown
// length, s16 page-number format, u16 mask) and one s16 per attribute bit of the mask, in the
// fixed order of kRunAttributeBits; ReadAddStruct and WriteAddStruct move it field by field.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/MacTypes.h"

enum : UInt16 {
  kRunSuperSub = 0x200,
  kRunSmallCaps = 0x100,
  kRunFont = 0x80,
  kRunSize = 0x40,
  kRunFace = 0x20,
  kRunColor = 0x10,
  kRunShade = 0x08,
  kRunKerning = 0x04,
  kRunTracking = 0x02,
  kRunBaseline = 0x01,
  kRunEffect1 = 0x2000,
  kRunEffect2 = 0x1000,
  kRunMergeField = 0x800,
  kRunPageNumber = 0x400,
  kRunKnownBits = 0x3FFF,
};

// The attribute bits in the order their values follow the head; the twelve values of a
// sheet's character part (TChars) come in the same order.
constexpr std::array<UInt16, 12> kRunAttributeBits = {
    kRunSuperSub, kRunSmallCaps, kRunFont,     kRunSize,     kRunFace,    kRunColor,
    kRunShade,    kRunKerning,   kRunTracking, kRunBaseline, kRunEffect1, kRunEffect2};

// A face value that asks for its bits to be set rather than toggled.
constexpr SInt16 kFaceSetBits = 0x4000;
// A face value that asks for its bits to be removed; it never adds a bit.
constexpr SInt16 kFaceClearBits = 0x2000;

constexpr UInt16 kRunHeadSize = 12;

// The number of attribute values a mask carries (the field bits keep theirs in the head).
SInt16 GetNumbInByte(SInt16 mask);

struct AddStruct {
  UInt16 first = 0;
  UInt16 end = 0;  // exclusive
  SInt16 fieldID = -1;
  SInt16 fieldLength = -1;  // characters of the field's text, from `first` on
  SInt16 pageFormat = -1;
  UInt16 mask = 0;
  // By attribute, in the order of kRunAttributeBits; only the slots whose bit is in the mask
  // mean anything.
  std::array<SInt16, 12> value{};

  bool Has(UInt16 bit) const { return (mask & bit) != 0; }
  SInt16 Get(UInt16 bit) const;
  void Set(UInt16 bit, SInt16 v);
  UInt16 StoredLength() const { return UInt16(kRunHeadSize + 2 * GetNumbInByte(SInt16(mask))); }

  // An attribute request: `values` holds one value per attribute bit of the mask in order;
  // for a merge-field request the field id and shown length, for a page-number request the
  // format. Bits the runs do not know are dropped.
  static AddStruct FromRequest(SInt16 mask, const SInt16* values);
  // The packed values of the attribute bits, as a request carries them; returns their count.
  SInt16 PackValues(SInt16* values) const;
};

// Reads the run stored at `image`; false when its head or values do not fit in `available`
// bytes. Writes StoredLength() bytes.
bool ReadAddStruct(const uint8_t* image, size_t available, AddStruct& run);
void WriteAddStruct(uint8_t* image, const AddStruct& run);
