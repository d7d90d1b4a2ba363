// The stored 22-byte geometry record from outside bytes, read and turned into its corners.
#include "FuzzSupport.h"
#include "foundation/Geometry.h"
#include "foundation/LineStyles.h"
#include "foundation/RectInfoRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  be::Reader in(data, size);
  RectInfo ri;
  if (!ReadRectInfo(in, ri)) return 0;
  ERect er;
  RI2ERect(ri, er);
  Rect bounds;
  GeneratePolyFrame(er.corners, 4, &bounds);
  return 0;
}
