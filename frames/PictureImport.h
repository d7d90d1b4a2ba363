// The application shell's picture import as the picture frame reaches it: a function the shell
// installs at start-up. Until one is installed no file gives a picture.
#pragma once
#include "platform/Files.h"
#include "platform/Pictures.h"

// A new picture from a file of a Finder type (the caller's), or null.
using PicImportFunction = PicHandle (*)(const FSSpec& file, OSType type);

void SetPicImport(PicImportFunction import);
PicImportFunction GetPicImport();
PicHandle PicImport(const FSSpec& file, OSType type);

