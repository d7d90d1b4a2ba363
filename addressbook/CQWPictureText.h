// The picture path editor: while it is the target the File menu's import item imports a
// picture file, whose full path becomes the editor's text.
#pragma once
#include "addressbook/CQWEditText.h"
#include "framework/CommandNumbers.h"

class CQWPictureText : public CQWEditText {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWPictureText;
  // The File menu and its import item, which the editor renames while it is the target.
  static constexpr SInt16 kFileMenu = 129, kImportItem = 8;
  // The import command, and the command the editor reports enabled.
  static constexpr CommandT kImportCommand = kCmdImport, kImportMenuCommand = kCmdPictureTool;

  explicit CQWPictureText(LayoutStream& stream) : CQWEditText(stream) {}

  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;

 protected:
  void BeTarget() override;
  void DontBeTarget() override;

 private:
  static void NameImportItem(const char* name);
};
