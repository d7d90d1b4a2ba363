/*
 * Lets the user choose a zoom mode from a popup menu and writes the zoom's name into a caption
 * pane beside the button. A press runs through TrackHotSpot and HotSpotAction to PopUpZoomMenu,
 * whose result becomes the control's value and goes to Change_Item, which sets the caption and
 * then the document's scale mode. SetNums reaches the same caption from a numerator and
 * denominator. The menu is changed while it is up and put back before the choice is returned.
 */
#include "document/CWBPopup.h"

#include <algorithm>
#include <cstring>

#include "document/CTesseDoc.h"
#include "document/PageViewMarks.h"
#include "foundation/ColorPenState.h"
#include "foundation/ControlRules.h"
#include "framework/CommandNumbers.h"
#include "framework/View.h"
#include "framework/Window.h"
#include "platform/Events.h"
#include "platform/WindowSystem.h"

namespace {

constexpr SInt16 kFitItem = 1;
constexpr SInt16 kHundredItem = 5;
constexpr SInt16 kSeparatorItem = 7;
constexpr SInt16 kOtherItem = 8;

// Text past 255 bytes is cut, since the length must fit the first byte.
StringPtr ToPString(const std::string& text, Str255 out) {
  out[0] = UInt8(std::min<size_t>(text.size(), 255));
  std::memcpy(out + 1, text.data(), out[0]);
  return out;
}

}  // namespace

CWBPopup::CWBPopup(LayoutStream& stream) : CMButton(stream) {}

std::string CWBPopup::ZoomText(SInt16 numerator, SInt16 denominator, bool free) {
  // A zero denominator counts as 1, which avoids a division by zero.
  const SInt32 d = denominator == 0 ? 1 : denominator;
  SInt32 percent;
  // A free numerator under 10 is a ratio, so 3 over 2 gives 150%; from 10 up it is already the
  // percentage, so 75 gives 75% whatever the denominator. Otherwise 1 over 2 gives 50%.
  if (free)
    percent = numerator < 10 ? SInt32(numerator) * 100 / d : numerator;
  else if (d == 100)
    return "Fit";
  else
    percent = SInt32(numerator) * 100 / d;
  return std::to_string(percent) + "%";
}

void CWBPopup::SetNums(SInt16 numerator, SInt16 denominator, bool free) {
  SetCaption(ZoomText(numerator, denominator, free));
}

void CWBPopup::SetCaption(const std::string& text) {
  View* super = GetSuperView();
  // The caption is looked up among the panes of the button's parent at each call; without a parent
  // or a caption nothing is shown.
  Pane* caption = super ? super->FindPaneByID(kZoomCaptionID) : nullptr;
  if (!caption) return;
  Str255 name;
  caption->SetDescriptor(ToPString(text, name));
  caption->Refresh();
}

void CWBPopup::Change_Item(SInt16 item) {
  if (item == kFitItem) {
    SetCaption("Fit");
  } else if (item == kHundredItem) {
    SetCaption("100%");
  } else if (itsMenu) {
    Str255 text;
    GetMenuItemText(itsMenu, item, text);
    SetCaption(std::string(reinterpret_cast<const char*>(text + 1), text[0]));
  }
  // Items count from 1 and modes from 0, so item 5 selects mode 4.
  if (itsDocument) itsDocument->SetViewScaleMode(SInt16(item - 1), true);
}

Boolean CWBPopup::TrackHotSpot(SInt16 part, Point, SInt16) {
  // The menu replaces the usual tracking.
  HotSpotAction(part, true, false);
  return true;
}

void CWBPopup::HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) {
  FocusDraw();
  CMButton::HotSpotAction(part, inside, wasInside);
  if (!inside) return;
  const SInt16 item = PopUpZoomMenu();
  // The menu has closed by now, so the base class is told the mouse left the button, which ends
  // its pressed state even when nothing was chosen.
  CMButton::HotSpotAction(part, false, true);
  if (item == 0) return;
  SetValue(item);
  Change_Item(item);
}

SInt16 CWBPopup::PopUpZoomMenu() {
  itsMenu = GetMenuHandle(kZoomMenuID);
  // The menu is loaded and inserted only when the menu list lacks it; PopUpMenuSelect needs it
  // there.
  if (!itsMenu) {
    itsMenu = GetMenu(kZoomMenuID);
    if (!itsMenu) return 0;
    InsertMenu(itsMenu, hierMenu);
  }
  Rect frame;
  Window* window = GetWindow();
  if (!CalcPortFrameRect(frame) || !window) return 0;
  EnableMenuItem(itsMenu, 0);
  for (SInt16 item = 1; item <= CountMenuItems(itsMenu); ++item) {
    EnableMenuItem(itsMenu, item);
    CheckMenuItem(itsMenu, item, false);
  }
  // The separator and "Other..." are left out while the menu is up.
  const bool hasOther = CountMenuItems(itsMenu) >= kOtherItem;
  if (hasOther) {
    // The higher item goes first: deleting item 7 first would move item 8 down to 7.
    DeleteMenuItem(itsMenu, kOtherItem);
    DeleteMenuItem(itsMenu, kSeparatorItem);
  }
  Point topLeft{frame.top, frame.left};
  window->PortToGlobalPoint(topLeft);
  const SInt16 count = CountMenuItems(itsMenu);
  const SInt16 itemHeight = 18;  // the theme's menu item height
  SInt16 top = SInt16(topLeft.v + (frame.bottom - frame.top) - 31);
  const SInt16 bottom = CurrentWindowSystem().DesktopBounds().bottom;
  // One item height more than the menu needs is kept above the desktop's bottom: with 6 items and
  // a bottom of 600, 7 * 18 = 126, so top goes no lower than 474.
  if (top + (count + 1) * itemHeight > bottom) top = SInt16(bottom - (count + 1) * itemHeight);
  const SInt32 choice =
      PopUpMenuSelect(itsMenu, top, SInt16(topLeft.h + GetMenuOffset()), SInt16(GetValue()));
  if (hasOther) {
    Str255 text;
    // Each insertion names the item it follows: the separator goes after 6 and becomes 7, the
    // other goes after 7 and becomes 8. The new item 8 needs its command number set again.
    InsertMenuItemText(itsMenu, ToPString("-", text), kSeparatorItem - 1);
    InsertMenuItemText(itsMenu, ToPString("Other\xC9", text), kSeparatorItem);
    SetMenuItemCommandID(itsMenu, kOtherItem, kCmdOtherZoom);
  }
  // The low word is the item number, the high word the menu; 0 means no choice.
  return SInt16(choice & 0xFFFF);
}

void CWBPopup::DrawGraphic(SInt16) {
  Rect f;
  if (!CalcLocalFrameRect(f)) return;
  TColorPenState saved;
  GetColorAndPenState(&saved);
  EraseBlackOnWhite(f);
  // A magnifier: a ring with a handle.
  Rect lens = f;
  InsetRect(&lens, 3, 3);
  // The ring takes the upper left two thirds of the inset frame, and the handle runs from its
  // corner to the lower right.
  lens.right = SInt16(lens.left + (lens.right - lens.left) * 2 / 3);
  lens.bottom = SInt16(lens.top + (lens.bottom - lens.top) * 2 / 3);
  FrameOval(&lens);
  MoveTo(lens.right - 1, lens.bottom - 1);
  LineTo(SInt16(f.right - 3), SInt16(f.bottom - 3));
  if (GetHilite() == kControlButtonPart) InvertRect(&f);
  SetColorAndPenState(&saved, true);
}
