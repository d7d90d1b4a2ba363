/*
 * Plays scripted input to the program without a display and records what the program shows or asks
 * for. The Post methods append to one queue, input_, and NextEvent takes entries from its front as
 * they fall due, updates the mouse, button and key state through Apply, then offers each to a
 * keyboard-driven menu bar before returning it. Time moves only when something waits, by advancing
 * the test clock, so a script plays the same way each run. Peers share two maps with the window
 * system, one of file-drop hooks and one of presented rectangles, both keyed by window serial.
 */
#include "platform/HeadlessWindowSystem.h"

#include "platform/Clock.h"

namespace {

// Headless windows are their backing images; there is nothing more to show.
class HeadlessPeer : public WindowPeer {
 public:
  // The maps belong to the window system, so a peer must not outlive it. Registering the hooks
  // here lets the drag methods find the window by serial.
  HeadlessPeer(UInt32 serial, const FileDropHooks& drop, std::map<UInt32, FileDropHooks>* drops,
               std::map<UInt32, std::vector<Rect>>* presented)
      : serial_(serial), drops_(drops), presented_(presented) {
    (*drops_)[serial] = drop;
  }
  // Only the hooks go; the rectangles already presented stay readable after the window closes.
  ~HeadlessPeer() override { drops_->erase(serial_); }
  void Show() override {}
  void Hide() override {}
  void Select() override {}
  void SetTitle(const std::string&) override {}
  void BoundsChanged(const Rect&, GrafPtr) override {}
  void Present(const Rect& portRect) override {
    (*presented_)[serial_].push_back(portRect);
    NotifyWindowDrawn(serial_);
  }

 private:
  UInt32 serial_;
  std::map<UInt32, FileDropHooks>* drops_;
  std::map<UInt32, std::vector<Rect>>* presented_;
};

// One bit per key code, lowest bit first: code 55 is bit 7 of byte 6.
void SetKeyBit(UInt8* keys, UInt8 code, bool down) {
  UInt8 bit = UInt8(1 << (code % 8));
  keys[code / 8] = down ? UInt8(keys[code / 8] | bit) : UInt8(keys[code / 8] & ~bit);
}

bool KeyBit(const UInt8* keys, UInt8 code) { return keys[code / 8] & (1 << (code % 8)); }

}  // namespace

// An entry without atTick is due as soon as it reaches the front.
void HeadlessWindowSystem::Post(UInt16 what, UInt32 message, Point where, UInt16 modifiers,
                                std::optional<UInt32> atTick) {
  EventRecord e;
  e.what = what;
  e.message = message;
  e.where = where;
  e.modifiers = modifiers;
  input_.push_back({e, atTick});
}

void HeadlessWindowSystem::PostMouseDown(Point global, UInt16 modifiers,
                                         std::optional<UInt32> atTick) {
  Post(mouseDown, 0, global, modifiers, atTick);
}

void HeadlessWindowSystem::PostMouseUp(Point global, UInt16 modifiers,
                                       std::optional<UInt32> atTick) {
  Post(mouseUp, 0, global, modifiers, atTick);
}

void HeadlessWindowSystem::PostMouseMove(Point global, std::optional<UInt32> atTick) {
  Post(nullEvent, 0, global, 0, atTick);
}

void HeadlessWindowSystem::PostClick(Point global, UInt16 modifiers) {
  PostMouseDown(global, modifiers);
  PostMouseUp(global, modifiers);
}

// The character goes in the low byte and the key code in the next, so key 36 with character 13
// gives 9229. The position is the mouse's at posting time; moves still queued don't count.
void HeadlessWindowSystem::PostKeyDown(UInt8 charCode, UInt8 keyCode, UInt16 modifiers,
                                       std::optional<UInt32> atTick) {
  Post(keyDown, UInt32(keyCode) << 8 | charCode, mouse_, modifiers, atTick);
}

