// The inspector dialogs' layout classes, and the starters through which the document and the
// shell open them.
#pragma once

void RegisterInspectorClasses();
// Fills the document's table of dialogs (document/DocumentDialogs.h) with this folder's.
void InstallInspectorDialogs();
