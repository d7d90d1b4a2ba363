// The sort index of a database: a balanced tree of variable-length entries in 2048-byte
// blocks of the index file, walked with a cursor. Entries are ordered by key, then by
// sequence number (the order in which equal keys were added).
#pragma once
#include <array>
#include <vector>

#include "database/IndexCache.h"
#include "database/IndexFile.h"
#include "database/IndexFormat.h"
#include "database/IndexKeys.h"

class CBplus {
 public:
  CBplus() = default;
  ~CBplus();
  CBplus(const CBplus&) = delete;
  CBplus& operator=(const CBplus&) = delete;

  int make_index(const FSSpec& spec, int duplicates);
  // 0 when the file was not closed cleanly or its header is damaged; the file is deleted.
  int open_index(const FSSpec& spec, int duplicates);
  void close_index();
  void remove_index(bool remove) { removeAtClose_ = remove; }
  bool IsOpen() const { return file_.IsOpen(); }

  // Cursor walks: 1, or -2 past either end.
  int first_key();
  int next_key(ENTRY* e);
  int prev_key(ENTRY* e);
  // The same steps giving only the entry's record position: a walk that tests records copies
  // the entry (current_entry) only for the one it stops at.
  int next_position(SInt32* recordPos);
  int prev_position(SInt32* recordPos);
  // The entry under the cursor, after a step that gave 1.
  ENTRY current_entry() { return CursorEntry(); }

  // The record positions of the entries after the cursor in its block, at most `count`, when
  // that block is a leaf: where a forward walk goes next, for reading ahead. How many.
  int leaf_positions_after(SInt32* out, int count);

  int add_key(ENTRY* e);
  // Adds many keys, numbered in the order given as add_key numbers them. An empty index is
  // built whole, bottom-up, instead of one insertion at a time (the keys are sorted for it).
  void add_keys(IndexKeys& keys);
  int add_updated_key(ENTRY* e);
  int add_updated_key1(ENTRY* e, SInt32 recordPos);
  int find_exact(ENTRY* e);
  int locate_key(ENTRY* e);
  int delete_key(ENTRY* e);

  void SetDescending(bool descending) { descending_ = descending; }
  void SetIgnoreSequence(bool ignore) { ignoreSequence_ = ignore; }

 private:
  struct Step {
    SInt32 block = 0;
    SInt32 offset = -1;
  };
  struct Cursor {
    std::array<Step, kIndexMaxLevels> path;
    int level = 0;
  };

  // Valid until the next block is loaded or stored; callers that change a block copy it.
  const BLOCK& LoadAt(int level, SInt32 pos);
  const BLOCK& Load(int level) { return LoadAt(level, cursor_.path[level].block); }
  void Store(const BLOCK& b);
  // The block on the cursor's path at that level, to change where it is kept.
  BLOCK& Change(int level);
  SInt32 TakeBlock();
  void FreeBlock(SInt32 pos);

  int Compare(const ENTRY& e, const BLOCK& b, SInt32 off) const;
  SInt32 Scan(const BLOCK& b, const ENTRY& e, bool* equal) const;
  bool Search(const ENTRY& e, bool stopAtEqual);
  void GoToEnd();
  // A step of the cursor; the block it is in (null), or false, past the end.
  const BLOCK* StepForward();
  bool StepBackward();
  ENTRY CursorEntry();
  bool FindRecordAmongEqualKeys(ENTRY* e, bool forward);

  // Nothing added yet, nothing beyond the header in the file.
  bool IsNew() {
    return header_.levels == 1 && header_.root.used == 0 && file_.End() == kIndexHeaderSize;
  }
  void Build(IndexKeys& keys);
  bool InsertAt(int level, ENTRY e);
  void Split(BLOCK& b, SInt32 at, const ENTRY& e, ENTRY* up);
  void GrowRoot(const ENTRY& up);
  bool ReplaceAt(int level, ENTRY e);
  bool Rebalance(int level, BLOCK b);
  void CollapseRoot();

  IndexFile file_;
  IndexCache cache_{file_};
  IndexHeader header_;
  Cursor cursor_;
  bool duplicates_ = true;
  bool removeAtClose_ = false;
  bool ignoreSequence_ = false;
  bool descending_ = false;
};
