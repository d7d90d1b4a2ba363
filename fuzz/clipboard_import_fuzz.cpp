// What other programs put on the clipboard, from outside bytes: the first byte picks text
// (even) or an image (odd). Text becomes Mac Roman with carriage returns only; an image becomes
// a picture, which is drawn.
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"
#include "platform/ScrapImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    if (ForeignTextToScrap(bytes).find('\n') != std::string::npos) __builtin_trap();
    return 0;
  }
  const std::optional<std::string> picture = ForeignImageToScrap(bytes);
  if (!picture) return 0;
  PicHandle handle = nullptr;
  if (NewPictureFromBytes(reinterpret_cast<const uint8_t*>(picture->data()), picture->size(),
                          &handle) != noErr)
    __builtin_trap();  // what we record we must read
  static GrafPtr port = NewImagePort(32, 32);
  SetPort(port);
  Rect small{0, 0, 32, 32};
  DrawPicture(handle, &small);
  KillPicture(handle);
  return 0;
}
