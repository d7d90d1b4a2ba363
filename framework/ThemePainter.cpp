/*
 * Paints window backgrounds, frames, buttons, tabs, sliders and labels with plain QuickDraw calls,
 * taking colours from one fixed palette. Each public drawing function first creates a
 * SavedPortState, which resets the pen and puts the port back when the function returns. The small
 * helpers below rely on that: they change the foreground colour and text settings of the current
 * port and leave them changed. Within a piece, later calls paint over earlier ones, so the usual
 * order is fill, then frame, then mark or text.
 */
#include "framework/ThemePainter.h"

#include <algorithm>

#include "framework/Control.h"
#include "platform/MacRoman.h"

namespace {

// Keeps the port's pen, colours and text settings across one drawing call.
class SavedPortState {
 public:
  // Saves first and calls PenNormal last, so a piece starts with a 1-pixel pen whatever the caller
  // had set. The text settings are read only when there is a current port, and the destructor
  // tests the same pointer before putting them back.
  SavedPortState() {
    GetPenState(&pen_);
    GetForeColor(&fore_);
    GetBackColor(&back_);
    GetPort(&port_);
    if (port_) {
      font_ = GetPortTextFont(port_);
      size_ = GetPortTextSize(port_);
      face_ = GetPortTextFace(port_);
      mode_ = GetPortTextMode(port_);
    }
    PenNormal();
  }
  // Runs on early returns too. Saved states may nest: DrawThemeTabs calls DrawThemeTabPane, whose
  // own saved state is undone before the tabs are drawn.
  ~SavedPortState() {
    SetPenState(&pen_);
    RGBForeColor(&fore_);
    RGBBackColor(&back_);
    if (port_) {
      TextFont(font_);
      TextSize(size_);
      TextFace(face_);
      TextMode(mode_);
    }
  }

 private:
  PenState pen_;
  RGBColor fore_, back_;
  GrafPtr port_ = nullptr;
  short font_ = 0, size_ = 0, mode_ = srcOr;
  Style face_ = normal;
};

void Fill(const Rect& r, ThemeColor color) {
  RGBColor c = GetThemeColor(color);
  RGBForeColor(&c);
  PaintRect(&r);
}

// The thickness is that of the current pen, drawn inward from the edges of r; the rings below set
// PenSize(2, 2) before calling this or FrameRound.
void Frame(const Rect& r, ThemeColor color) {
  RGBColor c = GetThemeColor(color);
  RGBForeColor(&c);
  FrameRect(&r);
}

// The radius goes in as both the width and the height of the corner oval, so a value of 8 gives
// corners that curve over 4 pixels.
void FillRound(const Rect& r, short radius, ThemeColor color) {
  RGBColor c = GetThemeColor(color);
  RGBForeColor(&c);
  PaintRoundRect(&r, radius, radius);
}

void FrameRound(const Rect& r, short radius, ThemeColor color) {
  RGBColor c = GetThemeColor(color);
  RGBForeColor(&c);
  FrameRoundRect(&r, radius, radius);
}

// Must come before any measuring, because GetFontInfo and StringWidth answer for the font the port
// has at that moment.
void InterfaceText() {
  TextFont(0);
  TextSize(12);
  TextFace(normal);
  TextMode(srcOr);
}

// The baseline is placed so that ascent and descent together are centred in r. With r from 0 to
// 20, ascent 9 and descent 3, v is (20 + 9 - 3) / 2 = 13, and the text covers 4 to 16. Across, a
// 40-pixel string in r from 10 to 110 starts at 40 when centred and at 70 when right-aligned.
// Nothing here clips, so a string wider than r runs past its edges.
void TextIn(const Rect& r, const std::string& text, SInt8 justification, ThemeColor color) {
  InterfaceText();
  Str255 s;
  StdToP(text, s);
  FontInfo info;
  GetFontInfo(&info);
  short width = StringWidth(s);
  short h = justification == 1    ? short(r.left + (r.right - r.left - width) / 2)
            : justification == -1 ? short(r.right - width)
                                  : r.left;
  short v = short(r.top + (r.bottom - r.top + info.ascent - info.descent) / 2);
  RGBColor c = GetThemeColor(color);
  RGBForeColor(&c);
  MoveTo(h, v);
  DrawString(s);
}

// Pressed pieces keep the normal text colour; only Inactive greys it.
ThemeColor TextColor(ThemeState state) {
  return state == ThemeState::Inactive ? ThemeColor::DisabledText : ThemeColor::Text;
}

// The square or circle of a check box or radio button, at the left, centred vertically.
Rect MarkBox(const Rect& r) {
  // The mark is 14 pixels square whatever the height of r: in an r from 0 to 20 it covers 3 to 17.
  short top = short(r.top + (r.bottom - r.top - 14) / 2);
  return Rect{top, r.left, short(top + 14), short(r.left + 14)};
}

}  // namespace

