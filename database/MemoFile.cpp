#include "database/MemoFile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "foundation/FileUtils.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"

namespace {

constexpr SInt32 kSearchChunk = 64 * 1024;

TMemoInfo FreeHeader(SInt32 size) {
  return {SInt32(kMemoTag), kMemoFree, 0, size - kMemoHeaderSize};
}

SInt64 BlockEnd(SInt32 pos, SInt32 length) { return SInt64(pos) + kMemoHeaderSize + length; }

}  // namespace

Z_CFileMemo::Z_CFileMemo() : CBaseArray(SInt32(sizeof(TMemoFree))) {}

Z_CFileMemo::~Z_CFileMemo() { close(); }

// --- Life cycle ---

OSErr Z_CFileMemo::create(const FSSpec* spec) {
  close();
  OSErr err = CreateOpenFile(spec, kMemoFileCreator, kMemoFileType, fsRdWrPerm, &itsRefNum);
  if (err != noErr) {
    itsRefNum = -1;
    return err;
  }
  itsSpec = *spec;
  itsWritable = 1;
  itsFileInfo[0] = SInt32(kMemoTag);
  itsFileInfo[1] = itsFileInfo[2] = itsFileInfo[3] = 0;
  writeMemoFileInfo();
  err = openMemo();
  if (err != noErr) close();
  return err;
}

OSErr Z_CFileMemo::open(const FSSpec* spec) {
  close();
  itsWritable = 1;
  OSErr err = OpenFile(spec, fsRdWrPerm, &itsRefNum);
  if (err != noErr) {
    itsWritable = 0;
    err = OpenFile(spec, fsRdPerm, &itsRefNum);
  }
  if (err != noErr) {
    itsRefNum = -1;
    return err;
  }
  itsSpec = *spec;
  err = openMemo();
  if (err != noErr) close();
  return err;
}

OSErr Z_CFileMemo::close(unsigned char) {
  if (IsOpen()) CloseFile(itsRefNum);
  itsRefNum = -1;
  itsSpec = FSSpec{};
  itsWritable = 0;
  EmptyFreeList();
  return noErr;
}

// --- Memo operations ---

SInt32 Z_CFileMemo::addMemo(const void* data, SInt32 length, SInt32 kind, OSType type) {
  if (!IsOpen() || !IsWritable() || length <= 0 || !data) return 0;
  SInt32 pos = getFreeMemo(length);
  if (pos <= 0) return 0;
  if (writeMemoInfo(pos, {SInt32(kMemoTag), kind, type, length}) != noErr) return 0;
  if (write_(data, length) != noErr) return 0;
  return pos;
}

SInt32 Z_CFileMemo::addMemoH(Handle data, SInt32 kind, OSType type) {
  if (!data) return 0;
  return addMemo(*data, GetHandleSize(data), kind, type);
}

SInt32 Z_CFileMemo::getMemo(SInt32 pos, std::vector<UInt8>* data, SInt32* kind, OSType* type) {
  if (kind) *kind = 0;
  if (data) data->clear();
  TMemoInfo info;
  if (readSoundBlock(pos, &info) != noErr) return 0;
  if (data) {
    try {
      data->resize(size_t(info.length));
    } catch (const std::bad_alloc&) {
      return 0;
    }
    if (read_(data->data(), info.length) != noErr) {
      data->clear();
      return 0;
    }
  }
  if (kind) *kind = info.kind;
  if (type) *type = info.type;
  return info.length;
}

Handle Z_CFileMemo::getMemoH(SInt32 pos, SInt32* kind, OSType* type) {
  if (kind) *kind = 0;
  TMemoInfo info;
  if (readSoundBlock(pos, &info) != noErr) return nullptr;
  Handle h = NewHandle(info.length);
  if (!h) return nullptr;
  if (read_(*h, info.length) != noErr) {
    DisposeHandle(h);
    return nullptr;
  }
  if (kind) *kind = info.kind;
  if (type) *type = info.type;
  return h;
}

