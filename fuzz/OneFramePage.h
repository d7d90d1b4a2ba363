// The page of one frame, as the frame harnesses give it: a zoom, black and white, no swap
// file, nothing above the frame.
#pragma once
#include "frames/CFUndef.h"
#include "frames/FrameDocument.h"
#include "platform/QuickDraw.h"

namespace fuzzsupport {

// Answers a frame's questions about its page with fixed values, so that it can be drawn without a
// full document. The zoom pair is the only state: the constructor or SetScale sets it and GetScale
// hands it back. The page must outlive its use by the frame pointed at it.
class OneFramePage : public FrameDocument {
 public:
  OneFramePage(SInt16 numerator, SInt16 denominator)
      : numerator_(numerator), denominator_(denominator) {}
  void GetScale(SInt16* numerator, SInt16* denominator) override {
    *numerator = numerator_;
    *denominator = denominator_;
  }
  void SetScale(SInt16 numerator, SInt16 denominator) override {
    numerator_ = numerator;
    denominator_ = denominator;
  }
  void SetColor(SInt16, SInt16, UInt8) override { ForeColor(blackColor); }
  void SetBackColor(SInt16, SInt16) override { BackColor(whiteColor); }
  void GetRGBColor(SInt16, RGBColor* color) override { *color = RGBColor{0, 0, 0}; }
  // Allocates a new region, replacing whatever handle was passed in, and has the frame fill it;
  // nothing is cut out for other frames.
  short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8) override {
    region = NewRgn();
    frame->GetRgn1(region);
    return 1;
  }
  void GetGroupFrameRect(SInt32, Rect* rect) override { *rect = Rect{10, 10, 90, 90}; }
  void ResetAlignAllFrame(UInt16, UInt16) override {}
  void UpdateInvalidFrame(UInt8, UInt8, UInt8) override {}
  bool IsGuidesShown() override { return true; }
  bool IsBackgroundPageShown() override { return true; }
  // Matches the 200 by 200 image ports the frame harnesses draw in.
  void GetViewFrame(Rect* frame) override { *frame = Rect{0, 0, 200, 200}; }
  void InvalViewRgn(RgnHandle) override {}
  // Keeps nothing: the length becomes 0 and the result is -1, and LoadHandle likewise returns -1
  // without touching its handle.
  SInt32 SaveHandle(Handle, SInt32& length) override {
    length = 0;
    return -1;
  }
  short LoadHandle(Handle&, SInt32, SInt32) override { return -1; }
  void SetFreeBlock(SInt32, SInt32) override {}
  CTesseDoc* GetTesseDoc() override { return nullptr; }

 private:
  SInt16 numerator_, denominator_;
};

}  // namespace fuzzsupport