// Components are 16 bits wide, and each entry repeats one byte in both halves, so 0xF6F6 is the
// 8-bit level 0xF6. A value outside the enumerators falls through to the final return and gives
// black.
RGBColor GetThemeColor(ThemeColor color) {
  switch (color) {
    case ThemeColor::Background: return {0xF6F6, 0xF5F5, 0xF4F4};
    case ThemeColor::Face: return {0xEDED, 0xEBEB, 0xE9E9};
    case ThemeColor::Frame: return {0xC0C0, 0xBFBF, 0xBCBC};
    case ThemeColor::FrameDark: return {0x9A9A, 0x9999, 0x9696};
    case ThemeColor::Text: return {0x2E2E, 0x3434, 0x3636};
    case ThemeColor::DisabledText: return {0x9292, 0x9595, 0x9595};
    case ThemeColor::Accent: return {0x3535, 0x8484, 0xE4E4};
    case ThemeColor::Shadow: return {0xAAAA, 0xAAAA, 0xAAAA};
    case ThemeColor::Field: return {0xFFFF, 0xFFFF, 0xFFFF};
  }
  return {};
}

void DrawThemeBackground(const Rect* r) {
  SavedPortState saved;
  Fill(*r, ThemeColor::Background);
}

void DrawThemeGroupBox(const Rect* r, bool primary, bool active) {
  SavedPortState saved;
  // A secondary box has the same faint edge whether active or not; only a primary one changes.
  Frame(*r, primary ? (active ? ThemeColor::Frame : ThemeColor::Shadow) : ThemeColor::Face);
}

void DrawThemeEditTextFrame(const Rect* r, bool active) {
  SavedPortState saved;
  Frame(*r, active ? ThemeColor::FrameDark : ThemeColor::Frame);
}

void DrawThemeFocusRing(const Rect* r, bool hasFocus) {
  SavedPortState saved;
  Rect ring = *r;
  // Growing r by 2 and drawing with a 2-pixel pen puts the ring wholly outside r: for a left edge
  // at 10 it covers columns 8 and 9. Removing the ring repaints those same pixels in the
  // background colour, so the inset and the pen size must be the same in both cases.
  InsetRect(&ring, -2, -2);
  PenSize(2, 2);
  Frame(ring, hasFocus ? ThemeColor::Accent : ThemeColor::Background);
}

void DrawThemeTabPane(const Rect* r, bool active) {
  SavedPortState saved;
  Fill(*r, ThemeColor::Face);
  Frame(*r, active ? ThemeColor::Frame : ThemeColor::Shadow);
}

void DrawThemePushButton(const Rect* r, const std::string& title, ThemeState state,
                         bool isDefault) {
  SavedPortState saved;
  // The ring lies 3 pixels out with a 2-pixel pen, which leaves a 1-pixel gap: for a left edge at
  // 10 it covers columns 7 and 8, and 9 stays untouched. PenNormal must follow, or the button's
  // own frame would be 2 pixels thick.
  if (isDefault) {
    Rect ring = *r;
    InsetRect(&ring, -3, -3);
    PenSize(2, 2);
    FrameRound(ring, 10, state == ThemeState::Inactive ? ThemeColor::Shadow : ThemeColor::Accent);
    PenNormal();
  }
  FillRound(*r, 8, state == ThemeState::Pressed ? ThemeColor::Frame : ThemeColor::Face);
  FrameRound(*r, 8, state == ThemeState::Inactive ? ThemeColor::Frame : ThemeColor::FrameDark);
  TextIn(*r, title, 1, TextColor(state));
}

