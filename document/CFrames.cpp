/*
 * Keeps the directory of a document's frames, one fixed-size entry per frame, and moves the frame
 * objects between memory and the swap file through the list manager base class. Lookups make an
 * entry current in itsFA, itsCurrent and itsCurrentIndex, and the load, unload and write-back
 * steps work on that current entry, so it must be chosen first. A page load pins the frames of up
 * to two pages and sorts them into display tables. Text runs through chains of frames linked by
 * number: an entry stores where its text ends, and a moved end marks the next frame for reflow.
 * Writing streams the frame records first and the entry array after them.
 */
#include "document/CFrames.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "document/CCurrPage.h"
#include "document/CGTxtMng.h"
#include "document/CPages.h"
#include "document/CTFileMng.h"
#include "document/PageListDocument.h"
#include "foundation/Alerts.h"
#include "frames/CFPict.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "frames/MeasuringPort.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "text/CLTxtMng.h"
#include "text/LayoutPolygon.h"
#include "text/TextHost.h"

namespace {

// Two place values count as the pasteboard, and frames there stay pinned across page changes.
bool IsOnPastBoard(UInt8 place) { return place == 1 || place == kPlacePastBoard; }

// The list's data handle is really a frame pointer, so it must be released with delete, as
// DisposeTM does, and not as a memory block.
Handle AsData(CFUndef* frame) { return reinterpret_cast<Handle>(frame); }

TLayPos EndOf(const TFrameAtr& entry) { return TLayPos{entry.endParag, UInt16(entry.endPos)}; }

}  // namespace

CFrames::CFrames(PageListDocument* document, CTFileMng* fileMng)
    : CListMng(kFrameAtrSize, fileMng), itsDocument(document) {}

CFrames::~CFrames() {
  // DisposeTM gets a copy of the entry; the cleared copy need not be written back because the list
  // itself is going away.
  for (SInt32 i = 0; i < itsCount; ++i) {
    TMem entry = AtrAt(i).mem;
    DisposeTM(entry);
  }
}

// --- Entries ---

TFrameAtr CFrames::AtrAt(SInt32 index) {
  uint8_t image[kFrameAtrSize];
  // An index that cannot be read gives a default entry and no error, so callers check the index
  // beforehand.
  if (PeekItemSize(index, image, kFrameAtrSize) != noErr) return TFrameAtr();
  return ::GetFrameAtr(image);
}

void CFrames::PutAtrAt(SInt32 index, const TFrameAtr& entry) {
  uint8_t image[kFrameAtrSize];
  PutFrameAtr(image, entry);
  if (PokeItemSize(index, image, kFrameAtrSize) != noErr) return;
  // Writing the current entry also renews its copies; otherwise a later SetItem, which starts from
  // itsFA, would put the old fields back.
  if (index == itsCurrentIndex) {
    itsFA = entry;
    itsCurrent = entry.mem;
  }
}

SInt32 CFrames::IndexOf(UInt16 number) { return IndexOfNumber(number); }

void CFrames::GetItem(SInt32 index, TMem& entry) {
  // Index -1 reads entry 0. The whole entry stays behind in itsFA, not just the part handed to the
  // caller.
  itsFA = AtrAt(index == -1 ? 0 : index);
  entry = itsFA.mem;
}

// Only the memory part comes from the caller and the other fields are taken from itsFA, so itsFA
// must already hold the entry of this index. Index -1 is ignored.
void CFrames::SetItem(SInt32 index, const TMem& entry) {
  if (index == -1) return;
  itsFA.mem = entry;
  uint8_t image[kFrameAtrSize];
  PutFrameAtr(image, itsFA);
  PokeItemSize(index, image, kFrameAtrSize);
}

// --- Store ---

SInt32 CFrames::GetNewSizeTM() {
  // The size is asked of the loaded object; an entry without one counts as 0.
  CFUndef* frame = FrameOf(*itsTM);
  return frame ? frame->GetSize() : 0;
}

// The frame writes its record into memory, which goes to the file in one write, or in none when
// the file already holds it.
short CFrames::SaveTmpData(SInt32 offset) {
  CFUndef* frame = FrameOf(*itsTM);
  if (!frame) return 0;
  SInt16 record = 0;
  // The same offset goes to the memory fork, to SaveSwap and to SaveData, so the frame writes as
  // if it stood at its place in the swap file.
  if (OpenMemoryFork({}, offset, fsRdWrPerm, &record) != noErr) return kSwapWriteFailed;
  short result = frame->SaveSwap(record, offset);
  // This refers to the fork's own bytes, so the fork may be closed only after SaveData has used
  // them.
  const std::vector<uint8_t>& bytes = *MemoryForkBytes(record);
  if (result == 0 && itsFileMng->SaveData(offset, SInt32(bytes.size()), bytes.data()) != 0)
    result = kSwapWriteFailed;
  FSClose(record);
  return result;
}

short CFrames::LoadTmpData(SInt16 refNum, SInt32 offset) {
  // The kind comes from itsFA, so the entry being loaded must be the current one. Passing 0 asks
  // for a bare object, because its entry already exists.
  CFUndef* frame = NewFrame(itsFA.kind, 0);
  if (!frame) return kSwapReadFailed;
  frame->SetDocument(itsDocument ? itsDocument->GetFrameDocument() : nullptr);
  if (frame->LoadSwap(refNum, offset) != noErr) {
    delete frame;
    return kSwapReadFailed;
  }
  // The entry names the frame: a record that says otherwise does not make two of one number.
  frame->SetFrameNumber(itsTM->number);
  // The entry gets its frame only after a complete read; a failed one leaves it without data and
  // deletes the half-made object.
  itsTM->data = AsData(frame);
  return 0;
}

void CFrames::DisposeTM(TMem& entry) {
  if (CFUndef* frame = FrameOf(entry)) {
    // The text list must not lay out into a frame that is gone.
    CGTxtMng* texts = itsDocument ? itsDocument->GetTextBlocks() : nullptr;
    if (texts && texts->GetLTxtMng().GetFrameInWork() == dynamic_cast<CTextFrameHost*>(frame))
      texts->GetLTxtMng().SetFrameInWork(nullptr);
    // The key is forgotten while the pointer is still valid, before the object goes.
    itemdata::Forget(entry.data);
    delete frame;
    entry.data = nullptr;
  }
  // The flag is cleared even when there was no frame, so the entry cannot claim data it does not
  // have.
  entry.flags &= ~kTMInMemory;
}