void HeadlessWindowSystem::PostKeyUp(UInt8 charCode, UInt8 keyCode, UInt16 modifiers,
                                     std::optional<UInt32> atTick) {
  Post(keyUp, UInt32(keyCode) << 8 | charCode, mouse_, modifiers, atTick);
}

void HeadlessWindowSystem::PostKey(UInt8 charCode, UInt8 keyCode, UInt16 modifiers) {
  PostKeyDown(charCode, keyCode, modifiers);
  PostKeyUp(charCode, keyCode, modifiers);
}

// The menu ID fills the high half and the item the low half: menu 129, item 3 gives 0x00810003.
// Going through UInt16 keeps a negative item's sign bits out of the ID.
void HeadlessWindowSystem::PostMenuChoice(SInt16 menuID, SInt16 item) {
  Post(kMenuChoiceEvent, UInt32(UInt16(menuID)) << 16 | UInt16(item), mouse_, 0, {});
}

void HeadlessWindowSystem::PostCloseBox(UInt32 windowSerial) {
  Post(kCloseBoxEvent, windowSerial, mouse_, 0, {});
}

// A negative count survives as its two's complement bits, so -3 travels as 0xFFFFFFFD.
void HeadlessWindowSystem::PostWheel(Point global, SInt32 lines, UInt16 modifiers) {
  Post(kWheelEvent, UInt32(lines), global, modifiers, {});
}

// The mouse position and the drop hooks are kept; the hooks belong to peers that may still be
// alive.
void HeadlessWindowSystem::Reset() {
  input_.clear();
  button_ = false;
  std::fill(std::begin(keys_), std::end(keys_), 0);
  cursor_.reset();
  obscured_ = false;
  popUpAnswers.clear();
  popUps.clear();
  presented.clear();
  popUpChooser = nullptr;
  inputWanted = nullptr;
  openTitle_ = -1;
  eatMouseUp_ = false;
}

std::unique_ptr<WindowPeer> HeadlessWindowSystem::MakePeer(const WindowDescription& window) {
  return std::make_unique<HeadlessPeer>(window.serial, window.drop, &drops_, &presented);
}

bool HeadlessWindowSystem::DragFilesOver(UInt32 windowSerial,
                                         const std::vector<std::string>& paths) {
  auto found = drops_.find(windowSerial);
  const std::vector<std::string> files = RegularFilesOnly(paths);
  // The entered hook is called only when at least one regular file is left, and its answer decides
  // whether the drop is taken.
  return found != drops_.end() && found->second.entered && !files.empty() &&
         found->second.entered(files);
}

void HeadlessWindowSystem::DragFilesAway(UInt32 windowSerial) {
  auto found = drops_.find(windowSerial);
  if (found != drops_.end() && found->second.left) found->second.left();
}

void HeadlessWindowSystem::DropFiles(UInt32 windowSerial, const std::vector<std::string>& paths) {
  const bool taken = DragFilesOver(windowSerial, paths);
  DragFilesAway(windowSerial);
  // Looked up afresh because a hook may have destroyed the window, which would leave an earlier
  // iterator dangling.
  auto found = drops_.find(windowSerial);
  if (taken && found != drops_.end() && found->second.dropped)
    found->second.dropped(RegularFilesOnly(paths));
}

// Only the front counts: an entry timed for tick 100 also holds back everything behind it until
// then.
bool HeadlessWindowSystem::FrontIsDue() const {
  return !input_.empty() && (!input_.front().atTick || *input_.front().atTick <= TickCount());
}

void HeadlessWindowSystem::Apply(const EventRecord& e) {
  if (e.what == mouseDown || e.what == mouseUp || e.what == nullEvent || e.what == kWheelEvent) {
    // An obscured cursor comes back only when the position really changes.
    if (e.where != mouse_) obscured_ = false;
    mouse_ = e.where;
  }
  if (e.what == mouseDown) button_ = true;
  if (e.what == mouseUp) button_ = false;
  if (e.what == keyDown || e.what == keyUp)
    SetKeyBit(keys_, UInt8((e.message & keyCodeMask) >> 8), e.what == keyDown);
}

