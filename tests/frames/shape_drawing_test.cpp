// Drawing of the shape frames: which outline routine draws a turned shape, the ink measured
// against the shape's own geometry, the sheets of render_frames against the golden images, and
// the frames printed to PostScript in both print modes, rendered by Ghostscript.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "foundation/DrawingCanvas.h"
#include "foundation/LineStyles.h"
#include "foundation/RectUtils.h"
#include "foundation/StrongOutlines.h"
#include "foundation/StyledOvals.h"
#include "foundation/StyledRects.h"
#include "frames/FrameTestSupport.h"
#include "support/ImageCompare.h"

namespace {

using frametest::Frame;
using testsupport::FakeFrameDocument;

using Pixels = std::set<std::pair<int, int>>;

constexpr double kPi = 3.14159265358979323846;

Pixels Inked(const DrawingCanvas& canvas, int width, int height) {
  Pixels inked;
  for (int v = 0; v < height; ++v)
    for (int h = 0; h < width; ++h)
      if (canvas.Ink(h, v)) inked.insert({h, v});
  return inked;
}

class ShapeDrawing : public ::testing::Test {
 protected:
  static constexpr short kSize = 300;
  FakeFrameDocument document;

  // The pixels the border of the described frame inks on a fresh canvas.
  Pixels BorderOf(const std::string& description) {
    DrawingCanvas canvas(kSize, kSize);
    Frame(description, document)->Border();
    return Inked(canvas, kSize, kSize);
  }
  // The pixels an outline routine inks with the border's pen: black, pattern or, `width` wide.
  static Pixels Drawn(SInt16 width, const std::function<void()>& draw) {
    DrawingCanvas canvas(kSize, kSize);
    ForeColor(blackColor);
    PenMode(patOr);
    PenSize(width, width);
    draw();
    return Inked(canvas, kSize, kSize);
  }
  RectInfo Geometry(const std::string& description) {
    FrameInfo info;
    Frame(description, document)->GetFrameInfo(info);
    return info.geometry;
  }
};

// A rounded rectangle turned by a quarter turn draws as the unturned one over the same pixels;
// at 45 degrees it is the turned outline with corners a quarter of the smaller side.
TEST_F(ShapeDrawing, RoundedRectangleRoutineByAngle) {
  const struct {
    const char* turned;
    const char* unturned;
  } quarters[] = {
      {"2 x=100 y=150 w=80 h=40 angle=90 pen=3 back=255", "2 x=100 y=70 w=40 h=80 pen=3 back=255"},
      {"2 x=100 y=150 w=80 h=40 angle=180 pen=3 back=255", "2 x=20 y=110 w=80 h=40 pen=3 back=255"},
      {"2 x=100 y=150 w=80 h=40 angle=270 pen=3 back=255", "2 x=60 y=150 w=40 h=80 pen=3 back=255"},
  };
  for (auto q : quarters) {
    const Pixels turned = BorderOf(q.turned);
    EXPECT_FALSE(turned.empty());
    EXPECT_EQ(turned, BorderOf(q.unturned)) << q.turned;
  }
  const std::string slanted = "2 x=100 y=150 w=80 h=40 angle=45 pen=3 back=255";
  RectInfo ri = Geometry(slanted);
  EXPECT_EQ(BorderOf(slanted), Drawn(3, [&] { DrawRoundCornRect(&ri, kNoUnderlay); }));
}

// An arc at exactly 180 degrees draws with the unturned arc routine, at 100 with the turned one.
TEST_F(ShapeDrawing, ArcRoutineByAngle) {
  const std::string half = "6 x=100 y=150 w=-80 h=-60 pen=3";
  ArcInfo arc{Rect{90, 20, 150, 100}, 0, 0, 3, kStyleSolid};
  GetArcAngle(2, arc.bounds, arc.startAngle, arc.arcAngle);
  EXPECT_EQ(BorderOf(half), Drawn(3, [&] { DrawStyleStrongArc(arc, kNoUnderlay); }));

  const std::string slanted = "6 x=100 y=150 w=-80 h=-60 pen=3 angle=-80";
  RectInfo ri = Geometry(slanted);
  ASSERT_EQ(ri.angle, 100);
  ri.penWidth = 3;
  EXPECT_EQ(BorderOf(slanted), Drawn(3, [&] { DrawStyledOval(ri, 0, kNoUnderlay); }));
}

void ExpectInside(const Rect& ink, const Rect& bounds, const std::string& what) {
  EXPECT_GE(ink.top, bounds.top) << what;
  EXPECT_GE(ink.left, bounds.left) << what;
  EXPECT_LE(ink.bottom, bounds.bottom) << what;
  EXPECT_LE(ink.right, bounds.right) << what;
}

// A pen wider than the rectangle is high draws no wider than the rectangle, turned or not.
TEST_F(ShapeDrawing, PenWiderThanTheRectangleStaysInside) {
  for (const char* angle : {"0", "30"}) {
    DrawingCanvas canvas(kSize, kSize);
    auto frame = Frame(std::string("1 x=60 y=150 w=120 h=6 pen=10 back=255 fpat=2 angle=") + angle,
                       document);
    frame->Draw(0);
    Rect bounds;
    frame->GetRect(&bounds, 1, 0);
    InsetRect(&bounds, -1, -1);
    const Rect ink = canvas.InkBounds();
    ASSERT_FALSE(EmptyRect(&ink)) << angle;
    ExpectInside(ink, bounds, angle);
  }
}

// ---- Ink measured against the geometry ------------------------------------------------------

struct Zoom {
  SInt16 numerator, denominator;
};
constexpr Zoom kZooms[] = {{1, 2}, {1, 1}, {2, 1}};

// Bounds of real extents, as whole pixels that hold them.
Rect PixelBounds(double left, double top, double right, double bottom) {
  return Rect{SInt16(std::floor(top)), SInt16(std::floor(left)), SInt16(std::ceil(bottom)),
              SInt16(std::ceil(right))};
}

// A frame w by h at origin o turned by a degrees counter-clockwise, in pixels at scale s: a
// rectangle's ink spans its turned corners, an oval's the turned ellipse.
Rect TurnedRectangleBounds(double oh, double ov, double w, double h, double a, double s) {
  const double c = std::cos(a * kPi / 180), n = std::sin(a * kPi / 180);
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
    const double ph = s * (oh + c * x + n * y), pv = s * (ov + c * y - n * x);
    left = std::min(left, ph), right = std::max(right, ph);
    top = std::min(top, pv), bottom = std::max(bottom, pv);
  }
  return PixelBounds(left, top, right, bottom);
}