short CFrames::UnloadData() {
  CFUndef* frame = FrameOf(itsCurrent);
  // The frame keeps its own modified mark; it is carried into the entry's kTMChanged flag before
  // the base class unloads the item.
  if (frame && frame->IsModified()) itsCurrent.flags |= kTMChanged;
  return CListMng::UnloadData();
}

// --- Frames ---

CFUndef* CFrames::NewFrame(SInt16 kind, UInt8 registered) {
  CFUndef* frame = NewFrameOfKind(kind);
  if (!frame) {
    DoError(kFrameAlerts, 3, 0);
    return nullptr;
  }
  // An unregistered frame has no entry, number or document yet; LoadTmpData supplies these itself.
  if (!registered) return frame;
  TFrameAtr entry;
  SetNewTM(entry.mem);
  entry.mem.data = AsData(frame);
  entry.kind = UInt8(frame->GetFrameType());
  uint8_t image[kFrameAtrSize];
  PutFrameAtr(image, entry);
  // Number 0 means that no number was given. DisposeTM then deletes the new frame, so the caller
  // gets null and owns nothing.
  if (entry.mem.number == 0 || InsertItem(itsCount, image) != 0) {
    DisposeTM(entry.mem);
    return nullptr;
  }
  frame->SetDocument(itsDocument ? itsDocument->GetFrameDocument() : nullptr);
  frame->SetFrameNumber(entry.mem.number);
  // The new frame becomes the current entry, the last of the list.
  itsFA = entry;
  itsCurrent = entry.mem;
  itsCurrentIndex = itsCount - 1;
  return frame;
}

// Returns 1 when the frame was deleted or was null, and 0 when the list could not delete it.
short CFrames::DeleteFrame(CFUndef* frame) {
  if (!frame) return 1;
  // Read beforehand, because the number is still needed for the links and the list after other
  // parts of the frame are released.
  const UInt16 number = frame->GetFrameNumber();
  // A memo text's story is its own, made again at every draw: it goes with the frame.
  if (FindFrame(frame) >= 0 && FrameKindHas(itsFA.kind, kTraitWrappedText)) {
    // A frame in a chain only leaves it, since the other frames still show the story; the story of
    // an unlinked frame is deleted with it.
    if (TestLinkTextOtherFrame(number)) {
      CorrectLinkTextDeleteFrame(number);
    } else if (CGTxtMng* texts = itsDocument ? itsDocument->GetTextBlocks() : nullptr) {
      if (itsFA.textNumber) texts->DeleteData(itsFA.textNumber);
    }
  }
  // A picture gives back its pictures and their parked blocks.
  if (auto* picture = dynamic_cast<CFPict*>(frame)) picture->UnLoad(1);
  if (CListMng::DeleteData(number) != 0) {
    DoError(kFrameAlerts, 4, -12345);
    return 0;
  }
  return 1;
}

CFUndef* CFrames::LoadFrame(UInt16 number, UInt8 pinMask) {
  // FindItem makes the entry current, which is what the other LoadFrame works on.
  if (FindItem(number) < 0) return nullptr;
  return LoadFrame(pinMask);
}

CFUndef* CFrames::LoadFrame(UInt8 pinMask) {
  const SInt32 index = itsCurrentIndex;
  if (index < 0) return nullptr;
  const short result = LoadData(pinMask);
  // The entry is written back after a failed load too, so the stored copy agrees with what the
  // attempt left in itsCurrent.
  SetItem(index, itsCurrent);
  return result == 0 ? FrameOf(itsCurrent) : nullptr;
}

// Never loads: a frame that is not in memory gives null, and the current entry stays as it was.
CFUndef* CFrames::GetCFUndef(UInt16 number) {
  const SInt32 index = IndexOf(number);
  return index < 0 ? nullptr : FrameOf(AtrAt(index).mem);
}

// Looks the frame up by its number and makes its entry current; many methods here read itsFA
// straight afterwards.
SInt32 CFrames::FindFrame(CFUndef* frame) {
  if (!frame) return -1;
  const SInt32 index = FindItem(frame->GetFrameNumber());
  if (index < 0) return -1;
  // A different object under the same number is only reported; the index is still returned.
  if ((itsCurrent.flags & kTMInMemory) && FrameOf(itsCurrent) != frame) {
    static const unsigned char kText[] = "\x23 Error FindFrame inFrame != FAFRAME";
    Alrt(kText);
  }
  return index;
}

SInt32 CFrames::GetFrameAtr(UInt16 number, TFrameAtr& entry) {
  const SInt32 index = FindItem(number);
  // An unknown number resets the caller's entry to defaults, with -1 as the result.
  entry = index < 0 ? TFrameAtr() : itsFA;
  return index;
}

SInt32 CFrames::SetFrameAtr(UInt16 number, const TFrameAtr& entry) {
  const SInt32 index = FindItem(number);
  if (index >= 0) PutAtrAt(index, entry);
  return index;
}

SInt32 CFrames::SetFramePageParam(CFUndef* frame, SInt32 pageId, UInt8 place) {
  const SInt32 index = FindFrame(frame);
  if (index < 0) return -1;
  // The page and place are held twice, in the frame and in its entry. Page loading goes by the
  // entry alone, so both have to change together.
  frame->SetPageParam(pageId, place);
  TFrameAtr entry = itsFA;
  entry.pageId = pageId;
  entry.place = place;
  entry.kind = UInt8(frame->GetFrameType());
  PutAtrAt(index, entry);
  return index;
}

SInt32 CFrames::GetSelAtr(UInt16 number, UInt8 which, SInt32& parag, UInt16& pos) {
  const SInt32 index = FindItem(number);
  if (index < 0) {
    parag = 0;
    pos = 0;
    return -1;
  }
  // For which, 0 means the start of the selection and any other value its end.
  parag = which == 0 ? itsFA.selStartParag : itsFA.selEndParag;
  pos = which == 0 ? itsFA.selStartPos : itsFA.selEndPos;
  return index;
}

SInt32 CFrames::SetSelAtr(UInt16 number, UInt8 which, SInt32 parag, UInt16 pos) {
  const SInt32 index = FindItem(number);
  if (index < 0) return -1;
  TFrameAtr entry = itsFA;
  (which == 0 ? entry.selStartParag : entry.selEndParag) = parag;
  (which == 0 ? entry.selStartPos : entry.selEndPos) = pos;
  PutAtrAt(index, entry);
  return index;
}

