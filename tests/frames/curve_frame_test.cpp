// The curve frame: its size measured from the curve, rescaling, pen changes, undo, printing
// with the rotation comments, the text-wrap ring and its stored record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/DrawingCanvas.h"
#include "frames/CFBezier.h"
#include "frames/FrameTestSupport.h"
#include "platform/Memory.h"
#include "platform/Pictures.h"
#include "tools/CBezierTask.h"

namespace {

using frametest::ReadRecord;
using frametest::RecordOf;
using testsupport::FakeFrameDocument;

// The record's tail: L at the end of the base record, then the block.
constexpr size_t kTailAt = 388;

// Stands in for the curve editor, so a test can see that the frame asked it to rescale. The
// override counts the call and does nothing else.
class CountingTask : public CBezierTask {
 public:
  // No tool is needed here; the cast gives the null argument the pointer type that names the
  // constructor wanted.
  CountingTask() : CBezierTask(static_cast<CBezierTool*>(nullptr)) {}
  void ScaleItsBezier() override { ++rescales; }
  int rescales = 0;
};

// The document is a member, while the frames are locals of each test body, so the frames are
// destroyed before it.
class CurveFrame : public ::testing::Test {
 protected:
  FakeFrameDocument document;

  // Passes ownership from the general frame pointer to one typed as a curve frame. The static_cast
  // checks nothing, so the description must start with 16, the kind that yields a CFBezier;
  // another kind would give a pointer of the wrong type.
  std::unique_ptr<CFBezier> Make(const std::string& description) {
    auto frame = frametest::Frame(description, document);
    return std::unique_ptr<CFBezier>(static_cast<CFBezier*>(frame.release()));
  }
  // Returns a copy, so a geometry taken before a change can be compared with one taken after it.
  static RectInfo Geometry(CFUndef& frame) {
    FrameInfo info;
    frame.GetFrameInfo(info);
    return info.geometry;
  }
  // Copies the segment out of the frame's block, so the result outlives a later replacement of
  // that block.
  static TPsCurve Segment(CFBezier& frame, SInt16 i = 0) {
    return GetTBezierSegment(frame.GetTBezier(), i);
  }
};

// A straight segment from (10, 20) to (50, 80) takes a frame one unit larger than its bounds.
TEST_F(CurveFrame, StraightSegmentTakesItsBoundsPlusOne) {
  auto frame = Make("16 curve=10,20,20,40,40,60,50,80");
  // Point and Rect put the vertical value first, the curve's points the horizontal one. The curve
  // runs 10 to 50 across and 20 to 80 down, so the size is 60 + 1 by 40 + 1, written {61, 41}.
  const RectInfo g = Geometry(*frame);
  EXPECT_EQ(g.size, (Point{61, 41}));
  EXPECT_EQ(g.origin, (Point{20, 10})) << "the bounds' top-left, as the description places it";
  EXPECT_EQ(frame->GetBezierOffset(), (Point{-20, -10}));
  // Starts at ones so that the zeros expected at the top left must have been written by CalcRect.
  Rect r{1, 1, 1, 1};
  frame->CalcRect(1, r);
  EXPECT_EQ(r, (Rect{0, 0, 61, 41}));

  // The origin (20, 10) and the offset (-20, -10) cancel, so the page curve has the coordinates
  // given in the description. The block handed back belongs to the caller, which disposes of it.
  TBezierComplex** page = frame->PrepareTBezier();
  EXPECT_EQ(GetTBezierSegment(page, 0), (TPsCurve{{10, 20}, {20, 40}, {40, 60}, {50, 80}}));
  DisposeTBezierComplex(page);
  // A frame built without a description has no curve: there is no page block to hand out, and
  // CalcRect leaves the caller's rectangle as it was.
  CFBezier empty;
  EXPECT_EQ(empty.PrepareTBezier(), nullptr);
  Rect untouched{1, 2, 3, 4};
  empty.CalcRect(3, untouched);
  EXPECT_EQ(untouched, (Rect{1, 2, 3, 4}));
}

// Doubling the width doubles every horizontal coordinate; the height follows the new bounds;
// the editing task is told.
TEST_F(CurveFrame, ResizingScalesTheCurve) {
  auto frame = Make("16 x=5 y=5 curve=0,0,30,60,60,60,90,0");
  // Declared after the frame and so destroyed before it; the frame has to let go of the task
  // before the test ends.
  CountingTask task;
  frame->SetEditTask(&task);
  const TPsCurve before = Segment(*frame);
  const RectInfo g = Geometry(*frame);
  // Keeps the top left and the height and doubles the width, so the horizontal factor is 2 and the
  // vertical one 1. The curve is 90 wide and its frame 91, which makes the rectangle asked for 182
  // wide.
  Rect wider{g.origin.v, g.origin.h, SInt16(g.origin.v + g.size.v),
             SInt16(g.origin.h + 2 * g.size.h)};
  frame->SetRect(&wider);
  const TPsCurve after = Segment(*frame);
  // Walks the four points as an array, which relies on start, control1, control2 and end lying
  // next to each other in that order.
  const TdPoint* was = &before.start;
  const TdPoint* now = &after.start;
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(now[k].h, 2 * was[k].h) << k;
    EXPECT_DOUBLE_EQ(now[k].v, was[k].v) << k;
  }
  // The frame does not keep the 182 it was given: the curve now spans 180, and measuring it again
  // gives 181.
  Rect needed;
  frame->CalcRect(1, needed);
  EXPECT_EQ(Geometry(*frame).size, (Point{needed.bottom, needed.right}));
  EXPECT_EQ(Geometry(*frame).size.h, 2 * 90 + 1);
  // At least one call is required; the exact number is left open, since one resize may rescale in
  // more than one step.
  EXPECT_GE(task.rescales, 1);
  frame->SetEditTask(nullptr);
}

