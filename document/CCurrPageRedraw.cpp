// The current page's redraw after a change, text wrap, clipping, alignment and printing.
#include <algorithm>

#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/PageListDocument.h"
#include "frames/CFUndef.h"
#include "frames/FrameInfo.h"
#include "frames/FrameKinds.h"
#include "platform/QuickDraw.h"

namespace {

// A negative inset moves each edge outward by one: a rectangle from 10 to 20 becomes one from 9 to
// 21.
Rect Grown(Rect r) {
  InsetRect(&r, -1, -1);
  return r;
}

FrameInfo InfoOf(CFUndef* frame) {
  FrameInfo info;
  frame->GetFrameInfo(info);
  return info;
}

bool HoldsWrappedText(CFUndef* frame) {
  return FrameKindHas(frame->GetFrameType(), kTraitWrappedText);
}

// Lines, arcs, curves and frames without a fill background never hide what lies below.
bool IsSeeThrough(CFUndef* frame) {
  return FrameKindHas(frame->GetFrameType(), kTraitSeeThrough) ||
         InfoOf(frame).fillBackColor == kNoFillBack;
}

// An invisible frame counts as not opaque, so it cuts nothing out of the clip regions built by
// CutOpaqueAbove.
bool IsOpaque(CFUndef* frame) { return !IsSeeThrough(frame) && InfoOf(frame).visible; }

// The merge-type frames show field names; a playlist's story holds none and keeps its layout.
bool ShowsRecordFields(CFUndef* frame) {
  const SInt16 kind = frame->GetFrameType();
  return FrameKindHas(kind, kTraitRecordValues) && !FrameKindHas(kind, kTraitTextBox);
}

bool ShowsDataValues(CFUndef* frame) {
  return FrameKindHas(frame->GetFrameType(), kTraitRecordValues) &&
         frame->GetPlace().showBaseValues != 0;
}

}  // namespace

// --- The update after a change ---

void CCurrPage::UpdateInvalidFrame(UInt8, UInt8, UInt8 compare) {
  // Frames left at redraw state 1 by DrawSelect go back to 0, while those waiting at 2 stay. The
  // two passes then handle the two stored areas of each changed frame. ClearInvalidFrame has to
  // follow both, because InvalidFrame skips frames no longer marked changed.
  SetRedrawAllFrame(0);
  InvalidFrame(compare ? 0x11 : 1);
  InvalidFrame(compare ? 0x12 : 2);
  ClearInvalidFrame();
  CFrames* frames = itsDocument->GetFrames();
  // A non-zero result runs one more pass, in mode 8. The marks of the first two passes are cleared
  // by then, so their frames are not handled again on that account.
  if (frames && frames->MakeTextInLinkFrame(0) != 0) {
    InvalidFrame(8);
    ClearInvalidFrame();
  }
  itsLayoutFrameNumber = 0;
  itsDocument->SetModified(true);
  itsRedrawPending = 1;
}

void CCurrPage::UpdateInvalidFrameUnchanged(UInt8 compare) {
  const bool modified = itsDocument->IsModified();
  UpdateInvalidFrame(0, 0, compare);
  itsDocument->SetModified(modified);
}

Rect CCurrPage::ScaledBoundsAt(SInt16 index) {
  // The cache is filled while InvalidFrame runs; at other times it is empty and the bounds are
  // measured afresh. The index must name a frame in the list, as it is not checked here.
  if (size_t(index) < itsPassBounds.size()) return itsPassBounds[size_t(index)];
  return BoundsOf(itsFrames[size_t(index)], 1);
}

bool CCurrPage::WrapsTextAt(SInt16 index) {
  CFUndef* frame = itsFrames[size_t(index)];
  return HoldsWrappedText(frame) && !frame->GetPlace().ignoreWrap;
}

