// What the application shell installs before its first window: the music dialogs in the
// document's dialog table.
#pragma once

void InstallAppDialogs();
