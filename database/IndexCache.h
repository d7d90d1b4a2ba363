// The index's cache of 256 blocks, found by position. A miss takes the slot after the most recently used one,
// writing it first when it is dirty; changed blocks reach the file when their slot is reused
// or at Flush.
#pragma once
#include <unordered_map>
#include <vector>

#include "database/IndexFile.h"

class IndexCache {
 public:
  explicit IndexCache(IndexFile& file) : file_(file) {}

  BLOCK GetTreeBlock(SInt32 pos);
  BLOCK GetFreeBlock(SInt32 pos);
  // Keeps a changed block; with writeNow it also goes to the file at once.
  void Put(SInt32 pos, const BLOCK& block, bool writeNow);
  void Flush();  // writes every dirty block
  void Clear();  // empties every slot without writing

 private:
  // Enough for the index of a full database, so that building it rarely reads a block back.
  static constexpr int kSlots = 256;
  struct Slot {
    bool dirty = false;
    SInt32 pos = -1;  // -1: empty
    BLOCK block;
  };
  Slot* Find(SInt32 pos);
  Slot& TakeSlot();

  IndexFile& file_;
  std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
  std::unordered_map<SInt32, int> where_;  // position -> slot
  int recent_ = kSlots - 1;
};
