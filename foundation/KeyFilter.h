// The key filter shared by every alert and by dialogs run through the modal dialog loop:
// Return or Enter choose item 1; Escape, Command-W and Command-period choose item 2.
#pragma once
#include "platform/Events.h"

// The item a key event chooses, or 0 (other events, auto-repeated keys, other keys).
short QuitKeyItem(const EventRecord& event);