void DrawThemeBevelButton(const Rect* r, ThemeState state, bool on) {
  SavedPortState saved;
  // A button that is on shares the pressed fill, so the two look alike while the state is not
  // Inactive.
  Fill(*r, state == ThemeState::Pressed || on ? ThemeColor::Frame : ThemeColor::Face);
  Frame(*r, state == ThemeState::Inactive ? ThemeColor::Frame : ThemeColor::FrameDark);
}

void DrawThemeCheckBox(const Rect* r, const std::string& title, SInt32 value, ThemeState state) {
  SavedPortState saved;
  Rect box = MarkBox(*r);
  Fill(box, state == ThemeState::Pressed ? ThemeColor::Face : ThemeColor::Field);
  Frame(box, state == ThemeState::Inactive ? ThemeColor::Frame : ThemeColor::FrameDark);
  RGBColor mark = GetThemeColor(TextColor(state));
  RGBForeColor(&mark);
  // Set only after the box is framed, so that the frame stays thin. The pen hangs below and to the
  // right of its position, so a tick reaching column 10 also covers 11, still inside the 14-pixel
  // box. Values other than 1 and 2 leave the box empty.
  PenSize(2, 2);
  if (value == 1) {
    MoveTo(short(box.left + 3), short(box.top + 6));
    LineTo(short(box.left + 5), short(box.top + 9));
    LineTo(short(box.left + 10), short(box.top + 3));
  } else if (value == 2) {
    MoveTo(short(box.left + 3), short(box.top + 6));
    LineTo(short(box.left + 9), short(box.top + 6));
  }
  Rect text = *r;
  text.left = short(box.right + 5);
  TextIn(text, title, 0, TextColor(state));
}

void DrawThemeRadioButton(const Rect* r, const std::string& title, SInt32 value, ThemeState state) {
  SavedPortState saved;
  Rect box = MarkBox(*r);
  RGBColor c = GetThemeColor(state == ThemeState::Pressed ? ThemeColor::Face : ThemeColor::Field);
  RGBForeColor(&c);
  PaintOval(&box);
  c = GetThemeColor(state == ThemeState::Inactive ? ThemeColor::Frame : ThemeColor::FrameDark);
  RGBForeColor(&c);
  FrameOval(&box);
  // Any non-zero value shows the dot, unlike the check box, which tells 1 from 2. The inset of 4
  // leaves a dot 6 pixels across.
  if (value) {
    Rect dot = box;
    InsetRect(&dot, 4, 4);
    c = GetThemeColor(TextColor(state));
    RGBForeColor(&c);
    PaintOval(&dot);
  }
  Rect text = *r;
  text.left = short(box.right + 5);
  TextIn(text, title, 0, TextColor(state));
}

void DrawThemePopupButton(const Rect* r, const std::string& text, ThemeState state) {
  SavedPortState saved;
  FillRound(*r, 8, state == ThemeState::Pressed ? ThemeColor::Frame : ThemeColor::Face);
  FrameRound(*r, 8, state == ThemeState::Inactive ? ThemeColor::Frame : ThemeColor::FrameDark);
  Rect label = *r;
  label.left = short(label.left + 8);
  label.right = short(label.right - 18);
  TextIn(label, text, 0, TextColor(state));
  // A small downward triangle at the right.
  short cx = short(r->right - 11), cy = short((r->top + r->bottom) / 2 - 1);
  RGBColor c = GetThemeColor(TextColor(state));
  RGBForeColor(&c);
  // Each row loses a pixel at both ends, giving widths of 7, 5, 3 and 1 downward. The widest row
  // runs from 14 to 8 pixels left of r's right edge.
  for (short i = 0; i < 4; ++i) {
    MoveTo(short(cx - 3 + i), short(cy + i));
    LineTo(short(cx + 3 - i), short(cy + i));
  }
}

