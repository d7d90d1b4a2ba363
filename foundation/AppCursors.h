// The program's cursors: the tool cursors loaded once at start-up, and the spinning busy
// cursor. The busy cursor turns from the main loop (a repeater), never from a timer outside
// it, so it only ever shows cursors that were loaded beforehand.
#pragma once
#include "platform/Cursors.h"

extern CursHandle gFrameArrowCurs, gFrameInsideCurs, gFrameFingerCurs, gFrameMoveCurs,
    gFrameCursLock, gFrameResizeCurs, gTextCurs, gTextCurs1, gZoomCurs, gZoomCurs1, gGrafCurs,
    gGuideVertCursor, gGuideHorizCursor, gLinkCurs, gLinkCurs1, gUnLinkCurs, gCounterCurs,
    gBarcodeCurs, gEqualCurs, gEqualCurs1, gRotateCurs, gPictCurs, gQuickAddressCurs, gViewCurs,
    gFieldCurs, gQuickITunesCurs;

constexpr SInt16 kSpinCursorBase = 29000;
constexpr SInt16 kSpinCursorCount = 8;
constexpr UInt32 kSpinTicks = 6;  // 100 milliseconds between frames

// Loads the tool cursors, then the spinning set.
void InitCurs();

// Loads `count` cursors from `firstID` on, once per run; the resource error when one is
// missing (the busy cursor then stays off), else 0. Later calls return 0 at once.
OSErr SpinInit(SInt16 firstID, SInt16 count);
OSErr CursorInit(SInt16 firstID, SInt16 count);
// Starts spinning forward (direction 0 or more) or backward; paramErr when the cursors were
// never loaded, 0 without effect while already spinning.
OSErr SpinStart(SInt16 direction);
// Shows the current frame and moves to the next; the main loop calls it every kSpinTicks.
void SpinTask();
// Stops spinning and shows the arrow.
void SpinStop();

bool SpinIsRunning();
SInt16 SpinCurrentFrame();  // the frame SpinTask shows next, from 0
