/*
 * Pops up a menu from an icon button and turns the choice into a value and a Change_Item call.
 * HotSpotAction does all of it in one pass: it finds or loads the menu, resets its items, lets the
 * user choose, then stores and hands on the item. Subclasses differ only in what Change_Item does
 * with it.
 */
#include "foundation/CVPopups.h"

#include "foundation/LinkedPanes.h"
#include "framework/View.h"
#include "framework/Window.h"
#include "platform/Icons.h"
#include "platform/Menus.h"

namespace {

// The colour icon of the id, scaled into the frame as it is.
void PlotFrameIcon(const Pane& pane, SInt16 iconID) {
  Rect frame;
  if (pane.CalcLocalFrameRect(frame)) PlotCIcon(&frame, GetCIcon(iconID));
}

// The menu's first item opens this far above the button's bottom edge.
constexpr SInt16 kMenuRise = 12;

}  // namespace

// ---- CGDPopup ----

void CGDPopup::DrawGraphic(SInt16 graphicID) { PlotFrameIcon(*this, graphicID); }

// ---- CVPopup ----

CVPopup::CVPopup(LayoutStream& stream) : GraphicButton(stream) {
  // The stream is read in order, so the menu id must come before the pane id.
  menuID_ = stream.ReadS16();
  linkedPaneID_ = stream.ReadS16();
  // The value is the item last chosen.
  StopBroadcasting();
  SetMinValue(1);
  SetMaxValue(32767);
  // Calls the base directly, so the value is stored without the equality test in SetValue.
  Control::SetValue(1);
  StartBroadcasting();
}

void CVPopup::SetValue(SInt32 value) {
  if (value != GetValue()) Control::SetValue(value);
}

void CVPopup::DrawGraphic(SInt16 graphicID) { PlotFrameIcon(*this, graphicID); }

Pane* CVPopup::FindLinkedPane() const {
  View* super = GetSuperView();
  return super ? super->FindPaneByID(linkedPaneID_) : nullptr;
}

void CVPopup::HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) {
  GraphicButton::HotSpotAction(part, inside, wasInside);
  Window* window = GetWindow();
  Rect frame;
  if (!inside || !window || !CalcPortFrameRect(frame)) return;

  MenuHandle menu = GetMenuHandle(menuID_);
  // PopUpMenuSelect needs the menu in the menu list. One that was not there is inserted as
  // hierMenu, which keeps it out of the bar, and is taken out again after the choice.
  const bool borrowed = menu == nullptr;
  if (borrowed) {
    menu = GetMenu(menuID_);
    if (!menu) return;
    InsertMenu(menu, hierMenu);
  }
  // Item 0 stands for the menu as a whole; the loop then enables each item and clears its check
  // mark.
  EnableMenuItem(menu, 0);
  for (SInt16 item = 1; item <= CountMenuItems(menu); ++item) {
    EnableMenuItem(menu, item);
    CheckMenuItem(menu, item, false);
  }
  // The top plus the height is simply the bottom edge, and v comes first: a frame with bottom 40
  // and left 20 gives v 28, h 21.
  Point where{SInt16(frame.top + (frame.bottom - frame.top) - kMenuRise), SInt16(frame.left + 1)};
  window->PortToGlobalPoint(where);
  // The low word of the result is the item and the high word the menu id, so 0x00810003 means item
  // 3 of menu 129. Item 0 means nothing was chosen.
  const SInt16 item = SInt16(PopUpMenuSelect(menu, where.v, where.h, 1) & 0xFFFF);
  if (borrowed) DeleteMenu(menuID_);
  if (item == 0) return;
  SetValue(item);
  // Runs even when the same item is chosen again, although SetValue then does nothing.
  Change_Item(item);
}

// ---- CVPaneRect ----

void CVPaneRect::Change_Item(SInt16 item) {
  // A linked pane that is missing or no SampleValuePane leaves the choice stored only as the
  // button's value.
  if (auto* sample = dynamic_cast<SampleValuePane*>(FindLinkedPane())) sample->SetSampleValue(item);
}
