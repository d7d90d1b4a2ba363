// The counter frame's tail from outside bytes (its barcode record, then the numbering record
// in either stored form): read, written again, and its line made label after label while the
// frame is designed, previewed and printed.
#include "FrameTail.h"
#include "frames/CFCounter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<CFCounter> frame = fuzzsupport::FrameWithTail<CFCounter>(data, size);
  if (!frame) return 0;
  TCounter counter = frame->GetCounter();
  for (int label = 0; label < 8; ++label) {
    Str255 line;
    CounterLine(counter, line);
    CounterValue(counter);
    AdvanceCounter(counter);
  }
  fuzzsupport::DrawEveryWay(*frame);
  return 0;
}
