// The index's block cache, found by position. A miss takes the slot after the most recently
// used one, writing it first when it is dirty; changed blocks reach the file when their slot is
// reused or at Flush. Slots are added as blocks are met, so a small index costs little memory.
#pragma once
#include <deque>
#include <unordered_map>

#include "database/IndexFile.h"

class IndexCache {
 public:
  explicit IndexCache(IndexFile& file) : file_(file) {}

  // Valid until the cache is next used.
  const BLOCK& GetTreeBlock(SInt32 pos);
  BLOCK GetFreeBlock(SInt32 pos);
  // Keeps a changed block; with writeNow it also goes to the file at once.
  void Put(SInt32 pos, const BLOCK& block, bool writeNow);
  // A tree block to change in place, kept as changed; valid until the cache is next used.
  BLOCK& Change(SInt32 pos);
  // Keeps a block that the file already holds.
  void Keep(SInt32 pos, const BLOCK& block);
  void Flush();  // writes every dirty block
  void Clear();  // empties every slot without writing

 private:
  // Enough for the whole index of a full database with long keys (about 8 MB), so that walking
  // and changing it never reads a block back from the file.
  static constexpr size_t kSlots = 4096;
  struct Slot {
    bool dirty = false;
    SInt32 pos = -1;  // -1: empty
    BLOCK block;
  };
  Slot* Find(SInt32 pos);
  Slot& TakeSlot();
  void Hold(SInt32 pos, const BLOCK& block, bool dirty);

  IndexFile& file_;
  std::deque<Slot> slots_;                    // grows up to kSlots; slots never move
  std::unordered_map<SInt32, size_t> where_;  // position -> slot
  size_t recent_ = 0;
};
