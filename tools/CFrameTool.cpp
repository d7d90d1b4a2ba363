/*
 * Keeps the selection of frames and groups and applies hit tests, grouping and moves to all of it.
 * itsFrames and itsGroups stay in page order, and SetSelected brings in a frame's whole group with
 * it. Deactivate turns the selection into frame numbers in itsSaved, which the next tool can look
 * up, and Activate rebuilds a selection from what the previous tool left. For a move, FRI2MoveRI
 * prepares the rectangles and itsBounds, CorrectMove limits the offset, Move applies it and
 * MoveRI2FRI carries the result back.
 */
#include "tools/CFrameTool.h"

#include <algorithm>

#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CTesseDoc.h"
#include "document/DocumentPalettes.h"
#include "foundation/RectUtils.h"
#include "foundation/StyledRects.h"
#include "frames/CFGroup.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/QuickDraw.h"

namespace {

constexpr SInt16 kTextPaneList = 131;  // 'SHOW' list of the text format bar's panes

bool IsLocked(CFUndef* frame) {
  FrameInfo info;
  frame->GetFrameInfo(info);
  return info.locked != 0;
}

// Inserts `item` keeping `list` ordered by `index`; the place it took, or -1 when full.
template <typename IndexOf>
SInt16 InsertOrdered(std::vector<CFUndef*>& list, CFUndef* item, IndexOf index) {
  if (list.size() >= size_t(CFrameTool::kSelectionCapacity)) return -1;
  const SInt16 own = index(item);
  // The item goes before the first entry with a higher index: 6 put into 2, 5, 9 lands at place 2.
  auto at = std::find_if(list.begin(), list.end(), [&](CFUndef* f) { return index(f) > own; });
  return SInt16(list.insert(at, item) - list.begin());
}

}  // namespace

CCurrPage& CFrameTool::Page() const { return *itsDoc->GetCurrPage(); }

SInt16 CFrameTool::FrameIndex(CFUndef* frame) const { return Page().GetIndexFrame(frame); }

SInt16 CFrameTool::GroupIndex(CFUndef* group) const { return Page().GetIndexGroupFrame(group); }

// Gives the kind the selected frames share, or 0 when nothing is selected or the kinds differ.
SInt16 CFrameTool::GetFrameType() {
  if (itsFrames.empty()) return 0;
  const SInt16 kind = itsFrames.front()->GetFrameType();
  for (CFUndef* frame : itsFrames)
    if (frame->GetFrameType() != kind) return 0;
  return kind;
}

CFUndef* CFrameTool::GetSelectedFrame(SInt16 index) {
  return index >= 0 && size_t(index) < itsFrames.size() ? itsFrames[size_t(index)] : nullptr;
}

CFUndef* CFrameTool::GetSelectedGroup(SInt16 index) const {
  return index >= 0 && size_t(index) < itsGroups.size() ? itsGroups[size_t(index)] : nullptr;
}

CFUndef* CFrameTool::GetSelectedGroupFrame() {
  return itsGroups.size() == 1 ? itsGroups.front() : nullptr;
}

// The number is looked up on the current page at each call, so no pointer is kept that a deletion
// could leave dangling.
CFUndef* CFrameTool::GetSavedFrame(SInt16 index) const {
  return index >= 0 && size_t(index) < itsSaved.size() ? Page().GetCFUndef(itsSaved[size_t(index)])
                                                       : nullptr;
}

bool CFrameTool::IsSelectedFrame(CFUndef* frame) const {
  return std::find(itsFrames.begin(), itsFrames.end(), frame) != itsFrames.end();
}

void CFrameTool::PublishStatus() {
  ChangeStatusTool1();
  ChangeStatusTool2();
}

// --- Activation ---

void CFrameTool::Activate(DocumentTool* previous, SInt32 parameter) {
  CUndefTool::Activate(previous, parameter);
  // The entries kept since the last deactivation are no longer marked, and may be gone.
  itsFrames.clear();
  itsGroups.clear();
  itsSaved.clear();
  itsAnchor = nullptr;
  auto* before = dynamic_cast<CUndefTool*>(previous);
  if (!before) return;
  const SInt16 type = before->GetToolType();
  if ((type >= 1 && type <= 11) || (type >= 15 && type <= 19)) {
    const UInt16 number = before->GetRememberedFrame();
    if (number == 0) return;
    SetSelected(Page().GetCFUndef(number), 1);
    Select();
  } else if (type == kRotateTool) {
    auto* rotate = static_cast<CFrameTool*>(before);
    // Toggle is 0 because the first saved member of a group already selects the whole group; with
    // 1, the next member would deselect it again.
    for (SInt16 i = 0; i < rotate->GetSavedCount(); ++i)
      SetSelected(rotate->GetSavedFrame(i), 0);
    Select();
  }
}

