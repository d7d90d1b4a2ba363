#include "framework/EventLoop.h"

#include <cstdlib>
#include <vector>

#include "framework/Application.h"
#include "framework/Commander.h"
#include "framework/Periodical.h"
#include "framework/Window.h"
#include "platform/Cursors.h"
#include "platform/Menus.h"
#include "platform/QuitSignals.h"
#include "platform/Sound.h"
#include "platform/WindowSystem.h"

namespace {

Window* gModal = nullptr;
UInt32 gLastClickWhen = 0;
Point gLastClickWhere;
// The window of the last click; 0 once a key was pressed since. A key or another window between
// two clicks starts a new sequence: a click right after a dialog closed by Escape is a first one.
UInt32 gLastClickWindow = 0;
// The desktop asked the program to end while a modal window ran: the request waits for the
// loop outside it, so no document closes under its dialog.
bool gQuitRequestWaiting = false;
// The application ends its session and its questions may wait; a further request while they
// do ends the session without them.
bool gEndingSession = false;
bool gSessionEndForced = false;
// Set by a turn that took an event: the next turn with nothing to take does not sleep.
bool gIdleOwed = false;

void CountClick(const EventRecord& event, const Window* w) {
  const UInt32 serial = w ? w->GetSerial() : 0;
  bool again = Pane::GetClickCount() > 0 && serial != 0 && serial == gLastClickWindow &&
               event.when - gLastClickWhen <= GetDblTime() &&
               std::abs(event.where.h - gLastClickWhere.h) <= kDoubleClickSlop &&
               std::abs(event.where.v - gLastClickWhere.v) <= kDoubleClickSlop;
  Pane::SetClickCount(again ? SInt16(Pane::GetClickCount() + 1) : 1);
  gLastClickWhen = event.when;
  gLastClickWhere = event.where;
  gLastClickWindow = serial;
}

bool BlockedByModal(const Window* w) {
  return gModal && w != gModal && w->GetLayer() != kWindowLayerFloating;
}

void MouseDown(const EventRecord& event) {
  Window* w = Window::FindWindowAt(event.where);
  CountClick(event, w);
  if (!w) return;
  if (BlockedByModal(w)) {
    SysBeep(1);
    return;
  }
  w->ClickInContent(event);
}

// The command of the key's menu item, sent to the target; false when no enabled item has it.
bool ObeyKeyCommand(const EventRecord& event) {
  const CommandT command = FindKeyCommand(event);
  if (command == cmd_Nothing) return false;
  if (Commander* target = Commander::GetTarget()) target->ProcessCommand(command);
  return true;
}

void KeyDown(const EventRecord& event) {
  gLastClickWindow = 0;
  Commander* target = Commander::GetTarget();
  if (!target) return;
  if (IsMenuFirstKey(event)) {
    if (!ObeyKeyCommand(event)) target->ProcessKeyPress(event);
  } else if (!target->ProcessKeyPress(event)) {
    ObeyKeyCommand(event);
  }
}

void MenuChoice(const EventRecord& event) {
  SInt16 menuID = SInt16(event.message >> 16), item = SInt16(event.message & 0xFFFF);
  const MenuHandle menu = GetMenuHandle(menuID);
  UpdateMenuItemStatus(menu, item);
  Commander* target = Commander::GetTarget();
  if (target && IsMenuItemEnabled(menu, item))
    target->ProcessCommand(MenuItemCommand(menuID, item));
}

void CloseBox(const EventRecord& event) {
  Window* w = Window::FindBySerial(event.message);
  if (!w) return;
  if (gModal && w == gModal) {
    EventRecord escape = event;
    escape.what = keyDown;
    escape.message = UInt32(kVKEscape) << 8 | kEscapeChar;
    escape.modifiers = 0;
    if (Commander* target = Commander::GetTarget()) target->ProcessKeyPress(escape);
  } else if (BlockedByModal(w)) {
    SysBeep(1);
  } else {
    w->ProcessCommand(cmd_Close);
  }
}

// The session's end, with a further signal closing the native dialogs of its questions.
class EndingSession {
 public:
  EndingSession() {
    gEndingSession = true;
    SetQuitSignalClosesDialogs(true);
  }
  ~EndingSession() {
    SetQuitSignalClosesDialogs(false);
    gEndingSession = gSessionEndForced = false;
  }
};

// The application is the top commander; null while none runs.
Application* TheApplication() { return dynamic_cast<Application*>(Commander::GetTopCommander()); }

void QuitRequest() {
  if (gEndingSession) {
    gSessionEndForced = true;
    return;
  }
  Application* app = TheApplication();
  gQuitRequestWaiting = gModal != nullptr;
  if (gQuitRequestWaiting) {
    if (app) app->EndSessionWaits();
    return;
  }
  if (!app) return;
  const EndingSession ending;
  app->EndSession();
}

}  // namespace

