/*
 * Draws the dividing lines beside whichever scroll bars exist, and blanks the bars while inactive.
 */
#include "foundation/LAScrollerNotBorder.h"

#include "framework/ThemeParts.h"

void LAScrollerNotBorder::DrawSelf() {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  PenNormal();
  if (GetVerticalBar()) {
    MoveTo(short(frame.right - kScrollBarWidth), frame.top);
    LineTo(short(frame.right - kScrollBarWidth), short(frame.bottom - 1));
  }
  if (GetHorizontalBar()) {
    MoveTo(frame.left, short(frame.bottom - kScrollBarWidth));
    LineTo(short(frame.right - 1), short(frame.bottom - kScrollBarWidth));
  }
  if (IsActive()) return;
  // Either bar may be absent; the inset of 1 leaves each bar's outermost pixels, including the
  // dividing line, unerased.
  for (const ScrollBar* bar : {GetHorizontalBar(), GetVerticalBar()}) {
    Rect r;
    if (!bar || !bar->CalcLocalFrameRect(r)) continue;
    InsetRect(&r, 1, 1);
    EraseRect(&r);
  }
}
