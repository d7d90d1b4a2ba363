// import_text FILE: writes to standard output the Mac Roman bytes the program makes of a text
// file when it imports it into a label's text (ImpDropText). Exit status 0, 1 for a file that
// is not text or cannot be read (the result on standard error), 2 on bad arguments.
#include <cstdio>

#include "foundation/TextImport.h"
#include "platform/Memory.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: import_text FILE\n");
    return 2;
  }
  FSSpec spec;
  OSErr err = FSMakeFSSpecFromPath(argv[1], &spec);
  Handle text = nullptr;
  if (err == noErr) err = ImpDropText(&spec, &text);
  if (err != noErr) {
    std::fprintf(stderr, "import_text: %s: %s (%d)\n", argv[1],
                 err == 1 ? "not a text file" : "cannot be read", err);
    return 1;
  }
  std::fwrite(*text, 1, size_t(GetHandleSize(text)), stdout);
  DisposeHandle(text);
  return 0;
}
