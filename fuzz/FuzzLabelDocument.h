// A label document reduced to what the frame directory asks of it while it reads, walks and
// writes its frames: a page at zoom 1/1 with nothing above any frame, and a swap file. The
// frame directory harness and its seeds share it.
#pragma once
#include "document/CFrames.h"
#include "document/CTFileMng.h"
#include "document/PageListDocument.h"
#include "frames/CFUndef.h"
#include "frames/FrameDocument.h"
#include "platform/Memory.h"

namespace fuzzsupport {

class FuzzFramePage : public FrameDocument {
 public:
  void GetScale(SInt16* numerator, SInt16* denominator) override { *numerator = *denominator = 1; }
  void SetScale(SInt16, SInt16) override {}
  void SetColor(SInt16, SInt16, UInt8) override {}
  void SetBackColor(SInt16, SInt16) override {}
  void GetRGBColor(SInt16, RGBColor* color) override { *color = RGBColor{0, 0, 0}; }
  short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8) override {
    region = NewRgn();
    frame->GetRgn1(region);
    return 1;
  }
  void GetGroupFrameRect(SInt32, Rect* rect) override { *rect = Rect{0, 0, 10, 10}; }
  void ResetAlignAllFrame(UInt16, UInt16) override {}
  void UpdateInvalidFrame(UInt8, UInt8, UInt8) override {}
  bool IsGuidesShown() override { return false; }
  bool IsBackgroundPageShown() override { return false; }
  void GetViewFrame(Rect* frame) override { *frame = Rect{0, 0, 100, 100}; }
  void InvalViewRgn(RgnHandle) override {}
  SInt32 SaveHandle(Handle, SInt32& length) override {
    length = 0;
    return -1;
  }
  short LoadHandle(Handle&, SInt32, SInt32) override { return -1; }
  void SetFreeBlock(SInt32, SInt32) override {}
  CTesseDoc* GetTesseDoc() override { return nullptr; }
};

class FuzzLabelDocument : public PageListDocument {
 public:
  FuzzLabelDocument() : frames(this, &swap) {
    swap.CreateTFile(
        reinterpret_cast<const unsigned char*>("\x04"
                                               "fuzz"));
  }
  SInt16 GetFirstPageNumber() override { return 1; }
  void GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) override {
    mode = 4;
    numerator = denominator = 1;
  }
  CFrames* GetFrames() override { return &frames; }
  FrameDocument* GetFrameDocument() override { return &page; }

  FuzzFramePage page;
  CTFileMng swap;
  CFrames frames;
};

}  // namespace fuzzsupport
