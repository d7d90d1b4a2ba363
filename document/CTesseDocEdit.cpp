// The document's frame editing: frames added and deleted on the page being edited, dropped
// from a palette, stacked, grouped and duplicated through the arrow tool's selection.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/FieldCatalogue.h"
#include "database/MusicFields.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "frames/CFField.h"
#include "frames/CFGroup.h"
#include "frames/FrameKinds.h"

namespace {

// A frame kind with no size of its own is dropped as an 80 by 50 box in view pixels. UnscaleRect
// later turns the box into page units, so its size on the page follows the zoom in force at the
// drop.
constexpr SInt16 kEditDropWidth = 80;  // pixels of the page view
constexpr SInt16 kEditDropHeight = 50;
constexpr SInt16 kEditMemoSide = 128;  // points
constexpr UInt8 kEditAllSides = 255;
constexpr UInt8 kEditPagePin = 8;

}  // namespace

// True means the page can still take a frame: AddFrame gives up when this is false.
bool CTesseDoc::IsLimitFrame() { return itsCurrPage->IsLimitFrame() != 0; }

// Group frames are held by the page apart from the others, so both the room check and the add call
// are picked by kind. Null comes back when the page is full, when the store makes no frame or when
// the page does not take it; the document is marked modified only on success.
CFUndef* CTesseDoc::AddFrame(SInt16 kind) {
  const bool group = FrameKindHas(kind, kTraitGroup);
  if (group ? !itsCurrPage->IsLimitGroupFrame() : !IsLimitFrame()) return nullptr;
  CFUndef* frame = itsFrames->NewFrame(kind, 1);
  if (!frame) return nullptr;
  const short added = group ? itsCurrPage->AddGroupFrame(frame) : itsCurrPage->AddFrame(frame);
  if (!added) {
    // The store has already made the frame. Without this it would stay there with no page holding
    // it.
    itsFrames->DeleteFrame(frame);
    return nullptr;
  }
  SetModified(true);
  return frame;
}

// The page lets go of the frame before the store deletes it, because the page call still needs the
// live frame. A null frame gives 0 and leaves the document's modified state alone.
short CTesseDoc::DeleteFrame(CFUndef* frame) {
  if (!frame) return 0;
  if (FrameKindHas(frame->GetFrameType(), kTraitGroup)) {
    itsCurrPage->DeleteGroupFrame(frame);
  } else {
    itsCurrPage->DeleteFrame(frame);
  }
  const short result = itsFrames->DeleteFrame(frame);
  SetModified(true);
  return result;
}

// When item is given, item[0] is a menu item number, and for merge fields item[1] picks which of
// two lookups turns it into a field ID. A null item leaves the field ID as the new frame has it.
// The rectangle is built in view coordinates and converted once, near the end.
CFUndef* CTesseDoc::PlaceFrameInDoc(SInt16 kind, Point where, const SInt16* item) {
  CFUndef* frame = AddFrame(kind);
  if (!frame) return nullptr;
  if (itsView) {
    // The drop point becomes relative to the image's origin. The difference is clamped because it
    // can leave the 16-bit range of a Point: 20000 - (-15000) is 35000 and becomes 32767.
    const SPoint32 origin = itsView->GetImageOriginInPort();
    where = Point{SInt16(std::clamp<SInt32>(where.v - origin.v, -32768, 32767)),
                  SInt16(std::clamp<SInt32>(where.h - origin.h, -32768, 32767))};
  }
  Rect r{where.v, where.h, SInt16(where.v + kEditDropHeight), SInt16(where.h + kEditDropWidth)};
  if (FrameKindHas(kind, kTraitMergeField)) {
    // A dropped merge field shows its field as text.
    if (auto* field = dynamic_cast<CFField*>(frame)) {
      TBarInfo info = field->GetBarInfo();
      info.symbology = 1;
      field->SetBarCodeInfo(&info);
    }
    frame->SetBarFlag(0);
    if (item) {
      const SInt32 field =
          item[1] == 1 ? MenuItem2FieldID(item[0], 0, kViewMerge) : iMenuItem2FieldID(item[0], 0);
      frame->SetFieldID(SInt16(field));
    }
  } else if (FrameKindHas(kind, kTraitMemo)) {
    if (item) frame->SetFieldID(SInt16(order2FieldID(item[0], kViewMerge)));
    // The side is scaled up here because UnscaleRect below takes the scale out again, which leaves
    // a memo of 128 points at whatever zoom it is dropped.
    r.right = SInt16(std::trunc(r.left + ScaleNum(kEditMemoSide)));
    r.bottom = SInt16(std::trunc(r.top + ScaleNum(kEditMemoSide)));
  } else if (FrameKindHas(kind, kTraitSides)) {
    FrameInfo info;
    frame->GetFrameInfo(info);
    // A line shares the trait of kinds with sides but gets none of them; the other kinds start
    // with the full mask.
    info.geometry.sides = FrameKindHas(kind, kTraitLine) ? 0 : kEditAllSides;
    frame->SetFrameInfo(info);
  }
  UnscaleRect(&r);
  // The rectangle must be in page units by now; ScaleFRI then works from the stored one.
  frame->SetRect(&r);
  frame->ScaleFRI(1);
  frame->Invalid(0, 0);
  // A text box and a playlist frame both get a story: the playlist's lines fill its own.
  if (FrameKindHas(kind, kTraitChainedText)) {
    // The story needs the frame's final rectangle, so it is made after SetRect. Its data is loaded
    // before the frame's text is set up.
    const UInt16 text = itsFrames->SetNewText(frame, 1);
    itsTexts->LoadData(text, kEditPagePin);
    itsFrames->FrameSuperTMain(frame->GetFrameNumber(), 1);
  }
  InvalidPage();
  itsCurrPage->SetRedrawAllFrame(1);
  return frame;
}