// Both frames hold the same corner, drawn in opposite directions, so any difference in size comes
// from the direction alone. In each segment the second control lies on the end point.
TEST_F(CurveFrame, ThickerPenGrowsTheFrameAndKeepsTheCurve) {
  // Clockwise: the pen's inset lies inside, below the top and left of the right side.
  auto frame = Make("16 curve=0,0,50,0,100,0,100,0,100,0,100,50,100,100,100,100");
  const TPsCurve before = Segment(*frame);
  const Point thin = Geometry(*frame).size;
  frame->SetWidth(10);
  // The pen width affects the stroke and the measured size, not the stored coordinates.
  EXPECT_EQ(Segment(*frame), before);
  const Point thick = Geometry(*frame).size;
  EXPECT_EQ(thin, (Point{101, 101}));
  EXPECT_EQ(Geometry(*frame).penWidth, 10);
  // Anticlockwise the inset lies outside: the frame grows by the pen.
  auto outward = Make("16 curve=100,100,100,50,100,0,100,0,100,0,50,0,0,0,0,0");
  outward->SetWidth(10);
  // 100 of curve, 10 of pen outside it and the usual 1 make 111 each way.
  EXPECT_EQ(Geometry(*outward).size, (Point{111, 111}));
  EXPECT_EQ(thick, (Point{101, 101})) << "the inset stays within the bounds";
}

// The curve starts flat. Moving control1 down to 90 makes it bulge to 40 a third of the way along
// (4/9 of 90), so the size has to change and Undo has something to restore in both the curve and
// the measurement.
TEST_F(CurveFrame, UndoBringsBackTheCurveAndItsSize) {
  auto frame = Make("16 x=10 y=10 curve=0,0,20,0,40,0,60,0");
  const TPsCurve before = Segment(*frame);
  const RectInfo was = Geometry(*frame);
  // What the editing task does when a control point is dragged: mark, change, re-measure.
  frame->Invalid(1, 0);
  // Edits a copy, so the frame's own block stays whole until SetTBezier. The copy is disposed of
  // straight afterwards and the frame is still used, so the frame must not hold on to the handle
  // it was passed.
  TBezierComplex** moved = CopyTBezierComplex(frame->GetTBezier());
  SetTBezierSegment(moved, 0, TPsCurve{{0, 0}, {20, 90}, {40, 0}, {60, 0}});
  frame->SetTBezier(moved);
  DisposeTBezierComplex(moved);
  // Measures the frame from the new curve; the size comparison below depends on this having run.
  frame->AdjustWidth();
  EXPECT_NE(Geometry(*frame).size, was.size);
  frame->Undo();
  EXPECT_EQ(Segment(*frame), before);
  EXPECT_EQ(Geometry(*frame).size, was.size);
  EXPECT_EQ(frame->GetBezierOffset(), (Point{0, 0}));
}

