// Draws sheets of the styled outlines for a person to check by eye and for the golden-image
// tests: render_outlines OUT_DIR writes
//   lines_w1.png, lines_w4.png, lines_w12.png  every line style (rows) with every end shape
//                                               (columns) at 0, 30, 45, 90 and 135 degrees
//   shapes.png   rectangles, rounded rectangles, ovals and arcs in every style, unrotated and
//                turned, and rectangles with some sides
//   rulers.png   a ruler strip for each unit at zooms 1/4, 1/1 and 4/1, horizontal and vertical
#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/LineStyles.h"
#include "foundation/RulerScale.h"
#include "foundation/StrongOutlines.h"
#include "foundation/StyledOvals.h"
#include "foundation/StyledRects.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"

namespace {

void Caption(short h, short v, const std::string& text) {
  Str255 p;
  StdToP(text, p);
  MoveTo(h, v);
  DrawString(p);
}

// A port of the given size, whole pixels, caption font set.
GrafPtr NewSheet(short width, short height) {
  GrafPtr port = NewImagePort(width, height);
  if (!port) return nullptr;
  SetPort(port);
  SetPortAntialias(port, false);
  PenNormal();
  TextFont(kFontDejaVuSans);
  TextSize(9);
  return port;
}

bool Save(GrafPtr port, const std::filesystem::path& path) {
  const bool ok = WritePortPNG(port, path.string()) == noErr;
  if (!ok) std::fprintf(stderr, "render_outlines: cannot write %s\n", path.c_str());
  DisposePort(port);
  return ok;
}

bool LinesSheet(const std::filesystem::path& dir, short width) {
  constexpr short kCell = 150, kLeft = 40, kTop = 20;
  GrafPtr port = NewSheet(kLeft + 7 * kCell, kTop + 10 * kCell);
  if (!port) return false;
  for (unsigned char shape = 0; shape <= 6; ++shape)
    Caption(short(kLeft + shape * kCell + 4), 12, "end " + std::to_string(shape));
  for (short style = 0; style <= 9; ++style) {
    Caption(4, short(kTop + style * kCell + 12), "style");
    Caption(4, short(kTop + style * kCell + 24), std::to_string(style));
    for (unsigned char shape = 0; shape <= 6; ++shape) {
      // Lines fan out from the cell's lower left corner.
      const Point start{short(kTop + style * kCell + kCell - 30),
                        short(kLeft + shape * kCell + 35)};
      for (double angle : {0.0, 30.0, 45.0, 90.0, 135.0}) {
        LineInfo li;
        SetLI(start, 100, angle, li);
        li.startShape = shape;
        li.endShape = shape;
        li.penWidth = width;
        li.lineStyle = style;
        DrawStyleDiagonalLine(li, 0, kNoUnderlay);
      }
    }
  }
  return Save(port, dir / ("lines_w" + std::to_string(width) + ".png"));
}

RectInfo ShapeFrame(short v, short h, float angle, short style, unsigned char sides = 255) {
  RectInfo ri;
  ri.origin = Point{v, h};
  ri.size = Point{50, 80};
  ri.angle = angle;
  ri.penWidth = 6;
  ri.lineStyle = style;
  ri.sides = sides;
  return ri;
}

bool ShapesSheet(const std::filesystem::path& dir) {
  constexpr short kCell = 120, kLeft = 40, kTop = 20, kRow = 110;
  const char* columns[] = {"rect",    "rect 30", "rrect",  "rrect 30",    "oval",
                           "oval 30", "arc",     "arc 30", "top+right 45"};
  GrafPtr port = NewSheet(kLeft + 9 * kCell, kTop + 10 * kRow);
  if (!port) return false;
  for (int c = 0; c < 9; ++c) Caption(short(kLeft + c * kCell + 4), 12, columns[c]);
  for (short style = 0; style <= 9; ++style) {
    const short v = short(kTop + style * kRow + 30);
    Caption(4, short(v), "style");
    Caption(4, short(v + 12), std::to_string(style));
    auto h = [&](int column) { return short(kLeft + column * kCell + 20); };
    // Unrotated shapes draw with the square pen, turned ones as polygons about their origin.
    Rect r{v, h(0), short(v + 50), short(h(0) + 80)};
    DrawStyleStrongRect(&r, 255, style, 6, kNoUnderlay);
    RectInfo ri = ShapeFrame(short(v + 40), h(1), 30, style);
    DrawStyledRect(ri);
    ri = ShapeFrame(v, h(2), 0, style);
    DrawStyleStrongRRect(ri, kNoUnderlay);
    ri = ShapeFrame(short(v + 40), h(3), 30, style);
    DrawRoundCornRect(&ri, kNoUnderlay);
    r = Rect{v, h(4), short(v + 50), short(h(4) + 80)};
    DrawStyleStrongOval(&r, style, 6, kNoUnderlay);
    ri = ShapeFrame(short(v + 40), h(5), 30, style);
    DrawStyledOval(ri, 1, kNoUnderlay);
    ArcInfo arc{Rect{v, h(6), short(v + 50), short(h(6) + 80)}, 0, 0, 6, style};
    GetArcAngle(0, arc.bounds, arc.startAngle, arc.arcAngle);
    DrawStyleStrongArc(arc, kNoUnderlay);
    ri = ShapeFrame(short(v + 40), h(7), 30, style);
    DrawStyledOval(ri, 0, kNoUnderlay);
    ri = ShapeFrame(short(v + 50), h(8), 45, style, kBorderTop | kBorderRight);
    DrawStyledRect(ri);
  }
  return Save(port, dir / "shapes.png");
}

bool RulersSheet(const std::filesystem::path& dir) {
  constexpr short kStrip = 24, kLength = 600, kLeft = 110, kTop = 4;
  const char* units[] = {"inch", "pixel", "cm", "pica"};
  const struct {
    long num, den;
    const char* name;
  } zooms[] = {{1, 4, "1/4"}, {1, 1, "1/1"}, {4, 1, "4/1"}};
  GrafPtr port = NewSheet(kLeft + kLength + 20 + 12 * (kStrip + 6), kTop + 12 * (kStrip + 6) + 4);
  if (!port) return false;
  for (short unit = 1; unit <= 4; ++unit) {
    for (int z = 0; z < 3; ++z) {
      const int i = (unit - 1) * 3 + z;
      const short top = short(kTop + i * (kStrip + 6));
      Caption(4, short(top + 16), std::string(units[unit - 1]) + " " + zooms[z].name);
      const Rect strip{top, kLeft, short(top + kStrip), short(kLeft + kLength)};
      FrameRect(&strip);
      // The zero point sits 100 pixels into the strip, so both directions show.
      const short zero = short((kLeft + 100) * zooms[z].den / zooms[z].num);
      DrawScaleHor(kLeft, top, kLength, short(kStrip - 1), zero, unit, zooms[z].num, zooms[z].den);
      // A vertical strip of the same scale to the right.
      const short vLeft = short(kLeft + kLength + 20 + i * (kStrip + 6));
      const Rect vStrip{kTop, vLeft, short(kTop + 12 * (kStrip + 6) - 6), short(vLeft + kStrip)};
      FrameRect(&vStrip);
      const short vZero = short((kTop + 60) * zooms[z].den / zooms[z].num);
      DrawScaleVer(vLeft, kTop, short(kStrip - 1), short(vStrip.bottom - kTop), vZero, unit,
                   zooms[z].num, zooms[z].den);
    }
  }
  return Save(port, dir / "rulers.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_outlines OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bool ok = true;
  for (short width : {1, 4, 12}) ok = LinesSheet(dir, width) && ok;
  ok = ShapesSheet(dir) && ok;
  ok = RulersSheet(dir) && ok;
  return ok ? 0 : 1;
}
