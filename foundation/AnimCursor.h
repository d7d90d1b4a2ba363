// The animated cursor that long loops step once per step, from a cursor list ('acur': frame
// count, spare word, then per frame a cursor id and a spare word). Used inside brackets of
// InitAnimatedCursors and ReleaseAnimatedCursors; the main loop sets the cursor again after.
#pragma once
#include "platform/MacTypes.h"

constexpr SInt16 kAnimCursorList = 29000;
constexpr SInt16 kWatchCursor = 4;

class AnimCursor {
 public:
  // The outermost call shows the watch, loads the list (once per run) and starts at frame 0.
  static void InitAnimatedCursors(SInt16 listID, UInt32 tickInterval);
  // Shows the next frame once the interval has passed since the last change (or at once when
  // forced); nothing outside a bracket.
  static void SpinCursor(bool force = false);
  static void ReleaseAnimatedCursors();

  static SInt16 itsFlag;       // nesting of the brackets
  static Handle itsFrameList;  // the loaded list, kept for the run
  static SInt16 itsNNcur;      // frames in the list
  static SInt16 itsNcur;       // the frame shown next
  static UInt32 itsTickInterval;
  static UInt32 itsLastTick;

 private:
  static SInt16 FrameCursorID(SInt16 frame);
};