SInt32 Z_CFileMemo::changeMemo(SInt32 pos, const void* data, SInt32 length, SInt32 kind,
                               OSType type) {
  if (!IsOpen() || !IsWritable()) return pos;
  if (pos == 0) return 0;
  TMemoInfo info;
  // A link to a free block is stale: writing there would hand out space the free list owns.
  if (readSoundBlock(pos, &info) != noErr || info.kind == kMemoFree) return 0;
  if (kind == 0) kind = info.kind;
  if (length == info.length && data) {
    if (write_(data, length) != noErr) return 0;
    if (kind != info.kind || type != info.type) {
      info.kind = kind;
      info.type = type;
      if (writeMemoInfo(pos, info) != noErr) return 0;
    }
    return pos;
  }
  if (delMemo(pos) != noErr) return 0;
  return addMemo(data, length, kind, type);
}

SInt32 Z_CFileMemo::changeMemoH(SInt32 pos, Handle data, SInt32 kind, OSType type) {
  if (!data) return pos;
  return changeMemo(pos, *data, GetHandleSize(data), kind, type);
}

OSErr Z_CFileMemo::delMemo(SInt32 pos) {
  if (!IsOpen() || !IsWritable() || pos == 0) return noErr;
  TMemoInfo info;
  OSErr err = readMemoInfo(pos, &info);
  if (err != noErr) return err;
  // Only a sound used block is released: releasing a free one again would list it twice.
  if (info.tag != SInt32(kMemoTag) || info.kind == kMemoFree || pos < kMemoFileHeaderSize ||
      !FitsFile(pos, info, geteof_()))
    return noErr;
  return addFreeMemo({pos, info.length + kMemoHeaderSize});
}

SInt32 Z_CFileMemo::getFreeMemoAllSize() {
  SInt64 total = 0;
  for (SInt32 i = 0; i < itsCount; ++i) total += FreeAt(i).size;
  return SInt32(std::min<SInt64>(total, INT32_MAX));
}

// --- Packing ---

OSErr Z_CFileMemo::pack() {
  if (!IsOpen()) return kMemoNoFile;
  if (!IsWritable()) return wrPermErr;
  // Damage must stop the pack before anything moves: a block cut off here would lose its
  // memo while the records engine went on to re-point links as if all was well.
  OSErr err = checkChain();
  if (err != noErr) return err;

  itsPackMap.RemoveItems(0, itsPackMap.GetCount());
  Handle scratch = NewHandle(0);
  if (!scratch) return memFullErr;
  SInt32 eof = geteof_();
  SInt32 src = kMemoFileHeaderSize, dst = kMemoFileHeaderSize;
  while (err == noErr && SInt64(src) + kMemoHeaderSize <= eof) {
    TMemoInfo info;
    err = readSoundBlock(src, &info);
    if (err != noErr) break;
    SInt32 next = src + kMemoHeaderSize + info.length;
    if (info.kind != kMemoFree) {
      if (GetHandleSize(scratch) < info.length) {
        SetHandleSize(scratch, info.length);
        err = MemError();
      }
      if (err == noErr) err = read_(*scratch, info.length);
      if (err == noErr && src != dst) {
        err = writeMemoInfo(dst, info);
        if (err == noErr) err = write_(*scratch, info.length);
      }
      TMemoPack moved = {src, dst, 0};
      if (err == noErr && itsPackMap.InsertItem(itsPackMap.GetCount(), &moved) != 0)
        err = memFullErr;
      dst += kMemoHeaderSize + info.length;
    }
    src = next;
  }
  DisposeHandle(scratch);
  if (err != noErr) return err;
  EmptyFreeList();
  return seteof_(dst);
}

SInt32 Z_CFileMemo::getPackedFpos(SInt32 oldPos) {
  if (oldPos == 0) return 0;
  for (SInt32 i = 0; i < itsPackMap.GetCount(); ++i) {
    TMemoPack entry;
    itsPackMap.PeekItemSize(i, &entry, sizeof entry);
    if (entry.oldPos != oldPos) continue;
    ++entry.claims;
    itsPackMap.PokeItemSize(i, &entry, sizeof entry);
    return entry.claims == 1 ? entry.newPos : 0;
  }
  return 0;
}

SInt32 Z_CFileMemo::packUnused() {
  SInt32 released = 0;
  itsPackUnusedError = noErr;
  for (SInt32 i = 0; i < itsPackMap.GetCount(); ++i) {
    TMemoPack entry;
    itsPackMap.PeekItemSize(i, &entry, sizeof entry);
    if (entry.claims != 0) continue;
    OSErr err = delMemo(entry.newPos);
    if (itsPackUnusedError == noErr) itsPackUnusedError = err;
    ++released;
  }
  itsPackMap.RemoveItems(0, itsPackMap.GetCount());
  return released;
}

