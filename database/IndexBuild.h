// Building a whole index at once from entries already in tree order: blocks are filled from
// the left, level by level from the leaves up, in the same block format the tree keeps when it
// grows one entry at a time.
#pragma once
#include <vector>

#include "database/IndexFormat.h"

struct BuiltTree {
  // Every block but the root, at the positions one after another behind the header.
  std::vector<BLOCK> blocks;
  BLOCK root;  // position 0
  int levels = 1;
};

// The entries' children are ignored; their sequence numbers are kept.
BuiltTree BuildTree(const std::vector<const ENTRY*>& entries);
