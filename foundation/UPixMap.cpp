// Pixel map blocks, their own ports and devices, and picture conversions.
#include "foundation/UPixMap.h"

#include "foundation/ColorTables.h"
#include "platform/Memory.h"

namespace {

bool DepthAccepted(short depth) {
  return depth == 1 || (depth > 0 && depth <= 32 && depth % 2 == 0);
}

// Only an exact full white counts; a near white does not.
bool HasWhite(CTabHandle table) {
  for (int i = 0, n = CTabEntryCount(table); i < n; ++i)
    if ((**table).ctTable[i].rgb == RGBColor{0xFFFF, 0xFFFF, 0xFFFF}) return true;
  return false;
}

}  // namespace

UPixMap::UPixMap(Rect* bounds, short depth, CTabHandle table) {
  mPixMap = EmptyPixMap(bounds, depth, table);
  if (mPixMap) {
    mBounds = *bounds;
    mOwnsPixMap = true;
  }
}

// The map stays borrowed: mOwnsPixMap remains false, so the destructor leaves the block alone.
UPixMap::UPixMap(PixMapHandle pm) {
  if (!IsCorrectPixMap(pm)) return;
  mPixMap = pm;
  GetPixBounds(pm, &mBounds);
}

UPixMap::~UPixMap() {
  // The port and device refer to the block, so they go before it.
  RestoreScreenCGrafPort();
  if (mOwnsPixMap) KillPixMap();
}

// Does not touch the port or device; restore the screen port first if they exist, as
// DrawIntoNewPixMap does.
PixMapHandle UPixMap::ReleasePixMap() {
  PixMapHandle pm = mPixMap;
  mPixMap = nullptr;
  mOwnsPixMap = false;
  return pm;
}

bool UPixMap::IsCorrectRect(const Rect* r) { return r && r->left < r->right && r->top < r->bottom; }

bool UPixMap::IsCorrectPixMap(PixMapHandle pm) {
  if (!pm || !*pm || !GetPixBaseAddr(pm)) return false;
  Rect bounds;
  GetPixBounds(pm, &bounds);
  return IsCorrectRect(&bounds) && PixMapIsSound(pm);  // sound: depth 1 to 32 and every row held
}

// For a width of 10: depth 1 gives 17 >> 3 = 2 bytes, depth 8 gives 11, depth 16 gives 22, and
// depth 4 gives (71 >> 5) << 2 = 8.
long UPixMap::RowBytesFor(short depth, int width) {
  switch (depth) {
    case 1: return (width + 7) >> 3;
    case 8: return width + 1;
    case 16: return (width + 1) * 2;
    default: return ((long(depth) * width + 31) >> 5) << 2;
  }
}

PixMapHandle UPixMap::EmptyPixMap(const Rect* bounds, short depth, CTabHandle table) {
  if (!IsCorrectRect(bounds) || !DepthAccepted(depth)) return nullptr;
  long rowBytes = RowBytesFor(depth, bounds->right - bounds->left);
  // At depth 32 the widest map is 4095 pixels (16380 bytes); 4096 would need 16384 and is refused.
  if (rowBytes >= 0x3FFF) return nullptr;
  PixMapHandle pm = NewPixMapBlock(*bounds, depth, int(rowBytes), bounds->bottom - bounds->top + 1);
  if (!pm) return nullptr;
  bool direct = depth >= 16;
  // The map always gets a table of its own, because disposing the map disposes the table too. The
  // caller's table is only copied, and a direct depth ignores it.
  CTabHandle own = direct ? EmptCTab(0, 0, 0) : MakeCTabCopy(table);
  if (!own) {
    DisposePixMap(pm);
    return nullptr;
  }
  if (direct) (**own).ctSeed = GetPixMapHeader(pm).cmpSize * 3;
  SetPixMapCTable(pm, own);
  return pm;
}

void UPixMap::KillPixMap(PixMapHandle& pm) {
  DisposePixMap(pm);  // the colour table goes with it
  pm = nullptr;
}

