// An array of equal-sized items kept back to back in one relocatable block, with no spare
// capacity: every insertion grows the block by one item and every removal shrinks it.
// Derived classes read and write items in place through itsArrayH; a pointer into the block is
// valid only until the next insertion or removal.
#pragma once
#include "platform/MacTypes.h"

class CBaseArray {
 public:
  CBaseArray();                          // no item size and no block; see InitArray
  explicit CBaseArray(SInt32 itemSize);  // an empty (zero-byte) block
  virtual ~CBaseArray();
  CBaseArray(const CBaseArray&) = delete;
  CBaseArray& operator=(const CBaseArray&) = delete;

  // Recounts the whole items the block holds (0 without a block) and returns the count.
  SInt32 CalkCountArrayH();
  // Adopts `block` (the array now owns it) as the item store, disposing of the block it held
  // before. A null block gives an empty array.
  void InitArray(Handle block, SInt32 itemSize);
  // Forgets the block without disposing of it: the caller keeps it.
  void DisposeArray();

  // 0 done, 1 the block cannot grow (the array is then unchanged). An index beyond the count
  // appends; a negative index inserts in front.
  virtual short InsertItem(SInt32 index, const void* item);
  // Removes up to `number` items from `index` on; a start outside the array or a number of 0
  // or less removes nothing.
  virtual void RemoveItems(SInt32 index, SInt32 number);
  virtual void RemoveItem(SInt32 index);
  // Copy the first `byteCount` bytes of an item out or in. paramErr, touching nothing, when the
  // index is not an item's or the byte count is negative or larger than an item.
  virtual OSErr PeekItemSize(SInt32 index, void* buffer, SInt32 byteCount);
  virtual OSErr PokeItemSize(SInt32 index, const void* buffer, SInt32 byteCount);

  SInt32 GetItemSize() const { return itsItemSize; }
  SInt32 GetCount() const { return itsCount; }
  Handle GetArrayH() const { return itsArrayH; }

 protected:
  SInt32 itsItemSize;
  SInt32 itsCount;
  Handle itsArrayH;

 private:
  bool IsItemRange(SInt32 index, SInt32 byteCount) const;
};
