// Stored frame records from outside bytes (a document, the swap file, the clipboard): the first
// byte picks the kind from the table of kinds and the zoom, the rest is read as that kind's
// record; a record read is scaled, drawn, hit, outlined for text wrap and turned into a path,
// as a page does with the frames it loads.
#include <memory>

#include "FuzzSupport.h"
#include "OneFramePage.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "frames/POLY.h"
#include "platform/Memory.h"

namespace {

constexpr struct { SInt16 numerator, denominator; } kZooms[] = {{1, 1}, {1, 2}, {2, 1}, {1, 4}};

void Exercise(CFUndef& frame) {
  frame.ScaleFRI(1);
  frame.Draw(0);
  frame.GetPlace().selected = 1;
  frame.Select(0);
  FrameInfo info;
  frame.GetFrameInfo(info);
  frame.DrawDottedBorder(info.geometry);
  Point middle{100, 100};
  frame.PtInFrame(middle);
  POLY list;
  frame.GetActualPOLY(list, kMaxPOLYPoints);
  frame.GetBoundPOLY(list, kMaxPOLYPoints);
  DisposeHandle(reinterpret_cast<Handle>(frame.PrepareTBezier()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto kinds = FrameKinds();
  const FrameKind& kind = kinds[(data[0] & 0x3F) % kinds.size()];
  const auto zoom = kZooms[data[0] >> 6];
  FSSpec spec = fuzzsupport::WriteScratch("frame", data + 1, size - 1);
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &refNum) != noErr) return 0;
  std::unique_ptr<CFUndef> frame(kind.make());
  const short read = frame->Read(refNum, 0);
  FSClose(refNum);
  if (read != noErr) return 0;
  fuzzsupport::OneFramePage page(zoom.numerator, zoom.denominator);
  frame->SetDocument(&page);
  GrafPtr saved;
  GetPort(&saved);
  GrafPtr port = NewImagePort(200, 200);
  SetPort(port);
  Exercise(*frame);
  SetPort(saved);
  DisposePort(port);
  frame.reset();  // a text frame takes leave of its document, so it goes before the page
  return 0;
}
