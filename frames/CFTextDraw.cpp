// The text frame's drawing: straight, as drag feedback through a pixel cache, turned through a
// picture parked in the swap file, and on paper.
#include <algorithm>

#include "foundation/Geometry.h"
#include "foundation/PixMapRotate.h"
#include "foundation/UPixMap.h"
#include "foundation/UZorGWorld.h"
#include "frames/CFText.h"
#include "frames/EPSPostScript.h"
#include "platform/Memory.h"

namespace {

constexpr UInt8 kPinnedToPage = 8;
// PostScript printers are sent the turned text in this pen mode.
constexpr SInt16 kTurnedTextPenMode = 24;
// A world for the text holds at most this many pixels (16 MB at 8 bits): a frame from a damaged
// record may claim the whole coordinate plane.
constexpr long long kMaxTextWorldPixels = 16LL << 20;

// An 8-bit world of the rectangle, erased white; null when it cannot be had.
GWorldPtr NewTextWorld(const Rect& bounds, unsigned long flags) {
  const long long pixels =
      (long long)(bounds.right - bounds.left) * (long long)(bounds.bottom - bounds.top);
  if (pixels > kMaxTextWorldPixels) return nullptr;
  return UZorGWorld::ZorNewGWorld(bounds, 8, flags, nullptr, nullptr);
}

// Draws `draw` with the port's clip cut to `region` (disposed here).
template <class Draw>
void ClippedTo(RgnHandle region, Draw draw) {
  RgnHandle saved = NewRgn();
  GetClip(saved);
  SectRgn(region, saved, region);
  SetClip(region);
  draw();
  SetClip(saved);
  DisposeRgn(saved);
  DisposeRgn(region);
}

// Draws `draw` into an off-screen world.
template <class Draw>
void InWorld(GWorldPtr world, Draw draw) {
  CGrafPtr port;
  GDHandle device;
  GetGWorld(&port, &device);
  SetGWorld(world, nullptr);
  draw();
  SetGWorld(port, device);
}

}  // namespace

SInt16 CFText::WholeDegrees() const { return SInt16(TruncToLong(itsFrameInfo.geometry.angle)); }

SInt16 CFText::TurnFor() const { return SInt16((360 - WholeDegrees() % 360) % 360); }

void CFText::Fill() {
  if (itsDocument && !itsPrinting && itsDocument->GetTextToolFrame() == this) {
    BackColor(whiteColor);
    DrawFill(1);
    return;
  }
  if (itsXorMode && itsFrameInfo.fillPattern == 1) {
    itsFrameInfo.fillPattern = kEmptyPattern;
    CFRect::Fill();
    itsFrameInfo.fillPattern = 1;
    return;
  }
  CFRect::Fill();
}

void CFText::DrawContents() {
  const bool cached = itsOffscreen || itsRotatedPixMap;
  if (cached && !itsXorMode) DisposePixMapCache();
  if (itsPrinting) {
    DrawPrintText();
  } else if (itsOffscreen || itsRotatedPixMap) {
    DrawPixMap();
  } else if (itsXorMode) {
    MakePixMap();
  } else if (itsFrameInfo.geometry.angle != 0 || itsPictAngle != 0) {
    DrawRotatedText();
  } else {
    DrawText();
  }
  TextFont(0);
  TextSize(0);
  TextFace(0);
}

short CFText::DrawText() {
  if (!itsDocument) return 0;
  const FrameInfo& a = itsFrameInfo;
  if (a.fillPattern == kEmptyPattern) {
    _SetBackColor(a.fillBackColor, 100);
  } else if (a.fillPattern == 1) {
    _SetBackColor(a.fillColor, a.fillShade);
  }
  TextMode(srcOr);
  const bool toolCurrent = itsDocument->IsTextToolCurrent();
  CFUndef* toolFrame = itsDocument->GetTextToolFrame();
  if (toolCurrent && toolFrame == this) BackColor(whiteColor);
  itsDocument->HideTextCaret();
  const short loaded = itsDocument->LoadStory(itsPlace.textNumber, kPinnedToPage);
  if (loaded != 0) return loaded;
  itsDocument->GetLayOutPoly(*this);
  const Rect area = GetFillTextArea();
  itsDocument->SetTextRect(area);
  itsDocument->DrawLayOut(*this, 0);
  if (toolCurrent && itsReHilite && !itsPrinting && toolFrame &&
      toolFrame->GetPlace().textNumber == itsPlace.textNumber &&
      itsDocument->GetSelectTextFrame(GetFrameNumber()) == 1) {
    itsDocument->SetTextRect(area);
    itsDocument->SetSelectRgn();
    itsDocument->SetSelectToolBar();
  }
  return 0;
}

// ---- Drag feedback --------------------------------------------------------------------------

void CFText::MakePixMap() {
  Rect area = GetFillTextArea();
  ScaleRect(&area);
  GWorldPtr world = NewTextWorld(area, useTempMem);
  if (!world) return;
  InWorld(world, [this] { DrawText(); });
  if (itsFrameInfo.geometry.angle == 0) {
    itsOffscreen = world;
  } else {
    itsRotatedPixMap = RotatePixMap_8(GetGWorldPixMap(world), TurnFor());
    UZorGWorld::DeleteGWorld(world);
    if (!itsRotatedPixMap) return;
  }
  DrawPixMap();
}

