// Registration of the program's pane, control, window and dialog classes with the layout
// registry, before the first layout is read.
#pragma once

// The 3D panes, controls, windows and dialogs.
void RegisterAll3DClasses();
// The numeric fields, the arrows and the "Other..." dialog.
void RegisterVqmClasses();
