/*
 * Holds the one or two pages being edited in two slots, with their frames from back to front,
 * their group frames, guides and zoom. SetPage2CurrPage notes the wanted page numbers,
 * LoadCurrPage turns them into page ids and fills the lists from the document's managers, and
 * UnloadCurrPage sorts the frames back onto pages or pasteboard and writes the page records.
 * Between the two, a page id of -1 marks an empty slot, and frames are handled in view
 * coordinates, with the slot rectangles from MakeBounds saying which page they lie on. The lists
 * hold plain pointers and delete no frame.
 */
#include "document/CCurrPage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/CPages.h"
#include "document/PageListDocument.h"
#include "foundation/Alerts.h"
#include "frames/CFGroup.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/QuickDraw.h"

namespace {

// A set bit means the alert may still be shown. AlertOnce clears it on the first showing, and
// LoadCurrPage sets the bits again for the next pages.
enum : UInt8 { kGroupFullAlert = 0x01, kFrameFullAlert = 0x02, kMissingGroupAlert = 0x04 };

bool HoldsFlowingText(CFUndef* frame) {
  return FrameKindHas(frame->GetFrameType(), kTraitChainedText);
}

void NoteAlert(const char* text) {
  Str255 message;
  // The length byte of a Str255 holds at most 255, so longer text is cut there.
  const size_t n = std::min<size_t>(std::strlen(text), 255);
  message[0] = UInt8(n);
  std::memcpy(message + 1, text, n);
  Alrt(message);
}

}  // namespace

CCurrPage::CCurrPage(PageListDocument* document) : itsDocument(document) {}

bool CCurrPage::Meets(const Rect& a, const Rect& b) {
  Rect common;
  return SectRect(&a, &b, &common);
}

Rect CCurrPage::BoundsOf(CFUndef* frame, UInt8 scaled) {
  Rect r;
  frame->GetRect(&r, scaled, 0);
  return r;
}

template <size_t N>
bool CCurrPage::RemoveFrom(std::array<CFUndef*, N>& list, SInt16& count, CFUndef* frame) {
  // Searches the used part of the list alone. The entries behind the found one move down by one,
  // which keeps the stacking order, and the freed last place is nulled so that no stale pointer
  // stays beyond the count.
  auto end = list.begin() + count;
  auto found = std::find(list.begin(), end, frame);
  if (!frame || found == end) return false;
  std::move(found + 1, end, found);
  list[size_t(--count)] = nullptr;
  return true;
}

// --- Slots, zoom and lookups ---

void CCurrPage::MakeBounds() {
  Rect rects[2] = {};
  itsDocument->GetPageSlotRects(rects);
  itsPageRect = {rects[0], rects[1]};
}

void CCurrPage::SetScale(SInt16 numerator, SInt16 denominator, SInt16 mode, UInt8 rescale) {
  // The outgoing zoom is saved before the fields are overwritten; after them it would be lost.
  itsPreviousZoom = {itsScale.mode, itsScale.numerator, itsScale.denominator};
  itsScale.numerator = numerator;
  itsScale.denominator = denominator;
  itsScale.mode = mode;
  if (rescale) SetScaleAllFrame();
}

void CCurrPage::GetScale(SInt16& numerator, SInt16& denominator, SInt16& mode) const {
  numerator = itsScale.numerator;
  denominator = itsScale.denominator;
  mode = itsScale.mode;
}

Point CCurrPage::GetPageOrigin(SInt16 slot) const {
  const Rect& r = itsPageRect[size_t(slot)];
  return Point{r.top, r.left};
}

SInt16 CCurrPage::SlotOfPage(SInt32 pageId) const {
  if (pageId == -1) return -1;
  if (itsPageId[1] == pageId) return 1;
  return itsPageId[0] == pageId ? 0 : -1;
}

short CCurrPage::GetIndex(SInt32 pageId, SInt16& slot) {
  const SInt16 found = SlotOfPage(pageId);
  if (found >= 0) {
    slot = found;
    return 0;
  }
  NoteAlert(" GetIndex Error .....");
  // Even on failure the caller gets a slot to work with: slot 1 when it alone holds a page, else
  // slot 0. The return value is 0 for found and 1 for not found, the reverse of the list methods
  // below.
  slot = itsPageId[0] == -1 && itsPageId[1] != -1 ? 1 : 0;
  return 1;
}

