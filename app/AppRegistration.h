// What the application shell installs before its first window (through `WireProgram`): the
// music and inspector dialogs in the document's dialog table, the picture import that picture
// frames load their files through, and the preferences file as the store of the sample record
// and the return address.
#pragma once

void InstallAppDialogs();
// Picture frames import their files with the shell's picture import (foundation/PictureImport.h).
void InstallPictureImport();
// The sample record and the return address live in the preferences file
// (database/PreferenceResources.h).
void InstallPreferenceResources();
