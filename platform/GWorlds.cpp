// Off-screen worlds and ports over pixel maps: a port's image and a pixel map kept in step.
#include "platform/GWorlds.h"

#include <cstring>
#include <unordered_map>

#include "platform/Memory.h"
#include "platform/PixMapPrivate.h"
#include "platform/PortImpl.h"

namespace {

// A port whose image mirrors a pixel map. The hashes tell which side changed since the two
// were last made equal.
struct PixelBinding {
  PixMapHandle pm = nullptr;
  bool isWorld = false;  // a world owns its pixel map
  // Each side has its own hash because the two hold different bytes for the same picture: the
  // image has 32-bit pixels, the pixel map may have as few as 1 bit each.
  uint64_t pixelsHash = 0;
  uint64_t imageHash = 0;
};

// Keyed by port. References to the elements survive a rehash, so a pointer from BindingOf stays
// good until its entry is erased.
std::unordered_map<GrafPtr, PixelBinding>& Bindings() {
  static std::unordered_map<GrafPtr, PixelBinding> bindings;
  return bindings;
}

// Null stands for the main device.
GDHandle gCurrentDevice = nullptr;

// FNV-1a over 64-bit words, then the bytes left: only equality matters, and a word at a time
// keeps hashing a large world cheap.
uint64_t Fnv(const uint8_t* p, size_t n, uint64_t h = 1469598103934665603ull) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    // memcpy reads the word without asking for alignment. 20 bytes make two words and four single
    // steps.
    std::memcpy(&word, p + i, 8);
    h = (h ^ word) * 1099511628211ull;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

uint64_t PixelsHash(PixMapHandle pm) {
  return Fnv(reinterpret_cast<const uint8_t*>(GetPixBaseAddr(pm)), size_t(GetPixMapPixelBytes(pm)));
}

uint64_t ImageHash(GrafPtr port) {
  cairo_surface_t* image = PortSurface(port);
  // Cairo may hold back drawing; the flush completes it before the bytes are read directly.
  cairo_surface_flush(image);
  return Fnv(cairo_image_surface_get_data(image),
             size_t(cairo_image_surface_get_stride(image)) * size_t(port->height));
}

void ImageToPixels(GrafPtr port, PixMapHandle pm) {
  PixelCodec codec(pm);
  if (!codec.ok()) return;
  cairo_surface_t* image = PortSurface(port);
  cairo_surface_flush(image);
  const uint8_t* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  // The pixel map and the port may differ in size, so only the area they share is copied.
  const int width = std::min(codec.width(), port->width);
  for (int y = 0; y < std::min(codec.height(), port->height); ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    // Worlds are mostly rows that repeat the row above (a symbol's bars, white space).
    if (y > 0 && std::memcmp(row, data + size_t(y - 1) * stride, size_t(width) * 4) == 0 &&
        codec.CopyRow(y - 1, y, width))
      continue;
    // Also reached for a repeated row when CopyRow returns false.
    for (int x = 0; x < width; ++x) codec.Set(x, y, OnWhite(row[x]));
  }
}

void PixelsToImage(PixMapHandle pm, GrafPtr port) {
  PixelCodec codec(pm);
  if (!codec.ok()) return;
  cairo_surface_t* image = PortSurface(port);
  cairo_surface_flush(image);
  uint8_t* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < std::min(codec.height(), port->height); ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < std::min(codec.width(), port->width); ++x) row[x] = codec.Get(x, y);
  }
  // Tells cairo that the pixels were changed behind its back, as it requires before it draws on
  // the surface again.
  cairo_surface_mark_dirty(image);
}

// Makes image and pixel map equal again: pixels written into the pixel map win over drawing.
void Sync(GrafPtr port, PixelBinding& b) {
  if (PixelsHash(b.pm) != b.pixelsHash)
    PixelsToImage(b.pm, port);
  else if (ImageHash(port) != b.imageHash)
    ImageToPixels(port, b.pm);
  // Both hashes are taken anew, because a copy changes the other side. With a stale pixelsHash,
  // the next Sync would take its own copy for a write by the program and put the old pixels over
  // newer drawing.
  b.pixelsHash = PixelsHash(b.pm);
  b.imageHash = ImageHash(port);
}

// Searches by pixel map, so it walks the whole table; `port` may be null when only the binding
// matters.
PixelBinding* BindingOf(PixMapHandle pm, GrafPtr* port) {
  if (!pm) return nullptr;
  for (auto& [p, b] : Bindings())
    if (b.pm == pm) {
      if (port) *port = p;
      return &b;
    }
  return nullptr;
}

// An image port with local coordinates equal to `bounds`, mirroring `pm`: a world's pixel map
// takes the fresh white image, a given pixel map shows its pixels in the image.
GrafPtr BindPort(PixMapHandle pm, const Rect& bounds, bool isWorld) {
  GrafPtr port = NewImagePort(short(bounds.right - bounds.left), short(bounds.bottom - bounds.top));
  // Nothing is bound at this point, so the caller still has to dispose of `pm`.
  if (!port) return nullptr;
  // Vertical comes first. Bounds with top 10, left 20, bottom 110, right 220 give an image 200
  // wide and 100 high whose top left pixel is h 20, v 10.
  port->origin = Point{bounds.top, bounds.left};
  port->inkPlaneAllowed = isWorld;
  ApplyPortClip(port);
  PixelBinding b{pm, isWorld, 0, 0};
  if (isWorld)
    ImageToPixels(port, pm);
  else
    PixelsToImage(pm, port);
  // Hashing after the first copy lets the next Sync find both sides unchanged.
  b.pixelsHash = PixelsHash(pm);
  b.imageHash = ImageHash(port);
  Bindings()[port] = b;
  return port;
}

}  // namespace

