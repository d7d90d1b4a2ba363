// The picture frame on screen and paper: where the picture lies, the turned copy, the pixel
// cache for transparent and exclusive-or drawing, the text-wrap outline and panning.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/ColorPenState.h"
#include "foundation/ERectEdit.h"
#include "foundation/Geometry.h"
#include "foundation/MemUtils.h"
#include "foundation/PixMapRotate.h"
#include "foundation/UZorGWorld.h"
#include "frames/CFPict.h"
#include "platform/Events.h"
#include "platform/PixMaps.h"
#include "platform/WorldDrawing.h"

namespace {

void MoveERect(ERect& corners, Point by) { OffsetERect(corners, by.h, by.v); }

// A new region inside the polygon of four corners.
RgnHandle CornersRgn(const ERect& corners) {
  // The region belongs to the caller. The loop's fourth step wraps to corner 0 and closes the
  // outline.
  RgnHandle region = NewRgn();
  OpenRgn();
  MoveTo(corners.corners[0].h, corners.corners[0].v);
  for (int i = 1; i <= 4; ++i) LineTo(corners.corners[i % 4].h, corners.corners[i % 4].v);
  CloseRgn(region);
  return region;
}

}  // namespace

// ---- Placement ------------------------------------------------------------------------------

short CFPict::MakeViewRect(Rect& view, ERect& corners, UInt8 toScreen) {
  // Starts from the scaled picture at the origin, swaps in the turned placement if there is an
  // angle, then moves it to the frame's origin plus pan. With fit set all of that is replaced by
  // the inside of the border. The result is always 1.
  Rect r = itsPict.pictRect;
  ScalePictRect(r);
  Rect2ERect(r, corners);
  Point p = itsPict.pan;
  const RectInfo& g = itsFrameInfo.geometry;
  // Tests the sum before reduction: 350 plus 10 is a turned placement although the effective angle
  // is 0. For other angles the bounds and corners are those left by the last MakeRotateParam, so a
  // load should come first.
  if (TruncToLong(double(g.angle) + itsPict.angle) != 0) {
    // A whole number of turns makes no turned copy but keeps the turned placement.
    if (EffectiveAngle() == 0) MakeRotateParam();
    r = itsRotation.bounds;
    corners = itsRotation.corners;
    // The pan is kept along the frame's own axes, so it is turned by the frame's angle alone. The
    // offset then leads from the frame's origin to the turned bounds.
    RotatePoint(&p, 1, Point(), g.angle);
    p.h = SInt16(p.h + itsRotation.offset.h);
    p.v = SInt16(p.v + itsRotation.offset.v);
  }
  if (!itsPict.fit) {
    OffsetRect(&r, SInt16(p.h + g.origin.h), SInt16(p.v + g.origin.v));
    MoveERect(corners, Point{SInt16(p.v + g.origin.v), SInt16(p.h + g.origin.h)});
  } else {
    RectInfo inner = g;
    RI2SRIOffset(inner, g.penWidth, g.sides);
    RI2Rect(inner, r);
    RI2ERect(inner, corners);
  }
  if (toScreen) {
    ScaleRect(&r);
    ScaleRect(&corners);
  }
  view = r;
  return 1;
}

// ---- The turned copy ------------------------------------------------------------------------

bool CFPict::IsNewRotated() const {
  const SInt16 angle = EffectiveAngle();
  // An effective angle of 0 is not by itself a reason to rebuild, because no turned copy is drawn
  // then.
  return (angle != 0 && angle != itsRotation.rotatedAngle) || itsViewChanged || itsRotation.redo;
}

