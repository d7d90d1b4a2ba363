// The arrow tool's Edit menu, the alignment of frames to each other, the deletion of a single
// frame that can be undone, its one level of undo, and the dragging of guides.
#include <algorithm>

#include "document/CClipboard.h"
#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CTesseDoc.h"
#include "foundation/InputMenus.h"
#include "frames/CFGroup.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "framework/Commander.h"
#include "tools/CFrameTool.h"

namespace {

constexpr SInt16 kGuideGrip = 3;        // points
constexpr UInt32 kGuideHoldTicks = 30;  // a still press this long takes a guide
constexpr SInt16 kAxisHorizontal = 1;

// The frame's directory place, set to `place`; the old one.
UInt8 SetDirectoryPlace(CFrames& frames, UInt16 number, UInt8 place) {
  TFrameAtr entry;
  if (frames.GetFrameAtr(number, entry) < 0) return 0;
  const UInt8 old = entry.place;
  entry.place = place;
  frames.SetFrameAtr(number, entry);
  return old;
}

}  // namespace

// --- Edit menu ---

bool CFrameTool::GetEditMenuStatus(CommandT command) {
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Clear: return !itsFrames.empty();
    case cmd_Paste: return GetClipboard() && GetClipboard()->IsClipbord(0);
    case cmd_SelectAll: return Page().GetFrameCount() > 0;
    default: return false;
  }
}

void CFrameTool::DoEditMenu(CommandT command) {
  if (!GetEditMenuStatus(command)) return;
  CClipboard* clipboard = GetClipboard();
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
      if (clipboard) clipboard->CopyFrame(itsFrames.data(), short(itsFrames.size()), itsDoc);
      if (command == cmd_Cut) DeleteSelectedFrames();
      return;
    case cmd_Paste: clipboard->PasteData(itsDoc); return;
    case cmd_Clear: DeleteSelectedFrames(); return;
    case cmd_SelectAll: SelectAll(); return;
    default: return;
  }
}

void CFrameTool::SelectAll() {
  Unselect(1);
  const SInt16 count = std::min(Page().GetFrameCount(), kSelectionCapacity);
  for (SInt16 i = 0; i < count; ++i) SetSelected(Page().GetFrame(i), 0);
  Select();
  ChangeStatusTool1();
}

// --- Alignment ---

void CFrameTool::AlignmentFrame(SInt16 horizontal, SInt16 vertical, UInt8 toFirst) {
  MakeUndo(kUndoMove);
  if (itsFrames.empty()) return;
  // Every frame takes its undo copy now, a locked one that will not move included.
  Invalid(1, 1);
  DrawSelected(0);
  SInt16 referenceH, referenceV;
  if (toFirst) {
    referenceH = referenceV = GetFirstSelectedFrame();
  } else {
    FingLeftTopMostFrame(referenceH, referenceV);
  }
  const UInt16 numberH = itsFrames[size_t(referenceH)]->GetFrameNumber();
  const UInt16 numberV = itsFrames[size_t(referenceV)]->GetFrameNumber();
  for (SInt16 i = 0; i < GetSelectedCount(); ++i) {
    MoveAligmentFrame(referenceH, i, kAxisHorizontal, horizontal);
    MoveAligmentFrame(referenceV, i, kAxisHorizontal + 1, vertical);
    itsFrames[size_t(i)]->SetAlignAttr(numberH, numberV, horizontal, vertical);
  }
  for (CFUndef* selected : itsGroups)
    if (auto* group = dynamic_cast<CFGroup*>(selected)) group->MakeGroupRI();
  for (CFUndef* frame : itsFrames) frame->InvalidText(1);
  MakeGroupRI();
  Invalid(1, 1);
  DrawSelected(0);
  ChangeStatusTool1();
}

void CFrameTool::GetRectFrame(CFUndef* frame, Rect& rect) {
  CFUndef* group = Page().GetGroupFrame(frame->GetGroup(-1));
  const bool asGroup =
      group && std::find(itsGroups.begin(), itsGroups.end(), group) != itsGroups.end();
  (asGroup ? group : frame)->GetRect(&rect, 0, 0);
}

