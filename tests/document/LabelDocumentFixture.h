// A label document reduced to what the frame directory, the text-block list and the current
// page ask of it: a page list, a pasteboard, the two lists, a frame document with a real swap
// file, and switches the test sets (page slots, zoom per page, Go to page).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/CPages.h"
#include "document/PageListDocument.h"
#include "frames/CFUndef.h"
#include "support/FakeFrameDocument.h"

namespace doctest {

class FakeLabelDocument : public PageListDocument {
 public:
  FakeLabelDocument() : pages(this), texts(nullptr, &frameDoc.swap), frames(this, &frameDoc.swap) {}

  SInt16 GetFirstPageNumber() override { return 1; }
  void GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) override {
    mode = 4;
    numerator = denominator = 1;
  }
  void GetPageSlotRects(Rect rects[2]) override {
    rects[0] = slots[0];
    rects[1] = slots[1];
  }
  CPages* GetPages() override { return &pages; }
  CFramePastBoard* GetPastBoard() override { return &pastBoard; }
  CGTxtMng* GetTextBlocks() override { return &texts; }
  CFrames* GetFrames() override { return &frames; }
  FrameDocument* GetFrameDocument() override { return &frameDoc; }
  short GoToPage(SInt16 number) override {
    wentTo.push_back(number);
    return goToResult;
  }
  bool IsZoomPerPage() override { return zoomPerPage; }
  bool IsModified() override { return modified; }
  void SetModified(bool on) override { modified = on; }

  Rect slots[2] = {{0, 0, 100, 200}, {0, 0, 0, 0}};
  bool zoomPerPage = false;
  bool modified = false;
  short goToResult = 0;
  std::vector<SInt16> wentTo;

  testsupport::FakeFrameDocument frameDoc;
  CDPages pages;
  CFramePastBoard pastBoard;
  CGTxtMng texts;
  CFrames frames;
};

class LabelDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc->frameDoc.swap.IsActive()); }

  // A registered frame of the kind with its rectangle (points) on a page or the pasteboard.
  CFUndef* AddFrame(SInt16 kind, Rect r, SInt32 pageId = 1, UInt8 place = 0) {
    CFUndef* frame = doc->frames.NewFrame(kind, 1);
    if (!frame) return nullptr;
    frame->SetRect(&r);
    doc->frames.SetFramePageParam(frame, pageId, place);
    return frame;
  }
  UInt16 Number(CFUndef* frame) { return frame->GetFrameNumber(); }
  TFrameAtr Atr(UInt16 number) {
    TFrameAtr entry;
    doc->frames.GetFrameAtr(number, entry);
    return entry;
  }
  // Parks every frame, as a page change does.
  void ParkAll() {
    doc->frames.ResetCurrPage();
    doc->frames.UnloadAllFrame();
  }

  ScopedRuntimeDir runtime;
  std::unique_ptr<FakeLabelDocument> doc = std::make_unique<FakeLabelDocument>();
};

}  // namespace doctest
