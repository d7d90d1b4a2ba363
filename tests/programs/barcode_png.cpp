// Renders one barcode at 288 dots per inch on white with a quiet zone into a PNG file.
// barcode_png SYMBOLOGY DATA OUT.png [--check] [--text] [--module DOTS] [--height INCHES]
//             [--angle DEGREES] [--isbn-prefix N] [--bearers]
// Exit status 0 when the symbol was drawn, 3 when the placeholder was, 2 on bad arguments,
// 1 when the image could not be made.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

bool ParseOptions(int argc, char** argv, TBarInfo& info) {
  for (int i = 4; i < argc; ++i) {
    std::string option = argv[i];
    bool hasValue = i + 1 < argc;
    if (option == "--check") {
      info.checkChar = 1;
    } else if (option == "--bearers") {
      info.bearerBars = 1;
    } else if (option == "--text") {
      info.showText = info.outerLeadingDigit = info.outerCheckDigit = 1;
    } else if (option == "--module" && hasValue) {
      info.narrowWidth = info.spaceWidth = info.charGap = short(std::atoi(argv[++i]));
    } else if (option == "--height" && hasValue) {
      info.barHeight = std::atof(argv[++i]);
    } else if (option == "--angle" && hasValue) {
      info.angle = std::atof(argv[++i]);
    } else if (option == "--isbn-prefix" && hasValue) {
      info.isbnPrefix = uint8_t(std::atoi(argv[++i]));
    } else {
      return false;
    }
  }
  return true;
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
  info.symbology = short(std::atoi(argv[1]));
  StdToP(Utf8ToMacRoman(argv[2]), info.data);
  info.showText = info.outerLeadingDigit = info.outerCheckDigit = 0;
  info.checkChar = 0;
  info.showStartStop = 1;
  if (!ParseOptions(argc, argv, info)) return Usage();

  bool encoded = false;
  PicHandle picture = RecordSymbol(info, &encoded);
  if (!picture) return 1;
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  OffsetRect(&frame, short(kQuietZone - frame.left), short(kQuietZone - frame.top));
  GrafPtr port = NewImagePort(short(frame.right + kQuietZone), short(frame.bottom + kQuietZone));
  if (!port) {
    KillPicture(picture);
    return 1;
  }
  SetPort(port);
  SetPortAntialias(port, false);
  DrawPicture(picture, &frame);
  KillPicture(picture);
  OSErr err = WritePortPNG(port, argv[3]);
  DisposePort(port);
  if (err != noErr) return 1;
  return encoded ? 0 : 3;
}
