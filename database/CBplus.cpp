#include "database/CBplus.h"

#include <algorithm>
#include <cstring>

#include "database/IndexBuild.h"

namespace {

// Callers fill the key area as they like; the tree only ever reads a terminated key.
void Terminate(ENTRY* e) { e->key[kIndexKeySize - 1] = 0; }

}  // namespace

CBplus::~CBplus() {
  if (IsOpen()) close_index();
}

// ---- Files ----

int CBplus::make_index(const FSSpec& spec, int duplicates) {
  if (IsOpen()) close_index();
  file_.Create(spec);
  cache_.Clear();
  duplicates_ = duplicates != 0;
  removeAtClose_ = false;
  header_ = IndexHeader{};
  file_.WriteHeader(header_);
  first_key();
  return 1;
}

int CBplus::open_index(const FSSpec& spec, int duplicates) {
  if (IsOpen()) close_index();
  file_.Open(spec);
  cache_.Clear();
  duplicates_ = duplicates != 0;
  removeAtClose_ = false;
  IndexHeader h;
  if (!file_.ReadHeader(&h) || h.clean != 1 || !h.IsValid()) {
    // Not closed cleanly, or not an index at all: the caller builds a new one.
    file_.Close();
    file_.Delete();
    return 0;
  }
  h.root.position = 0;
  h.clean = 0;
  header_ = h;
  file_.WriteHeader(header_);
  first_key();
  return 1;
}

void CBplus::close_index() {
  if (!IsOpen()) return;
  if (!removeAtClose_) {
    // Blocks first, so that a clean header never describes blocks that were not written.
    cache_.Flush();
    header_.clean = 1;
    file_.WriteHeader(header_);
  }
  cache_.Clear();
  file_.Close();
  if (removeAtClose_) file_.Delete();
}

// ---- Blocks ----

const BLOCK& CBplus::LoadAt(int level, SInt32 pos) {
  if (level == 0) return header_.root;
  if (level >= header_.levels) file_.Damaged(pos);
  const BLOCK& b = cache_.GetTreeBlock(pos);
  if (b.IsLeaf() != (level == header_.levels - 1)) file_.Damaged(pos);
  return b;
}

BLOCK& CBplus::Change(int level) {
  if (level == 0) return header_.root;
  return cache_.Change(cursor_.path[level].block);
}

void CBplus::Store(const BLOCK& b) {
  if (b.position == 0)
    header_.root = b;
  else
    cache_.Put(b.position, b, false);
}

SInt32 CBplus::TakeBlock() {
  if (header_.freeHead == kNoBlock) return file_.End();
  SInt32 pos = header_.freeHead;
  header_.freeHead = cache_.GetFreeBlock(pos).position;
  return pos;
}

void CBplus::FreeBlock(SInt32 pos) {
  BLOCK f;
  f.position = header_.freeHead;
  f.leftChild = kFreeBlockMark;
  cache_.Put(pos, f, true);
  header_.freeHead = pos;
}

// ---- Searching and walking ----

int CBplus::Compare(const ENTRY& e, const BLOCK& b, SInt32 off) const {
  int c = std::strcmp(e.key, b.KeyAt(off));
  c = (c > 0) - (c < 0);
  if (c == 0 && !ignoreSequence_) {
    SInt32 s = b.SequenceAt(off);
    c = (e.sequence > s) - (e.sequence < s);
  }
  return descending_ ? -c : c;
}

// The first entry equal to e, else the last one before e (-1 when none): a binary search for
// the first entry that e does not come after, the block being in order.
SInt32 CBplus::Scan(const BLOCK& b, const ENTRY& e, bool* equal) const {
  SInt32 low = 0, high = b.Count();
  int c = 1;  // e against the entry at `low`, once known
  while (low < high) {
    SInt32 middle = low + (high - low) / 2;
    int m = Compare(e, b, b.StartAt(middle));
    if (m > 0) {
      low = middle + 1;
    } else {
      high = middle;
      c = m;
    }
  }
  *equal = low < b.Count() && c == 0;
  if (*equal) return b.StartAt(low);
  return low > 0 ? b.StartAt(low - 1) : -1;
}