SInt32 CCurrPage::GetPIndex(SInt16 pageNumber) {
  // The test against kNoPageNumber keeps an empty slot from matching a request for no page and
  // returning its id of -1.
  for (SInt16 slot = 0; slot < 2; ++slot)
    if (pageNumber != kNoPageNumber && itsPageNumber[size_t(slot)] == pageNumber)
      return itsPageId[size_t(slot)];
  NoteAlert(" GetPIndex Error .....");
  return 0;
}

SInt16 CCurrPage::GetPageNumber(SInt32 pageId) {
  const SInt16 slot = SlotOfPage(pageId);
  if (slot >= 0) return itsPageNumber[size_t(slot)];
  NoteAlert(" GetPageNumber Error .....");
  return 0;
}

SInt32 CCurrPage::GetIndexPageFromRect(const Rect& rect, UInt8& place) {
  // Slot 0 is tried first, so a rectangle that spans both pages belongs to slot 0, however little
  // of it lies there. One that overlaps neither page goes to the pasteboard with the id -1.
  for (SInt16 slot = 0; slot < 2; ++slot) {
    if (itsPageId[size_t(slot)] == -1 || !Meets(itsPageRect[size_t(slot)], rect)) continue;
    place = kPlaceOnPage;
    return itsPageId[size_t(slot)];
  }
  place = kPlacePastBoard;
  return -1;
}

// --- Display list and group list ---

void CCurrPage::AlertOnce(UInt8 flag, short list, short index) {
  if (!(itsAlertFlags & flag)) return;
  itsAlertFlags &= UInt8(~flag);
  DoError(list, index, 0);
}

short CCurrPage::IsLimitFrame() {
  // Returns 1 while there is room, not when the limit is reached. The last place of the array
  // stays unused: with a capacity of 10, the ninth frame is accepted at count 8 and the tenth is
  // refused at count 9.
  if (itsFrameCount < kFrameCapacity - 1) return 1;
  AlertOnce(kFrameFullAlert, kFrameAlerts, 1);
  return 0;
}

short CCurrPage::IsLimitGroupFrame() {
  if (itsGroupCount < kGroupCapacity - 1) return 1;
  AlertOnce(kGroupFullAlert, kFrameAlerts, 2);
  return 0;
}

short CCurrPage::AddFrame(CFUndef* frame) {
  if (!frame) return 0;
  // A frame already in the list counts as success and keeps its place, so adding it twice does no
  // harm.
  if (GetIndexFrame(frame) >= 0) return 1;
  if (!IsLimitFrame()) return 0;
  itsFrames[size_t(itsFrameCount++)] = frame;
  return 1;
}

short CCurrPage::InsertFrame(CFUndef* frame, SInt16 index) {
  if (!frame) return 0;
  index = std::max<SInt16>(index, 0);
  if (index >= itsFrameCount) return AddFrame(frame);
  if (!IsLimitFrame()) return 0;
  // Shifts from the top down because source and target overlap; a forward copy would overwrite
  // entries before they had moved. The limit check above leaves the one free place that this
  // needs.
  std::move_backward(itsFrames.begin() + index, itsFrames.begin() + itsFrameCount,
                     itsFrames.begin() + itsFrameCount + 1);
  itsFrames[size_t(index)] = frame;
  ++itsFrameCount;
  return 1;
}

short CCurrPage::DeleteFrame(CFUndef* frame) {
  return RemoveFrom(itsFrames, itsFrameCount, frame) ? 1 : 0;
}

short CCurrPage::AddGroupFrame(CFUndef* frame) {
  if (!frame) return 0;
  if (GetIndexGroupFrame(frame) >= 0) return 1;
  if (!IsLimitGroupFrame()) return 0;
  itsGroups[size_t(itsGroupCount++)] = frame;
  return 1;
}

short CCurrPage::DeleteGroupFrame(CFUndef* frame) {
  // A null frame counts as deleted here, while DeleteFrame returns 0 for it.
  return !frame || RemoveFrom(itsGroups, itsGroupCount, frame) ? 1 : 0;
}

void CCurrPage::FrameToFront(CFUndef* frame, SInt16 keepOnTop) {
  const SInt16 from = GetIndexFrame(frame);
  if (from < 0) return;
  // Index count - 1 is the front, and the top keepOnTop frames stay above the moved one. With
  // frames A B C D E and keepOnTop 1, moving B gives to = 3 and the order A C D B E. The max with
  // from makes the call do nothing for a frame that is already at or above that level.
  const SInt16 to =
      std::max<SInt16>(from, SInt16(itsFrameCount - 1 - std::max<SInt16>(keepOnTop, 0)));
  std::rotate(itsFrames.begin() + from, itsFrames.begin() + from + 1, itsFrames.begin() + to + 1);
}

