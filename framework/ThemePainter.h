// The program's own quiet, flat look: 1-pixel frames, a light window background, a blue focus
// ring. Every piece is drawn through the current port, in local coordinates, and leaves the
// port's pen and colours as it found them.
#pragma once
#include <string>
#include <vector>

#include "platform/QuickDraw.h"

enum class ThemeState { Active, Inactive, Pressed };

enum class ThemeColor {
  Background,
  Face,
  Frame,
  FrameDark,
  Text,
  DisabledText,
  Accent,
  Shadow,
  Field
};
RGBColor GetThemeColor(ThemeColor color);

void DrawThemeBackground(const Rect* r);
// Primary: a framed group; secondary: a lighter one inside another group.
void DrawThemeGroupBox(const Rect* r, bool primary, bool active);
void DrawThemeEditTextFrame(const Rect* r, bool active);
// Draws the ring just outside r, or paints it over with the background to remove it.
void DrawThemeFocusRing(const Rect* r, bool hasFocus);
void DrawThemeTabPane(const Rect* r, bool active);
// Push buttons: the default one gets a ring of the accent colour outside r.
void DrawThemePushButton(const Rect* r, const std::string& title, ThemeState state, bool isDefault);
void DrawThemeBevelButton(const Rect* r, ThemeState state, bool on);
// Value 0 off, 1 on, 2 mixed (a dash).
void DrawThemeCheckBox(const Rect* r, const std::string& title, SInt32 value, ThemeState state);
void DrawThemeRadioButton(const Rect* r, const std::string& title, SInt32 value, ThemeState state);
void DrawThemePopupButton(const Rect* r, const std::string& text, ThemeState state);
// Tabs across the top of r, `current` and `pressed` counted from 1 (0 for none); a tab whose
// `greyed` entry is set has its title in the disabled colour.
void DrawThemeTabs(const Rect* r, const std::vector<std::string>& titles, int current, int pressed,
                   bool active, const std::vector<bool>& greyed = {});
// A slider in r: a track, filled up to the thumb, and the thumb; a focused slider's thumb is
// framed in the accent colour.
void DrawThemeSlider(const Rect* r, const Rect* thumb, ThemeState state, bool focused);
// The little arrows: the upper half steps up (part 20), the lower half down (part 21).
void DrawThemeLittleArrows(const Rect* r, SInt16 pressedPart, bool active);
// Text (Mac Roman) in the interface font, placed in r by justification (0 left, 1 centre, -1
// right).
void DrawThemeText(const Rect* r, const std::string& text, SInt8 justification, bool active);
