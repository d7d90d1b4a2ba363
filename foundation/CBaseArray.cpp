#include "foundation/CBaseArray.h"

#include <cstdint>

#include "foundation/Alerts.h"
#include "platform/Memory.h"

CBaseArray::CBaseArray() : itsItemSize(0), itsCount(0), itsArrayH(nullptr) {}

CBaseArray::CBaseArray(SInt32 itemSize)
    : itsItemSize(itemSize), itsCount(0), itsArrayH(NewHandle(0)) {}

CBaseArray::~CBaseArray() {
  if (itsArrayH) DisposeHandle(itsArrayH);
}

SInt32 CBaseArray::CalkCountArrayH() {
  // An item size of 0 or less holds no items (and must not divide).
  if (itsArrayH && itsItemSize > 0)
    itsCount = GetHandleSize(itsArrayH) / itsItemSize;
  else
    itsCount = 0;
  return itsCount;
}

void CBaseArray::InitArray(Handle block, SInt32 itemSize) {
  // The block being replaced (the empty one of the sized constructor) is ours to free.
  if (itsArrayH && itsArrayH != block) DisposeHandle(itsArrayH);
  itsArrayH = block;
  itsItemSize = itemSize;
  CalkCountArrayH();
  if (!block) {
    static const unsigned char kText[] = "\x0A InitArray";
    Alrt(kText);
  }
}

void CBaseArray::DisposeArray() {
  itsItemSize = 0;
  itsCount = 0;
  itsArrayH = nullptr;
}

short CBaseArray::InsertItem(SInt32 index, const void* item) {
  const int64_t newBytes = (int64_t(itsCount) + 1) * itsItemSize;
  if (itsItemSize < 0 || newBytes > INT32_MAX) return 1;
  SetHandleSize(itsArrayH, Size(newBytes));
  if (MemError() != noErr) return 1;

  const SInt32 oldCount = itsCount++;
  if (index > oldCount) {
    index = oldCount;
  } else {
    if (index < 0) index = 0;
    char* from = *itsArrayH + int64_t(index) * itsItemSize;
    BlockMove(from, from + itsItemSize, Size(int64_t(oldCount - index) * itsItemSize));
  }
  BlockMove(item, *itsArrayH + int64_t(index) * itsItemSize, itsItemSize);
  return 0;
}

void CBaseArray::RemoveItems(SInt32 index, SInt32 number) {
  if (index < 0 || index >= itsCount || number <= 0) return;
  const SInt32 following = itsCount - index;
  if (number < following) {
    char* to = *itsArrayH + int64_t(index) * itsItemSize;
    BlockMove(to + int64_t(number) * itsItemSize, to,
              Size(int64_t(following - number) * itsItemSize));
  } else {
    number = following;
  }
  itsCount -= number;
  SetHandleSize(itsArrayH, Size(int64_t(itsCount) * itsItemSize));
}

void CBaseArray::RemoveItem(SInt32 index) { RemoveItems(index, 1); }

bool CBaseArray::IsItemRange(SInt32 index, SInt32 byteCount) const {
  return itsArrayH && index >= 0 && index < itsCount && byteCount >= 0 && byteCount <= itsItemSize;
}

OSErr CBaseArray::PeekItemSize(SInt32 index, void* buffer, SInt32 byteCount) {
  if (!IsItemRange(index, byteCount) || (!buffer && byteCount > 0)) return paramErr;
  BlockMove(*itsArrayH + int64_t(index) * itsItemSize, buffer, byteCount);
  return noErr;
}

OSErr CBaseArray::PokeItemSize(SInt32 index, const void* buffer, SInt32 byteCount) {
  if (!IsItemRange(index, byteCount) || (!buffer && byteCount > 0)) return paramErr;
  BlockMove(buffer, *itsArrayH + int64_t(index) * itsItemSize, byteCount);
  return noErr;
}
