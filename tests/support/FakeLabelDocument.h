// A label document reduced to what the frame directory, the text-block list and the current
// page ask of it: a page list, a pasteboard, the two lists, the current page, a frame document
// with a real swap file whose group bounds come from the current page, and Go to page as the
// document does it (park the page, show the other). The tests and page_model use it.
#pragma once
#include <vector>

#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/CPages.h"
#include "document/PageListDocument.h"
#include "support/FakeFrameDocument.h"

namespace testsupport {

// The frame document whose clipping, group bounds, alignment and update come from the
// current page, as the label document forwards them.
class PageFrameDocument : public FakeFrameDocument {
 public:
  short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow) override;
  void GetGroupFrameRect(SInt32 group, Rect* rect) override;
  void ResetAlignAllFrame(UInt16 first, UInt16 second) override;
  void UpdateInvalidFrame(UInt8 first, UInt8 second, UInt8 compare) override;
  CCurrPage* currPage = nullptr;
};

class FakeLabelDocument : public PageListDocument {
 public:
  FakeLabelDocument();

  // Slot 0's page rectangle: the page's size, at `origin` in the view's document coordinates.
  void SetPageSize(SInt16 width, SInt16 height, Point origin = Point{50, 50});
  // Parks the current page and shows page `number`, as Go to page does.
  void ShowPage(SInt16 number);

  SInt16 GetFirstPageNumber() override { return 1; }
  void GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) override;
  void GetPageSlotRects(Rect rects[2]) override;
  CPages* GetPages() override { return &pages; }
  CFramePastBoard* GetPastBoard() override { return &pastBoard; }
  CGTxtMng* GetTextBlocks() override { return &texts; }
  CFrames* GetFrames() override { return &frames; }
  CCurrPage* GetCurrPage() override { return &currPage; }
  FrameDocument* GetFrameDocument() override { return &frameDoc; }
  short GoToPage(SInt16 number) override;
  bool IsZoomPerPage() override { return zoomPerPage; }
  bool IsModified() override { return modified; }
  void SetModified(bool on) override { modified = on; }
  void InvalViewRect(const Rect& r) override { invalidated.push_back(r); }

  Rect slots[2] = {{50, 50, 150, 250}, {0, 0, 0, 0}};
  bool zoomPerPage = false;
  bool modified = false;
  short goToResult = 0;
  std::vector<Rect> invalidated;
  std::vector<SInt16> wentTo;

  PageFrameDocument frameDoc;
  CDPages pages;
  CFramePastBoard pastBoard;
  CGTxtMng texts;
  CFrames frames;
  CCurrPage currPage;
};

}  // namespace testsupport
