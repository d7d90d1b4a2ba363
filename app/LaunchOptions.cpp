/*
 * Turns the arguments into requests in a single pass that stops at the first error; requests
 * gathered before it stay in the result.
 */
#include "app/LaunchOptions.h"

LaunchOptions ParseLaunchOptions(int argc, const char* const* argv) {
  LaunchOptions options;
  bool filesOnly = false;
  for (int i = 1; i < argc && options.error.empty(); ++i) {
    const std::string arg = argv[i];
    if (filesOnly || arg.empty() || arg[0] != '-' || arg == "-") {
      options.requests.push_back({false, arg});
    } else if (arg == "--") {
      filesOnly = true;
    } else if (arg == "--quit-after-first-draw") {
      options.quitAfterFirstDraw = true;
    } else if (arg == "--print" && i + 1 < argc) {
      // The next argument is taken whatever it looks like, even one starting with a dash.
      options.requests.push_back({true, argv[++i]});
    } else if (arg == "--print") {
      options.error = "--print needs a file";
    } else {
      options.error = "unknown option " + arg;
    }
  }
  return options;
}
