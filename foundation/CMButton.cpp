/*
 * Draws and tracks an icon button, and a variant that opens a menu. state_ holds the rules for
 * toggling, blocking and looks, and bevel_ does the drawing: StateGraphic picks a graphic,
 * DrawGraphic turns it into a look and copies that to the bevel. HotSpotResult handles a release
 * by drawing, storing the value quietly and then broadcasting if state_ says so. CPopButton
 * replaces the tracking with one HotSpotAction call, which shows the menu and passes the chosen
 * item to Change_Item.
 */
#include "foundation/CMButton.h"

#include <algorithm>

#include "framework/View.h"
#include "framework/Window.h"
#include "platform/Icons.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "platform/WindowSystem.h"

using ControlRules::kEmptySlotGraphic;

namespace {

constexpr short kBlockedBeep = 10;

// The empty slot: a light-grey box with a frame.
void DrawEmptySlot(const Rect& frame) {
  Pattern gray;
  FillRect(&frame, GetQDGlobalsLightGray(&gray));
  FrameRect(&frame);
}

// The button's own layout data, read in order.
ControlRules::MButtonState ReadState(LayoutStream& stream, bool enabled) {
  // Read into locals because the order in which constructor arguments are evaluated is not fixed.
  // These four reads come before the menu offset, since state_ is declared ahead of offset_.
  const bool toggle = stream.ReadBool();
  const bool broadcastOnPress = stream.ReadBool();
  const SInt16 first = stream.ReadS16();
  const SInt16 second = stream.ReadS16();
  return ControlRules::MButtonState(toggle, broadcastOnPress, first, second, enabled);
}

}  // namespace

// ---- CMButton ----

CMButton::CMButton(LayoutStream& stream)
    : GraphicButton(stream), state_(ReadState(stream, IsEnabled())), offset_(stream.ReadS16()) {
  // The value is the toggle's state (0 or 1) or 1 after a click.
  if (GetMaxValue() < 1) SetMaxValue(1);
  // Picture buttons get no bevel, so DrawGraphic and AdjustCntrlRect return at once for them.
  if (GetGraphicsType() != kPictureType) {
    bevel_.emplace();
    bevel_->iconID = state_.FirstIcon();
    bevel_->visible = IsVisible();
    // Comes last because it may drop the bevel again.
    AdjustCntrlRect();
  }
}

// Fits the bevel's bounds to the icon's shape in the local frame, so it runs again after each move
// or resize. A bevel dropped here is not made anew by later calls.
void CMButton::AdjustCntrlRect() {
  if (!bevel_) return;
  Rect frame;
  CalcLocalFrameRect(frame);
  RgnHandle shape = NewRgn();
  if (IconIDToRgn(shape, &frame, GetNormalGraphicID()))
    GetRegionBounds(shape, &bevel_->bounds);
  else
    bevel_.reset();  // no icon shape: the button draws nothing of its own
  DisposeRgn(shape);
}

void CMButton::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  // The base class changes the frame first, since AdjustCntrlRect reads the new one.
  GraphicButton::ResizeFrameBy(dh, dv, refresh);
  AdjustCntrlRect();
}

void CMButton::MoveBy(SInt32 dh, SInt32 dv, Boolean refresh) {
  GraphicButton::MoveBy(dh, dv, refresh);
  AdjustCntrlRect();
}

Boolean CMButton::PointIsInFrame(SInt32 portH, SInt32 portV) const {
  if (!GraphicButton::PointIsInFrame(portH, portV)) return false;
  // For an icon family the frame is not enough: a point in a corner that the icon's shape leaves
  // open is a miss. Other graphics take the whole frame.
  if (GetGraphicsType() != kIconFamilyType) return true;
  Rect portFrame;
  if (!CalcPortFrameRect(portFrame)) return false;
  RgnHandle shape = NewRgn();
  Point pt;
  pt.h = SInt16(portH);
  pt.v = SInt16(portV);
  const bool inside = IconIDToRgn(shape, &portFrame, GetNormalGraphicID()) && PtInRgn(pt, shape);
  DisposeRgn(shape);
  return inside;
}

