/*
 * Draws the page in miniature with the selected frames' outlines where the current choices would
 * put them, and on OK sends those choices for DialogAlignEnd to apply. SetDData scales the page
 * and the selection once; after that each click only reads the buttons again, works out new
 * offsets and redraws, so the document isn't touched before OK. The preview list keeps the order
 * of the arrow tool's selection, because the anchor, leftmost and topmost frames are indexes into
 * it.
 */
#include "inspectors/CDAlign.h"

#include <algorithm>

#include "document/CTesseDoc.h"
#include "foundation/StrongOutlines.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "framework/Layout.h"
#include "inspectors/DocumentDialogWindows.h"
#include "platform/QuickDraw.h"
#include "platform/Sound.h"
#include "tools/CFrameTool.h"

namespace {

constexpr SInt16 kAlignBeep = 7;
constexpr Pattern kBreakPattern{{0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}};
constexpr RGBColor kAnchorGreen{0, 0xC000, 0};
constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Gives the arrow tool only when it is current and has a selection, else null. A null document is
// accepted, so callers need no test of their own.
CFrameTool* SelectingArrow(CTesseDoc* document) {
  if (!document || document->GetCurrentToolNumber() != kArrowTool) return nullptr;
  auto* arrow = dynamic_cast<CFrameTool*>(document->GetTool(kArrowTool));
  return arrow && arrow->GetSelectedCount() > 0 ? arrow : nullptr;
}

// Integer scaling that truncates: 306 on a page of 612 with an area of 100 gives 50. A page size
// of 0 gives 0 and avoids the division.
SInt16 Scaled(SInt32 value, SInt32 area, SInt32 page) {
  return page > 0 ? SInt16(value * area / page) : 0;
}

// The move that lines `own` up with `reference` for a choice: edges, or centres with halves
// truncated toward zero.
SInt16 AlignOffset(SInt16 choice, SInt16 refFirst, SInt16 refSecond, SInt16 ownFirst,
                   SInt16 ownSecond) {
  switch (choice) {
    case 1: return SInt16(refFirst - ownFirst);
    case 2: {
      // Reference 10 to 31 and own 0 to 10: the centre is 10 + 21 / 2 = 20, the move 20 - 0 - 5 =
      // 15, and the frame lands on 15 to 25.
      const SInt32 refCentre = refFirst + (refSecond - refFirst) / 2;
      return SInt16(refCentre - ownFirst - (ownSecond - ownFirst) / 2);
    }
    case 3: return SInt16(refSecond - ownSecond);
    default: return 0;
  }
}

}  // namespace

CDAlign::CDAlign(LayoutStream& stream) : CDialogBox(stream) {}

void CDAlign::DoClose() { CloseDialogLater(*this); }

void CDAlign::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kAlignLayout);
}

void CDAlign::SetDData(const TAlign& record, CTesseDoc* document) {
  record_ = record;
  // With listening on, setting a button could come back as a choice and draw a preview that isn't
  // built yet.
  StopListening();
  for (SInt16 i = 0; i < 4; ++i) {
    // The button IDs run in the order of the record's values, 3 to 6 and 7 to 10, so just the
    // matching one in each row goes on.
    if (Pane* b = FindPaneByID(kHorizontalNone + i)) b->SetValue(i == record_.horizontal);
    if (Pane* b = FindPaneByID(kVerticalNone + i)) b->SetValue(i == record_.vertical);
  }
  if (Pane* box = FindPaneByID(kAnchorBox)) box->SetValue(record_.toFirst ? 1 : 0);
  StartListening();

  frames_.clear();
  Pane* preview = FindPaneByID(kPreview);
  if (!document || !preview) return;
  const TDocState& state = document->GetState();
  Rect pane;
  preview->CalcLocalFrameRect(pane);
  pageArea_ = pane;
  // A landscape page loses more height than width, an upright one the reverse, so the miniature
  // lies the same way as the page.
  if (state.pageWidth > state.pageHeight)
    InsetRect(&pageArea_, 10, 27);
  else
    InsetRect(&pageArea_, 17, 10);
  clipArea_ = pageArea_;
  // One pixel inside the page's border, so that neither the outlines nor a partial erase touches
  // it.
  InsetRect(&clipArea_, 1, 1);
  const SInt32 areaW = pageArea_.right - pageArea_.left, areaH = pageArea_.bottom - pageArea_.top;
  // Frame rectangles are taken relative to the first page slot's corner before they are scaled.
  const Point origin{state.pageSlot[0].top, state.pageSlot[0].left};
  if (CFrameTool* arrow = SelectingArrow(document)) {
    anchor_ = arrow->GetFirstSelectedFrame();
    arrow->FingLeftTopMostFrame(leftmost_, topmost_);
    for (SInt16 i = 0; i < arrow->GetSelectedCount(); ++i) {
      CFUndef* frame = arrow->GetSelectedFrame(i);
      AlignPreviewFrame entry;
      // A frame that belongs to a group is entered as a group, whatever its own kind, so that
      // CheckForGroup can find it.
      entry.kind = frame->GetCountGroup() > 0 ? SInt16(kFrameGroup) : frame->GetFrameType();
      Rect r;
      arrow->GetRectFrame(frame, r);
      OffsetRect(&r, SInt16(-origin.h), SInt16(-origin.v));
      entry.rect = Rect{Scaled(r.top, areaH, state.pageHeight), Scaled(r.left, areaW, state.pageWidth),
                        Scaled(r.bottom, areaH, state.pageHeight),
                        Scaled(r.right, areaW, state.pageWidth)};
      FrameInfo info;
      frame->GetFrameInfo(info);
      entry.quarter = SInt16(info.geometry.length);
      // Exactly one negative extent means the line rises: 40 across and -20 down does, while -40
      // and -20 slopes like 40 and 20.
      entry.rising = (info.geometry.size.h < 0) != (info.geometry.size.v < 0);
      frames_.push_back(entry);
    }
  }
  CheckForGroup();
  ready_ = true;
}