// --- Stacking ---

// Undoable as the order before, when the order changed.
void CTesseDoc::EndArrange(DocumentTool& arrow, const std::vector<UInt16>& before) {
  // GetSelectedFrame gives null past the last selected frame, which ends this loop and the others
  // like it.
  for (SInt16 i = 0; arrow.GetSelectedFrame(i); ++i)
    itsCurrPage->UpdateContactedFrameAll(arrow.GetSelectedFrame(i), 1, 0);
  UpdateInvalidFrame(1, 1, 0);
  Notify(nullptr);
  if (itsCurrPage->GetFrameOrder() != before) arrow.MakeOrderUndo(before);
}

// The order is copied before the first move, as EndArrange compares against it. With lastFirst,
// three selected frames are taken as 2, 1, 0 while j still runs 0, 1, 2, so move is told how many
// were moved before this one.
void CTesseDoc::ArrangeSelection(bool lastFirst, void (CCurrPage::*move)(CFUndef*, SInt16)) {
  DocumentTool* arrow = GetCurrentTool();
  if (itsCurrTool != kArrowTool || !arrow) return;
  const std::vector<UInt16> before = itsCurrPage->GetFrameOrder();
  itsCurrPage->ClearInvalidFrame();
  const SInt16 count = arrow->GetSelectedCount();
  for (SInt16 j = 0; j < count; ++j) {
    CFUndef* frame = arrow->GetSelectedFrame(lastFirst ? SInt16(count - 1 - j) : j);
    ((*itsCurrPage).*move)(frame, j);
    frame->Invalid(1, 0);
  }
  EndArrange(*arrow, before);
}

void CTesseDoc::BringToFront() { ArrangeSelection(true, &CCurrPage::FrameToFront); }

void CTesseDoc::ShuffleForward() { ArrangeSelection(true, &CCurrPage::FrameShuffleForward); }

void CTesseDoc::SendToBack() { ArrangeSelection(false, &CCurrPage::FrameToBack); }

// Lowest first, so that each selected frame passes the unselected one below it and the
// selected frames at the bottom stay in their order.
void CTesseDoc::ShuffleBackward() {
  DocumentTool* arrow = GetCurrentTool();
  if (itsCurrTool != kArrowTool || !arrow) return;
  const std::vector<UInt16> before = itsCurrPage->GetFrameOrder();
  std::vector<CFUndef*> selected;
  for (SInt16 i = 0; arrow->GetSelectedFrame(i); ++i)
    selected.push_back(arrow->GetSelectedFrame(i));
  // The selection may be in another order than the stack, so the frames are sorted by their place
  // on the page. The k passed below then counts the selected frames already handled beneath this
  // one.
  std::sort(selected.begin(), selected.end(), [&](CFUndef* a, CFUndef* b) {
    return itsCurrPage->GetIndexFrame(a) < itsCurrPage->GetIndexFrame(b);
  });
  itsCurrPage->ClearInvalidFrame();
  for (size_t k = 0; k < selected.size(); ++k) {
    itsCurrPage->FrameShuffleBackward(selected[k], SInt16(k));
    selected[k]->Invalid(1, 0);
  }
  EndArrange(*arrow, before);
}

