// The records file as the engine reads and writes it. Reads go through 64 KB pages kept in
// memory; every write goes to the file at once and drops the pages it touches, except appends
// inside a batch: those are held back and written together when the batch ends, before the
// file is next read or written elsewhere, and whenever 256 KB are waiting.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/MacTypes.h"

class RecordsFileCache {
 public:
  // Follows the engine's file reference, which changes as the file is opened and closed.
  explicit RecordsFileCache(const SInt16& refNum) : refNum_(refNum) {}
  RecordsFileCache(const RecordsFileCache&) = delete;
  RecordsFileCache& operator=(const RecordsFileCache&) = delete;

  // The file's length with the appends held back; 0 when it cannot be known.
  SInt32 Length();
  // count in: bytes asked; out: bytes read, fewer at the end of the file.
  OSErr Read(SInt32 pos, UInt8* buffer, SInt32* count);
  // The count bytes at pos when they lie in the file and in one page, else null (the caller
  // reads them with Read). Valid until the cache is next used.
  const UInt8* Peek(SInt32 pos, SInt32 count);
  // The bytes from pos to the end of its page, at most *count of them (*count becomes how
  // many); null when pos lies outside the file. Valid until the cache is next used.
  const UInt8* PeekUpTo(SInt32 pos, SInt32* count);
  OSErr Write(SInt32 pos, const UInt8* data, SInt32 count);
  // Asks memory early for the image at pos when its page is held: a walk that knows where it
  // goes next need not wait for each image in turn.
  void Prefetch(SInt32 pos) const;

  void BeginBatch() { batching_ = true; }
  bool Batching() const { return batching_; }
  // Ends the batch; the first error of its writes.
  OSErr EndBatch();
  // Writes what is held back, drops every page and asks the file for its length again.
  void Forget();

 private:
  struct Page {
    std::unique_ptr<UInt8[]> bytes;
    SInt32 size = 0;
  };
  OSErr Flush() { return appends_.empty() ? OSErr(noErr) : WriteAppends(); }
  OSErr WriteAppends();
  void Undo(SInt32 length);
  const Page* PageAt(SInt32 index, OSErr* err);
  void Drop(SInt32 index);

  const SInt16& refNum_;
  std::unordered_map<SInt32, Page> pages_;
  SInt32 lastIndex_ = -1;  // the page found last, for runs of reads in one page
  const Page* last_ = nullptr;
  SInt32 end_ = -1;  // the file's length, -1 until asked
  bool batching_ = false;
  std::vector<UInt8> appends_;  // appended images not yet written; they end at end_
  OSErr appendsError_ = noErr;
};