bool CBplus::Search(const ENTRY& e, bool stopAtEqual) {
  bool found = false;
  SInt32 pos = 0;
  for (int level = 0;; ++level) {
    const BLOCK& b = LoadAt(level, pos);
    bool equal = false;
    SInt32 off = Scan(b, e, &equal);
    cursor_.path[level] = {pos, off};
    cursor_.level = level;
    found = found || equal;
    if ((equal && stopAtEqual) || b.IsLeaf()) return found;
    pos = off == -1 ? b.leftChild : b.ChildAt(off);
  }
}

ENTRY CBplus::CursorEntry() {
  const BLOCK& b = Load(cursor_.level);
  return b.EntryAt(cursor_.path[cursor_.level].offset);
}

int CBplus::first_key() {
  SInt32 pos = 0;
  for (int level = 0;; ++level) {
    const BLOCK& b = LoadAt(level, pos);
    cursor_.path[level] = {pos, -1};
    cursor_.level = level;
    if (b.IsLeaf()) return 1;
    pos = b.leftChild;
  }
}

void CBplus::GoToEnd() {
  SInt32 pos = 0;
  for (int level = 0;; ++level) {
    const BLOCK& b = LoadAt(level, pos);
    cursor_.level = level;
    SInt32 last = b.LastOffset();
    if (b.IsLeaf()) {
      cursor_.path[level] = {pos, b.used};
      return;
    }
    cursor_.path[level] = {pos, last};
    pos = last == -1 ? b.leftChild : b.ChildAt(last);
  }
}

const BLOCK* CBplus::StepForward() {
  Cursor& c = cursor_;
  const BLOCK* b = &Load(c.level);
  SInt32 off = c.path[c.level].offset;
  if (!b->IsLeaf() && off < b->used) {
    // Down to the leftmost leaf of the entries after the current one.
    SInt32 pos = off == -1 ? b->leftChild : b->ChildAt(off);
    do {
      ++c.level;
      b = &LoadAt(c.level, pos);
      c.path[c.level] = {pos, -1};
      pos = b->leftChild;
    } while (!b->IsLeaf());
  }
  c.path[c.level].offset = b->NextOffset(c.path[c.level].offset);
  while (c.path[c.level].offset >= b->used) {
    if (c.level == 0) {
      GoToEnd();
      return nullptr;
    }
    --c.level;
    b = &Load(c.level);
    c.path[c.level].offset = b->NextOffset(c.path[c.level].offset);
  }
  return b;
}

int CBplus::next_key(ENTRY* e) {
  const BLOCK* b = StepForward();
  if (!b) return -2;
  *e = b->EntryAt(cursor_.path[cursor_.level].offset);
  return 1;
}

int CBplus::next_position(SInt32* recordPos) {
  const BLOCK* b = StepForward();
  if (!b) return -2;
  *recordPos = b->RecordAt(cursor_.path[cursor_.level].offset);
  return 1;
}

bool CBplus::StepBackward() {
  Cursor& c = cursor_;
  const BLOCK* b = &Load(c.level);
  SInt32 off = b->PrevOffset(c.path[c.level].offset);
  c.path[c.level].offset = off;
  if (!b->IsLeaf()) {
    // Down to the rightmost leaf of the entries before the current one.
    SInt32 pos = off == -1 ? b->leftChild : b->ChildAt(off);
    do {
      ++c.level;
      b = &LoadAt(c.level, pos);
      SInt32 last = b->LastOffset();
      c.path[c.level] = {pos, last};
      pos = last == -1 ? b->leftChild : b->ChildAt(last);
    } while (!b->IsLeaf());
  }
  while (c.path[c.level].offset == -1) {
    if (c.level == 0) {
      first_key();
      return false;
    }
    --c.level;
  }
  return true;
}

int CBplus::prev_key(ENTRY* e) {
  if (!StepBackward()) return -2;
  *e = CursorEntry();
  return 1;
}

int CBplus::prev_position(SInt32* recordPos) {
  if (!StepBackward()) return -2;
  *recordPos = Load(cursor_.level).RecordAt(cursor_.path[cursor_.level].offset);
  return 1;
}

bool CBplus::FindRecordAmongEqualKeys(ENTRY* e, bool forward) {
  ENTRY other;
  while ((forward ? next_key(&other) : prev_key(&other)) == 1 &&
         std::strcmp(other.key, e->key) == 0) {
    if (other.recordPos == e->recordPos) {
      *e = other;
      return true;
    }
  }
  return false;
}

