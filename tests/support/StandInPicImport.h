// The picture import the frame tests and test programs use until the shell's own is built:
// PICT files through the PICT reader, EPS files through EPSImport, PNG files a pixel a point.
// Images beyond kMaxStandInPixels are refused.
#pragma once
#include "platform/Files.h"
#include "platform/Pictures.h"

namespace testsupport {

constexpr long kMaxStandInPixels = 4096L * 4096L;

PicHandle StandInPicImport(const FSSpec& file, OSType type);
// Installs it as the frames' picture import.
void InstallStandInPicImport();

}  // namespace testsupport
