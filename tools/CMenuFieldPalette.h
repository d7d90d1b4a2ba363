// The database bar's fields that show an item of a fixed menu (the merge field to insert, the
// sort order, the fast-find field): clicks are ignored and keys swallowed; the paired pop-up
// chooses, and the choice goes out as the field's command.
#pragma once
#include "framework/CommandNumbers.h"
#include "tools/CEditPalette.h"

class CMenuFieldPalette : public CEditPalette {
 public:
  CMenuFieldPalette(LayoutStream& stream, SInt16 menuID, CommandT command)
      : CEditPalette(stream), itsMenuID(menuID), itsCommand(command) {}

  using CEditPalette::Set_Item;
  // Shows item `item` of the field's menu (empty for the unset value) and keeps it.
  void Set_Item(SInt16 item) override;
  void Set_StrItem(ConstStr255Param text) override;
  Boolean HandleKeyPress(const EventRecord&) override { return true; }
  SInt16 GetMenuID() const { return itsMenuID; }

 protected:
  void ClickSelf(const MouseDownEvent&) override {}
  // Sends the field's command for the chosen item.
  virtual void SendChoice();

  SInt16 itsMenuID;
  CommandT itsCommand;
};

// Inserts the merge field of the chosen item of menu 236 (command 30120, a 16-bit item).
class CInsertDBField : public CMenuFieldPalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CInsertDBField;
  explicit CInsertDBField(LayoutStream& stream)
      : CMenuFieldPalette(stream, 236, kCmdInsertDBField) {}

 protected:
  void SendChoice() override;
};

// Sorts by the chosen item of menu 431 (command 30024, a 32-bit item).
class CSortDB : public CMenuFieldPalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CSortDB;
  explicit CSortDB(LayoutStream& stream) : CMenuFieldPalette(stream, 431, 30024) {}
};

// Makes the chosen item of menu 234 the fast-find field (command 30027, a 32-bit item).
class CBrowseDB : public CMenuFieldPalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CBrowseDB;
  explicit CBrowseDB(LayoutStream& stream) : CMenuFieldPalette(stream, 234, kCmdFastFindField) {}
};