SInt32 CFrames::SetSelectTextFrame(CFUndef* frame, UInt8 on) {
  const SInt32 index = FindFrame(frame);
  if (index < 0) return -1;
  const UInt16 text = itsFA.textNumber;
  // Selection covers the story: with frames 4, 5 and 9 all text boxes showing text 2, selecting 5
  // marks all three. SetSelect1TextFrame marks just the one.
  for (SInt32 i = 0; i < itsCount; ++i) {
    TFrameAtr entry = AtrAt(i);
    if (!FrameKindHas(entry.kind, kTraitTextBox) || entry.textNumber != text) continue;
    entry.mem.flags = on ? entry.mem.flags | kFASelected : entry.mem.flags & ~kFASelected;
    PutAtrAt(i, entry);
  }
  return index;
}

SInt32 CFrames::SetSelect1TextFrame(CFUndef* frame, UInt8 on) {
  const SInt32 index = FindFrame(frame);
  if (index < 0) return -1;
  SetFlagsAt(index, on ? FlagsAt(index) | kFASelected : FlagsAt(index) & ~kFASelected);
  // SetFlagsAt changed the stored entry; making it current again brings the new flags into itsFA
  // and itsCurrent.
  MakeCurrent(index);
  return index;
}

UInt8 CFrames::GetSelectTextFrame(CFUndef* frame) {
  return FindFrame(frame) >= 0 && (itsFA.mem.flags & kFASelected) ? 1 : 0;
}

// A kept frame is passed over by UnloadAllFrame until it is released with on = 0.
SInt32 CFrames::LockFrame(CFUndef* frame, UInt8 on) {
  const SInt32 index = FindFrame(frame);
  if (index < 0) return -1;
  SetFlagsAt(index, on ? FlagsAt(index) | kFAKept : FlagsAt(index) & ~kFAKept);
  MakeCurrent(index);
  return index;
}

short CFrames::UnloadAllFrame() {
  short sum = 0;
  for (SInt32 i = 0; i < itsCount; ++i) {
    const UInt8 flags = FlagsAt(i);
    // Pinned and kept frames stay in memory, and so do those on the pasteboard, whatever their
    // flags say.
    if (!(flags & kTMInMemory) || (flags & (UInt8(kTMPinned) | UInt8(kFAKept)))) continue;
    if (IsOnPastBoard(AtrAt(i).place)) continue;
    MakeCurrent(i);
    sum += UnloadData();
    SetItem(i, itsCurrent);
  }
  // The loop has moved the current entry about, so none is left current; callers must look one up
  // again. The result is the sum of the single unload results.
  itsCurrentIndex = -1;
  return sum;
}

// Leaves just the pasteboard's frames pinned, so that UnloadAllFrame can then release those of the
// page being left.
void CFrames::ResetCurrPage() {
  for (SInt32 i = 0; i < itsCount; ++i) {
    const UInt8 flags = FlagsAt(i);
    SetFlagsAt(i, IsOnPastBoard(AtrAt(i).place) ? flags | kTMPinned : flags & ~kTMPinned);
  }
  // The current copy still has the old pin bit until it is taken again.
  if (itsCurrentIndex >= 0) MakeCurrent(itsCurrentIndex);
}

short CFrames::InitPastboard() {
  CFramePastBoard* board = itsDocument ? itsDocument->GetPastBoard() : nullptr;
  short count = 0;
  std::vector<CFUndef*> stacked;
  for (SInt32 i = 0; board && i < itsCount; ++i) {
    if (!IsOnPastBoard(AtrAt(i).place)) continue;
    // Pasteboard frames are loaded pinned. One that fails to load is skipped and not counted.
    CFUndef* frame = LoadPinned(i, kTMPinned);
    if (!frame) continue;
    // Groups go to the board at once; the others wait until all are loaded, because their order is
    // known only from the frames themselves.
    if (FrameKindHas(itsFA.kind, kTraitGroup))
      board->AddGroupFrame(frame);
    else
      stacked.push_back(frame);
    ++count;
  }
  // Stacked as they were parked, by their stored order, not as the directory lists them.
  std::stable_sort(stacked.begin(), stacked.end(), [](CFUndef* a, CFUndef* b) {
    return a->GetPlace().order < b->GetPlace().order;
  });
  for (CFUndef* frame : stacked) board->AddFrame(frame);
  return count;
}

void CFrames::ResetFrameForCopyPrint(SInt16 copy) {
  for (SInt32 i = 0; i < itsCount; ++i) {
    const bool wasLoaded = FlagsAt(i) & kTMInMemory;
    if (LoadDataIndex(i, 0) != 0) continue;
    if (CFUndef* frame = FrameOf(itsCurrent)) frame->ResetFrameForCopyPrint(copy);
    // Frames that were in memory stay there, and one loaded just for this is unloaded before the
    // next, so the whole document is never in memory at once.
    if (wasLoaded) continue;
    UnloadData();
    SetItem(i, itsCurrent);
  }
}

// --- Page-load tables ---

CFUndef* CFrames::LoadPinned(SInt32 index, UInt8 pinMask) {
  MakeCurrent(index);
  if (itsCurrent.flags & kTMInMemory) {
    // The pin is replaced, not added: pinMask 0 unpins a frame that is already loaded.
    itsCurrent.flags = UInt8((itsCurrent.flags & ~kTMPinned) | pinMask);
  } else if (LoadData(pinMask) != 0) {
    SetItem(index, itsCurrent);
    return nullptr;
  }
  SetItem(index, itsCurrent);
  return FrameOf(itsCurrent);
}

// Gives the table for an entry, or -1 when it is on neither page or in another place. With pages
// {12, 15}, page 15 gives 1, page 12 gives 0 and page 20 gives -1. A page id of -1 means no page,
// and when both ids are equal table 1 wins.
SInt16 CFrames::SlotOf(const TFrameAtr& entry, const SInt32 pageIds[2], UInt8 place) const {
  if (entry.place != place) return -1;
  if (pageIds[1] != -1 && entry.pageId == pageIds[1]) return 1;
  if (pageIds[0] != -1 && entry.pageId == pageIds[0]) return 0;
  return -1;
}

SInt16 CFrames::FirstFree(SInt16 slot) const {
  for (SInt16 i = 0; i < kTableCapacity; ++i)
    if (!itsPFrame[size_t(slot)][size_t(i)]) return i;
  return -1;
}

