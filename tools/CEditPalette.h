// The small edit fields of the palettes, each paired with the pop-up button whose pane id is
// its own + 1: typing and Return (or leaving the field after typing) commits the text, which
// each kind turns into its command; the command goes through the palette (the super view), so
// the palette sees it before the document does.
#pragma once
#include "foundation/EditFields.h"
#include "foundation/LinkedPanes.h"

// An empty text.
inline constexpr UInt8 kEmptyText[] = {0};

class CEditPalette : public C3DEditField, public EditPaletteLink {
 public:
  explicit CEditPalette(LayoutStream& stream) : C3DEditField(stream) {}

  void TakeOffDuty() override;
  // Commits a text: each kind sends its command.
  void Set_StrItem(ConstStr255Param text) override = 0;
  void Set_MenuItem(SInt16 item) override { itsMenuItem = item; }
  // The item of the paired pop-up's menu that holds the text.
  virtual void Set_MenuItem(ConstStr255Param text);
  SInt16 Get_MenuItem() const override { return itsMenuItem; }
  void SetItemField(SInt16 item) override { itsChosenItem = item; }
  virtual void Set_Item(SInt16 value);
  virtual void Set_Item(double value);
  virtual void Set_Item(ConstStr255Param text);
  // An arrow step (positive up, negative down) or, with 0, a typed value.
  virtual void Change(SInt16) {}

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  SInt16 GetChosenItem() const { return itsChosenItem; }
  bool IsChanged() const { return itsChanged; }

  // The item of menu `menuID` whose text, less its leading spaces, is `text`; 0 for none.
  static SInt16 GetMenuItemFromText(SInt16 menuID, ConstStr255Param text);
  // A menu from the menu list, else loaded from its resource and added as a pop-up menu.
  static MenuHandle LoadPopupMenu(SInt16 menuID);

 protected:
  void UserChangedText() override { itsChanged = true; }
  // Sends a command through the palette.
  void SendCommand(CommandT command, void* param);
  // The field's number (0 for no digits).
  SInt32 ReadNumber() const;
  void WriteNumber(SInt32 value);

  SInt16 itsChosenItem = 0;
  bool itsChanged = false;
  SInt16 itsMenuItem = 0;
};