void CMButton::ShowSelf() {
  if (bevel_) bevel_->visible = true;
  Refresh();
}

void CMButton::HideSelf() {
  if (bevel_) bevel_->visible = false;
  Refresh();
}

void CMButton::EnableSelf() {
  state_.SetBlocked(false);
  // Gives a toggle that is on its pushed look back, which DisableSelf had replaced with the
  // inactive one.
  if (bevel_) bevel_->hilite = state_.IsToggle() && state_.IsOn() ? ControlRules::kHilitePushed : 0;
  Refresh();
}

void CMButton::DisableSelf() {
  state_.SetBlocked(true);
  if (bevel_) bevel_->hilite = ControlRules::kHiliteInactive;
  Refresh();
}

void CMButton::Click(MouseDownEvent& event) {
  // A disabled button gets no click from the framework; it still tells the user it refused one.
  if (!IsEnabled()) {
    SysBeep(kBlockedBeep);
    return;
  }
  GraphicButton::Click(event);
}

// Sets the value while broadcasting is off, so that the caller alone decides whether listeners are
// told. A button that was already silent stays silent afterwards.
void CMButton::TakeValueQuietly(SInt32 value) {
  const bool was = IsBroadcasting();
  StopBroadcasting();
  SetValue(value);
  if (was) StartBroadcasting();
}

SInt16 CMButton::StateGraphic() const {
  return state_.IsToggle() && state_.IsOn() ? GetPushedGraphicID() : GetNormalGraphicID();
}

void CMButton::HotSpotResult(SInt16 part) {
  const auto release = state_.Released(GetValueMessage() != msg_Nothing);
  // A refused release only beeps; the drawing and the value stay as they were.
  if (release.beep) {
    SysBeep(kBlockedBeep);
    return;
  }
  if (FocusDraw()) DrawGraphic(StateGraphic());
  // Stored before the broadcast, so a listener that asks for the value gets the new one.
  TakeValueQuietly(release.value);
  if (release.broadcast) BroadcastValueMessage();
}

void CMButton::HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) {
  GraphicButton::HotSpotAction(part, inside, wasInside);
  if (inside && state_.BroadcastsOnPress()) ButtonPushed();
}

void CMButton::SetState(bool on) {
  const SInt32 value = state_.SetState(on);
  if (FocusDraw()) DrawGraphic(StateGraphic());
  TakeValueQuietly(value);
}

void CMButton::DrawSelf() {
  // While the button part is hilited the pushed graphic wins; otherwise the toggle's state
  // decides.
  DrawGraphic(GetHilite() == kControlButtonPart ? GetPushedGraphicID() : StateGraphic());
}

void CMButton::DrawGraphic(SInt16 graphicID) {
  if (!bevel_) return;
  // The graphic itself is not plotted here: its id only helps to choose the look, and the bevel
  // keeps its last icon when the look sets none.
  const ControlRules::BevelLook look = state_.Look(IsEnabled(), graphicID, GetPushedGraphicID());
  bevel_->hilite = look.hilite;
  // The look names the icon by its role; the icon getters may be overridden.
  if (look.setsIcon)
    bevel_->iconID = look.iconID == state_.FirstIcon() ? GetNormalIcon() : GetPushedIcon();
  DrawCntrl();
}

// Our bevel draws into whatever port is current, so an off-screen port needs no detour.
void CMButton::DrawCntrl() {
  if (bevel_) bevel_->Draw();
}

bool CMButton::BeginGraphicItem(SInt16& graphicID, Rect& frame) {
  if (!CalcLocalFrameRect(frame)) return false;
  PenNormal();
  ForeColor(blackColor);
  BackColor(whiteColor);
  // Tested before the toggle swaps the graphic, so an empty slot stays empty even when the toggle
  // is on.
  if (graphicID == kEmptySlotGraphic) {
    DrawEmptySlot(frame);
    return false;
  }
  if (state_.IsToggle() && state_.IsOn()) graphicID = GetPushedGraphicID();
  return true;
}

