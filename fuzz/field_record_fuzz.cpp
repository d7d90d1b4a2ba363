// The merge-field frame's tail from outside bytes (its barcode record, then the alignment):
// read, written again, and drawn designed, previewed and printed.
#include "FrameTail.h"
#include "frames/CFField.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<CFField> frame = fuzzsupport::FrameWithTail<CFField>(data, size);
  if (!frame) return 0;
  const SInt32 alignment = frame->GetAlignment();
  if (alignment < CFField::kGrowRight || alignment > CFField::kKeepRight) __builtin_trap();
  fuzzsupport::DrawEveryWay(*frame);
  return 0;
}
