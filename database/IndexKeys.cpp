#include "database/IndexKeys.h"

#include <algorithm>
#include <cstring>

#include "database/IndexFormat.h"

namespace {

constexpr size_t kHead = 16;
constexpr size_t kAverageKey = 24;  // for reserving room for the texts

}  // namespace

void IndexKeys::Reserve(size_t count) {
  items_.reserve(count);
  texts_.reserve(count * kAverageKey);
}

void IndexKeys::Add(const char* text, size_t length, SInt32 recordPos) {
  length = strnlen(text, std::min<size_t>(length, kIndexKeySize - 1));
  Item item{{0, 0}, SInt32(items_.size()), recordPos, SInt32(texts_.size()), SInt32(length)};
  for (size_t i = 0; i < kHead; ++i)
    item.head[i / 8] = item.head[i / 8] << 8 | (i < length ? UInt8(text[i]) : 0);
  items_.push_back(item);
  texts_.insert(texts_.end(), text, text + length);
}

IndexKeys::Key IndexKeys::At(size_t i) const {
  const Item& item = items_[i];
  // Never null, also when every key is empty and no text was kept.
  const char* text = texts_.empty() ? "" : texts_.data() + item.offset;
  return {text, item.length, item.recordPos, item.added};
}

bool IndexKeys::BeforeAlike(const Item& a, const Item& b) const {
  // Texts no longer than sixteen bytes are equal or a prefix of the other.
  int c = 0;
  SInt32 common = std::min(a.length, b.length);
  if (common > SInt32(kHead))
    c = std::memcmp(texts_.data() + a.offset + kHead, texts_.data() + b.offset + kHead,
                    size_t(common) - kHead);
  if (c == 0) c = (a.length > b.length) - (a.length < b.length);
  return c != 0 ? c < 0 : a.added < b.added;
}

void IndexKeys::Sort(bool descending) {
  std::sort(items_.begin(), items_.end(), [this](const Item& a, const Item& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    return BeforeAlike(a, b);
  });
  if (descending) std::reverse(items_.begin(), items_.end());
}
