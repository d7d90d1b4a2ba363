/*
 * Shows fonts by name and sends a chosen name through the palette.
 */
#include "tools/CFontPalette.h"

#include <algorithm>
#include <cstring>

#include "platform/Fonts.h"

void CFontPalette::Set_Item(SInt16 font) {
  Str255 name;
  GetFontName(font, name);
  Set_Item(static_cast<ConstStr255Param>(name));
}

void CFontPalette::Set_StrItem(ConstStr255Param name) {
  Str255 text;
  short number = 0;
  GetFNum(name, &number);
  if (number == 0)
    GetFontName(0, text);
  else
    std::memcpy(text, name, size_t(name[0]) + 1);
  text[0] = std::min(text[0], kMaxName);
  SetDescriptor(text);
  // The command's parameter points to a string pointer, not to the text itself.
  StringPtr sent = text;
  SendCommand(kCommand, &sent);
}
