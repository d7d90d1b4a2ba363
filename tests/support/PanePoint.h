// Where a click on a pane lands, in the screen's coordinates, as the event queue wants it.
#pragma once
#include "framework/Pane.h"

namespace testsupport {

// The middle of the pane's frame moved by (dh, dv), in global coordinates.
Point PaneMiddle(const Pane& pane, SInt16 dh = 0, SInt16 dv = 0);

}  // namespace testsupport
