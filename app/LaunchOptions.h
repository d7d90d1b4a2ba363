// What the program was launched with: files to open, files to print, and the timing switch.
#pragma once
#include <string>
#include <vector>

struct LaunchRequest {
  bool print = false;
  std::string path;  // as given (UTF-8)
};

struct LaunchOptions {
  std::vector<LaunchRequest> requests;  // in the order given
  // Quit once a frame showing the main window's content is drawn, with no splash before it.
  bool quitAfterFirstDraw = false;
  std::string error;  // empty when the command line was understood
};

// Every argument is a file to open, except "--print FILE" (a file to print) and
// "--quit-after-first-draw"; after "--" every argument is a file. Another option, or "--print"
// without its file, is an error.
LaunchOptions ParseLaunchOptions(int argc, const char* const* argv);
