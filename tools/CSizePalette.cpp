/*
 * Shows a size in the edit field and sends typed sizes as a command.
 */
#include "tools/CSizePalette.h"

#include <algorithm>

void CSizePalette::Set_Item(SInt16 size) {
  if (size > 0)
    WriteNumber(size);
  else
    SetDescriptor(kEmptyText);
  Str255 text;
  GetDescriptor(text);
  Set_MenuItem(static_cast<ConstStr255Param>(text));
}

void CSizePalette::Set_StrItem(ConstStr255Param text) {
  SetDescriptor(text);
  // Typing 500 sends 400 and typing 3 sends 6; the field is rewritten to match the value sent.
  SInt16 size = SInt16(std::clamp<SInt32>(ReadNumber(), kMinSize, kMaxSize));
  WriteNumber(size);
  SendCommand(kCommand, &size);
}
