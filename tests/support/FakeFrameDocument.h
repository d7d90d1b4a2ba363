// A stand-in for the label document as frames see it: the standard colour table, a zoom the
// test sets, a page that is a plain list of frames, switches for guides and the background
// page, and a real swap file. It records redraw requests and invalidated areas.
#pragma once
#include <vector>

#include "document/CTFileMng.h"
#include "frames/FrameDocument.h"

namespace testsupport {

class FakeFrameDocument : public FrameDocument {
 public:
  FakeFrameDocument();
  ~FakeFrameDocument() override;
  FakeFrameDocument(const FakeFrameDocument&) = delete;
  FakeFrameDocument& operator=(const FakeFrameDocument&) = delete;

  void GetScale(SInt16* numerator, SInt16* denominator) override;
  void SetScale(SInt16 numerator, SInt16 denominator) override;
  void SetColor(SInt16 index, SInt16 shade, UInt8 remember) override;
  void SetBackColor(SInt16 index, SInt16 shade) override;
  void GetRGBColor(SInt16 index, RGBColor* color) override;
  // The frame's own clip region: nothing lies above it on this page.
  short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow) override;
  void GetGroupFrameRect(SInt32 group, Rect* rect) override;
  void ResetAlignAllFrame(UInt16 first, UInt16 second) override;
  void UpdateInvalidFrame(UInt8 first, UInt8 second, UInt8 compare) override;
  bool IsGuidesShown() override { return guidesShown; }
  bool IsBackgroundPageShown() override { return backgroundPageShown; }
  void GetViewFrame(Rect* frame) override { *frame = viewFrame; }
  void InvalViewRgn(RgnHandle region) override;
  SInt32 SaveHandle(Handle block, SInt32& length) override;
  short LoadHandle(Handle& block, SInt32 length, SInt32 offset) override;
  void SetFreeBlock(SInt32 offset, SInt32 length) override;
  CTesseDoc* GetTesseDoc() override { return nullptr; }

  SInt16 numerator = 1;
  SInt16 denominator = 1;
  bool guidesShown = false;
  bool backgroundPageShown = true;
  Rect viewFrame{0, 0, 1000, 1000};
  std::vector<CFUndef*> page;  // not owned
  RgnHandle invalidated;       // everything given to InvalViewRgn
  int updates = 0;             // calls of UpdateInvalidFrame
  CTFileMng swap;
};

}  // namespace testsupport
