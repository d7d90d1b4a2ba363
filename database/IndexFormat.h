// Stored layout of the index file: 2048-byte blocks of packed entries behind a 2062-byte
// header whose first 2048 bytes are the root block. All numbers are big-endian.
#pragma once
#include <array>
#include <cstring>

#include "platform/MacTypes.h"

constexpr SInt32 kIndexBlockSize = 2048;
constexpr SInt32 kIndexSplitSize = 2036;  // room for entries in a block
constexpr SInt32 kIndexMergeSize = 1018;  // below this a block is rebalanced
constexpr SInt32 kIndexHeaderSize = 2062;
constexpr int kIndexMaxLevels = 8;
constexpr int kIndexKeySize = 150;           // in-memory key area, NUL included
constexpr SInt32 kIndexEntryFixedSize = 13;  // child, record, sequence and the key's NUL
constexpr SInt32 kNoBlock = -1;
constexpr SInt32 kFreeBlockMark = -2;  // leftmost child of a block on the free list

// True for a position where a block other than the root can start.
bool IsIndexBlockPosition(SInt32 pos);

struct ENTRY {
  SInt32 child = kNoBlock;  // block of the entries after this one; -1 in a leaf
  SInt32 recordPos = -1;    // position of the record in the records file
  SInt32 sequence = -1;     // orders equal keys by insertion
  char key[kIndexKeySize] = {};

  SInt32 KeyLength() const { return SInt32(strnlen(key, kIndexKeySize - 1)); }
  SInt32 StoredSize() const { return kIndexEntryFixedSize + KeyLength(); }
  void SetKey(const char* text);  // cut to 149 characters
};

// One block; `entries` holds the entries exactly as stored. Entries and `used` change only
// through the members below, which keep a table of where each entry starts, so that an
// entry is found by its key, or by its neighbour, in a binary search.
struct BLOCK {
  SInt32 position = 0;  // own file position (0 for the root); next free block when free
  SInt32 used = 0;      // bytes of entries in use
  SInt32 leftChild = kNoBlock;
  std::array<UInt8, kIndexSplitSize> entries{};

  SInt32 Count() const { return count_; }
  SInt32 StartAt(SInt32 i) const { return starts_[size_t(i)]; }
  SInt32 IndexOf(SInt32 off) const;  // the first entry starting at or after off

  bool IsLeaf() const { return leftChild == kNoBlock; }
  // Entry offsets: -1 is before the first entry, `used` after the last.
  SInt32 SizeAt(SInt32 off) const;
  SInt32 NextOffset(SInt32 off) const;
  SInt32 PrevOffset(SInt32 off) const;
  SInt32 LastOffset() const { return PrevOffset(used); }
  // The last entry that starts before byte n (0 when none).
  SInt32 LastStartBefore(SInt32 n) const;
  SInt32 ChildAt(SInt32 off) const;
  void SetChildAt(SInt32 off, SInt32 child);
  SInt32 RecordAt(SInt32 off) const;
  void SetRecordAt(SInt32 off, SInt32 recordPos);
  const char* KeyAt(SInt32 off) const { return reinterpret_cast<const char*>(&entries[off + 12]); }
  SInt32 SequenceAt(SInt32 off) const;
  ENTRY EntryAt(SInt32 off) const;
  void Insert(SInt32 off, const ENTRY& e);  // caller checks the room
  // The same from an entry's parts; the key's length bytes hold no NUL.
  void Insert(SInt32 off, SInt32 child, SInt32 recordPos, SInt32 sequence, const char* key,
              SInt32 length);
  void Remove(SInt32 off);
  // Moves the entries from `off` on to the end of `to`.
  void MoveTail(SInt32 off, BLOCK& to);

  void Encode(UInt8* out) const;  // kIndexBlockSize bytes
  static BLOCK Decode(const UInt8* in);
  // Whether the entries are well formed and the children consistent with a tree block.
  bool IsValidTreeBlock() const;

 private:
  void IndexEntries();  // the table of a block just read

  std::array<SInt16, kIndexSplitSize / kIndexEntryFixedSize + 1> starts_{};
  SInt32 count_ = 0;
};

// The header fields behind the root block.
struct IndexHeader {
  BLOCK root;
  SInt32 freeHead = kNoBlock;
  SInt32 nextSequence = 0;
  UInt8 clean = 0;
  SInt32 levels = 1;

  void Encode(UInt8* out) const;  // kIndexHeaderSize bytes
  static IndexHeader Decode(const UInt8* in);
  bool IsValid() const;
};