// --- File access ---

OSErr Z_CFileMemo::read_(void* buffer, SInt32 count) { return ReadSome(itsRefNum, buffer, count); }

OSErr Z_CFileMemo::write_(const void* buffer, SInt32 count) {
  return WriteSome(itsRefNum, buffer, count);
}

OSErr Z_CFileMemo::setfpos_(SInt16 mode, SInt32 offset) { return SetFPos(itsRefNum, mode, offset); }

SInt32 Z_CFileMemo::geteof_() {
  SInt32 eof = 0;
  return GetEOF(itsRefNum, &eof) == noErr ? eof : 0;
}

OSErr Z_CFileMemo::seteof_(SInt32 length) { return SetEOF(itsRefNum, length); }

OSErr Z_CFileMemo::readMemoInfo(SInt32 pos, TMemoInfo* info) {
  *info = TMemoInfo{};
  if (!IsOpen() || pos == 0) return kMemoNoFile;
  OSErr err = setfpos_(fsFromStart, pos);
  UInt8 bytes[kMemoHeaderSize];
  if (err == noErr) err = read_(bytes, kMemoHeaderSize);
  if (err != noErr) return err;
  be::Reader r(bytes, sizeof bytes);
  info->tag = r.S32();
  info->kind = r.S32();
  info->type = r.U32();
  info->length = r.S32();
  return noErr;
}

OSErr Z_CFileMemo::writeMemoInfo(SInt32 pos, const TMemoInfo& info) {
  if (!IsOpen() || !IsWritable() || pos == 0) return kMemoNoFile;
  std::vector<UInt8> bytes;
  be::Writer w(bytes);
  w.S32(info.tag);
  w.S32(info.kind);
  w.U32(info.type);
  w.S32(info.length);
  OSErr err = setfpos_(fsFromStart, pos);
  if (err == noErr) err = write_(bytes.data(), SInt32(bytes.size()));
  return err;
}

OSErr Z_CFileMemo::writeFreeInfo(const TMemoFree& entry) {
  return writeMemoInfo(entry.pos, FreeHeader(entry.size));
}

OSErr Z_CFileMemo::readMemoFileInfo() {
  std::fill(std::begin(itsFileInfo), std::end(itsFileInfo), 0);
  if (!IsOpen()) return kMemoNoFile;
  UInt8 bytes[kMemoFileHeaderSize];
  OSErr err = setfpos_(fsFromStart, 0);
  if (err == noErr) err = read_(bytes, kMemoFileHeaderSize);
  if (err != noErr) return err;
  be::Reader r(bytes, sizeof bytes);
  for (SInt32& word : itsFileInfo) word = r.S32();
  return itsFileInfo[0] == SInt32(kMemoTag) ? OSErr(noErr) : OSErr(kMemoNoFile);
}

OSErr Z_CFileMemo::writeMemoFileInfo() {
  if (!IsOpen() || !IsWritable()) return kMemoNoFile;
  std::vector<UInt8> bytes;
  be::Writer w(bytes);
  for (SInt32 word : itsFileInfo) w.S32(word);
  OSErr err = setfpos_(fsFromStart, 0);
  if (err == noErr) err = write_(bytes.data(), SInt32(bytes.size()));
  return err;
}

// --- Opening, scanning and repair ---

OSErr Z_CFileMemo::openMemo() {
  if (!IsOpen()) return kMemoNoFile;
  OSErr err = readMemoFileInfo();
  if (err != noErr) return err;
  return scanFreeMemo();
}

bool Z_CFileMemo::FitsFile(SInt32 pos, const TMemoInfo& info, SInt32 eof) const {
  return info.length >= 0 && BlockEnd(pos, info.length) <= eof;
}

