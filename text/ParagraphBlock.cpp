/*
 * Locates the parts of a paragraph block from its flags and stored lengths, and checks a block
 * before its contents are used. The start functions do no checking themselves, so their result
 * depends on a block that passes IsSound.
 */
#include "text/ParagraphBlock.h"

#include "text/AddStruct.h"

namespace paragblock {

UInt16 RunBlockStart(UInt8 flags) {
  return UInt16(kParagHeadSize + (flags & kParagOverride ? kParagOverrideSize : 0) +
                (flags & kParagTabs ? kParagTabsSize : 0));
}

// With all three flags and a run block of 20 bytes, the runs start at 8 + 22 + 66 = 96 and the
// characters at 116.
SInt32 CharStart(const uint8_t* block, UInt8 flags) {
  return RunBlockStart(flags) + (flags & kParagRuns ? RunBlockLength(block) : 0);
}

namespace {

bool AreRunsSound(const uint8_t* runs, UInt16 length, UInt16 count) {
  UInt16 previousEnd = 0;
  for (size_t at = 0; at < length;) {
    AddStruct run;
    if (!ReadAddStruct(runs + at, length - at, run) || (run.mask & ~kRunKnownBits)) return false;
    // A run may start exactly where the previous one ended.
    if (run.first < previousEnd || run.first >= run.end || run.end > count) return false;
    if (run.Has(kRunMergeField) &&
        (run.fieldLength < 0 || SInt32(run.first) + run.fieldLength > count))
      return false;
    previousEnd = run.end;
    at += run.StoredLength();
  }
  return true;
}

}  // namespace

bool IsSound(const uint8_t* block, SInt32 size, UInt8 flags) {
  if (!block || size < kParagHeadSize) return false;
  const UInt16 runLength = RunBlockLength(block);
  if (!(flags & kParagRuns) && runLength != 0) return false;
  const SInt32 runStart = RunBlockStart(flags);
  const SInt32 charStart = runStart + runLength;
  const UInt16 count = CharCount(block);
  // Must come before the next test, which reads the last character's byte.
  if (count < 1 || int64_t(charStart) + count > size) return false;
  if (block[charStart + count - 1] != kParagEnd) return false;
  return AreRunsSound(block + runStart, runLength, count);
}

}  // namespace paragblock