// Nothing is checked here: the position must be a free one inside the table, which LoadPFrame
// ensures through its claimed counts.
void CFrames::PutInTable(SInt16 slot, SInt16 at, CFUndef* frame) {
  itsPFrame[size_t(slot)][size_t(at)] = frame;
  ++itsCountPFrame[size_t(slot)];
}

void CFrames::LoadPFrame(const SInt32 pageIds[2], const Point origins[2], UInt8 place, UInt8 pin) {
  const UInt8 pinMask = pin ? kTMPinned : 0;
  // The tables are emptied before the test for pages, so a call without pages leaves none of the
  // old pointers behind.
  for (auto& table : itsPFrame) table.fill(nullptr);
  itsCountPFrame.fill(0);
  itsGroupPFrame.fill(nullptr);
  itsCountPGroupFrame = 0;
  if (pageIds[0] == -1 && pageIds[1] == -1) return;

  // A frame is loaded only when its table has room for it, counting the frames left for the
  // second pass, so that no frame is moved without a place to be moved back from.
  std::array<SInt16, 2> claimed{};
  std::vector<std::pair<SInt16, CFUndef*>> leftOver;
  for (SInt32 i = 0; i < itsCount; ++i) {
    const TFrameAtr entry = AtrAt(i);
    const SInt16 slot = SlotOf(entry, pageIds, place);
    if (slot < 0) continue;
    const bool group = FrameKindHas(entry.kind, kTraitGroup);
    if (group ? itsCountPGroupFrame >= kTableCapacity : claimed[size_t(slot)] >= kTableCapacity)
      continue;
    CFUndef* frame = LoadPinned(i, pinMask);
    if (!frame) continue;
    Point origin = origins[slot];
    // Moves the frame by its page's origin, which differs between the two tables.
    frame->OffsetFrame(origin, 1, 0);
    if (group) {
      itsGroupPFrame[size_t(itsCountPGroupFrame++)] = frame;
      continue;
    }
    ++claimed[size_t(slot)];
    const SInt16 order = frame->GetPlace().order;
    // A frame whose order does not fit the table waits for the second pass, so it cannot take the
    // place that another frame's order names.
    if (order >= kTableCapacity || order < 0) {
      leftOver.emplace_back(slot, frame);
      continue;
    }
    // The first frame read keeps a shared order and a later one takes the first gap. Orders 0, 2,
    // 2 and -1 in one table end up at 0, 2, 1 and, in the second pass, 3.
    PutInTable(slot, itsPFrame[size_t(slot)][size_t(order)] ? FirstFree(slot) : order, frame);
  }
  for (const auto& [slot, frame] : leftOver) PutInTable(slot, FirstFree(slot), frame);
  // Orders may leave gaps, and Frame2Array reads the tables as if there were none.
  CorrectArrayFrame();
}

// Collects what loading these pages will need, without loading anything. A text number appears
// once per frame that shows it, so the list may hold duplicates.
void CFrames::PageRecords(const SInt32 pageIds[2], UInt8 place,
                          std::vector<CTFileMng::Range>& ranges, std::vector<UInt16>& texts) {
  for (SInt32 i = 0; i < itsCount; ++i) {
    const TFrameAtr entry = AtrAt(i);
    if (SlotOf(entry, pageIds, place) < 0) continue;
    if (entry.textNumber != 0) texts.push_back(entry.textNumber);
    // Only a frame that has a swap record and is not in memory needs a read from the file.
    if ((entry.mem.flags & (kTMInMemory | kTMHasSwap)) == kTMHasSwap)
      ranges.push_back({entry.mem.offset, entry.mem.size});
  }
}

void CFrames::DeleteItemArray(SInt16 slot, SInt16 index) {
  auto& table = itsPFrame[size_t(slot)];
  // Later frames move down one place and the last place becomes empty, which keeps the display
  // order.
  std::move(table.begin() + index + 1, table.end(), table.begin() + index);
  table.back() = nullptr;
}

void CFrames::CorrectArrayFrame() {
  for (SInt16 slot = 0; slot < 2; ++slot) {
    const auto& table = itsPFrame[size_t(slot)];
    SInt16 highest = -1;
    for (SInt16 i = 0; i < kTableCapacity; ++i)
      if (table[size_t(i)]) highest = i;
    SInt16 count = SInt16(highest + 1);
    // After a removal the index stays, because the next frame has moved into it. A table A, empty,
    // empty, B starts with count 4, loses a place twice at index 1 and ends as A, B with count 2.
    for (SInt16 i = 0; i < count;) {
      if (table[size_t(i)]) {
        ++i;
        continue;
      }
      DeleteItemArray(slot, i);
      --count;
    }
    itsCountPFrame[size_t(slot)] = count;
  }
}

// Table 0 comes before table 1, and frames beyond the capacity are left out. The result is the
// number written.
SInt16 CFrames::Frame2Array(CFUndef** list, SInt16 capacity) {
  SInt16 n = 0;
  for (SInt16 slot = 0; slot < 2; ++slot)
    for (SInt16 i = 0; i < itsCountPFrame[size_t(slot)] && n < capacity; ++i)
      list[n++] = itsPFrame[size_t(slot)][size_t(i)];
  return n;
}

// Appends after the entries already in the list and returns the new total, not the number added:
// first 5 with three groups gives 8, or 6 when the capacity is 6.
SInt16 CFrames::GroupFrame2Array(CFUndef** list, SInt16 capacity, SInt16 first) {
  SInt16 n = first;
  for (SInt16 i = 0; i < itsCountPGroupFrame && n < capacity; ++i)
    list[n++] = itsGroupPFrame[size_t(i)];
  return n;
}

// --- Linked-text chains ---

template <class Visit>
UInt16 CFrames::WalkChain(UInt16 number, UInt8 forward, UInt8 mode, Visit visit) {
  // The start frame itself is not visited. The result is the last frame reached, including one at
  // which the visitor stopped: forward from 3 in the chain 3, 5, 8 it visits 5 and 8 and returns
  // 8. The step limit and the test for the start end the walk even if links form a ring.
  UInt16 reached = number;
  for (SInt32 steps = 0; steps < itsCount; ++steps) {
    const UInt16 next = GetNextLinkTextFrame(forward, reached, mode);
    if (next == 0 || next == number) break;
    reached = next;
    if (!visit(next)) break;
  }
  return reached;
}

