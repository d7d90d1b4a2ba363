/*
 * Draws the rounded bevel button, the image well and scroll bars, and works out scroll bar
 * geometry for both drawing and hit testing. ScrollBarPartAt and DrawThemeScrollBar take their
 * arrow boxes and thumb from the same two helpers, so what is clicked matches what is seen as long
 * as both get the same rectangle, value and limits. A SavedPen brackets the painting in each
 * drawing function, and the helpers in between freely change the port's foreground colour.
 */
#include "framework/ThemeParts.h"

#include <algorithm>

#include "framework/Control.h"
#include "framework/ThemePainter.h"

namespace {

// Keeps the port's pen and colours across one drawing call.
class SavedPen {
 public:
  // Text settings are not saved here, as nothing painted under a SavedPen in these functions draws
  // text.
  SavedPen() {
    GetPenState(&pen_);
    GetForeColor(&fore_);
    GetBackColor(&back_);
    PenNormal();
  }
  ~SavedPen() {
    SetPenState(&pen_);
    RGBForeColor(&fore_);
    RGBBackColor(&back_);
  }

 private:
  PenState pen_;
  RGBColor fore_, back_;
};

void Use(ThemeColor color) {
  const RGBColor c = GetThemeColor(color);
  RGBForeColor(&c);
}

void FillPart(const Rect& r, ThemeColor color) {
  Use(color);
  PaintRect(&r);
}

void FramePart(const Rect& r, ThemeColor color) {
  Use(color);
  FrameRect(&r);
}

// A square counts as horizontal.
bool IsVertical(const Rect& r) { return r.bottom - r.top > r.right - r.left; }

// A small solid triangle pointing up, down, left or right, centred in r.
void Arrow(const Rect& r, SInt16 dv, SInt16 dh, bool active) {
  Use(active ? ThemeColor::Text : ThemeColor::DisabledText);
  const short cx = short((r.left + r.right) / 2);
  const short cy = short((r.top + r.bottom) / 2);
  // Draws four lines of 1, 3, 5 and 7 pixels, starting at the tip. Pointing up, they run from cy -
  // 2 down to cy + 1; pointing down, from cy + 1 up to cy - 2, so both fill the same rows. Only
  // the signs of dv and dh matter, and dv wins when it is not zero.
  for (short i = 0; i < 4; ++i) {
    if (dv != 0) {
      const short v = short(cy + (dv < 0 ? i - 2 : 1 - i));
      MoveTo(short(cx - i), v);
      LineTo(short(cx + i), v);
    } else {
      const short h = short(cx + (dh < 0 ? i - 2 : 1 - i));
      MoveTo(h, short(cy - i));
      LineTo(h, short(cy + i));
    }
  }
}

// The two arrow boxes at the ends of a bar.
void ArrowBoxes(const Rect& r, Rect& first, Rect& second) {
  // Both boxes start as the whole bar, then each has one side moved. A vertical bar from 0 to 200
  // gets boxes at 0 to 16 and 184 to 200; a bar shorter than 32 gets boxes that overlap.
  first = second = r;
  if (IsVertical(r)) {
    first.bottom = short(r.top + kScrollBarWidth);
    second.top = short(r.bottom - kScrollBarWidth);
  } else {
    first.right = short(r.left + kScrollBarWidth);
    second.left = short(r.right - kScrollBarWidth);
  }
}

}  // namespace

void DrawThemeButton(const Rect* r, UInt16 kind, const ThemeButtonDrawInfo* newInfo,
                     const ThemeButtonDrawInfo*, ThemeButtonDrawUPP labelProc, UInt32 userData) {
  {
    // The inner block ends before the label callback runs, so the callback finds the caller's pen
    // and colours in the port, not those used for the button. Its own changes to the port are not
    // undone here.
    SavedPen saved;
    const bool in = newInfo->state == kThemeStatePressed || newInfo->value == kThemeButtonOn;
    const bool active = newInfo->state != kThemeStateInactive;
    constexpr short kRadius = 8;
    Use(in ? ThemeColor::Frame : ThemeColor::Face);
    PaintRoundRect(r, kRadius, kRadius);
    Use(active ? ThemeColor::FrameDark : ThemeColor::Frame);
    FrameRoundRect(r, kRadius, kRadius);
  }
  if (!labelProc) return;
  Rect content = *r;
  // Keeps the label's bounds clear of the 1-pixel frame. The callback is always told a depth of 32
  // and a colour device.
  InsetRect(&content, 2, 2);
  labelProc(&content, kind, newInfo, userData, 32, true);
}