void CFPict::MakeRotateParam() {
  Rect r = itsPict.pictRect;
  ScalePictRect(r);
  ERect c;
  Rect2ERect(r, c);
  const RectInfo& g = itsFrameInfo.geometry;
  const long frameAngle = TruncToLong(g.angle);
  // The frame's turn pivots on corner 0, so only the other three corners move. The picture's own
  // turn below pivots on the middle and moves all four.
  if (frameAngle != 0) RotatePoint(&c.corners[1], 3, c.corners[0], double(frameAngle));
  MoveERect(c, g.origin);
  if (itsPict.angle != 0) {
    const Point middle{SInt16((c.corners[0].v + c.corners[2].v) / 2),
                       SInt16((c.corners[0].h + c.corners[2].h) / 2)};
    RotatePoint(c.corners, 4, middle, itsPict.angle);
  }
  c.angle = float(itsPict.angle) + g.angle;
  Rect bounds;
  ERect2Rect(c, bounds);
  // Corners and bounds are stored from zero, and this offset keeps the distance taken away. With
  // the origin at 100 and the bounds starting at 60 it is -40, and MakeViewRect gets back to 60 by
  // adding it to the origin.
  itsRotation.offset = Point{SInt16(bounds.top - g.origin.v), SInt16(bounds.left - g.origin.h)};
  // Corners are shifted before the bounds, whose left and top they need.
  OffsetERect(c, SInt16(-bounds.left), SInt16(-bounds.top));
  itsRotation.corners = c;
  OffsetRect(&bounds, SInt16(-bounds.left), SInt16(-bounds.top));
  itsRotation.bounds = bounds;
}

short CFPict::RotatePict() {
  const SInt16 angle = EffectiveAngle();
  if (angle == 0 || !itsCurrent) return 1;
  const bool fromRotated = itsCurrent == itsRotated;
  // The source handle may be dropped once rendered, but only if its own copy is parked, so the
  // flag passed must match the picture in use.
  if (Pict2Pix(fromRotated ? itsRotation.rotatedCached : itsRotation.cached) != 0) return 1;
  // The turn is handed over as its complement: 90 becomes 270.
  GWorldPtr turned = RotatePixMap_Direct(GetGWorldPixMap(itsPixelCache), SInt16(360 - angle));
  DisposePixelCache();
  if (!turned) return 1;
  PicHandle picture = UZorGWorld::Convert2Pict();
  UZorGWorld::DeleteGWorld(turned);
  if (!picture) return 1;
  // The old turned copy is replaced only now, so a failure above leaves it in place.
  if (itsRotated && itsRotated != itsUnrotated) KillPicture(itsRotated);
  itsRotated = itsCurrent = picture;
  return 0;
}

// Drops the old turned copy, in memory and in the swap file, then makes and parks a new one from
// the unrotated picture if the effective angle is not 0. Returns 1 both on failure and when
// nothing needed doing.
short CFPict::NewRotatePict() {
  if (!IsNewRotated()) return 1;
  // Unturned pictures have no turned placement to keep.
  if (TruncToLong(double(itsFrameInfo.geometry.angle) + itsPict.angle) != 0) MakeRotateParam();
  if (itsRotation.rotatedCached && itsDocument)
    itsDocument->SetFreeBlock(itsRotation.rotatedCacheOffset, itsRotation.rotatedSize);
  itsRotation.rotatedCached = 0;
  if (itsRotated != itsUnrotated) KillPicture(itsRotated);
  // Must precede the clearing of itsRotated, or itsCurrent could be left pointing at the disposed
  // picture.
  if (itsCurrent == itsRotated) itsCurrent = itsUnrotated;
  itsRotated = nullptr;
  const SInt16 angle = EffectiveAngle();
  if (angle != 0) {
    // Leaving here keeps the angle and flags as they were, so the next load tries again.
    if (RotatePict() != 0) return 1;
    SInt32 size = 0;
    itsRotation.rotatedCacheOffset = Save2TMPFile(size);
    itsRotation.rotatedSize = size;
    // If parking fails, the turned picture stays in itsRotated and Load uses it from there.
    itsRotation.rotatedCached = itsRotation.rotatedCacheOffset != -1;
  }
  itsRotation.rotatedAngle = angle;
  itsViewChanged = 0;
  itsRotation.redo = 0;
  itsModified = 1;
  return 0;
}

// ---- Pixel cache ----------------------------------------------------------------------------

