/*
 * Forwards control messages to the palettes' commander and runs the hint window from idle time.
 * SpendTime finds the control under the mouse and starts the timer, then Idle opens or closes the
 * hint. itsHoverStart serves both phases: first the start of the hover, then the time the hint
 * opened. Leaving the control, suspending the palette or destroying it closes the hint.
 */
#include "tools/CSimplePalette.h"

#include <algorithm>

#include "foundation/UText.h"
#include "framework/Commander.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"
#include "tools/CTools.h"

namespace {

constexpr SInt16 kHintFont = kFontDejaVuSans;  // the classic Geneva
constexpr SInt16 kHintSize = 9;
constexpr RGBColor kHintColor{0xF200, 0xFF00, 0xB200};

}  // namespace

CSimplePalette::CSimplePalette(LayoutStream& stream) : View(stream) { StartIdling(); }

CSimplePalette::~CSimplePalette() {
  CloseHint();
  StopIdling();
}

void CSimplePalette::FinishCreateSelf() {
  // A base ID of 7000 would link the controls listed in resource 7010.
  if (itsBaseResID != 0) LinkListenerToControls(this, this, ResIDT(itsBaseResID + 10));
}

Commander* CSimplePalette::PaletteCommander() {
  Commander* target = CTools::GetToolTarget();
  return target ? target : Commander::GetTarget();
}

bool CSimplePalette::QueryStatus(CommandT command, CommandState& state) {
  Commander* commander = PaletteCommander();
  // On false, `state` is left as the caller set it.
  if (!commander) return false;
  Str255 name{0};
  commander->FindCommandStatus(command, state.enabled, state.usesMark, state.mark, name);
  return true;
}

void CSimplePalette::ListenToMessage(MessageT message, void* param) {
  if (Commander* target = PaletteCommander()) target->ObeyCommand(CommandT(message), param);
  FocusDraw();
}

void CSimplePalette::SpendTime(const EventRecord& event) {
  Pane* hit = nullptr;
  Window* window = GetWindow();
  // If another window lies over the palette at this point, `hit` stays null and the hover ends.
  if (window && IsVisible() && Window::FindWindowAt(event.where) == window) {
    Point port = event.where;
    window->GlobalToPortPoint(port);
    hit = FindSubPaneHitBy(port.h, port.v);
  }
  if (hit != itsHovered) {
    // EndHover zeroes the start time, so the next control gets a full delay of its own.
    if (itsHovered) EndHover();
    itsHovered = hit;
    if (hit && itsHoverStart == 0) itsHoverStart = TickCount();
  }
  Idle(event.where);
}

void CSimplePalette::Idle(Point globalMouse) {
  if (itsHoverStart == 0) return;
  const UInt32 now = TickCount();
  // Unsigned subtraction stays correct when the tick counter wraps.
  const UInt32 elapsed = now - itsHoverStart;
  if (elapsed <= kHintDelay) return;
  // A hover begun at tick 1000 opens its hint at 1031 at the earliest; a hint opened then closes
  // from tick 1122. An empty text opens nothing, but the timer restarts and the text is asked for
  // again after another delay.
  if (!itsHintWindow) {
    Str255 text{0};
    GetHintString(text);
    if (text[0] != 0) OpenHint(text, globalMouse);
    itsHoverStart = now;
  } else if (elapsed > kHintLife) {
    // Zero stops the timing, so the hint does not reopen while the mouse stays on the same
    // control.
    itsHoverStart = 0;
    CloseHint();
  }
}

void CSimplePalette::OpenHint(ConstStr255Param text, Point globalMouse) {
  GrafPtr saved;
  GetPort(&saved);
  // The hint font must be set before StringWidth measures the text; the palette's own text
  // settings come back after the rectangle is computed.
  FocusDraw();
  UText::Save();
  TextFont(kHintFont);
  TextSize(kHintSize);
  TextFace(normal);
  Rect rect;
  rect.left = globalMouse.h;
  rect.top = SInt16(globalMouse.v + 15);
  rect.right = SInt16(rect.left + StringWidth(text) + 4);
  CalcHintRect(rect, CurrentWindowSystem().DesktopBounds());
  UText::Restore();
  itsHintWindow = Window::CreateWindow(kHintWindowID, Commander::GetTopCommander());
  if (!itsHintWindow) {
    SetPort(saved);
    return;
  }
  itsHintWindow->DoSetBounds(rect);
  itsHintWindow->Show();
  itsHintWindow->UpdatePort();
  itsHintWindow->FocusDraw();
  TextFont(kHintFont);
  TextSize(kHintSize);
  TextFace(normal);
  Rect local{0, 0, SInt16(rect.bottom - rect.top), SInt16(rect.right - rect.left)};
  InsetRect(&local, 1, 1);
  RGBForeColor(&kHintColor);
  PaintRect(&local);
  ForeColor(blackColor);
  // For a height of 14 the inset box is 12 high, which puts the baseline at 10.
  MoveTo(2, SInt16(local.bottom - local.top - 2));
  DrawString(text);
  itsHintWindow->GetPeer()->Present(Rect{0, 0, SInt16(rect.bottom - rect.top),
                                         SInt16(rect.right - rect.left)});
  SetPort(saved);
}

void CSimplePalette::CalcHintRect(Rect& rect, const Rect& desktop) {
  rect.bottom = SInt16(rect.top + kHintHeight);
  // With the mouse at 745, a top of 760 and a desktop bottom of 768, the hint moves from 760-774
  // to 730-744, just above the mouse instead of over it.
  if (rect.bottom > desktop.bottom) OffsetRect(&rect, 0, -30);
  if (rect.right > desktop.right)
    OffsetRect(&rect, SInt16(desktop.right - rect.right), 0);
  else if (rect.left < desktop.left)
    OffsetRect(&rect, SInt16(desktop.left - rect.left), 0);
}

void CSimplePalette::EndHover() {
  itsHoverStart = 0;
  CloseHint();
}

void CSimplePalette::CloseHint() {
  if (!itsHintWindow) return;
  Window* window = itsHintWindow;
  // Cleared before closing, so a nested call finds no window and cannot close it twice.
  itsHintWindow = nullptr;
  window->DoClose();
}

void CSimplePalette::MouseLeave() {
  EndHover();
  itsHovered = nullptr;
  View::MouseLeave();
}

void CSimplePalette::Suspend() {
  // Ends the hover first, since no idle call will time out an open hint once idling stops.
  MouseLeave();
  StopIdling();
}

void CSimplePalette::Resume() { StartIdling(); }

void CSimplePalette::GetHintString(Str255 text) {
  text[0] = 0;
  // The palette's pane ID selects the string list and the control's pane ID the item, so both must
  // match the resources.
  if (itsHovered) GetHintItem(SInt32(GetPaneID()), SInt32(itsHovered->GetPaneID()), text);
}

void CSimplePalette::GetHintItem(SInt32 listID, SInt32 index, Str255 text) {
  text[0] = 0;
  // Resource IDs are 16-bit, so a larger pane ID would be cut to a different list by the cast.
  if (listID < 1 || listID > 32767) return;
  Handle list = GetResource(FourCC("STR#"), SInt16(listID));
  if (!list || GetHandleSize(list) < 2) return;
  const auto* bytes = reinterpret_cast<const UInt8*>(*list);
  // The list starts with a big-endian count: bytes 1 and 2 give 258.
  const SInt32 count = (bytes[0] << 8) | bytes[1];
  if (index < 1 || index > count) return;
  GetIndString(text, listID, SInt16(index));
}
