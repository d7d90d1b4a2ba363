// The input queue a window system fills: the mouse the program sees follows the events it has
// taken, so input that came in at once (a busy program) is seen in the order it was made.
#include <gtest/gtest.h>

#include "platform/InputQueue.h"

namespace {

EventRecord InputQueueMouse(UInt16 what, Point where) { return EventRecord{what, 0, 0, where, 0}; }

// A drag from A over M to B, then a click on S, all come in before the program looks. After
// the press the tracker polls and sees B with the button held, then the release waits; the
// mouse never shows S before the release is taken.
TEST(InputQueue, MovesBehindAPressOrReleaseCountInTheirTurn) {
  const Point a{160, 225}, m{180, 265}, b{200, 305}, s{176, 18};
  InputQueue input;
  input.Post(InputQueueMouse(mouseDown, a));
  input.NoteMove(m, true);
  input.NoteMove(b, true);
  input.Post(InputQueueMouse(mouseUp, b));
  input.NoteMove(s, false);
  input.Post(InputQueueMouse(mouseDown, s));
  input.Post(InputQueueMouse(mouseUp, s));
  EXPECT_EQ(input.Mouse(), Point{}) << "nothing taken yet";

  struct Step {
    UInt16 taken;
    Point mouse;  // once taken
    bool button;
    bool upWaiting;
    Point polled;  // once the program polls the mouse
    bool upWaitingThen;
  } steps[] = {
      {mouseDown, a, true, false, b, true},  // the drag's moves, then its release
      {mouseUp, b, false, false, s, true},   // the move to S, then the click there
      {mouseDown, s, true, true, s, true},
      {mouseUp, s, false, false, s, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.taken);
    EventRecord e;
    ASSERT_TRUE(input.Take(&e));
    EXPECT_EQ(e.what, step.taken);
    EXPECT_EQ(input.Mouse(), step.mouse);
    EXPECT_EQ(input.Button(), step.button);
    EXPECT_EQ(input.MouseUpWaiting(), step.upWaiting);
    input.Advance();
    EXPECT_EQ(input.Mouse(), step.polled);
    EXPECT_EQ(input.MouseUpWaiting(), step.upWaitingThen);
  }
  EXPECT_FALSE(input.Waiting());
}

// With no press or release waiting a move counts at once, keys waiting or not; a move behind
// a waiting one never overtakes it.
TEST(InputQueue, AMoveCountsAtOnceUnlessAMouseEventWaits) {
  InputQueue input;
  input.Post(EventRecord{keyDown, 'a', 0, {}, 0});
  input.NoteMove(Point{40, 30}, true);
  EXPECT_EQ(input.Mouse(), (Point{40, 30}));
  EXPECT_TRUE(input.Button());

  input.Post(InputQueueMouse(mouseUp, Point{40, 30}));
  input.NoteMove(Point{50, 50}, false);
  EventRecord e;
  ASSERT_TRUE(input.Take(&e));
  EXPECT_EQ(e.what, keyDown);
  ASSERT_TRUE(input.Take(&e));
  EXPECT_EQ(e.what, mouseUp);
  input.NoteMove(Point{60, 60}, false);
  EXPECT_FALSE(input.Waiting()) << "moves are not events";
  input.Advance();
  EXPECT_EQ(input.Mouse(), (Point{60, 60}));
}

// Peeking never sees a waiting move; discarding drops mouse and key events with their moves,
// leaves the rest, and the mouse is where the input left it.
TEST(InputQueue, PeekSkipsMovesAndDiscardLeavesTheMouseWhereTheInputEnded) {
  InputQueue input;
  input.Post(InputQueueMouse(mouseDown, Point{10, 10}));
  input.NoteMove(Point{20, 20}, true);
  input.Post(EventRecord{kMenuChoiceEvent, 0x00800001, 0, {}, 0});
  input.Post(InputQueueMouse(mouseUp, Point{30, 30}));
  input.NoteMove(Point{40, 40}, false);

  EventRecord e;
  ASSERT_TRUE(input.Peek(EventMask(0xFFFF), &e));
  EXPECT_EQ(e.what, mouseDown);
  ASSERT_TRUE(input.Peek(EventMask(1u << mouseUp), &e));
  EXPECT_EQ(e.where, (Point{30, 30}));

  input.Discard();
  EXPECT_EQ(input.Mouse(), (Point{40, 40}));
  EXPECT_FALSE(input.Button());
  EXPECT_FALSE(input.MouseUpWaiting());
  ASSERT_TRUE(input.Take(&e));
  EXPECT_EQ(e.what, kMenuChoiceEvent);
  EXPECT_FALSE(input.Waiting());
}

}  // namespace
