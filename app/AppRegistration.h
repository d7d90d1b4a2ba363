// What the application shell installs before its first window: the music dialogs in the
// document's dialog table, and the database chooser's test of database files.
#pragma once

void InstallAppDialogs();
