/*
 * Turns list entries into 16-byte big-endian images, with 32-bit keys in the place of pointers.
 * Two maps, pointer to key and key to pointer, change together so that either can be undone by the
 * other. An image kept in memory gets its key from KeyOf and its pointer back from DataOf, while a
 * stream image holds 0.
 */
#include "document/TMem.h"

#include <unordered_map>

#include "platform/BigEndian.h"

namespace {

struct ItemDataTable {
  std::unordered_map<const void*, uint32_t> keys;
  std::unordered_map<uint32_t, void*> data;
  uint32_t lastKey = 0;
};

// The table is built on the first call, so it is ready whenever a caller first needs it.
ItemDataTable& Table() {
  static ItemDataTable table;
  return table;
}

void PutImage(uint8_t* image, const TMem& entry, uint32_t key) {
  be::PutU32(image, key);
  be::PutU16(image + 4, entry.number);
  be::PutU32(image + 6, uint32_t(entry.size));
  be::PutU32(image + 10, uint32_t(entry.offset));
  image[14] = entry.flags;
  image[15] = entry.spare;
}

}  // namespace

void PutTMem(uint8_t* image, const TMem& entry) {
  PutImage(image, entry, itemdata::KeyOf(entry.data));
}

void PutTMemForStream(uint8_t* image, const TMem& entry) { PutImage(image, entry, 0); }

TMem GetTMem(const uint8_t* image) {
  // The stream reader fills every field but the data, which is then looked up; a key forgotten in
  // the meantime gives null.
  TMem entry = GetTMemFromStream(image);
  entry.data = static_cast<Handle>(itemdata::DataOf(be::GetU32(image)));
  return entry;
}

TMem GetTMemFromStream(const uint8_t* image) {
  TMem entry;
  entry.number = be::GetU16(image + 4);
  entry.size = be::GetS32(image + 6);
  entry.offset = be::GetS32(image + 10);
  entry.flags = image[14];
  entry.spare = image[15];
  return entry;
}

namespace itemdata {

uint32_t KeyOf(const void* p) {
  if (!p) return 0;
  ItemDataTable& t = Table();
  auto it = t.keys.find(p);
  if (it != t.keys.end()) return it->second;
  // Keys are never 0 and never one still in use, even after the counter wraps.
  do {
    ++t.lastKey;
  } while (t.lastKey == 0 || t.data.count(t.lastKey));
  t.keys.emplace(p, t.lastKey);
  t.data.emplace(t.lastKey, const_cast<void*>(p));
  return t.lastKey;
}

uint32_t FindKey(const void* p) {
  if (!p) return 0;
  auto it = Table().keys.find(p);
  return it == Table().keys.end() ? 0 : it->second;
}

void* DataOf(uint32_t key) {
  if (!key) return nullptr;
  auto it = Table().data.find(key);
  return it == Table().data.end() ? nullptr : it->second;
}

// Must run when a block is disposed. Otherwise a new block at the same address would inherit the
// old key, and old images would lead to it. An unregistered pointer is ignored.
void Forget(const void* p) {
  ItemDataTable& t = Table();
  auto it = t.keys.find(p);
  if (it == t.keys.end()) return;
  // The key is read through the iterator, so this erase has to come before the one that ends it.
  t.data.erase(it->second);
  t.keys.erase(it);
}

}  // namespace itemdata