// Of several group entries with the same rectangle only the first is drawn. The others get kind -1
// but stay in the list, since removing them would shift the indexes in anchor_, leftmost_ and
// topmost_.
void CDAlign::CheckForGroup() {
  for (size_t i = 0; i < frames_.size(); ++i) {
    if (!FrameKindHas(frames_[i].kind, kTraitGroup)) continue;
    for (size_t j = i + 1; j < frames_.size(); ++j)
      if (FrameKindHas(frames_[j].kind, kTraitGroup) && frames_[j].rect == frames_[i].rect)
        frames_[j].kind = -1;
  }
}

void CDAlign::SetInternalStructure() {
  for (SInt16 i = 0; i < 4; ++i) {
    if (Pane* b = FindPaneByID(kHorizontalNone + i); b && b->GetValue()) record_.horizontal = i;
    if (Pane* b = FindPaneByID(kVerticalNone + i); b && b->GetValue()) record_.vertical = i;
  }
  if (Pane* box = FindPaneByID(kAnchorBox)) record_.toFirst = box->GetValue() ? 1 : 0;
}

// Reads the buttons first, so the offsets always follow the controls. With the anchor box on, one
// frame is the reference for both directions; otherwise the leftmost frame serves the horizontal
// and the topmost the vertical one.
void CDAlign::SetOffsetFrames() {
  SetInternalStructure();
  if (frames_.empty()) return;
  const SInt16 refH = record_.toFirst ? anchor_ : leftmost_;
  const SInt16 refV = record_.toFirst ? anchor_ : topmost_;
  // The empty list was ruled out above; with no frames the upper bound would be -1, below the
  // lower one, which std::clamp doesn't allow.
  const Rect& h = frames_[size_t(std::clamp<SInt16>(refH, 0, SInt16(frames_.size() - 1)))].rect;
  const Rect& v = frames_[size_t(std::clamp<SInt16>(refV, 0, SInt16(frames_.size() - 1)))].rect;
  for (size_t i = 0; i < frames_.size(); ++i) {
    AlignPreviewFrame& f = frames_[i];
    if (record_.toFirst && SInt16(i) == anchor_) {
      f.offsetH = f.offsetV = 0;
      continue;
    }
    f.offsetH = AlignOffset(record_.horizontal, h.left, h.right, f.rect.left, f.rect.right);
    f.offsetV = AlignOffset(record_.vertical, v.top, v.bottom, f.rect.top, f.rect.bottom);
  }
}

// Keeps one row of four buttons exclusive by hand, with listening off so that the changes don't
// call this again, then redraws the outlines alone.
void CDAlign::Choose(PaneIDT first, SInt16 choice) {
  StopListening();
  for (SInt16 i = 0; i < 4; ++i)
    if (Pane* b = FindPaneByID(PaneIDT(first + i))) b->SetValue(i == choice);
  StartListening();
  DrawSample(false);
}

void CDAlign::ListenToMessage(MessageT message, void* param) {
  // The messages count downward from the first: -5064 is 2 below -5062, so it is choice 2, the
  // centres.
  if (message <= kFirstHorizontal && message > kFirstHorizontal - 4) {
    Choose(kHorizontalNone, SInt16(kFirstHorizontal - message));
  } else if (message <= kFirstVertical && message > kFirstVertical - 4) {
    Choose(kVerticalNone, SInt16(kFirstVertical - message));
  } else if (message == kAnchorMessage) {
    // Nothing is stored here, as DrawFrames reads the box again through SetOffsetFrames.
    DrawSample(false);
  } else if (message == kOKMessage) {
    // Without the arrow tool's selection the tool would drop the document's undo for nothing.
    if (!AlignmentPossible(DialogDocument(*this))) {
      SysBeep(kAlignBeep);
      return;
    }
    SetInternalStructure();
    // A local copy is sent, so the record doesn't depend on the dialog's own storage during the
    // call.
    TAlign sent = record_;
    SendDialogRecord(*this, kAlignLayout, &sent);
  } else {
    CDialogBox::ListenToMessage(message, param);
  }
}