void CCurrPage::FrameToBack(CFUndef* frame, SInt16 index) {
  const SInt16 from = GetIndexFrame(frame);
  // Here index is the lowest place the frame may take, so the frames below it stay put. With A B C
  // D E and index 1, moving D gives A D B C E. A frame already below index is not raised to it.
  if (from < 0 || index > from) return;
  index = std::max<SInt16>(index, 0);
  std::rotate(itsFrames.begin() + index, itsFrames.begin() + from, itsFrames.begin() + from + 1);
}

void CCurrPage::FrameShuffleForward(CFUndef* frame, SInt16 keepOnTop) {
  const SInt16 from = GetIndexFrame(frame);
  if (from < 0 || from + 1 > itsFrameCount - 1 - std::max<SInt16>(keepOnTop, 0)) return;
  std::swap(itsFrames[size_t(from)], itsFrames[size_t(from + 1)]);
}

void CCurrPage::FrameShuffleBackward(CFUndef* frame, SInt16 floor) {
  const SInt16 from = GetIndexFrame(frame);
  // A frame that is not in the list has from = -1 and leaves here too, since the floor is at least
  // 0.
  if (from <= std::max<SInt16>(floor, 0)) return;
  std::swap(itsFrames[size_t(from)], itsFrames[size_t(from - 1)]);
}

std::vector<UInt16> CCurrPage::GetFrameOrder() const {
  std::vector<UInt16> order;
  for (SInt16 i = 0; i < itsFrameCount; ++i)
    order.push_back(itsFrames[size_t(i)]->GetFrameNumber());
  return order;
}

void CCurrPage::SetFrameOrder(const std::vector<UInt16>& order) {
  SInt16 place = 0;
  for (UInt16 number : order) {
    // Places below place are settled. A number not found gives -1 and a repeated one gives a
    // settled place, so both are skipped, and frames that the order does not name end up behind
    // the others in their old sequence. Frames 5 7 9 with the order 9, 4, 7 become 9 5 7, then 9 7
    // 5.
    const SInt16 from = FindFrame(number);
    if (from < place) continue;
    std::rotate(itsFrames.begin() + place, itsFrames.begin() + from, itsFrames.begin() + from + 1);
    ++place;
  }
}

CFUndef* CCurrPage::InsideFrame(Point point, SInt16 skip) {
  // Runs from the front to the back, so the topmost frame under the point wins; the first skip
  // frames from the front are not tested.
  for (SInt16 i = SInt16(itsFrameCount - 1 - std::max<SInt16>(skip, 0)); i >= 0; --i)
    if (itsFrames[size_t(i)]->PtInFrame(point)) return itsFrames[size_t(i)];
  return nullptr;
}

SInt16 CCurrPage::GetIndexFrame(CFUndef* frame) const {
  for (SInt16 i = 0; frame && i < itsFrameCount; ++i)
    if (itsFrames[size_t(i)] == frame) return i;
  return -1;
}

SInt16 CCurrPage::FindFrame(UInt16 number) const {
  for (SInt16 i = 0; i < itsFrameCount; ++i)
    if (itsFrames[size_t(i)]->GetFrameNumber() == number) return i;
  return -1;
}

CFUndef* CCurrPage::GetCFUndef(UInt16 number) const { return GetFrame(FindFrame(number)); }

short CCurrPage::GetFrameRect(SInt16 index, Rect& rect) const {
  rect = Rect();
  CFUndef* frame = GetFrame(index);
  if (!frame) return 0;
  rect = BoundsOf(frame);
  return 1;
}

SInt16 CCurrPage::GetIndexGroupFrame(CFUndef* frame) const {
  for (SInt16 i = 0; frame && i < itsGroupCount; ++i)
    if (itsGroups[size_t(i)] == frame) return i;
  return -1;
}

CFUndef* CCurrPage::GetGroupFrame(SInt32 group) const {
  for (SInt16 i = 0; i < itsGroupCount; ++i)
    if (SInt32(itsGroups[size_t(i)]->GetFrameNumber()) == group) return itsGroups[size_t(i)];
  return nullptr;
}

void CCurrPage::GetGroupFrameRect(SInt32 group, Rect& rect) const {
  rect = Rect();
  bool any = false;
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    if (frame->GetGroup(-1) != group) continue;
    const Rect r = BoundsOf(frame);
    // The first member's rectangle is taken as it is, which keeps the zero starting rectangle out
    // of the union. With no member in the group, rect stays zero.
    if (any)
      UnionRect(&rect, &r, &rect);
    else
      rect = r;
    any = true;
  }
}

