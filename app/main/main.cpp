#include "app/AppRegistration.h"
#include "app/CTesseApp.h"

// Runs the program on the screen, or headless when there is no display.
int main() {
  StartScreen();
  InstallAppDialogs();
  InstallPictureImport();
  InstallPreferenceResources();
  CTesseApp app;
  app.Run();
  return 0;
}