void CFrameTool::Deactivate() {
  // No pointer outlives the deactivation: the next tool may delete and free these frames.
  itsSaved.clear();
  // The numbers must be taken before Unselect empties itsFrames. The curve tool reads them when it
  // is activated next.
  for (CFUndef* frame : itsFrames) itsSaved.push_back(frame->GetFrameNumber());
  itsAnchor = nullptr;
  Unselect(1);
  if (DocumentPalettes* palettes = GetDocumentPalettes()) palettes->EnableDIsable(kTextPaneList, 0);
}

void CFrameTool::DeactivatePage() {
  Deactivate();
  // Saved numbers are looked up on whichever page is current, so those of the page being left must
  // not stay.
  itsSaved.clear();
  // Records of creating, deleting or reordering do not go through KeepUndoFrames.
  const bool keptOffPage =
      itsUndoKind == kUndoCreate || itsUndoKind == kUndoDelete || itsUndoKind == kUndoOrder;
  if (HasUndoRecord() && !keptOffPage) KeepUndoFrames();
}

void CFrameTool::ActivatePage() {
  if (!ReleaseUndoFrames()) itsDoc->Notify(nullptr);
}

// --- Selecting ---

void CFrameTool::ClearSelection() {
  for (CFUndef* frame : itsFrames) frame->SetSelected(0);
  for (CFUndef* group : itsGroups) group->SetSelected(0);
  itsFrames.clear();
  itsGroups.clear();
}

void CFrameTool::Unselect(UInt8 redraw) {
  if (redraw && !itsFrames.empty()) {
    // Drawing has to come before ClearSelection, since it walks the lists that call empties.
    DrawSelected(0);
    for (CFUndef* frame : itsFrames) frame->DrawActive(0, 1, 1);
  }
  ClearSelection();
}

void CFrameTool::Select() {
  if (itsFrames.empty()) return;
  FocusDraw();
  for (CFUndef* frame : itsFrames) frame->DrawActive(1, 1, 1);
  for (CFUndef* group : itsGroups) group->DrawActive(1, 1, 1);
  DrawSelected(0);
}

void CFrameTool::DrawSelected(UInt8) {
  if (itsFrames.empty()) return;
  FocusDraw();
  for (CFUndef* frame : itsFrames) frame->Select(0);
  for (CFUndef* group : itsGroups) group->Select(0);
}

void CFrameTool::SetSelected(CFUndef* frame, UInt8 toggle) {
  if (!frame) return;
  // A result of 0 means the frame is in no group. Otherwise the group frame and each member on the
  // page get the same toggle, so clicking one member selects or drops them all.
  const SInt32 group = frame->GetGroup(-1);
  if (group == 0) {
    SetSelected1Frame(frame, toggle);
    return;
  }
  SetSelected1GroupFrame(Page().GetGroupFrame(group), toggle);
  for (SInt16 i = 0; i < Page().GetFrameCount(); ++i) {
    CFUndef* member = Page().GetFrame(i);
    if (member->GetGroup(-1) == group) SetSelected1Frame(member, toggle);
  }
}

// With toggle 1 a selected frame is dropped and an unselected one added; with 0 the call can only
// add, and leaves the status bar alone. A frame that finds the list full stays unmarked, so the
// mark and the list agree.
void CFrameTool::SetSelected1Frame(CFUndef* frame, UInt8 toggle) {
  if (!frame) return;
  auto at = std::find(itsFrames.begin(), itsFrames.end(), frame);
  if (at != itsFrames.end()) {
    if (!toggle) return;
    frame->SetSelected(0);
    itsFrames.erase(at);
    PublishStatus();
    return;
  }
  const SInt16 place = InsertOrdered(itsFrames, frame, [this](CFUndef* f) { return FrameIndex(f); });
  if (place < 0) return;
  frame->SetSelected(1);
  itsReference = place;
  // The first frame of a selection becomes the anchor, and later additions do not replace it.
  if (itsFrames.size() == 1) itsAnchor = frame;
  if (toggle) PublishStatus();
}

// Follows the same toggle rule as SetSelected1Frame, but leaves the anchor, the reference and the
// status bar alone.
void CFrameTool::SetSelected1GroupFrame(CFUndef* group, UInt8 toggle) {
  if (!group) return;
  auto at = std::find(itsGroups.begin(), itsGroups.end(), group);
  if (at != itsGroups.end()) {
    if (!toggle) return;
    group->SetSelected(0);
    itsGroups.erase(at);
    return;
  }
  if (InsertOrdered(itsGroups, group, [this](CFUndef* g) { return GroupIndex(g); }) < 0) return;
  group->SetSelected(1);
}

