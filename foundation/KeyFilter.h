// The key filter shared by every alert and by dialogs run through the modal dialog loop:
// Return or Enter choose item 1; Escape, Command-W and Command-period choose item 2.
#pragma once
#include "platform/Events.h"

// The item a key event chooses, or 0 (other events, auto-repeated keys, other keys).
short QuitKeyItem(const EventRecord& event);

class Window;

// The modal filter of alerts and dialogs: true with the chosen item (flashed when it can be)
// for the keys above; false for every other event.
Boolean IsQuitKeyDlogEvent(Window* dialog, const EventRecord& event, short* item);
// Flashes push button `item` (the pane of that id) when it is enabled and active: highlighted
// for 6 ticks. Whether it flashed.
Boolean FlashButton(Window* dialog, short item);
