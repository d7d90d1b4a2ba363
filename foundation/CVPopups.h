// Small colour-icon buttons: CGDPopup only shows its icon; the CVPopup family pops up a menu
// while held and hands the chosen item on (to itself, or to a linked sample pane).
//
// A CVPopup's layout data after the graphic button's: menu id (16), linked pane id (16).
#pragma once
#include "foundation/GraphicButton.h"

// The graphic of an id is the colour icon of that id, plotted into the frame.
class CGDPopup : public GraphicButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CGDPopup;
  explicit CGDPopup(LayoutStream& stream) : GraphicButton(stream) {}

 protected:
  void DrawGraphic(SInt16 graphicID) override;
};

class CVPopup : public GraphicButton {
 public:
  explicit CVPopup(LayoutStream& stream);

  SInt16 GetMenuID() const { return menuID_; }
  PaneIDT GetLinkedPaneID() const { return linkedPaneID_; }
  // A changed value is stored and broadcast; the same value again is not.
  void SetValue(SInt32 value) override;
  virtual void Change_Item(SInt16 item) {}

 protected:
  void DrawGraphic(SInt16 graphicID) override;
  // While the button is held, its menu pops up under it.
  void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) override;
  // The menu's choice is the click's result.
  void HotSpotResult(SInt16 part) override {}
  Pane* FindLinkedPane() const;

 private:
  SInt16 menuID_ = 0;
  PaneIDT linkedPaneID_ = 0;
};

// Remembers the chosen item.
class CVTextEdPop : public CVPopup {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CVTextEdPop;
  explicit CVTextEdPop(LayoutStream& stream) : CVPopup(stream) {}

  void Change_Item(SInt16 item) override { selected_ = item; }
  virtual SInt16 Get_Item() { return 0; }
  SInt16 GetSelectedItem() const { return selected_; }

 private:
  SInt16 selected_ = 0;
};

// Gives the chosen item to its linked sample pane.
class CVPaneRect : public CVPopup {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CVPaneRect;
  explicit CVPaneRect(LayoutStream& stream) : CVPopup(stream) {}

  void Change_Item(SInt16 item) override;
};
