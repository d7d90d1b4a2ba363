// AppleDouble companions from outside bytes: decoded, and what decodes is written again.
#include "FuzzSupport.h"
#include "platform/AppleDouble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AppleDouble ad;
  if (DecodeAppleDouble({data, size}, &ad)) DecodeAppleDouble(EncodeAppleDouble(ad), &ad);
  return 0;
}