// Walks the chain of blocks from the first, listing the free ones. Damage is repaired in the
// file and, where a header had to be rebuilt, the walk starts again. Every repair leaves the
// chain sound up to a point beyond the bad header, so a bad header met at or before the last
// one repaired means the repair did not hold: the open then fails instead of looping.
OSErr Z_CFileMemo::scanFreeMemo() {
  SInt32 lastRepaired = 0;
  for (;;) {
    EmptyFreeList();
    SInt32 eof = geteof_();
    SInt32 pos = kMemoFileHeaderSize, previous = 0;
    bool rescan = false;
    while (SInt64(pos) + kMemoHeaderSize <= eof) {
      TMemoInfo info;
      OSErr err = readMemoInfo(pos, &info);
      if (err != noErr) return err;
      if (info.tag != SInt32(kMemoTag)) {
        if (!IsWritable() || pos <= lastRepaired) return kMemoNoFile;
        if (RecoverMemoInfo(pos, previous) < 0) return kMemoNoFile;
        lastRepaired = pos;
        rescan = true;
        break;
      }
      if (!FitsFile(pos, info, eof)) {
        if (!IsWritable() || RepairLength(pos, &info, eof) != noErr) return kMemoNoFile;
      }
      if (info.kind == kMemoFree) {
        TMemoFree entry = {pos, info.length + kMemoHeaderSize};
        if (InsertItem(itsCount, &entry) != 0) return memFullErr;
      }
      previous = pos;
      pos += kMemoHeaderSize + info.length;
    }
    if (rescan) continue;
    if (IsWritable() && pos != eof) return seteof_(pos);
    return noErr;
  }
}

// A sound tag whose length points outside the file: the block is made to end at the next
// tag, or at the end of the file when none follows. The file never grows here.
OSErr Z_CFileMemo::RepairLength(SInt32 pos, TMemoInfo* info, SInt32 eof) {
  OSErr err = noErr;
  SInt32 next = FindNextTag(pos + kMemoHeaderSize, eof, &err);
  if (err != noErr) return err;
  SInt32 end = next > 0 ? next : eof;
  info->length = end - pos - kMemoHeaderSize;
  return writeMemoInfo(pos, *info);
}

// The first position from `from` on whose 16 bytes start with the tag, 0 when none does.
SInt32 Z_CFileMemo::FindNextTag(SInt32 from, SInt32 eof, OSErr* err) {
  *err = noErr;
  const UInt8 tag[4] = {UInt8(kMemoTag >> 24), UInt8(kMemoTag >> 16), UInt8(kMemoTag >> 8),
                        UInt8(kMemoTag)};
  SInt32 last = eof - kMemoHeaderSize;  // the last position that can hold a header
  std::vector<UInt8> chunk;
  for (SInt32 start = from; start <= last; start += kSearchChunk) {
    SInt32 firstCandidates = std::min<SInt64>(kSearchChunk, SInt64(last) - start + 1);
    chunk.resize(size_t(firstCandidates) + 3);
    *err = setfpos_(fsFromStart, start);
    if (*err == noErr) *err = read_(chunk.data(), SInt32(chunk.size()));
    if (*err != noErr) return 0;
    for (SInt32 i = 0; i < firstCandidates; ++i)
      if (std::memcmp(chunk.data() + i, tag, 4) == 0) return start + i;
  }
  return 0;
}

// Repairs the chain at a header whose tag is wrong; returns the position from which the file
// is sound again, or -1. `previous` is the block the walk came from (0 for none): when the
// next sound header lies too close to hold a free block, that block was too short and is
// lengthened to reach it.
SInt32 Z_CFileMemo::RecoverMemoInfo(SInt32 pos, SInt32 previous) {
  SInt32 eof = geteof_();
  OSErr err = noErr;
  SInt32 next = FindNextTag(pos + 1, eof, &err);
  if (err != noErr) return -1;
  if (next == 0) return seteof_(pos) == noErr ? pos : -1;
  if (next >= pos + kMemoHeaderSize) return writeFreeInfo({pos, next - pos}) == noErr ? pos : -1;
  if (previous == 0) return -1;
  TMemoInfo info;
  if (readMemoInfo(previous, &info) != noErr || info.tag != SInt32(kMemoTag)) return -1;
  info.length = next - previous - kMemoHeaderSize;
  return writeMemoInfo(previous, info) == noErr ? previous : -1;
}

OSErr Z_CFileMemo::readSoundBlock(SInt32 pos, TMemoInfo* info) {
  if (pos < kMemoFileHeaderSize) return kMemoNoFile;
  OSErr err = readMemoInfo(pos, info);
  if (err != noErr) return err;
  if (info->tag != SInt32(kMemoTag) || !FitsFile(pos, *info, geteof_())) return kMemoNoFile;
  return setfpos_(fsFromStart, pos + kMemoHeaderSize);
}

