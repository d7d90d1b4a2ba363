// Stored picture frame records from outside bytes (a document, the clipboard): read as a picture
// frame, then drawn on screen and for a PostScript printer, wrap-outlined, copied and written
// back, with a swap file that takes nothing so every picture stays in memory.
#include <memory>

#include "FuzzSupport.h"
#include "OneFramePage.h"
#include "frames/CFPict.h"
#include "frames/POLY.h"
#include "platform/Memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FSSpec spec = fuzzsupport::WriteScratch("picture", data, size);
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &refNum) != noErr) return 0;
  auto frame = std::make_unique<CFPict>();
  const short read = frame->Read(refNum, 0);
  FSClose(refNum);
  if (read != noErr) return 0;
  fuzzsupport::OneFramePage page(1, 1);
  frame->SetDocument(&page);
  GrafPtr saved;
  GetPort(&saved);
  GrafPtr port = NewImagePort(200, 200);
  SetPort(port);
  frame->ScaleFRI(1);
  frame->Draw(0);
  POLY list;
  frame->GetActualPOLY(list, kMaxPOLYPoints);
  const Rect all{0, 0, 200, 200};
  PicHandle printed = OpenPicture(&all);
  frame->SetPrinter(1, 3, Point());
  frame->Draw(0);
  frame->SetPrinter(0, 0, Point());
  ClosePicture();
  KillPicture(printed);
  auto copy = std::make_unique<CFPict>();
  copy->SetDocument(&page);
  frame->CopyFrame(copy.get());
  FSSpec out = fuzzsupport::WriteScratch("picture-out", nullptr, 0);
  if (FSpOpenDF(&out, fsRdWrPerm, &refNum) == noErr) {
    copy->Write(refNum, 0);
    FSClose(refNum);
  }
  SetPort(saved);
  DisposePort(port);
  return 0;
}