void DispatchEvent(const EventRecord& event) {
  switch (event.what) {
    case mouseDown: MouseDown(event); break;
    case mouseUp:
      if (Pane* p = Pane::GetLastPaneClicked()) p->EventMouseUp(event);
      break;
    case keyDown:
    case autoKey: KeyDown(event); break;
    case updateEvt:
      if (Window* w = Window::FindBySerial(event.message)) w->UpdatePort();
      break;
    case kMenuChoiceEvent: MenuChoice(event); break;
    case kCloseBoxEvent: CloseBox(event); break;
    case kQuitRequestEvent: QuitRequest(); break;
    case kWheelEvent:
      if (Application* app = TheApplication()) app->WheelTurned(event);
      break;
    case osEvt:
      if (Application* app = TheApplication())
        app->SuspendResume((event.message & kResumeFlag) != 0);
      break;
    default: break;
  }
}

void AdjustCursor(const EventRecord& event) {
  Window* w = Window::FindWindowAt(event.where);
  if (w && BlockedByModal(w)) w = nullptr;
  Point portPt = event.where;
  if (w) w->GlobalToPortPoint(portPt);
  Pane* pane = w ? w->FindDeepPaneAt(portPt.h, portPt.v) : nullptr;
  Pane* last = Pane::GetLastPaneMoused();
  if (pane != last) {
    if (last) last->MouseLeave();
    Pane::SetLastPaneMoused(pane);
    if (pane) pane->MouseEnter(portPt, event);
  } else if (pane) {
    pane->MouseWithin(portPt, event);
  }
  if (pane) {
    pane->AdjustMouse(portPt, event);
  } else {
    InitCursor();
  }
}

void DrawStaleWindows() {
  // By serial: a window's drawing may open or close another.
  std::vector<UInt32> serials;
  for (const Window* w : Window::GetWindowList()) serials.push_back(w->GetSerial());
  for (UInt32 serial : serials)
    if (Window* w = Window::FindBySerial(serial)) w->UpdatePort();
}

void ProcessOneEvent(UInt32 sleep) {
  WindowSystem& system = CurrentWindowSystem();
  EventRecord now{nullEvent, 0, 0, system.MouseLocation(), system.Modifiers()};
  AdjustCursor(now);
  Commander::SetUpdateCommandStatus(false);
  EventRecord event;
  // The idle turn after the last event and its drawing comes at once: what the idlers draw
  // then (the clipboard's view, a hint) shows with the rest, not a sleep later.
  bool got = WaitNextEvent(everyEvent, &event, gIdleOwed ? 0 : sleep, nullptr);
  gIdleOwed = got;
  Commander* top = Commander::GetTopCommander();
  if (!top || top->ExecuteAttachments(msg_Event, &event)) {
    if (got) {
      DispatchEvent(event);
    } else {
      Periodical::DevoteTimeToIdlers(event);
    }
  }
  Periodical::DevoteTimeToRepeaters(event);
  if (gQuitRequestWaiting && !gModal) QuitRequest();
}

bool IsModalRunning() { return gModal != nullptr; }

bool IsSessionEndForced() {
  // A native dialog's own loop woke for the signal and left it to be taken here.
  if (gEndingSession && !gSessionEndForced && TakeQuitSignal()) gSessionEndForced = true;
  return gSessionEndForced;
}

void ProcessModalEvent(Window* modal) {
  Window* saved = gModal;
  gModal = modal;
  ProcessOneEvent(1);
  gModal = saved;
}