// --- Groups ---

void CTesseDoc::Group() {
  DocumentTool* arrow = GetTool(kArrowTool);
  if (!arrow || !arrow->IsMakeGroup() || !itsCurrPage->IsLimitGroupFrame()) return;
  CFUndef* group = AddFrame(kFrameGroup);
  if (group) {
    // The marks are hidden, not the selection given up: the selected frames join the group.
    arrow->DrawSelected(1);
    // The members take the group's number first; then the group itself becomes the selection and
    // works out its bounds.
    arrow->SetGroup(group->GetFrameNumber());
    arrow->SetSelected1GroupFrame(group, 0);
    if (auto* made = dynamic_cast<CFGroup*>(group)) made->MakeGroupRI();
    arrow->DrawSelected(1);
    SetModified(true);
  }
  Notify(nullptr);
}

void CTesseDoc::UnGroup() {
  DocumentTool* arrow = GetTool(kArrowTool);
  if (!arrow || !arrow->IsMakeUnGroup()) return;
  // The group is fetched before the tool dissolves it, since the selection may no longer lead to
  // it afterwards. DeleteFrame then removes the emptied group and marks the document modified.
  CFUndef* group = arrow->GetSelectedGroupFrame();
  arrow->DrawSelected(1);
  arrow->UnGroup();
  DeleteFrame(group);
  arrow->DrawSelected(1);
  Notify(nullptr);
}

// --- Duplicating ---

void CTesseDoc::Dublicate(SInt16 h, SInt16 v, CFUndef* const* frames, SInt16 count) {
  // The frames array must not depend on the selection, which is cleared before the first copy is
  // made. When AddFrame finds no room the loop stops, and the copies made so far are still
  // selected, grouped and moved.
  DocumentTool* arrow = GetTool(kArrowTool);
  if (!arrow) return;
  arrow->ClearSelection();
  for (SInt16 i = 0; i < count; ++i) {
    CFUndef* copy = AddFrame(frames[i]->GetFrameType());
    if (!copy) break;
    frames[i]->CopyFrame(copy);
    arrow->SetSelected1Frame(copy, 0);
  }
  arrow->MakeNewGroupFrame();
  // A Point holds v before h, the reverse of this method's parameters.
  Point offset{v, h};
  arrow->CorrectMove(offset, 0, 1);
  arrow->Move(offset, 0, 1);
  arrow->ScaleFRI(1);
  Notify(nullptr);
}

void CTesseDoc::Replicate(SInt16 h, SInt16 v, SInt16 copies) {
  DocumentTool* arrow = GetTool(kArrowTool);
  if (!arrow) return;
  std::vector<CFUndef*> list;
  // The originals are listed first because Dublicate clears the selection on every pass.
  for (SInt16 i = 0; arrow->GetSelectedFrame(i); ++i) list.push_back(arrow->GetSelectedFrame(i));
  if (list.empty()) return;
  arrow->Unselect(1);
  arrow->ClearSelection();
  const std::vector<UInt16> before = PageFrameNumbers();
  // Each set is copied from the originals and not from the set before, so the offset grows with k:
  // with h 10 and three copies the sets lie 10, 20 and 30 away.
  for (SInt16 k = 1; k <= copies; ++k)
    Dublicate(SInt16(k * h), SInt16(k * v), list.data(), SInt16(list.size()));
  arrow->DrawSelected(1);
  UpdateInvalidFrame(1, 1, 0);
  // The copies and their fresh groups, for Undo.
  std::vector<UInt16> made;
  // What is new is found by number: with 3 and 5 before and 3, 5, 8 and 9 now, the undo gets 8 and
  // 9.
  for (UInt16 number : PageFrameNumbers())
    if (std::find(before.begin(), before.end(), number) == before.end()) made.push_back(number);
  arrow->MakeCreationUndo(made);
}

std::vector<UInt16> CTesseDoc::PageFrameNumbers() const {
  // The frame order does not list groups, so their numbers are added after it; without them
  // Replicate would leave new groups out of its undo.
  std::vector<UInt16> numbers = itsCurrPage->GetFrameOrder();
  for (SInt16 i = 0; i < itsCurrPage->GetGroupCount(); ++i)
    numbers.push_back(itsCurrPage->GetGroupAt(i)->GetFrameNumber());
  return numbers;
}
