// What the application shell installs before its first window: the music dialogs in the
// document's dialog table, the database chooser's test of database files, and the picture
// import that picture frames load their files through.
#pragma once

void InstallAppDialogs();
// Picture frames import their files with the shell's picture import (foundation/PictureImport.h).
void InstallPictureImport();
