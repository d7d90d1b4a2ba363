// The page being edited: its loaded frames in stacking order (the display list, bottom first)
// and its group frames, its guides and zoom, and the move of a page's frames between the frame
// directory and the view when the document changes page. It has two page slots; the document
// always shows its page in slot 0.
#pragma once
#include <array>
#include <vector>

#include "document/TPageAtr.h"
#include "platform/Events.h"
#include "platform/MacTypes.h"
#include "platform/Regions.h"

class CFUndef;
class CTFileMng;
class PageListDocument;

class CCurrPage {
 public:
  static constexpr SInt16 kFrameCapacity = 450;
  static constexpr SInt16 kGroupCapacity = 450;
  static constexpr SInt16 kGuideCapacity = kGuidesPerPage;
  static constexpr SInt16 kTextLayoutCapacity = 300;
  static constexpr short kFrameAlerts = 4000;
  static constexpr short kPageAlerts = 4011;

  // Zoom mode, numerator, denominator and the two further view values kept with each page.
  struct ScaleState {
    SInt16 mode = 4;
    SInt16 numerator = 1;
    SInt16 denominator = 1;
    SInt16 view1 = 0;
    SInt16 view2 = 0;
  };

  explicit CCurrPage(PageListDocument* document);
  CCurrPage(const CCurrPage&) = delete;
  CCurrPage& operator=(const CCurrPage&) = delete;

  // --- Slots, zoom and lookups ---

  void MakeBounds();
  void SetScale(SInt16 numerator, SInt16 denominator, SInt16 mode, UInt8 rescale);
  void GetScale(SInt16& numerator, SInt16& denominator, SInt16& mode) const;
  const ScaleState& GetScaleState() const { return itsScale; }
  // Mode, numerator and denominator before the last SetScale.
  const std::array<SInt16, 3>& GetPreviousScale() const { return itsPreviousZoom; }
  short GetIndex(SInt32 pageId, SInt16& slot);
  SInt32 GetPIndex(SInt16 pageNumber);
  SInt16 GetPageNumber(SInt32 pageId);
  short IsDoublePage() const { return 0; }
  SInt32 GetIndexPageFromRect(const Rect& rect, UInt8& place);
  const Rect& GetPageRect(SInt16 slot) const { return itsPageRect[size_t(slot)]; }
  SInt16 GetSlotPageNumber(SInt16 slot) const { return itsPageNumber[size_t(slot)]; }
  SInt32 GetSlotPageId(SInt16 slot) const { return itsPageId[size_t(slot)]; }
  SInt16 GetSlotFrameCount(SInt16 slot) const { return itsSlotFrameCount[size_t(slot)]; }
  // The top-left of a slot's page: frames of that page are moved by it while loaded.
  Point GetPageOrigin(SInt16 slot) const;

  // --- Display list and group list ---

  short IsLimitFrame();
  short IsLimitGroupFrame();
  short AddFrame(CFUndef* frame);
  short InsertFrame(CFUndef* frame, SInt16 index);
  short DeleteFrame(CFUndef* frame);
  short AddGroupFrame(CFUndef* frame);
  short DeleteGroupFrame(CFUndef* frame);
  void FrameToFront(CFUndef* frame, SInt16 keepOnTop);
  void FrameToBack(CFUndef* frame, SInt16 index);
  void FrameShuffleForward(CFUndef* frame, SInt16 keepOnTop);
  // Swaps the frame with the one below it while it stands above place `floor`.
  void FrameShuffleBackward(CFUndef* frame, SInt16 floor);
  // The display list as frame numbers, bottom first; set back, the listed frames take those
  // places (frames no longer on the page are skipped, unlisted ones keep their order on top).
  std::vector<UInt16> GetFrameOrder() const;
  void SetFrameOrder(const std::vector<UInt16>& order);
  CFUndef* InsideFrame(Point point, SInt16 skip);
  SInt16 GetIndexFrame(CFUndef* frame) const;
  SInt16 FindFrame(UInt16 number) const;
  CFUndef* GetCFUndef(UInt16 number) const;
  short GetFrameRect(SInt16 index, Rect& rect) const;
  SInt16 GetIndexGroupFrame(CFUndef* frame) const;
  CFUndef* GetGroupFrame(SInt32 group) const;
  void GetGroupFrameRect(SInt32 group, Rect& rect) const;
  void UpdateAllGroupFrame();
  CFUndef* GetNextCurrentTextFrame(SInt16& index) const;

