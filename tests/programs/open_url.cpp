// open_url URL: hands URL to the desktop the way the program opens its web and help pages
// (Z_OpenURL) and prints the result: 0, -43 when no handler answers, -50 for a URL it refuses.
// Exit status 0 for a result of 0, 1 otherwise, 2 on bad arguments.
#include <cstdio>

#include "foundation/Processes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: open_url URL\n");
    return 2;
  }
  OSErr result = Z_OpenURL(argv[1]);
  std::printf("%d\n", result);
  return result == noErr ? 0 : 1;
}