void CDAlign::Draw(RgnHandle region) {
  CDialogBox::Draw(region);
  DrawSample(true);
}

void CDAlign::DrawSample(bool full) {
  Pane* preview = FindPaneByID(kPreview);
  if (!ready_ || !preview || !preview->IsVisible() || !preview->FocusDraw()) return;
  RGBBackColor(&kWhite);
  if (full) {
    Rect inside;
    preview->CalcLocalFrameRect(inside);
    InsetRect(&inside, 3, 3);
    EraseRect(&inside);
    DrawPage();
  } else {
    // Only the inside of the page is erased; its border and shadow stay on screen and needn't be
    // drawn again.
    EraseRect(&clipArea_);
  }
  DrawFrames();
}

void CDAlign::DrawPage() {
  PenNormal();
  RGBForeColor(&kBlack);
  FrameRect(&pageArea_);
  // The thicker lines along the bottom and right edges, begun a little in from the corners, make
  // the page's shadow.
  PenSize(2, 2);
  MoveTo(SInt16(pageArea_.left + 2), pageArea_.bottom);
  LineTo(pageArea_.right, pageArea_.bottom);
  LineTo(pageArea_.right, SInt16(pageArea_.top + 1));
  PenNormal();
}

void CDAlign::DrawFrames() {
  SetOffsetFrames();
  RgnHandle saved = NewRgn();
  GetClip(saved);
  ClipRect(&clipArea_);
  for (size_t i = 0; i < frames_.size(); ++i) {
    const AlignPreviewFrame& f = frames_[i];
    if (f.kind < 0) continue;
    Rect r = f.rect;
    // The stored rectangles are relative to the page area's corner, so the corner and the
    // alignment move are added together on a copy.
    OffsetRect(&r, SInt16(pageArea_.left + f.offsetH), SInt16(pageArea_.top + f.offsetV));
    PenNormal();
    const bool anchor = record_.toFirst && SInt16(i) == anchor_;
    RGBForeColor(anchor ? &kAnchorGreen : &kBlack);
    const SInt16 pen = anchor ? 2 : 1;
    PenSize(pen, pen);
    // PenNormal at the top of each pass clears this pattern, so it doesn't carry over to the next
    // frame.
    if (FrameKindHas(f.kind, kTraitGroup)) PenPat(&kBreakPattern);
    switch (FrameKindOutline(f.kind)) {
      case FrameOutline::kRoundRect: FrameRoundRect(&r, 4, 4); break;
      case FrameOutline::kOval: FrameOval(&r); break;
      case FrameOutline::kLine:
        MoveTo(r.left, f.rising ? r.bottom : r.top);
        LineTo(r.right, f.rising ? r.top : r.bottom);
        break;
      case FrameOutline::kArc: {
        SInt16 start = 0, arc = 0;
        GetArcAngle(f.quarter, r, start, arc);
        FrameArc(&r, start, arc);
        break;
      }
      default: FrameRect(&r); break;
    }
  }
  PenNormal();
  RGBForeColor(&kBlack);
  SetClip(saved);
  DisposeRgn(saved);
}

bool AlignmentPossible(CTesseDoc* document) { return SelectingArrow(document) != nullptr; }

// A new record means each opening starts from no alignment, not from earlier choices. The result
// doesn't tell whether the user confirmed; the choices arrive later in DialogAlignEnd.
MessageT DialogAlignBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  TAlign record;
  DialogAlignRun(&record, document);
  return msg_OK;
}

void DialogAlignRun(TAlign* record, CTesseDoc* document) {
  if (auto* dialog = OpenDocumentDialog<CDAlign>(kAlignLayout, document)) {
    dialog->SetDData(*record, document);
    dialog->Refresh();
  }
}

void DialogAlignEnd(CTesseDoc* document, void* param) {
  // The selection is tested again here, and without one the function leaves before it reads
  // `param`.
  CFrameTool* arrow = SelectingArrow(document);
  if (!arrow) return;
  const auto& record = *static_cast<const TAlign*>(param);
  // The tool records the alignment's undo (a move) and republishes the frames' status.
  arrow->AlignmentFrame(record.horizontal, record.vertical, record.toFirst);
  document->UpdateInvalidFrame(0, 0, 0);
}