// The low four bits of the mode choose the pass, and 0x10 asks for a frame's two areas to be
// compared. The pass number is copied out first because the loop changes the mode itself.
void CCurrPage::InvalidFrame(UInt8 mode) {
  bool comparing = false;
  const UInt8 pass = mode & 0x0F;
  // A frame's rectangle and kind hold through the pass: only redraw states and text layouts
  // change.
  struct Pass {
    // Emptying both caches on leaving keeps a later ScaledBoundsAt from returning the rectangle of
    // a frame that has since moved.
    CCurrPage& page;
    ~Pass() {
      page.itsPassBounds.clear();
      page.itsPassWrapping.clear();
    }
  } endOfPass{*this};
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    if (!frame->IsInvalid()) continue;
    // The caches are built at the first changed frame, so a pass that finds none measures nothing.
    // Bounds are pushed in list order, so a frame's index addresses them, and the wrapping indices
    // come out ascending, which ReflowWrappingBelow relies on.
    if (itsPassBounds.empty())
      for (SInt16 j = 0; j < itsFrameCount; ++j) {
        itsPassBounds.push_back(BoundsOf(itsFrames[size_t(j)], 1));
        if (WrapsTextAt(j)) itsPassWrapping.push_back(j);
      }
    if (mode & 0x10) {
      mode &= 0x0F;
      comparing = true;
    }
    Rect area;
    frame->GetInvalidRect(&area, 1, pass == 1 ? 1 : 0);
    if (comparing) {
      Rect other;
      frame->GetInvalidRect(&other, 1, pass == 1 ? 0 : 1);
      if (EqualRect(&area, &other)) {
        // Only the contents changed: the first pass redraws the one area, the second skips it.
        if (pass == 2) continue;
        mode = 8;
      }
    }
    area = Grown(area);
    itsDocument->InvalViewRect(area);
    UpdateContactedFrame(i, area, mode);
  }
}

void CCurrPage::ReflowBelow(SInt16 index) {
  CFUndef* below = itsFrames[size_t(index)];
  below->SetRedrawState(2);
  below->InvalidText(1);
  // Mode 8 marks frames for redraw and re-flows no text, so this call cannot lead back here and
  // the recursion ends.
  UpdateContactedFrame(index, Grown(ScaledBoundsAt(index)), 8);
}

// Mode 1 marks the frames above and below; mode 2 marks those below only if this frame is
// see-through. Both re-flow wrapping texts when wrapMode is not 0. Mode 8 marks those above, adds
// those below for a frame without fill, and leaves the texts alone.
void CCurrPage::UpdateContactedFrame(SInt16 index, const Rect& area, UInt8 mode) {
  CFUndef* frame = GetFrame(index);
  if (!frame) return;
  UInt8& wrapMode = frame->GetPlace().wrapMode;
  switch (mode) {
    case 8:
      itsDocument->InvalViewRect(area);
      SetRedrawFrame(area, index, 1, 0);
      if (InfoOf(frame).fillBackColor == kNoFillBack) SetRedrawFrame(area, index, 0, 0);
      return;
    case 4: {
      // wrapMode refers to the frame's own setting. Setting it to 0 makes the nested mode 1 call
      // skip the re-flow, and it must be put back or the frame would lose its wrap.
      const UInt8 kept = wrapMode;
      wrapMode = 0;
      UpdateContactedFrame(index, area, 1);
      wrapMode = kept;
      return;
    }
    case 1:
      SetRedrawFrame(area, index, 1, 0);
      SetRedrawFrame(area, index, 0, 0);
      if (wrapMode != 0) ReflowWrappingBelow(index, area);
      return;
    case 2:
      SetRedrawFrame(area, index, 1, 0);
      if (IsSeeThrough(frame)) SetRedrawFrame(area, index, 0, 0);
      if (wrapMode != 0) ReflowWrappingBelow(index, area);
      return;
    default: return;
  }
}

void CCurrPage::ReflowWrappingBelow(SInt16 index, const Rect& area) {
  // The ascending list lets the loop stop early: with wrapping frames 1, 4 and 7 and index 5,
  // frames 1 and 4 are tested.
  for (size_t k = 0; k < itsPassWrapping.size() && itsPassWrapping[k] < index; ++k)
    if (Meets(ScaledBoundsAt(itsPassWrapping[k]), area)) ReflowBelow(itsPassWrapping[k]);
}

void CCurrPage::UpdateContactedFrameAll(CFUndef* frame, UInt8 upward, UInt8 force) {
  const SInt16 index = GetIndexFrame(frame);
  if (!frame || index < 0 || (frame->GetPlace().wrapMode == 0 && !force)) return;
  Rect area;
  frame->GetInvalidRect(&area, 1, 0);
  // Upward runs from the frame itself to the top, downward from the bottom to just below it.
  // Wrapping is tested frame by frame here, since the list of wrapping frames exists only during
  // InvalidFrame.
  const SInt16 from = upward ? index : 0;
  const SInt16 to = upward ? itsFrameCount : index;
  for (SInt16 i = from; i < to; ++i) {
    CFUndef* other = itsFrames[size_t(i)];
    if (!Meets(ScaledBoundsAt(i), area)) continue;
    other->SetRedrawState(2);
    if (WrapsTextAt(i)) ReflowBelow(i);
  }
}

