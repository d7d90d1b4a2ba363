/*
 * Maps record numbers from 1 onto a vector, record n at lines_[n - 1], and absorbs indexes out of
 * range instead of failing.
 */
#include "text/LineRecords.h"

#include <algorithm>

bool LineRecords::FetchItemAt(SInt32 index, TTextLayout& line) const {
  if (index < 1 || index > GetCount()) return false;
  line = lines_[size_t(index - 1)];
  return true;
}

void LineRecords::SetItemAt(SInt32 index, const TTextLayout& line) {
  if (index >= 1 && index <= GetCount()) {
    lines_[size_t(index - 1)] = line;
  } else if (index > GetCount()) {
    lines_.push_back(line);
  }
}

void LineRecords::InsertItemAt(SInt32 index, const TTextLayout& line) {
  const SInt32 at = std::clamp<SInt32>(index, 1, GetCount() + 1);
  lines_.insert(lines_.begin() + (at - 1), line);
}

void LineRecords::RemoveItemsAt(SInt32 count, SInt32 index) {
  if (index < 1 || index > GetCount() || count <= 0) return;
  // One past the last record to remove. With five records, removing 10 from 4 on gives 6, so
  // records 4 and 5 go.
  const SInt32 end = std::min<SInt32>(GetCount() + 1, index + count);
  lines_.erase(lines_.begin() + (index - 1), lines_.begin() + (end - 1));
}
