#include "foundation/ResourceUtils.h"

#include "platform/Memory.h"
#include "platform/Resources.h"

OSErr Write2Resource(ResType type, SInt16 id, const void* data, SInt32 length) {
  if (length < 0) return paramErr;
  Handle h = Get1Resource(type, id);
  if (h) {
    if (GetHandleSize(h) != length) {
      SetHandleSize(h, length);
      if (OSErr err = MemError()) return err;
    }
    BlockMove(data, *h, length);
    ChangedResource(h);
    if (OSErr err = ResError()) return err;
  } else {
    h = NewHandle(length);
    if (!h) return MemError();
    BlockMove(data, *h, length);
    AddResource(h, type, id, nullptr);
    if (OSErr err = ResError()) {
      DisposeHandle(h);
      return err;
    }
  }
  WriteResource(h);
  return ResError();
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