OSErr Z_CFileMemo::checkChain() {
  SInt32 eof = geteof_();
  for (SInt32 pos = kMemoFileHeaderSize; SInt64(pos) + kMemoHeaderSize <= eof;) {
    TMemoInfo info;
    OSErr err = readMemoInfo(pos, &info);
    if (err != noErr) return err;
    if (info.tag != SInt32(kMemoTag) || !FitsFile(pos, info, eof)) return kMemoDamaged;
    pos += kMemoHeaderSize + info.length;
  }
  return noErr;
}

// --- Free list ---

TMemoFree Z_CFileMemo::FreeAt(SInt32 index) {
  TMemoFree entry{};
  PeekItemSize(index, &entry, sizeof entry);
  return entry;
}

void Z_CFileMemo::SetFreeAt(SInt32 index, const TMemoFree& entry) {
  PokeItemSize(index, &entry, sizeof entry);
}

// Best fit: an exact fit, or a block that leaves room for a free header behind the memo.
SInt32 Z_CFileMemo::getMinFreeMemo(SInt32 length) {
  SInt64 exact = SInt64(length) + kMemoHeaderSize, roomy = exact + kMemoHeaderSize;
  SInt32 best = -1, bestSize = 0;
  for (SInt32 i = 0; i < itsCount; ++i) {
    SInt32 size = FreeAt(i).size;
    if ((size == exact || size >= roomy) && (best < 0 || size < bestSize)) {
      best = i;
      bestSize = size;
    }
  }
  return best;
}

SInt32 Z_CFileMemo::getFreeMemo(SInt32 length) {
  if (!IsOpen() || !IsWritable()) return 0;
  SInt32 eof = geteof_();
  SInt32 index = getMinFreeMemo(length);
  bool atEnd = false;
  if (index < 0 && itsCount > 0) {
    TMemoFree last = FreeAt(itsCount - 1);
    if (BlockEnd(last.pos, last.size - kMemoHeaderSize) == eof) {
      index = itsCount - 1;
      atEnd = true;
    }
  }
  if (index < 0) return eof;

  TMemoFree entry = FreeAt(index);
  SInt64 needed = SInt64(length) + kMemoHeaderSize;
  if (entry.size >= needed + kMemoHeaderSize) {
    TMemoFree rest = {SInt32(entry.pos + needed), SInt32(entry.size - needed)};
    if (writeFreeInfo(rest) != noErr) return 0;
    SetFreeAt(index, rest);
  } else {
    // The free block at the end may be a few bytes larger than the memo: too few for a free
    // header, so the file is cut to the block's start and the memo's write makes its new end.
    if (atEnd && entry.size > needed && seteof_(entry.pos) != noErr) return 0;
    RemoveItem(index);
  }
  return entry.pos;
}

OSErr Z_CFileMemo::addFreeMemo(TMemoFree entry) {
  SInt32 index = 0;
  while (index < itsCount && FreeAt(index).pos <= entry.pos) ++index;
  if (index < itsCount) entry.size = std::min(entry.size, FreeAt(index).pos - entry.pos);
  // Overlap with a listed free block means the chain is damaged; listing it would hand the
  // same bytes out twice.
  if (entry.size < kMemoHeaderSize) return kMemoDamaged;
  if (index > 0) {
    TMemoFree before = FreeAt(index - 1);
    if (SInt64(before.pos) + before.size > entry.pos) return kMemoDamaged;
  }
  OSErr err = writeFreeInfo(entry);
  if (err != noErr) return err;
  if (InsertItem(index, &entry) != 0) return memFullErr;
  return updateFreeMemo();
}

OSErr Z_CFileMemo::updateFreeMemo() {
  for (SInt32 i = 0; i + 1 < itsCount;) {
    TMemoFree entry = FreeAt(i), next = FreeAt(i + 1);
    if (SInt64(entry.pos) + entry.size != next.pos) {
      ++i;
      continue;
    }
    entry.size += next.size;
    SetFreeAt(i, entry);
    RemoveItem(i + 1);
    OSErr err = writeFreeInfo(entry);
    if (err != noErr) return err;
  }
  return noErr;
}
