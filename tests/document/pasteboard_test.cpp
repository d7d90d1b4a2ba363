/*
 * Tests the pasteboard, which holds frames lying beside the pages and pushes those that overlap a
 * page out sideways. CPastBoard is a template, so a small FakeFrame stands in for a real frame and
 * records its order and moves. One test fills the list of frames and the separate list of group
 * frames to their limits. The others check MoveOutPage and the GetMovePoint calculation, where a
 * frame without a group uses its own rectangle and a grouped one uses that of its group frame.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CPastBoard.h"

namespace {

class FakeFrame {
 public:
  FakeFrame(UInt16 number, Rect rect, SInt32 group = 0)
      : number_(number), rect_(rect), group_(group) {}
  void SetOrder(SInt16 value, UInt8 which) {
    // Only the order set with selector 0 is kept; a value set with another selector leaves the
    // field alone.
    if (which == 0) order = value;
  }
  SInt32 GetGroup(SInt16) { return group_; }
  UInt16 GetFrameNumber() { return number_; }
  void GetRect(Rect* r, UInt8, UInt8) { *r = rect_; }
  void Move(Point& offset, UInt8, UInt8) {
    rect_.left += offset.h;
    rect_.right += offset.h;
    rect_.top += offset.v;
    rect_.bottom += offset.v;
    ++moves;
  }
  const Rect& rect() const { return rect_; }

  // Stays -1 until the pasteboard sets it, which shows whether a frame was really taken in.
  SInt16 order = -1;
  int moves = 0;

 private:
  UInt16 number_;
  Rect rect_;
  SInt32 group_;
};

using PastBoard = CPastBoard<FakeFrame>;

const std::string kPasteboardPageFull = "The page cannot hold any more frames.";
const std::string kGroupFull = "The group cannot hold any more frames.";

TEST(PastBoard, HoldsAtMost299FramesAndAlertsOnEveryRefusal) {
  PastBoard board;
  std::vector<std::unique_ptr<FakeFrame>> frames;
  AlertsSaying(kPasteboardPageFull);
  // Two frames more than fit, to provoke two refusals.
  for (int i = 0; i < 301; ++i)
    frames.push_back(std::make_unique<FakeFrame>(UInt16(i + 1), Rect{0, 0, 10, 10}));

  // Null is refused without the page-full alert: the alert count is still 0 after the board has
  // been filled.
  EXPECT_EQ(board.AddFrame(nullptr), 0);
  for (int i = 0; i < 299; ++i) ASSERT_EQ(board.AddFrame(frames[size_t(i)].get()), 1);
  EXPECT_EQ(board.GetFrameCount(), 299);
  EXPECT_EQ(frames[0]->order, 0);
  EXPECT_EQ(frames[298]->order, 298);
  EXPECT_EQ(AlertsSaying(kPasteboardPageFull), 0);

  // The search for a duplicate has to come before the check for room, or this call on a full board
  // would be refused.
  EXPECT_EQ(board.AddFrame(frames[0].get()), 1);  // already there: not added again, no alert
  EXPECT_EQ(AlertsSaying(kPasteboardPageFull), 0);
  EXPECT_EQ(board.AddFrame(frames[299].get()), 0);
  EXPECT_EQ(board.AddFrame(frames[300].get()), 0);
  EXPECT_EQ(board.GetFrameCount(), 299);
  EXPECT_EQ(frames[299]->order, -1);
  EXPECT_EQ(AlertsSaying(kPasteboardPageFull), 2);

  // Group frames have a list and a limit of their own, so the full frame list does not stop them.
  for (int i = 0; i < 299; ++i) ASSERT_EQ(board.AddGroupFrame(frames[size_t(i)].get()), 1);
  EXPECT_EQ(board.AddGroupFrame(frames[299].get()), 0);
  EXPECT_EQ(AlertsSaying(kGroupFull), 1);
  EXPECT_EQ(board.GetGroupFrame(298), frames[298].get());
  EXPECT_EQ(board.GetGroupFrame(299), nullptr);

  // Empties both lists but must not free the frames: the unique_ptrs own them and would delete
  // them a second time.
  board.DeleteAllFrame();
  EXPECT_EQ(board.GetFrameCount(), 0);
  EXPECT_EQ(board.GetGroupCount(), 0);
  EXPECT_EQ(board.AddFrame(frames[300].get()), 1);
  EXPECT_EQ(frames[300]->order, 0);
}

struct MoveCase {
  const char* name;
  // The page id in each slot; -1 means an empty slot, whose rectangle is ignored.
  SInt32 ids[2];
  Rect frame;
  SInt16 expectedLeft;  // after the move
  // The number of frames moved, which is 0 or 1 with a single frame.
  short moved;
};

class MovingOffThePages : public ::testing::TestWithParam<MoveCase> {};

// Two pages side by side: slot 0 from 100 to 200, slot 1 from 250 to 350.
TEST_P(MovingOffThePages, FramesLeaveTheFirstPageTheyOverlap) {
  // A Rect lists top, left, bottom, right, so both pages run from 0 to 100 vertically.
  const Rect pages[2] = {{0, 100, 100, 200}, {0, 250, 100, 350}};
  FakeFrame frame(1, GetParam().frame);
  PastBoard board;
  board.AddFrame(&frame);
  EXPECT_EQ(board.MoveOutPage(GetParam().ids, pages), GetParam().moved);
  EXPECT_EQ(frame.rect().left, GetParam().expectedLeft);
  // The move is purely horizontal and keeps the frame's width.
  EXPECT_EQ(frame.rect().top, GetParam().frame.top);
  EXPECT_EQ(frame.rect().right - frame.rect().left, GetParam().frame.right - GetParam().frame.left);
}

// A frame on slot 0 goes left until its right edge is at 100: from 190 to 260 it is 70 wide and
// ends up at 30. One on slot 1 alone goes right until its left edge is at 350. Shared edges do not
// count as overlap.
INSTANTIATE_TEST_SUITE_P(
    Table, MovingOffThePages,
    ::testing::Values(MoveCase{"OnlyTheRightPageMovesRight", {1, 2}, {10, 300, 20, 320}, 350, 1},
                      MoveCase{"BothPagesMovesLeftOffTheFirst", {1, 2}, {10, 190, 20, 260}, 30, 1},
                      MoveCase{"LeftPageOnly", {1, 2}, {10, 150, 20, 170}, 80, 1},
                      MoveCase{"BesideThePagesStays", {1, 2}, {10, 210, 20, 240}, 210, 0},
                      MoveCase{"TouchingIsNotOverlapping", {1, 2}, {10, 200, 20, 250}, 200, 0},
                      MoveCase{"AnEmptySlotIsIgnored", {-1, 2}, {10, 150, 20, 170}, 150, 0},
                      MoveCase{"BelowThePageStays", {1, 2}, {100, 150, 120, 170}, 150, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PastBoard, AGroupMovesByItsGroupFramesOffset) {
  const Rect pages[2] = {{0, 100, 100, 200}, {0, 0, 0, 0}};
  const SInt32 ids[2] = {1, -1};
  // Its number 9 is the group value of the frames inside and outside, which is how they find it.
  // Its right edge at 230 has to reach 100, so the offset is -130.
  FakeFrame group(9, {10, 150, 50, 230});  // the group frame reaches onto the page
  FakeFrame inside(3, {10, 150, 20, 160}, 9);
  FakeFrame outside(4, {30, 210, 50, 230}, 9);    // off the page, yet moved with its group
  FakeFrame stranger(5, {30, 210, 50, 230}, 12);  // its group frame is not on the pasteboard
  FakeFrame loose(6, {60, 190, 70, 220});
  PastBoard board;
  for (FakeFrame* f : {&inside, &outside, &stranger, &loose}) board.AddFrame(f);
  board.AddGroupFrame(&group);

  // Three frames move: inside, outside and loose. The group frame only supplies the offset; it is
  // neither moved nor counted.
  EXPECT_EQ(board.MoveOutPage(ids, pages), 3);
  EXPECT_EQ(inside.rect().left, 150 - 130);
  EXPECT_EQ(outside.rect().left, 210 - 130);
  EXPECT_EQ(stranger.moves, 0);
  EXPECT_EQ(loose.rect().right, 100);
  EXPECT_EQ(group.moves, 0);
}

TEST(PastBoard, GetMovePointTakesTheFirstOverlappedSlot) {
  const Rect pages[2] = {{0, 100, 100, 200}, {0, 150, 100, 300}};
  const SInt32 ids[2] = {4, 5};
  // Starts with a nonzero offset, so the last case proves that a miss clears it.
  Point offset{7, 7};
  EXPECT_EQ(PastBoard::GetMovePoint(ids, pages, Rect{10, 160, 20, 180}, offset), 1);
  // The frame overlaps both slots, and slot 0 wins: 100 - 180 = -80. A Point lists v before h.
  EXPECT_EQ(offset, (Point{0, -80}));
  EXPECT_EQ(PastBoard::GetMovePoint(ids, pages, Rect{10, 210, 20, 230}, offset), 1);
  // Only slot 1 is overlapped now, so the frame goes right: 300 - 210 = 90.
  EXPECT_EQ(offset, (Point{0, 90}));
  EXPECT_EQ(PastBoard::GetMovePoint(ids, pages, Rect{10, 310, 20, 330}, offset), 0);
  EXPECT_EQ(offset, (Point{0, 0}));
}

}  // namespace
