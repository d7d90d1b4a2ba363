#include <cstdio>

#include "app/AllClasses.h"
#include "app/AppRegistration.h"

// The main window comes with the application shell. Until then the program says what this
// build holds and how to look at it.
int main() {
  RegisterAllClasses();
  InstallAppDialogs();
  InstallPictureImport();
  std::puts("Moravella Labels: the main window is not built yet.");
  std::puts("This build holds the drawing, file, resource and window layers, the dialog and");
  std::puts("control classes, the barcode renderer, the address database engine and the label");
  std::puts("document's storage. To see them, from the project folder:");
  std::puts("  build/bin/show_layout 2015            the \"Other...\" dialog in a window");
  std::puts("  build/bin/show_layout --alert 2062     an error alert");
  std::puts("  build/bin/barcode_png 11 590123412345 ean.png --text   an EAN-13 barcode as PNG");
  std::puts("  build/bin/render_outlines OUT_DIR     line styles, shapes and rulers as PNGs");
  std::puts("  build/bin/database_bench              the database engine against SQLite");
  std::puts("  build/bin/music_library playlists     the music library's playlists");
  return 0;
}
