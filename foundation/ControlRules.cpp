/*
 * Computes positions, sizes, parts and button states from the plain values passed in. MButtonState
 * alone keeps something between calls: Released and SetState change it, and Look turns it into a
 * hilite and an icon. Released does not beep or broadcast itself but returns what the caller is to
 * do. CaptionSize gets its text measurements through a callback.
 */
#include "foundation/ControlRules.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Fonts.h"

namespace ControlRules {

MButtonState::Release MButtonState::Released(bool hasValueMessage) {
  Release r;
  if (blocked_) {
    r.beep = true;
    return r;
  }
  if (toggle_) {
    on_ = !on_;
    r.value = on_ ? 1 : 0;
  } else {
    // A plain button reports 1 on each release and leaves on_ alone; a toggle alternates between 1
    // and 0.
    r.value = 1;
  }
  r.broadcast = hasValueMessage && !broadcastOnPress_;
  return r;
}

SInt32 MButtonState::SetState(bool on) {
  toggle_ = true;
  on_ = on;
  return on ? 1 : 0;
}

BevelLook MButtonState::Look(bool enabled, SInt16 id, SInt16 pushedGraphic) const {
  if (!enabled || id == kEmptySlotGraphic) return {kHiliteInactive, false, 0};
  const bool pushed = (toggle_ && on_) || id == pushedGraphic;
  return {pushed ? kHilitePushed : SInt16(0), true, pushed ? firstIcon_ : secondIcon_};
}

Point PopupMenuTopLeft(const Rect& globalFrame, SInt16 offset, SInt16 menuHeight, SInt16 itemCount,
                       SInt16 desktopBottom) {
  const int h = offset != 0 ? offset : -(menuHeight / 2 + 5);
  // A menu without items has no item height to keep free.
  const int itemHeight = itemCount > 0 ? menuHeight / itemCount : 0;
  int top = globalFrame.bottom - 1;
  // With the desktop's bottom at 768, a button ending at 700 and five items 100 high, 699 + 100 +
  // 20 passes 768, so the top becomes 648 and the menu ends at 748.
  if (top + menuHeight + itemHeight > desktopBottom) top = desktopBottom - menuHeight - itemHeight;
  Point p;
  p.v = SInt16(top);
  p.h = SInt16(globalFrame.left + h);
  return p;
}

SInt16 FontMenuItem(std::span<const SInt16> itemFonts, SInt16 font) {
  SInt16 same = 0;
  SInt16 application = 0;
  for (size_t i = 0; i < itemFonts.size(); ++i) {
    if (itemFonts[i] == font) same = SInt16(i + 1);
    if (itemFonts[i] == applFont) application = SInt16(i + 1);
  }
  if (same != 0) return same;
  if (application != 0) return application;
  return 1;
}

SInt16 PictControlPart(SInt16 frameLeft, SInt16 frameRight, SInt16 h) {
  const int dx = h - frameLeft;
  // In a frame starting at 10, point 92 is still part 1, 93 to 150 are part 2, and part 3 starts
  // at 151.
  if (dx > 82 && dx <= 140) return 2;
  if (dx > 140 && h <= frameRight) return 3;
  return 1;
}

SInt32 StepPercent(SInt32 value, bool down) {
  return down ? std::max<SInt32>(0, value - 5) : std::min<SInt32>(100, value + 5);
}

Rect CenteredIconBox(const Rect& bounds) {
  Rect r;
  // Bounds from 0 to 20 give a left of -6 and a right of 26, six pixels over on each side.
  r.left = SInt16(bounds.left + (bounds.right - bounds.left - 32) * 0.5);
  r.top = SInt16(bounds.top + (bounds.bottom - bounds.top - 32) * 0.5);
  r.right = SInt16(r.left + 32);
  r.bottom = SInt16(r.top + 32);
  return r;
}

Rect SplitterPaneGripBox(const Rect& frame) {
  Rect r;
  r.top = SInt16(frame.top + (frame.bottom - frame.top - 32) / 2 - 2);
  r.left = SInt16(3.0 + frame.left + (frame.right - frame.left - 32) * 0.5);
  r.right = SInt16(r.left + 32);
  r.bottom = SInt16(r.top + 32);
  return r;
}

Rect ScrollerGripBox(const Rect& leftPane) {
  Rect r;
  r.top = SInt16(leftPane.top + (leftPane.bottom - leftPane.top - 32) / 2);
  r.left = SInt16(leftPane.right - 11);
  r.right = SInt16(r.left + 32);
  r.bottom = SInt16(r.top + 32);
  return r;
}

SInt32 LimitSplitterDelta(SInt32 delta, SInt32 width) {
  if (delta >= 0 || delta + width >= kMinimumLeftPaneWidth) return delta;
  // A pane already narrower than the minimum is not narrowed further.
  return std::min<SInt32>(0, kMinimumLeftPaneWidth - width);
}

SInt16 CaptionSize(SInt16 height, SInt16 width, const CaptionMeasure& measure) {
  if (height <= 4 || width <= 20) return 0;
  // The search stops at the smallest size worth drawing: a low frame fits no size at all.
  for (SInt16 size = SInt16(0.7 * height); size >= kSmallestCaptionSize; --size) {
    const CaptionMetrics m = measure(size);
    if (m.ascent + m.descent < height && m.width + 4 < width) return size;
  }
  return 0;
}

}  // namespace ControlRules
