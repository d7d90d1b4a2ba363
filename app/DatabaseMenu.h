// The Records menu (MENU 1380): in the menu bar, before the Window menu, while the database
// window is what the main window shows, and out of it otherwise.
#pragma once
#include "platform/MacTypes.h"

constexpr SInt16 kDatabaseMenuID = 1380;

// Puts the menu in the bar or takes it out; nothing when it already is where it should be.
void ShowDatabaseMenu(bool shown);