void UPixMap::KillPixMap() {
  RestoreScreenCGrafPort();
  KillPixMap(mPixMap);
  mOwnsPixMap = false;
}

void UPixMap::LockPixMap(PixMapHandle pm) {
  if (!pm) return;
  HLock(reinterpret_cast<Handle>(pm));
  LockPixels(pm);
}
void UPixMap::LockPixMap() { LockPixMap(mPixMap); }

void UPixMap::UnlockPixMap(PixMapHandle pm) {
  if (!pm) return;
  UnlockPixels(pm);
  HUnlock(reinterpret_cast<Handle>(pm));
}
void UPixMap::UnlockPixMap() { UnlockPixMap(mPixMap); }

// mDevice is set only when everything has succeeded, so a null device afterwards tells
// SetOffscreenCGrafPort of the failure.
void UPixMap::CreateGDevice() {
  if (mDevice || !IsCorrectPixMap(mPixMap)) return;
  GDHandle device = NewGDeviceRecord();
  Handle inverse = NewHandle(2);
  if (!device || !inverse) {
    DisposeHandle(inverse);
    DisposeGDevice(device);
    return;
  }
  short depth = GetPixDepth(mPixMap);
  GDevice& d = **device;
  d.gdType = depth > 8 ? directType : clutType;
  d.gdITable = reinterpret_cast<ITabHandle>(inverse);
  d.gdResPref = 4;
  d.gdPMap = mPixMap;
  d.gdRect = mBounds;
  d.gdMode = -1;
  SetDeviceAttribute(device, gdDevType, depth > 1);
  SetDeviceAttribute(device, noDriver, true);
  // Only indexed depths need an inverse table to turn colours into pixel values.
  if (depth <= 8 && MakeITable(GetPixMapCTable(mPixMap), d.gdITable, 4) != noErr) {
    (**device).gdPMap = nullptr;  // the block is not the device's to dispose
    DisposeGDevice(device);
    return;
  }
  mDevice = device;
}

void UPixMap::SetOffscreenCGrafPort() {
  // A second call must not get past this line: it would save the map's own port as the one to
  // return to.
  if (mPort || !IsCorrectPixMap(mPixMap)) return;
  GetGWorld(&mSavePort, &mSaveDevice);
  mPort = NewPixMapPort(mPixMap);
  if (!mPort) {
    SetGWorld(mSavePort, mSaveDevice);
    return;
  }
  CreateGDevice();
  // Undoes the new port as well, so on every failure mPort is null, which is what callers test.
  if (!mDevice) return RestoreScreenCGrafPort();
  SetGWorld(mPort, mDevice);
  BackColor(whiteColor);
  ForeColor(blackColor);
}

// Makes the saved port current before disposing its own. A second call finds both members null and
// does nothing, so the destructor may follow an explicit call.
void UPixMap::RestoreScreenCGrafPort() {
  if (mPort) {
    SetGWorld(mSavePort, mSaveDevice);
    DisposePixMapPort(mPort);  // the drawing reaches the block first
    mPort = nullptr;
  }
  if (mDevice) {
    (**mDevice).gdPMap = nullptr;
    DisposeGDevice(mDevice);
    mDevice = nullptr;
  }
}

PicHandle UPixMap::RecordPixMap(PixMapHandle pm, CGrafPtr port, short mode) {
  PixMapHeader h = GetPixMapHeader(pm);
  OpenCPicParams params;
  params.srcRect = h.bounds;
  params.hRes = h.hRes;
  params.vRes = h.vRes;
  PicHandle picture = OpenCPicture(&params);
  if (picture) {
    // The clip is recorded too, and keeps the picture's drawing to the map's bounds.
    ClipRect(&h.bounds);
    CopyBits(pm, port, &h.bounds, &h.bounds, mode, nullptr);
    ClosePicture();
  }
  return picture;
}

