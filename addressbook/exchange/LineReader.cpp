#include "addressbook/exchange/LineReader.h"

namespace {

constexpr size_t kChunk = 64 << 10;

}  // namespace

// More decoded text after pos_; false when there is none.
bool LineReader::Fill() {
  buffer_.erase(0, pos_);
  pos_ = 0;
  while (buffer_.empty() && !ended_) {
    buffer_.resize(kChunk);
    const size_t n = text_.Read(buffer_.data(), kChunk);
    buffer_.resize(n);
    if (n == 0) ended_ = true;
  }
  return !buffer_.empty();
}

void LineReader::Take(std::string& line, size_t from, size_t to) {
  size_t room = maxLine_ > line.size() ? maxLine_ - line.size() : 0;
  if (to - from > room) {
    overlong_ = true;
    to = from + room;
  }
  line.append(buffer_, from, to - from);
}

bool LineReader::Next(std::string& line) {
  line.clear();
  overlong_ = false;
  bool any = false;
  for (;;) {
    if (pos_ >= buffer_.size() && !Fill()) {
      if (any) ++line_;
      return any;
    }
    if (afterCR_) {
      afterCR_ = false;
      if (buffer_[pos_] == '\n' && ++pos_ >= buffer_.size()) continue;
    }
    any = true;
    size_t end = buffer_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) {
      Take(line, pos_, buffer_.size());
      pos_ = buffer_.size();
      continue;
    }
    Take(line, pos_, end);
    afterCR_ = buffer_[end] == '\r';
    pos_ = end + 1;
    ++line_;
    return true;
  }
}
