/*
 * Skips the base class's check for an empty text, and broadcasts after the base becomes target.
 */
#include "document/CTargetEdit.h"

Boolean CTargetEdit::TestKey() {
  Str255 text;
  GetDescriptor(text);
  if (text[0] == 0) return false;
  return CIntField::TestKey();
}

void CTargetEdit::BeTarget() {
  CIntField::BeTarget();
  PaneIDT id = GetPaneID();
  BroadcastMessage(kFieldTargetMessage, &id);
}