void CCurrPage::UpdateAllGroupFrame() {
  for (SInt16 i = 0; i < itsGroupCount; ++i)
    if (auto* group = dynamic_cast<CFGroup*>(itsGroups[size_t(i)])) group->MakeGroupRI();
}

CFUndef* CCurrPage::GetNextCurrentTextFrame(SInt16& index) const {
  // Index is both the start and the result, and the search includes the start itself. A caller
  // walking through the text frames must add 1 before the next call or it gets the same frame
  // again; when nothing is found, index is unchanged.
  for (SInt16 i = std::max<SInt16>(index, 0); i < itsFrameCount; ++i) {
    if (!HoldsFlowingText(itsFrames[size_t(i)])) continue;
    index = i;
    return itsFrames[size_t(i)];
  }
  return nullptr;
}

// --- Guides ---

bool CCurrPage::AddGuideLine(UInt8 orientation, Point point) {
  Point onPage;
  const SInt16 n = itsDocument->PtInPage(point, onPage);
  if (n == 0) return false;
  const SInt16 slot = itsDocument->IndexPage(n);
  if (slot < 0) return false;
  auto& guides = itsGuides[size_t(slot)];
  // Orientation 0 marks a free entry, so deleted guides leave holes that are filled again here.
  // When none is free, the page is full and the guide is refused.
  auto empty = std::find_if(guides.begin(), guides.end(),
                            [](const TGuideLine& g) { return g.orientation == 0; });
  if (empty == guides.end()) return false;
  empty->orientation = orientation;
  empty->position = orientation == kGuideVertical ? onPage.h : onPage.v;
  UpdateGuideLine(slot, SInt16(empty - guides.begin()));
  return true;
}

bool CCurrPage::FindGuideLine(Point point, SInt16& slot, SInt16& index, UInt8 orientation,
                              SInt16 tolerance) {
  Point onPage;
  const SInt16 n = itsDocument->PtInPage(point, onPage);
  if (n == 0) return false;
  const SInt16 found = itsDocument->IndexPage(n);
  if (found < 0) return false;
  const auto& guides = itsGuides[size_t(found)];
  for (SInt16 i = 0; i < kGuideCapacity; ++i) {
    const TGuideLine& g = guides[size_t(i)];
    if (g.orientation == 0 || (orientation != 0 && g.orientation != orientation)) continue;
    const SInt16 along = g.orientation == kGuideVertical ? onPage.h : onPage.v;
    // The distance must be below the tolerance, so a grip of 3 catches guides 0 to 2 points away.
    // The first match in array order is taken, not the nearest, and slot and index are written on
    // a match only. An orientation of 0 accepts either kind.
    if (std::abs(along - g.position) >= tolerance) continue;
    slot = found;
    index = i;
    return true;
  }
  return false;
}

bool CCurrPage::SnapGuideLinePoint(Point point, Point& out) {
  out = point;
  const SInt16 tolerance = itsScale.mode == 1 ? 18 : 9;
  SInt16 slot = 0, index = 0;
  Point onPage;
  // From here on onPage holds the point in page coordinates. Adding the guide's position minus
  // onPage to the view point moves it onto the guide: for v 250 in the view and 150 on the page, a
  // guide at 144 gives 244. Each axis snaps by itself, so one, both or neither may change.
  if (itsDocument->PtInPage(point, onPage) == 0) return false;
  const Point origin = point;
  bool snapped = false;
  // A guide's position is in page points; the view shows the page at its slot's origin.
  auto snap = [&](UInt8 orientation) {
    if (!FindGuideLine(origin, slot, index, orientation, tolerance)) return;
    const TGuideLine& g = itsGuides[size_t(slot)][size_t(index)];
    if (orientation == kGuideHorizontal)
      out.v = SInt16(point.v + g.position - onPage.v);
    else
      out.h = SInt16(point.h + g.position - onPage.h);
    snapped = true;
  };
  snap(kGuideHorizontal);
  snap(kGuideVertical);
  return snapped;
}

void CCurrPage::DeleteGuideLine(SInt16 slot, SInt16 index) {
  if (slot < 0 || slot > 1 || index < 0 || index >= kGuideCapacity) return;
  itsGuides[size_t(slot)][size_t(index)] = TGuideLine();
  UpdateGuideLine(slot, index);
}