int CBplus::find_exact(ENTRY* e) {
  Terminate(e);
  if (!Search(*e, true)) return 0;
  ENTRY found = CursorEntry();
  if (found.recordPos == e->recordPos) {
    *e = found;
    return 1;
  }
  if (!duplicates_) return 0;
  Cursor start = cursor_;
  if (FindRecordAmongEqualKeys(e, true)) return 1;
  cursor_ = start;
  return FindRecordAmongEqualKeys(e, false) ? 1 : 0;
}

int CBplus::locate_key(ENTRY* e) {
  Terminate(e);
  if (Search(*e, true)) {
    *e = CursorEntry();
    return 1;
  }
  if (!descending_) return next_key(e) == 1 ? 0 : -2;
  if (prev_key(e) != 1) return -2;
  next_key(e);
  return 0;
}

int CBplus::leaf_positions_after(SInt32* out, int count) {
  const BLOCK& b = Load(cursor_.level);
  if (!b.IsLeaf()) return 0;
  SInt32 first = b.IndexOf(cursor_.path[cursor_.level].offset + 1);
  int n = std::min<SInt32>(count, b.Count() - first);
  for (int k = 0; k < n; ++k) out[k] = b.RecordAt(b.StartAt(first + k));
  return n;
}

// ---- Insertion ----

int CBplus::add_key(ENTRY* e) {
  e->sequence = header_.nextSequence;
  if (!add_updated_key(e)) return 0;
  ++header_.nextSequence;
  return 1;
}

void CBplus::add_keys(IndexKeys& keys) {
  if (!IsNew() || !duplicates_) {
    for (size_t i = 0; i < keys.size(); ++i) {
      IndexKeys::Key k = keys.At(i);
      ENTRY e;
      std::memcpy(e.key, k.text, size_t(k.length));
      e.recordPos = k.recordPos;
      add_key(&e);
    }
    return;
  }
  Build(keys);
  first_key();
}

void CBplus::Build(IndexKeys& keys) {
  keys.Sort(descending_);
  BuiltTree tree = BuildTree(keys, header_.nextSequence);
  header_.nextSequence += SInt32(keys.size());
  file_.WriteBlocks(file_.End(), tree.blocks);
  for (const BLOCK& b : tree.blocks) cache_.Keep(b.position, b);
  header_.root = tree.root;
  header_.levels = tree.levels;
}

int CBplus::add_updated_key(ENTRY* e) {
  Terminate(e);
  if (Search(*e, false) && !duplicates_) return 0;
  e->child = kNoBlock;
  if (InsertAt(cursor_.level, *e)) Search(*e, true);
  return 1;
}

int CBplus::add_updated_key1(ENTRY* e, SInt32 recordPos) {
  if (!find_exact(e)) return 0;
  BLOCK b = Load(cursor_.level);
  SInt32 off = cursor_.path[cursor_.level].offset;
  b.SetRecordAt(off, recordPos);
  Store(b);
  *e = b.EntryAt(off);
  return 1;
}

bool CBplus::InsertAt(int level, ENTRY e) {
  bool split = false;
  for (;; --level) {
    const BLOCK& current = Load(level);
    Step& step = cursor_.path[level];
    SInt32 at = current.NextOffset(step.offset);
    if (current.used + e.StoredSize() <= kIndexSplitSize) {
      Change(level).Insert(at, e);
      step.offset = at;
      return split;
    }
    split = true;
    BLOCK b = current;
    ENTRY up;
    Split(b, at, e, &up);
    if (level == 0) {
      GrowRoot(up);
      return true;
    }
    e = up;
  }
}

void CBplus::Split(BLOCK& b, SInt32 at, const ENTRY& e, ENTRY* up) {
  SInt32 middle = b.LastStartBefore(b.used / 2 + 4);
  SInt32 middleSize = 0;
  if (at == middle) {
    *up = e;
  } else {
    *up = b.EntryAt(middle);
    middleSize = up->StoredSize();
    b.Remove(middle);
  }
  BLOCK right;
  right.position = TakeBlock();
  right.leftChild = up->child;
  b.MoveTail(middle, right);
  up->child = right.position;
  if (at < middle)
    b.Insert(at, e);
  else if (at > middle)
    right.Insert(at - middle - middleSize, e);
  cache_.Put(right.position, right, true);
  Store(b);
}

void CBplus::GrowRoot(const ENTRY& up) {
  if (header_.levels == kIndexMaxLevels) file_.Fail(kIndexWriteError, ioErr, 0);
  BLOCK old = header_.root;
  old.position = TakeBlock();
  cache_.Put(old.position, old, true);
  BLOCK root;
  root.position = 0;
  root.leftChild = old.position;
  root.Insert(0, up);
  header_.root = root;
  ++header_.levels;
}

