// The engine's cache of 40 record images with their records-file positions and index-order
// numbers: the record list redraws neighbouring rows without reading the file, and a record
// is found by number without walking the index from its start. Without its image block the
// cache is off and every read and write goes to the file.
#pragma once
#include "platform/MacTypes.h"

// What the cache needs of the engine.
class RecordCacheHost {
 public:
  virtual ~RecordCacheHost() = default;
  // The image at a records-file position into a buffer of the image size (position -1: an
  // erased image).
  virtual OSErr ReadImage(SInt32 pos, UInt8* image) = 0;
  // An image, its stored size, at a records-file position.
  virtual OSErr WriteImage(SInt32 pos, const UInt8* image) = 0;
  // Puts the index cursor on the record with that number, without the key-missing alert;
  // its position, or -1.
  virtual SInt32 LocateNumber(SInt32 number) = 0;
  // Steps the index cursor to the next entry; its record position, or -1 at the end.
  virtual SInt32 NextIndexPosition() = 0;
  virtual SInt32 WorkPosition() = 0;
};

class CRecordCache {
 public:
  static constexpr int kSlots = 40;

  CRecordCache(RecordCacheHost& host, SInt32 imageSize) : host_(host), imageSize_(imageSize) {}
  ~CRecordCache() { Free_cache(); }
  CRecordCache(const CRecordCache&) = delete;
  CRecordCache& operator=(const CRecordCache&) = delete;

  void Init_cache();
  void Free_cache();
  bool IsEnabled() const { return images_ != nullptr; }

  int Find_cache(SInt32 pos);
  SInt32 Find_n_cache(SInt32 number);
  // The slot after the one last taken, its dirty image written first; -1 when that failed.
  int New_cache();
  int Load_cache(SInt32 pos, SInt32 number);
  // The image at pos into `image` (a buffer of the image size), through the cache when it is
  // on; from the cache only its stored bytes are copied, the rest of the buffer stays.
  OSErr Read_cache(SInt32 pos, SInt32 number, UInt8* image);
  OSErr Write_cache(SInt32 pos, SInt32 number, bool force, const UInt8* image);
  void Del_cache(SInt32 pos);  // -2: every slot
  OSErr Save_cache();
  OSErr Update_cache();
  void Correct_n_cache(SInt32 number, bool inserted);
  SInt32 Browser_cache(SInt32 first, SInt32 last);

  // The slots as they are, for the nearest-number search of the engine.
  SInt32 SlotNumber(int slot) const { return slots_[slot].number; }
  SInt32 SlotPosition(int slot) const { return slots_[slot].pos; }
  bool SlotDirty(int slot) const { return slots_[slot].dirty; }
  const UInt8* SlotImage(int slot) const { return Image(slot); }

 private:
  struct Slot {
    bool dirty = false;
    SInt32 number = -1;
    SInt32 pos = -1;  // -1: free
  };
  UInt8* Image(int slot) const {
    return reinterpret_cast<UInt8*>(images_) + size_t(slot) * size_t(imageSize_);
  }
  // Copies an image's stored bytes: all that is read of it and written from it.
  void CopyImage(UInt8* to, const UInt8* from) const;
  OSErr TakeSlot(int* slot);
  OSErr FillSlot(int slot, SInt32 pos, SInt32 number);
  void FreeSlot(int slot) { slots_[slot] = Slot{}; }
  int PreloadSlot(SInt32 first, SInt32 last, SInt32 workPos) const;

  RecordCacheHost& host_;
  SInt32 imageSize_;
  Ptr images_ = nullptr;  // kSlots images in one block
  Slot slots_[kSlots];
  int lastTaken_ = 0;
  int lastFound_ = 0;
};
