// Command numbers: what a menu item or key equivalent sends along the commander chain (the
// commanders themselves live in framework/Commander.h), and the marks of menu items.
#pragma once
#include "platform/MacTypes.h"

using CommandT = SInt32;

enum : CommandT {
  cmd_Nothing = 0,
  cmd_Quit = 10,
  cmd_Close = 4,
  cmd_Save = 5,
  cmd_SaveAs = 6,
  cmd_Undo = 11,
  cmd_Cut = 12,
  cmd_Copy = 13,
  cmd_Paste = 14,
  cmd_Clear = 15,
  cmd_SelectAll = 16,
};

// The mark character of a checked menu item.
constexpr UInt16 checkMark = 18;
constexpr UInt16 noMark = 0;