void CFrames::MarkReflow(UInt16 number, bool invalidate) {
  const SInt32 index = IndexOf(number);
  if (index < 0) return;
  TFrameAtr entry = AtrAt(index);
  // The flag is stored in the entry, so a frame that is not in memory can be marked too; only a
  // loaded one is invalidated.
  entry.mem.flags |= kFAReflow;
  PutAtrAt(index, entry);
  if (invalidate)
    if (CFUndef* frame = FrameOf(entry.mem)) frame->Invalid(1, 0);
}

bool CFrames::TestLinkTextOtherFrame(UInt16 number) {
  const SInt32 index = IndexOf(number);
  if (index < 0) return false;
  const TFrameAtr entry = AtrAt(index);
  return entry.previous != 0 || entry.next != 0;
}

void CFrames::SetLink(UInt16 number, UInt8 forward, UInt16 to) {
  const SInt32 index = IndexOf(number);
  // An unlisted number is ignored, so callers can pass the 0 of a chain's end without testing it.
  if (index < 0) return;
  TFrameAtr entry = AtrAt(index);
  (forward ? entry.next : entry.previous) = to;
  PutAtrAt(index, entry);
}

SInt32 CFrames::CorrectLinkTextDeleteFrame(UInt16 number) {
  const SInt32 index = IndexOf(number);
  if (index < 0) return -1;
  // This copy keeps the old neighbours, which the next two lines clear in the stored entry.
  const TFrameAtr entry = AtrAt(index);
  SetLink(number, 0, 0);
  SetLink(number, 1, 0);
  // Taking 5 out of 3, 5, 8 joins 3 to 8. Frame 8 must reflow because its text now starts where
  // frame 3 ends.
  SetLink(entry.previous, 1, entry.next);
  // Taking out the last frame of a chain also returns -1, although the links are already mended by
  // then.
  if (IndexOf(entry.next) < 0) return -1;
  SetLink(entry.next, 0, entry.previous);
  MarkReflow(entry.next, true);
  return 0;
}

SInt32 CFrames::CorrectLinkTextInsertFrame1(UInt16 after, UInt16 number) {
  const SInt32 a = IndexOf(after);
  const SInt32 f = IndexOf(number);
  if (a < 0 || f < 0 || a == f) return -1;
  TFrameAtr first = AtrAt(a);
  TFrameAtr frame = AtrAt(f);
  // Kept before the link is overwritten, since the old next frame must be pointed back at the new
  // one.
  const UInt16 oldNext = first.next;
  frame.previous = after;
  frame.next = oldNext;
  frame.textNumber = first.textNumber;
  // Only the inserted frame is marked; once its layout stores a changed end, SetTextParam marks
  // the frame after it.
  frame.mem.flags |= kFAReflow;
  first.next = number;
  PutAtrAt(a, first);
  PutAtrAt(f, frame);
  // A loaded frame has its own copy of the text number, which must match its entry.
  if (CFUndef* object = FrameOf(frame.mem)) object->SetTextNumber(frame.textNumber);
  SetLink(oldNext, 0, number);
  return 0;
}

SInt32 CFrames::CorrectLinkTextAttachFrame(UInt16 number, UInt16 before) {
  const SInt32 f = IndexOf(number);
  const SInt32 b = IndexOf(before);
  if (f < 0 || b < 0 || f == b) return -1;
  TFrameAtr frame = AtrAt(f);
  // Only a text box may be put in front of another frame; other kinds are refused before anything
  // changes.
  if (!FrameKindHas(frame.kind, kTraitTextBox)) return -1;
  TFrameAtr next = AtrAt(b);
  const UInt16 oldPrevious = next.previous;
  frame.next = before;
  frame.previous = oldPrevious;
  frame.textNumber = next.textNumber;
  next.previous = number;
  PutAtrAt(f, frame);
  PutAtrAt(b, next);
  SetLink(oldPrevious, 1, number);
  if (CFUndef* object = FrameOf(frame.mem)) object->SetTextNumber(frame.textNumber);
  // Marked after both entries are stored, because writing the local copies later would wipe the
  // flag again.
  MarkReflow(number, true);
  MarkReflow(before, true);
  return 0;
}

// Mode 0 gives the direct neighbour, mode 1 that neighbour only if pinned, any other mode the
// nearest pinned frame further on. In 3, 5, 8 with only 8 pinned, going forward from 3 gives 5, 0
// and 8. The result 0 means none.
UInt16 CFrames::GetNextLinkTextFrame(UInt8 forward, UInt16 number, UInt8 mode) {
  const SInt32 index = IndexOf(number);
  if (index < 0) return 0;
  auto neighbour = [&](SInt32 i) {
    const TFrameAtr entry = AtrAt(i);
    return forward ? entry.next : entry.previous;
  };
  UInt16 next = neighbour(index);
  if (mode == 0 || next == 0) return next;
  SInt32 at = IndexOf(next);
  if (mode == 1) return at >= 0 && IsPinned(at) ? next : 0;
  // The search ends at the chain's end, on return to the start, or after as many steps as there
  // are entries.
  for (SInt32 steps = 0; steps < itsCount && at >= 0; ++steps) {
    if (IsPinned(at)) return next;
    next = neighbour(at);
    if (next == 0 || next == number) return 0;
    at = IndexOf(next);
  }
  return 0;
}

UInt16 CFrames::GetFirtTextLinkFrame(UInt16 number, UInt8 onlyReflow, UInt8 mode) {
  if (IndexOf(number) < 0) return 0;
  UInt16 reflow = 0;
  auto note = [&](UInt16 n) {
    // The walk goes backward and each marked frame replaces the one noted before, so the earliest
    // marked frame is left.
    if (FlagsAt(IndexOf(n)) & kFAReflow) reflow = n;
    return true;
  };
  note(number);
  const UInt16 earliest = WalkChain(number, 0, mode, note);
  // In 3, 5, 8 with 5 marked, a call for 8 gives 5 with onlyReflow and 3 without. If none is
  // marked, onlyReflow gives the frame asked about.
  const UInt16 result = onlyReflow ? (reflow ? reflow : number) : earliest;
  FindItem(result);
  return result;
}

