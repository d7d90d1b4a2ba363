#include "database/MergeValues.h"

#include <algorithm>
#include <cstring>

#include "database/FieldCatalogue.h"
#include "database/PreferenceResources.h"
#include "database/QWBase.h"
#include "foundation/Dates.h"
#include "foundation/Numbers.h"
#include "foundation/PStrings.h"
#include "platform/Memory.h"

namespace {

constexpr ResType kPreviewType = FourCC("STR ");
constexpr unsigned char kPreviewName[] = "\x07Preview";
constexpr unsigned char kUnknownValue[] = "\x05[???]";

bool IsCatalogueField(long id) { return id >= 1 && id <= kBaseFieldCount; }

const unsigned char* Sample(SInt32 id) { return getBaseFieldAttr(id)->sample; }

void SetText(unsigned char* out, const char* text) {
  out[0] = UInt8(std::strlen(text));
  std::memcpy(out + 1, text, out[0]);
}

Handle BlockOf(const unsigned char* text) {
  Handle h = NewHandle(text[0]);
  if (h && text[0]) std::memcpy(*h, text + 1, text[0]);
  return h;
}

bool IsDigitChar(unsigned char c) { return c >= '0' && c <= '9'; }

// Start and end (exclusive) of the word at or after `from`; false when there is none.
bool WordAt(const unsigned char* text, short from, short* start, short* end) {
  if (from < 1 || from > text[0]) return false;
  *start = SeekChr(text, from, ' ', kSkipChar);
  if (*start < 1) return false;
  *end = SeekChr(text, *start, ' ', kFindChar);
  return true;
}

}  // namespace

void FindLast2Num(const unsigned char* street, const unsigned char* city, unsigned char* out) {
  SetText(out, "99");
  if (SeekStr(city,
              reinterpret_cast<const unsigned char*>("\x03"
                                                     "APO"),
              true) > 0 ||
      SeekStr(city,
              reinterpret_cast<const unsigned char*>("\x03"
                                                     "FPO"),
              true) > 0)
    return;
  short start = 0, end = 0, second = 0, secondEnd = 0;
  if (!WordAt(street, 1, &start, &end)) return;
  bool hasSecond = WordAt(street, end, &second, &secondEnd);
  if (!hasSecond) return;
  unsigned char first = street[start];
  if (!IsDigitChar(first) && first != '-' && first != '.') {
    short box = SeekStr(street, reinterpret_cast<const unsigned char*>("\x04 BOX"), false);
    if (box < 0 || !WordAt(street, short(box + 4), &start, &end)) return;
    hasSecond = WordAt(street, end, &second, &secondEnd);
  }
  if (hasSecond && IsDigit(street, start, end, 4) && IsDigit(street, second, secondEnd, 0)) {
    start = second;
    end = secondEnd;
  }
  for (short i = start; i < end; ++i)
    if (street[i] == '/') return;
  int taken = 0;
  for (short i = short(end - 1); i >= start && taken < 2; --i) {
    unsigned char c = street[i];
    if (c == '-' || c == '.') break;
    if (IsDigitChar(c)) {
      out[2 - taken] = c;
      ++taken;
    } else if (taken > 0) {
      break;
    }
  }
  if (taken == 1) out[1] = '0';
}

void GetDeliveryPoint(const CQWRecord* work, unsigned char* out) {
  if (work) {
    work->GetField(kFieldDeliveryPoint, out);
    DeleteLastSpace(out);
    return;
  }
  FindLast2Num(Sample(kFieldStreet), Sample(kFieldCity), out);
}

void GetPostnet(const CQWRecord* work, unsigned char* out) {
  Str255 zip, digits;
  if (work)
    work->GetField(kFieldZipCode, zip);
  else
    CopyPString(zip, Sample(kFieldZipCode));
  GetOnlyNumeric(zip, digits, 11);
  if (digits[0] == 5 || digits[0] == 11) {
    CopyPString(out, digits);
    return;
  }
  GetOnlyNumeric(zip, digits, 9);
  out[0] = 0;
  if (digits[0] != 9) return;
  Str255 point;
  GetDeliveryPoint(work, point);
  CopyPString(out, digits);
  ConcatPString(out, point);
}