void CFText::DrawPixMap() {
  Rect area = GetFillTextArea();
  ScaleRect(&area);
  if (itsOffscreen) {
    UZorGWorld::CopyImage1(itsOffscreen, area, srcXor);
    return;
  }
  if (!itsRotatedPixMap) return;
  Point corners[4] = {{area.top, area.left},
                      {area.top, area.right},
                      {area.bottom, area.right},
                      {area.bottom, area.left}};
  RotatePoint(corners, 4, itsScreenRI.origin, itsFrameInfo.geometry.angle);
  Rect bounds{corners[0].v, corners[0].h, corners[0].v, corners[0].h};
  for (const Point& p : corners) {
    bounds.top = std::min(bounds.top, p.v);
    bounds.left = std::min(bounds.left, p.h);
    bounds.bottom = std::max(bounds.bottom, p.v);
    bounds.right = std::max(bounds.right, p.h);
  }
  UZorGWorld::CopyPixMapImage(itsRotatedPixMap, bounds, srcXor);
}

void CFText::DisposePixMapCache() {
  UZorGWorld::DeleteGWorld(itsOffscreen);
  UPixMap::KillPixMap(itsRotatedPixMap);
}

// ---- Turned text ----------------------------------------------------------------------------

PixMapHandle CFText::TurnedTextAt(SInt16 numerator, SInt16 denominator) {
  SInt16 savedNumerator, savedDenominator;
  itsDocument->GetScale(&savedNumerator, &savedDenominator);
  itsDocument->SetScale(numerator, denominator);
  Rect bounds;
  RI2Rect0(itsFrameInfo.geometry, bounds);
  ScaleRect(&bounds);
  GWorldPtr world = NewTextWorld(bounds, 0);
  if (world) {
    ScaleFRI(1);
    InWorld(world, [this] { DrawText(); });
  }
  itsDocument->SetScale(savedNumerator, savedDenominator);
  if (!world) return nullptr;
  ScaleFRI(1);
  PixMapHandle turned = RotatePixMapTent_8(GetGWorldPixMap(world), TurnFor());
  UZorGWorld::DeleteGWorld(world);
  return turned;
}

bool CFText::MakeRotatedPicture() {
  PixMapHandle turned = TurnedTextAt(1, 1);
  if (!turned) return false;
  itsRotatedPict = UPixMap::PixMap2Pict(turned, transparent);
  UPixMap::KillPixMap(turned);
  if (!itsRotatedPict) return false;
  itsPictAngle = WholeDegrees();
  SInt32 size = 0;
  itsPictOffset = itsDocument->SaveHandle(reinterpret_cast<Handle>(itsRotatedPict), size);
  itsPictSize = size;
  itsPictParked = itsPictOffset != -1 ? 1 : 0;
  return true;
}

void CFText::ReleasePicture() {
  KillPicture(itsRotatedPict);
  itsRotatedPict = nullptr;
  if (itsPictParked && itsDocument) itsDocument->SetFreeBlock(itsPictOffset, itsPictSize);
  itsPictParked = 0;
  itsPictAngle = 0;
}

// Handles never purge here, so a parked picture is let go after drawing and read back from the
// swap file on the next draw.
void CFText::DrawRotatedText() {
  if (itsFrameInfo.geometry.angle != float(itsPictAngle)) {
    ReleasePicture();
    if (itsFrameInfo.geometry.angle == 0) {
      itsPlace.ignoreWrap = 0;
      DrawText();
      return;
    }
  }
  if (!itsDocument) return;
  if (!itsRotatedPict) {
    if (itsPictParked) {
      Handle block = nullptr;
      if (itsDocument->LoadHandle(block, itsPictSize, itsPictOffset) != 0) return;
      itsRotatedPict = reinterpret_cast<PicHandle>(block);
    } else if (!MakeRotatedPicture()) {
      return;
    }
  }
  ClippedTo(GetRgn(1), [this] { DrawPicture(itsRotatedPict, &itsScreenRect); });
  if (itsPictParked) {
    KillPicture(itsRotatedPict);
    itsRotatedPict = nullptr;
  }
}

// ---- Paper ----------------------------------------------------------------------------------

void CFText::DrawPrintText() {
  const bool postScript = itsPrintMode == 3;
  if (itsFrameInfo.geometry.angle == 0) {
    if (postScript) {
      MyFlushGrafPortState();
      MyFlushPostScriptState();
    }
    DrawText();
  } else if (postScript || PrintsOnPage()) {
    // A page keeps the turned text as text; only a port of pixels gets it as an image.
    PrintTextLaser();
  } else {
    PrintTextQD();
  }
}

// Finer first; nothing is printed when not even the page's own resolution can be had.
void CFText::PrintTextQD() {
  if (!itsDocument) return;
  static constexpr SInt16 kResolutions[][2] = {{2, 1}, {3, 2}, {1, 1}};
  for (const auto& resolution : kResolutions) {
    PixMapHandle turned = TurnedTextAt(resolution[0], resolution[1]);
    if (!turned) continue;
    ClippedTo(GetRgn(1), [&] { UZorGWorld::CopyPixMapImage(turned, itsScreenRect, transparent); });
    UPixMap::KillPixMap(turned);
    return;
  }
}

void CFText::PrintTextLaser() {
  RgnHandle clip = NewRgn();
  GetClip(clip);
  DrawInRotationComments(kTurnedTextPenMode, [this] { DrawText(); });
  MyFlushGrafPortState();
  SetClip(clip);
  DisposeRgn(clip);
}
