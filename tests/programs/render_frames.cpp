// Draws sheets of the shape frames for a person to check by eye and for the golden-image tests:
// render_frames OUT_DIR writes, for each zoom Z of 1-2, 1-1 and 2-1,
//   rect_zZ.png, rrect_zZ.png, oval_zZ.png, arc_zZ.png, curve_zZ.png
//       the kind in every line style (rows, each without and then with a fill background) at
//       0, 30, 45, 90, 180 and 270 degrees (columns); every other cell selected, handles shown
//   line_zZ.png
//       lines in every style (rows) with every end shape (columns), at angles that change from
//       cell to cell; every other cell selected
//   pathtext_zZ.png
//       text along rectangles, ovals, lines and curves, turned from cell to cell
// and arc_drags.png: arcs dragged from one point in the four directions, in each style, over
// the grey outline of the rectangle dragged; and pictures.png: picture frames of one picture
// (plain, at half size, turned by a picture angle, fitted, transparent, panned: rows) at four
// frame angles (columns); and barcodes.png: barcode frames of five symbologies, a barcoded
// counter (rows) at four frame angles (columns), and merge fields in preview and in design; and
// records.png: address blocks, track and playlist frames, memo and field pictures and a memo
// note, designed and in preview.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/FieldCatalogue.h"
#include "database/MergeValues.h"
#include "foundation/RectUtils.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"
#include "support/FakeFrameDocument.h"
#include "support/FrameDescription.h"
#include "support/StandInPlaylist.h"