// Only the source has path text. CopyFrame hands over the curve but not the text, which is why the
// target's invalid rectangle is still its plain one at the end.
TEST_F(CurveFrame, CopyAndPathTextInvalidation) {
  auto source = Make("16 x=30 y=40 curve=0,0,10,10,20,10,30,0 pathtext=Hi pathsize=9");
  auto target = Make("16 curve=0,0,0,5,0,10,0,15");
  source->CopyFrame(target.get());
  EXPECT_EQ(Segment(*target), Segment(*source));
  EXPECT_NE(target->GetTBezier(), source->GetTBezier()) << "a copy of its own";

  // Text on the path can stick out on either side of the curve, so the rectangle to redraw grows
  // by the text size, 9, on all four sides.
  Rect plain, grown;
  source->GetRect(&plain, 0, 0);
  source->GetInvalidRect(&grown, 0, 0);
  EXPECT_EQ(grown, (Rect{SInt16(plain.top - 9), SInt16(plain.left - 9), SInt16(plain.bottom + 9),
                         SInt16(plain.right + 9)}));
  target->GetInvalidRect(&grown, 0, 0);
  target->GetRect(&plain, 0, 0);
  EXPECT_EQ(grown, plain) << "no path text";
}

// Printed for PostScript, a turned frame's fill goes unturned between comments 202, 200 and 201;
// on screen it is filled turned, with no comments.
TEST_F(CurveFrame, TurnedFillForPostScriptGoesBetweenTheRotationComments) {
  // Mode 3 is the PostScript case and mode 1 the other; the same frame is built afresh for each.
  for (SInt16 mode : {3, 1}) {
    auto frame = Make("16 x=40 y=40 angle=30 fill=8 curve=0,0,40,-30,80,30,100,0");
    DrawingCanvas canvas(200, 200);
    frame->SetPrinter(1, mode, Point{0, 0});
    // Recording into a picture makes the comments countable. Only DrawFill runs while it is open,
    // so a comment from the stroke cannot enter the count.
    Rect all{0, 0, 200, 200};
    PicHandle picture = OpenPicture(&all);
    frame->DrawFill(0);
    ClosePicture();
    PictInfo info;
    ASSERT_EQ(GetPictInfo(picture, &info, 0, 0, 0, 0), noErr);
    EXPECT_EQ(info.commentCount, mode == 3 ? 3 : 0) << mode;
    KillPicture(picture);
    frame->SetPrinter(0, 0, Point{0, 0});
  }
}

// Printed turned through the rotation comments, the curve lands where the screen shows it.
TEST_F(CurveFrame, PostScriptMatchesTheScreen) {
  // The comparison needs an interpreter to turn the PostScript into pixels; without one the test
  // is skipped, not failed.
  if (!testsupport::HaveCommand("gs")) GTEST_SKIP() << "Ghostscript is not installed";
  // The first frame is turned and has an open curve with a fill, a background and a styled pen;
  // the second is an unturned closed square with a plain pen.
  const char* frames[] = {
      "16 x=60 y=60 angle=30 pen=4 style=2 back=2 fill=8 fpat=4 curve=0,0,40,-60,80,60,120,0",
      "16 x=40 y=40 pen=3 curve=0,0,100,0,100,0,100,100,100,100,0,100,0,100,0,0",
  };
  // Mode 3 prints with the rotation comments and mode 1 without them, and both must match the
  // screen.
  for (const char* frame : frames)
    for (const char* mode : {"1", "3"}) frametest::ExpectPrintedLikeTheScreen(frame, mode);
}

// The wrap ring lies between the wrap distance outside the curve and inside it, thinned to a
// list that fits.
TEST_F(CurveFrame, WrapRingSurroundsTheCurve) {
  DrawingCanvas canvas(10, 10);  // the ring is recorded as a polygon of the port
  auto frame = Make("16 x=100 y=100 curve=0,0,40,-60,80,60,120,0");
  frame->GetPlace().wrapDistance = 5;
  POLY list;
  ASSERT_EQ(frame->GetActualPOLY(list, kMaxPOLYPoints), 1);
  ASSERT_GT(list.count, 0);
  // The ring has an outer and an inner side, so its points come in twos, with at most 42 for each
  // side.
  EXPECT_EQ(list.count % 2, 0);
  EXPECT_LE(list.count, 2 * 42);
  // The curve runs from 100 to 220 across; the wrap distance of 5 and 2 for rounding give the 7.
  // Downwards it swings about 17 either side of 100, so with the distance it stays near 22, well
  // within 30.
  for (SInt16 i = 0; i < list.count; ++i) {
    EXPECT_GE(list.points[i].h, 100 - 7);
    EXPECT_LE(list.points[i].h, 220 + 7);
    EXPECT_GE(list.points[i].v, 100 - 30);
    EXPECT_LE(list.points[i].v, 100 + 30);
  }
  // Leaves 60 free places, too few for this ring. The call must refuse as a whole: it returns 0
  // and the count stays where it was, with no part of a ring added.
  POLY full;
  full.count = kMaxPOLYPoints - 60;
  EXPECT_EQ(frame->GetActualPOLY(full, kMaxPOLYPoints), 0) << "no room for 80 more";
  EXPECT_EQ(full.count, kMaxPOLYPoints - 60);
  EXPECT_EQ(frame->AddToActualPoly(list, kMaxPOLYPoints, nullptr), 0);
}

