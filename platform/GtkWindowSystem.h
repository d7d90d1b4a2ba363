// The GTK backend: a real window per program window showing its backing image, input from GTK
// turned into event records (Ctrl is Command, Alt is Option, Super is Control), the menu bar
// and pop-up menus built from the program's menus, and GTK's message dialogs and file and colour
// choosers.
#pragma once

// Opens the display and installs the GTK window system and native dialogs; false (and the
// headless ones stay) when there is no display.
bool StartGtk();
// Initialises GTK (a later call does nothing) without GDK's probe of the OpenGL driver (nothing
// draws with it, and the probe is a good part of a start); false when there is no display.
bool InitGtk();

// The GTK native dialogs; StartGtk installs them.
void InstallGtkDialogs();
