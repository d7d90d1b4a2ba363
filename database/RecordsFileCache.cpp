#include "database/RecordsFileCache.h"

#include <algorithm>
#include <cstring>

#include "platform/Files.h"

namespace {

constexpr SInt32 kPageSize = 64 * 1024;
constexpr size_t kMaxPages = 256;
constexpr size_t kMaxAppends = 256 * 1024;  // bytes of appends held back at most

}  // namespace

SInt32 RecordsFileCache::Length() {
  if (end_ < 0 && (refNum_ <= 0 || GetEOF(refNum_, &end_) != noErr)) end_ = -1;
  return std::max<SInt32>(end_, 0);
}

void RecordsFileCache::Forget() {
  Flush();
  pages_.clear();
  last_ = nullptr;
  lastIndex_ = -1;
  end_ = -1;
}

void RecordsFileCache::Drop(SInt32 index) {
  pages_.erase(index);
  if (index == lastIndex_) {
    last_ = nullptr;
    lastIndex_ = -1;
  }
}

const RecordsFileCache::Page* RecordsFileCache::PageAt(SInt32 index, OSErr* err) {
  *err = noErr;
  if (index == lastIndex_) return last_;
  auto page = pages_.find(index);
  if (page == pages_.end()) {
    if (pages_.size() >= kMaxPages) pages_.clear();
    // Not cleared first: the read fills it whole or fails.
    Page fresh{std::make_unique_for_overwrite<UInt8[]>(size_t(kPageSize)),
               std::min(kPageSize, Length() - index * kPageSize)};
    SInt32 n = fresh.size;
    if ((*err = FSReadAt(refNum_, index * kPageSize, &n, fresh.bytes.get())) != noErr) {
      last_ = nullptr;
      lastIndex_ = -1;
      return nullptr;
    }
    page = pages_.emplace(index, std::move(fresh)).first;
  }
  lastIndex_ = index;
  return last_ = &page->second;
}

const UInt8* RecordsFileCache::Peek(SInt32 pos, SInt32 count) {
  SInt32 n = count;
  const UInt8* bytes = count < 0 ? nullptr : PeekUpTo(pos, &n);
  return bytes && n == count ? bytes : nullptr;
}

const UInt8* RecordsFileCache::PeekUpTo(SInt32 pos, SInt32* count) {
  if (Flush() != noErr || pos < 0 || pos >= Length()) return nullptr;
  SInt32 index = pos / kPageSize, offset = pos - index * kPageSize;
  OSErr err = noErr;
  const Page* page = PageAt(index, &err);
  if (!page || offset >= page->size) return nullptr;
  *count = std::clamp<SInt32>(page->size - offset, 0, *count);
  return page->bytes.get() + offset;
}

void RecordsFileCache::Prefetch(SInt32 pos) const {
  if (pos < 0) return;
  SInt32 index = pos / kPageSize, offset = pos - index * kPageSize;
  auto page = pages_.find(index);
  if (page == pages_.end()) return;
  // The header and the first fields: most images end within these lines.
  for (SInt32 at = offset; at < std::min(offset + 192, page->second.size); at += 64)
    __builtin_prefetch(page->second.bytes.get() + at);
}

OSErr RecordsFileCache::Read(SInt32 pos, UInt8* buffer, SInt32* count) {
  if (OSErr err = Flush()) return err;
  SInt32 wanted = std::clamp<SInt32>(std::min(*count, Length() - pos), 0, *count);
  *count = 0;
  while (*count < wanted) {
    SInt32 at = pos + *count, index = at / kPageSize;
    OSErr err = noErr;
    const Page* page = PageAt(index, &err);
    if (!page) return err;
    SInt32 offset = at - index * kPageSize;
    SInt32 n = std::min(wanted - *count, page->size - offset);
    if (n <= 0) return eofErr;
    std::memcpy(buffer + *count, page->bytes.get() + offset, size_t(n));
    *count += n;
  }
  return noErr;
}

OSErr RecordsFileCache::Write(SInt32 pos, const UInt8* data, SInt32 count) {
  for (SInt32 index = pos / kPageSize; index <= (pos + count) / kPageSize; ++index) Drop(index);
  bool append = batching_ && pos == Length();
  if (!append || appends_.size() + size_t(count) > kMaxAppends) {
    if (OSErr err = Flush()) return err;
  }
  if (append) {
    appends_.insert(appends_.end(), data, data + count);
    end_ = pos + count;
    return noErr;
  }
  const SInt32 before = Length();
  SInt32 n = count;
  OSErr err = FSWriteAt(refNum_, pos, &n, data);
  if (err == noErr && end_ >= 0) end_ = std::max(end_, pos + count);
  if (err != noErr) Undo(before);
  return err;
}

// A write that failed part-way (a full disk) may have lengthened the file: it gets its old
// length back, so no piece of an image is left behind the last one.
void RecordsFileCache::Undo(SInt32 length) {
  end_ = -1;
  if (length > 0 && Length() > length) SetEOF(refNum_, length);
  end_ = -1;
}

OSErr RecordsFileCache::WriteAppends() {
  SInt32 count = SInt32(appends_.size());
  const SInt32 before = end_ - count;
  OSErr err = FSWriteAt(refNum_, before, &count, appends_.data());
  appends_.clear();
  if (err != noErr) {
    Undo(before);
    if (appendsError_ == noErr) appendsError_ = err;
  }
  return err;
}

OSErr RecordsFileCache::EndBatch() {
  batching_ = false;
  Flush();
  OSErr err = appendsError_;
  appendsError_ = noErr;
  return err;
}