// Advances at least one tick, but stops at the front entry's due time: asked for 10 at tick 100
// with input due at 103, it advances 3.
void HeadlessWindowSystem::Wait(UInt32 ticks) {
  ticks = std::max<UInt32>(ticks, 1);
  if (!input_.empty() && input_.front().atTick) {
    UInt32 now = TickCount();
    UInt32 due = *input_.front().atTick;
    if (due > now) ticks = std::min(ticks, due - now);
  }
  clock_testing::AdvanceTicks(ticks);
}

bool HeadlessWindowSystem::NextEvent(EventRecord* event, UInt32 sleep) {
  if (input_.empty() && inputWanted) inputWanted();
  for (;;) {
    if (!FrontIsDue()) {
      if (sleep == 0) return false;
      UInt32 start = TickCount();
      Wait(sleep);
      UInt32 waited = TickCount() - start;
      // With 10 ticks to sleep and input due in 3, 7 remain after the first wait. A clock that
      // didn't move ends the sleep, or the loop could spin forever.
      sleep = waited >= sleep || waited == 0 ? 0 : sleep - waited;
      continue;
    }
    Input in = input_.front();
    input_.pop_front();
    // Applied before the menu bar sees it, so key and button state stays right even for events the
    // bar swallows.
    Apply(in.event);
    if (in.event.what == nullEvent) continue;  // a move only changes where the mouse is
    if (TakenByMenuBar(in.event)) continue;
    *event = in.event;
    event->when = TickCount();
    // Posted modifiers are combined with those of the keys and button now held.
    event->modifiers = UInt16(event->modifiers | Modifiers());
    return true;
  }
}

void HeadlessWindowSystem::OpenTitle(int title) {
  openTitle_ = title;
  // Zero means no item is chosen yet.
  openItem_ = 0;
  UpdateMenus();
}

// Moves to the next item that can be chosen, wrapping at both ends, and leaves the choice alone if
// a full round finds none. From no choice, down tries item 1 first and up tries the last.
void HeadlessWindowSystem::StepItem(int step) {
  const std::vector<MenuHandle>& bar = GetMenuBarMenus();
  if (openTitle_ >= int(bar.size())) return;
  const MenuHandle menu = bar[size_t(openTitle_)];
  const int count = CountMenuItems(menu);
  SInt16 at = openItem_;
  for (int tried = 0; tried < count; ++tried) {
    at = SInt16(at + step < 1 ? count : at + step > count ? 1 : at + step);
    const MenuItemInfo& item = menu->items[size_t(at - 1)];
    if (!item.IsSeparator() && !item.submenu && item.enabled && menu->enabled) {
      openItem_ = at;
      return;
    }
  }
}

// True means the event is used up and the program never sees it. A negative openTitle_ means the
// bar is closed, when only F10 is taken, apart from a release owed from a closing click.
bool HeadlessWindowSystem::TakenByMenuBar(const EventRecord& e) {
  const bool key = e.what == keyDown || e.what == autoKey;
  const UInt8 code = UInt8((e.message & keyCodeMask) >> 8);
  const int titles = int(GetMenuBarMenus().size());
  if (e.what == mouseUp && eatMouseUp_) {
    eatMouseUp_ = false;
    return true;
  }
  if (openTitle_ < 0) {
    if (!key || code != kVKF10 || titles == 0) return false;
    OpenTitle(0);
    return true;
  }
  if (titles == 0 || e.what == mouseDown) {
    // The click that closes the menu is swallowed, so its release must be too, or the program
    // would get a mouse-up with no mouse-down.
    eatMouseUp_ = e.what == mouseDown;
    openTitle_ = -1;
    return true;
  }
  if (!key) return e.what == keyUp;
  switch (code) {
    // Adding titles first keeps the remainder from going negative: with 3 titles, left from 0
    // gives 2.
    case kVKLeftArrow: OpenTitle((openTitle_ + titles - 1) % titles); break;
    case kVKRightArrow: OpenTitle((openTitle_ + 1) % titles); break;
    case kVKUpArrow: StepItem(-1); break;
    case kVKDownArrow: StepItem(1); break;
    case kVKEscape: openTitle_ = -1; break;
    case kVKReturn:
    case kVKEnter:
      if (openItem_ > 0 && openTitle_ < titles) {
        const SInt16 id = GetMenuBarMenus()[size_t(openTitle_)]->id;
        // Put at the front with no time, so NextEvent delivers the choice before anything already
        // queued. The bar is closed by then and lets it through.
        input_.push_front({EventRecord{kMenuChoiceEvent,
                                       UInt32(UInt16(id)) << 16 | UInt16(openItem_), 0, mouse_, 0},
                           {}});
      }
      openTitle_ = -1;
      break;
    default: break;
  }
  return true;
}