PicHandle UPixMap::PixMap2Pict(PixMapHandle pm, short mode) {
  // The wrapper only borrows `pm`, and stays without a port when the map is not correct.
  UPixMap wrapper(pm);
  wrapper.SetOffscreenCGrafPort();
  if (!wrapper.mPort) return nullptr;
  PicHandle picture = RecordPixMap(pm, wrapper.mPort, mode);
  wrapper.RestoreScreenCGrafPort();
  Rect frame;
  // A picture with an empty frame counts as a failure and is disposed here.
  if (picture && !IsCorrectRect(QDGetPictureBounds(picture, &frame))) {
    KillPicture(picture);
    picture = nullptr;
  }
  return picture;
}

PixMapHandle UPixMap::DrawIntoNewPixMap(PicHandle picture, Rect r, short depth, CTabHandle table) {
  UPixMap pix(&r, depth, table);
  pix.SetOffscreenCGrafPort();
  // On this way out the destructor disposes any block that was made.
  if (!pix.mPort) return nullptr;
  pix.LockPixMap();
  DrawPicture(picture, &r);
  pix.UnlockPixMap();
  // Must come before the release: disposing the port brings the drawing into the block, and the
  // port and device must not outlive the hand-over.
  pix.RestoreScreenCGrafPort();
  return pix.ReleasePixMap();
}

PixMapHandle UPixMap::Pict2PixMap(PicHandle picture) {
  PictInfo info;
  if (!picture || GetPictInfo(picture, &info, returnColorTable, 256, medianMethod, 0) != noErr)
    return nullptr;
  Rect r = info.sourceRect;
  // Moves the frame to the origin: left 20, top 30, right 120, bottom 80 becomes 0, 0, 100, 50.
  OffsetRect(&r, short(-r.left), short(-r.top));
  short depth = info.depth;
  // The picture is drawn on white, so white is one of the colours even where the picture
  // does not put it down; without it a two-colour drawing would lose one of them.
  long n = (info.uniqueColors & 0xFFFF) + (HasWhite(info.theColorTable) ? 0 : 1);
  // Black and white give n = 2 and 1 bit; 16 colours without white give n = 17 and 8 bits.
  if (depth == 0) depth = n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
  CTabHandle table = info.uniqueColors > 0 ? UpgradeCTab(info.theColorTable) : MakeBiCTab();
  DisposeCTable(info.theColorTable);
  PixMapHandle pm = DrawIntoNewPixMap(picture, r, depth, table);
  // The new map holds its own copy, so this table can go whether or not the drawing succeeded.
  DisposeCTable(table);
  return pm;
}

PixMapHandle UPixMap::Pict2PixMap2(PicHandle picture, const Rect* rect) {
  PictInfo info;
  if (!picture || !IsCorrectRect(rect) ||
      GetPictInfo(picture, &info, returnColorTable, 256, medianMethod, 0) != noErr)
    return nullptr;
  // Only the rectangle's size matters; the picture is scaled to fill it from the origin.
  Rect r = *rect;
  OffsetRect(&r, short(-r.left), short(-r.top));
  short depth = info.depth;
  if (depth == 0) {
    // Two entries are allowed for beyond the counted colours: 14 colours give 16 and 4 bits, 15
    // give 17 and 8 bits, 255 give 257 and a direct 16 bits.
    long n = (info.uniqueColors & 0xFFFF) + 2;
    depth = n > 256 ? 16 : n > 16 ? 8 : n > 4 ? 4 : 2;
  }
  CTabHandle table = UpgradeCTab(info.theColorTable);
  DisposeCTable(info.theColorTable);
  PixMapHandle pm = DrawIntoNewPixMap(picture, r, depth, table);
  DisposeCTable(table);
  return pm;
}

PicHandle UPixMap::Pict2Pict(PicHandle picture, const Rect* r, short mode) {
  PixMapHandle pm = Pict2PixMap2(picture, r);
  if (!pm) return nullptr;
  LockPixMap(pm);
  PicHandle result = PixMap2Pict(pm, mode);
  // The map between the two conversions belongs to this method, so it goes even when no picture
  // came of it.
  KillPixMap(pm);
  return result;
}
