// Command lines from outside: the input's NUL-separated parts are the arguments after the
// program's name. Every file asked for must be an argument given.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/LaunchOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"moravella-labels"};
  std::string arg;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != 0) {
      arg.push_back(char(data[i]));
      continue;
    }
    args.push_back(arg);
    arg.clear();
  }
  args.push_back(arg);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const LaunchOptions options = ParseLaunchOptions(int(argv.size()), argv.data());
  if (options.requests.size() >= args.size()) __builtin_trap();
  for (const LaunchRequest& request : options.requests)
    if (std::find(args.begin() + 1, args.end(), request.path) == args.end()) __builtin_trap();
  return 0;
}
