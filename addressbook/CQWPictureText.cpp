/*
 * Lends the File menu's import item to the editor that is the target, and turns the command into
 * choosing a picture file whose path replaces the text.
 */
#include "addressbook/CQWPictureText.h"

#include "foundation/FileDialogs.h"
#include "foundation/FileUtils.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"

void CQWPictureText::NameImportItem(const char* name) {
  // The item belongs to the one shared menu, so the name set on becoming the target must be put
  // back on leaving.
  MenuHandle menu = GetMenuHandle(kFileMenu);
  if (!menu) return;
  Str255 text;
  StdToP(name, text);
  SetMenuItemText(menu, kImportItem, text);
}

void CQWPictureText::BeTarget() {
  CQWEditText::BeTarget();
  NameImportItem("Import Graphic...");
}

void CQWPictureText::DontBeTarget() {
  CQWEditText::DontBeTarget();
  NameImportItem("Import Addresses...");
}

Boolean CQWPictureText::ObeyCommand(CommandT command, void* param) {
  if (command != kImportCommand) return CQWEditText::ObeyCommand(command, param);
  FSSpec file;
  Str255 path;
  // A cancelled dialog or a failed path leaves the text alone, yet the command still counts as
  // handled.
  if (ImpPicOptDlog(&file) == 1 && FSSpec2Path(&file, path) == noErr) {
    SetText(PToStd(path));
    Refresh();
    // Setting the text is not typing, so the change is reported by hand.
    UserChangedText();
  }
  return true;
}

void CQWPictureText::FindCommandStatus(CommandT command, Boolean& outEnabled,
                                       Boolean& outUsesMark, UInt16& outMark, Str255 outName) {
  if (command == kImportMenuCommand) {
    outEnabled = true;
    return;
  }
  CQWEditText::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}