void CFPict::DisposePixelCache() {
  if (itsPixelCache) DisposeGWorld(itsPixelCache);
  itsPixelCache = nullptr;
}

short CFPict::Image2Pix(UInt8 disposeAfter) {
  if (itsPict.kind == kPictNone) return 1;
  return Pict2Pix(disposeAfter);
}

// Temporary memory first; when that is short the application heap is asked, with the
// low-memory alert when it is short too.
bool CFPict::PixelCacheMemoryShort(SInt64 bytes) {
  // The two memory calls get a count clamped to 32 bits; the size limit below is tested on the
  // full count.
  const auto asked = SInt32(std::min<SInt64>(bytes, std::numeric_limits<SInt32>::max()));
  if (FreeAppMem(asked, false, true) && FreeAppMem(asked, true, false)) return true;
  return bytes > kMaxPixelCacheBytes;
}

// With disposeAfter a picture is dropped after rendering only when it has a parked copy.
short CFPict::Pict2Pix(UInt8 disposeAfter) {
  if (!itsCurrent) return 1;
  Rect r;
  QDGetPictureBounds(itsCurrent, &r);
  OffsetRect(&r, SInt16(-r.left), SInt16(-r.top));
  if (itsPict.fit) {
    RI2Rect0(itsFrameInfo.geometry, r);
    OffsetRect(&r, SInt16(-r.left), SInt16(-r.top));
  }
  ScalePictRect(r);
  // Small pictures can scale away: a width of 5 at 10 percent gives 6 * 0.1 - 1 = -0.4, cut to 0,
  // and no cache is made.
  if (r.right <= 0 || r.bottom <= 0) return 1;
  DisposePixelCache();
  // Four bytes a pixel plus a margin, so 1000 by 1000 asks for 4,020,000. Computed in 64 bits
  // because two large sides would overflow 32.
  if (PixelCacheMemoryShort(SInt64(r.bottom) * r.right * 4 + 20000)) return 1;
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &r, nullptr, nullptr, 0) != noErr || !world) return 1;
  DrawPictureOnWhite(world, itsCurrent, r);
  itsPixelCache = world;
  if (disposeAfter) {
    // The reference picks the member that owns the current picture, and the flag below must belong
    // to the same one. Clearing through it leaves no dangling handle.
    PicHandle& holder = itsCurrent == itsRotated ? itsRotated : itsUnrotated;
    const bool parked = &holder == &itsRotated ? itsRotation.rotatedCached : itsRotation.cached;
    if (parked) {
      KillPicture(holder);
      holder = nullptr;
      itsCurrent = nullptr;
    }
  }
  return 0;
}

UInt8 CFPict::SetConv2Pix(UInt8 keep) {
  const UInt8 old = itsKeepPixelCache;
  if (keep != old) {
    DisposePixelCache();
    // The picture is rendered once here, and the handle is purged only if the pixels were really
    // made.
    if (keep && Load(0) == 0) {
      Image2Pix(0);
      if (itsPixelCache) PurgeImage();
    }
  }
  itsKeepPixelCache = keep;
  return old;
}

void CFPict::SetPenMode(UInt8 xorMode) {
  CFRect::SetPenMode(xorMode);
  SetConv2Pix(xorMode);
}

// ---- Drawing --------------------------------------------------------------------------------

void CFPict::DrawContents() {
  if ((itsPrinting && !itsPict.print) || !itsPict.show) return;
  const bool postScript = PrintsPostScript();
  // PostScript printing works from the unrotated picture; other drawing takes the one the angles
  // call for.
  if (Load(postScript ? 1 : 0) != 0) return;
  itsCopyMode = 0;
  if ((itsFrameInfo.fillBackColor == kNoFillBack || itsXorMode) && !postScript) {
    // A cache kept from an earlier drawing is reused. A new one lets the parked picture leave
    // memory.
    if (!itsPixelCache) Image2Pix(1);
    itsCopyMode = itsXorMode ? patXor : transparent;
    // Exclusive-or drawing needs the pixels: drawn the plain way, the picture would not vanish
    // when drawn a second time. Transparent drawing without a cache falls through to the plain
    // picture.
    if (itsXorMode && !itsPixelCache) return;
  }
  DrawPict();
}

