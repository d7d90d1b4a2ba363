/*
 * Keeps one function pointer for the whole program; the latest SetPicImport wins, and a null one
 * uninstalls it.
 */
#include "frames/PictureImport.h"

namespace {

PicImportFunction gImport = nullptr;

}  // namespace

void SetPicImport(PicImportFunction import) { gImport = import; }
PicImportFunction GetPicImport() { return gImport; }

PicHandle PicImport(const FSSpec& file, OSType type) {
  return gImport ? gImport(file, type) : nullptr;
}
