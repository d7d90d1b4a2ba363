// Inside the drawing port: its state and the one routine every drawing call ends in.
// Included only by the port's own source files.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PortPrivate.h"

// Appends a path, in local coordinates, to a context.
using PathBuilder = std::function<void(cairo_t*)>;

// What a drawing call puts where its shape covers: a pattern in a pattern mode (8-15), or an
// inversion of every pixel.
struct Ink {
  Pattern pat;
  short mode = patCopy;
  bool invert = false;
};

struct PictureRecorder;  // the picture being recorded (platform/PictWriter.cpp)
struct PostScriptState;  // PostScript comments of a PostScript page
                         // (platform/PostScriptComments.cpp)

// What decides the coverage of a curved shape apart from its place (platform/ShapeMasks.h).
struct ShapeKey {
  enum class Kind : uint8_t { oval, roundRect, arc };
  Kind kind = Kind::oval;
  bool antialias = true;
  int32_t width = 0, height = 0;  // the shape's rectangle
  int16_t penH = 0, penV = 0;     // a frame's pen; 0 for a filled shape
  int16_t a = 0, b = 0;           // the corner oval of a round rectangle, or an arc's angles

  bool operator==(const ShapeKey&) const = default;
};

// The outlines gathered between OpenRgn and CloseRgn.
struct RegionRecording {
  std::vector<PathBuilder> shapes;
  std::vector<std::vector<Point>> lineChains;  // each chain is one subpath
  std::vector<Rect> framedRects;               // the shapes that are framed rectangles
  // The curved shapes with their rectangles: a frame's clip is often one oval, which its kept
  // coverage gives.
  std::vector<std::pair<Rect, ShapeKey>> keptShapes;
};

struct InkPlane;  // a world's one-bit pixels (platform/InkPlane.h)

struct OpaqueGrafPtr {
  // Drawing and reading go through PortSurface and PortCairo, which first settle an active ink
  // plane into the image; the fields themselves serve only what draws nothing (clip, matrix).
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  // The origin, clip and turn changed since they were last given to `cr_`: most drawing
  // writes pixels without cairo, so they reach it only when PortCairo is asked.
  bool cairoStale_ = true;
  // Set by every way into the image (PortSurface, PortCairo); the screen asks and clears it.
  bool reached_ = true;
  bool isImage = false;
  // A new image port is white, painted only when the image is first drawn into or read: one
  // replaced before then (a window sized again while it is built) costs nothing.
  bool unwhitened = false;
  int width = 0;  // image ports: the image's size in pixels
  int height = 0;

  Point origin;  // local coordinates of the image's top-left pixel
  RgnHandle clip = nullptr;
  bool antialias = true;

  PenState pen;
  double penFraction = 0;  // text advance not yet shown in pen.pnLoc.h
  int penHidden = 0;
  Pattern backPat;
  RGBColor fore{0, 0, 0};
  RGBColor back{0xFFFF, 0xFFFF, 0xFFFF};

  short txFont = 0;
  short txSize = 0;
  Style txFace = 0;
  short txMode = srcOr;

  PolyHandle openPoly = nullptr;
  RegionRecording* openRgn = nullptr;
  PictureRecorder* openPicture = nullptr;

  // Drawing between the rotation-begin and rotation-end comments is turned about the centre
  // the rotation-centre comment took, by whole degrees clockwise on the page. The clip in force
  // at the begin stays where it is; a clip set after it is in the turned drawing's coordinates,
  // as a printer turns everything the page sends between the comments.
  Point turnCentre;
  short turnDegrees = 0;
  double turnScale = 1;  // the drawing's magnification about the centre while turned
  bool turned = false;
  RgnHandle turnClip = nullptr;

  // PostScript pages: their size in points, and what the PostScript comments set up.
  Point pageSize;
  PostScriptState* postScript = nullptr;

  bool inkPlaneAllowed = false;  // worlds: may keep their pixels in an ink plane
  InkPlane* plane = nullptr;
};