bool CCurrPage::TaskGuideLine(const EventRecord& event) {
  constexpr SInt16 kGuideGrip = 3;
  Point clicked, released;
  SInt16 slot = 0, index = 0;
  if (!itsDocument->GlobalToWorkPoint(event.where, clicked) ||
      !FindGuideLine(clicked, slot, index, 0, kGuideGrip))
    return false;
  const UInt8 orientation = itsGuides[size_t(slot)][size_t(index)].orientation;
  if (!itsDocument->TrackGuideDrag(orientation, released)) return false;
  // The old entry is freed before the guide goes in again, so that a full page keeps it.
  DeleteGuideLine(slot, index);
  // If the guide is released where no page lies, AddGuideLine finds no slot for it and the guide
  // stays deleted.
  AddGuideLine(orientation, released);
  return true;
}

void CCurrPage::UpdateGuideLine(SInt16, SInt16) {
  // The slot and index passed in are not used: both pages are redrawn whatever guide changed, and
  // the document is marked as modified.
  for (SInt16 slot = 0; slot < 2; ++slot) itsDocument->InvalViewRect(itsPageRect[size_t(slot)]);
  itsDocument->SetModified(true);
}

void CCurrPage::GetGuideHV(SInt16& vertical, SInt16& horizontal) const {
  vertical = horizontal = 0;
  SInt16 last[3] = {0, 0, 0};
  bool seen[3] = {false, false, false};
  for (const TGuideLine& g : itsGuides[0]) {
    if (g.orientation != kGuideVertical && g.orientation != kGuideHorizontal) continue;
    SInt16& spacing = g.orientation == kGuideVertical ? vertical : horizontal;
    // Measures the smallest gap between successive guides of one orientation on slot 0, in array
    // order, with the first guide measured from the page edge at 0. Vertical guides at 100, 150
    // and 220 give gaps of 100, 50 and 70, so the spacing is 50. An orientation without guides
    // yields 0.
    const SInt16 distance = SInt16(std::abs(g.position - last[g.orientation]));
    spacing = seen[g.orientation] ? std::min(spacing, distance) : distance;
    seen[g.orientation] = true;
    last[g.orientation] = g.position;
  }
}

void CCurrPage::GuideSetting(SInt16 vertical, SInt16 horizontal) {
  for (SInt16 slot = 0; slot < 2; ++slot) {
    if (itsPageId[size_t(slot)] == -1) continue;
    auto& guides = itsGuides[size_t(slot)];
    guides.fill(TGuideLine());
    if (vertical == 0 && horizontal == 0) continue;
    itsDocument->SetModified(true);
    const Rect& page = itsPageRect[size_t(slot)];
    const SInt32 height = page.bottom - page.top, width = page.right - page.left;
    SInt32 nextH = horizontal, nextV = vertical;
    size_t entry = 0;
    // Horizontal and vertical guides take turns, so that neither uses up the shared entries before
    // the other has some. A guide must lie strictly inside the page: with height 300, width 200
    // and spacings of 100 horizontal and 80 vertical, the entries are h100, v80, h200 and v160.
    // The loop ends when both directions are past the edge or the array is full. A spacing of 0
    // leaves its direction out.
    while (entry < guides.size()) {
      const bool takesH = horizontal != 0 && nextH < height;
      if (takesH) {
        guides[entry++] = TGuideLine{SInt16(nextH), kGuideHorizontal, 0};
        nextH += horizontal;
      }
      const bool takesV = vertical != 0 && nextV < width && entry < guides.size();
      if (takesV) {
        guides[entry++] = TGuideLine{SInt16(nextV), kGuideVertical, 0};
        nextV += vertical;
      }
      if (!takesH && !takesV) break;
    }
  }
}

// --- Loading ---

short CCurrPage::SetPage2CurrPage(SInt16 number0, SInt16 number1, UInt8) {
  CPages* pages = itsDocument->GetPages();
  SInt32 ids[2] = {-1, -1};
  const SInt16 numbers[2] = {number0, number1};
  for (int slot = 0; slot < 2; ++slot)
    if (pages) pages->FindIndex(numbers[slot], ids[slot]);
  // The ids are compared as well as the numbers, because a page number may meanwhile belong to
  // another page. The result 0 means that the slots already hold these pages. On 1 just the
  // numbers are stored; the ids follow in LoadCurrPageAtr.
  if (numbers[0] == itsPageNumber[0] && numbers[1] == itsPageNumber[1] && ids[0] == itsPageId[0] &&
      ids[1] == itsPageId[1])
    return 0;
  itsPageNumber = {number0, number1};
  return 1;
}

