// The framework's ordered array of fixed-size items, numbered from 1. Items are kept as plain
// bytes back to back; a caller that stores a record writes and reads its image.
#pragma once
#include <vector>

#include "platform/MacTypes.h"

using ArrayIndexT = SInt32;

class LArray {
 public:
  explicit LArray(UInt32 itemSize);
  virtual ~LArray() = default;

  UInt32 GetItemSize() const { return itemSize_; }
  virtual ArrayIndexT GetCount() const;

  // Inserts `count` copies of the item before `atIndex`; an index past the end appends and
  // one below 1 inserts in front. Returns the index of the first new item.
  virtual ArrayIndexT InsertItemsAt(ArrayIndexT count, ArrayIndexT atIndex, const void* item);
  // Removes up to `count` items from `atIndex` on; nothing for an index outside 1 to count.
  virtual void RemoveItemsAt(ArrayIndexT count, ArrayIndexT atIndex);
  // Copies the item out; false (nothing copied) for an index outside 1 to count.
  virtual bool FetchItemAt(ArrayIndexT index, void* item) const;
  virtual void SetItemAt(ArrayIndexT index, const void* item);
  virtual void SwapItems(ArrayIndexT first, ArrayIndexT second);
  // Takes the item out of `from` and puts it so that it becomes item `to`.
  virtual void MoveItem(ArrayIndexT from, ArrayIndexT to);
  // The first item whose bytes equal `item`; 0 when none does.
  virtual ArrayIndexT FetchIndexOf(const void* item) const;
  virtual void Remove(const void* item);

 private:
  bool IsValidIndex(ArrayIndexT index) const { return index >= 1 && index <= GetCount(); }
  unsigned char* ItemPtr(ArrayIndexT index) { return items_.data() + (index - 1) * itemSize_; }
  const unsigned char* ItemPtr(ArrayIndexT index) const {
    return items_.data() + (index - 1) * itemSize_;
  }

  UInt32 itemSize_;
  std::vector<unsigned char> items_;
};
