/*
 * Keeps equal-sized items in one byte vector and turns their 1-based numbers into byte offsets.
 * The count is derived from the vector's length, so inserting and erasing need no counter of their
 * own. Items are copied, moved and compared as raw bytes, so no constructors or comparison
 * operators run.
 */
#include "framework/LArray.h"

#include <algorithm>
#include <cstring>

LArray::LArray(UInt32 itemSize) : itemSize_(itemSize) {}

ArrayIndexT LArray::GetCount() const {
  return itemSize_ == 0 ? 0 : ArrayIndexT(items_.size() / itemSize_);
}

ArrayIndexT LArray::InsertItemsAt(ArrayIndexT count, ArrayIndexT atIndex, const void* item) {
  if (count <= 0 || itemSize_ == 0) return 0;
  atIndex = std::clamp<ArrayIndexT>(atIndex, 1, GetCount() + 1);
  const auto* bytes = static_cast<const unsigned char*>(item);
  // The copies are gathered before the vector changes, so `item` may point into this array's own
  // storage.
  std::vector<unsigned char> copies;
  for (ArrayIndexT i = 0; i < count; ++i) copies.insert(copies.end(), bytes, bytes + itemSize_);
  items_.insert(items_.begin() + (atIndex - 1) * itemSize_, copies.begin(), copies.end());
  return atIndex;
}

void LArray::RemoveItemsAt(ArrayIndexT count, ArrayIndexT atIndex) {
  if (count <= 0 || !IsValidIndex(atIndex)) return;
  // With 5 items, removing 9 from index 4 is cut to 2.
  count = std::min(count, GetCount() - atIndex + 1);
  auto first = items_.begin() + (atIndex - 1) * itemSize_;
  items_.erase(first, first + count * itemSize_);
}

bool LArray::FetchItemAt(ArrayIndexT index, void* item) const {
  if (!IsValidIndex(index)) return false;
  std::memcpy(item, ItemPtr(index), itemSize_);
  return true;
}

void LArray::SetItemAt(ArrayIndexT index, const void* item) {
  if (IsValidIndex(index)) std::memcpy(ItemPtr(index), item, itemSize_);
}

void LArray::SwapItems(ArrayIndexT first, ArrayIndexT second) {
  if (!IsValidIndex(first) || !IsValidIndex(second) || first == second) return;
  std::swap_ranges(ItemPtr(first), ItemPtr(first) + itemSize_, ItemPtr(second));
}

void LArray::MoveItem(ArrayIndexT from, ArrayIndexT to) {
  // With A B C D, moving 1 to 3 gives B C A D.
  if (!IsValidIndex(from) || !IsValidIndex(to) || from == to) return;
  // One rotation over the items between the two places carries the item across them.
  if (from < to)
    std::rotate(ItemPtr(from), ItemPtr(from) + itemSize_, ItemPtr(to) + itemSize_);
  else
    std::rotate(ItemPtr(to), ItemPtr(from), ItemPtr(from) + itemSize_);
}

ArrayIndexT LArray::FetchIndexOf(const void* item) const {
  // Every byte counts, including any padding in a stored record.
  for (ArrayIndexT i = 1; i <= GetCount(); ++i)
    if (std::memcmp(ItemPtr(i), item, itemSize_) == 0) return i;
  return 0;
}

// An absent item gives index 0, which RemoveItemsAt ignores.
void LArray::Remove(const void* item) { RemoveItemsAt(1, FetchIndexOf(item)); }
