#include "database/QWRecord.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "database/MemoFile.h"
#include "foundation/Dates.h"
#include "foundation/Numbers.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"

namespace {

constexpr SInt32 kMaxValue = 255;

UInt8 KindOf(SInt32 fieldID) {
  switch (fieldID) {
    case kFieldDate: return kFieldKindDate;
    case kFieldNote:
    case kFieldImage: return kFieldKindMemo;
    case kFieldCategories: return kFieldKindCategories;
    default: return kFieldKindText;
  }
}

// The header's 28 length bytes as two 16-byte vectors, the first holding lengths 1 to 16, the
// second lengths 13 to 28 (both loaded straight from the header, overlapping by four): every
// image check and size looks at all of them, and in this form takes a few vector and word
// steps instead of a loop of 28.
using Lanes = UInt8 __attribute__((vector_size(16)));
static_assert(kBaseFieldCount > 16 && kBaseFieldCount <= 32);
constexpr int kOverlap = 32 - kBaseFieldCount;
struct Lengths {
  Lanes first, last;
};

Lengths LengthsOf(const UInt8* image) {
  Lengths l;
  std::memcpy(&l.first, image + 8, 16);
  std::memcpy(&l.last, image + 8 + kBaseFieldCount - 16, 16);
  return l;
}

// Fixed by the catalogue; looked up once.
const Lengths& MaxLengths() {
  static const Lengths lengths = [] {
    UInt8 image[8 + kBaseFieldCount];
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id) image[8 + id - 1] = UInt8(BaseFieldID2Len(id));
    return LengthsOf(image);
  }();
  return lengths;
}

bool AnyOver(const Lengths& l, const Lengths& max) {
  Lanes over = (l.first > max.first) | (l.last > max.last);
  UInt64 words[2];
  std::memcpy(words, &over, sizeof words);
  return (words[0] | words[1]) != 0;
}

constexpr Lanes kIndex = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

SInt32 Sum(const Lengths& l) {
  // The lanes the two vectors share count once.
  Lanes last = l.last & Lanes(kIndex >= kOverlap);
  UInt64 words[4];
  std::memcpy(words, &l.first, 16);
  std::memcpy(words + 2, &last, 16);
  // Byte pairs into 16-bit lanes, the lanes of all four words added, then the four lanes.
  constexpr UInt64 kPairs = 0x00FF00FF00FF00FFull;
  UInt64 lanes = 0;
  for (UInt64 w : words) lanes += (w & kPairs) + ((w >> 8) & kPairs);
  return SInt32((lanes * 0x0001000100010001ull) >> 48);
}

SInt32 ExpectedMemoKind(SInt32 fieldID) { return fieldID == kFieldNote ? kMemoText : kMemoPicture; }

SInt32 SumLengths(const UInt8* image) { return Sum(LengthsOf(image)); }

void WriteHeader(UInt8* image) {
  image[0] = kRecordMarker;
  image[1] = kRecordEmpty;
  be::PutU16(image + 2, UInt16(kBaseFieldCount));
}

Handle HandleOf(const void* bytes, size_t n) {
  Handle h = NewHandle(Size(n));
  if (h && n) std::memcpy(*h, bytes, n);
  return h;
}

}  // namespace

SInt64 BCSize(const UInt8* image) { return 37 + SInt64(SumLengths(image)) + be::GetS32(image + 4); }

void Erase(UInt8* image) {
  std::memset(image, 0, 38);
  WriteHeader(image);
}

SInt32 SoundFieldBytes(const UInt8* image, size_t size) {
  if (size < size_t(kRecordHeaderSize)) return -1;
  if (image[0] != kRecordMarker || be::GetU16(image + 2) != kBaseFieldCount ||
      be::GetS32(image + 4) < 0)
    return -1;
  Lengths lengths = LengthsOf(image);
  if (AnyOver(lengths, MaxLengths())) return -1;
  SInt32 sum = Sum(lengths);
  // The slack too: a damaged header could otherwise announce gigabytes of it.
  return kRecordHeaderSize + 1 + SInt64(sum) + be::GetS32(image + 4) > SInt64(size) ? -1 : sum;
}

