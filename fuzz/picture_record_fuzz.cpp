// Stored picture frame records from outside bytes (a document, the clipboard): read as a picture
// frame, then drawn on screen and for a PostScript printer, wrap-outlined, copied and written
// back, with a swap file that takes nothing so every picture stays in memory.
#include <memory>

#include "FuzzSupport.h"
#include "frames/CFPict.h"
#include "frames/FrameDocument.h"
#include "frames/POLY.h"
#include "platform/Memory.h"

namespace {

class NoSwapPage : public FrameDocument {
 public:
  void GetScale(SInt16* numerator, SInt16* denominator) override {
    *numerator = 1;
    *denominator = 1;
  }
  void SetScale(SInt16, SInt16) override {}
  void SetColor(SInt16, SInt16, UInt8) override { ForeColor(blackColor); }
  void SetBackColor(SInt16, SInt16) override { BackColor(whiteColor); }
  void GetRGBColor(SInt16, RGBColor* color) override { *color = RGBColor{0, 0, 0}; }
  short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8) override {
    region = NewRgn();
    frame->GetRgn1(region);
    return 1;
  }
  void GetGroupFrameRect(SInt32, Rect* rect) override { *rect = Rect{10, 10, 90, 90}; }
  void ResetAlignAllFrame(UInt16, UInt16) override {}
  void UpdateInvalidFrame(UInt8, UInt8, UInt8) override {}
  bool IsGuidesShown() override { return false; }
  bool IsBackgroundPageShown() override { return true; }
  void GetViewFrame(Rect* frame) override { *frame = Rect{0, 0, 200, 200}; }
  void InvalViewRgn(RgnHandle) override {}
  SInt32 SaveHandle(Handle, SInt32& length) override {
    length = 0;
    return -1;
  }
  short LoadHandle(Handle&, SInt32, SInt32) override { return -1; }
  void SetFreeBlock(SInt32, SInt32) override {}
  CTesseDoc* GetTesseDoc() override { return nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FSSpec spec = fuzzsupport::WriteScratch("picture", data, size);
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &refNum) != noErr) return 0;
  auto frame = std::make_unique<CFPict>();
  const short read = frame->Read(refNum, 0);
  FSClose(refNum);
  if (read != noErr) return 0;
  NoSwapPage page;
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
