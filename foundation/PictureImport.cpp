/*
 * Turns a chosen file into a picture, with the file's type code deciding the route. EPS files go
 * to the installed preview maker, PICT files to the PICT reader, and other types through the image
 * loaders. On that last route the size is checked from the header, the pixels are decoded and
 * packed into a 16-bit world, and the world is drawn into a picture being recorded. The preview
 * maker is shared state, so it has to be set before an EPS file is imported.
 */
#include "foundation/PictureImport.h"

#include <cmath>

#include "platform/FixMath.h"
#include "platform/ImageFiles.h"
#include "platform/PixMaps.h"
#include "platform/QuickDraw.h"
#include "platform/WorldDrawing.h"

namespace {

EPSPreviewMaker* gEPSPreviewMaker = nullptr;

// Used on the header's size and again as the decoder's callback, so that both apply one limit.
bool RefuseOversizedWorld(int width, int height) {
  return (long long)MinimalRowBytes(16, width) * height > kMaxImportWorldBytes;
}

// Resolution as 16.16 fixed point: 72 dpi becomes 72 * 65536 = 4718592.
Fixed ToFixed(double dpi) { return Fixed(std::lround(dpi * 65536.0)); }

// 8-bit RGB rows into the world's 5-5-5 pixels, big-endian.
void FillWorld(GWorldPtr world, const DecodedImage& image) {
  PixMapHandle pm = GetGWorldPixMap(world);
  LockPixels(pm);
  auto* base = reinterpret_cast<uint8_t*>(GetPixBaseAddr(pm));
  long rowBytes = GetPixRowBytes(pm);
  const uint8_t* src = image.rgb.data();
  for (int y = 0; y < image.height; ++y) {
    // Each row starts from rowBytes, as the world's rows may be padded, while the source rows
    // follow one another without gaps.
    uint8_t* out = base + y * rowBytes;
    for (int x = 0; x < image.width; ++x, src += 3, out += 2) {
      // The top five bits of each channel are kept: red 255, green 128, blue 0 give 31 << 10 | 16
      // << 5 = 0x7E00, stored as 7E 00.
      unsigned pixel = unsigned(src[0] >> 3) << 10 | unsigned(src[1] >> 3) << 5 | (src[2] >> 3);
      out[0] = uint8_t(pixel >> 8);
      out[1] = uint8_t(pixel);
    }
  }
  UnlockPixels(pm);
}

OSErr DecodeError(ImageDecodeResult result) {
  return result == ImageDecodeResult::tooLarge ? OSErr(memFullErr) : OSErr(badPictureErr);
}

PicHandle ReadPictAfterHeader(const FSSpec* spec, std::string* message) {
  PicHandle picture = nullptr;
  if (ReadPictFile(FSSpecToPath(*spec).string(), &picture, message) != noErr) return nullptr;
  return picture;
}

// The preview is recorded in a fresh port, as on the screen's: the caller may have no port, or
// one that is recording a picture of its own.
PicHandle MakeEPSPreview(const FSSpec& spec) {
  if (!gEPSPreviewMaker) return nullptr;
  GrafPtr screen = NewImagePort(1, 1);
  if (!screen) return nullptr;
  GrafPtr saved;
  GetPort(&saved);
  SetPort(screen);
  PicHandle picture = gEPSPreviewMaker->EPSImport(spec);
  // The caller's port comes back before the temporary one is disposed, so the current port is not
  // left pointing at a disposed one.
  SetPort(saved);
  DisposePort(screen);
  return picture;
}

}  // namespace

void SetEPSPreviewMaker(EPSPreviewMaker* maker) { gEPSPreviewMaker = maker; }
EPSPreviewMaker* GetEPSPreviewMaker() { return gEPSPreviewMaker; }