void CMButton::DrawIconItem(SInt16 graphicID) {
  Rect frame;
  if (!BeginGraphicItem(graphicID, frame)) return;
  PlotIconID(&frame, graphicID, IsActive() && IsEnabled() ? kTransformNone : kTransformDisabled);
  // Compared only now, because BeginGraphicItem may have put the pushed graphic's id in graphicID.
  const bool normal = graphicID == GetNormalGraphicID();
  if (CIconHandle icon = GetCIcon(state_.OverlayIcon(normal))) {
    Rect r = frame;
    // The overlay moves one pixel right and down when the graphic is not the normal one.
    if (!normal) OffsetRect(&r, 1, 1);
    PlotCIcon(&r, icon);
  }
}

void CMButton::DrawPictItem(SInt16 graphicID) {
  Rect frame;
  if (!BeginGraphicItem(graphicID, frame)) return;
  const bool normal = graphicID == GetNormalGraphicID();
  // The overlay comes second so that it lands on top of the main picture; an id without a picture
  // resource is skipped.
  for (SInt16 id : {graphicID, state_.OverlayIcon(normal)}) {
    if (Handle pict = GetResource(kPictureType, id))
      DrawPicture(reinterpret_cast<PicHandle>(pict), &frame);
  }
}

// ---- CPopButton ----

CPopButton::CPopButton(LayoutStream& stream) : CMButton(stream) {
  // These follow CMButton's own data in the stream, so the base constructor must have read exactly
  // its share before.
  menuID_ = stream.ReadS16();
  linkedPaneID_ = stream.ReadS16();
}

Pane* CPopButton::FindLinkedPane() const {
  View* super = GetSuperView();
  return super ? super->FindPaneByID(linkedPaneID_) : nullptr;
}

Boolean CPopButton::TrackHotSpot(SInt16 part, Point, SInt16) {
  // The menu replaces the usual tracking.
  HotSpotAction(part, true, false);
  return true;
}

void CPopButton::HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) {
  FocusDraw();
  CMButton::HotSpotAction(part, inside, wasInside);
  // A click opens the menu, also one whose release came in before the press was read.
  if (!inside) return;

  Rect frame;
  Window* window = GetWindow();
  if (!CalcPortFrameRect(frame) || !window) return;
  // A Point holds its vertical part first, hence top before left. Both corners are converted
  // because PopUpMenuSelect works in global coordinates.
  Point topLeft{frame.top, frame.left};
  Point bottomRight{frame.bottom, frame.right};
  window->PortToGlobalPoint(topLeft);
  window->PortToGlobalPoint(bottomRight);
  Rect global;
  SetRect(&global, topLeft.h, topLeft.v, bottomRight.h, bottomRight.v);

  // A menu already in the menu list is used before one is loaded from its resource, and the handle
  // is kept for later clicks.
  if (!menu_) menu_ = GetMenuHandle(menuID_);
  if (!menu_) {
    menu_ = GetMenu(menuID_);
    if (!menu_) return;
    // PopUpMenuSelect needs the menu in the menu list; hierMenu puts it there without a title in
    // the menu bar.
    InsertMenu(menu_, hierMenu);
  }
  const SInt16 count = CountMenuItems(menu_);
  // Item 0 stands for the menu as a whole.
  EnableMenuItem(menu_, 0);
  // An answer of 0 matches no item, as the loop starts at 1, so no item is checked.
  const SInt16 checked = Get_Item();
  for (SInt16 item = 1; item <= count; ++item) {
    EnableMenuItem(menu_, item);
    CheckMenuItem(menu_, item, item == checked);
  }

  const SInt16 itemHeight = 18;  // the theme's menu item height
  // Ten items make a menu 180 high, which is passed along with the bottom of the desktop.
  const Point where =
      ControlRules::PopupMenuTopLeft(global, GetMenuOffset(), SInt16(count * itemHeight), count,
                                     CurrentWindowSystem().DesktopBounds().bottom);
  const SInt32 choice = PopUpMenuSelect(menu_, where.v, where.h, 0);
  // The low word is the item and the high word the menu id: 0x00810003 means item 3. Closing the
  // menu without a choice gives 0, and Change_Item is not called.
  const SInt16 item = SInt16(choice & 0xFFFF);
  if (item != 0) Change_Item(item);
}
