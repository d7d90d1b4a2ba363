// edit_text [--width W] [--height H] SCRIPT: runs an editing script (tests/support/EditScript.h)
// on a new story laid out in one frame of that text rectangle (30,000 by 30,000 points unless
// given) and prints what its dump commands print. A line that cannot be run: a message and exit
// status 1.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/QuickDraw.h"
#include "support/EditScript.h"

int main(int argc, char** argv) {
  long width = 30000, height = 30000;
  int i = 1;
  for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (value <= 0 || value > 30000) break;
    if (std::strcmp(argv[i], "--width") == 0) {
      width = value;
    } else if (std::strcmp(argv[i], "--height") == 0) {
      height = value;
    } else {
      break;
    }
  }
  if (i + 1 != argc) {
    std::fprintf(stderr, "usage: edit_text [--width W] [--height H] SCRIPT\n");
    return 2;
  }
  GrafPtr port = NewImagePort(1, 1);
  SetPort(port);
  int status = 0;
  {
    TextTestHost host(Rect{0, 0, short(height), short(width)});
    std::string out;
    try {
      EditScript script(host);
      script.RunFile(argv[i], out);
    } catch (const ScriptError& e) {
      std::fprintf(stderr, "edit_text: %s\n", e.message().c_str());
      status = 1;
    }
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
  }
  SetPort(nullptr);
  DisposePort(port);
  return status;
}
