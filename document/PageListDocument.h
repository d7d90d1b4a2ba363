// What the page list, the frame directory and the current page ask of their document. The
// label document implements all of it; a document without a page layer (the page list's own
// users) keeps the answers of none.
#pragma once
#include "document/CPastBoard.h"
#include "frames/CFUndef.h"
#include "platform/MacTypes.h"

class CCurrPage;
class CFrames;
class CGTxtMng;
class CPages;
class FrameDocument;

using CFramePastBoard = CPastBoard<CFUndef>;

class PageListDocument {
 public:
  virtual ~PageListDocument() = default;
  // The number of the document's first page (document state block).
  virtual SInt16 GetFirstPageNumber() = 0;
  // The zoom the current page shows: mode, numerator and denominator.
  virtual void GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) = 0;

  // The document state's two page-slot rectangles, in view document coordinates.
  virtual void GetPageSlotRects(Rect rects[2]) { rects[0] = rects[1] = Rect(); }
  // Index (0 or 1) of the n-th occupied page slot of the current page, n from 1; -1 when
  // there is none.
  SInt16 IndexPage(SInt16 n);
  // n (1 or 2) of the occupied slot whose page rectangle holds the point, with the point
  // relative to that page's top-left; 0 when it lies on no page.
  SInt16 PtInPage(Point point, Point& pagePoint);

  virtual CPages* GetPages() { return nullptr; }
  virtual CFramePastBoard* GetPastBoard() { return nullptr; }
  virtual CGTxtMng* GetTextBlocks() { return nullptr; }
  virtual CFrames* GetFrames() { return nullptr; }
  virtual CCurrPage* GetCurrPage() { return nullptr; }
  // The document as its frames see it.
  virtual FrameDocument* GetFrameDocument() { return nullptr; }

  // Shows another page; 0 when it did.
  virtual short GoToPage(SInt16) { return 1; }
  // The document defaults' zoom-per-page byte.
  virtual bool IsZoomPerPage() { return false; }
  virtual bool IsModified() { return false; }
  virtual void SetModified(bool) {}
  // Marks a rectangle of the view (view coordinates) for redrawing.
  virtual void InvalViewRect(const Rect&) {}
  // The frame the text tool edits while it is the current tool; null otherwise.
  virtual CFUndef* GetTextToolFrame() { return nullptr; }
  // Whether key presses are already waiting in the event queue.
  virtual bool AreKeysWaiting() { return false; }
  // A global point in the working area's points (the page view's unscaled image
  // coordinates); false without a page view.
  virtual bool GlobalToWorkPoint(Point, Point&) { return false; }
  // The ruler of guides of this orientation follows a drag until the button is released, as
  // for a new guide: the release point in the working area's points; false without it.
  virtual bool TrackGuideDrag(UInt8, Point&) { return false; }
};