void CCurrPage::LoadCurrPage(UInt8 withPastboard, UInt8) {
  // The group list is emptied first because LoadCurrPageFrame passes its count on as the starting
  // count. The page records come next, since the ids they set select the frames to read ahead and
  // load. Texts are loaded after the pasteboard frames have joined the list, so that theirs are
  // included, and the read-ahead is dropped at the end, when the loading steps are through.
  itsGroupCount = 0;
  itsGroups.fill(nullptr);
  LoadCurrPageAtr();
  std::vector<UInt16> texts = ReadAheadPage();
  LoadCurrPageFrame();
  if (withPastboard) Pastboard2CurrPage();
  LoadCurrentTextFrame();
  ReadAheadParagraphs(texts);
  SetRedrawAllFrame(2);
  SetScaleAllFrame();
  if (CFrames* frames = itsDocument->GetFrames()) frames->MakeTextInLinkFrame(1);
  if (CTFileMng* swap = SwapFile()) swap->ForgetReadAhead();
  itsAlertFlags = 255;
}

CTFileMng* CCurrPage::SwapFile() const {
  CFrames* frames = itsDocument->GetFrames();
  return frames ? frames->GetFileMng() : nullptr;
}

std::vector<UInt16> CCurrPage::ReadAheadPage() {
  CFrames* frames = itsDocument->GetFrames();
  CGTxtMng* texts = itsDocument->GetTextBlocks();
  CTFileMng* swap = SwapFile();
  std::vector<UInt16> numbers;
  if (!swap) return numbers;
  std::vector<CTFileMng::Range> ranges;
  const SInt32 ids[2] = {itsPageId[0], itsPageId[1]};
  frames->PageRecords(ids, kPlaceOnPage, ranges, numbers);
  // Several records can name the same text, so the numbers are made unique before their ranges are
  // collected. They are returned for ReadAheadParagraphs, which asks for the ranges of the same
  // texts once more after these have been loaded.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  if (texts)
    for (UInt16 number : numbers) texts->AddParkedRanges(number, ranges);
  swap->ReadAhead(std::move(ranges));
  return numbers;
}

void CCurrPage::ReadAheadParagraphs(const std::vector<UInt16>& numbers) {
  CGTxtMng* texts = itsDocument->GetTextBlocks();
  CTFileMng* swap = SwapFile();
  if (!texts || !swap) return;
  std::vector<CTFileMng::Range> ranges;
  for (UInt16 number : numbers) texts->AddParkedRanges(number, ranges);
  swap->ReadAhead(std::move(ranges));
}

void CCurrPage::LoadCurrPageAtr() {
  CPages* pages = itsDocument->GetPages();
  // Slot 1 goes first so that slot 0 has the last word on the zoom and view values, which both
  // slots share. With slot 0 empty, those of slot 1 remain. A number that no longer leads to a
  // page record empties its slot.
  for (SInt16 slot = 1; slot >= 0; --slot) {
    const size_t s = size_t(slot);
    SInt32 id = -1;
    const SInt32 index =
        pages && itsPageNumber[s] != kNoPageNumber ? pages->FindIndex(itsPageNumber[s], id) : -1;
    TPageAtr page;
    if (index < 0 || pages->GetPageStruct(index, page) < 0) {
      itsPageNumber[s] = kNoPageNumber;
      itsPageId[s] = -1;
      itsSlotFrameCount[s] = 0;
      continue;
    }
    itsPageId[s] = page.pageId;
    std::copy(std::begin(page.guides), std::end(page.guides), itsGuides[s].begin());
    itsSlotFrameCount[s] = page.frameCount;
    if (itsDocument->IsZoomPerPage()) {
      itsScale.mode = page.zoomMode;
      itsScale.numerator = page.zoomNumerator;
      itsScale.denominator = page.zoomDenominator;
    }
    itsScale.view1 = page.viewValue1;
    itsScale.view2 = page.viewValue2;
  }
}

void CCurrPage::LoadCurrPageFrame() {
  itsFrames.fill(nullptr);
  itsFrameCount = 0;
  CFrames* frames = itsDocument->GetFrames();
  if (!frames) return;
  const SInt32 ids[2] = {itsPageId[0], itsPageId[1]};
  const Point origins[2] = {GetPageOrigin(0), GetPageOrigin(1)};
  frames->LoadPFrame(ids, origins, kPlaceOnPage, 1);
  itsFrameCount = frames->Frame2Array(itsFrames.data(), kFrameCapacity);
  itsGroupCount = frames->GroupFrame2Array(itsGroups.data(), kGroupCapacity, itsGroupCount);
}