// Leaves the queue and the input state untouched, and skips moves and codes above 15, which have
// no mask bit here.
bool HeadlessWindowSystem::PeekEvent(EventMask mask, EventRecord* event) {
  const UInt32 now = TickCount();
  for (const Input& in : input_) {
    if (in.atTick && *in.atTick > now) return false;  // the script waits here
    const UInt16 what = in.event.what;
    if (what == nullEvent || what > 15 || !(mask & (1u << what))) continue;
    *event = in.event;
    event->when = now;
    return true;
  }
  return false;
}

// Takes at most one due move, leaving clicks and keys queued, then advances the clock so that a
// polling loop makes progress.
void HeadlessWindowSystem::Pump() {
  if (FrontIsDue() && input_.front().event.what == nullEvent) {
    Apply(input_.front().event);
    input_.pop_front();
  }
  Wait(1);
}

// Discarded input is still applied, so a dropped mouse-up releases the button. It stops at the
// first entry that isn't due or isn't mouse or key input.
void HeadlessWindowSystem::DiscardInput() {
  auto mouseOrKey = [](UInt16 what) { return what <= keyUp; };
  while (FrontIsDue() && mouseOrKey(input_.front().event.what)) {
    Apply(input_.front().event);
    input_.pop_front();
  }
}

// A move queued ahead of the mouse-up hides it until Pump or another call removes the move.
bool HeadlessWindowSystem::MouseUpWaiting() {
  return FrontIsDue() && input_.front().event.what == mouseUp;
}

void HeadlessWindowSystem::GetKeyMap(KeyMap keys) {
  std::copy(std::begin(keys_), std::end(keys_), keys);
}

UInt16 HeadlessWindowSystem::Modifiers() {
  UInt16 m = button_ ? btnState : 0;
  if (KeyBit(keys_, kVKCommand)) m |= cmdKey;
  if (KeyBit(keys_, kVKShift)) m |= shiftKey;
  if (KeyBit(keys_, kVKOption)) m |= optionKey;
  if (KeyBit(keys_, kVKControl)) m |= controlKey;
  return m;
}

void HeadlessWindowSystem::SetCursorImage(const CursorImage* cursor) {
  if (cursor) {
    cursor_ = *cursor;
  } else {
    cursor_.reset();
  }
}

// The request is recorded before it is answered. Queued answers are used first, in order, then the
// chooser; with neither, the result is 0.
SInt32 HeadlessWindowSystem::PopUpMenu(MenuHandle menu, Point globalTopLeft, SInt16 popUpItem) {
  popUps.push_back({menu ? menu->id : SInt16(0), globalTopLeft, popUpItem});
  if (popUpAnswers.empty()) return popUpChooser ? popUpChooser(menu, popUpItem) : 0;
  SInt32 answer = popUpAnswers.front();
  popUpAnswers.pop_front();
  return answer;
}
