// Where GTK's own dialogs (messages, file and colour choosers, print and page setup) open: over
// the program's main window, as the program places its own windows, and not wherever a window
// manager, or the lack of one, puts a window without a parent.
#pragma once
#include <gtk/gtk.h>

// Makes `dialog` belong to the program's main window (the shown window with the menu bar, else
// the active one) and centres it there; on the screen when no program window shows. The
// program's windows are drawn up to date first: the dialog's loop runs none of their updates.
void PlaceOverProgramWindow(GtkWidget* dialog);
// Answers every shown GTK dialog as its close box does, which ends the loop that runs it.
void CloseGtkDialogs();