CFUndef* CFrames::GetFirstCurrTextLinkFrame(UInt16 number) {
  const SInt32 index = IndexOf(number);
  if (index < 0) return nullptr;
  if (IsPinned(index)) return FrameOf(AtrAt(index).mem);
  const UInt16 text = AtrAt(index).textNumber;
  UInt16 last = 0;
  // Any pinned frame of the story serves as a start here, because the walk back below finds the
  // first of its run.
  for (SInt32 i = 0; i < itsCount; ++i) {
    const TFrameAtr entry = AtrAt(i);
    if (entry.textNumber == text && FrameKindHas(entry.kind, kTraitChainedText) && IsPinned(i))
      last = entry.mem.number;
  }
  if (last == 0) return nullptr;
  // Mode 1 stops at the first neighbour that is not pinned, so the result is pinned as well.
  const UInt16 first = WalkChain(last, 0, 1, [](UInt16) { return true; });
  return FrameOf(AtrAt(IndexOf(first)).mem);
}

CFUndef* CFrames::FindLastFarmeWithTextAndLoadPage(CFUndef* frame) {
  if (FindFrame(frame) < 0) return nullptr;
  const UInt16 number = frame->GetFrameNumber();
  const TLayPos end = EndOf(itsFA);
  UInt16 found = number;
  // Goes back while the frames before end at the same text position, that is, while the later ones
  // add no text. With ends (2,40), (4,10) and (4,10), starting at the third frame finds the
  // second.
  WalkChain(number, 0, 0, [&](UInt16 n) {
    if (!(EndOf(AtrAt(IndexOf(n))) == end)) return false;
    found = n;
    return true;
  });
  return LoadTextFarmeWithLoadPage(found);
}

CFUndef* CFrames::LoadTextFarmeWithLoadPage(UInt16 number) {
  const SInt32 index = IndexOf(number);
  if (index < 0) return nullptr;
  const TFrameAtr entry = AtrAt(index);
  // A pinned or pasteboard frame needs no page change.
  if (IsPinned(index) || IsOnPastBoard(entry.place)) return LoadFrame(number, 0);
  if (entry.place != kPlaceOnPage || !itsDocument || !itsDocument->GetPages()) return nullptr;
  SInt16 pageNumber = kNoPageNumber;
  if (itsDocument->GetPages()->FindIndex(entry.pageId, pageNumber) < 0) return nullptr;
  // The frame's page is made the current one first; if the page is not found or cannot be shown,
  // the result is null.
  if (itsDocument->GoToPage(pageNumber) != 0) return nullptr;
  return LoadFrame(number, kTMPinned);
}

// --- Text flow ---

UInt16 CFrames::SetNewText(CFUndef* frame, UInt8 pin) {
  if (FindFrame(frame) < 0) return 0;
  CGTxtMng* texts = itsDocument ? itsDocument->GetTextBlocks() : nullptr;
  // Text number 0 stands for no story, so a failure here leaves the frame's entry untouched.
  const UInt16 text = texts ? texts->AddData(pin) : 0;
  if (text == 0) return 0;
  SetTextNumber(frame->GetFrameNumber(), text);
  return text;
}

SInt32 CFrames::SetTextNumber(UInt16 number, UInt16 text) {
  const SInt32 index = IndexOf(number);
  if (index < 0) return -1;
  TFrameAtr entry = AtrAt(index);
  // The number is stored in the entry and, when the frame is loaded, in the object too; new text
  // means a new layout.
  entry.textNumber = text;
  entry.mem.flags |= kFAReflow;
  PutAtrAt(index, entry);
  if (CFUndef* frame = FrameOf(entry.mem)) frame->SetTextNumber(text);
  return index;
}

SInt32 CFrames::SetTextInvalid(UInt16 number) {
  const SInt32 index = IndexOf(number);
  if (index >= 0) MarkReflow(number, false);
  return index;
}

void CFrames::SetAllTextInvalid(UInt8 onlyCurrentPage, UInt16 text) {
  for (SInt32 i = 0; i < itsCount; ++i) {
    const TFrameAtr entry = AtrAt(i);
    // Text 0 selects every story, and the pin stands for being on the current page.
    if (!FrameKindHas(entry.kind, kTraitWrappedText) || (text != 0 && entry.textNumber != text))
      continue;
    if (onlyCurrentPage && !IsPinned(i)) continue;
    MarkReflow(entry.mem.number, true);
  }
}

void CFrames::ChangeTextNumber(UInt16 oldText, UInt16 newText) {
  for (SInt32 i = 0; i < itsCount; ++i) {
    const TFrameAtr stored = AtrAt(i);
    if (!FrameKindHas(stored.kind, kTraitChainedText) || stored.textNumber != oldText) continue;
    const bool wasLoaded = stored.mem.flags & kTMInMemory;
    // Each frame is loaded so that the number changes in the object as well as in its entry; one
    // that cannot be loaded keeps the old number in both.
    if (LoadDataIndex(i, 0) != 0) continue;
    CFUndef* frame = FrameOf(itsCurrent);
    if (wasLoaded) frame->Invalid(1, 0);
    frame->SetTextNumber(newText);
    itsFA.textNumber = newText;
    itsCurrent.flags |= kFAReflow;
    // Unloaded before the entry is written back, so that the stored entry shows the frame as it is
    // left.
    if (!wasLoaded) UnloadData();
    SetItem(i, itsCurrent);
  }
}

SInt32 CFrames::GetTextParam(UInt16 number, TLayPos& start, TLayPos& end) {
  const SInt32 index = IndexOf(number);
  if (index < 0) return -1;
  const TFrameAtr entry = AtrAt(index);
  end = EndOf(entry);
  const SInt32 p = IndexOf(entry.previous);
  // A frame stores only its end. Its start is the end of the frame before it: if that ends at
  // paragraph 2, position 40, this one starts there. The first frame of a chain starts at the
  // default position.
  start = p >= 0 ? EndOf(AtrAt(p)) : TLayPos();
  MakeCurrent(index);
  return index;
}

short CFrames::SetTextParam(UInt16 number, const TLayPos& end) {
  const SInt32 index = IndexOf(number);
  if (index < 0) return 0;
  TFrameAtr entry = AtrAt(index);
  const bool changed = entry.endParag != UInt16(end.parag) || entry.endPos != SInt32(end.pos);
  entry.endParag = UInt16(end.parag);
  entry.endPos = end.pos;
  entry.mem.flags &= ~kFAReflow;
  PutAtrAt(index, entry);
  // This carries reflow down the chain: the next frame is marked only if this end moved, so layout
  // can stop where the ends come out as before.
  if (changed && entry.next) MarkReflow(entry.next, true);
  return changed ? 1 : 0;
}

