// How far the label grid of a format runs outside the printer's printable area.
#pragma once
#include "foundation/TLabel.h"
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

class CTesseDoc;

// The paper and printable page (points, paper coordinates) taken while the print
// specification gives none.
constexpr Rect kDefaultPaperRect{-31, -30, 761, 582};
constexpr Rect kDefaultPageRect{0, 0, 730, 552};

// Fills `dead` (top, left, bottom, right, points) with how far the first label in each
// direction that crosses the printable area lies outside it; at least 5 points of every label
// stay live.
void CalcDeadZone(const TLabel& label, Rect& dead, CTesseDoc* document);
// The same against given paper and page rectangles.
void CalcDeadZone(const TLabel& label, Rect& dead, Rect paper, Rect page);

// Fills the band of a drawn sheet (less its one-pixel outline) that lies outside its printable
// rectangle with `pattern` in `color`; the port's colour is kept.
void DrawDeadZoneBand(const Rect& sheet, const Rect& printable, const RGBColor& color,
                      const Pattern& pattern);
