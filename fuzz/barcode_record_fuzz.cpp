// Stored barcode records from outside bytes, drawn into a picture as a barcode frame draws them.
#include "FuzzSupport.h"
#include "barcode/BarCodeDrawing.h"
#include "platform/QuickDraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GrafPtr port = NewImagePort(8, 8);
  std::optional<TBarInfo> info = ReadBarInfo({data, size});
  if (!info) return 0;
  SetPort(port);
  Rect outRect;
  RGBColor black{};
  if (PicHandle picture = DrawBarCode(*info, 288, 72, outRect, black)) KillPicture(picture);
  return 0;
}
