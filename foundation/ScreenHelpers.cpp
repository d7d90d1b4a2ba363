/*
 * Reports the desktop bounds and draws a one-bit icon in two copies. The first scales the icon
 * into an off-screen world, the second moves that world's pixels to the current port in the pen's
 * mode. The world and the icon's pixel map are temporary and are disposed of before DrawSICN
 * returns.
 */
#include "foundation/ScreenHelpers.h"

#include <cstring>

#include "platform/GWorlds.h"
#include "platform/Memory.h"
#include "platform/WindowSystem.h"

namespace {

constexpr int kIconSide = 16;
constexpr Size kIconBytes = kIconSide * kIconSide / 8;

// The icon as a one-bit pixel map of its own (white and black), null when memory is short.
PixMapHandle IconPixMap(const uint8_t* bits) {
  Rect bounds{0, 0, kIconSide, kIconSide};
  PixMapHandle pm = NewPixMapBlock(bounds, 1, kIconSide / 8, kIconSide);
  if (!pm) return nullptr;
  // Rows of 16 / 8 = 2 bytes carry no padding, so the 32 bytes can be copied in one piece.
  std::memcpy(GetPixBaseAddr(pm), bits, size_t(kIconBytes));
  SetPixMapCTable(pm, GetCTable(1));
  return pm;
}

// CopyBits takes source modes; a pen's pattern modes copy like their source forms.
short SourceModeOf(short penMode) {
  // The two families run in the same order, so patOr (9) becomes srcOr (1).
  return penMode >= patCopy && penMode <= notPatBic ? short(penMode - patCopy) : penMode;
}

}  // namespace

void GetScreenRect(Rect* r) { *r = CurrentWindowSystem().DesktopBounds(); }

OSErr DrawSICN(Handle sicnList, SInt16, SInt16 h, SInt16 v, const Rect* r) {
  if (!sicnList || !*sicnList || GetHandleSize(sicnList) < kIconBytes) return paramErr;
  Rect target{v, h, SInt16(v + kIconSide), SInt16(h + kIconSide)};
  if (r) {
    target = *r;
    OffsetRect(&target, h, v);
  }
  GrafPtr port;
  GetPort(&port);
  GWorldPtr world = nullptr;
  // The world takes the target as its bounds, so both copies can address it in the port's own
  // coordinates.
  if (OSErr err = NewGWorld(&world, 1, &target, nullptr, nullptr, 0)) return err;
  PixMapHandle icon = IconPixMap(reinterpret_cast<const uint8_t*>(*sicnList));
  if (!icon) {
    DisposeGWorld(world);
    return memFullErr;
  }
  Rect iconRect{0, 0, kIconSide, kIconSide};
  CopyBits(icon, world, &iconRect, &target, srcCopy, nullptr);
  DisposePixMap(icon);
  PixMapHandle worldPixels = GetGWorldPixMap(world);
  CopyBits(worldPixels, port, &target, &target, SourceModeOf(GetPortPenMode(port)), nullptr);
  DisposeGWorld(world);
  return noErr;
}
