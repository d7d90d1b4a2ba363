#include "frames/EPSPreview.h"

#include "frames/EPSPostScript.h"

PicHandle EPSPreview::EPSImport(const FSSpec& file) { return ::EPSImport(file); }

void InstallEPSPreview() {
  static EPSPreview preview;
  SetEPSPreviewMaker(&preview);
}
