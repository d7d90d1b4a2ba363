#include "addressbook/exchange/TextSource.h"

#include <algorithm>
#include <cstring>

#include "platform/MacRoman.h"

namespace {

constexpr size_t kTextChunk = 64 << 10;

bool Ascii(unsigned char c) { return c >= 0x09 && c < 0x80; }

}  // namespace

void TextSource::Detect() {
  std::string_view head = raw_;
  auto at = [&](size_t i) { return i < head.size() ? (unsigned char)head[i] : 0u; };
  if (head.substr(0, 3) == "\xEF\xBB\xBF") {
    raw_.erase(0, 3);
    encoding_ = Encoding::utf8Marked;
  } else if (head.substr(0, 2) == "\xFF\xFE") {
    raw_.erase(0, 2);
    encoding_ = Encoding::utf16le;
  } else if (head.substr(0, 2) == "\xFE\xFF") {
    raw_.erase(0, 2);
    encoding_ = Encoding::utf16be;
  } else if (head.size() >= 4 && Ascii(at(0)) && at(1) == 0 && Ascii(at(2)) && at(3) == 0) {
    encoding_ = Encoding::utf16le;
  } else if (head.size() >= 4 && at(0) == 0 && Ascii(at(1)) && at(2) == 0 && Ascii(at(3))) {
    encoding_ = Encoding::utf16be;
  } else {
    encoding_ = Encoding::bytes;
  }
}

void TextSource::DecodeUtf16() {
  const bool little = encoding_ == Encoding::utf16le;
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
        AppendUtf8(decoded_, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
        i += 4;
        continue;
      }
      AppendUtf8(decoded_, 0xFFFD);
    } else {
      AppendUtf8(decoded_, u >= 0xDC00 && u < 0xE000 ? 0xFFFD : u);
    }
    i += 2;
  }
  raw_.erase(0, i);
  if (ended_ && !raw_.empty()) {  // a last odd byte
    AppendUtf8(decoded_, 0xFFFD);
    raw_.clear();
  }
}

size_t TextSource::Read(char* buffer, size_t size) {
  for (;;) {
    if (pos_ < decoded_.size()) {
      size_t n = std::min(size, decoded_.size() - pos_);
      std::memcpy(buffer, decoded_.data() + pos_, n);
      pos_ += n;
      return n;
    }
    const bool plain = encoding_ == Encoding::bytes || encoding_ == Encoding::utf8Marked;
    if (plain && !raw_.empty()) {
      size_t n = std::min(size, raw_.size());
      std::memcpy(buffer, raw_.data(), n);
      raw_.erase(0, n);
      return n;
    }
    if (plain) return source_.Read(buffer, size);  // past the head, bytes go straight through
    decoded_.clear();
    pos_ = 0;
    if (ended_) return 0;
    size_t old = raw_.size();
    raw_.resize(old + kTextChunk);
    size_t n = source_.Read(raw_.data() + old, kTextChunk);
    raw_.resize(old + n);
    if (n == 0) ended_ = true;
    if (encoding_ == Encoding::unknown) {
      if (raw_.size() < 4 && !ended_) continue;
      Detect();
    }
    if (encoding_ == Encoding::utf16le || encoding_ == Encoding::utf16be) DecodeUtf16();
  }
}

bool TextSource::Rewind() {
  raw_.clear();
  decoded_.clear();
  pos_ = 0;
  ended_ = false;
  encoding_ = Encoding::unknown;
  return source_.Rewind();
}
