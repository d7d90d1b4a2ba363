// The command line: files to open, files after --print to print, the timing switch, and what
// is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace {

struct LaunchCase {
  std::vector<const char*> args;  // after the program's name
  std::string expected;  // "o:FILE" / "p:FILE" per request, "q" for the switch; or the error
};

std::string Describe(const LaunchOptions& options) {
  if (!options.error.empty()) return options.error;
  std::string text = options.quitAfterFirstDraw ? "q" : "";
  for (const LaunchRequest& request : options.requests)
    text += std::string(text.empty() ? "" : " ") + (request.print ? "p:" : "o:") + request.path;
  return text;
}

TEST(LaunchOptions, FilesOpenPrintTakesTheNextFileAndUnknownOptionsAreRefused) {
  const LaunchCase cases[] = {
      {{}, ""},
      {{"a.lbl", "b.dbl"}, "o:a.lbl o:b.dbl"},
      {{"--print", "a.lbl", "b.lbl"}, "p:a.lbl o:b.lbl"},
      {{"--print", "--print"}, "p:--print"},  // the file after --print is taken as it stands
      {{"--quit-after-first-draw"}, "q"},
      {{"--", "--print", "-"}, "o:--print o:-"},
      {{"--print"}, "--print needs a file"},
      {{"a.lbl", "--verbose"}, "unknown option --verbose"},
  };
  for (const LaunchCase& c : cases) {
    std::vector<const char*> argv{"moravella-labels"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(Describe(ParseLaunchOptions(int(argv.size()), argv.data())), c.expected)
        << "case: " << c.expected;
  }
}

}  // namespace