void DrawThemeTabs(const Rect* r, const std::vector<std::string>& titles, int current, int pressed,
                   bool active, const std::vector<bool>& greyed) {
  SavedPortState saved;
  // Without titles nothing is drawn, not even the pane.
  if (titles.empty()) return;
  Rect pane = *r;
  // The pane begins 22 pixels down while the tabs are 23 tall, so they share one row of pixels.
  // The pane is drawn first so that the tabs cover its top edge there.
  pane.top = short(pane.top + 22);
  DrawThemeTabPane(&pane, active);
  // The division drops the remainder: three tabs in 200 pixels are 66 wide and end at 198. The
  // floor of 1 keeps tabs from having no width when there are more titles than pixels.
  short width = short(std::max(1, (r->right - r->left) / int(titles.size())));
  for (size_t i = 0; i < titles.size(); ++i) {
    int tab = int(i) + 1;
    Rect t{r->top, short(r->left + width * short(i)), short(r->top + 23),
           short(r->left + width * short(i + 1))};
    Fill(t, tab == current   ? ThemeColor::Face
            : tab == pressed ? ThemeColor::Frame
                             : ThemeColor::Background);
    Frame(t, active ? ThemeColor::Frame : ThemeColor::Shadow);
    // Paints over the shared row in the face colour so the current tab opens into the pane. The
    // line stops one pixel short at each end to keep the tab's side edges.
    if (tab == current) {
      RGBColor face = GetThemeColor(ThemeColor::Face);
      RGBForeColor(&face);
      MoveTo(short(t.left + 1), short(t.bottom - 1));
      LineTo(short(t.right - 2), short(t.bottom - 1));
    }
    // The greyed list may be shorter than the titles; tabs beyond its end count as not greyed.
    const bool grey = !active || (i < greyed.size() && greyed[i]);
    TextIn(t, titles[i], 1, grey ? ThemeColor::DisabledText : ThemeColor::Text);
  }
}

void DrawThemeSlider(const Rect* r, const Rect* thumb, ThemeState state, bool focused) {
  SavedPortState saved;
  const bool active = state != ThemeState::Inactive;
  Fill(*r, ThemeColor::Background);
  const short mid = short((r->top + r->bottom) / 2);
  const Rect track{short(mid - 2), short(r->left + 2), short(mid + 2), short(r->right - 2)};
  FillRound(track, 4, ThemeColor::Field);
  // The filled part ends at the middle of the thumb, so a thumb from 40 to 52 fills up to 46. The
  // thumb is painted last and hides that end, and the track's frame goes over the fill to keep its
  // edge whole.
  const Rect done{track.top, track.left, track.bottom, short((thumb->left + thumb->right) / 2)};
  FillRound(done, 4, active ? ThemeColor::Accent : ThemeColor::Shadow);
  FrameRound(track, 4, active ? ThemeColor::Frame : ThemeColor::Shadow);
  FillRound(*thumb, 6, state == ThemeState::Pressed ? ThemeColor::Frame : ThemeColor::Face);
  FrameRound(*thumb, 6,
             focused ? ThemeColor::Accent : active ? ThemeColor::FrameDark : ThemeColor::Shadow);
}

void DrawThemeLittleArrows(const Rect* r, SInt16 pressedPart, bool active) {
  SavedPortState saved;
  short mid = short((r->top + r->bottom) / 2);
  Rect up{r->top, r->left, mid, r->right};
  Rect down{mid, r->left, r->bottom, r->right};
  Fill(up, pressedPart == kControlUpButtonPart ? ThemeColor::Frame : ThemeColor::Face);
  Fill(down, pressedPart == kControlDownButtonPart ? ThemeColor::Frame : ThemeColor::Face);
  Frame(*r, active ? ThemeColor::FrameDark : ThemeColor::Frame);
  RGBColor c = GetThemeColor(active ? ThemeColor::Text : ThemeColor::DisabledText);
  RGBForeColor(&c);
  short cx = short((r->left + r->right) / 2);
  // Each pass draws one row of both triangles, 1, 3 and then 5 pixels wide, moving from the tips
  // towards the middle. For r from 0 to 22 the halves meet at 11; the upper triangle uses rows 4,
  // 5, 6 and the lower one 17, 16, 15.
  for (short i = 0; i < 3; ++i) {
    MoveTo(short(cx - i), short((r->top + mid) / 2 - 1 + i));
    LineTo(short(cx + i), short((r->top + mid) / 2 - 1 + i));
    MoveTo(short(cx - i), short((mid + r->bottom) / 2 + 1 - i));
    LineTo(short(cx + i), short((mid + r->bottom) / 2 + 1 - i));
  }
}

void DrawThemeText(const Rect* r, const std::string& text, SInt8 justification, bool active) {
  SavedPortState saved;
  TextIn(*r, text, justification, active ? ThemeColor::Text : ThemeColor::DisabledText);
}
