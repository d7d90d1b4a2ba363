// The palette pop-up buttons: each writes the item chosen from its menu into its linked pane.
#pragma once
#include "foundation/CMButton.h"

class EditPaletteLink;
class ValuePaneLink;

// Writes the item's text and number into a linked edit palette.
class CPopTextButton : public CPopButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPopTextButton;
  explicit CPopTextButton(LayoutStream& stream) : CPopButton(stream) {}

  void Change_Item(SInt16 item) override;
  SInt16 Get_Item() override;

 protected:
  EditPaletteLink* LinkedPalette() const;
  // The text of the item in the button's menu.
  void ItemText(SInt16 item, Str255 text) const;
};

// Stores the item in the palette first, then selects it, then shows its text.
class CPopTextSpecialButton : public CPopTextButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPopTextSpecialButton;
  explicit CPopTextSpecialButton(LayoutStream& stream) : CPopTextButton(stream) {}

  void Change_Item(SInt16 item) override;
};

// Sets the item as the linked pane's value; enables and disables that pane with itself.
class CPopPaneButton : public CPopButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPopPaneButton;
  explicit CPopPaneButton(LayoutStream& stream) : CPopButton(stream) {}

  void Change_Item(SInt16 item) override;
  SInt16 Get_Item() override;

 protected:
  void EnableSelf() override;
  void DisableSelf() override;
  ValuePaneLink* LinkedValuePane() const;
};

// Sets the linked pane's descriptor to the item's text.
class CVTextPopup : public CPopTextButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CVTextPopup;
  explicit CVTextPopup(LayoutStream& stream) : CPopTextButton(stream) {}

  void Change_Item(SInt16 item) override;
  SInt16 Get_Item() override { return 0; }
};

// Keeps the chosen item as its own pane value.
class CVPanePopup : public CPopPaneButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CVPanePopup;
  explicit CVPanePopup(LayoutStream& stream) : CPopPaneButton(stream) {}

  void Change_Item(SInt16 item) override { SetPaneValue(item); }
  SInt16 Get_Item() override { return 0; }
  void SetPaneValue(SInt16 item) { paneValue_ = item; }
  SInt16 GetPaneValue() const { return paneValue_; }

 private:
  SInt16 paneValue_ = 1;
};
