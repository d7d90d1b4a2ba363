// The label model's answer to picture import for EPS files: their preview picture as EPS import
// makes it (the first 'PICT' of the file's resource fork, else its name framed in its box).
// Installed at start-up, so that every picture import of the program (picture frames, record
// pictures, the file choosers' previews) gets EPS previews.
#pragma once
#include "foundation/PictureImport.h"

class EPSPreview : public EPSPreviewMaker {
 public:
  PicHandle EPSImport(const FSSpec& file) override;
};

// Makes the one EPS preview maker picture import's; installing it again changes nothing.
void InstallEPSPreview();
