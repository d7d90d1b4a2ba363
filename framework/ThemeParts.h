// Theme pieces beyond framework/ThemePainter.h: the rounded bevel button whose label a callback
// draws, the image well, and scroll bars. Drawn like the painter's pieces: through the current
// port, in local coordinates, leaving its pen and colours as they were.
#pragma once
#include "platform/QuickDraw.h"

// ---- Theme buttons ----

enum : UInt16 { kThemeRoundedBevelButton = 15 };
enum : UInt32 { kThemeStateInactive = 0, kThemeStateActive = 1, kThemeStatePressed = 2 };
enum : SInt16 { kThemeButtonOff = 0, kThemeButtonOn = 1 };

struct ThemeButtonDrawInfo {
  UInt32 state = kThemeStateActive;
  SInt16 value = kThemeButtonOff;
  SInt16 adornment = 0;
};

// Draws the label of a theme button inside its content bounds; userData is the caller's.
using ThemeButtonDrawUPP = void (*)(const Rect* bounds, UInt16 kind,
                                    const ThemeButtonDrawInfo* info, UInt32 userData, SInt16 depth,
                                    Boolean isColorDev);

// A theme button of `kind` in r (the program draws only the rounded bevel, kind 15): pushed in
// while pressed or on, faded while inactive; then the label callback, when there is one.
// prevInfo is the look it changes from (null: none), kept for callers that animate changes.
void DrawThemeButton(const Rect* r, UInt16 kind, const ThemeButtonDrawInfo* newInfo,
                     const ThemeButtonDrawInfo* prevInfo, ThemeButtonDrawUPP labelProc,
                     UInt32 userData);

// ---- Image well ----

// A sunken well: a light face inside a 1-pixel edge, darker on the top and left.
void DrawThemeImageWell(const Rect* r, bool active);

// The image-well control a view lays under its content: its bounds in the view's coordinates.
struct ImageWellControl {
  Rect bounds;
  bool visible = true;
  void Draw(bool active) const {
    if (visible) DrawThemeImageWell(&bounds, active);
  }
};

// ---- Scroll bars ----

// Parts of a scroll bar.
enum : SInt16 {
  kControlPageUpPart = 22,
  kControlPageDownPart = 23,
  kControlIndicatorPart = 129,
};
constexpr SInt16 kScrollBarWidth = 16;

// The thumb of a scroll bar in r for a value between min and max (none when max <= min).
Rect ScrollBarThumbRect(const Rect& r, SInt32 value, SInt32 min, SInt32 max);
// The part of the bar in r under a local point (arrows 20 and 21 at the ends).
SInt16 ScrollBarPartAt(const Rect& r, Point pt, SInt32 value, SInt32 min, SInt32 max);
// A vertical bar when r is taller than wide, else horizontal; pressedPart is highlighted. An
// inactive bar is an empty framed track.
void DrawThemeScrollBar(const Rect* r, SInt32 value, SInt32 min, SInt32 max, SInt16 pressedPart,
                        bool active);
