/*
 * Implements handles and pointers over malloc, with one global error code. A handle points into a
 * heap Block that also holds the size, so a resize can move the bytes while the handle stays
 * valid. NewHandle and SetHandleSize apply the testing limit and set gMemError, and the copying
 * and appending calls build on them and read that code. The free-memory figures come from
 * /proc/meminfo through a short cache.
 */
#include "platform/Memory.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/Clock.h"

namespace {

// The master pointer is the first member, so a Handle is the address of `data`.
struct Block {
  char* data;
  // The size asked for, which may be 0 although at least one byte is allocated.
  size_t size;
};

OSErr gMemError = noErr;
long gAllocationLimit = -1;

// Refuses negative counts before they are cast to size_t and become huge. The limit applies to
// each request, not to a total: with 100, a request for 100 passes and 101 fails.
bool Allowed(long bytes) {
  return bytes >= 0 && (gAllocationLimit < 0 || bytes <= gAllocationLimit);
}

Block* BlockOf(Handle h) { return reinterpret_cast<Block*>(h); }

Size ClampToSize(unsigned long long v) {
  return v > LONG_MAX || v > INT32_MAX ? INT32_MAX : Size(v);
}

unsigned long long SystemAvailableBytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  unsigned long long kb = 0;
  while (meminfo >> key >> kb) {
    // The rest of each line is skipped because a unit such as "kB" would otherwise be read as the
    // next key and end the loop.
    if (key == "MemAvailable:") return kb * 1024ULL;
    meminfo.ignore(256, '\n');
  }
  return 0;
}

// The system is asked again only after a tenth of a second (6 ticks): every new handle asks,
// and a page of frames and texts makes hundreds of them.
unsigned long long AvailableBytes() {
  constexpr uint32_t kFreshTicks = 6;
  static bool known = false;
  static uint32_t asked = 0;
  static unsigned long long available = 0;
  const uint32_t now = TickCount();
  // Unsigned subtraction keeps the age right when the tick count wraps.
  if (!known || now - asked >= kFreshTicks) {
    available = SystemAvailableBytes();
    asked = now;
    known = true;
  }
  return available;
}

}  // namespace

OSErr MemError() { return gMemError; }

void SetAllocationLimitForTesting(long bytes) { gAllocationLimit = bytes; }

Handle NewHandle(Size byteCount) {
  if (!Allowed(byteCount)) {
    gMemError = memFullErr;
    return nullptr;
  }
  // Asking malloc for at least one byte makes a null result mean failure, even for an empty
  // handle.
  auto* b =
      new Block{static_cast<char*>(std::malloc(std::max<size_t>(byteCount, 1))), size_t(byteCount)};
  if (!b->data) {
    delete b;
    gMemError = memFullErr;
    return nullptr;
  }
  gMemError = noErr;
  return &b->data;
}

Handle NewHandleClear(Size byteCount) {
  Handle h = NewHandle(byteCount);
  if (h) std::memset(*h, 0, size_t(byteCount));
  return h;
}

void DisposeHandle(Handle h) {
  if (!h) return;
  Block* b = BlockOf(h);
  std::free(b->data);
  delete b;
  gMemError = noErr;
}

Size GetHandleSize(Handle h) {
  if (!h) {
    gMemError = nilHandleErr;
    return 0;
  }
  gMemError = noErr;
  return Size(BlockOf(h)->size);
}

void SetHandleSize(Handle h, Size newSize) {
  if (!h) {
    gMemError = nilHandleErr;
    return;
  }
  if (!Allowed(newSize)) {
    gMemError = memFullErr;
    return;
  }
  Block* b = BlockOf(h);
  // The result goes to a separate pointer, so a failed realloc leaves the old block in place.
  char* p = static_cast<char*>(std::realloc(b->data, std::max<size_t>(newSize, 1)));
  if (!p) {
    gMemError = memFullErr;
    return;
  }
  b->data = p;
  b->size = size_t(newSize);
  gMemError = noErr;
}

OSErr HandToHand(Handle* h) {
  if (!h || !*h) return gMemError = nilHandleErr;
  // The original block is not freed; its owner needs another copy of the handle, since *h is
  // overwritten.
  Size n = GetHandleSize(*h);
  Handle copy = NewHandle(n);
  if (!copy) return gMemError;
  std::memcpy(*copy, **h, size_t(n));
  *h = copy;
  return gMemError = noErr;
}

OSErr PtrToHand(const void* src, Handle* dst, Size n) {
  *dst = NewHandle(n);
  if (!*dst) return gMemError;
  if (n > 0) std::memcpy(**dst, src, size_t(n));
  return noErr;
}

OSErr PtrAndHand(const void* src, Handle h, Size n) {
  if (!h) return gMemError = nilHandleErr;
  Size old = GetHandleSize(h);
  SetHandleSize(h, old + n);
  if (gMemError) return gMemError;
  // *h is read again after the resize, which may have moved the data. Appending 4 bytes to 10
  // fills offsets 10 to 13.
  if (n > 0) std::memcpy(*h + old, src, size_t(n));
  return noErr;
}

OSErr HandAndHand(Handle src, Handle dst) {
  if (!src || !dst) return gMemError = nilHandleErr;
  Size n = GetHandleSize(src);
  Size old = GetHandleSize(dst);
  SetHandleSize(dst, old + n);
  if (gMemError) return gMemError;
  // Both pointers are read after the resize, so appending a handle to itself doubles its contents.
  std::memcpy(*dst + old, *src, size_t(n));
  return noErr;
}

Ptr NewPtr(Size byteCount) {
  if (!Allowed(byteCount)) {
    gMemError = memFullErr;
    return nullptr;
  }
  Ptr p = static_cast<Ptr>(std::malloc(std::max<size_t>(byteCount, 1)));
  gMemError = p ? noErr : memFullErr;
  return p;
}

Ptr NewPtrClear(Size byteCount) {
  Ptr p = NewPtr(byteCount);
  if (p) std::memset(p, 0, size_t(byteCount));
  return p;
}

void DisposePtr(Ptr p) { std::free(p); }

void BlockMove(const void* src, void* dst, Size n) {
  if (n > 0) std::memmove(dst, src, size_t(n));
}

void BlockMoveData(const void* src, void* dst, Size n) { BlockMove(src, dst, n); }

Size FreeMem() {
  unsigned long long avail = AvailableBytes();
  if (gAllocationLimit >= 0) avail = std::min<unsigned long long>(avail, gAllocationLimit);
  return ClampToSize(avail);
}

Size MaxBlock() { return FreeMem(); }

Size TempFreeMem() { return FreeMem(); }
