// pic_import FILE OUT.png: loads FILE as a picture frame does (PicImport) and writes the picture
// drawn at its frame's size as a PNG. A file that gives no picture exits with status 1 and says
// why; bad arguments exit 2.
#include <cstdio>
#include <string>

#include "foundation/PictureImport.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pic_import FILE OUT.png\n");
    return 2;
  }
  FSSpec spec;
  std::string message = "the file cannot be found";
  PicHandle picture = nullptr;
  if (FSMakeFSSpecFromPath(argv[1], &spec) == noErr) picture = PicImport(&spec, &message);
  if (!picture) {
    std::fprintf(stderr, "pic_import: %s: %s\n", argv[1], message.c_str());
    return 1;
  }
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  GrafPtr port = NewImagePort(short(frame.right - frame.left), short(frame.bottom - frame.top));
  if (!port) {
    std::fprintf(stderr, "pic_import: no memory to draw the picture\n");
    KillPicture(picture);
    return 1;
  }
  SetPort(port);
  Rect dst{0, 0, short(frame.bottom - frame.top), short(frame.right - frame.left)};
  DrawPicture(picture, &dst);
  OSErr err = WritePortPNG(port, argv[2]);
  DisposePort(port);
  KillPicture(picture);
  if (err != noErr) {
    std::fprintf(stderr, "pic_import: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