void CCurrPage::SetRedrawFrame(const Rect& rect, SInt16 index, UInt8 above, UInt8 seeThroughOnly) {
  // The frame at index is in neither range: with five frames and index 2, above gives 3 and 4,
  // below gives 0 and 1.
  const SInt16 from = above ? SInt16(index + 1) : 0;
  const SInt16 to = above ? itsFrameCount : std::min(index, itsFrameCount);
  for (SInt16 i = std::max<SInt16>(from, 0); i < to; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    if (frame->GetRedrawState() == 2 || (seeThroughOnly && !IsSeeThrough(frame))) continue;
    if (Meets(ScaledBoundsAt(i), rect)) frame->SetRedrawState(2);
  }
}

void CCurrPage::SetRedrawFrame(CFUndef* frame, UInt8 above) {
  const SInt16 index = GetIndexFrame(frame);
  if (index < 0) return;
  SetRedrawFrame(Grown(BoundsOf(frame, 1)), index, above, 0);
}

void CCurrPage::SetRedrawAllFrame(UInt8 state) {
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    // State 0 only takes 1 back to 0, so a frame waiting at 2 keeps its pending redraw.
    if (state != 0)
      frame->SetRedrawState(state);
    else if (frame->GetRedrawState() == 1)
      frame->SetRedrawState(0);
  }
}

void CCurrPage::ClearInvalidFrame() {
  for (SInt16 i = 0; i < itsFrameCount; ++i) itsFrames[size_t(i)]->Invalid(0, 1);
}

void CCurrPage::SetInvalidFrame() {
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    itsFrames[size_t(i)]->InvalidKeepingUndo(0);
    itsFrames[size_t(i)]->InvalidText(1);
  }
}

void CCurrPage::SetLayoutStaleFrame() {
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    itsFrames[size_t(i)]->InvalidLayout();
    itsFrames[size_t(i)]->InvalidText(1);
  }
}

void CCurrPage::SetScaleAllFrame() {
  for (SInt16 i = 0; i < itsFrameCount; ++i) itsFrames[size_t(i)]->ScaleFRI(1);
  for (SInt16 i = 0; i < itsGroupCount; ++i) itsGroups[size_t(i)]->ScaleFRI(1);
}

// --- Drawing ---

void CCurrPage::DrawFrames(UInt8 all) {
  itsRedrawPending = 0;
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    // With 0 each frame is drawn; with another value, those whose redraw state is not 0. Higher
    // frames come later and paint over lower ones.
    if (all == 0 || frame->GetRedrawState() != 0) frame->Draw(0);
  }
  DrawSelect();
}

void CCurrPage::DrawSelect() {
  if (!itsSelectionDrawing) return;
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    itsFrames[size_t(i)]->Select(1);
    itsFrames[size_t(i)]->SetRedrawState(1);
  }
  for (SInt16 i = 0; i < itsGroupCount; ++i) {
    itsGroups[size_t(i)]->Select(1);
    itsGroups[size_t(i)]->SetRedrawState(1);
  }
}

void CCurrPage::OffsetFrames(Point offset, UInt8 keep) {
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    itsFrames[size_t(i)]->OffsetFrame(offset, 1, 1);
    itsFrames[size_t(i)]->ScaleFRI(1);
  }
  itsOffset = keep ? offset : Point();
}

// --- Clipping ---

void CCurrPage::CutOpaqueAbove(SInt16 index, RgnHandle region, bool scaled) {
  // Each region from GetRgn has to be disposed of here. An index of -1 cuts out the opaque frames
  // of the whole list.
  for (SInt16 i = SInt16(itsFrameCount - 1); i > index; --i) {
    CFUndef* above = itsFrames[size_t(i)];
    if (!IsOpaque(above)) continue;
    RgnHandle cut = above->GetRgn(scaled ? 1 : 0);
    DiffRgn(region, cut, region);
    DisposeRgn(cut);
  }
}

