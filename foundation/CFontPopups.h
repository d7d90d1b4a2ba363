// Pop-up menus whose items name font families: the font pop-up of the character and style
// dialogs, and the framework pop-up menu with the same font lookup, which tells its listeners
// again when the current item is chosen again.
#pragma once
#include "foundation/ThemeControls.h"

class CFontPopupMenu : public C3DStdCDEFPopupMenu {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFontPopupMenu;
  explicit CFontPopupMenu(LayoutStream& stream) : C3DStdCDEFPopupMenu(stream) {}

  // Selects the last item of that font, else the last of the application font, else item 1.
  void SetInitialValue(short font);
  short GetFontValue() const;
  // The parameter is the current item's text (a length-prefixed font name), not the value.
  void BroadcastValueMessage() override;
};

class CPopupMenu : public StdPopupMenu {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPopupMenu;
  explicit CPopupMenu(LayoutStream& stream) : StdPopupMenu(stream) {}

  void SetInitialValue(short font);
  // Clamped; the current value again is broadcast anyway.
  void SetValue(SInt32 value) override;

 protected:
  // The control pops its menu up itself; a choice becomes the value.
  Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers) override;
};