bool IsSoundImage(const UInt8* image, size_t size) { return SoundFieldBytes(image, size) >= 0; }

SInt32 FieldBytesTotal(const UInt8* image) { return SumLengths(image); }

const UInt8* FieldBytes(const UInt8* image, SInt32 fieldID, SInt32* length) {
  // The lengths of the fields before it: lane i holds field i + 1 in the first vector and
  // field i + 1 + (count - 16) in the last.
  Lengths before = LengthsOf(image);
  before.first &= Lanes(kIndex < UInt8(fieldID - 1));
  before.last &= Lanes(kIndex + UInt8(kBaseFieldCount - 16) < UInt8(fieldID - 1));
  *length = image[8 + fieldID - 1];
  return image + kRecordHeaderSize + Sum(before);
}

CQWRecord::CQWRecord() {
  SInt32 bufferSize = 37;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    itsDesc[id - 1] = {KindOf(id), 0, UInt8(BaseFieldID2Len(id))};
    bufferSize += itsDesc[id - 1].maxLen;
  }
  itsImage.assign(size_t(bufferSize), 0);
  Erase();
}

CQWRecord& CQWRecord::operator=(const CQWRecord& other) {
  itsImage = other.itsImage;
  return *this;
}

void CQWRecord::Erase() {
  std::fill(itsImage.begin(), itsImage.end(), 0);
  WriteHeader(itsImage.data());
}

void CQWRecord::StoreImage(std::vector<UInt8>* out) const {
  be::Writer w(*out);
  w.U8(itsImage[0]);
  w.U8(itsImage[1]);
  w.U16(be::GetU16(itsImage.data() + 2));
  w.S32(GetSlack());
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) w.U8(Length(id));
  w.Bytes(itsImage.data() + kRecordHeaderSize, size_t(SumLengths(itsImage.data())));
  w.Zeros(size_t(GetSlack()) + 1);
}

bool CQWRecord::LoadImage(const UInt8* bytes, size_t size) {
  SInt32 fields = SoundFieldBytes(bytes, size);
  if (fields < 0) return false;
  size_t used = size_t(kRecordHeaderSize + fields);
  std::memcpy(itsImage.data(), bytes, used);
  std::memset(itsImage.data() + used, 0, itsImage.size() - used);
  return true;
}

SInt32 CQWRecord::GetSlack() const { return be::GetS32(itsImage.data() + 4); }

void CQWRecord::SetSlack(SInt32 slack) { be::PutU32(itsImage.data() + 4, UInt32(slack)); }

SInt32 CQWRecord::GetBCSize() const { return SInt32(BCSize(itsImage.data())); }

SInt32 CQWRecord::GetPos(SInt32 fieldID) const {
  const UInt8* image = itsImage.data();
  if (fieldID > kBaseFieldCount) return SumLengths(image);  // behind the last field
  if (fieldID <= 1) return 0;
  SInt32 length = 0;
  return SInt32(FieldBytes(image, fieldID, &length) - image) - kRecordHeaderSize;
}

SInt32 CQWRecord::GetDCSize(SInt32 fieldID) const {
  return SumLengths(itsImage.data()) - GetPos(std::max<SInt32>(fieldID, 1));
}

short CQWRecord::GetField(SInt32 fieldID, unsigned char* out) const {
  out[0] = 0;
  if (!IsField(fieldID)) return 0;
  SInt32 length = 0;
  const UInt8* bytes = FieldBytes(itsImage.data(), fieldID, &length);
  out[0] = UInt8(length);
  std::memcpy(out + 1, bytes, size_t(length));
  return out[0];
}

