// Layout resources from outside bytes, built into panes and windows with every class the
// program registers, then thrown away.
#include <string>

#include "FuzzSupport.h"
#include "app/AllClasses.h"
#include "framework/Layout.h"
#include "framework/Pane.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = [] {
    RegisterAllClasses();
    return true;
  }();
  (void)registered;
  std::string error;
  delete BuildLayoutFromBytes({data, size}, nullptr, &error);
  return 0;
}
