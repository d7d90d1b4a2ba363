#include "database/IndexBuild.h"

#include <cstring>

namespace {

SInt32 BlockPosition(size_t id) { return kIndexHeaderSize + SInt32(id) * kIndexBlockSize; }

// One level of the tree: the blocks made from `items`, and between every two neighbouring
// blocks the entry that goes up to the parent level, its child the block to its right.
class LevelBuilder {
 public:
  LevelBuilder(std::vector<BLOCK>& tree, SInt32 firstChild) : tree_(tree) { Start(firstChild); }

  // An entry whose child is `child`: -1 in a leaf, else the block to its right one level down.
  void Add(SInt32 child, SInt32 recordPos, SInt32 sequence, const char* key, SInt32 length) {
    BLOCK& b = tree_.back();
    if (b.used + kIndexEntryFixedSize + length <= kIndexSplitSize) {
      b.Insert(b.used, child, recordPos, sequence, key, length);
      return;
    }
    Start(child);
    ENTRY& up = ups_.emplace_back();
    up.child = tree_.back().position;
    up.recordPos = recordPos;
    up.sequence = sequence;
    std::memcpy(up.key, key, size_t(length));
  }

  // A last block left short takes entries from its left neighbour through the parent entry
  // between them, as deletion balances blocks, so that no block other than the root is empty.
  std::vector<ENTRY> Finish() {
    if (ups_.empty() || tree_.back().used >= kIndexMergeSize) return std::move(ups_);
    BLOCK& last = tree_.back();
    BLOCK& left = tree_[tree_.size() - 2];
    ENTRY& separator = ups_.back();
    SInt32 lastPos = separator.child;
    while (last.used + separator.StoredSize() < left.used) {
      ENTRY down = separator;
      down.child = last.leftChild;
      last.Insert(0, down);
      SInt32 moving = left.LastOffset();
      separator = left.EntryAt(moving);
      left.Remove(moving);
      last.leftChild = separator.child;
      separator.child = lastPos;
    }
    return std::move(ups_);
  }

 private:
  void Start(SInt32 leftChild) {
    BLOCK b;
    b.position = BlockPosition(tree_.size());
    b.leftChild = leftChild;
    tree_.push_back(b);
  }

  std::vector<BLOCK>& tree_;
  std::vector<ENTRY> ups_;
};

}  // namespace

BuiltTree BuildTree(const IndexKeys& keys, SInt32 firstSequence) {
  BuiltTree out;
  // Room for every block at once: all but the last of a level are filled past half.
  size_t bytes = 0;
  for (size_t i = 0; i < keys.size(); ++i)
    bytes += size_t(kIndexEntryFixedSize + keys.At(i).length);
  out.blocks.reserve(2 * bytes / size_t(kIndexMergeSize) + kIndexMaxLevels);
  LevelBuilder leaves(out.blocks, kNoBlock);
  for (size_t i = 0; i < keys.size(); ++i) {
    IndexKeys::Key k = keys.At(i);
    leaves.Add(kNoBlock, k.recordPos, firstSequence + k.added, k.text, k.length);
  }
  std::vector<ENTRY> items = leaves.Finish();
  for (size_t first = 0; !items.empty(); ++out.levels) {
    SInt32 firstChild = out.blocks[first].position;
    first = out.blocks.size();
    LevelBuilder level(out.blocks, firstChild);
    for (const ENTRY& e : items) level.Add(e.child, e.recordPos, e.sequence, e.key, e.KeyLength());
    items = level.Finish();
  }
  // The single block of the top level, made last, is the root.
  out.root = out.blocks.back();
  out.root.position = 0;
  out.blocks.pop_back();
  return out;
}