Rect TurnedEllipseBounds(double oh, double ov, double w, double h, double a, double s) {
  const double c = std::cos(a * kPi / 180), n = std::sin(a * kPi / 180);
  const double ch = s * (oh + c * w / 2 + n * h / 2), cv = s * (ov + c * h / 2 - n * w / 2);
  const double ra = s * w / 2, rb = s * h / 2;
  const double hh = std::hypot(ra * c, rb * n), hv = std::hypot(ra * n, rb * c);
  return PixelBounds(ch - hh, cv - hv, ch + hh, cv + hv);
}

TEST_F(ShapeDrawing, TurnedRectanglesAndOvalsInkTheirGeometry) {
  const struct {
    SInt16 kind;
    Rect (*expected)(double, double, double, double, double, double);
  } kinds[] = {{1, &TurnedRectangleBounds}, {3, &TurnedEllipseBounds}};
  for (auto k : kinds) {
    for (const Zoom& z : kZooms) {
      for (double angle : {0.0, 30.0, 45.0, 90.0, 135.0, 200.0, 270.0, 333.0}) {
        DrawingCanvas canvas(kSize, kSize);
        document.SetScale(z.numerator, z.denominator);
        char description[128];
        std::snprintf(description, sizeof description,
                      "%d x=70 y=70 w=60 h=30 pen=2 back=255 fpat=2 angle=%g", k.kind, angle);
        Frame(description, document)->Draw(0);
        const double scale = double(z.numerator) / z.denominator;
        frametest::ExpectNear(canvas.InkBounds(), k.expected(70, 70, 60, 30, angle, scale), 2,
                              std::string(description) + " at " + std::to_string(z.numerator) +
                                  "/" + std::to_string(z.denominator));
      }
    }
  }
}

// A line's ink spans its two ends (plain ends, 1 pixel).
TEST_F(ShapeDrawing, LineInkSpansItsEnds) {
  for (const Zoom& z : kZooms) {
    for (double angle : {0.0, 30.0, 90.0, 150.0, 225.0, 300.0}) {
      DrawingCanvas canvas(kSize, kSize);
      document.SetScale(z.numerator, z.denominator);
      const double ex = std::round(70 + 50 * std::cos(angle * kPi / 180));
      const double ey = std::round(70 - 50 * std::sin(angle * kPi / 180));
      const std::string description =
          "4 x=70 y=70 x2=" + std::to_string(int(ex)) + " y2=" + std::to_string(int(ey));
      Frame(description, document)->Draw(0);
      const double s = double(z.numerator) / z.denominator;
      const Rect ends = PixelBounds(s * std::min(70.0, ex), s * std::min(70.0, ey),
                                    s * std::max(70.0, ex), s * std::max(70.0, ey));
      frametest::ExpectNear(
          canvas.InkBounds(), ends, 2,
          description + " at " + std::to_string(z.numerator) + "/" + std::to_string(z.denominator));
    }
  }
}

