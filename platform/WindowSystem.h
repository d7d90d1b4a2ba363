// The window system behind the program's windows and events: GTK for a person at a screen,
// or the headless one (platform/HeadlessWindowSystem.h) that tests drive. One is chosen at
// start-up; the headless one is in force until another is installed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Menus.h"

struct CursorImage;

enum : UInt8 { kWindowLayerRegular = 0, kWindowLayerModal = 1, kWindowLayerFloating = 2 };
enum : UInt32 {
  kWindowAttrCloseBox = 1,
  kWindowAttrResizable = 2,
  kWindowAttrMenuBar = 4,  // shows the program's menu bar
  kWindowAttrPopup = 8,    // never takes the focus and has no frame (hint windows)
};

// Files dragged over a window from another program (text/uri-list), as paths of local regular
// files: whether the window takes them (it may show that it would), that they left, and that
// they were dropped on it.
struct FileDropHooks {
  std::function<bool(const std::vector<std::string>& paths)> entered;
  std::function<void()> left;
  std::function<void(const std::vector<std::string>& paths)> dropped;
};
// The paths among these that name regular files (after following links); others are dropped.
std::vector<std::string> RegularFilesOnly(const std::vector<std::string>& paths);

// What the window system needs to know of one window, and how it tells the window that the user
// moved or resized it or dropped files on it.
struct WindowDescription {
  UInt32 serial = 0;  // close-box events name the window by it
  std::string title;  // Mac Roman
  Rect bounds;        // global content rectangle
  UInt8 layer = kWindowLayerRegular;
  UInt32 attributes = 0;
  GrafPtr port = nullptr;  // the backing image
  std::function<void(Point globalTopLeft)> moved;
  std::function<void(const Rect& globalBounds)> resized;
  FileDropHooks drop;  // empty: the window takes no files
  // The smallest content (h wide, v high) a person may size a resizable window to.
  Point minimum{1, 1};
};

// What the window system shows of one window. The window's backing image is its port's
// surface; Present tells that pixels changed there.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Select() = 0;
  virtual void SetTitle(const std::string& macRoman) = 0;
  // The window's bounds changed; its port may be a new, resized one.
  virtual void BoundsChanged(const Rect& globalBounds, GrafPtr port) = 0;
  virtual void Present(const Rect& portRect) = 0;
  // Pixels the window's menu bar takes above its content (0 without one).
  virtual SInt16 MenuBarHeight() { return 0; }
  // What the window adds around its content, in pixels (top, left, bottom, right): the window
  // manager's frame with its title bar, asked of it before the window first shows, and the
  // menu bar on top. Nothing is known of a window manager that does not answer.
  virtual Rect FrameInsets() { return Rect{MenuBarHeight(), 0, 0, 0}; }
};

// What the platform asks of the program's windows, which live above it; the framework installs
// these when it makes its first window. Serial 0 stands for no window.
struct WindowHooks {
  // A shown window with an area waiting to be drawn.
  UInt32 (*needingUpdate)() = nullptr;
  // The front window, over which pop-up menus open.
  UInt32 (*frontWindow)() = nullptr;
  // The global top-left of the content of the window that draws into `port`; false for none.
  bool (*portOrigin)(GrafPtr port, Point* globalTopLeft) = nullptr;
  // Draws now every shown window with an area waiting to be drawn: a loop of the window
  // system's own (a native dialog's) runs none of the program's turns.
  void (*drawStale)() = nullptr;
};
void SetWindowHooks(const WindowHooks& hooks);
const WindowHooks& GetWindowHooks();

// Told each time a window's drawn pixels reach the screen (not the white page of a window that
// drew nothing yet; headless: each time they change), with the window's serial; null for none.
using WindowDrawnHook = void (*)(UInt32 serial);
void SetWindowDrawnHook(WindowDrawnHook hook);
void NotifyWindowDrawn(UInt32 serial);

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  virtual std::unique_ptr<WindowPeer> MakePeer(const WindowDescription& window) = 0;

  // The next input event (mouse, keys, menu choice, close box, wheel), waiting up to `sleep`
  // ticks; false when none came.
  virtual bool NextEvent(EventRecord* event, UInt32 sleep) = 0;
  // The first waiting input event of a kind in the mask (bit 1 << what), left in the queue;
  // false when none waits.
  virtual bool PeekEvent(EventMask mask, EventRecord* event) = 0;
  // Gives the window system time without taking events (used while polling).
  virtual void Pump() = 0;
  // Ends the current wait of NextEvent (or the next one) without an event: the program's state
  // changed from inside it.
  virtual void WakeUp() {}
  virtual void DiscardInput() = 0;
  virtual bool MouseUpWaiting() = 0;
  virtual Point MouseLocation() = 0;  // global
  virtual bool MouseButtonDown() = 0;
  virtual void GetKeyMap(KeyMap keys) = 0;
  virtual UInt16 Modifiers() = 0;

  // null: the arrow
  virtual void SetCursorImage(const CursorImage* cursor) = 0;
  // Hides the pointer until the mouse moves.
  virtual void ObscureCursor() = 0;
  virtual void Beep() = 0;
  virtual Rect DesktopBounds() = 0;
  // The menu bar's contents changed (items, texts, marks, enabling).
  virtual void MenuBarChanged() = 0;
  // The items' status may have changed (InvalMenuStatus): a window system whose bar is read
  // without being opened (by a screen reader) asks it again once the person pauses.
  virtual void MenuStatusChanged() {}
  // Pops the menu up with its top-left at a global point; menu id << 16 | item, 0 for none.
  virtual SInt32 PopUpMenu(MenuHandle menu, Point globalTopLeft, SInt16 popUpItem) = 0;
  // The program is ending: the windows still open may be left for the end of the process to
  // take, the display dropping them with its connection.
  virtual void ProgramEnding() {}
};

WindowSystem& CurrentWindowSystem();
// Installs a window system (null: the headless one again).
void UseWindowSystem(std::unique_ptr<WindowSystem> system);