// Narrows the clip to where the inside of the border, the picture's corners and the old clip
// overlap, and in normal screen drawing also the region the document gives for this frame. Returns
// the old clip, which the caller must set again and dispose of.
RgnHandle CFPict::MakeClip(const ERect& corners) {
  RgnHandle saved = NewRgn();
  GetClip(saved);
  RectInfo inner = itsScreenRI;
  RI2SRIOffset(inner, ScaledPenWidth(), itsFrameInfo.geometry.sides);
  ERect innerCorners;
  RI2ERect(inner, innerCorners);
  RgnHandle region = CornersRgn(innerCorners);
  if (!itsXorMode && !itsPrinting && itsDrawMode && itsDocument) {
    RgnHandle visible = nullptr;
    if (itsDocument->MakeFrameClipRgn(this, visible, 0) && visible)
      SectRgn(region, visible, region);
    DisposeRgn(visible);
  }
  RgnHandle picture = CornersRgn(corners);
  SectRgn(region, picture, region);
  SectRgn(region, saved, region);
  SetClip(region);
  // SetClip copies the region, so both working regions can go.
  DisposeRgn(picture);
  DisposeRgn(region);
  return saved;
}

void CFPict::DrawPict() {
  TColorPenState state;
  GetColorAndPenState(&state);
  // CopyBits colours its result by the port's foreground and background, so black and white are
  // needed to keep the picture's own colours.
  ForeColor(blackColor);
  BackColor(whiteColor);
  Rect view;
  ERect corners;
  MakeViewRect(view, corners, 1);
  const bool postScript = PrintsPostScript();
  RgnHandle saved = postScript ? nullptr : MakeClip(corners);
  if (itsPixelCache) {
    Rect source;
    GetPortBounds(itsPixelCache, &source);
    PenNormal();
    GrafPtr port;
    GetPort(&port);
    CopyBits(itsPixelCache, port, &source, &view, itsCopyMode, nullptr);
    // A cache made for this drawing alone is used once; a kept one serves the next drawing.
    if (!itsKeepPixelCache) DisposePixelCache();
  } else if (itsPict.kind != kPictNone && itsPict.kind <= kPictEPS) {
    if (postScript) {
      PrintPostScript(view);
    } else if (itsCurrent) {
      DrawPicture(itsCurrent, &view);
    }
    // A parked picture leaves memory after being drawn and is read back by the next load.
    PurgeImage();
  }
  SetColorAndPenState(&state, true);
  if (saved) {
    SetClip(saved);
    DisposeRgn(saved);
  }
}

// ---- Text-wrap outline ----------------------------------------------------------------------

RgnHandle CFPict::PictureRegion() {
  Rect view;
  ERect corners;
  MakeViewRect(view, corners, 0);
  // The place on the page is noted before the rectangle moves to zero, and the finished region is
  // put back there. Swapping the two steps would leave the region at the origin.
  const Point at{view.top, view.left};
  OffsetRect(&view, SInt16(-view.left), SInt16(-view.top));
  if (view.right <= 0 || view.bottom <= 0 ||
      SInt64(view.right) * view.bottom * 4 > kMaxPixelCacheBytes)
    return nullptr;
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &view, nullptr, nullptr, 0) != noErr || !world) return nullptr;
  DrawPictureOnWhite(world, itsCurrent, view);
  PixMapHandle pixels = GetGWorldPixMap(world);
  // The pixels must stay locked while the base address is in use.
  LockPixels(pixels);
  const int width = view.right, height = view.bottom;
  const long rowBytes = GetPixRowBytes(pixels);
  // Rows are stepped by rowBytes, since a row may be longer than width * 4.
  const auto* base = reinterpret_cast<const uint8_t*>(GetPixBaseAddr(pixels));
  std::vector<uint8_t> mask(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* pixel = base + y * rowBytes + x * 4;  // x, R, G, B
      // Only pure white counts as outside: 255, 255, 254 is already part of the picture.
      mask[size_t(y) * size_t(width) + size_t(x)] =
          pixel[1] == 255 && pixel[2] == 255 && pixel[3] == 255 ? 0 : 255;
    }
  }
  UnlockPixels(pixels);
  RgnHandle region = NewRgn();
  SetRgnFromMask(region, mask.data(), width, height, width, at);
  DisposeGWorld(world);
  return region;
}

