/*
 * Maps keys to dialog items and flashes the matching button. IsQuitKeyDlogEvent asks QuitKeyItem
 * for the item and then lets FlashButton show the choice.
 */
#include "foundation/KeyFilter.h"

#include "framework/StdControls.h"
#include "framework/Window.h"

namespace {

constexpr UInt32 kFlashTicks = 6;

}  // namespace

short QuitKeyItem(const EventRecord& event) {
  // Auto-repeats arrive as autoKey events, so a held key chooses an item once.
  if (event.what != keyDown) return 0;
  UInt8 ch = UInt8(event.message & charCodeMask);
  if (ch == kEnterChar || ch == kReturnChar) return 1;
  if (ch == kEscapeChar) return 2;
  if ((event.modifiers & cmdKey) && (ch == 'w' || ch == '.')) return 2;
  return 0;
}

Boolean IsQuitKeyDlogEvent(Window* dialog, const EventRecord& event, short* item) {
  short chosen = QuitKeyItem(event);
  if (chosen == 0) return false;
  // The result is ignored, so the item is chosen even when no button could flash.
  FlashButton(dialog, chosen);
  *item = chosen;
  return true;
}

Boolean FlashButton(Window* dialog, short item) {
  // A missing dialog, a missing pane and a pane of another class all end up null here.
  auto* button = dynamic_cast<StdControl*>(dialog ? dialog->FindPaneByID(item) : nullptr);
  if (!button || button->GetKind() != ControlKind::PushButton || !button->IsEnabled() ||
      button->GetHilite() == kControlInactivePart)
    return false;
  button->HiliteControl(kControlButtonPart);
  Delay(kFlashTicks, nullptr);
  button->HiliteControl(kControlNoPart);
  return true;
}
