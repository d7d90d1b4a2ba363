/*
 * Serves the scrap calls from one current backend, an in-memory one until another is installed.
 * Puts, clears and counts go straight to it, while both read calls go through Flavour, which
 * remembers answers until the backend's change count moves. A change to the headless flavours must
 * therefore advance the count, or readers would get old bytes.
 */
#include "platform/Scrap.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

class HeadlessScrap : public ScrapBackend {
 public:
  void Clear() override {
    flavours_.clear();
    ++changes_;
  }
  void Put(OSType type, std::string bytes) override {
    flavours_[type] = std::move(bytes);
    ++changes_;
  }
  std::optional<std::string> Get(OSType type) override {
    auto it = flavours_.find(type);
    if (it == flavours_.end()) return std::nullopt;
    return it->second;
  }
  SInt16 Count() override { return SInt16(flavours_.size()); }
  UInt32 ChangeCount() override { return changes_; }
  void TakenBy(const std::map<OSType, std::string>& flavours) {
    flavours_ = flavours;
    ++changes_;
  }

 private:
  std::map<OSType, std::string> flavours_;
  UInt32 changes_ = 0;
};

HeadlessScrap& HeadlessBoard() {
  static HeadlessScrap scrap;
  return scrap;
}

std::unique_ptr<ScrapBackend> gScrapBackend;

ScrapBackend& Backend() { return gScrapBackend ? *gScrapBackend : HeadlessBoard(); }

// The flavours read since the clipboard last changed: a status check (Paste) and a paste after
// it ask the owner once, not for the size and then the bytes, nor at every check.
struct ReadFlavours {
  UInt32 change = 0;
  // A missing key means the backend was not asked yet; a key holding nullopt means it was asked
  // and had none, so absence is remembered too.
  std::map<OSType, std::optional<std::string>> read;
};

ReadFlavours gRead;

const std::optional<std::string>& Flavour(OSType type) {
  ScrapBackend& backend = Backend();
  const UInt32 change = backend.ChangeCount();
  // The reference returned below points into this map and lasts only until a later call resets it.
  // A backend that does not notify changes is asked afresh on each call.
  if (gRead.change != change || !backend.NotifiesChanges()) gRead = ReadFlavours{change, {}};
  auto it = gRead.read.find(type);
  if (it == gRead.read.end()) it = gRead.read.emplace(type, backend.Get(type)).first;
  return it->second;
}

}  // namespace

void UseScrapBackend(std::unique_ptr<ScrapBackend> backend) {
  gScrapBackend = std::move(backend);
  // The new backend's count may equal the old one's, so the count alone would not discard the old
  // answers.
  gRead = ReadFlavours{};
}

void PutForeignScrap(const std::map<OSType, std::string>& flavours) {
  HeadlessBoard().TakenBy(flavours);
}

OSStatus ClearCurrentScrap() {
  Backend().Clear();
  return noErr;
}

OSStatus PutScrapFlavor(OSType type, const void* data, SInt32 size) {
  if (size < 0 || (size > 0 && !data)) return paramErr;
  Backend().Put(type, std::string(static_cast<const char*>(data), size_t(size)));
  return noErr;
}

OSStatus GetScrapFlavorSize(OSType type, SInt32* size) {
  const std::optional<std::string>& bytes = Flavour(type);
  *size = bytes ? SInt32(std::min<size_t>(bytes->size(), 0x7FFFFFFF)) : 0;
  return bytes ? noErr : noScrapFlavorErr;
}

OSStatus GetScrapFlavorData(OSType type, SInt32* size, void* data) {
  const std::optional<std::string>& bytes = Flavour(type);
  if (!bytes) {
    *size = 0;
    return noScrapFlavorErr;
  }
  // With 10 bytes held and *size 4, 4 are copied and *size becomes 4; a negative *size counts as 0
  // and leaves data untouched.
  const size_t n = std::min(bytes->size(), size_t(std::max<SInt32>(*size, 0)));
  if (n > 0) std::memcpy(data, bytes->data(), n);
  *size = SInt32(n);
  return noErr;
}

SInt16 GetScrapFlavorCount() { return Backend().Count(); }

UInt32 GetScrapChangeCount() { return Backend().ChangeCount(); }
