#include "database/IndexCache.h"

IndexCache::Slot* IndexCache::Find(SInt32 pos) {
  // A walk asks for the same leaf many times in a row.
  if (recent_ < slots_.size() && slots_[recent_].pos == pos) return &slots_[recent_];
  auto it = where_.find(pos);
  if (it == where_.end()) return nullptr;
  recent_ = it->second;
  return &slots_[recent_];
}

IndexCache::Slot& IndexCache::TakeSlot() {
  if (slots_.size() < kSlots) {
    recent_ = slots_.size();
    return slots_.emplace_back();
  }
  recent_ = (recent_ + 1) % kSlots;
  Slot& s = slots_[recent_];
  if (s.dirty) file_.WriteBlock(s.pos, s.block);
  if (s.pos != -1) where_.erase(s.pos);
  s.dirty = false;
  s.pos = -1;
  return s;
}

const BLOCK& IndexCache::GetTreeBlock(SInt32 pos) {
  if (Slot* s = Find(pos)) {
    // Cached blocks were checked when read and are changed only by the tree itself; a block
    // freed and still cached is the one thing to catch here.
    if (s->block.position != pos || s->block.leftChild == kFreeBlockMark) file_.Damaged(pos);
    return s->block;
  }
  BLOCK b = file_.ReadTreeBlock(pos);
  Slot& s = TakeSlot();
  s.pos = pos;
  where_[pos] = recent_;
  s.block = b;
  return s.block;
}

BLOCK& IndexCache::Change(SInt32 pos) {
  GetTreeBlock(pos);  // leaves it in the slot last used
  Slot& s = slots_[recent_];
  s.dirty = true;
  return s.block;
}

BLOCK IndexCache::GetFreeBlock(SInt32 pos) {
  if (Slot* s = Find(pos)) {
    if (s->block.leftChild != kFreeBlockMark) file_.Damaged(pos);
    return s->block;
  }
  BLOCK b = file_.ReadFreeBlock(pos);
  Slot& s = TakeSlot();
  s.pos = pos;
  where_[pos] = recent_;
  s.block = b;
  return b;
}

void IndexCache::Put(SInt32 pos, const BLOCK& block, bool writeNow) {
  Hold(pos, block, !writeNow);
  if (writeNow) file_.WriteBlock(pos, block);
}

void IndexCache::Keep(SInt32 pos, const BLOCK& block) { Hold(pos, block, false); }

void IndexCache::Hold(SInt32 pos, const BLOCK& block, bool dirty) {
  Slot* s = Find(pos);
  if (!s) {
    s = &TakeSlot();
    s->pos = pos;
    where_[pos] = recent_;
  }
  s->block = block;
  s->dirty = dirty;
}

void IndexCache::Flush() {
  for (Slot& s : slots_) {
    if (s.dirty) file_.WriteBlock(s.pos, s.block);
    s.dirty = false;
  }
}

void IndexCache::Clear() {
  slots_.clear();
  where_.clear();
  recent_ = 0;
}
