// The window system of the tests: windows live only as their backing images, input comes from
// a script of events, and time is the tick clock (a virtual clock moves only as the program
// waits or polls: one tick per poll, or the sleep of a wait).
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/Cursors.h"
#include "platform/WindowSystem.h"

class HeadlessWindowSystem : public WindowSystem {
 public:
  // ---- The input script: taken in order; one given a tick waits until the clock reaches it ----
  void PostMouseDown(Point global, UInt16 modifiers = 0, std::optional<UInt32> atTick = {});
  void PostMouseUp(Point global, UInt16 modifiers = 0, std::optional<UInt32> atTick = {});
  void PostMouseMove(Point global, std::optional<UInt32> atTick = {});
  void PostClick(Point global, UInt16 modifiers = 0);  // down and up at one point
  void PostKeyDown(UInt8 charCode, UInt8 keyCode, UInt16 modifiers = 0,
                   std::optional<UInt32> atTick = {});
  void PostKeyUp(UInt8 charCode, UInt8 keyCode, UInt16 modifiers = 0,
                 std::optional<UInt32> atTick = {});
  void PostKey(UInt8 charCode, UInt8 keyCode, UInt16 modifiers = 0);  // down and up
  void PostMenuChoice(SInt16 menuID, SInt16 item);
  void PostCloseBox(UInt32 windowSerial);
  void PostWheel(Point global, SInt32 lines, UInt16 modifiers = 0);
  size_t PendingInput() const { return input_.size(); }
  // Files another program drags over the window of that serial, and drops there or takes
  // away; only regular files reach the window. False when the window takes none of them.
  bool DragFilesOver(UInt32 windowSerial, const std::vector<std::string>& paths);
  void DragFilesAway(UInt32 windowSerial);
  void DropFiles(UInt32 windowSerial, const std::vector<std::string>& paths);
  // Forgets the script, the held keys and button, the open menu, and the person below.
  void Reset();
  // The menu bar takes its keys as GTK's does: F10 selects the first title and opens its menu,
  // whose items are brought up to date then (from inside the wait for input, as a menu's opening
  // signal does); Left and Right open the next title, Down and Up walk its enabled items,
  // Return chooses the item (a menu choice event) and Escape or a click closes the menu. While a
  // title is selected no key or click reaches the program. The title open (from 0), or -1.
  int OpenMenuTitle() const { return openTitle_; }
  // A person at the machine: called when the program waits for input and none is posted (a
  // modal dialog's loop, the event loop), so that what the person does next can be posted.
  std::function<void()> inputWanted;

  // ---- What the program did ----
  const std::optional<CursorImage>& CurrentCursor() const { return cursor_; }  // empty: the arrow
  // The pointer is hidden until the mouse moves.
  bool IsCursorObscured() const { return obscured_; }
  long BeepCount() const { return beeps_; }
  long MenuBarChanges() const { return menuBarChanges_; }
  // Answers for pop-up menus (menu id << 16 | item, 0 for none), taken in turn; when empty,
  // the chooser's answer, or 0 without one.
  std::deque<SInt32> popUpAnswers;
  std::function<SInt32(MenuHandle menu, SInt16 popUpItem)> popUpChooser;
  struct PopUp {
    SInt16 menuID;
    Point where;
    SInt16 item;
  };
  std::vector<PopUp> popUps;
  // By window serial, the areas of the window shown changed, in window coordinates: the bounds
  // of each update the program drew, as the screen would be told of them.
  std::map<UInt32, std::vector<Rect>> presented;
  Rect desktop{0, 0, 768, 1024};

  // ---- WindowSystem ----
  std::unique_ptr<WindowPeer> MakePeer(const WindowDescription& window) override;
  bool NextEvent(EventRecord* event, UInt32 sleep) override;
  bool PeekEvent(EventMask mask, EventRecord* event) override;
  void Pump() override;
  void DiscardInput() override;
  bool MouseUpWaiting() override;
  Point MouseLocation() override { return mouse_; }
  bool MouseButtonDown() override { return button_; }
  void GetKeyMap(KeyMap keys) override;
  UInt16 Modifiers() override;
  void SetCursorImage(const CursorImage* cursor) override;
  void ObscureCursor() override { obscured_ = true; }
  void Beep() override { ++beeps_; }
  Rect DesktopBounds() override { return desktop; }
  void MenuBarChanged() override { ++menuBarChanges_; }
  SInt32 PopUpMenu(MenuHandle menu, Point globalTopLeft, SInt16 popUpItem) override;

 private:
  struct Input {
    EventRecord event;  // nullEvent: a mouse move
    std::optional<UInt32> atTick;
  };
  void Post(UInt16 what, UInt32 message, Point where, UInt16 modifiers,
            std::optional<UInt32> atTick);
  bool FrontIsDue() const;
  // Whether the menu bar took the input (see OpenMenuTitle).
  bool TakenByMenuBar(const EventRecord& e);
  void OpenTitle(int title);
  void StepItem(int step);
  void Apply(const EventRecord& e);
  // Moves the clock toward the next timed input by at most `ticks` (at least one).
  void Wait(UInt32 ticks);

  std::deque<Input> input_;
  std::map<UInt32, FileDropHooks> drops_;  // by window serial, while the window lives
  Point mouse_;
  bool button_ = false;
  UInt8 keys_[16] = {};
  std::optional<CursorImage> cursor_;
  bool obscured_ = false;
  long beeps_ = 0;
  long menuBarChanges_ = 0;
  int openTitle_ = -1;
  SInt16 openItem_ = 0;  // the item chosen in the open menu, 0 for none
  bool eatMouseUp_ = false;
};

// The headless window system, in force until another is installed.
HeadlessWindowSystem& Headless();
