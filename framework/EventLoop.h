// The turn of the event loop: events go to the window under the mouse (clicks), the target
// commander (keys, menu commands) or the window to draw (updates); idlers and repeaters get
// their time. The menus' items ask for their status when a menu opens, and a key or a choice
// asks its own item's: an event that reaches no menu asks none.
#pragma once
#include "platform/Events.h"

class Window;

// Sends one event where it belongs. Clicks carry their click count (Pane::GetClickCount).
void DispatchEvent(const EventRecord& event);
// Tells the pane under the mouse it is there (enter, within, leave) and lets it set the cursor.
void AdjustCursor(const EventRecord& event);
// The quit request, the mouse wheel and an os event (suspend or resume: kResumeFlag in its
// message) go to the application, the top commander (Application's virtuals).
// One turn: cursor, wait for an event (up to `sleep` ticks), attachments of the top commander
// see it first (msg_Event), then dispatch or idle time, then repeaters.
void ProcessOneEvent(UInt32 sleep);
// The same turn while `modal` runs modally: clicks in other windows beep, and its close box
// acts like the Escape key.
void ProcessModalEvent(Window* modal);
// Draws every shown window that waits for an update, now, without a turn of the loop.
void DrawStaleWindows();
// A modal window runs: its caller's documents must stay.
bool IsModalRunning();
// The desktop asked again to end the program while its first request's questions waited: they
// give up as Escape answers them, and the application ends without asking more.
bool IsSessionEndForced();
