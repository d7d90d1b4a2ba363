#include "tools/CPageDragTask.h"

#include <algorithm>

#include "document/CTesseView.h"
#include "foundation/AppCursors.h"

void CPageDragTask::KeepTrack(Point&, Point, Point, SInt16, UInt8 draw) {
  const SInt32 dh = itsMouse.h - itsPrevMouse.h, dv = itsMouse.v - itsPrevMouse.v;
  if (!draw || !itsView || (dh == 0 && dv == 0)) return;
  ShowCursor(gFrameInsideCurs);
  const SPoint32 before = itsView->GetScrollPosition();
  const SDimension32 image = itsView->GetImageSize();
  const SDimension16 frame = itsView->GetFrameSize();
  // The image moves against the mouse, as far as it reaches.
  const SInt32 h = std::clamp<SInt32>(before.h - dh, 0, std::max<SInt32>(0, image.width - frame.width));
  const SInt32 v =
      std::clamp<SInt32>(before.v - dv, 0, std::max<SInt32>(0, image.height - frame.height));
  itsView->SetTaskUpdate(1);
  itsView->ScrollImageTo(h, v, true);
  itsView->SetTaskUpdate(0);
  FocusView();
  // The point under the resting mouse in the scrolled image.
  itsMouse.h = SInt16(itsMouse.h + h - before.h);
  itsMouse.v = SInt16(itsMouse.v + v - before.v);
}

void CPageDragTask::EndTrack(Point&, Point, Point) { itsMovement = 3; }
