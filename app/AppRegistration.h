// What the application shell registers and installs before its first window: its layout classes
// and, in the document's dialog table, the music dialogs.
#pragma once

// The track browser, the music-track dialog with its preview and the playlist dialog.
void RegisterAppClasses();
void InstallAppDialogs();