void CCurrPage::Pastboard2CurrPage() {
  CFramePastBoard* board = itsDocument->GetPastBoard();
  if (!board) return;
  const SInt32 ids[2] = {itsPageId[0], itsPageId[1]};
  const Rect rects[2] = {itsPageRect[0], itsPageRect[1]};
  // The board first gets the page ids and rectangles, before its frames join the list. They are
  // then inserted at index 0 from last to first, which keeps their own order and puts them behind
  // the page's frames: a board of A B before page frames C D gives A B C D.
  board->MoveOutPage(ids, rects);
  for (SInt16 i = SInt16(board->GetFrameCount() - 1); i >= 0; --i)
    InsertFrame(board->GetFrame(i), 0);
  for (SInt16 i = 0; i < board->GetGroupCount(); ++i) AddGroupFrame(board->GetGroupFrame(i));
}

void CCurrPage::LoadCurrentTextFrame() {
  CGTxtMng* texts = itsDocument->GetTextBlocks();
  CFrames* frames = itsDocument->GetFrames();
  if (!texts || !frames) return;
  // Loads the text of each text frame in the list as pinned; a text number of 0 means there is
  // none to load.
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    if (!HoldsFlowingText(itsFrames[size_t(i)])) continue;
    TFrameAtr entry;
    if (frames->GetFrameAtr(itsFrames[size_t(i)]->GetFrameNumber(), entry) >= 0 &&
        entry.textNumber != 0)
      texts->LoadData(entry.textNumber, kTMPinned);
  }
}

// --- Parking ---

void CCurrPage::UnloadCurrPage() {
  // The four steps build on each other. DevideFrameOnPage gives each frame its page or pasteboard
  // placement, CurrPage2Pastboard takes out those on the pasteboard, RenumLevelFrame numbers what
  // remains, and CurrPage2Pages stores the frame counts. The pointer lists are cleared afterwards,
  // before the managers unload their data, so that they do not point to unloaded frames.
  if (HasPage()) {
    DevideFrameOnPage();
    CurrPage2Pastboard();
    RenumLevelFrame();
    CurrPage2Pages();
  }
  CFrames* frames = itsDocument->GetFrames();
  CGTxtMng* texts = itsDocument->GetTextBlocks();
  if (frames) frames->ResetCurrPage();
  if (texts) texts->ResetCurrPage();
  itsPageNumber = {kNoPageNumber, kNoPageNumber};
  itsPageId = {-1, -1};
  itsFrames.fill(nullptr);
  itsGroups.fill(nullptr);
  itsFrameCount = itsGroupCount = 0;
  if (texts) texts->UnloadAllData(0);
  if (frames) frames->UnloadAllFrame();
}

void CCurrPage::PlaceFrame(CFUndef* frame, SInt32 pageId, UInt8 place, bool count) {
  if (CFrames* frames = itsDocument->GetFrames())
    frames->SetFramePageParam(frame, pageId, place);
  else
    frame->SetPageParam(pageId, place);
  // A frame on a page is offset by its slot's origin, which takes it out of view coordinates, so
  // its rectangle must not be tested against the slot rectangles after this. Pasteboard frames are
  // not offset. Group frames come with count false and stay out of the page's frame count.
  const SInt16 slot = place == kPlaceOnPage ? SlotOfPage(pageId) : -1;
  if (slot < 0) return;
  Point origin = GetPageOrigin(slot);
  frame->OffsetFrame(origin, 0, 0);
  if (count) ++itsSlotFrameCount[size_t(slot)];
}