namespace {

// Samples the region's rows inside `bounds` into a closed outline of at most `max` points: the
// right ends going down, then the left ends coming up, then the first point again.
void ScanRgn(RgnHandle region, const Rect& bounds, POLY& poly, SInt16 max) {
  poly.count = 0;
  RgnHandle row = NewRgn();
  // Cuts a strip one row high out of the region and takes its bounds, so holes and gaps within a
  // row are bridged. False for an empty row.
  auto rowSpan = [&](SInt16 y, Rect& span) {
    SetRectRgn(row, bounds.left, y, bounds.right, SInt16(y + 1));
    SectRgn(row, region, row);
    GetRegionBounds(row, &span);
    return !EmptyRgn(row);
  };
  Rect span;
  // Start values that mean nothing found: if no row has content, first stays above last and the
  // outline stays empty.
  SInt16 first = bounds.bottom, last = SInt16(bounds.top - 1);
  for (SInt16 y = bounds.top; y < bounds.bottom; ++y) {
    if (!rowSpan(y, span)) continue;
    if (first == bounds.bottom) first = y;
    last = y;
  }
  if (first > last) {
    DisposeRgn(row);
    return;
  }
  // Spaces the samples to fit the limit. For max 23 and 100 rows, 22 / 2 - 1 = 10 gives a step of
  // 10: ten samples plus the last row make 11 on each side, and the closing point makes 23. A step
  // below 1 would sample rows twice.
  const double step = std::max(1.0, double(last - first + 1) / double((max - 1) / 2 - 1));
  std::vector<Point> rights, lefts;
  for (double y = first;; y += step) {
    // The last sample is pulled back to the last row, so the bottom edge is always in the outline
    // and the loop ends.
    const SInt16 at = y >= last ? last : SInt16(y);
    if (rowSpan(at, span)) {
      rights.push_back(Point{at, span.right});
      lefts.push_back(Point{at, span.left});
    }
    if (at == last) break;
  }
  DisposeRgn(row);
  for (const Point& p : rights) poly.points[poly.count++] = p;
  for (auto p = lefts.rbegin(); p != lefts.rend(); ++p) poly.points[poly.count++] = *p;
  poly.points[poly.count++] = poly.points[0];
}

}  // namespace

short CFPict::MakeActualPOLY(POLY& poly, SInt16 max, UInt8 grow) {
  poly.count = 0;
  const RectInfo& g = itsFrameInfo.geometry;
  // A frame with a border, or one whose picture cannot be loaded, is outlined by its four corners,
  // grown by the wrap distance if asked. These are not closed by a repeated first point as
  // ScanRgn's are.
  if (g.penWidth != 0 || Load(0) != 0) {
    ERect grown;
    RI2ERect(g, grown);
    const SInt16 distance = grow ? itsPlace.wrapDistance : SInt16(0);
    InsetERect(grown, SInt16(-distance), SInt16(-distance));
    for (const Point& corner : grown.corners) poly.points[poly.count++] = corner;
    return 1;
  }
  // When the picture cannot be rendered to pixels, its four corners stand in for its shape.
  RgnHandle region = PictureRegion();
  if (!region) {
    Rect view;
    ERect corners;
    MakeViewRect(view, corners, 0);
    region = CornersRgn(corners);
  }
  RgnHandle frame = GetRgn(0);
  SectRgn(region, frame, region);
  DisposeRgn(frame);
  // A negative inset widens the region. Without grow it still gains one unit on screen, and
  // nothing in print.
  if (grow || !itsPrinting) {
    const SInt16 by = grow ? itsPlace.wrapDistance : SInt16(1);
    InsetRgn(region, SInt16(-by), SInt16(-by));
  }
  Rect bounds;
  RI2Rect(g, bounds);
  // The scan area is one unit wider than the wrap distance, so the widened region is not cut off
  // at the frame's edge.
  InsetRect(&bounds, SInt16(-itsPlace.wrapDistance - 1), SInt16(-itsPlace.wrapDistance - 1));
  ScanRgn(region, bounds, poly, std::min<SInt16>(max, kMaxPOLYPoints));
  DisposeRgn(region);
  PurgeImage();
  return 1;
}

