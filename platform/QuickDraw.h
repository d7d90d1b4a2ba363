// The classic drawing model: a current port with a pen, patterns, transfer modes, colours,
// shapes, polygons, regions and text, drawn through cairo. Coordinates are local pixels of
// the current port; the pen hangs below and to the right of the path it follows.
#pragma once
#include <string>

#include "platform/MacTypes.h"
#include "platform/Regions.h"

// ---- Ports ---------------------------------------------------------------------------------

struct OpaqueGrafPtr;  // the port object (platform/PortPrivate.h)
using GrafPtr = OpaqueGrafPtr*;
using CGrafPtr = OpaqueGrafPtr*;
using GWorldPtr = OpaqueGrafPtr*;

// A port over a new image of the given size, cleared to opaque white, with its origin at
// (0, 0). Null when the size is not positive or the image cannot be made.
GrafPtr NewImagePort(short width, short height);
// Disposes a port made here or over a surface; the current port becomes null if it was this one.
void DisposePort(GrafPtr port);
// Whether anything may have drawn into the port since the last call (every drawing call reaches
// its image; setting the pen, colours or clip does not). A window's screen is copied again only
// then: a full copy of a large image costs the X server.
bool TakePortReached(GrafPtr port);

void GetPort(GrafPtr* port);
void SetPort(GrafPtr port);  // drawing calls do nothing while no port is current

// The port rectangle: the image's pixels in local coordinates (origin at its top-left).
Rect* GetPortBounds(CGrafPtr port, Rect* bounds);
// Moves local coordinates so that the port's top-left pixel is (h, v). The clip region keeps
// its local coordinates.
void SetOrigin(short h, short v);

// Antialiased drawing (on by default) or whole pixels; exclusive-or drawing is always whole pixels.
void SetPortAntialias(GrafPtr port, Boolean on);
Boolean GetPortAntialias(GrafPtr port);
// The bytes of coverage the calling thread keeps for the curved shapes it drew into images: a
// shape of one size is scan-converted once, wherever it is drawn.
size_t KeptShapeBytes();

// Writes the port's image as a PNG file; noErr, or ioErr/paramErr (ports without an image).
OSErr WritePortPNG(GrafPtr port, const std::string& path);

// A port drawing one page of width x height points into a new PostScript or PDF file, one
// point a unit, origin at the page's top-left. Null when the file cannot be made.
enum class PageFileKind { PostScript, PDF };
GrafPtr NewPageFilePort(const std::string& path, PageFileKind kind, short width, short height);
// True for a port drawing a PostScript page.
Boolean IsPostScriptPort(GrafPtr port);
// True for a port drawing a PostScript or PDF page (a print job's or a file's), which has no
// pixels: what it is given stays lines, shapes and text at any magnification.
Boolean IsPagePort(GrafPtr port);
// Ends the page, completes the file and disposes the port; ioErr when the file could not be
// written whole.
OSErr ClosePageFilePort(GrafPtr port);

// ---- Colours -------------------------------------------------------------------------------