OSErr UQTGetVersion(SInt16* version) {
  int major = 0, minor = 0, micro = 0;
  ImageLoaderVersion(&major, &minor, &micro);
  *version = SInt16((major & 0xFF) << 8 | (minor & 0xFF));
  return noErr;
}

OSErr UQTGetBounds(const FSSpec* spec, Rect* bounds) {
  *bounds = Rect{};
  int width = 0, height = 0;
  if (!ImageFileSize(FSSpecToPath(*spec).string(), &width, &height)) return badPictureErr;
  // A Rect holds 16-bit coordinates, so a side above 32767 would change its value in the casts
  // below.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return memFullErr;
  *bounds = Rect{0, 0, short(height), short(width)};
  return noErr;
}

OSErr UQTImportPicture(const FSSpec* spec, const Rect*, PicHandle* picture) {
  *picture = nullptr;
  SInt16 version;
  if (OSErr err = UQTGetVersion(&version)) return err;
  Rect bounds;
  if (OSErr err = UQTGetBounds(spec, &bounds)) return err;
  // The bounds start at the origin, so right and bottom are the width and height. This refusal
  // comes before the costly decoding.
  if (RefuseOversizedWorld(bounds.right, bounds.bottom)) return memFullErr;
  DecodedImage image;
  ImageDecodeResult decoded =
      DecodeImageFile(FSSpecToPath(*spec).string(), RefuseOversizedWorld, &image);
  if (decoded != ImageDecodeResult::ok) return DecodeError(decoded);
  // The header's size and the decoded one agree for every loader; the decoded one rules.
  bounds = Rect{0, 0, short(image.height), short(image.width)};
  GWorldPtr world = nullptr;
  if (OSErr err = NewGWorld(&world, 16, &bounds, nullptr, nullptr, 0)) return err;
  FillWorld(world, image);
  *picture = UQTGWorld2Pict(world, srcCopy, ToFixed(image.hRes), ToFixed(image.vRes));
  DisposeGWorld(world);
  return *picture ? OSErr(noErr) : OSErr(memFullErr);
}

PicHandle UQTGWorld2Pict(GWorldPtr world, short mode, Fixed hRes, Fixed vRes) {
  const WorldDrawing drawing(world);
  PixMapHandle pm = GetGWorldPixMap(world);
  LockPixels(pm);
  Rect bounds;
  GetPixBounds(pm, &bounds);
  // Gives the port the pixel map's own coordinates, so one rectangle serves as picture frame,
  // clip, source and destination even when the bounds do not start at (0, 0).
  SetOrigin(bounds.left, bounds.top);
  OpenCPicParams params{bounds, hRes, vRes, -2, 0, 0};
  PicHandle picture = OpenCPicture(&params);
  if (picture) {
    // Set once recording has begun, so that the clip goes into the picture as well.
    ClipRect(&bounds);
    CopyBits(pm, world, &bounds, &bounds, mode, nullptr);
    ClosePicture();
  }
  UnlockPixels(pm);
  return picture;
}

PicHandle PicImport(const FSSpec* spec) {
  std::string message;
  return PicImport(spec, &message);
}

PicHandle PicImport(const FSSpec* spec, std::string* message) {
  FInfo info;
  if (FSpGetFInfo(spec, &info) != noErr) {
    *message = "the file cannot be found";
    return nullptr;
  }
  if (info.fdType == FourCC("EPSF") || info.fdType == FourCC("EPSP")) {
    PicHandle picture = MakeEPSPreview(*spec);
    if (!picture) *message = "the EPS file has no preview";
    return picture;
  }
  // PICT files go straight to their reader and are not rasterised into a world.
  if (info.fdType == FourCC("PICT")) return ReadPictAfterHeader(spec, message);
  PicHandle picture = nullptr;
  OSErr err = UQTImportPicture(spec, nullptr, &picture);
  if (err == memFullErr)
    *message = "the image is too large to import";
  else if (err != noErr)
    *message = "the file is no image this program can read";
  return picture;
}
