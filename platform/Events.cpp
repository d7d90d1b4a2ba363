#include "platform/Events.h"

#include "platform/Clock.h"
#include "platform/QuitSignals.h"
#include "platform/WindowSystem.h"

namespace {

// A quit signal noted since the last look, as its event.
bool QuitRequest(EventRecord* event) {
  if (!TakeQuitSignal()) return false;
  WindowSystem& system = CurrentWindowSystem();
  *event = EventRecord{kQuitRequestEvent, 0, TickCount(), system.MouseLocation(),
                       system.Modifiers()};
  return true;
}

}  // namespace

Boolean WaitNextEvent(EventMask, EventRecord* event, UInt32 sleep, RgnHandle) {
  WindowSystem& system = CurrentWindowSystem();
  if (QuitRequest(event)) return true;
  if (system.NextEvent(event, 0)) return true;
  auto needingUpdate = GetWindowHooks().needingUpdate;
  if (UInt32 serial = needingUpdate ? needingUpdate() : 0) {
    *event =
        EventRecord{updateEvt, serial, TickCount(), system.MouseLocation(), system.Modifiers()};
    return true;
  }
  if (system.NextEvent(event, sleep)) return true;
  if (QuitRequest(event)) return true;
  *event = EventRecord{nullEvent, 0, TickCount(), system.MouseLocation(), system.Modifiers()};
  return false;
}

Boolean EventAvail(EventMask mask, EventRecord* event) {
  WindowSystem& system = CurrentWindowSystem();
  if (system.PeekEvent(mask, event)) return true;
  *event = EventRecord{nullEvent, 0, TickCount(), system.MouseLocation(), system.Modifiers()};
  return false;
}

void FlushEvents(EventMask, EventMask) { CurrentWindowSystem().DiscardInput(); }

void GetMouse(Point* where) {
  *where = CurrentWindowSystem().MouseLocation();
  GrafPtr port;
  GetPort(&port);
  auto portOrigin = GetWindowHooks().portOrigin;
  Point origin;
  if (!port || !portOrigin || !portOrigin(port, &origin)) return;
  Rect bounds;
  GetPortBounds(port, &bounds);
  where->h = SInt16(where->h - origin.h + bounds.left);
  where->v = SInt16(where->v - origin.v + bounds.top);
}

Boolean StillDown() {
  WindowSystem& system = CurrentWindowSystem();
  bool down = system.MouseButtonDown() && !system.MouseUpWaiting();
  system.Pump();  // the mouse may move on; the caller asks GetMouse next
  return down;
}

Boolean Button() { return StillDown(); }

void Delay(UInt32 ticks, UInt32* finalTicks) {
  UInt32 start = TickCount();
  while (TickCount() - start < ticks) CurrentWindowSystem().Pump();
  if (finalTicks) *finalTicks = TickCount();
}

void GetKeys(KeyMap keys) { CurrentWindowSystem().GetKeyMap(keys); }

Boolean KeyIsDown(short keyCode) {
  if (keyCode < 0 || keyCode > 127) return false;
  KeyMap keys;
  GetKeys(keys);
  return (keys[keyCode / 8] >> (keyCode % 8)) & 1;
}

UInt16 GetCurrentKeyModifiers() { return CurrentWindowSystem().Modifiers(); }

void ObscureCursor() { CurrentWindowSystem().ObscureCursor(); }

UInt32 GetDblTime() { return 30; }
