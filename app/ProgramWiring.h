// The one place the program is wired: every service and hook the lower folders ask for
// (dialog starters, picture import, the database window and its dialogs, the engine's progress
// windows, the tools of label documents, the preferences store, the label document's merge
// fields told of another active database) is installed here, once, before the application
// starts. The hooks that belong to a live object of the application (its clipboard, the fields
// palette's host, the wheel, the track browser) are filled by its own start-up steps.
#pragma once

// `onScreen`: printing and page setup ask through the desktop's dialogs.
void WireProgram(bool onScreen);
