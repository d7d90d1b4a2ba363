// One address record as the flat byte image it has in memory and in the records file: a 36-byte
// header (marker, flags, field count, slack, 28 field lengths), the fields' bytes in id order,
// then the slack bytes and one trailing byte. Field values are reached only through this class.
#pragma once
#include <vector>

#include "database/FieldCatalogue.h"
#include "platform/MacTypes.h"

class Z_CFileMemo;

constexpr UInt8 kRecordMarker = 0xFC;
constexpr SInt32 kRecordHeaderSize = 36;  // `DSC`
constexpr SInt32 kRecordMinSize = kRecordHeaderSize + 1;  // header and trailing byte

// Flag byte of the header.
enum : UInt8 {
  kRecordDeleted = 0x80,
  kRecordEmpty = 0x40,    // never filled in
  kRecordChanged = 0x20,  // since it was read
  kRecordGrown = 0x10,    // beyond its slack
};

// What a field holds.
enum : UInt8 {
  kFieldKindText = 1,
  kFieldKindDate = 2,        // packed YYYYMMDD
  kFieldKindCategories = 3,  // the 14 category bits as decimal text
  kFieldKindMemo = 4,        // the memo block's file position as decimal text
};

// Date format under which dates are exchanged as stored, without conversion.
constexpr SInt32 kDateAsStored = 3;
// getMemo's kind when the linked block is of the wrong kind for the field.
constexpr SInt32 kMemoWrongKind = 100;
constexpr short kCategoryBits = 14;

// setFieldValue's length argument, when not a byte count.
enum : SInt32 {
  kValueCString = -1,
  kValueNumber = -2,  // points to a 32-bit number
  kValueHandle = -3,
};

struct TFieldDesc {
  UInt8 kind;
  UInt8 reserved;
  UInt8 maxLen;
};

// Stored size of a raw image from its header: 37 + the field lengths + the slack.
SInt64 BCSize(const UInt8* image);
// Empties a raw image: zeroes its first 38 bytes and writes a fresh header.
void Erase(UInt8* image);
// The sum of the field lengths when `size` bytes hold a sound header (marker, field count,
// slack not negative, no length over its field's maximum) and the whole image it announces
// (field bytes, slack and trailing byte); -1 otherwise.
SInt32 SoundFieldBytes(const UInt8* image, size_t size);
// The sum of an image's field lengths.
SInt32 FieldBytesTotal(const UInt8* image);
// A field's bytes in an image (fieldID 1 to 28), and their count.
const UInt8* FieldBytes(const UInt8* image, SInt32 fieldID, SInt32* length);
bool IsSoundImage(const UInt8* image, size_t size);

class CQWRecord {
 public:
  CQWRecord();
  CQWRecord(const CQWRecord&) = delete;
  CQWRecord& operator=(const CQWRecord& other);  // copies the image only

  void SetMemoFile(Z_CFileMemo* memo) { itsMemo = memo; }
  void SetDateFormat(SInt32 format) { itsDateFormat = format; }
  SInt32 GetDateFormat() const { return itsDateFormat; }

  void Erase();
  // The raw image (the buffer's size: every field at its maximum).
  const UInt8* GetImage() const { return itsImage.data(); }
  SInt32 GetBufferSize() const { return SInt32(itsImage.size()); }

  // The image as stored (GetBCSize bytes, slack and trailing bytes zero), and back: LoadImage
  // refuses, changing nothing, bytes that are no sound image.
  void StoreImage(std::vector<UInt8>* out) const;
  bool LoadImage(const UInt8* bytes, size_t size);

  UInt8 GetFlags() const { return itsImage[1]; }
  void SetFlags(UInt8 flags) { itsImage[1] = flags; }
  SInt32 GetSlack() const;
  void SetSlack(SInt32 slack);
  SInt32 GetBCSize() const;
  SInt32 GetPos(SInt32 fieldID) const;
  SInt32 GetDCSize(SInt32 fieldID) const;
  const TFieldDesc& GetDesc(SInt32 fieldID) const { return itsDesc[fieldID - 1]; }

  short GetField(SInt32 fieldID, unsigned char* out) const;
  // The stored length, or 1 when the record outgrew its slack.
  short SetField(SInt32 fieldID, const unsigned char* value);
  SInt32 GetProp() const;
  void SetProp(SInt32 bits);

  SInt32 getMemoFPos(SInt32 fieldID) const;
  void setMemoFPos(SInt32 fieldID, SInt32 pos);
  Handle getMemo(SInt32 fieldID, SInt32* kind, OSType* type);
  void setMemo(SInt32 fieldID, Handle data, SInt32 kind, OSType type);
  void clearMemo(SInt32 fieldID, bool free);
  void clearAllMemo(bool free);
  SInt32 getMemoSize(SInt32 fieldID);
  SInt32 getFCSize(SInt32 fieldID);

  // The value for display or export as a new block (null for a memo field without a memo).
  Handle getFieldValue(SInt32 fieldID, SInt32* length, bool blank);
  void setFieldValue(SInt32 fieldID, const void* value, SInt32 length, SInt32 kind, OSType type);

 private:
  static bool IsField(SInt32 fieldID) { return fieldID >= 1 && fieldID <= kBaseFieldCount; }
  UInt8 Length(SInt32 fieldID) const { return itsImage[8 + fieldID - 1]; }
  bool IsMemo(SInt32 fieldID) const {
    return IsField(fieldID) && GetDesc(fieldID).kind == kFieldKindMemo;
  }
  SInt32 FieldNumber(SInt32 fieldID) const;
  void SetFieldText(SInt32 fieldID, const void* text, size_t length);
  void SetNumber(SInt32 fieldID, SInt32 number);

  Z_CFileMemo* itsMemo = nullptr;
  SInt32 itsDateFormat = 0;
  TFieldDesc itsDesc[kBaseFieldCount];
  std::vector<UInt8> itsImage;  // sized for every field at its maximum
};
