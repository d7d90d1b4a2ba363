#include "addressbook/exchange/LineReader.h"

#include "platform/MacRoman.h"

namespace {

constexpr size_t kChunk = 64 << 10;

}  // namespace

void LineReader::DetectEncoding() {
  std::string_view head = raw_;
  if (head.substr(0, 3) == "\xEF\xBB\xBF") {
    raw_.erase(0, 3);
    encoding_ = Encoding::bytes;
  } else if (head.substr(0, 2) == "\xFF\xFE") {
    raw_.erase(0, 2);
    encoding_ = Encoding::utf16le;
  } else if (head.substr(0, 2) == "\xFE\xFF") {
    raw_.erase(0, 2);
    encoding_ = Encoding::utf16be;
  } else if (head.size() >= 2 && head[0] != 0 && head[1] == 0) {
    encoding_ = Encoding::utf16le;
  } else if (head.size() >= 2 && head[0] == 0 && head[1] != 0) {
    encoding_ = Encoding::utf16be;
  } else {
    encoding_ = Encoding::bytes;
  }
}

void LineReader::DecodeUtf16() {
  bool little = encoding_ == Encoding::utf16le;
  auto unit = [&](size_t i) {
    auto lo = (unsigned char)raw_[i + (little ? 0 : 1)],
         hi = (unsigned char)raw_[i + (little ? 1 : 0)];
    return char16_t(hi << 8 | lo);
  };
  size_t i = 0;
  while (i + 2 <= raw_.size()) {
    char16_t u = unit(i);
    if (u >= 0xD800 && u < 0xDC00) {
      if (i + 4 > raw_.size() && !ended_) break;  // wait for the low half
      char16_t low = i + 4 <= raw_.size() ? unit(i + 2) : 0;
      if (low >= 0xDC00 && low < 0xE000) {
        AppendUtf8(buffer_, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
        i += 4;
        continue;
      }
      AppendUtf8(buffer_, 0xFFFD);
    } else {
      AppendUtf8(buffer_, u >= 0xDC00 && u < 0xE000 ? 0xFFFD : u);
    }
    i += 2;
  }
  raw_.erase(0, i);
}

// More decoded text after pos_; false when there is none.
bool LineReader::Fill() {
  buffer_.erase(0, pos_);
  pos_ = 0;
  while (buffer_.empty() && !ended_) {
    size_t old = raw_.size();
    raw_.resize(old + kChunk);
    size_t n = source_.Read(raw_.data() + old, kChunk);
    raw_.resize(old + n);
    if (n == 0) ended_ = true;
    if (encoding_ == Encoding::unknown) {
      if (raw_.size() < 4 && !ended_) continue;
      DetectEncoding();
    }
    if (encoding_ == Encoding::bytes) {
      buffer_.swap(raw_);
      raw_.clear();
    } else {
      DecodeUtf16();
    }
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