bool GetRecordField(CQWRecord& work, short fieldID, unsigned char skipEmpty, unsigned char* out) {
  out[0] = 0;
  if (skipEmpty && (work.GetFlags() & kRecordEmpty)) return false;
  if (IsCatalogueField(fieldID)) work.GetField(fieldID, out);
  if (fieldID == kFieldPostnet) GetPostnet(&work, out);
  if (fieldID == kFieldDate && out[0]) {
    Str255 shown;
    if (PDateToStringDate(out, shown, SInt8(work.GetDateFormat()))) CopyPString(out, shown);
  }
  DeleteLastSpace(out);
  return IsCatalogueField(fieldID) || fieldID == kFieldPostnet;
}

bool GetBaseField(CQWBase* base, short fieldID, unsigned char skipEmpty, unsigned char* out) {
  out[0] = 0;
  return base && GetRecordField(base->Work(), fieldID, skipEmpty, out);
}

Handle GetRecordHandleField(CQWRecord& work, long fieldID, unsigned char skipEmpty) {
  if (skipEmpty && (work.GetFlags() & kRecordEmpty)) return nullptr;
  if (fieldID == kFieldPostnet) {
    Str255 digits;
    GetPostnet(&work, digits);
    return BlockOf(digits);
  }
  if (!IsCatalogueField(fieldID)) return nullptr;
  SInt32 length = 0;
  return work.getFieldValue(SInt32(fieldID), &length, false);
}

Handle GetBaseHandleField(CQWBase* base, long fieldID, unsigned char skipEmpty) {
  return base ? GetRecordHandleField(base->Work(), fieldID, skipEmpty) : nullptr;
}

void BaseFieldID2Preview(long fieldID, long store, unsigned char* text) {
  if (store) {
    if (IsCatalogueField(fieldID)) CopyPString(getBaseFieldAttr(SInt32(fieldID))->sample, text);
    return;
  }
  CopyPString(text, kUnknownValue);
  if (IsCatalogueField(fieldID)) CopyPString(text, Sample(SInt32(fieldID)));
  if (fieldID == kFieldDeliveryPoint) GetDeliveryPoint(nullptr, text);
  if (fieldID == kFieldPostnet) GetPostnet(nullptr, text);
  DeleteLastSpace(text);
}

Handle GetPreviewHandleField(long fieldID) {
  Str255 value;
  BaseFieldID2Preview(fieldID, 0, value);
  return value[0] ? BlockOf(value) : nullptr;
}

short InitPreview(short first, short store) {
  PreferenceResources* prefs = GetPreferenceResources();
  if (!prefs) return store ? short(resFNotFound) : 0;
  OSErr result = noErr;
  SInt32 count = getCountBaseFields(kViewEntry);
  for (SInt32 position = 1; position <= count; ++position) {
    SInt16 id = SInt16(first + position - 1);
    TBaseFieldAttr* attr = getBaseFieldAttr(position);
    Handle h = prefs->GetResourceFromPref(kPreviewType, id);
    if (!h) {
      h = NewHandleClear(1);
      if (!h) continue;
      prefs->SetResourceToPref(h, kPreviewType, id, kPreviewName);
    }
    if (store) {
      SetHandleSize(h, Size(attr->sample[0]) + 1);
      if (MemError() == noErr) {
        std::memcpy(*h, attr->sample, size_t(attr->sample[0]) + 1);
        result = prefs->SetResourceToPref(h, kPreviewType, id, kPreviewName);
      } else {
        result = MemError();
      }
    } else {
      // A stored text longer than its block is cut to the bytes there are.
      Size size = GetHandleSize(h);
      Str255 value;
      value[0] = size > 0 ? UInt8(std::min<Size>(UInt8((*h)[0]), size - 1)) : 0;
      value[0] = UInt8(std::min<SInt32>(value[0], attr->maxLen));
      if (value[0]) std::memcpy(value + 1, *h + 1, value[0]);
      DeleteLastSpace(value);
      CopyPString(attr->sample, value);
    }
    DisposeHandle(h);
  }
  return store ? short(result) : 0;
}