void CFrameTool::FingLeftTopMostFrame(SInt16& horizontal, SInt16& vertical) {
  horizontal = vertical = 0;
  if (itsFrames.empty()) return;
  Rect first;
  GetRectFrame(itsFrames.front(), first);
  SInt16 left = first.left, top = first.top;
  for (SInt16 i = 1; i < GetSelectedCount(); ++i) {
    Rect r;
    GetRectFrame(itsFrames[size_t(i)], r);
    // Only a strictly smaller edge wins, so ties keep the earlier frame.
    if (r.left < left) {
      left = r.left;
      horizontal = i;
    }
    if (r.top < top) {
      top = r.top;
      vertical = i;
    }
  }
}

void CFrameTool::MoveAligmentFrame(SInt16 reference, SInt16 index, SInt16 axis, SInt16 code) {
  CFUndef* frame = GetSelectedFrame(index);
  CFUndef* to = GetSelectedFrame(reference);
  if (!frame || !to || code < 1 || code > 3) return;
  Rect ref, own;
  GetRectFrame(to, ref);
  GetRectFrame(frame, own);
  const bool h = axis == kAxisHorizontal;
  const SInt32 refFirst = h ? ref.left : ref.top, refSecond = h ? ref.right : ref.bottom;
  const SInt32 ownFirst = h ? own.left : own.top, ownSecond = h ? own.right : own.bottom;
  SInt32 offset = 0;
  switch (code) {
    case 1: offset = refFirst - ownFirst; break;
    case 2: offset = (refFirst + refSecond) / 2 - (ownFirst + ownSecond) / 2; break;
    default: offset = refSecond - ownSecond; break;
  }
  Point move = h ? Point{0, SInt16(offset)} : Point{SInt16(offset), 0};
  frame->Move(move, 0, 0);
  // Its place on the screen follows, or the view draws it where it was.
  frame->ScaleFRI(1);
}

SInt16 CFrameTool::GetFirstSelectedFrame() {
  auto at = std::find(itsFrames.begin(), itsFrames.end(), itsAnchor);
  if (at != itsFrames.end()) return SInt16(at - itsFrames.begin());
  return SInt16(std::max<SInt32>(SInt32(itsFrames.size()) - 1, 0));
}

// --- Deleting one frame ---

void CFrameTool::DeleteOneFrame(CFUndef* frame) {
  MakeUndo(kUndoDelete);
  Unselect(1);
  ParkDeletedFrame(frame);
  Invalid(1, 1);
}

// Off the display list and out of its chain, kept in memory with place 3 for undo.
void CFrameTool::ParkDeletedFrame(CFUndef* frame) {
  CFrames& frames = *itsDoc->GetFrames();
  const UInt16 number = frame->GetFrameNumber();
  Page().DeleteFrame(frame);
  if (FrameKindHas(frame->GetFrameType(), kTraitTextBox) && frames.TestLinkTextOtherFrame(number)) {
    frames.CorrectLinkTextDeleteFrame(number);
    frames.SetTextNumber(number, 0);
  }
  frames.LockFrame(frame, 1);
  SetDirectoryPlace(frames, number, kPlaceDeleted);
}

// --- Undo ---

bool CFrameTool::MakeUndo(SInt16 kind) {
  if (itsFrames.empty()) {
    itsDoc->Notify(nullptr);
    return false;
  }
  ClearUndo();
  itsUndoKind = kind;
  if (kind == kUndoDelete) {
    CFUndef* frame = itsFrames.front();
    TFrameAtr entry;
    itsDoc->GetFrames()->GetFrameAtr(frame->GetFrameNumber(), entry);
    itsDeletion =
        Deletion{frame->GetFrameNumber(), FrameIndex(frame), frame->GetFrameType(), entry.place,
                 entry.previous,          entry.next};
    itsUndoFrames.assign(1, itsDeletion.frame);
  } else {
    for (CFUndef* frame : itsFrames) itsUndoFrames.push_back(frame->GetFrameNumber());
  }
  itsDoc->Notify(this);
  Commander::SetUpdateCommandStatus(true);
  return true;
}

void CFrameTool::MakeCreationUndo(const std::vector<UInt16>& frames) {
  MakeFramesUndo(kUndoCreate, frames);
}

void CFrameTool::MakeOrderUndo(const std::vector<UInt16>& order) {
  MakeFramesUndo(kUndoOrder, order);
}