short CFPict::GetActualPOLY(POLY& list, SInt16 capacity) {
  if (itsOutlineStale) MakeActualPOLY(itsOutline, kCachedOutlinePoints, 1);
  // Each outline point adds two entries, up to 46, so an empty list needs a capacity of at least
  // 47. On refusal the stale flag is left as it was.
  if (list.count + 2 * kCachedOutlinePoints >= capacity) return 0;
  const SInt16 n = itsOutline.count;
  // Writes each edge as a pair of end points. Four corners give eight entries, the last pair
  // running from point 3 back to point 0.
  for (SInt16 i = 0; i < n; ++i) {
    list.points[list.count++] = itsOutline.points[i];
    list.points[list.count++] = itsOutline.points[(i + 1) % n];
  }
  itsOutlineStale = 0;
  return 1;
}

// ---- Panning --------------------------------------------------------------------------------

short CFPict::DisplayMovie() { return 0; }

// Drags the picture inside the frame until the button is released. Returns 0 for a fitted picture,
// which has no pan to change, and 1 otherwise, even if the mouse never moved.
short CFPict::MouseDown() {
  if (itsPict.fit) return 0;
  const RectInfo keptGeometry = itsFrameInfo.geometry;
  const UInt8 keptBack = itsFrameInfo.fillBackColor;
  itsFrameInfo.fillBackColor = 1;
  // Saves the pan for Undo before the drag changes it.
  Invalid(1, 0);
  if (itsFrameInfo.geometry.penWidth == 0) itsFrameInfo.geometry.penWidth = 1;
  ScaleFRI(1);
  RgnHandle saved = nullptr;
  // The geometry is shrunk by the pen only while the clip is set, so that the drag draws inside
  // the border, and is then put back. ScaleFRI follows each change.
  RI2SRIOffset(itsFrameInfo.geometry, itsFrameInfo.geometry.penWidth, itsFrameInfo.geometry.sides);
  ScaleFRI(1);
  SetClipFrame(saved);
  itsFrameInfo.geometry = keptGeometry;
  ScaleFRI(1);
  // Keeping the pixels lets each step of the drag copy them instead of loading and rendering the
  // picture again. The old setting returns after the loop.
  const UInt8 keep = SetConv2Pix(1);
  itsCopyMode = 8;
  Point last;
  GetMouse(&last);
  while (StillDown()) {
    Point now;
    GetMouse(&now);
    if (now.h == last.h && now.v == last.v) continue;
    Point moved{SInt16(now.v - last.v), SInt16(now.h - last.h)};
    last = now;
    // The mouse moves in screen units along the screen's axes, so the step is turned back by the
    // frame's angle and unscaled before it joins the pan. MakeViewRect applies the opposite turn
    // when drawing.
    RotatePoint(&moved, 1, Point(), -double(itsFrameInfo.geometry.angle));
    UnscalePoint(&moved);
    itsPict.pan.h = SInt16(itsPict.pan.h + moved.h);
    itsPict.pan.v = SInt16(itsPict.pan.v + moved.v);
    // The fill covers the picture's previous place before it is drawn at the new one.
    Fill();
    Contents();
  }
  SetConv2Pix(keep);
  itsFrameInfo.fillBackColor = keptBack;
  if (saved) {
    SetClip(saved);
    DisposeRgn(saved);
  }
  return 1;
}
