// Pictures from outside bytes: checked, described, and drawn both at their own frame (so far-off
// coordinates stay far off) and scaled into a small port.
#include "FuzzSupport.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GrafPtr port = NewImagePort(64, 64);
  PicHandle picture = nullptr;
  if (NewPictureFromBytes(data, size, &picture) != noErr) return 0;
  SetPort(port);
  Rect frame, small{0, 0, 64, 64};
  QDGetPictureBounds(picture, &frame);
  DrawPicture(picture, &frame);
  DrawPicture(picture, &small);
  PictInfo info;
  if (GetPictInfo(picture, &info, returnColorTable, 16, 0, 0) == noErr)
    DisposeCTable(info.theColorTable);
  KillPicture(picture);
  return 0;
}