// ---- Stored record --------------------------------------------------------------------------

// The tail's layout, read back by Python's struct from the field list alone.
TEST_F(CurveFrame, RecordTailIsTheBlockBigEndian) {
  // Two segments with fractions in the first and second, so a coordinate stored as an integer
  // would show. Both fractions are exact in binary and print alike from Python and from C.
  auto frame = Make("16 x=3 y=4 curve=1.5,2,3,4,5,6,7,8,7,8,9.25,10,11,12,13,14");
  const std::vector<uint8_t> bytes = RecordOf(*frame);
  // The tail is a 4-byte length, a 2-byte count and 64 bytes a segment: four points of two 8-byte
  // doubles. The length covers count and segments, so here it is 2 + 128 = 130.
  ASSERT_EQ(bytes.size(), kTailAt + 4 + 2 + 2 * 64);
  EXPECT_EQ(frame->GetSize(), SInt32(bytes.size()));
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "record", bytes);
  std::string out;
  // The > in the formats means big-endian without padding. The 388 repeats kTailAt as text, so the
  // two have to change together.
  ASSERT_EQ(testsupport::RunCommand(
                "python3 -c \"import struct,sys; b=open(sys.argv[1],'rb').read()[388:]; "
                "L,n=struct.unpack('>ih',b[:6]); v=struct.unpack('>16d',b[6:6+128]); "
                "print('%d %d %s %g %g %g %g' % (L,n,len(b)-4==L,v[0],v[1],v[10],v[15]))\" " +
                    (dir / "record").string(),
                &out),
            0);
  // Each segment fills eight doubles, so v[10] is the second segment's control1.h and v[15] its
  // end.v. The expected text comes from the frame's curve, not from the description.
  const TPsCurve s = Segment(*frame, 1);
  char expected[128];
  std::snprintf(expected, sizeof expected, "130 2 True %g %g %g %g\n", Segment(*frame).start.h,
                Segment(*frame).start.v, s.control1.h, s.end.v);
  EXPECT_EQ(out, expected);

  // Starts without a curve, so what it holds afterwards can only have come from the record.
  auto back = Make("16");
  ASSERT_EQ(ReadRecord(*back, bytes), noErr);
  EXPECT_EQ(RecordOf(*back), bytes);
  EXPECT_EQ(Segment(*back, 1), s);
  EXPECT_EQ(Geometry(*back).size, Geometry(*frame).size) << "re-measured after reading";
}

// Takes the record through separate processes: one writes it from a description, the other reads
// it and writes it again. Equal bytes mean that nothing was lost or reordered on the way.
TEST_F(CurveFrame, RoundTripThroughFrameRecordProgram) {
  testsupport::TempDir dir;
  int status;
  const std::string program = testsupport::ProgramPath("frame_record").string();
  ASSERT_EQ(testsupport::RunCommand(program + " make " + (dir / "made").string() +
                                    " '16 x=20 y=30 angle=15 pen=3 curve=0,0,10,30,50,30,60,0'"),
            0);
  status = testsupport::RunCommand(program + " copy 16 " + (dir / "made").string() + " " +
                                   (dir / "copy").string());
  ASSERT_EQ(status, 0);
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "copy"), testsupport::ReadFileBytes(dir / "made"));
}

