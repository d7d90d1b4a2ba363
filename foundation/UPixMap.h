// A pixel map kept in one block (50-byte header, then the pixels), with a port and device of
// its own for drawing into it, and conversions between pictures and pixel maps.
#pragma once
#include "platform/GWorlds.h"
#include "platform/Pictures.h"

class UPixMap {
 public:
  // A new cleared block of the rectangle and depth (owned); holds nothing when it cannot be made.
  UPixMap(Rect* bounds, short depth, CTabHandle table);
  // Wraps a pixel map that stays the caller's; holds nothing when it is not correct.
  explicit UPixMap(PixMapHandle pm);
  ~UPixMap();
  UPixMap(const UPixMap&) = delete;
  UPixMap& operator=(const UPixMap&) = delete;

  PixMapHandle GetPixMap() const { return mPixMap; }
  // Gives the block to the caller, who disposes it with KillPixMap.
  PixMapHandle ReleasePixMap();
  CGrafPtr GetPort() const { return mPort; }
  GDHandle GetDevice() const { return mDevice; }

  static bool IsCorrectRect(const Rect* r);
  static bool IsCorrectPixMap(PixMapHandle pm);
  // Row bytes for a depth and width: 1 bit (w + 7) / 8, 8 bits w + 1, 16 bits (w + 1) x 2,
  // others whole 32-bit words.
  static long RowBytesFor(short depth, int width);
  // The block: header, then rowBytes x (height + 1) cleared bytes. Null for an incorrect
  // rectangle, a depth other than 1 or an even one up to 32, rows of 0x3FFF bytes or more,
  // short memory, or an indexed depth without a table to copy.
  static PixMapHandle EmptyPixMap(const Rect* bounds, short depth, CTabHandle table);
  static void KillPixMap(PixMapHandle& pm);
  void KillPixMap();
  static void LockPixMap(PixMapHandle pm);
  void LockPixMap();
  static void UnlockPixMap(PixMapHandle pm);
  void UnlockPixMap();

  void CreateGDevice();
  // A port of its own drawing into the block, made current with black on white.
  void SetOffscreenCGrafPort();
  void RestoreScreenCGrafPort();

  // The pixel map recorded as a picture of its bounds (the caller's); null on failure.
  static PicHandle PixMap2Pict(PixMapHandle pm, short mode);
  // Records a new picture of the pixel map's bounds at its resolution, drawn by copying the
  // whole map into `port` (the current port) with `mode`; null when none could be opened.
  static PicHandle RecordPixMap(PixMapHandle pm, CGrafPtr port, short mode);
  // A picture drawn into a new pixel map of its frame's size (the caller's); null on failure.
  static PixMapHandle Pict2PixMap(PicHandle picture);
  static PixMapHandle Pict2PixMap2(PicHandle picture, const Rect* r);
  // The picture re-rendered through pixels at the rectangle's size.
  static PicHandle Pict2Pict(PicHandle picture, const Rect* r, short mode);

 private:
  static PixMapHandle DrawIntoNewPixMap(PicHandle picture, Rect r, short depth, CTabHandle table);

  Rect mBounds;
  PixMapHandle mPixMap = nullptr;
  CGrafPtr mSavePort = nullptr;
  CGrafPtr mPort = nullptr;
  GDHandle mSaveDevice = nullptr;
  GDHandle mDevice = nullptr;
  bool mOwnsPixMap = false;
};
