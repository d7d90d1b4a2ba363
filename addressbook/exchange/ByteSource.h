// Bytes read front to back, a piece at a time, from a string or an open file: the exchange
// readers stream through them a record at a time.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/MacTypes.h"

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `buffer`; 0 at the end or after a failure.
  virtual size_t Read(char* buffer, size_t size) = 0;
  // The read failure that ended the bytes early, noErr when none.
  virtual OSErr Error() const { return noErr; }
};

// The bytes of a string, which must outlive the source.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
  size_t Read(char* buffer, size_t size) override;

 private:
  std::string_view bytes_;
};

// An open file from its mark on.
class FileSource : public ByteSource {
 public:
  explicit FileSource(SInt16 refNum) : refNum_(refNum) {}
  size_t Read(char* buffer, size_t size) override;
  OSErr Error() const override { return error_; }

 private:
  SInt16 refNum_;
  OSErr error_ = noErr;
};