short CFrames::FrameSuperTMain(UInt16 number, UInt8 check) {
  // With check 0 the entry must already be current. An unknown number gives 255, which callers can
  // tell from 0, no change, and 1, end moved.
  if (check && FindItem(number) < 0) return 255;
  CGTxtMng* texts = itsDocument ? itsDocument->GetTextBlocks() : nullptr;
  if (!texts || itsCurrentIndex < 0) return 0;
  const bool wasLoaded = itsCurrent.flags & kTMInMemory;
  CFUndef* frame = LoadFrame(UInt8(0));
  if (!frame) return 0;
  auto* host = dynamic_cast<CTextFrameHost*>(frame);
  TLayPos end;
  if (host) {
    TLayPos start;
    // The stored end is only the starting value; the layout below replaces it with the position
    // the text really reached.
    GetTextParam(number, start, end);
    CLTxtMng& story = texts->GetLTxtMng();
    Rect area;
    GetBoundAndLayoutPOLY(host, area, story.GetLayoutContext());
    story.SetTextRect(area);
    // The lines are measured in the current port's fonts: a closed dialog leaves none.
    InAPort([&] { story.SuperTmain(start, end, host); });
  }
  // Looked up again because the calls above may have made another entry current. A frame that was
  // in memory before stays there.
  if (!wasLoaded && FindItem(number) >= 0) {
    UnloadData();
    SetItem(itsCurrentIndex, itsCurrent);
  }
  return host ? SetTextParam(number, end) : 0;
}

short CFrames::LayOutChain(UInt16 number, UInt8 all) {
  CGTxtMng* texts = itsDocument->GetTextBlocks();
  const SInt32 index = IndexOf(number);
  if (index < 0) return 0;
  // The story is loaded once here for the whole chain.
  texts->LoadData(AtrAt(index).textNumber, UInt8(0));
  short result = 0;
  bool passed = false;
  // Starts at the earliest marked frame before this one, since its new end decides where the later
  // frames begin.
  UInt16 n = GetFirtTextLinkFrame(number, 1, 0);
  for (SInt32 steps = 0; n != 0 && steps < itsCount; ++steps) {
    result = FrameSuperTMain(n, 1);
    passed = passed || n == number;
    // Frames before the requested one are laid out whatever their result. From there on, all stops
    // at once, and otherwise layout stops when an end did not move.
    if (passed && (all || result == 0)) break;
    // Without all, there is no point in going on when no pinned frame follows.
    if (!all && GetNextLinkTextFrame(1, n, 2) == 0) break;
    n = GetNextLinkTextFrame(1, n, 0);
  }
  return result;
}

short CFrames::MakeTextInLinkFrame(UInt8 all) {
  if (!itsDocument || !itsDocument->GetTextBlocks()) return 0;
  if (all) {
    // After a page load: every flowing-text frame of the page, in display order, lays its
    // chain out up to itself.
    CCurrPage* page = itsDocument->GetCurrPage();
    for (SInt16 i = 0; page && i < page->GetFrameCount(); ++i) {
      CFUndef* frame = page->GetFrame(i);
      const SInt16 kind = frame->GetFrameType();
      if (FrameKindHas(kind, kTraitChainedText)) LayOutChain(frame->GetFrameNumber(), 1);
    }
    return 1;
  }
  short result = 0;
  for (SInt32 i = 0; i < itsCount; ++i) {
    // Read afresh at each turn: laying out a chain clears the reflow flag in its frames, so they
    // do not start the same chain again.
    const TFrameAtr entry = AtrAt(i);
    if (FrameKindHas(entry.kind, kTraitChainedText) && IsPinned(i) && (entry.mem.flags & kFAReflow))
      result = LayOutChain(entry.mem.number, 0);
  }
  return result;
}

// Finds the frame of the chain that holds a text position. An unknown number is returned
// unchanged, and a position past the end of the text gives the last frame.
UInt16 CFrames::GetFrameTextParam(UInt16 number, const TLayPos& pos) {
  if (IndexOf(number) < 0) return number;
  const UInt16 first = GetFirtTextLinkFrame(number, 0, 0);
  auto holds = [&](UInt16 n) {
    // A marked frame's stored end is out of date, so it is laid out before the comparison.
    if (FlagsAt(IndexOf(n)) & kFAReflow) FrameSuperTMain(n, 1);
    const TFrameAtr entry = AtrAt(IndexOf(n));
    // A frame's end belongs to that frame: with ends (2,40) and (4,10), position (2,40) is in the
    // first frame and (2,41) in the second.
    return pos.parag < entry.endParag ||
           (pos.parag == entry.endParag && SInt32(pos.pos) <= entry.endPos);
  };
  if (holds(first)) return first;
  UInt16 found = 0;
  const UInt16 last = WalkChain(first, 1, 0, [&](UInt16 n) {
    if (holds(n)) found = n;
    return found == 0;
  });
  return found ? found : last;
}

void CFrames::TextToolFrameSuperTMain(UInt16 number) {
  UInt16 n = number;
  for (SInt32 steps = 0; steps < itsCount; ++steps) {
    // Marks the frames after this one as far as the last pinned one; the given frame itself is not
    // marked here.
    if (GetNextLinkTextFrame(1, n, 2) == 0) break;
    n = GetNextLinkTextFrame(1, n, 0);
    if (n == number) break;
    MarkReflow(n, false);
  }
  if (!itsDocument) return;
  // While keys are waiting, one update at a time: the one not yet drawn serves.
  CCurrPage* page = itsDocument->GetCurrPage();
  if (itsDocument->GetTextToolFrame() && itsDocument->AreKeysWaiting() && page &&
      page->IsRedrawPending())
    return;
  if (FrameDocument* frames = itsDocument->GetFrameDocument()) frames->UpdateInvalidFrame(0, 0, 0);
}

// --- Frame section ---

bool CFrames::ReadStoredRecord(const TFrameAtr& entry, std::vector<uint8_t>& bytes) {
  // The record must lie wholly inside the swap file. The sum is made in 64 bits because offset
  // 2147483000 plus size 1000 would not fit in 32.
  if (!itsFileMng || !(entry.mem.flags & kTMHasSwap) || entry.mem.size <= 0 ||
      entry.mem.offset < 0 ||
      int64_t(entry.mem.offset) + entry.mem.size > itsFileMng->GetSizeSwap())
    return false;
  bytes.resize(size_t(entry.mem.size));
  return itsFileMng->LoadData(entry.mem.offset, entry.mem.size, bytes.data()) == 0;
}