// On return 1 the caller owns the region and must dispose of it; on 0 it is null. A line starts
// from the current clip, other kinds from their own region. Taking out the opaque frames above
// leaves the part that shows.
short CCurrPage::MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow) {
  region = nullptr;
  if (!frame) return 0;
  region = NewRgn();
  if (FrameKindHas(frame->GetFrameType(), kTraitLine)) {
    GetClip(region);
  } else {
    RgnHandle own = frame->GetRgn(1);
    CopyRgn(own, region);
    DisposeRgn(own);
    if (grow && frame->IsRotated()) InsetRgn(region, -1, -1);
  }
  CutOpaqueAbove(GetIndexFrame(frame), region, true);
  return 1;
}

short CCurrPage::MakeFrameClipUnscaleRgn(CFUndef* frame, RgnHandle& region) {
  region = nullptr;
  if (!frame) return 0;
  if (FrameKindHas(frame->GetFrameType(), kTraitLine)) {
    region = NewRgn();
    Rect bounds;
    frame->GetRect(&bounds, 0, 0);
    RectRgn(region, &bounds);
  } else {
    region = frame->GetRgn(0);
  }
  CutOpaqueAbove(GetIndexFrame(frame), region, false);
  return 1;
}

void CCurrPage::MakePaperClipRgn(RgnHandle& region) {
  region = NewRgn();
  GetClip(region);
  CutOpaqueAbove(-1, region, true);
}

// --- Text wrap and data-driven frames ---

void CCurrPage::Frame2TextLayout(CFUndef* textFrame) {
  itsTextLayoutFrame.fill(nullptr);
  itsCountTextLayoutFrame = 0;
  const SInt16 index = GetIndexFrame(textFrame);
  if (index >= 0) {
    const Rect text = BoundsOf(textFrame, 1);
    for (SInt16 i = SInt16(index + 1);
         i < itsFrameCount && itsCountTextLayoutFrame < kTextLayoutCapacity; ++i)
      if (Meets(ScaledBoundsAt(i), text))
        itsTextLayoutFrame[size_t(itsCountTextLayoutFrame++)] = itsFrames[size_t(i)];
  }
  // The number is recorded even if the frame is not in the list and so has no obstacles;
  // UpdateInvalidFrame sets it back to 0.
  itsLayoutFrameNumber = textFrame ? textFrame->GetFrameNumber() : 0;
}

void CCurrPage::SetInvalidNewFrame() { RemeasureFrames(ShowsDataValues); }

void CCurrPage::SetInvalidFieldFrames() { RemeasureFrames(ShowsRecordFields); }

void CCurrPage::RemeasureFrames(bool (*which)(CFUndef*)) {
  bool any = false;
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    if (!which(frame)) continue;
    frame->Invalid(1, 0);
    frame->InvalidText(1);
    if (!FrameKindHas(frame->GetFrameType(), kTraitTextBox)) frame->ScaleFRI(1);
    any = true;
  }
  if (any) UpdateInvalidFrameUnchanged(1);
}

void CCurrPage::SetAllCounterFrame(SInt16 copy) {
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    if (!FrameKindHas(frame->GetFrameType(), kTraitCountsCopies)) continue;
    frame->ResetFrameForCopyPrint(copy);
    frame->Invalid(0, 1);
    frame->ScaleFRI(1);
  }
}

void CCurrPage::FrameSupertTMain() {
  CFrames* frames = itsDocument->GetFrames();
  CGTxtMng* texts = itsDocument->GetTextBlocks();
  if (!frames || !texts) return;
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    if (!HoldsWrappedText(frame)) continue;
    const UInt16 number = frame->GetFrameNumber();
    // The order matters: the text is marked invalid, its number is read from the frame's directory
    // entry, and its data is loaded before the layout runs.
    frames->SetTextInvalid(number);
    TFrameAtr entry;
    if (frames->GetFrameAtr(number, entry) < 0) continue;
    texts->LoadData(entry.textNumber, kTMPinned);
    frames->FrameSuperTMain(number, 1);
  }
}

// --- Alignment ---

void CCurrPage::GetRectFrame(CFUndef* frame, Rect& rect) const {
  // A group number of 0 means no group. A grouped frame aligns by its group's rectangle, or by its
  // own if the group frame is not found.
  const SInt32 group = frame->GetGroup(-1);
  CFUndef* groupFrame = group ? GetGroupFrame(group) : nullptr;
  (groupFrame ? groupFrame : frame)->GetRect(&rect, 0, 0);
}

