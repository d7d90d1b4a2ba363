// The window system behind the program's windows and events: GTK for a person at a screen,
// or the headless one (platform/HeadlessWindowSystem.h) that tests drive. One is chosen at
// start-up; the headless one is in force until another is installed.
#pragma once
#include <memory>
#include <string>

#include "platform/Events.h"
#include "platform/Menus.h"

class Window;
struct CursorImage;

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
  virtual void BoundsChanged() = 0;
  virtual void Present(const Rect& portRect) = 0;
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  virtual std::unique_ptr<WindowPeer> MakePeer(Window& window) = 0;

  // The next input event (mouse, keys, menu choice, close box, wheel), waiting up to `sleep`
  // ticks; false when none came.
  virtual bool NextEvent(EventRecord* event, UInt32 sleep) = 0;
  // Gives the window system time without taking events (used while polling).
  virtual void Pump() = 0;
  virtual void DiscardInput() = 0;
  virtual bool MouseUpWaiting() = 0;
  virtual Point MouseLocation() = 0;  // global
  virtual bool MouseButtonDown() = 0;
  virtual void GetKeyMap(KeyMap keys) = 0;
  virtual UInt16 Modifiers() = 0;

  // null: the arrow
  virtual void SetCursorImage(const CursorImage* cursor) = 0;
  virtual void Beep() = 0;
  virtual Rect DesktopBounds() = 0;
  // The menu bar's contents changed (items, texts, marks, enabling).
  virtual void MenuBarChanged() = 0;
  // Pops the menu up with its top-left at a global point; menu id << 16 | item, 0 for none.
  virtual SInt32 PopUpMenu(MenuHandle menu, Point globalTopLeft, SInt16 popUpItem) = 0;
};

WindowSystem& CurrentWindowSystem();
// Installs a window system (null: the headless one again).
void UseWindowSystem(std::unique_ptr<WindowSystem> system);
