#include "database/BaseProgressWindows.h"

#include <cstring>
#include <string>

#include "database/FieldCatalogue.h"
#include "foundation/DialogBoxes.h"
#include "foundation/InputMenus.h"
#include "foundation/ThemePanes.h"
#include "framework/EventLoop.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"

namespace {

constexpr ResIDT kProgressLayout = 555;
constexpr ResIDT kBusyLayout = 556;
constexpr SInt16 kBaseTextsList = 950;
enum : PaneIDT {
  kItemTitle = 2,
  kItemMessage = 4,
  kItemTotal = 6,
  kItemCount = 8,
  kItemCancel = 9
};

Window* OpenWindow(ResIDT layoutID) {
  Window* window = Window::CreateWindow(layoutID, Commander::GetTarget());
  if (window) {
    window->Show();
    window->Select();
  }
  return window;
}

// The loops draw without giving the window system time, so it gets some here to show the
// drawing: a window just opened is pumped; a count, at most once a tick, only has what waits
// handled, never waiting, as Pump does when there is nothing.
void LetWindowSystemShow(bool opened) {
  static UInt32 lastTick = 0;
  if (!opened && TickCount() == lastTick) return;
  if (opened)
    CurrentWindowSystem().Pump();
  else {
    EventRecord event;
    CurrentWindowSystem().PeekEvent(0, &event);
  }
  lastTick = TickCount();
}

void CloseLast(std::vector<Window*>& windows) {
  if (windows.empty()) return;
  if (Window* window = windows.back()) window->DoClose();
  windows.pop_back();
}

void SetItemText(Window* window, PaneIDT item, ConstStr255Param text) {
  if (Pane* pane = window->FindPaneByID(item)) pane->SetDescriptor(text);
}

void SetItemNumber(Window* window, PaneIDT item, SInt32 number) {
  Str255 text;
  StdToP(std::to_string(number), text);
  SetItemText(window, item, text);
}

bool IsCommandPeriodKey(const EventRecord& event) {
  return (event.what == keyDown || event.what == autoKey) && (event.modifiers & cmdKey) &&
         UInt8(event.message & charCodeMask) == '.';
}

// Escape, not Clear, which shares its character.
bool IsEscapeKey(const EventRecord& event) {
  return event.what == keyDown && UInt8(event.message & charCodeMask) == kEscapeChar &&
         UInt8((event.message & keyCodeMask) >> 8) == kVKEscape;
}

// A press on the Cancel button of the progress window `window` (null: none shown).
bool PressesCancel(const EventRecord& event, Window* window) {
  if (event.what != mouseDown || !window || Window::FindWindowAt(event.where) != window)
    return false;
  Point where = event.where;
  window->GlobalToPortPoint(where);
  Pane* pane = window->FindDeepPaneAt(where.h, where.v);
  return pane && pane->GetPaneID() == kItemCancel;
}

}  // namespace

StringPtr CBaseTextItem::GetDescriptor(Str255 outDescriptor) const {
  std::memcpy(outDescriptor, text_, size_t(text_[0]) + 1);
  return outDescriptor;
}

void CBaseTextItem::SetDescriptor(ConstStr255Param text) {
  std::memcpy(text_, text, size_t(text[0]) + 1);
  Refresh();
}

void CBaseTextItem::DrawSelf() {
  DrawInSavedState(*this, [this](const Rect& frame, bool) {
    UseSystemFontText();
    ShowStr(&frame, text_);
  });
}

void CQWBaseWindows::OpenProgress(ConstStr255Param title, ConstStr255Param message, SInt32 total) {
  Window* window = OpenWindow(kProgressLayout);
  progress_.push_back(window);
  if (!window) return;
  SetItemText(window, kItemTitle, title);
  SetItemText(window, kItemMessage, message);
  SetItemNumber(window, kItemTotal, total);
  window->UpdatePort();
  LetWindowSystemShow(true);
}

void CQWBaseWindows::ShowProgressCount(SInt32 count) {
  if (progress_.empty() || !progress_.back()) return;
  SetItemNumber(progress_.back(), kItemCount, count);
  progress_.back()->UpdatePort();
  LetWindowSystemShow(false);
}

void CQWBaseWindows::CloseProgress() { CloseLast(progress_); }

void CQWBaseWindows::OpenBusy(short titleIndex) {
  Window* window = OpenWindow(kBusyLayout);
  busy_.push_back(window);
  if (!window) return;
  Str255 title;
  GetIndString(title, kBaseTextsList, titleIndex);
  window->SetDescriptor(title);
  window->UpdatePort();
  LetWindowSystemShow(true);
}

void CQWBaseWindows::CloseBusy() { CloseLast(busy_); }

bool CQWBaseWindows::CommandPeriod() {
  // Without a window to say the program is busy, the input waiting is a person typing ahead
  // (into the find field, while each key's find runs): it stays queued for after the loop.
  if (progress_.empty() && busy_.empty()) return CommandPoint();
  EventRecord event;
  Window* shown = progress_.empty() ? nullptr : progress_.back();
  while (WaitNextEvent(everyEvent, &event, 0, nullptr)) {
    if (event.what == updateEvt) {
      DispatchEvent(event);
    } else if (IsCommandPeriodKey(event) || IsEscapeKey(event) || PressesCancel(event, shown)) {
      return true;
    }
  }
  return CommandPoint();
}

void InstallBaseProgressWindows() {
  static CQWBaseWindows windows;
  SetBaseWindows(&windows);
}
