// Renders one barcode at 288 dots per inch on white with a quiet zone into a PNG file.
// barcode_png SYMBOLOGY DATA OUT.png [--check] [--text] [--module DOTS] [--height INCHES]
//             [--angle DEGREES] [--isbn-prefix N] [--bearers]
// Exit status 0 when the symbol was drawn, 3 when the placeholder was, 2 on bad arguments
// (a bad number is named), 1 when the image could not be made.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Arguments.h"
#include "barcode/BarCodeDrawing.h"
#include "barcode/BarRenderer.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"

namespace {

constexpr short kQuietZone = 72;  // a quarter inch of white round the frame

int Usage() {
  std::fprintf(stderr,
               "usage: barcode_png SYMBOLOGY DATA OUT.png [--check] [--text] [--module DOTS] "
               "[--height INCHES] [--angle DEGREES] [--isbn-prefix N] [--bearers]\n");
  return 2;
}

constexpr const char* kName = "barcode_png";

// 0 when the options are good, else the exit status.
int ParseOptions(int argc, char** argv, TBarInfo& info) {
  for (int i = 4; i < argc; ++i) {
    std::string option = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    long whole = 0;
    double real = 0;
    if (option == "--check") {
      info.checkChar = 1;
    } else if (option == "--bearers") {
      info.bearerBars = 1;
    } else if (option == "--text") {
      info.showText = info.outerLeadingDigit = info.outerCheckDigit = 1;
    } else if (option == "--module" && value) {
      // Up to an inch a module, beyond any real symbol.
      if (!ParseWhole(kName, "--module", value, 1, 288, &whole)) return 2;
      info.narrowWidth = info.spaceWidth = info.charGap = short(whole);
      ++i;
    } else if (option == "--height" && value) {
      if (!ParseReal(kName, "--height", value, 0.01, 100, &real)) return 2;
      info.barHeight = real;
      ++i;
    } else if (option == "--angle" && value) {
      if (!ParseReal(kName, "--angle", value, -360, 360, &real)) return 2;
      info.angle = real;
      ++i;
    } else if (option == "--isbn-prefix" && value) {
      if (!ParseWhole(kName, "--isbn-prefix", value, 0, 255, &whole)) return 2;
      info.isbnPrefix = uint8_t(whole);
      ++i;
    } else {
      return Usage();
    }
  }
  return 0;
}

// The symbol's picture recorded in a scratch port with the barcode frame's own font; whether
// its data could be encoded.
PicHandle RecordSymbol(TBarInfo& info, bool* encoded) {
  GrafPtr scratch = NewImagePort(1, 1);
  if (!scratch) return nullptr;
  SetPort(scratch);
  TextFont(kFontLiberationSans);
  TextSize(12);
  Rect outRect;
  RGBColor black{};
  PicHandle picture = DrawBarCode(info, 288, 72, outRect, black);
  BarSymbol symbol;
  *encoded = BuildBarSymbol(info, CurrentTextRoom(), symbol);
  SetPort(nullptr);
  DisposePort(scratch);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  TBarInfo info;
  long symbology = 0;
  if (!ParseWhole(kName, "SYMBOLOGY", argv[1], 1, 15, &symbology)) return 2;
  info.symbology = short(symbology);
  StdToP(Utf8ToMacRoman(argv[2]), info.data);
  info.showText = info.outerLeadingDigit = info.outerCheckDigit = 0;
  info.checkChar = 0;
  info.showStartStop = 1;
  if (int status = ParseOptions(argc, argv, info)) return status;

  bool encoded = false;
  PicHandle picture = RecordSymbol(info, &encoded);
  if (!picture) {
    std::fprintf(stderr, "%s: the symbol's picture cannot be made\n", kName);
    return 1;
  }
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  OffsetRect(&frame, short(kQuietZone - frame.left), short(kQuietZone - frame.top));
  GrafPtr port = NewImagePort(short(frame.right + kQuietZone), short(frame.bottom + kQuietZone));
  if (!port) {
    std::fprintf(stderr, "%s: no memory for the image\n", kName);
    KillPicture(picture);
    return 1;
  }
  SetPort(port);
  SetPortAntialias(port, false);
  DrawPicture(picture, &frame);
  KillPicture(picture);
  OSErr err = WritePortPNG(port, argv[3]);
  DisposePort(port);
  if (err != noErr) {
    std::fprintf(stderr, "%s: cannot write %s\n", kName, argv[3]);
    return 1;
  }
  return encoded ? 0 : 3;
}