  SInt16 GetFrameCount() const { return itsFrameCount; }
  CFUndef* GetFrame(SInt16 index) const {
    return index >= 0 && index < itsFrameCount ? itsFrames[size_t(index)] : nullptr;
  }
  SInt16 GetGroupCount() const { return itsGroupCount; }
  CFUndef* GetGroupAt(SInt16 index) const {
    return index >= 0 && index < itsGroupCount ? itsGroups[size_t(index)] : nullptr;
  }

  // --- Guides ---

  bool AddGuideLine(UInt8 orientation, Point point);
  bool FindGuideLine(Point point, SInt16& slot, SInt16& index, UInt8 orientation, SInt16 tolerance);
  bool SnapGuideLinePoint(Point point, Point& out);
  void DeleteGuideLine(SInt16 slot, SInt16 index);
  // A mouse-down within 3 points of a guide drags it through the ruler of its orientation to
  // where the button is released (off the page: the guide goes); false when no guide is
  // there, or no ruler can follow the drag.
  bool TaskGuideLine(const EventRecord& event);
  void UpdateGuideLine(SInt16 slot, SInt16 index);
  void GetGuideHV(SInt16& vertical, SInt16& horizontal) const;
  void GuideSetting(SInt16 vertical, SInt16 horizontal);
  const TGuideLine& GetGuide(SInt16 slot, SInt16 index) const {
    return itsGuides[size_t(slot)][size_t(index)];
  }

  // --- Loading and parking ---

  short SetPage2CurrPage(SInt16 number0, SInt16 number1, UInt8 ignored);
  void LoadCurrPage(UInt8 withPastboard, UInt8 ignored);
  void LoadCurrPageAtr();
  void LoadCurrPageFrame();
  void Pastboard2CurrPage();
  void LoadCurrentTextFrame();
  void UnloadCurrPage();
  void DevideFrameOnPage();
  void CurrPage2Pastboard();
  void RenumLevelFrame();
  void CurrPage2Pages();

  // --- Redraw, text wrap, clipping, alignment and printing (CCurrPageRedraw.cpp) ---

