// resource_dump FILE TYPE: opens FILE's resource fork and prints each resource of TYPE as
// "ID LENGTH TEXT" on its own line; exit status 1 when the fork cannot be opened.
#include <cstdio>
#include <string>

#include "platform/Memory.h"
#include "platform/Resources.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[2]).size() != 4) {
    std::fprintf(stderr, "usage: resource_dump FILE TYPE\n");
    return 2;
  }
  FSSpec spec;
  if (OSErr err = FSMakeFSSpecFromPath(argv[1], &spec)) {
    std::fprintf(stderr, "%s: error %d\n", argv[1], err);
    return 1;
  }
  SInt16 ref = FSpOpenResFile(&spec, fsRdPerm);
  if (ref == kResFileNotOpened) {
    std::fprintf(stderr, "%s: resource error %d\n", argv[1], ResError());
    return 1;
  }
  const char* t = argv[2];
  ResType type = (ResType(uint8_t(t[0])) << 24) | (ResType(uint8_t(t[1])) << 16) |
                 (ResType(uint8_t(t[2])) << 8) | ResType(uint8_t(t[3]));
  for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
    Handle h = Get1IndResource(type, i);
    SInt16 id;
    GetResInfo(h, &id, nullptr, nullptr);
    std::printf("%d %d %.*s\n", id, int(GetHandleSize(h)), int(GetHandleSize(h)), *h);
  }
  CloseResFile(ref);
  return 0;
}
