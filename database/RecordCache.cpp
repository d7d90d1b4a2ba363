#include "database/RecordCache.h"

#include <algorithm>
#include <cstring>

#include "database/QWRecord.h"
#include "foundation/Alerts.h"
#include "platform/Memory.h"

void CRecordCache::Init_cache() {
  Free_cache();
  for (Slot& s : slots_) s = Slot{};
  lastTaken_ = lastFound_ = 0;
  images_ = NewPtrClear(Size(kSlots) * imageSize_);
}

void CRecordCache::Free_cache() {
  if (images_) DisposePtr(images_);
  images_ = nullptr;
}

void CRecordCache::CopyImage(UInt8* to, const UInt8* from) const {
  std::memcpy(to, from, size_t(std::clamp<SInt64>(BCSize(from), kRecordHeaderSize, imageSize_)));
}

int CRecordCache::Find_cache(SInt32 pos) {
  if (!IsEnabled() || pos == -1) return -1;
  for (int i = 0; i < kSlots; ++i) {
    if (slots_[i].pos == pos) return lastFound_ = i;
  }
  return -1;
}

SInt32 CRecordCache::Find_n_cache(SInt32 number) {
  if (!IsEnabled() || number < 0) return -1;
  for (int i = 0; i < kSlots; ++i) {
    if (slots_[i].number == number) {
      lastFound_ = i;
      return slots_[i].pos;
    }
  }
  return -1;
}

OSErr CRecordCache::TakeSlot(int* slot) {
  int i = (lastTaken_ + 1) % kSlots;
  Slot& s = slots_[i];
  if (s.dirty) {
    // A changed image that cannot be written keeps its slot.
    if (OSErr err = host_.WriteImage(s.pos, Image(i))) return err;
  }
  FreeSlot(i);
  lastTaken_ = i;
  *slot = i;
  return noErr;
}

OSErr CRecordCache::FillSlot(int slot, SInt32 pos, SInt32 number) {
  if (OSErr err = host_.ReadImage(pos, Image(slot))) {
    FreeSlot(slot);
    return err;
  }
  slots_[slot] = {false, pos == -1 ? -1 : number, pos};
  return noErr;
}

int CRecordCache::New_cache() {
  int slot = -1;
  return TakeSlot(&slot) == noErr ? slot : -1;
}

int CRecordCache::Load_cache(SInt32 pos, SInt32 number) {
  int slot = -1;
  if (TakeSlot(&slot) != noErr || FillSlot(slot, pos, number) != noErr) return -1;
  return slot;
}

OSErr CRecordCache::Read_cache(SInt32 pos, SInt32 number, UInt8* image) {
  if (!IsEnabled()) return host_.ReadImage(pos, image);
  int slot = Find_cache(pos);
  if (slot >= 0) {
    if (number != -1) slots_[slot].number = number;
  } else {
    if (OSErr err = TakeSlot(&slot)) return err;
    if (OSErr err = FillSlot(slot, pos, number)) return err;
  }
  CopyImage(image, Image(slot));
  return noErr;
}

OSErr CRecordCache::Write_cache(SInt32 pos, SInt32 number, bool force, const UInt8* image) {
  if (!IsEnabled()) return host_.WriteImage(pos, image);
  int slot = Find_cache(pos);
  if (slot < 0) {
    if (OSErr err = host_.WriteImage(pos, image)) return err;
    if (image[1] & kRecordDeleted) return noErr;
    if (OSErr err = TakeSlot(&slot)) return err;
    CopyImage(Image(slot), image);
    slots_[slot].pos = pos;
  } else {
    CopyImage(Image(slot), image);
    slots_[slot].dirty = true;
    if (force) {
      if (OSErr err = host_.WriteImage(pos, image)) return err;
      slots_[slot].dirty = false;
    }
  }
  slots_[slot].number = number;
  return noErr;
}

void CRecordCache::Del_cache(SInt32 pos) {
  if (!IsEnabled()) return;
  if (pos == -2) {
    for (int i = 0; i < kSlots; ++i) FreeSlot(i);
  } else if (int slot = Find_cache(pos); slot >= 0) {
    FreeSlot(slot);
  }
}

OSErr CRecordCache::Save_cache() {
  if (!IsEnabled()) return noErr;
  OSErr first = noErr;
  for (int i = 0; i < kSlots; ++i) {
    if (!slots_[i].dirty) continue;
    OSErr err = host_.WriteImage(slots_[i].pos, Image(i));
    if (err == noErr)
      slots_[i].dirty = false;
    else if (first == noErr)
      first = err;
  }
  return first;
}

OSErr CRecordCache::Update_cache() {
  if (!IsEnabled()) return noErr;
  OSErr first = noErr;
  for (int i = 0; i < kSlots; ++i) {
    if (slots_[i].pos == -1) continue;
    OSErr err = FillSlot(i, slots_[i].pos, slots_[i].number);
    if (err != noErr && first == noErr) first = err;
  }
  return first;
}

void CRecordCache::Correct_n_cache(SInt32 number, bool inserted) {
  for (Slot& s : slots_) {
    if (s.number == -1) continue;
    if (number == -1)
      s.number = -1;
    else if (inserted && s.number >= number)
      ++s.number;
    else if (!inserted && s.number == number)
      s.number = -1;
    else if (!inserted && s.number > number)
      --s.number;
  }
}

int CRecordCache::PreloadSlot(SInt32 first, SInt32 last, SInt32 workPos) const {
  int slot = lastTaken_;
  for (int skips = 0; skips <= kSlots; ++skips) {
    slot = (slot + 1) % kSlots;
    const Slot& s = slots_[slot];
    bool keep = (s.pos != -1 && s.pos == workPos) || (s.number >= first && s.number <= last);
    if (!keep) return slot;
  }
  return -1;
}

SInt32 CRecordCache::Browser_cache(SInt32 first, SInt32 last) {
  if (last < first) return -1;
  SetAutoWatchCursor();
  SInt32 firstPos = host_.LocateNumber(first);
  if (firstPos != -1 && IsEnabled()) {
    SInt32 workPos = host_.WorkPosition();
    SInt32 pos = firstPos;
    for (SInt32 number = first; number <= last && pos != -1; ++number) {
      if (Find_cache(pos) < 0) {
        int slot = PreloadSlot(first, last, workPos);
        if (slot < 0) break;
        Slot& s = slots_[slot];
        if (s.dirty && host_.WriteImage(s.pos, Image(slot)) != noErr) break;
        if (FillSlot(slot, pos, number) != noErr) break;
        lastTaken_ = slot;
      }
      pos = host_.NextIndexPosition();
    }
  }
  SetArrowCursor();
  return firstPos;
}
