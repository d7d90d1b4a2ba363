#include "support/SolidPicture.h"

namespace testsupport {

PicHandle SolidPicture(short w, short h, long color) {
  GrafPtr saved;
  GetPort(&saved);
  GrafPtr port = NewImagePort(w, h);
  SetPort(port);
  const Rect r{0, 0, h, w};
  PicHandle picture = OpenPicture(&r);
  ForeColor(color);
  PaintRect(&r);
  ClosePicture();
  SetPort(saved);
  DisposePort(port);
  return picture;
}

}  // namespace testsupport
