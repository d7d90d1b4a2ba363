#include "database/IndexFormat.h"

#include <algorithm>
#include <limits>

#include "platform/BigEndian.h"

bool IsIndexBlockPosition(SInt32 pos) {
  return pos >= kIndexHeaderSize && (pos - kIndexHeaderSize) % kIndexBlockSize == 0 &&
         pos <= std::numeric_limits<SInt32>::max() - kIndexBlockSize;
}

void ENTRY::SetKey(const char* text) {
  size_t n = strnlen(text, kIndexKeySize - 1);
  std::memcpy(key, text, n);
  std::memset(key + n, 0, kIndexKeySize - n);
}

SInt32 BLOCK::SizeAt(SInt32 off) const {
  return kIndexEntryFixedSize + SInt32(strnlen(KeyAt(off), size_t(used - off - 12)));
}

SInt32 BLOCK::NextOffset(SInt32 off) const {
  if (off < 0) return 0;
  if (off >= used) return used;
  return off + SizeAt(off);
}

SInt32 BLOCK::IndexOf(SInt32 off) const {
  return SInt32(std::lower_bound(starts_.begin(), starts_.begin() + count_, off) - starts_.begin());
}

SInt32 BLOCK::PrevOffset(SInt32 off) const {
  SInt32 i = IndexOf(off);
  return i > 0 ? starts_[size_t(i - 1)] : -1;
}

SInt32 BLOCK::LastStartBefore(SInt32 n) const { return std::max<SInt32>(PrevOffset(n), 0); }

SInt32 BLOCK::ChildAt(SInt32 off) const { return be::GetS32(&entries[off]); }
void BLOCK::SetChildAt(SInt32 off, SInt32 child) { be::PutU32(&entries[off], UInt32(child)); }
SInt32 BLOCK::RecordAt(SInt32 off) const { return be::GetS32(&entries[off + 4]); }
void BLOCK::SetRecordAt(SInt32 off, SInt32 recordPos) {
  be::PutU32(&entries[off + 4], UInt32(recordPos));
}
SInt32 BLOCK::SequenceAt(SInt32 off) const { return be::GetS32(&entries[off + 8]); }

ENTRY BLOCK::EntryAt(SInt32 off) const {
  ENTRY e;
  e.child = ChildAt(off);
  e.recordPos = RecordAt(off);
  e.sequence = SequenceAt(off);
  std::memcpy(e.key, KeyAt(off), size_t(SizeAt(off) - kIndexEntryFixedSize));
  return e;
}

void BLOCK::Insert(SInt32 off, const ENTRY& e) {
  Insert(off, e.child, e.recordPos, e.sequence, e.key, e.KeyLength());
}

void BLOCK::Insert(SInt32 off, SInt32 child, SInt32 recordPos, SInt32 sequence, const char* key,
                   SInt32 length) {
  SInt32 size = kIndexEntryFixedSize + length;
  std::memmove(&entries[off + size], &entries[off], size_t(used - off));
  be::PutU32(&entries[off], UInt32(child));
  be::PutU32(&entries[off + 4], UInt32(recordPos));
  be::PutU32(&entries[off + 8], UInt32(sequence));
  std::memcpy(&entries[off + 12], key, size_t(length));
  entries[off + size - 1] = 0;
  used += size;
  SInt32 i = IndexOf(off);
  for (SInt32 j = count_; j > i; --j) starts_[size_t(j)] = SInt16(starts_[size_t(j - 1)] + size);
  starts_[size_t(i)] = SInt16(off);
  ++count_;
}

void BLOCK::Remove(SInt32 off) {
  SInt32 size = SizeAt(off);
  std::memmove(&entries[off], &entries[off + size], size_t(used - off - size));
  used -= size;
  std::memset(&entries[used], 0, size_t(size));
  SInt32 i = IndexOf(off);
  for (SInt32 j = i; j + 1 < count_; ++j)
    starts_[size_t(j)] = SInt16(starts_[size_t(j + 1)] - size);
  --count_;
}

void BLOCK::MoveTail(SInt32 off, BLOCK& to) {
  SInt32 n = used - off;
  std::memcpy(&to.entries[to.used], &entries[off], size_t(n));
  for (SInt32 i = IndexOf(off); i < count_; ++i)
    to.starts_[size_t(to.count_++)] = SInt16(starts_[size_t(i)] - off + to.used);
  count_ = IndexOf(off);
  to.used += n;
  std::memset(&entries[off], 0, size_t(n));
  used = off;
}

void BLOCK::Encode(UInt8* out) const {
  be::PutU32(out, UInt32(position));
  be::PutU32(out + 4, UInt32(used));
  be::PutU32(out + 8, UInt32(leftChild));
  std::memcpy(out + 12, entries.data(), entries.size());
}

BLOCK BLOCK::Decode(const UInt8* in) {
  BLOCK b;
  b.position = be::GetS32(in);
  b.used = be::GetS32(in + 4);
  b.leftChild = be::GetS32(in + 8);
  std::memcpy(b.entries.data(), in + 12, b.entries.size());
  b.IndexEntries();
  return b;
}

// Bounded by the bytes in use, whatever they hold: a damaged block is refused afterwards.
void BLOCK::IndexEntries() {
  count_ = 0;
  if (used < 0 || used > kIndexSplitSize) return;
  for (SInt32 off = 0; off + kIndexEntryFixedSize <= used && count_ < SInt32(starts_.size());) {
    starts_[size_t(count_++)] = SInt16(off);
    const void* nul = std::memchr(&entries[size_t(off + 12)], 0, size_t(used - off - 12));
    if (!nul) return;
    off = SInt32(static_cast<const UInt8*>(nul) - entries.data()) + 1;
  }
}

bool BLOCK::IsValidTreeBlock() const {
  if (used < 0 || used > kIndexSplitSize) return false;
  if (leftChild != kNoBlock && !IsIndexBlockPosition(leftChild)) return false;
  for (SInt32 off = 0; off < used;) {
    if (used - off < kIndexEntryFixedSize) return false;
    const void* nul = std::memchr(&entries[off + 12], 0, size_t(used - off - 12));
    if (!nul) return false;
    SInt32 keyLength = SInt32(static_cast<const UInt8*>(nul) - &entries[off + 12]);
    if (keyLength >= kIndexKeySize) return false;
    SInt32 child = ChildAt(off);
    if (IsLeaf() ? child != kNoBlock : !IsIndexBlockPosition(child)) return false;
    off += kIndexEntryFixedSize + keyLength;
  }
  return true;
}

void IndexHeader::Encode(UInt8* out) const {
  root.Encode(out);
  be::PutU32(out + 2048, UInt32(freeHead));
  be::PutU32(out + 2052, UInt32(nextSequence));
  out[2056] = clean;
  out[2057] = 0;
  be::PutU32(out + 2058, UInt32(levels));
}

IndexHeader IndexHeader::Decode(const UInt8* in) {
  IndexHeader h;
  h.root = BLOCK::Decode(in);
  h.freeHead = be::GetS32(in + 2048);
  h.nextSequence = be::GetS32(in + 2052);
  h.clean = in[2056];
  h.levels = be::GetS32(in + 2058);
  return h;
}

bool IndexHeader::IsValid() const {
  if (levels < 1 || levels > kIndexMaxLevels) return false;
  if (freeHead != kNoBlock && !IsIndexBlockPosition(freeHead)) return false;
  if (!root.IsValidTreeBlock()) return false;
  return root.IsLeaf() == (levels == 1);
}
