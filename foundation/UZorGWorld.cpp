// The shared off-screen world.
#include "foundation/UZorGWorld.h"

#include "foundation/MemUtils.h"
#include "foundation/UPixMap.h"

GWorldPtr UZorGWorld::sMacGWorld = nullptr;
Rect UZorGWorld::sBounds;
CGrafPtr UZorGWorld::sSavePort = nullptr;
GDHandle UZorGWorld::sSaveDevice = nullptr;
bool UZorGWorld::sBeginDrawing = false;

GWorldPtr UZorGWorld::ZorNewGWorld(const Rect& bounds, short depth, unsigned long flags,
                                   CTabHandle table, GDHandle device) {
  // The caller's port is parked in the same two statics that BeginDrawing uses, so a world must
  // not be made between BeginDrawing and EndDrawing.
  GetGWorld(&sSavePort, &sSaveDevice);
  sBounds = bounds;
  // Cleared first, so a failure below leaves no shared world. The previous one is not disposed
  // here; its owner still has to do that.
  sMacGWorld = nullptr;
  long width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
  // Bytes of pixels with one spare row and column: 8 bits at 100 by 50 gives (8 * 51 * 101 + 1) /
  // 8 = 5151.
  SInt32 estimate = SInt32((long long)depth * (height + 1) * (width + 1) + 1) / 8;
  // A temporary-memory request turned into flags 0 here must also pass the next check.
  if (flags == useTempMem && FreeAppMem(estimate, false, true)) flags = 0;
  if (flags == 0 && FreeAppMem(estimate, true, false)) return nullptr;
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, depth, &bounds, table, device, flags) != noErr) return nullptr;
  ::SetGWorld(world, nullptr);
  SetOrigin(bounds.left, bounds.top);
  ForeColor(blackColor);
  // EraseRect paints in the background colour, so white has to be set before it.
  BackColor(whiteColor);
  EraseRect(&bounds);
  ::SetGWorld(sSavePort, sSaveDevice);
  sMacGWorld = world;
  return world;
}

void UZorGWorld::DeleteGWorld(GWorldPtr& world) {
  if (!world) return;
  // Compared before disposal, so BeginDrawing cannot select a world that is gone.
  if (world == sMacGWorld) sMacGWorld = nullptr;
  DisposeGWorld(world);
  world = nullptr;
}

void UZorGWorld::DeletePixMap(PixMapHandle& pm) {
  DisposePixMap(pm);
  pm = nullptr;
}

// Calls do not nest: a second one before EndDrawing would save the world itself as the port to
// return to. The pixels stay locked until EndDrawing.
void UZorGWorld::BeginDrawing() {
  sBeginDrawing = true;
  GetGWorld(&sSavePort, &sSaveDevice);
  ::SetGWorld(sMacGWorld, nullptr);
  SetOrigin(sBounds.left, sBounds.top);
  if (sMacGWorld) LockPixels(GetGWorldPixMap(sMacGWorld));
}

void UZorGWorld::EndDrawing() {
  if (sMacGWorld) UnlockPixels(GetGWorldPixMap(sMacGWorld));
  ::SetGWorld(sSavePort, sSaveDevice);
  sBeginDrawing = false;
}

void UZorGWorld::CopyImage1(GWorldPtr world, const Rect& dst, short mode) {
  if (!world) return;
  PixMapHandle pm = GetGWorldPixMap(world);
  CopyPixMapImage(pm, dst, mode);
}

void UZorGWorld::CopyPixMapImage(PixMapHandle& pm, const Rect& dst, short mode) {
  GrafPtr port;
  GetPort(&port);
  if (!pm || !port) return;
  Rect src;
  GetPixBounds(pm, &src);
  CopyBits(pm, port, &src, &dst, mode, nullptr);
}

// Null, empty and inverted rectangles all fail.
bool UZorGWorld::IsRectCorrect(const Rect* r) {
  return r && r->left < r->right && r->top < r->bottom;
}

PicHandle UZorGWorld::Convert2Pict() {
  if (!sMacGWorld) return nullptr;
  BeginDrawing();
  // QuickDraw tints copied pixels with the port's two colours; black on white leaves them as they
  // are.
  ForeColor(blackColor);
  BackColor(whiteColor);
  PixMapHandle pm = GetGWorldPixMap(sMacGWorld);
  PicHandle picture = UPixMap::RecordPixMap(pm, sMacGWorld, srcCopy);
  EndDrawing();
  Rect frame;
  if (picture && !IsRectCorrect(QDGetPictureBounds(picture, &frame))) {
    KillPicture(picture);
    picture = nullptr;
  }
  return picture;
}

void UZorGWorld::SetGWorld(GWorldPtr world) {
  sMacGWorld = world;
  // BeginDrawing takes its origin from sBounds, so it must follow the world. A null world leaves
  // the old bounds.
  if (world) GetPixBounds(GetGWorldPixMap(world), &sBounds);
}
