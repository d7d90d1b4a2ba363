// The line records of one text frame, numbered from 1 like the frame's other arrays.
#pragma once
#include <vector>

#include "text/TTextLayout.h"

class LineRecords {
 public:
  SInt32 GetCount() const { return SInt32(lines_.size()); }
  // False (and `line` untouched) when no record has that index.
  bool FetchItemAt(SInt32 index, TTextLayout& line) const;
  // Replaces record `index`; an index past the end appends.
  void SetItemAt(SInt32 index, const TTextLayout& line);
  // Inserts before record `index`; an index past the end appends.
  void InsertItemAt(SInt32 index, const TTextLayout& line);
  // Removes `count` records from `index` on (those that exist).
  void RemoveItemsAt(SInt32 count, SInt32 index);
  void RemoveAll() { lines_.clear(); }
  const std::vector<TTextLayout>& Items() const { return lines_; }

 private:
  std::vector<TTextLayout> lines_;
};