void DrawThemeImageWell(const Rect* r, bool active) {
  SavedPen saved;
  FillPart(*r, ThemeColor::Field);
  FramePart(*r, active ? ThemeColor::Frame : ThemeColor::Shadow);
  if (!active) return;
  // An active well gets a darker line over its frame, up the left side and along the top in one
  // stroke, so this must follow FramePart.
  Use(ThemeColor::FrameDark);
  MoveTo(r->left, short(r->bottom - 1));
  LineTo(r->left, r->top);
  LineTo(short(r->right - 1), r->top);
}

Rect ScrollBarThumbRect(const Rect& r, SInt32 value, SInt32 min, SInt32 max) {
  Rect thumb{0, 0, 0, 0};
  const bool vertical = IsVertical(r);
  const int length = vertical ? r.bottom - r.top : r.right - r.left;
  // The thumb is as long as an arrow box, so its travel is the length less three widths. A bar of
  // 200 has 152: at value 50 of 0 to 100 the offset is 16 + 76 = 92, and at 100 it is 168, where
  // the thumb ends at 184 against the second arrow. Bars under 48 long get an empty thumb.
  const int travel = length - 3 * kScrollBarWidth;
  if (max <= min || travel < 0) return thumb;
  const int offset =
      kScrollBarWidth + int((int64_t(std::clamp(value, min, max) - min) * travel) / (max - min));
  thumb = r;
  if (vertical) {
    thumb.top = short(r.top + offset);
    thumb.bottom = short(thumb.top + kScrollBarWidth);
  } else {
    thumb.left = short(r.left + offset);
    thumb.right = short(thumb.left + kScrollBarWidth);
  }
  return thumb;
}

SInt16 ScrollBarPartAt(const Rect& r, Point pt, SInt32 value, SInt32 min, SInt32 max) {
  if (!PtInRect(pt, &r)) return kControlNoPart;
  Rect first, second;
  ArrowBoxes(r, first, second);
  // The arrows are tested before the thumb, so they still answer when there is nothing to scroll.
  if (PtInRect(pt, &first)) return kControlUpButtonPart;
  if (PtInRect(pt, &second)) return kControlDownButtonPart;
  const Rect thumb = ScrollBarThumbRect(r, value, min, max);
  if (thumb.right <= thumb.left) return kControlNoPart;  // nothing to scroll
  if (PtInRect(pt, &thumb)) return kControlIndicatorPart;
  // What remains is the track on either side of the thumb, and only the position along the bar
  // decides which page part it is.
  const bool before = IsVertical(r) ? pt.v < thumb.top : pt.h < thumb.left;
  return before ? kControlPageUpPart : kControlPageDownPart;
}

void DrawThemeScrollBar(const Rect* r, SInt32 value, SInt32 min, SInt32 max, SInt16 pressedPart,
                        bool active) {
  SavedPen saved;
  const bool vertical = IsVertical(*r);
  FillPart(*r, ThemeColor::Background);
  if (!active) {  // an inactive bar is an empty track
    FramePart(*r, ThemeColor::Frame);
    return;
  }
  Rect first, second;
  ArrowBoxes(*r, first, second);
  // An active bar without a range keeps its arrow boxes but greys the triangles and has no thumb.
  const bool scrolls = max > min;
  FillPart(first, pressedPart == kControlUpButtonPart ? ThemeColor::Frame : ThemeColor::Face);
  FillPart(second, pressedPart == kControlDownButtonPart ? ThemeColor::Frame : ThemeColor::Face);
  FramePart(first, ThemeColor::Frame);
  FramePart(second, ThemeColor::Frame);
  Arrow(first, vertical ? -1 : 0, vertical ? 0 : -1, scrolls);
  Arrow(second, vertical ? 1 : 0, vertical ? 0 : 1, scrolls);
  FramePart(*r, ThemeColor::Frame);
  if (!scrolls) return;
  Rect thumb = ScrollBarThumbRect(*r, value, min, max);
  // The painted thumb is 2 pixels smaller on each side than the rectangle ScrollBarPartAt tests,
  // 12 across instead of 16, so clicks just beside it still take hold of it.
  InsetRect(&thumb, 2, 2);
  Use(pressedPart == kControlIndicatorPart ? ThemeColor::FrameDark : ThemeColor::Shadow);
  PaintRoundRect(&thumb, 6, 6);
}