// A loaded frame writes itself, a picture is loaded to do so, and any other frame is copied byte
// for byte from the swap file. False means there was nothing to write from; a failed write is
// reported through writeResult.
bool CFrames::WriteRecord(SInt16 refNum, short& writeResult) {
  const SInt32 index = itsCurrentIndex;
  SInt32 at = 0;
  if (GetFPos(refNum, &at) != noErr) return false;
  CFUndef* frame = FrameOf(itsCurrent);
  std::vector<uint8_t> bytes;
  bool loadedToWrite = false;
  if (!frame && FrameKindHas(itsFA.kind, kTraitPicture)) {
    frame = LoadFrame(UInt8(0));
    loadedToWrite = frame != nullptr;
    if (loadedToWrite) SetFlagsAt(index, FlagsAt(index) | kFASelected);
  } else if (!frame && !ReadStoredRecord(itsFA, bytes)) {
    return false;
  }
  if (!frame && bytes.empty()) return false;

  SInt32 length = 0;
  if (frame) {
    length = frame->GetSize();
    writeResult = frame->Write(refNum, -1);
  } else {
    length = SInt32(bytes.size());
    SInt32 count = length;
    writeResult =
        FSWrite(refNum, &count, bytes.data()) == noErr && count == length ? 0 : kStreamWriteFailed;
  }
  if (loadedToWrite) {
    MakeCurrent(index);
    SetFlagsAt(index, FlagsAt(index) & ~kFASelected);
    // The flag is cleared in the current copy as well, because SetItem below writes that copy over
    // the stored entry.
    itsCurrent.flags &= ~kFASelected;
    UnloadData();
    SetItem(index, itsCurrent);
  }
  TFrameAtr entry = AtrAt(index);
  // For the moment the entry points at its record in the output; Write copies it into the array
  // and then puts the swap place back.
  entry.mem.offset = at;
  entry.mem.size = length;
  PutAtrAt(index, entry);
  return true;
}

short CFrames::Write(SInt16 refNum, SInt32 position) {
  if (position != -1 && SetFPos(refNum, fsFromStart, position) != noErr) return kStreamWriteFailed;
  short result = 0;
  std::vector<std::pair<SInt32, SInt32>> swapPlaces;
  // A frame kept only for the undo of its deletion is saved as deleted: neither its record nor
  // its entry goes to the file.
  std::vector<SInt32> stored;
  for (SInt32 i = 0; i < itsCount; ++i) {
    MakeCurrent(i);
    // Noted for deleted frames too, so that position i in this list always belongs to entry i.
    swapPlaces.emplace_back(itsCurrent.offset, itsCurrent.size);
    if (AtrAt(i).place == kPlaceDeleted) continue;
    stored.push_back(i);
    short written = 0;
    if (!WriteRecord(refNum, written)) {
      DoError(kFrameAlerts, 9, 0);
      // A frame that cannot be written keeps its entry, with an empty record, and the remaining
      // frames are still written.
      TFrameAtr entry = AtrAt(i);
      entry.mem.offset = 0;
      entry.mem.size = 0;
      PutAtrAt(i, entry);
      written = kStreamWriteFailed;
    }
    // The first error is kept and later ones do not replace it.
    if (result == 0) result = written;
  }

  // The entry array as a file holds it: no data keys and none of the flags of this session's
  // memory and swap file, each entry at its record.
  std::vector<uint8_t> array(stored.size() * kFrameAtrSize);
  for (size_t s = 0; s < stored.size(); ++s) {
    TFrameAtr entry = AtrAt(stored[s]);
    entry.mem.flags &= kTMListBits;
    PutFrameAtrForStream(array.data() + s * kFrameAtrSize, entry);
  }
  SInt32 at = 0;
  SInt32 count = SInt32(array.size());
  if (GetFPos(refNum, &at) != noErr ||
      (count > 0 &&
       (FSWrite(refNum, &count, array.data()) != noErr || count != SInt32(array.size()))))
    result = kStreamWriteFailed;
  // Remembers where the entry array went and how long it is, after all the records.
  itsSaved = TMem();
  itsSaved.offset = at;
  itsSaved.size = SInt32(array.size());

  // The running document still reads from its swap file, so every entry gets its swap place and
  // size back, whether the writing succeeded or not.
  for (SInt32 i = 0; i < itsCount; ++i) {
    TFrameAtr entry = AtrAt(i);
    entry.mem.offset = swapPlaces[size_t(i)].first;
    entry.mem.size = swapPlaces[size_t(i)].second;
    PutAtrAt(i, entry);
  }
  itsCurrentIndex = -1;
  return result;
}

std::set<UInt16> CFrames::StoriesOfDeletedFrames() {
  std::set<UInt16> deleted, shown;
  for (SInt32 i = 0; i < itsCount; ++i) {
    const TFrameAtr entry = AtrAt(i);
    if (entry.textNumber) (entry.place == kPlaceDeleted ? deleted : shown).insert(entry.textNumber);
  }
  // A story also used by a frame that is not deleted is left out. If a deleted frame has text 2 or
  // 7 and another frame still shows 2, only 7 is returned.
  for (UInt16 number : shown) deleted.erase(number);
  return deleted;
}

short CFrames::Read(SInt16 refNum, SInt32 position) {
  const short result = CListMng::Read(refNum, position);
  if (result != 0) return result;
  // Done before the check below, so a deleted entry with a bad number does not make the whole read
  // fail.
  DropDeletedEntries();
  std::vector<bool> used(65536, false);
  for (SInt32 i = 0; i < itsCount; ++i) {
    const UInt16 number = NumberAt(i);
    // Frames, links and pages find each other by number, so a zero or repeated number refuses the
    // whole list. It is then emptied and the numbering reset, so no partial list remains.
    if (number == 0 || used[number]) {
      RemoveItems(0, itsCount);
      itsNextNumber = 0;
      return kStreamReadFailed;
    }
    used[number] = true;
  }
  return 0;
}

// An older file may hold frames that were deleted while their deletion could still be undone;
// there is no undo to bring them back, so they are left parked and unnamed.
void CFrames::DropDeletedEntries() {
  // Goes from the end because a removal shifts the entries after it, which have been looked at
  // already.
  for (SInt32 i = itsCount - 1; i >= 0; --i)
    if (AtrAt(i).place == kPlaceDeleted) RemoveItems(i, 1);
  itsCurrentIndex = -1;
}
