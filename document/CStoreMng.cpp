/*
 * Parks an entry's data in the swap file and fetches it back, or moves it to and from a document
 * stream. The calls work on the entry in itsTM, whose flags say whether the data is in memory, has
 * a swap block and differs from it. SaveTmp settles the block first and then has SaveTmpData write
 * it, while LoadTmp has LoadTmpData fill a handle that PrepareHandle sizes from the entry. SaveTmp
 * leaves the data in memory, so releasing it is a separate step.
 */
#include "document/CStoreMng.h"

#include "document/CTFileMng.h"
#include "foundation/Alerts.h"
#include "platform/Files.h"
#include "platform/Memory.h"

namespace {

// Bytes left in an open stream after its mark; -1 when the stream cannot tell.
SInt32 BytesLeft(SInt16 refNum) {
  SInt32 pos = 0, eof = 0;
  if (GetFPos(refNum, &pos) != noErr || GetEOF(refNum, &eof) != noErr || pos > eof) return -1;
  return eof - pos;
}

void DisposeData(TMem& entry) {
  itemdata::Forget(entry.data);
  DisposeHandle(entry.data);
  entry.data = nullptr;
}

}  // namespace

SInt32 CStoreMng::GetNewSizeTM() { return itsTM->data ? GetHandleSize(itsTM->data) : 0; }

SInt32 CStoreMng::GetOldSizeTM() { return itsTM->size; }

SInt32 CStoreMng::GetUsedSizeTM() { return GetNewSizeTM(); }

short CStoreMng::PrepareHandle() {
  if (itsTM->size < 0) return 1;
  if (!itsTM->data) return ZorNewHandle(&itsTM->data, itsTM->size, true) == 0 ? 0 : 1;
  SetHandleSize(itsTM->data, itsTM->size);
  return MemError() == noErr ? 0 : 1;
}

short CStoreMng::SaveTmp() {
  if (!itsFileMng) return kNoSwapFile;
  if (!itsFileMng->IsActive()) return kSwapNotReady;
  UInt8& flags = itsTM->flags;
  // Nothing needs writing when the data is out of memory, or when the block already holds the same
  // bytes.
  if (!(flags & kTMInMemory) || ((flags & kTMHasSwap) && !(flags & kTMChanged))) return 0;

  const SInt32 newSize = GetNewSizeTM();
  const SInt32 oldSize = GetOldSizeTM();
  if (!(flags & kTMHasSwap)) {
    flags |= kTMChanged | kTMHasSwap;
    // A full disk gives -1 here; SaveData then refuses the negative offset and SetFreeBlock
    // ignores it, so the failure path below covers this too.
    itsTM->offset = itsFileMng->GetFreeBlock(newSize);
  } else if (newSize > oldSize) {
    // The old block, merged with free neighbours, may be chosen again.
    itsFileMng->SetFreeBlock(itsTM->offset, oldSize);
    itsTM->offset = itsFileMng->GetFreeBlock(newSize);
  } else if (newSize < oldSize) {
    // Shorter data keeps its offset and only the tail is freed: 100 bytes at 400 cut to 60 free 40
    // bytes at 460.
    itsFileMng->SetFreeBlock(itsTM->offset + newSize, oldSize - newSize);
  }
  itsTM->size = newSize;

  short result = SaveTmpData(itsTM->offset);
  if (result == 0) {
    flags &= ~kTMChanged;
  } else {
    // The block holds nothing usable: it goes back, and the data stays in memory, changed.
    itsFileMng->SetFreeBlock(itsTM->offset, newSize);
    flags &= ~kTMHasSwap;
  }
  return result;
}

short CStoreMng::SaveTmpData(SInt32 offset) {
  if (!itsTM->data) return 0;
  if (itsTM->size > GetHandleSize(itsTM->data)) return kSwapWriteFailed;
  return itsFileMng->SaveData(offset, itsTM->size, *itsTM->data) == 0 ? 0 : kSwapWriteFailed;
}

short CStoreMng::LoadTmp(UInt8 pinMask) {
  if (!itsFileMng) return kNoSwapFile;
  if (!itsFileMng->IsActive()) return kSwapNotReady;
  UInt8& flags = itsTM->flags;
  if (!(flags & kTMInMemory)) {
    if (!(flags & kTMHasSwap)) return kNothingToLoad;
    short result =
        LoadTmpData(itsFileMng->GetReadRefNum(itsTM->offset, itsTM->size), itsTM->offset);
    if (result != 0) return result;
    flags = (flags & ~kTMChanged) | kTMInMemory;
  }
  flags |= pinMask;
  return 0;
}

short CStoreMng::LoadTmpData(SInt16, SInt32 offset) {
  // The stored size is checked against the file before a block is made for it.
  if (itsTM->size < 0 || !itsFileMng->HoldsRange(offset, itsTM->size)) return kSwapReadFailed;
  if (PrepareHandle() != 0) return kSwapReadFailed;
  if (itsFileMng->LoadData(offset, itsTM->size, *itsTM->data) != 0) {
    // A partly read handle must not pass for loaded data, so a failed read leaves the entry with
    // none.
    DisposeData(*itsTM);
    return kSwapReadFailed;
  }
  return 0;
}

short CStoreMng::ReadData(SInt16 refNum) {
  SInt32 left = BytesLeft(refNum);
  // The size is held against the bytes left before a handle is made, so a damaged size cannot ask
  // for a huge block.
  if (itsTM->size < 0 || left < 0 || itsTM->size > left) return kStreamReadFailed;
  if (PrepareHandle() != 0) return kStreamReadFailed;
  SInt32 count = itsTM->size;
  if (count == 0) return 0;
  return FSRead(refNum, &count, *itsTM->data) == noErr && count == itsTM->size ? 0
                                                                               : kStreamReadFailed;
}

short CStoreMng::WriteData(SInt16 refNum) {
  SInt32 pos = 0;
  if (GetFPos(refNum, &pos) != noErr) return kStreamWriteFailed;
  itsTM->offset = pos;
  if (!itsTM->data) {
    itsTM->size = 0;
    return 0;
  }
  if (itsTM->size < 0 || itsTM->size > GetHandleSize(itsTM->data)) return kStreamWriteFailed;
  SInt32 count = itsTM->size;
  if (count == 0) return 0;
  return FSWrite(refNum, &count, *itsTM->data) == noErr && count == itsTM->size
             ? 0
             : kStreamWriteFailed;
}

short CStoreMng::DeleteTM() {
  if (itsTM->flags & kTMHasSwap) {
    // The block is freed by the entry's size, so size must still match it; clearing the flag keeps
    // a second call from freeing it twice.
    if (itsFileMng) itsFileMng->SetFreeBlock(itsTM->offset, itsTM->size);
    itsTM->flags &= ~kTMHasSwap;
  }
  return 0;
}
