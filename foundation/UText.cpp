/*
 * Sets and reads the text attributes and foreground colour of QuickDraw's current port, with one
 * static slot that Save fills and Restore writes back to whichever port is current by then.
 */
#include "foundation/UText.h"

#include "platform/Fonts.h"

namespace {

constexpr short kFallbackFont = kFontLiberationSans;

short InstalledOrFallback(short font) {
  Str255 name;
  GetFontName(font, name);
  // GetFontName answers an unknown font number with an empty Pascal string, so a length byte of 0
  // means there is nothing to draw with.
  return name[0] == 0 ? kFallbackFont : font;
}

}  // namespace

short UText::itsFont = 0;
short UText::itsSize = 0;
short UText::itsFace = 0;
short UText::itsMode = 0;
RGBColor UText::itsRGBColor;

void SetTextAttr(short font, short size, short face, short mode, const RGBColor* color,
                 bool check) {
  TextFace(face);
  TextFont(check ? InstalledOrFallback(font) : font);
  TextSize(size);
  TextMode(mode);
  if (color) RGBForeColor(color);
}

void GetTextAttr(short* font, short* size, short* face, short* mode, RGBColor* color) {
  GrafPtr port = nullptr;
  GetPort(&port);
  if (!port) return;
  *font = GetPortTextFont(port);
  *size = GetPortTextSize(port);
  *face = GetPortTextFace(port);
  *mode = GetPortTextMode(port);
  if (color) GetForeColor(color);
}

void UText::Save() { GetTextAttr(&itsFont, &itsSize, &itsFace, &itsMode, &itsRGBColor); }

// Unchecked, so the font number goes back exactly as it was read.
void UText::Restore() { SetTextAttr(itsFont, itsSize, itsFace, itsMode, &itsRGBColor, false); }

void UText::TextAttr(short font, short size, short face, bool check) {
  const RGBColor black{0, 0, 0};
  SetTextAttr(font, size, face, srcCopy, &black, check);
}
