#include "foundation/AnimCursor.h"

#include "platform/BigEndian.h"
#include "platform/Clock.h"
#include "platform/Cursors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

SInt16 AnimCursor::itsFlag = 0;
Handle AnimCursor::itsFrameList = nullptr;
SInt16 AnimCursor::itsNNcur = 0;
SInt16 AnimCursor::itsNcur = 0;
UInt32 AnimCursor::itsTickInterval = 0;
UInt32 AnimCursor::itsLastTick = 0;

namespace {

constexpr Size kListHeadBytes = 4;
constexpr Size kFrameBytes = 4;

}  // namespace

void AnimCursor::InitAnimatedCursors(SInt16 listID, UInt32 tickInterval) {
  if (itsFlag++ > 0) return;
  if (CursHandle watch = GetCursor(kWatchCursor)) SetCursor(*watch);
  if (!itsFrameList) {
    itsFrameList = GetResource(FourCC("acur"), listID);
    if (itsFrameList) DetachResource(itsFrameList);
  }
  itsNNcur = 0;
  if (itsFrameList && GetHandleSize(itsFrameList) >= kListHeadBytes) {
    // Only frames the list really holds count.
    SInt16 count = be::GetS16(reinterpret_cast<const uint8_t*>(*itsFrameList));
    Size room = (GetHandleSize(itsFrameList) - kListHeadBytes) / kFrameBytes;
    itsNNcur = count < 0 ? 0 : SInt16(count < room ? count : room);
  }
  itsNcur = 0;
  itsTickInterval = tickInterval;
  itsLastTick = TickCount();
}

void AnimCursor::SpinCursor(bool force) {
  if (itsFlag <= 0 || itsNNcur <= 0) return;
  if (!force && TickCount() - itsLastTick < itsTickInterval) return;
  if (CursHandle cursor = GetCursor(FrameCursorID(itsNcur))) SetCursor(*cursor);
  itsNcur = SInt16(itsNcur + 1 >= itsNNcur ? 0 : itsNcur + 1);
  itsLastTick = TickCount();
}

void AnimCursor::ReleaseAnimatedCursors() {
  if (itsFlag > 0) --itsFlag;
}

SInt16 AnimCursor::FrameCursorID(SInt16 frame) {
  return be::GetS16(reinterpret_cast<const uint8_t*>(*itsFrameList) + kListHeadBytes +
                    frame * kFrameBytes);
}