// A curve record damaged one way per row is refused; the frame keeps what it had and is not
// re-measured.
TEST_F(CurveFrame, DamagedCurveRecordsAreRefused) {
  auto source = Make("16 curve=0,0,10,30,50,30,60,0,60,0,70,-30,80,-30,90,0");
  const std::vector<uint8_t> good = RecordOf(*source);
  ASSERT_EQ(good.size(), kTailAt + 4 + 130);
  // The count sits at blockAt and the first double two bytes later. From there +8 is the first
  // start.v, +16 the first control1.h, +64 the second start.h and +64 + 56 the last end.v.
  const size_t blockAt = kTailAt + 4;
  // Each helper changes a fresh copy of the good record, so a row carries one kind of damage and
  // no other.
  auto patchS32 = [&](size_t at, SInt32 value) {
    std::vector<uint8_t> b = good;
    be::PutU32(b.data() + at, UInt32(value));
    return b;
  };
  auto patchS16 = [&](size_t at, SInt16 value) {
    std::vector<uint8_t> b = good;
    be::PutU16(b.data() + at, UInt16(value));
    return b;
  };
  auto patchF64 = [&](size_t at, double value) {
    std::vector<uint8_t> b = good;
    be::PutF64(b.data() + at, value);
    return b;
  };
  auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
  // A valid length is 2 plus a multiple of 64, with at least one segment, and must agree with the
  // count: 129 leaves 127 bytes, and 2 leaves none. Coordinates must be finite and fit a signed
  // 16-bit integer, although they are stored as doubles.
  const struct {
    const char* damage;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"no length", cut(kTailAt)},
      {"short block", cut(good.size() - 8)},
      {"length past the end", patchS32(kTailAt, 130 + 64)},
      {"length not a whole number of segments", patchS32(kTailAt, 129)},
      {"length of no segment", patchS32(kTailAt, 2)},
      {"negative length", patchS32(kTailAt, -130)},
      {"count disagrees with the length", patchS16(blockAt, 3)},
      {"zero count", patchS16(blockAt, 0)},
      {"coordinate not a number", patchF64(blockAt + 2 + 8, std::nan(""))},
      {"infinite coordinate", patchF64(blockAt + 2 + 64, INFINITY)},
      {"coordinate past 16 bits", patchF64(blockAt + 2 + 16, 40000.0)},
      {"coordinate below 16 bits", patchF64(blockAt + 2 + 64 + 56, -32769.0)},
  };
  for (const auto& c : cases) {
    // Differs from the source in place and curve, so even a partly applied record would change the
    // bytes compared below.
    auto frame = Make("16 x=9 y=9 curve=0,0,1,5,2,5,3,0 pathtext=kept");
    const std::vector<uint8_t> before = RecordOf(*frame);
    EXPECT_NE(ReadRecord(*frame, c.bytes), noErr) << c.damage;
    EXPECT_EQ(RecordOf(*frame), before) << c.damage;
    EXPECT_EQ(frame->IsInvalid(), 0) << c.damage << ": not re-measured";
  }
  auto frame = Make("16");
  EXPECT_EQ(ReadRecord(*frame, patchF64(blockAt + 2, 32767.0)), noErr) << "the edge of the range";
}

// A hundred segments need 2 + 6400 bytes, more than the 2000 allowed, so the record itself is good
// and only the allocation can fail.
TEST_F(CurveFrame, WithoutMemoryForTheCurveTheReadFails) {
  auto source = Make("16 curve=0,0,10,30,50,30,60,0");
  TBezierComplex** many = NewTBezierComplex(100);
  for (SInt16 i = 0; i < 100; ++i)
    SetTBezierSegment(many, i, StraightTPsCurve(TdPoint{double(i), 0}, TdPoint{double(i + 1), 5}));
  source->SetTBezier(many);
  DisposeTBezierComplex(many);
  const std::vector<uint8_t> bytes = RecordOf(*source);
  auto frame = Make("16 curve=0,0,1,5,2,5,3,0");
  const std::vector<uint8_t> before = RecordOf(*frame);
  // The limit covers the read alone. The result is kept and checked after the limit is lifted,
  // because a check that left the test early would leave the limit on for the tests that follow.
  SetAllocationLimitForTesting(2000);
  const short result = ReadRecord(*frame, bytes);
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(result, memFullErr);
  EXPECT_EQ(RecordOf(*frame), before);
}

// Without a curve the frame draws, fills and measures nothing.
TEST_F(CurveFrame, WithoutACurveNothingIsDrawn) {
  DrawingCanvas canvas(100, 100);
  // Asks for a fill and a background and has a size of its own, so the blank canvas is due to the
  // missing curve and not to an empty frame.
  auto frame = Make("16 x=10 y=10 w=50 h=50 fill=8 back=2");
  frame->Draw(0);
  EXPECT_EQ(canvas.InkCount(), 0);
  RectInfo g = Geometry(*frame);
  EXPECT_EQ(frame->GetPoly(g), nullptr);
  POLY list;
  EXPECT_EQ(frame->GetActualPOLY(list, kMaxPOLYPoints), 0);
}

}  // namespace
