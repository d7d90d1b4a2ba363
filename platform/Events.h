// Event records and the polled state of mouse and keyboard. Events come from the window system
// chosen at start-up (platform/WindowSystem.h): GTK for a person at a screen, or the headless
// one that tests feed. Coordinates in event records are global (the desktop's pixels).
#pragma once
#include "platform/MacTypes.h"
#include "platform/Regions.h"

enum : UInt16 {
  nullEvent = 0,
  mouseDown = 1,
  mouseUp = 2,
  keyDown = 3,
  keyUp = 4,
  autoKey = 5,
  updateEvt = 6,
  activateEvt = 8,
  osEvt = 15,
  // The program's own kinds: a menu item chosen (message: menu id << 16 | item), the close box
  // of a window clicked (message: the window's serial number), the mouse wheel (message: the
  // vertical delta in lines, positive toward the user), the desktop asking the program to end
  // (SIGTERM or SIGHUP, platform/QuitSignals.h).
  kMenuChoiceEvent = 20,
  kCloseBoxEvent = 21,
  kWheelEvent = 22,
  kQuitRequestEvent = 23,
};

enum : UInt16 {
  activeFlag = 0x0001,
  btnState = 0x0080,
  cmdKey = 0x0100,  // the Ctrl key
  shiftKey = 0x0200,
  alphaLock = 0x0400,
  optionKey = 0x0800,   // the Alt key
  controlKey = 0x1000,  // the Super key
};

enum : UInt32 { charCodeMask = 0x000000FF, keyCodeMask = 0x0000FF00 };
// An os event's message: the program was suspended, or resumed with this bit.
enum : UInt32 { kSuspendResumeMessage = 0x01000000, kResumeFlag = 1 };

// Virtual key codes of the classic keyboard (US layout positions).
enum : UInt8 {
  kVKReturn = 0x24,
  kVKTab = 0x30,
  kVKSpace = 0x31,
  kVKDelete = 0x33,
  kVKEscape = 0x35,
  kVKCommand = 55,
  kVKShift = 56,
  kVKOption = 58,
  kVKControl = 59,
  kVKPeriod = 0x2F,
  kVKClear = 0x47,
  kVKEnter = 0x4C,
  kVKHome = 0x73,
  kVKPageUp = 0x74,
  kVKForwardDelete = 0x75,
  kVKEnd = 0x77,
  kVKPageDown = 0x79,
  kVKLeftArrow = 0x7B,
  kVKRightArrow = 0x7C,
  kVKDownArrow = 0x7D,
  kVKUpArrow = 0x7E,
};

// Character codes of the special keys.
enum : UInt8 {
  kHomeChar = 1,
  kEnterChar = 3,
  kEndChar = 4,
  kBackspaceChar = 8,
  kTabChar = 9,
  kPageUpChar = 11,
  kPageDownChar = 12,
  kReturnChar = 13,
  kEscapeChar = 27,  // also Clear, told apart by its key code
  kLeftArrowChar = 28,
  kRightArrowChar = 29,
  kUpArrowChar = 30,
  kDownArrowChar = 31,
  kDeleteChar = 127,
};

struct EventRecord {
  UInt16 what = nullEvent;
  UInt32 message = 0;  // keys: key code << 8 | character; update and activate: window serial
  UInt32 when = 0;     // ticks
  Point where;         // global
  UInt16 modifiers = 0;
};

using EventMask = UInt16;
constexpr EventMask everyEvent = 0xFFFF;
constexpr EventMask mDownMask = 1 << mouseDown, keyDownMask = 1 << keyDown,
                    autoKeyMask = 1 << autoKey;

// The next event, waiting up to `sleep` ticks for one; false with a null event when none came.
// Update events are made for windows with invalid areas once no other event is waiting.
Boolean WaitNextEvent(EventMask mask, EventRecord* event, UInt32 sleep, RgnHandle mouseRgn);
// Looks at the queue without taking an event: the first waiting event of a kind in the mask;
// false with a null event when none waits.
Boolean EventAvail(EventMask mask, EventRecord* event);
// Discards waiting events (mouse and key events only).
void FlushEvents(EventMask mask, EventMask stopMask);

// The mouse in the current port's local coordinates (global when no port is current).
void GetMouse(Point* where);
// True while the button is down and no button release waits in the queue; then lets the
// window system move the mouse on (one step of a scripted drag).
Boolean StillDown();
Boolean Button();
// Waits until the tick count has moved by `ticks`, pumping the window system.
void Delay(UInt32 ticks, UInt32* finalTicks);

// 128 bits, one per virtual key code: bit (code mod 8) of byte (code / 8).
using KeyMap = UInt8[16];
void GetKeys(KeyMap keys);
Boolean KeyIsDown(short keyCode);
// The modifier bits (cmdKey, shiftKey, optionKey, controlKey, alphaLock, btnState) now.
UInt16 GetCurrentKeyModifiers();

// Hides the pointer until the mouse moves (while typing).
void ObscureCursor();

// Ticks within which a second click counts as a double click, and the distance it may stray.
UInt32 GetDblTime();
constexpr short kDoubleClickSlop = 4;