bool CBplus::ReplaceAt(int level, ENTRY e) {
  BLOCK b = Load(level);
  Step& step = cursor_.path[level];
  e.child = b.ChildAt(step.offset);
  b.Remove(step.offset);
  Store(b);
  step.offset = b.PrevOffset(step.offset);
  return InsertAt(level, e);
}

// ---- Deletion ----

int CBplus::delete_key(ENTRY* e) {
  if (!find_exact(e)) return 0;
  ENTRY deleted = *e;
  int level = cursor_.level;
  if (deleted.child != kNoBlock) {
    // The successor, the first entry of the leftmost leaf below, takes the entry's place.
    SInt32 pos = deleted.child;
    int leafLevel = level;
    BLOCK leaf;
    do {
      ++leafLevel;
      leaf = LoadAt(leafLevel, pos);
      cursor_.path[leafLevel] = {pos, -1};
      pos = leaf.leftChild;
    } while (!leaf.IsLeaf());
    if (leaf.used == 0) file_.Damaged(cursor_.path[leafLevel].block);
    ENTRY successor = leaf.EntryAt(0);
    Cursor leafPath = cursor_;
    leafPath.level = leafLevel;
    leafPath.path[leafLevel].offset = 0;
    if (ReplaceAt(level, successor)) {
      // A split above moved the path; the leaf copy is the first entry equal to it.
      bool ignore = ignoreSequence_;
      ignoreSequence_ = false;
      Search(successor, false);
      ignoreSequence_ = ignore;
    } else {
      cursor_ = leafPath;
    }
  }
  for (level = cursor_.level;; --level) {
    BLOCK b = Load(level);
    b.Remove(cursor_.path[level].offset);
    Store(b);
    if (level == 0) {
      if (b.used == 0 && !b.IsLeaf()) CollapseRoot();
      break;
    }
    if (b.used >= kIndexMergeSize || !Rebalance(level, b)) break;
  }
  Search(deleted, false);
  return 1;
}

bool CBplus::Rebalance(int level, BLOCK b) {
  BLOCK parent = Load(level - 1);
  Step& up = cursor_.path[level - 1];
  SInt32 next = parent.NextOffset(up.offset);
  if (next < parent.used) {
    // With the right sibling, the child of the next parent entry.
    ENTRY separator = parent.EntryAt(next);
    BLOCK right = LoadAt(level, separator.child);
    SInt32 size = separator.StoredSize();
    bool merge = b.used + size + right.used < kIndexSplitSize;
    if (!merge && b.used + size >= right.used) return false;
    separator.child = right.leftChild;
    b.Insert(b.used, separator);
    up.offset = next;
    if (merge) {
      right.MoveTail(0, b);
      Store(b);
      FreeBlock(right.position);
      return true;
    }
    ENTRY first = right.EntryAt(0);
    right.Remove(0);
    right.leftChild = first.child;
    Store(b);
    Store(right);
    ReplaceAt(level - 1, first);
    return false;
  }
  if (up.offset == -1) return false;  // an only child: nothing to balance with
  // With the left sibling, the child of the parent entry before the separator.
  ENTRY separator = parent.EntryAt(up.offset);
  SInt32 before = parent.PrevOffset(up.offset);
  BLOCK left = LoadAt(level, before == -1 ? parent.leftChild : parent.ChildAt(before));
  SInt32 size = separator.StoredSize();
  bool merge = b.used + size + left.used < kIndexSplitSize;
  if (!merge && b.used + size >= left.used) return false;
  separator.child = b.leftChild;
  b.Insert(0, separator);
  if (merge) {
    b.MoveTail(0, left);
    Store(left);
    FreeBlock(b.position);
    return true;
  }
  SInt32 last = left.LastOffset();
  ENTRY moving = left.EntryAt(last);
  left.Remove(last);
  b.leftChild = moving.child;
  Store(left);
  Store(b);
  ReplaceAt(level - 1, moving);
  return false;
}

void CBplus::CollapseRoot() {
  SInt32 childPos = header_.root.leftChild;
  BLOCK child = LoadAt(1, childPos);
  child.position = 0;
  header_.root = child;
  --header_.levels;
  FreeBlock(childPos);
}