// Modes 1, 2 and 3 line up the low edges, the centres and the high edges. With a reference from
// 100 to 200 and a frame from 20 to 60 the offsets are 80, 110 and 140. The result is true only if
// the frame was moved.
bool CCurrPage::MoveAligmentFrame(CFUndef* reference, CFUndef* frame, SInt16 axis, SInt16 mode) {
  if (mode == 0) return false;
  Rect ref, own;
  GetRectFrame(reference, ref);
  GetRectFrame(frame, own);
  const SInt16 refLow = axis == 1 ? ref.left : ref.top,
               refHigh = axis == 1 ? ref.right : ref.bottom;
  const SInt16 low = axis == 1 ? own.left : own.top, high = axis == 1 ? own.right : own.bottom;
  SInt16 offset = 0;
  if (mode == 1) offset = SInt16(refLow - low);
  if (mode == 2) offset = SInt16((refLow + refHigh) / 2 - (low + high) / 2);
  if (mode == 3) offset = SInt16(refHigh - high);
  if (offset == 0) return false;
  Point move = axis == 1 ? Point{0, offset} : Point{offset, 0};
  const bool wasChanged = frame->IsInvalid();
  frame->Move(move, 0, 1);
  frame->ScaleFRI(1);
  if (!wasChanged) frame->Invalid(0, 1);
  return true;
}

bool CCurrPage::AlignAllFrame() {
  bool groupsMeasured = false, moved = false;
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    UInt16 first = 0, second = 0;
    SInt16 mode1 = 0, mode2 = 0;
    frame->GetAlignAttr(first, second, mode1, mode2);
    if (first == 0 || second == 0) continue;
    CFUndef* horizontal = GetCFUndef(first);
    CFUndef* vertical = GetCFUndef(second);
    if (!horizontal || !vertical) continue;
    // Groups are measured once before the first move, and again at the end if something moved.
    // Frames are aligned bottom first, so a reference higher in the list has not yet been aligned
    // itself.
    if (!groupsMeasured) UpdateAllGroupFrame();
    groupsMeasured = true;
    // The call stands left of the || so that it runs even when moved is already true.
    moved = MoveAligmentFrame(horizontal, frame, 1, mode1) || moved;
    moved = MoveAligmentFrame(vertical, frame, 2, mode2) || moved;
  }
  if (moved) {
    UpdateAllGroupFrame();
    FrameSupertTMain();
  }
  return moved;
}

void CCurrPage::ResetAlignAllFrame(UInt16 first, UInt16 second) {
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    UInt16 f1 = 0, f2 = 0;
    SInt16 m1 = 0, m2 = 0;
    itsFrames[size_t(i)]->GetAlignAttr(f1, f2, m1, m2);
    if (f1 == first || f2 == second) itsFrames[size_t(i)]->SetAlignAttr(0, 0, 0, 0);
  }
}

// --- Scale and printing ---

void CCurrPage::PrepareForScale(UInt8 rescale, SInt16 numerator, SInt16 denominator) {
  // PrepareForPrint uses the same saved scale, so a second prepare before the restore would lose
  // the first one.
  itsSavedScale = itsScale;
  itsScale.numerator = numerator;
  itsScale.denominator = denominator;
  if (rescale) SetScaleAllFrame();
}

void CCurrPage::RestoreForScale(UInt8 rescale) {
  itsScale = itsSavedScale;
  if (rescale) SetScaleAllFrame();
}

SInt16 CCurrPage::SlotOfNumber(SInt16 pageNumber) const {
  if (pageNumber != kNoPageNumber && itsPageNumber[1] == pageNumber) return 1;
  return 0;
}

void CCurrPage::PrepareForPrint(SInt16 printMode, SInt16 pageNumber) {
  const Point origin = GetPageOrigin(SlotOfNumber(pageNumber));
  itsSavedScale = itsScale;
  // The zoom is 1:1 before the frames are switched to printing. RestoreFromPrint needs the same
  // page number, so that it hands them the same origin.
  itsScale.numerator = itsScale.denominator = 1;
  for (SInt16 i = 0; i < itsFrameCount; ++i) itsFrames[size_t(i)]->SetPrinter(1, printMode, origin);
}

void CCurrPage::RestoreFromPrint(SInt16 pageNumber) {
  const Point origin = GetPageOrigin(SlotOfNumber(pageNumber));
  itsScale = itsSavedScale;
  for (SInt16 i = 0; i < itsFrameCount; ++i) itsFrames[size_t(i)]->SetPrinter(0, 0, origin);
}

void CCurrPage::PrintPage() {
  for (SInt16 i = 0; i < itsFrameCount; ++i) itsFrames[size_t(i)]->Draw(0);
}
