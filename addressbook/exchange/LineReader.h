// The lines of an exchange file, one at a time, whatever their ends (CR, LF or CR LF). The bytes
// come through a TextSource: UTF-16 comes out as UTF-8, a UTF-8 byte-order mark is dropped, any
// other bytes come out as they are.
#pragma once
#include <string>

#include "addressbook/exchange/TextSource.h"

// No line of an exchange file is kept longer than this (a picture of 48 MB in Base64).
constexpr size_t kMaxExchangeLine = 64 << 20;

class LineReader {
 public:
  explicit LineReader(ByteSource& source, size_t maxLine = kMaxExchangeLine)
      : source_(source), text_(source), maxLine_(maxLine) {}

  // The next line without its end; false when the bytes are used up.
  bool Next(std::string& line);
  // Whether the line last read was cut at the limit.
  bool Overlong() const { return overlong_; }
  // The number of the line last read, from 1.
  SInt32 Line() const { return line_; }
  OSErr Error() const { return source_.Error(); }

 private:
  bool Fill();
  void Take(std::string& line, size_t from, size_t to);

  ByteSource& source_;
  TextSource text_;
  size_t maxLine_;
  std::string buffer_;  // decoded text
  size_t pos_ = 0;
  bool ended_ = false;
  bool afterCR_ = false;  // the last line ended in a CR: a LF next belongs to it
  bool overlong_ = false;
  SInt32 line_ = 0;
};
