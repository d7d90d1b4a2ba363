#include "foundation/ResourceUtils.h"

#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

// Puts the data into resource (type, id) of the current file, marked changed; *h is its handle.
OSErr Stage(ResType type, SInt16 id, const void* data, SInt32 length, Handle* h) {
  if (length < 0) return paramErr;
  *h = Get1Resource(type, id);
  if (*h) {
    // Asked first, so that a file that cannot take the change keeps the data it has.
    ChangedResource(*h);
    if (OSErr err = ResError()) return err;
    if (GetHandleSize(*h) != length) {
      SetHandleSize(*h, length);
      if (OSErr err = MemError()) return err;
    }
    BlockMove(data, **h, length);
    return noErr;
  }
  *h = NewHandle(length);
  if (!*h) return MemError();
  BlockMove(data, **h, length);
  AddResource(*h, type, id, nullptr);
  if (OSErr err = ResError()) {
    DisposeHandle(*h);
    return err;
  }
  return noErr;
}

}  // namespace

OSErr Write2Resource(ResType type, SInt16 id, const void* data, SInt32 length) {
  Handle h;
  if (OSErr err = Stage(type, id, data, length, &h)) return err;
  WriteResource(h);
  return ResError();
}

OSErr Put1Resource(ResType type, SInt16 id, const void* data, SInt32 length) {
  Handle h;
  return Stage(type, id, data, length, &h);
}

OSErr DeleteResource(ResType type, SInt16 id) {
  Handle h = Get1Resource(type, id);
  if (!h) return resNotFound;
  HSetState(h, 0);
  RemoveResource(h);
  if (OSErr err = ResError()) return err;
  DisposeHandle(h);
  return noErr;
}