// ---- Devices -------------------------------------------------------------------------------

GDHandle NewGDeviceRecord() {
  auto h = reinterpret_cast<GDHandle>(NewHandle(sizeof(GDevice)));
  // The handle's block is raw memory; placement new gives the fields their default values.
  if (h) new (*h) GDevice();
  return h;
}

// The main device is a static record and not a heap block, so it is left alone. The table and
// pixel map go before the record, since they are reached through it.
void DisposeGDevice(GDHandle device) {
  if (!device || device == GetMainDevice()) return;
  if (gCurrentDevice == device) gCurrentDevice = nullptr;
  DisposeHandle(reinterpret_cast<Handle>((**device).gdITable));
  DisposePixMap((**device).gdPMap);
  DisposeHandle(reinterpret_cast<Handle>(device));
}

GDHandle GetMainDevice() {
  static GDevice main = [] {
    GDevice d;
    d.gdType = directType;
    d.gdFlags = int16_t(1 << gdDevType);
    d.gdRect = Rect{0, 0, 32767, 32767};
    return d;
  }();
  // A handle is a pointer to a master pointer; this static pointer plays that part for the static
  // record.
  static GDevice* master = &main;
  return &master;
}

GDHandle GetGDevice() { return gCurrentDevice ? gCurrentDevice : GetMainDevice(); }
void SetGDevice(GDHandle device) { gCurrentDevice = device; }

void SetDeviceAttribute(GDHandle device, short attribute, Boolean value) {
  // gdFlags has 16 bits, so attributes run from 0 to 15; attribute 3 is the mask 8.
  if (!device || attribute < 0 || attribute > 15) return;
  int16_t bit = int16_t(1 << attribute);
  (**device).gdFlags = int16_t(value ? ((**device).gdFlags | bit) : ((**device).gdFlags & ~bit));
}

// ---- Worlds --------------------------------------------------------------------------------

QDErr NewGWorld(GWorldPtr* world, short depth, const Rect* bounds, CTabHandle table, GDHandle,
                GWorldFlags) {
  *world = nullptr;
  if (depth == 0) depth = 32;
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16 && depth != 32)
    return cDepthErr;
  if (!bounds || bounds->left >= bounds->right || bounds->top >= bounds->bottom) return paramErr;
  int width = bounds->right - bounds->left, height = bounds->bottom - bounds->top;
  int rowBytes = MinimalRowBytes(depth, width);
  PixMapHandle pm = NewPixMapBlock(*bounds, depth, rowBytes, height);
  if (!pm) return memFullErr;
  // Depths up to 8 store indexes and need a colour table. HandToHand swaps the caller's handle in
  // `own` for a copy, so the caller keeps its table; a failed copy is handled like a failed
  // GetCTable.
  if (depth <= 8) {
    CTabHandle own = table ? table : GetCTable(depth);
    if (own && table && HandToHand(reinterpret_cast<Handle*>(&own)) != noErr) own = nullptr;
    if (!own) {
      DisposePixMap(pm);
      return memFullErr;
    }
    SetPixMapCTable(pm, own);
  }
  GrafPtr port = BindPort(pm, *bounds, true);
  if (!port) {
    // BindPort left no binding behind, so the pixel map is still this function's to free.
    DisposePixMap(pm);
    return memFullErr;
  }
  *world = port;
  return noErr;
}

void DisposeGWorld(GWorldPtr world) {
  auto it = Bindings().find(world);
  if (it == Bindings().end()) return;
  // Read before the erase, which invalidates `it`. The pixel map of a port from NewPixMapPort
  // stays with its owner.
  PixMapHandle pm = it->second.isWorld ? it->second.pm : nullptr;
  Bindings().erase(it);
  DisposePixMap(pm);
  DisposePort(world);
}

void GetGWorld(CGrafPtr* port, GDHandle* device) {
  GetPort(port);
  if (device) *device = GetGDevice();
}

void SetGWorld(CGrafPtr port, GDHandle device) {
  SetPort(port);
  // A null device keeps the current one, whereas SetGDevice(nullptr) goes back to the main device.
  if (device) SetGDevice(device);
}

PixMapHandle GetPortPixMap(CGrafPtr port) {
  auto it = Bindings().find(port);
  if (it == Bindings().end()) return nullptr;
  // Brings drawing done so far into the pixel map before the caller reads it.
  Sync(port, it->second);
  return it->second.pm;
}

PixMapHandle GetGWorldPixMap(GWorldPtr world) { return GetPortPixMap(world); }

// Nothing is pinned here; locking just makes the two sides equal. A pixel map without a port also
// gives true.
Boolean LockPixels(PixMapHandle pm) {
  GrafPtr port = nullptr;
  if (PixelBinding* b = BindingOf(pm, &port)) Sync(port, *b);
  return pm != nullptr;
}

// The same Sync, now carrying pixels written since LockPixels into the port's image.
void UnlockPixels(PixMapHandle pm) { LockPixels(pm); }

CGrafPtr NewPixMapPort(PixMapHandle pm) {
  // One port per pixel map: BindingOf returns a single match, so a second port would miss the
  // syncs made through the map.
  if (!PixMapIsSound(pm) || BindingOf(pm, nullptr)) return nullptr;
  Rect bounds;
  GetPixBounds(pm, &bounds);
  return BindPort(pm, bounds, false);
}

void DisposePixMapPort(CGrafPtr port) {
  auto it = Bindings().find(port);
  if (it == Bindings().end() || it->second.isWorld) return;
  // The last drawing must reach the pixel map before the image goes, because the map outlives this
  // port. Worlds are turned away above, as DisposeGWorld also frees their pixel map.
  Sync(port, it->second);
  Bindings().erase(it);
  DisposePort(port);
}
