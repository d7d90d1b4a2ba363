// Pictures from the user's image files: the platform's image loaders decode them into a 16-bit
// off-screen world, which is recorded as a picture for picture frames, record pictures and the
// file choosers' previews.
#pragma once
#include "platform/Files.h"
#include "platform/Pictures.h"

// A 16-bit world larger than this is refused before the image is decoded.
constexpr long long kMaxImportWorldBytes = 256LL << 20;

// What picture import asks of the label model for EPS files: their preview picture.
class EPSPreviewMaker {
 public:
  virtual ~EPSPreviewMaker() = default;
  virtual PicHandle EPSImport(const FSSpec& file) = 0;  // null when the file has none
};
// Installed by the label model at start-up; null: EPS files give no picture.
void SetEPSPreviewMaker(EPSPreviewMaker* maker);
EPSPreviewMaker* GetEPSPreviewMaker();

// The image loaders' version: major in the high byte, minor in the low byte.
OSErr UQTGetVersion(SInt16* version);
// The image's size from its header, at the origin; an error when no loader knows the file.
OSErr UQTGetBounds(const FSSpec* spec, Rect* bounds);
// Decodes an image file into a new picture owned by the caller (null unless the result is 0).
// memFullErr for an image whose world would take over kMaxImportWorldBytes, badPictureErr for
// one no loader reads.
OSErr UQTImportPicture(const FSSpec* spec, const Rect* unused, PicHandle* picture);
// Records the world's whole pixel image as a picture at the given resolutions (16.16).
PicHandle UQTGWorld2Pict(GWorldPtr world, short mode, Fixed hRes, Fixed vRes);

// The picture of a file chosen for a picture frame: a PICT file's picture (past its 512-byte
// header, checked), an EPS file's preview, else the decoded image. Null when there is none.
PicHandle PicImport(const FSSpec* spec);
// The same, with a message saying why there is no picture.
PicHandle PicImport(const FSSpec* spec, std::string* message);
