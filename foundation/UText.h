// The text settings of the current port (font, size, face, transfer mode, foreground colour):
// setting and reading them, and one saved set that drawing code brackets its work with:
// UText::Save, UText::TextAttr, draw, UText::Restore.
#pragma once
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

// Sets face, font, size and mode, and the foreground colour when one is given. With `check`, a
// font that is not installed is replaced by font 21.
void SetTextAttr(short font, short size, short face, short mode, const RGBColor* color, bool check);
// Reads them back (the colour only when asked). Without a current port nothing is written.
void GetTextAttr(short* font, short* size, short* face, short* mode, RGBColor* color);

class UText {
 public:
  // One slot: a second Save overwrites the first.
  static void Save();
  static void Restore();
  // Font (checked when asked), face and size, source-copy mode and black.
  static void TextAttr(short font, short size, short face, bool check);

  static short itsFont;
  static short itsSize;
  static short itsFace;
  static short itsMode;
  static RGBColor itsRGBColor;
};
