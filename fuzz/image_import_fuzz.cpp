// Image files chosen for a picture frame: decoded by the platform's loaders into the 16-bit
// world, recorded as a picture and drawn; PICT files past their header, checked.
#include "FuzzSupport.h"
#include "foundation/PictureImport.h"
#include "platform/QuickDraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GrafPtr port = NewImagePort(32, 32);
  // The loaders know an image by its content, a PICT file by its name: inputs opening with a
  // zero byte (as PICT headers do) are named as PICT files.
  bool pict = size > 0 && data[0] == 0;
  FSSpec spec = fuzzsupport::WriteScratch(pict ? "input.pict" : "input", data, size);
  PicHandle picture = PicImport(&spec);
  if (!picture) return 0;
  SetPort(port);
  Rect small{0, 0, 32, 32};
  DrawPicture(picture, &small);
  KillPicture(picture);
  return 0;
}
