// The pasteboard: the area beside the pages where frames may lie that belong to no page.
// It keeps the pasteboard's frames and group frames while they are in memory.
#pragma once
#include <algorithm>
#include <array>
#include <concepts>

#include "foundation/Alerts.h"
#include "platform/MacTypes.h"

// What the pasteboard asks of a frame.
template <class Frame>
concept PastBoardFrame = requires(Frame& frame, Point& offset, Rect* rect) {
  frame.SetOrder(SInt16(0), UInt8(0));  // which 0: the position in its page's stacking order
  { frame.GetGroup(SInt16(-1)) } -> std::convertible_to<SInt32>;  // -1: the outermost group; 0 none
  { frame.GetFrameNumber() } -> std::convertible_to<UInt16>;
  frame.GetRect(rect, UInt8(0), UInt8(0));  // unscaled bounds of the stored geometry
  frame.Move(offset, UInt8(0), UInt8(0));   // stored geometry, lock respected
};

template <PastBoardFrame Frame>
class CPastBoard {
 public:
  static constexpr SInt16 kCapacity = 300;
  static constexpr SInt16 kMostFrames = kCapacity - 1;

  void DeleteAllFrame() {
    itsFrameCount = 0;
    itsGroupCount = 0;
  }

  SInt16 GetFrameCount() const { return itsFrameCount; }
  SInt16 GetGroupCount() const { return itsGroupCount; }
  Frame* GetFrame(SInt16 index) const {
    return index >= 0 && index < itsFrameCount ? itsFrames[index] : nullptr;
  }
  Frame* GetGroupFrame(SInt16 index) const {
    return index >= 0 && index < itsGroupCount ? itsGroupFrames[index] : nullptr;
  }

  // 1 while another frame fits; otherwise the error alert 4000/1, every time, and 0.
  short IsLimitFrame() const { return IsBelowLimit(itsFrameCount, 1); }
  short IsLimitGroupFrame() const { return IsBelowLimit(itsGroupCount, 2); }

  short AddFrame(Frame* frame) {
    if (!frame) return 0;
    if (Holds(itsFrames, itsFrameCount, frame)) return 1;
    if (!IsLimitFrame()) return 0;
    frame->SetOrder(itsFrameCount, 0);
    itsFrames[itsFrameCount++] = frame;
    return 1;
  }

  short AddGroupFrame(Frame* group) {
    if (!group) return 0;
    if (Holds(itsGroupFrames, itsGroupCount, group)) return 1;
    if (!IsLimitGroupFrame()) return 0;
    itsGroupFrames[itsGroupCount++] = group;
    return 1;
  }

  // Moves the pasteboard's frames off the pages shown: a group by the offset of its group
  // frame, a frame in no group by its own. Returns how many frames moved.
  short MoveOutPage(const SInt32 pageIds[2], const Rect pageRects[2]) {
    short moved = 0;
    Point offset;
    for (SInt16 g = 0; g < itsGroupCount; ++g) {
      if (!GetMovePoint(pageIds, pageRects, BoundsOf(*itsGroupFrames[g]), offset)) continue;
      const SInt32 group = itsGroupFrames[g]->GetFrameNumber();
      for (SInt16 i = 0; i < itsFrameCount; ++i) {
        if (itsFrames[i]->GetGroup(-1) != group) continue;
        itsFrames[i]->Move(offset, 0, 0);
        ++moved;
      }
    }
    for (SInt16 i = 0; i < itsFrameCount; ++i) {
      if (itsFrames[i]->GetGroup(-1) != 0) continue;
      if (!GetMovePoint(pageIds, pageRects, BoundsOf(*itsFrames[i]), offset)) continue;
      itsFrames[i]->Move(offset, 0, 0);
      ++moved;
    }
    return moved;
  }

  // The horizontal move that takes `rect` off the first shown page it overlaps: left of
  // slot 0's page, right of slot 1's. 0 (and no move) when it overlaps none.
  static short GetMovePoint(const SInt32 pageIds[2], const Rect pageRects[2], const Rect& rect,
                            Point& offset) {
    offset = Point();
    for (int slot = 0; slot < 2; ++slot) {
      if (pageIds[slot] == -1 || !Overlap(pageRects[slot], rect)) continue;
      offset.h = slot == 0 ? SInt16(pageRects[0].left - rect.right)
                           : SInt16(pageRects[1].right - rect.left);
      return 1;
    }
    return 0;
  }

 private:
  static bool Overlap(const Rect& a, const Rect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
  }
  static Rect BoundsOf(Frame& frame) {
    Rect r;
    frame.GetRect(&r, 0, 0);
    return r;
  }
  static bool Holds(const std::array<Frame*, kCapacity>& list, SInt16 count, const Frame* frame) {
    return std::find(list.begin(), list.begin() + count, frame) != list.begin() + count;
  }
  static short IsBelowLimit(SInt16 count, short alertIndex) {
    if (count < kMostFrames) return 1;
    DoError(kPastBoardErrors, alertIndex, 0);
    return 0;
  }

  static constexpr short kPastBoardErrors = 4000;

  SInt16 itsFrameCount = 0;
  SInt16 itsGroupCount = 0;
  std::array<Frame*, kCapacity> itsFrames{};
  std::array<Frame*, kCapacity> itsGroupFrames{};
};