namespace {

using testsupport::FakeFrameDocument;

constexpr double kAngles[] = {0, 30, 45, 90, 180, 270};
constexpr int kAngleCount = 6;
constexpr SInt16 kCell = 80;    // page points a cell
constexpr SInt16 kMargin = 40;  // page points left of and above the cells, for the captions
constexpr SInt16 kShapeWidth = 50, kShapeHeight = 30;

struct Zoom {
  SInt16 numerator, denominator;
  const char* name;
};
constexpr Zoom kZooms[] = {{1, 2, "1-2"}, {1, 1, "1-1"}, {2, 1, "2-1"}};

// A sheet: a white port of page points at a zoom, whole pixels, and the frames' document.
class Sheet {
 public:
  Sheet(SInt16 pageWidth, SInt16 pageHeight, const Zoom& zoom)
      : port_(NewImagePort(SInt16(ScaleLNum(pageWidth, zoom.numerator, zoom.denominator)),
                           SInt16(ScaleLNum(pageHeight, zoom.numerator, zoom.denominator)))) {
    if (!port_) return;
    SetPort(port_);
    SetPortAntialias(port_, false);
    PenNormal();
    TextFont(kFontDejaVuSans);
    TextSize(9);
    document_.SetScale(zoom.numerator, zoom.denominator);
  }
  ~Sheet() {
    SetPort(nullptr);
    DisposePort(port_);
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  bool ok() const { return port_ != nullptr; }

  // A caption at a page point.
  void Caption(SInt16 h, SInt16 v, const std::string& text) {
    Point at{v, h};
    document_.ScalePoint(&at);
    Str255 p;
    StdToP(text, p);
    MoveTo(at.h, at.v);
    ForeColor(blackColor);
    DrawString(p);
  }

  // Makes the described frame; with `centre` it is moved so that its bounds are centred there.
  std::unique_ptr<CFUndef> Make(const std::string& description, const Point* centre) {
    std::string error;
    std::unique_ptr<CFUndef> frame =
        testsupport::MakeDescribedFrame(description, document_, &error);
    if (!frame) {
      std::fprintf(stderr, "render_frames: %s\n", error.c_str());
      return nullptr;
    }
    if (centre) {
      Rect bounds;
      frame->GetRect(&bounds, 0, 0);
      Point offset{SInt16(centre->v - (bounds.top + bounds.bottom) / 2),
                   SInt16(centre->h - (bounds.left + bounds.right) / 2)};
      frame->Move(offset, 0, 1);
      frame->Invalid(0, 0);
    }
    return frame;
  }

  // Draws a frame, and its handles when it is selected.
  void Draw(CFUndef& frame, bool selected) {
    frame.Draw(0);
    frame.GetPlace().selected = selected ? 1 : 0;
    frame.Select(0);
  }

  void FrameGrey(Rect r) {
    document_.ScaleRect(&r);
    RGBColor grey{0xC000, 0xC000, 0xC000};
    PenNormal();
    RGBForeColor(&grey);
    FrameRect(&r);
    ForeColor(blackColor);
  }

  // What the sheet's frames take merge values from.
  void SetMergeContext(const MergeContext& merge) { document_.merge = merge; }

  bool Save(const std::filesystem::path& path) {
    const bool written = WritePortPNG(port_, path.string()) == noErr;
    if (!written) std::fprintf(stderr, "render_frames: cannot write %s\n", path.c_str());
    return written;
  }

 private:
  GrafPtr port_;
  FakeFrameDocument document_;
};

Point CellCentre(int row, int column) {
  return Point{SInt16(kMargin + row * kCell + kCell / 2),
               SInt16(kMargin + column * kCell + kCell / 2)};
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Without a fill background only the border shows; with one, a patterned fill over it.
std::string Colours(bool background) {
  return background ? " border=16 back=2 fill=8 fpat=4" : " border=16 back=255 fpat=2";
}

// An arc is dragged down and to the right, then turned; a curve is an S whose ends meet in a
// loop; the others take a size.
std::string ShapeSize(SInt16 kind) {
  const std::string w = std::to_string(kShapeWidth), h = std::to_string(kShapeHeight);
  if (kind == kFrameArc) return " x=0 y=0 w=" + w + " h=" + h;
  if (kind == kFrameBezier) return " curve=0,15,10,-20,30,50,50,15,50,15,60,-5,20,-15,0,15";
  return " w=" + w + " h=" + h;
}

bool ShapeSheet(const std::filesystem::path& dir, SInt16 kind, const char* name, const Zoom& zoom) {
  Sheet sheet(SInt16(kMargin + kAngleCount * kCell), SInt16(kMargin + 20 * kCell), zoom);
  if (!sheet.ok()) return false;
  for (int column = 0; column < kAngleCount; ++column)
    sheet.Caption(SInt16(kMargin + column * kCell + 4), 12, Number(kAngles[column]) + " deg");
  for (int row = 0; row < 20; ++row) {
    const SInt16 style = SInt16(row / 2);
    const bool background = row % 2 == 1;
    const SInt16 top = SInt16(kMargin + row * kCell);
    sheet.Caption(2, SInt16(top + 30), "style " + std::to_string(style));
    if (background) sheet.Caption(2, SInt16(top + 42), "back");
    for (int column = 0; column < kAngleCount; ++column) {
      const double angle = kAngles[column];
      std::string description = std::to_string(kind) + " pen=6 style=" + std::to_string(style) +
                                Colours(background) + " angle=" + Number(angle);
      description += ShapeSize(kind);
      const Point centre = CellCentre(row, column);
      std::unique_ptr<CFUndef> frame = sheet.Make(description, &centre);
      if (!frame) return false;
      sheet.Draw(*frame, (row + column) % 2 == 1);
    }
  }
  return sheet.Save(dir / (std::string(name) + "_z" + zoom.name + ".png"));
}

bool LineSheet(const std::filesystem::path& dir, const Zoom& zoom) {
  constexpr int kShapes = 7;
  Sheet sheet(SInt16(kMargin + kShapes * kCell), SInt16(kMargin + 10 * kCell), zoom);
  if (!sheet.ok()) return false;
  for (int shape = 0; shape < kShapes; ++shape)
    sheet.Caption(SInt16(kMargin + shape * kCell + 4), 12, "end " + std::to_string(shape));
  for (int style = 0; style < 10; ++style) {
    sheet.Caption(2, SInt16(kMargin + style * kCell + 30), "style " + std::to_string(style));
    for (int shape = 0; shape < kShapes; ++shape) {
      const Point centre = CellCentre(style, shape);
      const double angle = kAngles[(style + shape) % kAngleCount];
      LineInfo line;
      SetLI(Point{0, 0}, 50, angle, line);
      const std::string description =
          "4 pen=4 style=" + std::to_string(style) + " x=0 y=0 x2=" + std::to_string(line.end.h) +
          " y2=" + std::to_string(line.end.v) + " ends=" + std::to_string(shape) + "," +
          std::to_string(shape);
      std::unique_ptr<CFUndef> frame = sheet.Make(description, &centre);
      if (!frame) return false;
      sheet.Draw(*frame, (style + shape) % 2 == 1);
    }
  }
  return sheet.Save(dir / (std::string("line_z") + zoom.name + ".png"));
}

// Text along the outline of a rectangle, an oval, a line and a curve (rows), at 0, 30, 90 and
// 180 degrees (columns), in the border colour.
bool PathTextSheet(const std::filesystem::path& dir, const Zoom& zoom) {
  constexpr SInt16 kPathCell = 160;
  const char* kinds[] = {
      "1 w=120 h=80 pathsize=12 pathtext=AlongTheEdgesOfARectangle",
      "3 w=120 h=80 pathsize=12 pathtext=RoundAndRoundAnOval",
      "4 x=0 y=0 x2=120 y2=0 pathsize=14 pathtext=OnALine",
      "16 pathsize=12 curve=0,40,30,-20,90,100,120,40 pathtext=CurvesCarryText",
  };
  const double angles[] = {0, 30, 90, 180};
  Sheet sheet(SInt16(kMargin + 4 * kPathCell), SInt16(kMargin + 4 * kPathCell), zoom);
  if (!sheet.ok()) return false;
  for (int column = 0; column < 4; ++column)
    sheet.Caption(SInt16(kMargin + column * kPathCell + 4), 12, Number(angles[column]) + " deg");
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const Point centre{SInt16(kMargin + row * kPathCell + kPathCell / 2),
                         SInt16(kMargin + column * kPathCell + kPathCell / 2)};
      std::unique_ptr<CFUndef> frame = sheet.Make(
          std::string(kinds[row]) + " border=5 pen=1 angle=" + Number(angles[column]), &centre);
      if (!frame) return false;
      sheet.Draw(*frame, false);
    }
  }
  return sheet.Save(dir / (std::string("pathtext_z") + zoom.name + ".png"));
}

// Four arcs a row, dragged from the middle of their cell pair toward each corner.
bool ArcDragSheet(const std::filesystem::path& dir) {
  const struct {
    SInt16 w, h;
    const char* name;
  } drags[] = {
      {60, 40, "down right"}, {60, -40, "up right"}, {-60, -40, "up left"}, {-60, 40, "down left"}};
  constexpr SInt16 kPair = 2 * kCell;
  Sheet sheet(SInt16(kMargin + 4 * kPair), SInt16(kMargin + 10 * kCell), kZooms[1]);
  if (!sheet.ok()) return false;
  // Each drag starts in the middle of its pair of cells; its caption sits over its rectangle.
  for (int d = 0; d < 4; ++d) {
    const int left = kMargin + d * kPair + kPair / 2 + std::min<int>(0, drags[d].w);
    sheet.Caption(SInt16(left), 12, drags[d].name);
  }
  for (int style = 0; style < 10; ++style) {
    sheet.Caption(2, SInt16(kMargin + style * kCell + 30), "style " + std::to_string(style));
    for (int d = 0; d < 4; ++d) {
      const SInt16 x = SInt16(kMargin + d * kPair + kPair / 2);
      const SInt16 y = SInt16(kMargin + style * kCell + kCell / 2);
      Rect dragged{y, x, SInt16(y + drags[d].h), SInt16(x + drags[d].w)};
      RightRect(&dragged);
      sheet.FrameGrey(dragged);
      std::unique_ptr<CFUndef> frame =
          sheet.Make("6 pen=4 style=" + std::to_string(style) + " x=" + std::to_string(x) +
                         " y=" + std::to_string(y) + " w=" + std::to_string(drags[d].w) +
                         " h=" + std::to_string(drags[d].h),
                     nullptr);
      if (!frame) return false;
      sheet.Draw(*frame, false);
    }
  }
  return sheet.Save(dir / "arc_drags.png");
}

// The sheet's picture: an arrow pointing right over a grey oval, on white, 40 by 30 points.
bool WriteSheetPicture(const std::filesystem::path& path) {
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(8, 8);
  SetPort(port);
  const Rect frame{0, 0, 30, 40};
  PicHandle picture = OpenPicture(&frame);
  if (picture) {
    RGBColor grey{0x8000, 0x8000, 0x8000};
    RGBForeColor(&grey);
    const Rect oval{4, 4, 26, 36};
    PaintOval(&oval);
    ForeColor(blackColor);
    PolyHandle arrow = OpenPoly();
    MoveTo(2, 10);
    LineTo(26, 10);
    LineTo(26, 2);
    LineTo(38, 15);
    LineTo(26, 28);
    LineTo(26, 20);
    LineTo(2, 20);
    LineTo(2, 10);
    ClosePoly();
    PaintPoly(arrow);
    KillPoly(arrow);
    ClosePicture();
  }
  const bool written = picture && WritePictFile(path.string(), picture) == noErr;
  KillPicture(picture);
  SetPort(kept);
  DisposePort(port);
  return written;
}

bool PictureSheet(const std::filesystem::path& dir) {
  const std::filesystem::path source = dir / "sheet_picture.pict";
  if (!WriteSheetPicture(source)) return false;
  const struct {
    const char* caption;
    const char* keys;
  } rows[] = {{"plain", ""},     {"scale 50", " scale=50,50"},       {"pangle 30", " pangle=30"},
              {"fit", " fit=1"}, {"transparent", " back=255 pen=0"}, {"pan", " pan=10,8"}};
  constexpr double kFrameAngles[] = {0, 30, 90, 180};
  Sheet sheet(SInt16(kMargin + 4 * kCell), SInt16(kMargin + 6 * kCell), kZooms[1]);
  if (!sheet.ok()) return false;
  for (int column = 0; column < 4; ++column)
    sheet.Caption(SInt16(kMargin + column * kCell + 4), 12, Number(kFrameAngles[column]) + " deg");
  bool ok = true;
  for (int row = 0; row < 6 && ok; ++row) {
    sheet.Caption(2, SInt16(kMargin + row * kCell + 30), rows[row].caption);
    for (int column = 0; column < 4; ++column) {
      const Point centre = CellCentre(row, column);
      std::unique_ptr<CFUndef> frame = sheet.Make(
          "7 w=56 h=44 pen=1 back=2 fill=8 fpat=2 angle=" + Number(kFrameAngles[column]) +
              " file=" + source.string() + rows[row].keys,
          &centre);
      if (!frame) {
        ok = false;
        break;
      }
      sheet.Draw(*frame, false);
    }
  }
  std::error_code ec;
  std::filesystem::remove(source, ec);
  return ok && sheet.Save(dir / "pictures.png");
}

bool BarcodeSheet(const std::filesystem::path& dir) {
  constexpr SInt16 kColumn = 190, kRow = 150;
  const struct {
    const char* caption;
    const char* keys;
  } rows[] = {{"Postnet", "11"},
              {"Code 39", "11 sym=7 data=A-42"},
              {"Code 128", "11 sym=8 data=Ab-128 pen=1"},
              {"EAN-13", "11 sym=11 data=590123412345"},
              {"UPC-A", "11 sym=9 data=03600029145"},
              {"counter", "12 barcoded=1 sym=8 counter=7,1,1,1,4 prefix=N"},
              {"field", "14 field=4 border=5 pen=1"},
              {"barcoded", "14 field=10 barcoded=1"}};
  constexpr double kBarAngles[] = {0, 30, 90, 180};
  Str255 sample;
  StdToP("Sample", sample);
  BaseFieldID2Preview(kFieldLastName, 1, sample);
  Sheet sheet(SInt16(kMargin + 4 * kColumn), SInt16(kMargin + 8 * kRow), kZooms[1]);
  if (!sheet.ok()) return false;
  for (int column = 0; column < 4; ++column)
    sheet.Caption(SInt16(kMargin + column * kColumn + 4), 12, Number(kBarAngles[column]) + " deg");
  for (int row = 0; row < 8; ++row) {
    sheet.Caption(2, SInt16(kMargin + row * kRow + 12), rows[row].caption);
    // Merge fields shown as text are drawn upright only.
    for (int column = 0; column < (row < 6 ? 4 : 1); ++column) {
      const Point centre{SInt16(kMargin + row * kRow + kRow / 2),
                         SInt16(kMargin + column * kColumn + kColumn / 2)};
      std::unique_ptr<CFUndef> frame =
          sheet.Make(std::string(rows[row].keys) + " angle=" + Number(kBarAngles[column]), &centre);
      if (!frame) return false;
      if (row == 5 || row == 6) frame->SetBasePreview(1);
      sheet.Draw(*frame, false);
    }
  }
  return sheet.Save(dir / "barcodes.png");
}

// The record frames designed (left) and in preview (right), from the preview samples and a
// playlist of two tracks.
bool RecordSheet(const std::filesystem::path& dir) {
  constexpr SInt16 kColumn = 280, kRow = 140;
  const struct {
    const char* caption;
    const char* keys;
  } rows[] = {{"address", "13 x=0 y=0"},
              {"one line", "13 x=0 y=0 qa=1,1,0110010000,0000000000,0 border=5 pt=9"},
              {"track", "17 x=0 y=0 tr=0,1,1111,1011"},
              {"playlist", "18 x=0 y=0 w=220 h=60 cols=1110100"},
              {"memo picture", "19 x=0 y=0 w=200 h=100"},
              {"memo text", "20 x=0 y=0 w=220 h=90 barcoded=1 sym=8 pen=1"},
              {"field picture", "15 x=0 y=0 w=200 h=60 pen=1"}};
  const struct {
    short id;
    const char* value;
  } samples[] = {
      {kFieldSalutation, "Ms"}, {kFieldFirstName, "Ada"},   {kFieldLastName, "Byron"},
      {kFieldTitle, ""},        {kFieldCompany, "Engines"}, {kFieldStreet, "12 Oak Street"},
      {kFieldCity, "London"},   {kFieldState, "LN"},        {kFieldZipCode, "12345-6789"},
      {kFieldCountry, "UK"},    {kFieldNote, "Gate 4"},     {kFieldImagePath, "/no/such.png"}};
  for (const auto& sample : samples) {
    Str255 text;
    StdToP(sample.value, text);
    BaseFieldID2Preview(sample.id, 1, text);
  }
  testsupport::StandInPlaylist playlist;
  playlist.tracks = {{"Blue Moon", "Ella", "", "3:05"}, {"Summertime", "Louis", "Porgy", "4:58"}};
  SetMusicTrackSource(&playlist);
  Sheet sheet(SInt16(kMargin + 2 * kColumn), SInt16(kMargin + 7 * kRow), kZooms[1]);
  sheet.SetMergeContext(MergeContext(nullptr, &playlist, false));
  bool ok = sheet.ok();
  for (int column = 0; ok && column < 2; ++column)
    sheet.Caption(SInt16(kMargin + column * kColumn + 4), 12, column ? "preview" : "design");
  for (int row = 0; ok && row < 7; ++row) {
    sheet.Caption(2, SInt16(kMargin + row * kRow + 12), rows[row].caption);
    for (int column = 0; column < 2; ++column) {
      const Point centre{SInt16(kMargin + row * kRow + kRow / 2),
                         SInt16(kMargin + column * kColumn + kColumn / 2)};
      std::unique_ptr<CFUndef> frame = sheet.Make(rows[row].keys, &centre);
      if (!frame) {
        ok = false;
        break;
      }
      if (column) frame->SetBasePreview(1);
      sheet.Draw(*frame, false);
      // Text frames leave the port's text at the defaults; the captions keep theirs.
      TextFont(kFontDejaVuSans);
      TextSize(9);
    }
  }
  SetMusicTrackSource(nullptr);
  return ok && sheet.Save(dir / "records.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_frames OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const struct {
    SInt16 kind;
    const char* name;
  } shapes[] = {{kFrameRect, "rect"},
                {kFrameRRect, "rrect"},
                {kFrameOval, "oval"},
                {kFrameArc, "arc"},
                {kFrameBezier, "curve"}};
  bool ok = true;
  for (const Zoom& zoom : kZooms) {
    for (const auto& shape : shapes) ok = ShapeSheet(dir, shape.kind, shape.name, zoom) && ok;
    ok = LineSheet(dir, zoom) && ok;
    ok = PathTextSheet(dir, zoom) && ok;
  }
  ok = ArcDragSheet(dir) && ok;
  ok = PictureSheet(dir) && ok;
  ok = BarcodeSheet(dir) && ok;
  ok = RecordSheet(dir) && ok;
  return ok ? 0 : 1;
}
