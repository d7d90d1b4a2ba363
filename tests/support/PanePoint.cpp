#include "PanePoint.h"

#include "framework/Window.h"

namespace testsupport {

Point PaneMiddle(const Pane& pane, SInt16 dh, SInt16 dv) {
  Rect frame;
  pane.CalcPortFrameRect(frame);
  Point middle{SInt16((frame.top + frame.bottom) / 2 + dv),
               SInt16((frame.left + frame.right) / 2 + dh)};
  pane.GetWindow()->PortToGlobalPoint(middle);
  return middle;
}

}  // namespace testsupport
