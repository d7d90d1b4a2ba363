/*
 * Broadcasts one message when the click count is exactly two; other counts do nothing.
 */
#include "document/LSPane.h"

void LSPane::ClickSelf(const MouseDownEvent&) {
  if (GetClickCount() == 2) BroadcastMessage(kLabelTypeMessage);
}
