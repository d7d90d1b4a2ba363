/*
 * Feeds bytes to the readers from a string view that shrinks as it is read, or from an open file
 * whose first error sticks and stops later reads and rewinds.
 */
#include "addressbook/exchange/ByteSource.h"

#include <algorithm>
#include <cstring>

#include "platform/Files.h"

size_t StringSource::Read(char* buffer, size_t size) {
  size_t n = std::min(size, bytes_.size());
  std::memcpy(buffer, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return n;
}

FileSource::FileSource(SInt16 refNum) : refNum_(refNum) {
  if (OSErr err = GetFPos(refNum_, &start_)) error_ = err;
}

bool FileSource::Rewind() {
  if (error_ == noErr) error_ = SetFPos(refNum_, fsFromStart, start_);
  return error_ == noErr;
}

size_t FileSource::Read(char* buffer, size_t size) {
  if (error_ != noErr) return 0;
  // The cap keeps the count within SInt32; callers simply read again for more.
  SInt32 count = SInt32(std::min<size_t>(size, 1 << 30));
  OSErr err = FSRead(refNum_, &count, buffer);
  // eofErr is no failure: the bytes read before the end still count.
  if (err != noErr && err != eofErr) {
    error_ = err;
    return 0;
  }
  return size_t(std::max<SInt32>(count, 0));
}
