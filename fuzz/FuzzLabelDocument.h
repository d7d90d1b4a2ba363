// A label document reduced to what the frame directory asks of it while it reads, walks and
// writes its frames: one frame page at zoom 1/1, and a swap file. The
// frame directory harness and its seeds share it.
#pragma once
#include "OneFramePage.h"
#include "document/CFrames.h"
#include "document/CTFileMng.h"
#include "document/PageListDocument.h"
#include "frames/CFUndef.h"
#include "platform/Memory.h"

namespace fuzzsupport {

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

  OneFramePage page{1, 1};
  CTFileMng swap;
  CFrames frames;
};

}  // namespace fuzzsupport
