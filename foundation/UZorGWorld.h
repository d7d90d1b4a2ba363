// The one shared off-screen world that frames draw text, barcodes and pictures into before
// copying or turning them.
//
// Every world made here belongs to whoever asked for it and is disposed with DeleteGWorld; the
// shared pointer only refers to the latest one and is cleared when that world is deleted.
#pragma once
#include "platform/GWorlds.h"
#include "platform/Pictures.h"

class UZorGWorld {
 public:
  static GWorldPtr sMacGWorld;
  static Rect sBounds;
  static CGrafPtr sSavePort;
  static GDHandle sSaveDevice;
  static bool sBeginDrawing;

  // A world of the rectangle (its local coordinates), erased to white, which becomes the shared
  // one; null when memory is short (flags 0) or the platform refuses it.
  static GWorldPtr ZorNewGWorld(const Rect& bounds, short depth, unsigned long flags,
                                CTabHandle table, GDHandle device);
  static void DeleteGWorld(GWorldPtr& world);
  static void DeletePixMap(PixMapHandle& pm);
  static void BeginDrawing();
  static void EndDrawing();
  // The whole of a world's (or pixel map's) pixels into dst of the current port.
  static void CopyImage1(GWorldPtr world, const Rect& dst, short mode);
  static void CopyPixMapImage(PixMapHandle& pm, const Rect& dst, short mode);
  static bool IsRectCorrect(const Rect* r);
  // The shared world recorded as a picture; null when there is none or it comes out empty.
  static PicHandle Convert2Pict();
  static void SetGWorld(GWorldPtr world);
};