void CFrameTool::MakeFramesUndo(SInt16 kind, const std::vector<UInt16>& frames) {
  ClearUndo();
  if (frames.empty()) {
    itsDoc->Notify(nullptr);
    return;
  }
  itsUndoKind = kind;
  itsUndoFrames = frames;
  itsDoc->Notify(this);
  Commander::SetUpdateCommandStatus(true);
}

void CFrameTool::SwapOrder() {
  std::vector<UInt16> now = Page().GetFrameOrder();
  Page().SetFrameOrder(itsUndoFrames);
  itsUndoFrames = std::move(now);
  Page().SetRedrawAllFrame(1);
  Invalid(1, 1);
  itsRedo = itsRedo ? 0 : 1;
}

// The made frames and their fresh group frames leave the page; no Redo.
void CFrameTool::UndoReplication() {
  const std::vector<UInt16> numbers = itsUndoFrames;
  Unselect(1);
  Page().ClearInvalidFrame();
  for (UInt16 number : numbers) {
    CFUndef* frame = Page().GetCFUndef(number);
    if (!frame) frame = Page().GetGroupFrame(number);
    if (!frame) continue;
    frame->Invalid(1, 0);
    Page().InvalidFrame(4);
    itsDoc->DeleteFrame(frame);
  }
  itsDoc->Notify(nullptr);
  Invalid(1, 1);
  ChangeStatusTool1();
}

void CFrameTool::DoUndo() {
  if (itsUndoFrames.empty()) return;
  if (itsUndoKind == kUndoCreate) return UndoReplication();
  if (itsUndoKind == kUndoOrder) return SwapOrder();
  if (itsUndoKind == kUndoDelete) {
    CFUndef* frame = itsDoc->GetFrames()->GetCFUndef(itsDeletion.frame);
    if (!frame) return;
    itsRedo ? RedoDeletion(frame) : UndoDeletion(frame);
    Invalid(1, 1);
  } else {
    DrawSelected(0);
    for (UInt16 number : itsUndoFrames) {
      const SInt16 place = Page().FindFrame(number);
      if (place >= 0) Page().GetFrame(place)->Undo();
    }
    Page().UpdateAllGroupFrame();
    Invalid(1, 1);
    // The handles go back where the frames now are, so that hiding them later hides them.
    DrawSelected(0);
  }
  itsRedo = itsRedo ? 0 : 1;
  // An undone font or size shows in the format bar as well.
  PublishStatus();
}

void CFrameTool::UndoDeletion(CFUndef* frame) {
  CFrames& frames = *itsDoc->GetFrames();
  const UInt16 number = itsDeletion.frame;
  Unselect(1);
  frames.LockFrame(frame, 0);
  Page().InsertFrame(frame, itsDeletion.index);
  if (itsDeletion.previous) {
    frames.CorrectLinkTextInsertFrame1(itsDeletion.previous, number);
  } else if (itsDeletion.next) {
    frames.CorrectLinkTextAttachFrame(number, itsDeletion.next);
  }
  SetDirectoryPlace(frames, number, itsDeletion.place);
  frame->ScaleFRI(1);
  Page().UpdateContactedFrameAll(frame, 1, 0);
  SetSelected(frame, 1);
}

void CFrameTool::RedoDeletion(CFUndef* frame) {
  Unselect(1);
  Page().ClearInvalidFrame();
  frame->Invalid(1, 0);
  Page().InvalidFrame(4);
  ParkDeletedFrame(frame);
}

void CFrameTool::ClearUndo() {
  // A deletion in effect becomes final.
  if (itsUndoKind == kUndoDelete && !itsRedo && !itsUndoFrames.empty()) {
    CFrames& frames = *itsDoc->GetFrames();
    if (CFUndef* frame = frames.GetCFUndef(itsDeletion.frame)) {
      frames.LockFrame(frame, 0);
      frames.DeleteFrame(frame);
    }
  }
  itsDeletion = Deletion{};
  CUndefTool::ClearUndo();
}

// --- Guides ---

bool CFrameTool::DragGuide(const EventRecord& event) {
  Point work;
  SInt16 slot = 0, index = 0;
  if (!itsDoc->GlobalToWorkPoint(event.where, work) ||
      !Page().FindGuideLine(work, slot, index, 0, kGuideGrip) || !MouseDelay(kGuideHoldTicks))
    return false;
  Page().TaskGuideLine(event);
  return true;
}