GrafPtr CurrentPort();

// Marks the origin, clip and turn to be given again to the port's context, after one of them
// changed.
void ApplyPortClip(GrafPtr port);
// Multiplies a context's matrix by the port's turn, when it is turned.
void ApplyPortTurn(GrafPtr port, cairo_t* cr);
// What a picture comment means to a port that is not recording a picture: the rotation
// comments turn its drawing; other comments mean nothing on screen or paper.
void ObeyPicComment(GrafPtr port, short kind, const uint8_t* data, size_t size);
// The PostScript comments on a PostScript page: 190 to 191 brackets text that reaches the page
// unchanged (an EPS embedded over the page in the port's coordinates); text outside such a
// block is read for the clip paths, transforms, gsave and grestore placed around drawn pictures.
void ObeyPostScriptComment(GrafPtr port, short kind, const uint8_t* data, size_t size);
// Adds the PostScript clip paths and transform to the context, after the port's own clip.
void ApplyPostScriptState(GrafPtr port, cairo_t* cr);
// True while PostScript text has transformed the port's drawing.
bool HasPostScriptTransform(GrafPtr port);
void DisposePostScriptState(GrafPtr port);

Ink PenInk(GrafPtr port);
Ink EraseInk(GrafPtr port);
Ink FillInk(const Pattern* pat);
Ink InvertInk();

// Fills a path with an ink, honouring the clip, the antialias switch and exclusive-or modes.
// Does nothing while the pen is hidden.
void DrawShape(GrafPtr port, const PathBuilder& path, cairo_fill_rule_t rule, const Ink& ink);
// Fills a rectangle (local coordinates) with an ink, as DrawShape does.
void DrawRect(GrafPtr port, const Rect& rect, const Ink& ink);
// Same for a rectangle set in local coordinates (drawn exactly, never antialiased).
void DrawRegionSet(GrafPtr port, const cairo_region_t* set, const Ink& ink);

// An image port's image in local coordinates.
cairo_rectangle_int_t ImageRectLocal(GrafPtr port);
// The part of the image inside the port's clip (local): what direct pixel writes may touch.
cairo_region_t* ClipInImage(GrafPtr port);

// The whole pixels a path covers (sampled at pixel centres), within `limit` (local coordinates).
// Adds a rectangle to the context's path for each rectangle of the set.
void AppendRegionPath(cairo_t* cr, const cairo_region_t* set);
cairo_region_t* ScanConvert(const PathBuilder& path, cairo_fill_rule_t rule,
                            const cairo_rectangle_int_t& limit);

// True while the pen is hidden (HidePen, or a polygon or region being recorded).
bool PenIsHidden(GrafPtr port);

// The 32-bit pixel cairo writes into an image for an opaque colour: each channel's high byte, as
// cairo and pixman turn a solid colour into a pixel.
uint32_t ImagePixelOf(const RGBColor& color);

// Sets the source of `cr` to draw an ink's pattern in the port's colours; false when the ink
// draws nothing at all (a transparent mode over an empty pattern).
bool SetInkSource(GrafPtr port, cairo_t* cr, const Ink& ink);
// Inverts the pixels of `set` (local coordinates) where the ink's pattern has 1 bits.
void XorRegionSet(GrafPtr port, const cairo_region_t* set, const Ink& ink);
// Inverts, within the clip, the whole pixels a path covers where the ink's pattern has 1 bits.
void XorPath(GrafPtr port, const PathBuilder& path, cairo_fill_rule_t rule, const Ink& ink);
bool InkIsXor(const Ink& ink);

// Adds a line's points to a polygon being recorded: its start when that differs from the last
// point, then its end.
void RecordPolyLine(PolyHandle poly, Point from, Point to);

// The fontconfig family (UTF-8) that draws a font number; unknown numbers draw in the
// interface font.
std::string FontFamilyUtf8(short font);
