// The grouping button of the main window's label view ('smBn'): a button that pops up its
// layout's menu (the layout's minimum names it) and keeps the chosen grouping as its value:
// 1 "Formats by Category", 2 "Formats by Type", 3 "My Labels", its title the text of the value.
// Choosing the grouping it has broadcasts nothing; another broadcasts the value message with a
// pointer to the new value.
#pragma once
#include "framework/StdControls.h"

class CStdMenuButton : public StdPopupMenu {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CStdMenuButton;
  enum : SInt32 { kByCategory = 1, kByType = 2, kMyLabels = 3 };

  explicit CStdMenuButton(LayoutStream& stream);

  // A new grouping is kept, broadcast and shown as the title; the same one changes nothing.
  void SetValue(SInt32 value) override;

 protected:
  // The title, not the menu item, on the button.
  void DrawSelf() override { StdControl::DrawSelf(); }

 private:
  void ShowTitle(SInt32 value);
};