short CQWRecord::SetField(SInt32 fieldID, const unsigned char* value) {
  if (!IsField(fieldID)) return 0;
  UInt8* image = itsImage.data();
  SInt32 oldLen = 0;
  SInt32 pos = SInt32(FieldBytes(image, fieldID, &oldLen) - image);
  SInt32 newLen = std::min<SInt32>(value[0], GetDesc(fieldID).maxLen);
  if (newLen != oldLen || std::memcmp(image + pos, value + 1, size_t(newLen)) != 0)
    image[1] |= kRecordChanged;

  SInt32 tail = kRecordHeaderSize + SumLengths(image) - pos - oldLen;
  std::memmove(image + pos + newLen, image + pos + oldLen, size_t(tail));
  std::memcpy(image + pos, value + 1, size_t(newLen));
  image[8 + fieldID - 1] = UInt8(newLen);

  SInt32 slack = GetSlack() - (newLen - oldLen);
  if (slack < 0) {
    SetSlack(0);
    image[1] |= kRecordGrown;
    return 1;
  }
  SetSlack(slack);
  return short(newLen);
}

void CQWRecord::SetFieldText(SInt32 fieldID, const void* text, size_t length) {
  Str255 value;
  value[0] = UInt8(std::min<size_t>(length, kMaxValue));
  if (value[0]) std::memcpy(value + 1, text, value[0]);
  SetField(fieldID, value);
}

void CQWRecord::SetNumber(SInt32 fieldID, SInt32 number) {
  char text[16];
  int n = std::snprintf(text, sizeof text, "%d", int(number));
  SetFieldText(fieldID, text, size_t(n));
}

// The decimal number a field holds; 0 when it is empty.
SInt32 CQWRecord::FieldNumber(SInt32 fieldID) const {
  Str255 value;
  GetField(fieldID, value);
  char text[256];
  std::memcpy(text, value + 1, value[0]);
  text[value[0]] = 0;
  long number = std::strtol(text, nullptr, 10);
  return SInt32(std::clamp<long>(number, INT32_MIN, INT32_MAX));
}

SInt32 CQWRecord::GetProp() const { return FieldNumber(kFieldCategories); }

void CQWRecord::SetProp(SInt32 bits) { SetNumber(kFieldCategories, bits); }

// --- Memo links ---

SInt32 CQWRecord::getMemoFPos(SInt32 fieldID) const {
  return IsMemo(fieldID) ? FieldNumber(fieldID) : 0;
}

void CQWRecord::setMemoFPos(SInt32 fieldID, SInt32 pos) {
  if (!IsMemo(fieldID)) return;
  if (pos == 0 && Length(fieldID) == 0) return;
  SetNumber(fieldID, pos);
}

Handle CQWRecord::getMemo(SInt32 fieldID, SInt32* kind, OSType* type) {
  SInt32 memoKind = 0;
  OSType memoType = 0;
  SInt32 link = getMemoFPos(fieldID);
  Handle h = (link && itsMemo) ? itsMemo->getMemoH(link, &memoKind, &memoType) : nullptr;
  if (h && memoKind != ExpectedMemoKind(fieldID)) {
    DisposeHandle(h);
    h = nullptr;
    setMemoFPos(fieldID, 0);
    memoKind = kMemoWrongKind;
  }
  if (kind) *kind = h || memoKind == kMemoWrongKind ? memoKind : 0;
  if (type) *type = h ? memoType : 0;
  return h;
}

void CQWRecord::setMemo(SInt32 fieldID, Handle data, SInt32 kind, OSType type) {
  if (!IsMemo(fieldID)) return;
  SInt32 link = getMemoFPos(fieldID);
  if (!data) {
    if (link && itsMemo) itsMemo->delMemo(link);
    setMemoFPos(fieldID, 0);
    return;
  }
  SInt32 pos = (link && itsMemo) ? itsMemo->changeMemoH(link, data, kind, type) : 0;
  if (pos == 0 && itsMemo) pos = itsMemo->addMemoH(data, kind, type);
  setMemoFPos(fieldID, pos);
}

void CQWRecord::clearMemo(SInt32 fieldID, bool free) {
  SInt32 link = getMemoFPos(fieldID);
  if (free && link && itsMemo) itsMemo->delMemo(link);
  setMemoFPos(fieldID, 0);
}

void CQWRecord::clearAllMemo(bool free) {
  clearMemo(kFieldImage, free);
  clearMemo(kFieldNote, free);
}