// --- Hit tests ---

CFUndef* CFrameTool::InsideResizeRect(Point point, SInt16& handle) {
  for (CFUndef* frame : itsFrames) {
    handle = frame->PtinResizeRect(point);
    if (handle != 0) return frame;
  }
  handle = 0;
  return nullptr;
}

CFUndef* CFrameTool::InsideSelectedFrame(Point point) {
  for (CFUndef* frame : itsFrames)
    if (frame->PtInFrame(point)) return frame;
  return nullptr;
}

CFUndef* CFrameTool::InsideAdditionFrame(Point point) {
  CFUndef* found = Page().InsideFrame(point, 0);
  // Each hit that is already selected is passed over by searching on from it: with 10 frames and a
  // hit at index 7, the next search is given 3. The loop ends at an unselected frame or at none.
  while (found && IsSelectedFrame(found))
    found = Page().InsideFrame(point, SInt16(Page().GetFrameCount() - FrameIndex(found)));
  return found;
}

// With forRotation set, a frame whose IsRotated gives false counts as locked too, and one such
// frame is enough for the whole selection.
bool CFrameTool::IsHasLokedFrame(UInt8 forRotation) {
  for (CFUndef* frame : itsFrames)
    if (IsLocked(frame) || (forRotation && !frame->IsRotated())) return true;
  return false;
}

void CFrameTool::MakeGroupRI() {
  Rect bounds{0, 0, 0, 0};
  for (size_t i = 0; i < itsFrames.size(); ++i) {
    Rect r;
    itsFrames[i]->GetRect(&r, 0, 0);
    if (i == 0) {
      // Starting from the first frame's rectangle keeps the zero rectangle out of the union. With
      // nothing selected, the bounds stay zero.
      bounds = r;
    } else {
      MakeMaxRect(&bounds, &r, &bounds);
    }
  }
  RectAlfa2RI(bounds, 0.0, itsBounds);
  itsBounds.penWidth = 1;
  itsBounds.lineStyle = 1;
}

// --- Groups ---

bool CFrameTool::IsMakeGroup() {
  if (itsFrames.size() < 2) return false;
  // With no group or several selected, grouping always makes something new. With just one, some
  // frame must lie outside it: frames in groups 7, 7 and 0 can be grouped, 7, 7 and 7 cannot.
  if (itsGroups.size() != 1) return true;
  const SInt32 only = itsGroups.front()->GetFrameNumber();
  return std::any_of(itsFrames.begin(), itsFrames.end(),
                     [only](CFUndef* f) { return f->GetGroup(-1) != only; });
}

// The frames must all belong to the one selected group, so this and IsMakeGroup are never both
// true.
bool CFrameTool::IsMakeUnGroup() {
  if (itsFrames.size() < 2 || itsGroups.size() != 1) return false;
  const SInt32 only = itsGroups.front()->GetFrameNumber();
  return std::all_of(itsFrames.begin(), itsFrames.end(),
                     [only](CFUndef* f) { return f->GetGroup(-1) == only; });
}

void CFrameTool::SetGroup(UInt16 group) {
  for (CFUndef* frame : itsFrames) frame->SetGroup(group);
  // The groups selected until now lose their mark, but the frames stay selected.
  for (CFUndef* selected : itsGroups) selected->SetSelected(0);
  itsGroups.clear();
}

void CFrameTool::UnGroup() {
  // All frames leave their group before any outer group is looked up, so that GetGroup(-1) below
  // gives the group that remains around each.
  for (CFUndef* frame : itsFrames) frame->UnGroup();
  for (CFUndef* selected : itsGroups) selected->SetSelected(0);
  itsGroups.clear();
  for (CFUndef* frame : itsFrames) {
    CFUndef* outer = Page().GetGroupFrame(frame->GetGroup(-1));
    if (!outer) continue;
    if (auto* group = dynamic_cast<CFGroup*>(outer)) group->MakeGroupRI();
    // Several frames can share the same outer group; toggle 0 keeps the second from deselecting
    // it.
    SetSelected1GroupFrame(outer, 0);
  }
}

