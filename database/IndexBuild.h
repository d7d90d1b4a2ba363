// Building a whole index at once from keys already in tree order: blocks are filled from the
// left, level by level from the leaves up, in the same block format the tree keeps when it
// grows one entry at a time.
#pragma once
#include <vector>

#include "database/IndexFormat.h"
#include "database/IndexKeys.h"

struct BuiltTree {
  // Every block but the root, at the positions one after another behind the header.
  std::vector<BLOCK> blocks;
  BLOCK root;  // position 0
  int levels = 1;
};

// The keys in their order; each key's sequence number is firstSequence plus its place in the
// order the keys were added.
BuiltTree BuildTree(const IndexKeys& keys, SInt32 firstSequence);
