#include <cstdio>

#include "addressbook/AddressBookClasses.h"
#include "app/CTesseApp.h"
#include "app/LaunchOptions.h"
#include "app/ProgramWiring.h"

// Runs the program on the screen, or headless when there is no display. Files named on the
// command line are opened, those after --print printed.
int main(int argc, char** argv) {
  LaunchOptions launch = ParseLaunchOptions(argc, argv);
  if (!launch.error.empty()) {
    std::fprintf(stderr,
                 "moravella-labels: %s\nusage: moravella-labels [--quit-after-first-draw] "
                 "[FILE...] [--print FILE]...\n",
                 launch.error.c_str());
    return 2;
  }
  WireProgram(StartScreen());
  CTesseApp app({&RegisterAllQWClasses}, std::move(launch));
  app.Run();
  return 0;
}
