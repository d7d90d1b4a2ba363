#include <cstdio>

#include "addressbook/AddressBookClasses.h"
#include "app/CTesseApp.h"
#include "app/LaunchOptions.h"
#include "app/ProgramWiring.h"
#include "platform/Fonts.h"
#include "platform/WindowSystem.h"

// Runs the program on the screen. Files named on the command line are opened, those after
// --print printed. Without a display it ends at once, unless it was started to quit after its
// first draw: a window nobody can see would keep the program running unseen.
int main(int argc, char** argv) {
  LaunchOptions launch = ParseLaunchOptions(argc, argv);
  if (!launch.error.empty()) {
    std::fprintf(stderr,
                 "moravella-labels: %s\nusage: moravella-labels [--quit-after-first-draw] "
                 "[FILE...] [--print FILE]...\n",
                 launch.error.c_str());
    return 2;
  }
  const bool screen = StartScreen();
  // Not before: GTK's start sets the locale and the environment that fontconfig reads, which no
  // other thread may use meanwhile.
  StartListingFonts();
  if (!screen && !launch.quitAfterFirstDraw) {
    std::fprintf(stderr,
                 "moravella-labels: cannot open the display; set DISPLAY or WAYLAND_DISPLAY to "
                 "the display to show the window on\n");
    return 1;
  }
  WireProgram(screen);
  CTesseApp app({&RegisterAllQWClasses}, std::move(launch));
  app.Run();
  CurrentWindowSystem().ProgramEnding();
  return 0;
}
