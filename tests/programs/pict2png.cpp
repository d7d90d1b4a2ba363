// pict2png IN.pict OUT.png [--scale N]: draws a PICT file (512-byte header, then the picture)
// on white at N times its frame's size and writes the pixels as a PNG. A file that is refused,
// or a picture too large to draw, exits with status 1 and says why; bad arguments exit 2.
#include <cstdio>
#include <string>

#include "Arguments.h"

#include "platform/Pictures.h"

namespace {

constexpr long kMaxPixels = 64L << 20;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--scale")) {
    std::fprintf(stderr, "usage: pict2png IN.pict OUT.png [--scale N]\n");
    return 2;
  }
  long scale = 1;
  if (argc == 5 && !ParseWhole("pict2png", "the scale", argv[4], 1, 16, &scale)) return 2;
  PicHandle picture = nullptr;
  std::string message;
  if (ReadPictFile(argv[1], &picture, &message) != noErr) {
    std::fprintf(stderr, "pict2png: %s\n", message.c_str());
    return 1;
  }
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  long width = (frame.right - frame.left) * scale, height = (frame.bottom - frame.top) * scale;
  // Sides of a port are 16-bit; the area is kept to what a page at print resolution needs.
  if (width > 32767 || height > 32767 || width * height > kMaxPixels) {
    std::fprintf(stderr, "pict2png: the picture is too large to draw (%ld by %ld)\n", width,
                 height);
    KillPicture(picture);
    return 1;
  }
  GrafPtr port = NewImagePort(short(width), short(height));
  if (!port) {
    std::fprintf(stderr, "pict2png: no memory for the image\n");
    KillPicture(picture);
    return 1;
  }
  SetPort(port);
  Rect dst{0, 0, short(height), short(width)};
  DrawPicture(picture, &dst);
  OSErr err = WritePortPNG(port, argv[2]);
  DisposePort(port);
  KillPicture(picture);
  if (err != noErr) {
    std::fprintf(stderr, "pict2png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
