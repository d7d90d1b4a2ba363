// "The screen after an action equals a full redraw of the same state": the check of every
// drawing fault. The window's pixels as the program left them after an action (its updates
// drawn, as the event loop draws them before it waits) are compared with the pixels the window
// gives when it is drawn again whole, from scratch: every pane erased and drawn, and the label
// document's page, when one is given, laid out afresh first (every frame marked changed and its
// text re-flowed, as a zoom change does). Whatever the action drew and should not have, left
// standing, or laid out from stale values shows as a difference.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "platform/PngIO.h"

class CTesseDoc;
class Window;

namespace testsupport {

// The window's backing image as it is now.
PixelImage WindowPixels(Window& window);

// Passes when the window's pixels now equal those of a full redraw of it. `document`: the label
// document whose page the window shows, or null. `action` names the action in the message; on
// a failure both images and a picture of the differing pixels (red) are kept in the build
// folder's "screen-redraw" folder, named after the test and the action.
testing::AssertionResult ScreenEqualsFullRedraw(Window& window, CTesseDoc* document,
                                                const std::string& action);

}  // namespace testsupport