  // The update after an editing step: the old and new areas of the changed frames are
  // invalidated, frames they touch marked for redraw and texts below them for re-flow.
  void UpdateInvalidFrame(UInt8 first, UInt8 second, UInt8 compare);
  // The same update after a redraw that changes nothing of the document (another record shown,
  // the page back from a print run or from the print view): its changed state stays.
  void UpdateInvalidFrameUnchanged(UInt8 compare);
  void InvalidFrame(UInt8 mode);
  void UpdateContactedFrameAll(CFUndef* frame, UInt8 upward, UInt8 force);
  void SetRedrawFrame(const Rect& rect, SInt16 index, UInt8 above, UInt8 seeThroughOnly);
  void SetRedrawFrame(CFUndef* frame, UInt8 above);
  void SetRedrawAllFrame(UInt8 state);
  void ClearInvalidFrame();
  // Every frame marked changed for the redraw that follows (UpdateInvalidFrame), no undo copy.
  void SetInvalidFrame();
  // Every frame laid out and drawn again at the next draw (a zoom), outside any editing step.
  void SetLayoutStaleFrame();
  void SetScaleAllFrame();
  void DrawFrames(UInt8 all);
  void DrawSelect();
  void SetSelectionDrawing(UInt8 on) { itsSelectionDrawing = on; }
  void OffsetFrames(Point offset, UInt8 keep);
  Point GetCurrentOffset() const { return itsOffset; }
  short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow);
  short MakeFrameClipUnscaleRgn(CFUndef* frame, RgnHandle& region);
  void MakePaperClipRgn(RgnHandle& region);
  // The wrap obstacles of a text frame: the frames above it that meet it, bottom to top, at
  // most kTextLayoutCapacity (the lowest ones are kept).
  void Frame2TextLayout(CFUndef* textFrame);
  SInt16 GetCountFrameTextLayout() const { return itsCountTextLayoutFrame; }
  CFUndef* GetTextLayoutFrame(SInt16 index) const {
    return index >= 0 && index < itsCountTextLayoutFrame ? itsTextLayoutFrame[size_t(index)]
                                                         : nullptr;
  }
  UInt16 GetLayoutFrameNumber() const { return itsLayoutFrameNumber; }
  // The frames showing record values, measured and redrawn for another record.
  void SetInvalidNewFrame();
  // The merge-type frames, measured and redrawn for another active database, whose field
  // names and values they show.
  void SetInvalidFieldFrames();
  void SetAllCounterFrame(SInt16 copy);
  void FrameSupertTMain();
  bool AlignAllFrame();
  bool MoveAligmentFrame(CFUndef* reference, CFUndef* frame, SInt16 axis, SInt16 mode);
  void GetRectFrame(CFUndef* frame, Rect& rect) const;
  void ResetAlignAllFrame(UInt16 first, UInt16 second);
  void PrepareForScale(UInt8 rescale, SInt16 numerator, SInt16 denominator);
  void RestoreForScale(UInt8 rescale);
  void PrepareForPrint(SInt16 printMode, SInt16 pageNumber);
  void RestoreFromPrint(SInt16 pageNumber);
  void PrintPage();
  UInt8 IsRedrawPending() const { return itsRedrawPending; }

 private:
  CTFileMng* SwapFile() const;
  // Reads the parked records of the pages' frames and their texts ahead, in one read where they
  // lie together; the texts the frames name.
  std::vector<UInt16> ReadAheadPage();
  // Reads the parked paragraphs of the loaded texts ahead, before they are laid out.
  void ReadAheadParagraphs(const std::vector<UInt16>& numbers);
  // Measures and redraws the frames `which` picks, keeping the document's changed state.
  void RemeasureFrames(bool (*which)(CFUndef*));
  static bool Meets(const Rect& a, const Rect& b);
  // Bounds of a frame's stored geometry, unscaled or on screen.
  static Rect BoundsOf(CFUndef* frame, UInt8 scaled = 0);
  // The on-screen bounds of the frame at `index`; within an invalidation pass, measured once for
  // the pass, since each changed frame asks for those of all the others.
  Rect ScaledBoundsAt(SInt16 index);
  // Whether the text of the frame at `index` wraps around the frames above it.
  bool WrapsTextAt(SInt16 index);
  // Within InvalidFrame's pass: marks the frames a changed frame's area meets for redraw, and
  // the texts below it that wrap around it for re-flow.
  void UpdateContactedFrame(SInt16 index, const Rect& area, UInt8 mode);
  // Within the pass: re-flows the texts below `index` that wrap and meet the area.
  void ReflowWrappingBelow(SInt16 index, const Rect& area);
  // Takes a frame out of one of the lists, closing the gap; false when it is not there.
  template <size_t N>
  static bool RemoveFrom(std::array<CFUndef*, N>& list, SInt16& count, CFUndef* frame);
  bool HasPage() const { return itsPageId[0] != -1 || itsPageId[1] != -1; }
  // Shows an alert once per page load while its flag is set.
  void AlertOnce(UInt8 flag, short list, short index);
  // Gives a frame the page (and place) a rectangle meets; on a page it moves back by the
  // page's origin and counts for its slot.
  void PlaceFrame(CFUndef* frame, SInt32 pageId, UInt8 place, bool count);
  SInt16 SlotOfPage(SInt32 pageId) const;
  SInt16 SlotOfNumber(SInt16 pageNumber) const;
  // Marks a flowing-text frame below a change for redraw and re-flow, and redraws around it.
  void ReflowBelow(SInt16 index);
  // The region of every opaque frame of the list from the top down to just above `index`,
  // taken from `region`.
  void CutOpaqueAbove(SInt16 index, RgnHandle region, bool scaled);

  PageListDocument* itsDocument;
  std::array<Rect, 2> itsPageRect{};
  std::array<SInt16, 2> itsPageNumber{kNoPageNumber, kNoPageNumber};
  std::array<SInt32, 2> itsPageId{-1, -1};
  std::array<SInt16, 2> itsSlotFrameCount{};
  ScaleState itsScale;
  std::array<SInt16, 3> itsPreviousZoom{4, 1, 1};
  std::array<std::array<TGuideLine, kGuidesPerPage>, 2> itsGuides{};
  SInt16 itsFrameCount = 0;
  SInt16 itsGroupCount = 0;
  std::array<CFUndef*, kFrameCapacity> itsFrames{};
  std::array<CFUndef*, kGroupCapacity> itsGroups{};
  UInt8 itsSelectionDrawing = 1;
  UInt8 itsAlertFlags = 255;
  UInt8 itsRedrawPending = 0;
  Point itsOffset{};
  ScaleState itsSavedScale;
  std::array<CFUndef*, kTextLayoutCapacity> itsTextLayoutFrame{};
  SInt16 itsCountTextLayoutFrame = 0;
  UInt16 itsLayoutFrameNumber = 0;
  // While InvalidFrame runs: each frame's on-screen bounds, and the indices of the frames whose
  // text wraps around those above it, bottom first.
  std::vector<Rect> itsPassBounds;
  std::vector<SInt16> itsPassWrapping;
};
