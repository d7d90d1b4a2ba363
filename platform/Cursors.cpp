#include "platform/Cursors.h"

#include <map>
#include <memory>

#include "platform/BigEndian.h"
#include "platform/Icons.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"

namespace {

template <typename T>
struct Kept {
  T value;
  T* ptr = &value;
};

template <typename T, typename Decode>
T** Load(std::map<SInt16, std::unique_ptr<Kept<T>>>& cache, ResType type, SInt16 id,
         Decode decode) {
  if (auto it = cache.find(id); it != cache.end()) return &it->second->ptr;
  Handle h = GetResource(type, id);
  if (!h) return nullptr;
  auto kept = std::make_unique<Kept<T>>();
  if (!decode(
          std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(*h), size_t(GetHandleSize(h))),
          &kept->value))
    return nullptr;
  return &(cache[id] = std::move(kept))->ptr;
}

UInt32 Argb(const RGBColor& c) {
  return 0xFF000000u | (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) |
         UInt32(c.blue >> 8);
}

}  // namespace

bool DecodeCursor(std::span<const uint8_t> bytes, Cursor* cursor) {
  if (bytes.size() != 68) return false;
  be::Reader r(bytes);
  for (auto& row : cursor->data) row = r.U16();
  for (auto& row : cursor->mask) row = r.U16();
  cursor->hotSpot.v = r.S16();
  cursor->hotSpot.h = r.S16();
  return r.ok();
}

bool DecodeColorCursor(std::span<const uint8_t> bytes, CursorImage* cursor) {
  if (bytes.size() < 4) return false;
  ColorImage image;
  size_t used = 0;
  if (!DecodeColorImage(bytes.subspan(4), &image, &used) || used != bytes.size() - 4) return false;
  if (image.width != 16 || image.height != 16) return false;
  cursor->width = image.width;
  cursor->height = image.height;
  cursor->hotSpot = {be::GetS16(bytes.data()), be::GetS16(bytes.data() + 2)};
  cursor->argb.clear();
  for (UInt8 index : image.pixels)
    cursor->argb.push_back(index == kTransparentPixel ? 0 : Argb(image.palette[index]));
  return true;
}

CursorImage CursorImageOf(const Cursor& cursor) {
  CursorImage image;
  image.width = image.height = 16;
  image.hotSpot = cursor.hotSpot;
  for (int v = 0; v < 16; ++v) {
    for (int h = 0; h < 16; ++h) {
      bool data = cursor.data[v] & (0x8000 >> h);
      bool mask = cursor.mask[v] & (0x8000 >> h);
      image.argb.push_back(data ? 0xFF000000u : mask ? 0xFFFFFFFFu : 0);
    }
  }
  return image;
}

CursHandle GetCursor(SInt16 cursorID) {
  static std::map<SInt16, std::unique_ptr<Kept<Cursor>>> cache;
  return Load(cache, FourCC("CURS"), cursorID, DecodeCursor);
}

CCrsrHandle GetCCursor(SInt16 cursorID) {
  static std::map<SInt16, std::unique_ptr<Kept<CursorImage>>> cache;
  return Load(cache, FourCC("crsr"), cursorID, DecodeColorCursor);
}

void InitCursor() { CurrentWindowSystem().SetCursorImage(nullptr); }

void SetCursor(const Cursor* cursor) {
  if (!cursor) return InitCursor();
  CursorImage image = CursorImageOf(*cursor);
  CurrentWindowSystem().SetCursorImage(&image);
}

void SetCCursor(CCrsrHandle cursor) {
  if (!cursor || !*cursor) return InitCursor();
  CurrentWindowSystem().SetCursorImage(*cursor);
}
