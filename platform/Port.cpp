// The port object: creation, the current port, origin, clip, colours, pen and patterns.
#include <cairo-pdf.h>
#include <cairo-ps.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/BigEndian.h"
#include "platform/ImageMemory.h"
#include "platform/InkPlane.h"
#include "platform/Memory.h"
#include "platform/PictRecord.h"
#include "platform/Pictures.h"
#include "platform/PortImpl.h"
#include "platform/Resources.h"

namespace {

// Null until SetPort, and again once the current port is disposed. The calls that work on the
// current port then do nothing or give a default.
GrafPtr gCurrentPort = nullptr;

constexpr Pattern kBlack{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
constexpr Pattern kWhite{{0, 0, 0, 0, 0, 0, 0, 0}};
constexpr Pattern kGray{{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
constexpr Pattern kLightGray{{0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}};
constexpr Pattern kDarkGray{{0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}};

// The eight classic colours as colour ports show them.
bool ClassicColor(long color, RGBColor* out) {
  // An unknown colour leaves `out` untouched and returns false, so ForeColor and BackColor can put
  // in their own default.
  switch (color) {
    case blackColor: *out = {0, 0, 0}; return true;
    case whiteColor: *out = {0xFFFF, 0xFFFF, 0xFFFF}; return true;
    case redColor: *out = {0xDD6B, 0x08C2, 0x06A2}; return true;
    case greenColor: *out = {0x0000, 0x8000, 0x11B0}; return true;
    case blueColor: *out = {0x0000, 0x0000, 0xD400}; return true;
    case cyanColor: *out = {0x0241, 0xAB54, 0xEAFF}; return true;
    case magentaColor: *out = {0xF2D7, 0x0856, 0x8494}; return true;
    case yellowColor: *out = {0xFC00, 0xF37D, 0x052F}; return true;
    default: return false;
  }
}

// The port takes its own reference to the surface, so the caller still owns the one it came with
// and must release it. The surface must already be known to be good, as its status is not checked
// here.
GrafPtr MakePort(cairo_surface_t* surface) {
  auto* port = new OpaqueGrafPtr;
  port->surface_ = cairo_surface_reference(surface);
  port->cr_ = cairo_create(surface);
  port->isImage = cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
  if (port->isImage) {
    port->width = cairo_image_surface_get_width(surface);
    port->height = cairo_image_surface_get_height(surface);
  } else {
    // Print pages: as large as local coordinates reach.
    port->width = 32767;
    port->height = 32767;
  }
  port->clip = NewRgn();
  SetRectRgn(port->clip, -32767, -32767, 32767, 32767);
  port->pen.pnSize = Point{1, 1};
  port->pen.pnPat = kBlack;
  port->backPat = kWhite;
  // Only marks the context stale: the first PortCairo call gives it the clip and origin.
  ApplyPortClip(port);
  return port;
}

}  // namespace

GrafPtr CurrentPort() { return gCurrentPort; }

GrafPtr NewImagePort(short width, short height) {
  if (width <= 0 || height <= 0) return nullptr;
  cairo_surface_t* surface = NewImageSurface(width, height);
  // Cairo reports failure through an error surface rather than null, so the status is tested and
  // the surface destroyed even then.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  GrafPtr port = MakePort(surface);
  cairo_surface_destroy(surface);
  // Nothing is painted white yet. SettleImage does that when the image is first drawn on or read,
  // or skips it if an active ink plane will write every pixel anyway.
  port->unwhitened = true;
  return port;
}

GrafPtr NewSurfacePort(cairo_surface_t* surface) {
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  return MakePort(surface);
}

GrafPtr NewPageFilePort(const std::string& path, PageFileKind kind, short width, short height) {
  if (width <= 0 || height <= 0) return nullptr;
  cairo_surface_t* surface = kind == PageFileKind::PDF
                                 ? cairo_pdf_surface_create(path.c_str(), width, height)
                                 : cairo_ps_surface_create(path.c_str(), width, height);
  GrafPtr port = NewSurfacePort(surface);
  cairo_surface_destroy(surface);
  // Point takes the vertical part first: a page 612 wide and 792 high is kept as {792, 612}.
  if (port) port->pageSize = Point{height, width};
  return port;
}

// Finishing the surface writes out the rest of the file, so the status means something only after
// it, and must be read before DisposePort drops the surface. A port that is not null is gone
// afterwards, whether noErr or ioErr comes back.
OSErr ClosePageFilePort(GrafPtr port) {
  if (!port) return paramErr;
  cairo_surface_finish(PortSurface(port));
  const bool written = cairo_surface_status(PortSurface(port)) == CAIRO_STATUS_SUCCESS;
  DisposePort(port);
  return written ? noErr : ioErr;
}

void DisposePort(GrafPtr port) {
  if (!port) return;
  // Without this, later calls on the current port would reach freed memory.
  if (gCurrentPort == port) gCurrentPort = nullptr;
  delete port->openRgn;
  DropPortPicture(port);
  DisposePostScriptState(port);
  DisposeRgn(port->clip);
  DisposeRgn(port->turnClip);
  DisposeInkPlane(port);
  cairo_destroy(port->cr_);
  cairo_surface_destroy(port->surface_);
  delete port;
}

namespace {

void GiveCairoTheClip(GrafPtr port);

// Whatever draws or reads first finds the image white. An active ink plane writes every pixel
// as it settles, so the image need not be whitened under it.
void SettleImage(GrafPtr port) {
  if (port->plane && port->plane->active) port->unwhitened = false;
  SettleInkPlane(port);
  if (!port->unwhitened) return;
  port->unwhitened = false;
  // A fresh context carries no clip or matrix, so the whole image turns white whatever clip,
  // origin or turn port->cr_ holds.
  cairo_t* cr = cairo_create(port->surface_);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
}

}  // namespace

// Pending ink is settled before the surface is handed out, and the port counts as reached, since
// the caller may now change its pixels.
cairo_surface_t* PortSurface(GrafPtr port) {
  port->reached_ = true;
  SettleImage(port);
  return port->surface_;
}
// Use this rather than port->cr_ directly: it settles pending ink and rebuilds the clip and matrix
// if a change to clip, origin or turn left them stale.
cairo_t* PortCairo(GrafPtr port) {
  port->reached_ = true;
  SettleImage(port);
  if (port->cairoStale_) GiveCairoTheClip(port);
  return port->cr_;
}
// Tells whether the port was reached since the last call, and resets that. An active ink plane
// counts too and is not reset here, so the answer stays true for as long as it is active.
bool TakePortReached(GrafPtr port) {
  const bool reached = port->reached_ || (port->plane && port->plane->active);
  port->reached_ = false;
  return reached;
}
// Null means the image has never been drawn on or read, so there is nothing to show. Unlike
// PortSurface this does not mark the port reached, so showing it does not pass for drawing.
cairo_surface_t* PortSurfaceToShow(GrafPtr port) {
  if (port->unwhitened && !(port->plane && port->plane->active)) return nullptr;
  SettleImage(port);
  return port->surface_;
}
void PortSurfaceChanged(GrafPtr port) { cairo_surface_mark_dirty(PortSurface(port)); }

void GetPort(GrafPtr* port) { *port = gCurrentPort; }
void SetPort(GrafPtr port) { gCurrentPort = port; }

Rect* GetPortBounds(CGrafPtr port, Rect* bounds) {
  *bounds =
      Rect{port->origin.v, port->origin.h, int16_t(std::min(32767, port->origin.v + port->height)),
           int16_t(std::min(32767, port->origin.h + port->width))};
  return bounds;
}

// The clip region keeps its local coordinates, so it moves over the image with the origin. With
// origin h 10, v 20, local point (10, 20) is the image's pixel (0, 0).
void SetOrigin(short h, short v) {
  GrafPtr port = CurrentPort();
  if (!port) return;
  port->origin = Point{v, h};
  ApplyPortClip(port);
}

// The rebuild waits for PortCairo, so several changes in a row cost only one. Every change to the
// origin, clip or turn must end here, or cairo goes on drawing with the old state.
void ApplyPortClip(GrafPtr port) { port->cairoStale_ = true; }

namespace {

void GiveCairoTheClip(GrafPtr port) {
  port->cairoStale_ = false;
  cairo_t* cr = port->cr_;
  // Cairo can only narrow a clip, never widen it, so each rebuild starts with no clip and no
  // matrix.
  cairo_reset_clip(cr);
  cairo_identity_matrix(cr);
  cairo_translate(cr, -port->origin.h, -port->origin.v);
  const bool clipTurns = port->turned && port->turnClip;
  cairo_region_t* set = RgnCairo(clipTurns ? port->turnClip : port->clip);
  cairo_rectangle_int_t image = {port->origin.h, port->origin.v, port->width, port->height};
  // A clip that covers the whole image, as a new port's does, needs no clip path at all.
  if (cairo_region_contains_rectangle(set, &image) != CAIRO_REGION_OVERLAP_IN) {
    cairo_new_path(cr);
    AppendRegionPath(cr, set);
    cairo_clip(cr);
  }
  if (port->postScript) ApplyPostScriptState(port, cr);
  // The clip stays where it was set; only what is drawn turns, with a clip set while turned.
  ApplyPortTurn(port, cr);
  // A clip set during the turn is added after the rotation, so it turns with the drawing and
  // narrows the unturned one. If the two regions are equal, no clip was set since the turn began
  // and this step is skipped.
  if (clipTurns && !EqualRgn(port->turnClip, port->clip)) {
    cairo_new_path(cr);
    AppendRegionPath(cr, RgnCairo(port->clip));
    cairo_clip(cr);
  }
}

}  // namespace

// Cairo applies the last step first: a point is moved so that the centre is at zero, scaled,
// rotated and moved back, which leaves the centre fixed. With y pointing down, positive angles
// turn clockwise: 90 degrees about (100, 100) takes (110, 100) to (100, 110).
void ApplyPortTurn(GrafPtr port, cairo_t* cr) {
  if (!port->turned) return;
  cairo_translate(cr, port->turnCentre.h, port->turnCentre.v);
  cairo_rotate(cr, port->turnDegrees * M_PI / 180.0);
  if (port->turnScale != 1) cairo_scale(cr, port->turnScale, port->turnScale);
  cairo_translate(cr, -port->turnCentre.h, -port->turnCentre.v);
}

void ObeyPicComment(GrafPtr port, short kind, const uint8_t* data, size_t size) {
  switch (kind) {
    // The centre is wherever the pen stands when this comment arrives, so the pen must be moved
    // there first.
    case picRotationCenter: port->turnCentre = port->pen.pnLoc; break;
    case picRotationBegin:
      // The record: a flip word, then the angle in whole degrees (a fixed-point copy follows).
      if (size < 4) return;
      port->turnDegrees = be::GetS16(data + 2);
      port->turned = true;
      // turnClip keeps the clip as it was when the turn began, while ClipRect and SetClip go on
      // changing port->clip. A second begin without an end reuses the region.
      if (!port->turnClip) port->turnClip = NewRgn();
      CopyRgn(port->clip, port->turnClip);
      ApplyPortClip(port);
      break;
    case picRotationEnd:
      port->turned = false;
      port->turnScale = 1;
      DisposeRgn(port->turnClip);
      // The pointer must be cleared, since picRotationBegin tests it and DisposePort disposes it
      // again.
      port->turnClip = nullptr;
      ApplyPortClip(port);
      break;
    default: ObeyPostScriptComment(port, kind, data, size); break;
  }
}

// May be called before the turn begins. The scale then waits for it and lasts until picRotationEnd
// sets it back to 1. Written as !(scale > 0), the test also turns away NaN.
void SetRotationScale(double scale) {
  GrafPtr port = CurrentPort();
  if (!port || !(scale > 0)) return;
  port->turnScale = scale;
  if (port->turned) ApplyPortClip(port);
}

Boolean IsPagePort(GrafPtr port) { return port && !port->isImage && !port->openPicture; }

Boolean IsPostScriptPort(GrafPtr port) {
  // Reads surface_ directly, so that asking neither settles the image nor marks the port reached.
  return port && cairo_surface_get_type(port->surface_) == CAIRO_SURFACE_TYPE_PS;
}

void SetPortAntialias(GrafPtr port, Boolean on) { port->antialias = on; }
Boolean GetPortAntialias(GrafPtr port) { return port->antialias; }

OSErr WritePortPNG(GrafPtr port, const std::string& path) {
  if (!port || !port->isImage) return paramErr;
  cairo_surface_flush(PortSurface(port));
  return cairo_surface_write_to_png(PortSurface(port), path.c_str()) == CAIRO_STATUS_SUCCESS
             ? noErr
             : ioErr;
}

// ---- Colours -------------------------------------------------------------------------------

void ForeColor(long color) {
  if (GrafPtr port = CurrentPort(); port && !ClassicColor(color, &port->fore))
    port->fore = {0, 0, 0};
}

void BackColor(long color) {
  if (GrafPtr port = CurrentPort(); port && !ClassicColor(color, &port->back))
    port->back = {0xFFFF, 0xFFFF, 0xFFFF};
}

void RGBForeColor(const RGBColor* color) {
  if (GrafPtr port = CurrentPort()) port->fore = *color;
}
void RGBBackColor(const RGBColor* color) {
  if (GrafPtr port = CurrentPort()) port->back = *color;
}
void GetForeColor(RGBColor* color) {
  GrafPtr port = CurrentPort();
  *color = port ? port->fore : RGBColor{};
}
void GetBackColor(RGBColor* color) {
  GrafPtr port = CurrentPort();
  *color = port ? port->back : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
}

void GetCPixel(short h, short v, RGBColor* color) {
  *color = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
  GrafPtr port = CurrentPort();
  if (!port || !port->isImage) return;
  // From local coordinates to image pixels; white, set above, stands for any point outside.
  int x = h - port->origin.h, y = v - port->origin.v;
  if (x < 0 || y < 0 || x >= port->width || y >= port->height) return;
  cairo_surface_t* image = PortSurface(port);
  cairo_surface_flush(image);
  const uint8_t* row =
      cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
  uint32_t pixel;
  std::memcpy(&pixel, row + x * 4, 4);
  uint32_t a = pixel >> 24;
  auto channel = [&](int shift) -> uint16_t {
    uint32_t c = (pixel >> shift) & 0xFF;
    if (a == 0) return 0xFFFF;  // nothing drawn: reads as the white it starts from
    // Undoes the premultiplication, rounding down, then widens to 16 bits by repeating the byte:
    // 64 at alpha 128 gives 127, which becomes 0x7F7F, and 255 becomes 0xFFFF.
    return uint16_t(std::min<uint32_t>(255, c * 255 / a) * 0x101);
  };
  *color = RGBColor{channel(16), channel(8), channel(0)};
}

void SetCPixel(short h, short v, const RGBColor* color) {
  GrafPtr port = CurrentPort();
  if (!port) return;
  // Drawing through the port's context makes the clip, origin and any turn apply to the single
  // pixel too.
  cairo_t* cr = PortCairo(port);
  cairo_save(cr);
  cairo_set_source_rgb(cr, color->red / 65535.0, color->green / 65535.0, color->blue / 65535.0);
  cairo_rectangle(cr, h, v, 1, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---- Patterns ------------------------------------------------------------------------------

Pattern* GetQDGlobalsBlack(Pattern* pat) { return &(*pat = kBlack); }
Pattern* GetQDGlobalsWhite(Pattern* pat) { return &(*pat = kWhite); }
Pattern* GetQDGlobalsGray(Pattern* pat) { return &(*pat = kGray); }
Pattern* GetQDGlobalsLightGray(Pattern* pat) { return &(*pat = kLightGray); }
Pattern* GetQDGlobalsDarkGray(Pattern* pat) { return &(*pat = kDarkGray); }

void GetIndPattern(Pattern* pat, short listID, short index) {
  Handle list = GetResource(FourCC("PAT#"), listID);
  if (!list || index < 1) return;
  const Size size = GetHandleSize(list);
  const auto* bytes = reinterpret_cast<const uint8_t*>(*list);
  // The list is a big-endian count, then 8 bytes a pattern, numbered from 1. Index 3 needs 2 + 24
  // = 26 bytes and is copied from byte 18. On any failure `pat` stays as it was.
  if (size < 2 || index > be::GetU16(bytes) || 2 + 8 * Size(index) > size) return;
  std::memcpy(pat->pat, bytes + 2 + 8 * (index - 1), 8);
}

PixPatHandle NewPixPat() {
  auto pp = reinterpret_cast<PixPatHandle>(NewHandleClear(sizeof(PixPat)));
  if (pp) (**pp).pat1Data = kBlack;
  return pp;
}

void DisposePixPat(PixPatHandle pp) { DisposeHandle(reinterpret_cast<Handle>(pp)); }

void GetPortPenPixPat(CGrafPtr port, PixPatHandle pp) {
  if (port && pp) (**pp).pat1Data = port->pen.pnPat;
}
void GetPortBackPixPat(CGrafPtr port, PixPatHandle pp) {
  if (port && pp) (**pp).pat1Data = port->backPat;
}
void PenPixPat(PixPatHandle pp) {
  // The pattern is copied into the port, so the pixel pattern can be changed or disposed
  // afterwards without touching the pen.
  if (GrafPtr port = CurrentPort(); port && pp) port->pen.pnPat = (**pp).pat1Data;
}
void BackPixPat(PixPatHandle pp) {
  if (GrafPtr port = CurrentPort(); port && pp) port->backPat = (**pp).pat1Data;
}

// ---- Pen -----------------------------------------------------------------------------------

void GetPenState(PenState* state) {
  GrafPtr port = CurrentPort();
  *state = port ? port->pen : PenState{};
}

void SetPenState(const PenState* state) {
  if (GrafPtr port = CurrentPort()) {
    port->pen = *state;
    // The fraction lives outside PenState, so one left from earlier drawing must not carry over to
    // the restored pen.
    port->penFraction = 0;
  }
}

// Size, mode and pattern only: the pen's location and its hidden count stay.
void PenNormal() {
  if (GrafPtr port = CurrentPort()) {
    port->pen.pnSize = Point{1, 1};
    port->pen.pnMode = patCopy;
    port->pen.pnPat = kBlack;
  }
}

void PenSize(short width, short height) {
  // Point takes the vertical part first: PenSize(3, 1) stores {1, 3}.
  if (GrafPtr port = CurrentPort()) port->pen.pnSize = Point{height, width};
}
void PenMode(short mode) {
  if (GrafPtr port = CurrentPort()) port->pen.pnMode = mode;
}
void PenPat(const Pattern* pat) {
  if (GrafPtr port = CurrentPort()) port->pen.pnPat = *pat;
}
void BackPat(const Pattern* pat) {
  if (GrafPtr port = CurrentPort()) port->backPat = *pat;
}
void HidePen() {
  if (GrafPtr port = CurrentPort()) ++port->penHidden;
}
void ShowPen() {
  // Calls nest and must balance. An extra ShowPen takes the count to -1, and the next HidePen then
  // only brings it to 0, which still draws.
  if (GrafPtr port = CurrentPort()) --port->penHidden;
}

// An open polygon or region hides the pen as well, so shapes drawn while one is open leave no
// pixels.
bool PenIsHidden(GrafPtr port) { return port->penHidden > 0 || port->openPoly || port->openRgn; }

void GetPen(Point* pt) {
  GrafPtr port = CurrentPort();
  *pt = port ? port->pen.pnLoc : Point{};
}

short GetPortPenMode(CGrafPtr port) { return port->pen.pnMode; }
Point* GetPortPenSize(CGrafPtr port, Point* size) { return &(*size = port->pen.pnSize); }
Point* GetPortPenLocation(CGrafPtr port, Point* loc) { return &(*loc = port->pen.pnLoc); }

// ---- Clip ----------------------------------------------------------------------------------

void ClipRect(const Rect* r) {
  if (GrafPtr port = CurrentPort()) {
    RectRgn(port->clip, r);
    ApplyPortClip(port);
  }
}

void SetClip(RgnHandle rgn) {
  if (GrafPtr port = CurrentPort()) {
    // The region is copied, so the caller keeps its own and may change or dispose it.
    CopyRgn(rgn, port->clip);
    ApplyPortClip(port);
  }
}

void GetClip(RgnHandle rgn) {
  if (GrafPtr port = CurrentPort()) CopyRgn(port->clip, rgn);
}

// ---- Inks ----------------------------------------------------------------------------------

Ink PenInk(GrafPtr port) {
  short mode = port->pen.pnMode;
  // The two families lie patCopy (8) apart in the same order: srcXor, 2, becomes 10, patXor.
  if (mode >= srcCopy && mode <= notSrcBic) mode += patCopy;  // source modes act as pattern modes
  // Every other mode, the printers' modes 23 and 24 among them, draws as pattern copy.
  if (mode < patCopy || mode > notPatBic) mode = patCopy;
  return Ink{port->pen.pnPat, mode, false};
}

Ink EraseInk(GrafPtr port) { return Ink{port->backPat, patCopy, false}; }
Ink FillInk(const Pattern* pat) { return Ink{*pat, patCopy, false}; }
// The invert flag decides alone: on an image every covered pixel is inverted whatever the pattern,
// and SetInkSource refuses the ink, so a page port draws nothing.
Ink InvertInk() { return Ink{kBlack, patXor, true}; }