struct RGBColor {
  uint16_t red = 0;
  uint16_t green = 0;
  uint16_t blue = 0;
  friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

enum : long {
  whiteColor = 30,
  blackColor = 33,
  yellowColor = 69,
  magentaColor = 137,
  redColor = 205,
  cyanColor = 273,
  greenColor = 341,
  blueColor = 409,
};

void ForeColor(long color);  // one of the eight colour constants; others give black
void BackColor(long color);  // others give white
void RGBForeColor(const RGBColor* color);
void RGBBackColor(const RGBColor* color);
void GetForeColor(RGBColor* color);
void GetBackColor(RGBColor* color);

// One pixel of the current port (outside the image: white on read, ignored on write).
void GetCPixel(short h, short v, RGBColor* color);
void SetCPixel(short h, short v, const RGBColor* color);

// ---- Patterns and transfer modes -----------------------------------------------------------

// 8 x 8 one-bit pattern, row 0 first, bit 7 the leftmost pixel; 1 bits draw in the foreground
// colour, 0 bits in the background colour. Patterns are aligned to the image's pixel grid.
struct Pattern {
  uint8_t pat[8] = {};
  friend bool operator==(const Pattern&, const Pattern&) = default;
};

Pattern* GetQDGlobalsBlack(Pattern* pat);
Pattern* GetQDGlobalsWhite(Pattern* pat);
Pattern* GetQDGlobalsGray(Pattern* pat);
Pattern* GetQDGlobalsLightGray(Pattern* pat);
Pattern* GetQDGlobalsDarkGray(Pattern* pat);
// Pattern `index` (from 1) of pattern list 'PAT#' `listID`; *pat is left as it was when the
// list or the entry is missing.
void GetIndPattern(Pattern* pat, short listID, short index);

// Transfer modes. Source modes given to the pen act as the matching pattern modes; any other
// pen mode (23 and 24, which PostScript printers are sent around turned drawing) as patCopy.
// Exclusive-or modes invert the pixels under the shape's 1 bits, so drawing twice restores them.
enum : short {
  srcCopy = 0,
  srcOr = 1,
  srcXor = 2,
  srcBic = 3,
  notSrcCopy = 4,
  notSrcOr = 5,
  notSrcXor = 6,
  notSrcBic = 7,
  patCopy = 8,
  patOr = 9,
  patXor = 10,
  patBic = 11,
  notPatCopy = 12,
  notPatOr = 13,
  notPatXor = 14,
  notPatBic = 15,
  transparent = 36,
};

// A colour pattern slot that saves and restores a port's pen or background pattern.
struct PixPat {
  Pattern pat1Data;
};
using PixPatPtr = PixPat*;
using PixPatHandle = PixPat**;

PixPatHandle NewPixPat();  // black
void DisposePixPat(PixPatHandle pp);
void GetPortPenPixPat(CGrafPtr port, PixPatHandle pp);   // copies the port's pen pattern into pp
void GetPortBackPixPat(CGrafPtr port, PixPatHandle pp);  // copies its background pattern into pp
void PenPixPat(PixPatHandle pp);
void BackPixPat(PixPatHandle pp);

// ---- Pen -----------------------------------------------------------------------------------

struct PenState {
  Point pnLoc;
  Point pnSize;
  short pnMode = patCopy;
  Pattern pnPat;
};

void GetPenState(PenState* state);
void SetPenState(const PenState* state);
void PenNormal();                         // size 1 x 1, mode patCopy, black pattern
void PenSize(short width, short height);  // a zero or negative side draws nothing
void PenMode(short mode);
void PenPat(const Pattern* pat);
void BackPat(const Pattern* pat);
void HidePen();  // nests; lines still move the pen and are still recorded
void ShowPen();

void MoveTo(short h, short v);
void Move(short dh, short dv);
void LineTo(short h, short v);
void Line(short dh, short dv);
void GetPen(Point* pt);

short GetPortPenMode(CGrafPtr port);
Point* GetPortPenSize(CGrafPtr port, Point* size);
Point* GetPortPenLocation(CGrafPtr port, Point* loc);

// ---- Shapes --------------------------------------------------------------------------------
// Frame: a band of the pen's size just inside the shape, in the pen's pattern and mode.
// Paint: the whole shape in the pen's pattern and mode. Erase: the background pattern, copy
// mode. Invert: every pixel inverted. Fill: the given pattern, copy mode.

void FrameRect(const Rect* r);
void PaintRect(const Rect* r);
void EraseRect(const Rect* r);
void InvertRect(const Rect* r);
void FillRect(const Rect* r, const Pattern* pat);

// Corner ovals of ovalWidth x ovalHeight.
void FrameRoundRect(const Rect* r, short ovalWidth, short ovalHeight);
void PaintRoundRect(const Rect* r, short ovalWidth, short ovalHeight);
void EraseRoundRect(const Rect* r, short ovalWidth, short ovalHeight);
void InvertRoundRect(const Rect* r, short ovalWidth, short ovalHeight);
void FillRoundRect(const Rect* r, short ovalWidth, short ovalHeight, const Pattern* pat);

void FrameOval(const Rect* r);
void PaintOval(const Rect* r);
void EraseOval(const Rect* r);
void InvertOval(const Rect* r);
void FillOval(const Rect* r, const Pattern* pat);

// Arcs of the oval in r: angles in degrees, 0 at twelve o'clock, clockwise; 45 points at the
// rectangle's top-right corner whatever its proportions. Paint/erase/invert/fill give the wedge.
void FrameArc(const Rect* r, short startAngle, short arcAngle);
void PaintArc(const Rect* r, short startAngle, short arcAngle);
void EraseArc(const Rect* r, short startAngle, short arcAngle);
void InvertArc(const Rect* r, short startAngle, short arcAngle);
void FillArc(const Rect* r, short startAngle, short arcAngle, const Pattern* pat);

void FrameRgn(RgnHandle rgn);
void PaintRgn(RgnHandle rgn);
void EraseRgn(RgnHandle rgn);
void InvertRgn(RgnHandle rgn);
void FillRgn(RgnHandle rgn, const Pattern* pat);

// ---- Polygons ------------------------------------------------------------------------------
// Between OpenPoly and ClosePoly the pen is hidden and every LineTo adds its end point (and
// its start point when that differs from the last point), zero-length lines included.

struct Polygon {
  short polySize;  // 10 + 4 x the number of points
  Rect polyBBox;
  Point polyPoints[1];
};
using PolyPtr = Polygon*;
using PolyHandle = Polygon**;

PolyHandle OpenPoly();  // null when memory is short
void ClosePoly();
void KillPoly(PolyHandle poly);
void OffsetPoly(PolyHandle poly, short dh, short dv);
inline int PolyPointCount(PolyHandle poly) {
  return poly && *poly ? ((**poly).polySize - 10) / 4 : 0;
}

void FramePoly(PolyHandle poly);  // lines from point to point; not closed
void PaintPoly(PolyHandle poly);  // closed, even-odd
void ErasePoly(PolyHandle poly);
void InvertPoly(PolyHandle poly);
void FillPoly(PolyHandle poly, const Pattern* pat);

// ---- Recording regions and clipping --------------------------------------------------------
// Between OpenRgn and CloseRgn the pen is hidden and the outlines of lines and framed shapes
// are gathered; CloseRgn scan-converts them (even-odd: outlines inside one another cut holes).

void OpenRgn();
void CloseRgn(RgnHandle dst);

void ClipRect(const Rect* r);
void SetClip(RgnHandle rgn);  // copies
void GetClip(RgnHandle rgn);  // copies into rgn

// ---- Text ----------------------------------------------------------------------------------
// Strings are Mac Roman. Widths are measured with fractional glyph advances and rounded; the
// pen keeps the fraction between calls, so drawing piece by piece lands where drawing at once does.

using Style = unsigned char;
using StyleParameter = short;
enum : unsigned char {
  normal = 0,
  bold = 1,
  italic = 2,
  underline = 4,
  outline = 8,
  shadow = 16,
  condense = 32,  // one pixel less per character
  extend = 64,    // one pixel more per character
};

struct FontInfo {
  short ascent = 0;
  short descent = 0;
  short widMax = 0;
  short leading = 0;
};

void TextFont(short font);  // font number (platform/Fonts.h)
void TextSize(short size);  // points = pixels; 0 means 12
void TextFace(StyleParameter face);
void TextMode(short mode);  // srcOr (default), srcCopy, srcXor, srcBic

short GetPortTextFont(CGrafPtr port);
short GetPortTextSize(CGrafPtr port);
Style GetPortTextFace(CGrafPtr port);
short GetPortTextMode(CGrafPtr port);

// Drawn with the baseline at the pen, which then moves right by the text's width.
void DrawString(ConstStr255Param s);
void DrawChar(short ch);
void DrawText(const void* textBuf, short firstByte, short byteCount);

// One character with its baseline's start at the pen, turned counter-clockwise on screen by
// `degrees` about that point, in the family of that Mac Roman name (the interface font when no
// family has it) at a size, filled in an RGB colour; the pen stays. Not recorded into pictures.
void DrawTurnedChar(unsigned char ch, double degrees, ConstStr255Param family, short size,
                    const RGBColor& color);

short StringWidth(ConstStr255Param s);
short CharWidth(short ch);
short TextWidth(const void* textBuf, short firstByte, short byteCount);
void GetFontInfo(FontInfo* info);
// The advance of each of the 256 Mac Roman characters in a font, size and face, in points, as
// drawing places them: the unhinted glyph advance, condense and extend included.
void GetCharAdvances(short font, short size, StyleParameter face, double advances[256]);

// ---- Rectangles and points -----------------------------------------------------------------

void SetRect(Rect* r, short left, short top, short right, short bottom);
void OffsetRect(Rect* r, short dh, short dv);
void InsetRect(Rect* r, short dh, short dv);                // an inverted result becomes (0,0,0,0)
Boolean SectRect(const Rect* a, const Rect* b, Rect* dst);  // false and (0,0,0,0) when apart
void UnionRect(const Rect* a, const Rect* b, Rect* dst);
Boolean PtInRect(Point pt, const Rect* r);  // right and bottom edges are outside
Boolean EqualRect(const Rect* a, const Rect* b);
Boolean EmptyRect(const Rect* r);
void Pt2Rect(Point a, Point b, Rect* dst);
// The angle of pt about the centre of r in the arc convention above, 0 to 359.
void PtToAngle(const Rect* r, Point pt, short* angle);
void AddPt(Point src, Point* dst);
void SubPt(Point src, Point* dst);  // dst = dst - src
void SetPt(Point* pt, short h, short v);
Boolean EqualPt(Point a, Point b);
