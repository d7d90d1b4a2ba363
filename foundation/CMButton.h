// The program's icon button: a graphic button with a toggle mode, a broadcast-on-press mode and
// a bevel-button control laid over its icon that shows a colour icon and the pushed and
// inactive looks. CPopButton pops a menu up under itself and hands the chosen item on.
//
// Layout data after the graphic button's: toggle (8), broadcast on press (8), first colour icon
// (16; shown pushed), second colour icon (16; shown at rest, 0 for the first), menu offset (16);
// a CPopButton's continue with its menu id (16) and linked pane id (16).
#pragma once
#include <optional>

#include "foundation/ControlRules.h"
#include "foundation/GraphicButton.h"
#include "platform/Menus.h"

class CMButton : public GraphicButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CMButton;

  explicit CMButton(LayoutStream& stream);

  // The first colour icon, the one shown while the button looks pushed.
  virtual SInt16 GetNormalIcon() const { return state_.FirstIcon(); }
  // The second colour icon, shown while it looks normal.
  virtual SInt16 GetPushedIcon() const { return state_.SecondIcon(); }
  virtual void ButtonPushed() { BroadcastValueMessage(); }
  virtual void DrawIconItem(SInt16 graphicID);
  virtual void DrawPictItem(SInt16 graphicID);

  // Makes the button a toggle in that state, without broadcasting.
  void SetState(bool on);
  bool IsOn() const { return state_.IsOn(); }
  bool IsToggle() const { return state_.IsToggle(); }
  bool IsBlocked() const { return state_.IsBlocked(); }
  SInt16 GetMenuOffset() const { return offset_; }
  // The bevel control (none when the icon shape could not be computed or for pictures).
  const std::optional<BevelControl>& GetBevel() const { return bevel_; }

  void Click(MouseDownEvent& event) override;
  void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) override;
  void MoveBy(SInt32 dh, SInt32 dv, Boolean refresh) override;
  Boolean PointIsInFrame(SInt32 portH, SInt32 portV) const override;

 protected:
  void ShowSelf() override;
  void HideSelf() override;
  void EnableSelf() override;
  void DisableSelf() override;
  void HotSpotResult(SInt16 part) override;
  void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) override;
  void DrawSelf() override;
  void DrawGraphic(SInt16 graphicID) override;

  void DrawCntrl();
  void AdjustCntrlRect();
  std::optional<BevelControl>& Bevel() { return bevel_; }
  // The graphic that shows the button's state: pushed for a toggle that is on.
  SInt16 StateGraphic() const;

 private:
  void TakeValueQuietly(SInt32 value);
  // Readies the port and the frame for an icon or picture item; false when there is nothing
  // more to draw (no frame, or the empty slot drawn). A toggle that is on shows its pushed graphic.
  bool BeginGraphicItem(SInt16& graphicID, Rect& frame);

  ControlRules::MButtonState state_;
  SInt16 offset_;
  std::optional<BevelControl> bevel_;
};

class CPopButton : public CMButton {
 public:
  explicit CPopButton(LayoutStream& stream);

  SInt16 GetMenuID() const { return menuID_; }
  PaneIDT GetLinkedPaneID() const { return linkedPaneID_; }
  // The chosen item; the subclasses set their value or text from it.
  virtual void Change_Item(SInt16 item) {}
  // The item to check in the menu (0 none).
  virtual SInt16 Get_Item() { return 0; }

 protected:
  Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers) override;
  void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) override;
  // The linked pane, found by id in the button's super view each time.
  Pane* FindLinkedPane() const;

 private:
  SInt16 menuID_ = 0;
  PaneIDT linkedPaneID_ = 0;
  MenuHandle menu_ = nullptr;
};