// Gives the selected frames group frames of their own. It collects each group number they carry,
// at every nesting level and once only, makes a new group for each, then renumbers the frames.
// Groups 7 and 9 replaced by 12 and 13 turn a frame in both into one in 12 and 13, so the nesting
// is kept.
void CFrameTool::MakeNewGroupFrame() {
  std::vector<SInt32> old;
  for (CFUndef* frame : itsFrames)
    for (SInt16 level = 0; level < frame->GetCountGroup(); ++level) {
      const SInt32 group = frame->GetGroup(level);
      if (std::find(old.begin(), old.end(), group) == old.end()) old.push_back(group);
    }
  std::vector<SInt32> replacement;
  for (size_t i = 0; i < old.size(); ++i) {
    CFUndef* made = itsDoc->AddFrame(kFrameGroup);
    // An entry is added even when no group could be made, as the two lists are matched by
    // position.
    replacement.push_back(made ? made->GetFrameNumber() : 0);
    SetSelected1GroupFrame(made, 0);
  }
  for (CFUndef* frame : itsFrames)
    for (size_t i = 0; i < old.size(); ++i) frame->ChangeGroup(old[i], replacement[i]);
  // The group rectangles are worked out last, once the frames carry the new numbers.
  for (CFUndef* selected : itsGroups)
    if (auto* group = dynamic_cast<CFGroup*>(selected)) group->MakeGroupRI();
}

// --- Moving ---

void CFrameTool::DrawDotted(UInt8 simple) {
  if (simple) {
    for (CFUndef* frame : itsFrames) frame->DrawSimple();
    return;
  }
  if (itsFrames.size() <= 1) {
    if (!itsFrames.empty()) itsFrames.front()->DrawDotted();
    return;
  }
  // Several frames are shown as one outline. Scaling works on a copy, so itsBounds stays unscaled
  // for the next step.
  RectInfo outline = itsBounds;
  SInt16 numerator, denominator;
  GetScale(&numerator, &denominator);
  RI2ScaleRI(outline, numerator, denominator);
  PenNormal();
  // In this mode a second drawing at the same place erases the first, so calls have to come in
  // pairs with itsBounds unchanged between them.
  PenMode(patXor);
  FrameRI(outline);
  PenNormal();
}

void CFrameTool::SetDraw(UInt8 drawn) {
  for (CFUndef* frame : itsFrames) frame->SetDraw(drawn);
  for (CFUndef* group : itsGroups) group->SetDraw(drawn);
}

void CFrameTool::CorrectMove(Point& offset, UInt8 which, UInt8 ignoreLock) {
  Rect limits;
  itsDoc->GetPanoramaBound(&limits);
  // The same offset passes through each frame in turn, so a limit set by one carries on to the
  // next and the whole selection ends up with one common offset.
  for (CFUndef* frame : itsFrames) frame->CorrectMove(offset, limits, which, ignoreLock);
}

void CFrameTool::Move(Point& offset, UInt8 mode, UInt8 ignoreLock) {
  for (CFUndef* frame : itsFrames) {
    frame->Move(offset, mode, ignoreLock);
    frame->ResetAlignAttr();
  }
  for (CFUndef* group : itsGroups) group->Move(offset, mode, ignoreLock);
  // The group outline moves along without being rebuilt: an origin h of 100 and an offset h of -20
  // give 80.
  itsBounds.origin.h = SInt16(itsBounds.origin.h + offset.h);
  itsBounds.origin.v = SInt16(itsBounds.origin.v + offset.v);
}

void CFrameTool::ScaleFRI(UInt8 withClip) {
  for (CFUndef* frame : itsFrames) frame->ScaleFRI(withClip);
  for (CFUndef* group : itsGroups) group->ScaleFRI(withClip);
}

void CFrameTool::FRI2MoveRI(UInt8 mark) {
  MakeGroupRI();
  for (CFUndef* frame : itsFrames) frame->FRI2MoveRI(mark);
  for (CFUndef* group : itsGroups) group->FRI2MoveRI(mark);
}

void CFrameTool::MoveRI2FRI(UInt8 mark) {
  for (CFUndef* frame : itsFrames) frame->MoveRI2FRI(mark);
  for (CFUndef* group : itsGroups) group->MoveRI2FRI(mark);
  // The outline is rebuilt after the frames have taken their moved rectangles; built earlier, it
  // would show the old position.
  MakeGroupRI();
}

void CFrameTool::SetPenMode(UInt8 xorMode) {
  for (CFUndef* frame : itsFrames) frame->SetPenMode(xorMode);
}

void CFrameTool::Invalid(UInt8 mark, UInt8 text) {
  for (CFUndef* frame : itsFrames) {
    frame->Invalid(mark, 0);
    frame->InvalidText(text);
  }
  // One update after the loop serves all the frames marked in it.
  itsDoc->UpdateInvalidFrame(0, 0, 0);
}