// An arc's ink lies in the rectangle dragged and reaches across it, in every direction.
TEST_F(ShapeDrawing, ArcInkFillsTheDraggedRectangle) {
  const struct { SInt16 w, h; } drags[] = {{60, 40}, {60, -40}, {-60, -40}, {-60, 40}};
  for (const Zoom& z : kZooms) {
    for (auto d : drags) {
      for (const char* style : {"1", "5"}) {
        DrawingCanvas canvas(kSize, kSize);
        document.SetScale(z.numerator, z.denominator);
        const std::string description = "6 x=75 y=75 pen=4 style=" + std::string(style) +
                                        " w=" + std::to_string(d.w) + " h=" + std::to_string(d.h);
        Frame(description, document)->Draw(0);
        Rect dragged{75, 75, SInt16(75 + d.h), SInt16(75 + d.w)};
        RightRect(&dragged);
        document.ScaleRect(&dragged);
        const Rect ink = canvas.InkBounds();
        const std::string what = description + " at " + std::to_string(z.numerator) + "/" +
                                 std::to_string(z.denominator);
        frametest::ExpectNear(ink, dragged, 2, what);
        Rect within = dragged;
        InsetRect(&within, -1, -1);
        ExpectInside(ink, within, what);
      }
    }
  }
}

// ---- Sheets ---------------------------------------------------------------------------------

// Text in the captions may shift by a pixel between font versions, hence some slack.
TEST(FrameSheets, MatchTheGoldenImages) {
  testsupport::TempDir dir;
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("render_frames").string() + " " +
                                    dir.path().string()),
            0);
  std::vector<std::string> sheets{"arc_drags.png", "pictures.png", "barcodes.png", "records.png"};
  for (const char* zoom : {"1-2", "1-1", "2-1"})
    for (const char* kind : {"rect", "rrect", "oval", "arc", "line", "curve", "pathtext"})
      sheets.push_back(std::string(kind) + "_z" + zoom + ".png");
  for (const std::string& sheet : sheets) {
    EXPECT_TRUE(testsupport::PngMatchesGolden(
        dir / sheet, testsupport::TestData("golden/frames/" + sheet), 24, 600));
  }
}

// ---- PostScript -----------------------------------------------------------------------------

// Printed with draw_frames in print mode 1 (drawn turned) and 3 (drawn unturned between the
// rotation comments), each frame lands where the screen shows it.
TEST(FramePrinting, PostScriptMatchesTheScreen) {
  if (!testsupport::HaveCommand("gs")) GTEST_SKIP() << "Ghostscript is not installed";
  const char* frames[] = {
      "1 x=40 y=60 w=100 h=50 angle=30 pen=3 style=2 back=2 fill=8 fpat=4",
      "2 x=40 y=120 w=100 h=50 angle=45 pen=4 back=2 fill=8 fpat=4",
      "2 x=60 y=150 w=100 h=50 angle=90 pen=2",
      "3 x=40 y=100 w=110 h=60 angle=30 pen=3 style=5 back=3 fill=7 fpat=4",
      "3 x=50 y=50 w=100 h=60 pen=2 back=255",
      "6 x=60 y=150 w=100 h=-90 pen=4 angle=20",
      "6 x=160 y=160 w=-100 h=-90 pen=3 style=2",
      "4 x=30 y=170 x2=170 y2=40 pen=4 ends=2,6",
  };
  for (const char* frame : frames)
    for (const char* mode : {"1", "3"}) frametest::ExpectPrintedLikeTheScreen(frame, mode);
}

// A group frame prints nothing, as it shows nothing.
TEST(FramePrinting, GroupFramePrintsNothing) {
  if (!testsupport::HaveCommand("gs")) GTEST_SKIP() << "Ghostscript is not installed";
  testsupport::TempDir dir;
  const std::string ps = (dir / "out.ps").string();
  int status;
  frametest::DrawFrames("--page 100,100 --ps " + ps + " --mode 3 " + (dir / "screen.png").string() +
                            " '9 x=10 y=10 w=80 h=80 pen=4 back=3 fill=7'",
                        &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(testsupport::RunCommand("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 "
                                    "-sOutputFile=" +
                                    (dir / "paper.png").string() + " " + ps + " >/dev/null 2>&1"),
            0);
  for (const char* image : {"screen.png", "paper.png"}) {
    PixelImage pixels;
    ASSERT_EQ(ReadPng((dir / image).string(), &pixels), noErr);
    EXPECT_EQ(frametest::InkBounds(pixels).right, -1) << image << " has no ink";
  }
}

}  // namespace
