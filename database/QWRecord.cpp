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

// The fields' maximum lengths, fixed by the catalogue; looked up once, for the image checks.
const std::array<UInt8, kBaseFieldCount>& MaxLengths() {
  static const std::array<UInt8, kBaseFieldCount> lengths = [] {
    std::array<UInt8, kBaseFieldCount> l{};
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id) l[size_t(id - 1)] = UInt8(BaseFieldID2Len(id));
    return l;
  }();
  return lengths;
}

SInt32 ExpectedMemoKind(SInt32 fieldID) { return fieldID == kFieldNote ? kMemoText : kMemoPicture; }

SInt32 SumLengths(const UInt8* image) {
  SInt32 sum = 0;
  for (SInt32 i = 0; i < kBaseFieldCount; ++i) sum += image[8 + i];
  return sum;
}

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

bool IsSoundImage(const UInt8* image, size_t size) {
  if (size < size_t(kRecordHeaderSize)) return false;
  if (image[0] != kRecordMarker || be::GetU16(image + 2) != kBaseFieldCount ||
      be::GetS32(image + 4) < 0)
    return false;
  const auto& maxLengths = MaxLengths();
  for (size_t i = 0; i < maxLengths.size(); ++i)
    if (image[8 + i] > maxLengths[i]) return false;
  // The slack too: a damaged header could otherwise announce gigabytes of it.
  return BCSize(image) <= SInt64(size);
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
  if (!IsSoundImage(bytes, size)) return false;
  std::fill(itsImage.begin(), itsImage.end(), 0);
  std::memcpy(itsImage.data(), bytes, size_t(kRecordHeaderSize + SumLengths(bytes)));
  return true;
}

SInt32 CQWRecord::GetSlack() const { return be::GetS32(itsImage.data() + 4); }

void CQWRecord::SetSlack(SInt32 slack) { be::PutU32(itsImage.data() + 4, UInt32(slack)); }

SInt32 CQWRecord::GetBCSize() const { return SInt32(BCSize(itsImage.data())); }

SInt32 CQWRecord::GetPos(SInt32 fieldID) const {
  SInt32 pos = 0;
  for (SInt32 id = 1; id < fieldID && id <= kBaseFieldCount; ++id) pos += Length(id);
  return pos;
}

SInt32 CQWRecord::GetDCSize(SInt32 fieldID) const {
  SInt32 size = 0;
  for (SInt32 id = std::max<SInt32>(fieldID, 1); id <= kBaseFieldCount; ++id) size += Length(id);
  return size;
}

short CQWRecord::GetField(SInt32 fieldID, unsigned char* out) const {
  out[0] = 0;
  if (!IsField(fieldID)) return 0;
  out[0] = Length(fieldID);
  std::memcpy(out + 1, itsImage.data() + kRecordHeaderSize + GetPos(fieldID), out[0]);
  return out[0];
}

short CQWRecord::SetField(SInt32 fieldID, const unsigned char* value) {
  if (!IsField(fieldID)) return 0;
  SInt32 pos = kRecordHeaderSize + GetPos(fieldID);
  SInt32 oldLen = Length(fieldID);
  SInt32 newLen = std::min<SInt32>(value[0], GetDesc(fieldID).maxLen);
  UInt8* image = itsImage.data();
  if (newLen != oldLen || std::memcmp(image + pos, value + 1, size_t(newLen)) != 0)
    image[1] |= kRecordChanged;

  SInt32 tail = GetDCSize(fieldID) - oldLen;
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
