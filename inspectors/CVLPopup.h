// The line panel's end-shape buttons: a press pops up at once the menu whose number is the
// button's normal graphic id (409 start shapes, 410 end shapes, one item per shape code in code
// order); the item chosen becomes the button's value and the panel's shape.
#pragma once
#include "foundation/GraphicButton.h"

class CDPanel;

constexpr SInt16 kStartShapeMenu = 409;
constexpr SInt16 kEndShapeMenu = 410;

class CVLPopup : public GraphicButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CVLPopup;
  explicit CVLPopup(LayoutStream& stream) : GraphicButton(stream) {}

  void SetPanel(CDPanel* panel) { panel_ = panel; }
  // The chosen item, from 1.
  SInt16 GetItem() const { return item_; }
  void SetItem(SInt16 item) { item_ = item; }

 protected:
  // No tracking: the menu pops up at the press.
  Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers) override;
  void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) override;
  // The look comes from the layout.
  void DrawGraphic(SInt16) override {}

 private:
  CDPanel* panel_ = nullptr;
  SInt16 item_ = 1;
};
