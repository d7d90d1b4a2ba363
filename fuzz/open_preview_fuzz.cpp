// Files previewed in the open dialogs, from outside bytes: the first byte picks the form. 0: a
// file previewed by its image, 1: a PICT file in the image chooser, 2: a file whose AppleDouble
// companion (the rest of the input) holds its preview picture. Each is drawn into a preview box.
#include <fstream>

#include "FuzzSupport.h"
#include "foundation/FileDialogs.h"
#include "platform/AppleDouble.h"
#include "platform/QuickDraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static GrafPtr port = NewImagePort(64, 64);
  SetPort(port);
  const Rect box{4, 4, 60, 60};
  const uint8_t form = data[0] % 3;
  if (form == 0) {
    FSSpec spec = fuzzsupport::WriteScratch("preview", data + 1, size - 1);
    myPreviewProc(FSSpecToPath(spec), box);
  } else if (form == 1) {
    FSSpec spec = fuzzsupport::WriteScratch("preview.pict", data + 1, size - 1);
    myQTImportPictPreviewProc(FSSpecToPath(spec), box);
  } else {
    FSSpec spec = fuzzsupport::WriteScratch("preview", nullptr, 0);
    const std::filesystem::path file = FSSpecToPath(spec);
    std::ofstream(CompanionPath(file), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    myPreviewProc(file, box);
  }
  return 0;
}
