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
  // Back to the first byte; false when the bytes cannot be read again.
  virtual bool Rewind() { return false; }
};

// The bytes of a string, which must outlive the source.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes) : all_(bytes), bytes_(bytes) {}
  size_t Read(char* buffer, size_t size) override;
  bool Rewind() override {
    bytes_ = all_;
    return true;
  }

 private:
  std::string_view all_;
  std::string_view bytes_;
};

// An open file from its mark on; rewinding goes back to that mark.
class FileSource : public ByteSource {
 public:
  explicit FileSource(SInt16 refNum);
  size_t Read(char* buffer, size_t size) override;
  OSErr Error() const override { return error_; }
  bool Rewind() override;

 private:
  SInt16 refNum_;
  SInt32 start_ = 0;
  OSErr error_ = noErr;
};