void CCurrPage::DevideFrameOnPage() {
  itsSlotFrameCount = {0, 0};
  // Group frames first, while members still lie where they are shown.
  std::map<SInt32, std::pair<SInt32, UInt8>> groupPages;
  for (SInt16 i = 0; i < itsGroupCount; ++i) {
    CFUndef* group = itsGroups[size_t(i)];
    if (auto* g = dynamic_cast<CFGroup*>(group)) g->MakeGroupRI();
    UInt8 place = kPlaceOnPage;
    const SInt32 pageId = GetIndexPageFromRect(BoundsOf(group), place);
    groupPages[group->GetFrameNumber()] = {pageId, place};
    PlaceFrame(group, pageId, place, false);
  }
  // Members of a group whose group frame is missing take the page of the group's members.
  std::map<SInt32, std::pair<SInt32, UInt8>> orphanPages;
  // A pass of its own, before the frames are placed: GetGroupFrameRect needs the members where
  // they are shown, and PlaceFrame would already have shifted some. The first member found settles
  // the page for its whole group.
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    const SInt32 group = frame->GetGroup(-1);
    if (group == 0 || groupPages.count(group) || orphanPages.count(group)) continue;
    AlertOnce(kMissingGroupAlert, kPageAlerts, 3);
    Rect r;
    GetGroupFrameRect(group, r);
    UInt8 place = kPlaceOnPage;
    const SInt32 pageId = GetIndexPageFromRect(r, place);
    orphanPages[group] = {pageId, place};
  }
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    const SInt32 group = frame->GetGroup(-1);
    std::pair<SInt32, UInt8> at;
    // A member follows its group even when it lies over the other page itself, so a group is not
    // split between pages. Group 0 means ungrouped, and such a frame goes by its own bounds.
    if (group != 0) {
      at = groupPages.count(group) ? groupPages[group] : orphanPages[group];
    } else {
      UInt8 place = kPlaceOnPage;
      at.first = GetIndexPageFromRect(BoundsOf(frame), place);
      at.second = place;
    }
    PlaceFrame(frame, at.first, at.second, true);
  }
}

void CCurrPage::CurrPage2Pastboard() {
  CFramePastBoard* board = itsDocument->GetPastBoard();
  if (!board) return;
  board->DeleteAllFrame();
  auto onBoard = [](CFUndef* frame) { return frame->GetPlace().placement == kPlacePastBoard; };
  bool any = false;
  for (SInt16 i = 0; i < itsFrameCount; ++i)
    if (onBoard(itsFrames[size_t(i)])) any = board->AddFrame(itsFrames[size_t(i)]) || any;
  for (SInt16 i = 0; i < itsGroupCount; ++i)
    if (onBoard(itsGroups[size_t(i)])) any = board->AddGroupFrame(itsGroups[size_t(i)]) || any;
  if (!any) return;
  // Runs backwards because a deletion moves the later entries down, and a forward loop would then
  // skip the one after it.
  for (SInt16 i = SInt16(itsFrameCount - 1); i >= 0; --i)
    if (onBoard(itsFrames[size_t(i)])) DeleteFrame(itsFrames[size_t(i)]);
  for (SInt16 i = SInt16(itsGroupCount - 1); i >= 0; --i)
    if (onBoard(itsGroups[size_t(i)])) DeleteGroupFrame(itsGroups[size_t(i)]);
}

void CCurrPage::RenumLevelFrame() {
  std::map<SInt32, SInt16> perPage;
  for (SInt16 i = 0; i < itsFrameCount; ++i) {
    CFUndef* frame = itsFrames[size_t(i)];
    // Stores two numbers per frame: its place in the whole list, and its place among the frames of
    // its own page. Frames on pages 12, 15 and 12 get 0, 1, 2 in the list and 0, 0, 1 on their
    // pages; a new map entry starts at 0.
    frame->SetOrder(i, 1);
    frame->SetOrder(perPage[frame->GetPlace().page]++, 0);
  }
}

void CCurrPage::CurrPage2Pages() {
  CPages* pages = itsDocument->GetPages();
  if (!pages) return;
  for (SInt16 slot = 0; slot < 2; ++slot) {
    const size_t s = size_t(slot);
    if (itsPageId[s] == -1) continue;
    SInt16 number = kNoPageNumber;
    const SInt32 index = pages->FindIndex(itsPageId[s], number);
    TPageAtr page;
    // The stored record is fetched before it is changed, so the fields not set below keep their
    // values. Both pages receive the same zoom and view values, while guides and frame count come
    // from the page's own slot.
    if (index < 0 || pages->GetPageStruct(index, page) < 0) {
      DoError(kPageAlerts, 1, 0);
      return;
    }
    page.zoomMode = itsScale.mode;
    page.zoomNumerator = itsScale.numerator;
    page.zoomDenominator = itsScale.denominator;
    page.viewValue1 = itsScale.view1;
    page.viewValue2 = itsScale.view2;
    std::copy(itsGuides[s].begin(), itsGuides[s].end(), std::begin(page.guides));
    page.frameCount = itsSlotFrameCount[s];
    page.twoPage = 0;
    pages->SetPageStruct(index, page);
  }
}
