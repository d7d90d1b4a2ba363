// pict2png IN.pict OUT.png [--scale N]: draws a PICT file (512-byte header, then the picture)
// on white at N times its frame's size and writes the pixels as a PNG. A file that is refused
// exits with status 1 and says why.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Pictures.h"

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--scale")) {
    std::fprintf(stderr, "usage: pict2png IN.pict OUT.png [--scale N]\n");
    return 2;
  }
  int scale = argc == 5 ? std::atoi(argv[4]) : 1;
  if (scale < 1 || scale > 16) {
    std::fprintf(stderr, "pict2png: the scale must be 1 to 16\n");
    return 2;
  }
  PicHandle picture = nullptr;
  std::string message;
  if (ReadPictFile(argv[1], &picture, &message) != noErr) {
    std::fprintf(stderr, "pict2png: %s\n", message.c_str());
    return 1;
  }
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  int width = (frame.right - frame.left) * scale, height = (frame.bottom - frame.top) * scale;
  if (width > 32767 || height > 32767) {
    std::fprintf(stderr, "pict2png: the picture is too large to draw\n");
    return 1;
  }
  GrafPtr port = NewImagePort(short(width), short(height));
  if (!port) {
    std::fprintf(stderr, "pict2png: no memory for the image\n");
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