SInt32 CQWRecord::getMemoSize(SInt32 fieldID) {
  SInt32 link = getMemoFPos(fieldID);
  return (link && itsMemo) ? itsMemo->getMemo(link, nullptr, nullptr, nullptr) : 0;
}

SInt32 CQWRecord::getFCSize(SInt32 fieldID) {
  if (!IsField(fieldID)) return 0;
  return IsMemo(fieldID) ? getMemoSize(fieldID) : Length(fieldID);
}

// --- Values ---

Handle CQWRecord::getFieldValue(SInt32 fieldID, SInt32* length, bool blank) {
  *length = 0;
  if (!IsField(fieldID)) return nullptr;
  Handle h = nullptr;
  bool picture = false;
  Str255 value;
  switch (GetDesc(fieldID).kind) {
    case kFieldKindMemo: {
      SInt32 kind = 0;
      h = getMemo(fieldID, &kind, nullptr);
      picture = kind == kMemoPicture;
      break;
    }
    case kFieldKindCategories:
      Bits2StringBits(GetProp(), kCategoryBits, true, value);
      h = HandleOf(value + 1, value[0]);
      break;
    case kFieldKindDate: {
      GetField(fieldID, value);
      char date[256];
      std::memcpy(date, value + 1, value[0]);
      date[value[0]] = 0;
      if (itsDateFormat != kDateAsStored) DateToCDate(date, SInt8(itsDateFormat));
      h = HandleOf(date, std::strlen(date));
      break;
    }
    default:
      GetField(fieldID, value);
      h = HandleOf(value + 1, value[0]);
      break;
  }
  if (!h) return nullptr;
  *length = GetHandleSize(h);
  if (blank && !picture)
    std::replace_if(
        *h, *h + *length, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return h;
}

void CQWRecord::setFieldValue(SInt32 fieldID, const void* value, SInt32 length, SInt32 kind,
                              OSType type) {
  if (!IsField(fieldID)) return;
  UInt8 fieldKind = GetDesc(fieldID).kind;
  if (fieldKind == kFieldKindCategories && length == kValueNumber) {
    SetProp(value ? *static_cast<const SInt32*>(value) : 0);
    return;
  }

  const void* bytes = value;
  size_t count = 0;
  char number[16];
  if (length == kValueHandle) {
    Handle h = static_cast<Handle>(const_cast<void*>(value));
    if (fieldKind == kFieldKindMemo) {
      setMemo(fieldID, h && GetHandleSize(h) > 0 ? h : nullptr, kind, type);
      return;
    }
    bytes = h ? *h : nullptr;
    count = h ? size_t(GetHandleSize(h)) : 0;
  } else if (length == kValueNumber) {
    int n = std::snprintf(number, sizeof number, "%d",
                          value ? int(*static_cast<const SInt32*>(value)) : 0);
    bytes = number;
    count = size_t(n);
  } else if (length == kValueCString) {
    count = value ? std::strlen(static_cast<const char*>(value)) : 0;
  } else if (length > 0) {
    count = value ? size_t(length) : 0;
  }

  if (fieldKind == kFieldKindMemo) {
    Handle copy = count ? HandleOf(bytes, count) : nullptr;
    if (count && !copy) return;  // out of memory: keep the memo rather than clear it
    setMemo(fieldID, copy, kind, type);
    if (copy) DisposeHandle(copy);
    return;
  }

  count = std::min<size_t>(count, kMaxValue);
  Str255 text;
  text[0] = UInt8(count);
  if (count) std::memcpy(text + 1, bytes, count);
  if (fieldKind == kFieldKindCategories) {
    SInt32 bits = 0;
    StringBits2Bits(text, kCategoryBits, true, &bits);
    SetProp(bits);
  } else if (fieldKind == kFieldKindDate && itsDateFormat != kDateAsStored) {
    char date[256];
    std::memcpy(date, text + 1, count);
    date[count] = 0;
    CDateToDate(date, SInt8(itsDateFormat));
    SetFieldText(fieldID, date, std::strlen(date));
  } else {
    SetField(fieldID, text);
  }
}
