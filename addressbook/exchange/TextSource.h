// The bytes of a text file as UTF-8: a file in UTF-16 (with a byte-order mark, or starting with
// two ASCII characters each beside a zero byte) is decoded, a UTF-8 byte-order mark dropped, and
// any other bytes pass as they are.
#pragma once
#include <string>

#include "addressbook/exchange/ByteSource.h"

class TextSource : public ByteSource {
 public:
  enum class Encoding { unknown, bytes, utf8Marked, utf16le, utf16be };

  // Reads `source`, which must outlive this one.
  explicit TextSource(ByteSource& source) : source_(source) {}
  size_t Read(char* buffer, size_t size) override;
  OSErr Error() const override { return source_.Error(); }
  bool Rewind() override;
  // What the file's first bytes said; unknown before the first read.
  Encoding Detected() const { return encoding_; }

 private:
  void Detect();
  void DecodeUtf16();

  ByteSource& source_;
  Encoding encoding_ = Encoding::unknown;
  std::string raw_;      // bytes read and not yet decoded
  std::string decoded_;  // text not yet handed out
  size_t pos_ = 0;
  bool ended_ = false;
};
