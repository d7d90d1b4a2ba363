// Off-screen graphics worlds, graphics devices and copying pixels between pixel maps and ports.
//
// A world is a drawing port over its own image whose pixels are also kept as a pixel map of the
// world's depth (1, 2, 4, 8 indexed with a colour table; 16 or 32 direct). Drawing goes to the
// image; the pixel map follows it whenever it is asked for (GetGWorldPixMap, LockPixels,
// CopyBits), and pixels written into the pixel map reach the image at UnlockPixels.
#pragma once
#include "platform/PixMaps.h"
#include "platform/QuickDraw.h"

// ---- Graphics devices ----------------------------------------------------------------------
// Devices only describe pixels here: drawing never depends on the current device.

enum : int16_t { clutType = 0, fixedType = 1, directType = 2 };
enum : int16_t { gdDevType = 0, noDriver = 14 };  // flag bits of gdFlags

struct GDevice {
  int16_t gdRefNum = 0;
  int16_t gdID = 0;
  int16_t gdType = 0;
  ITabHandle gdITable = nullptr;
  int16_t gdResPref = 0;
  int16_t gdFlags = 0;
  PixMapHandle gdPMap = nullptr;
  int32_t gdRefCon = 0;
  GDevice** gdNextGD = nullptr;
  Rect gdRect;
  int32_t gdMode = 0;
};
using GDPtr = GDevice*;
using GDHandle = GDevice**;

// A cleared device record; the caller fills it and disposes it with DisposeGDevice.
GDHandle NewGDeviceRecord();
// Disposes the device, its inverse table and its pixel map (detach the pixel map first to keep it).
void DisposeGDevice(GDHandle device);
GDHandle GetMainDevice();  // 32-bit direct, the screen
GDHandle GetGDevice();
void SetGDevice(GDHandle device);
void SetDeviceAttribute(GDHandle device, short attribute, Boolean value);

// ---- Worlds --------------------------------------------------------------------------------

using QDErr = OSErr;
using GWorldFlags = unsigned long;
enum : GWorldFlags { pixPurge = 1, noNewDevice = 2, useTempMem = 4, keepLocal = 8 };
enum : OSErr { cDepthErr = -157 };

// A world of the bounds' size with local coordinates equal to the bounds, erased to white.
// Depth 0 means 32; 1, 2, 4, 8 (with a copy of `table`, or the depth's standard table when it is
// null), 16 and 32 are accepted; others give cDepthErr. paramErr for an empty rectangle,
// memFullErr when the image cannot be made.
QDErr NewGWorld(GWorldPtr* world, short depth, const Rect* bounds, CTabHandle table,
                GDHandle device, GWorldFlags flags);
// Disposes a world; the current port becomes null if it was this world.
void DisposeGWorld(GWorldPtr world);
void GetGWorld(CGrafPtr* port, GDHandle* device);
void SetGWorld(CGrafPtr port, GDHandle device);  // a null device keeps the current one
// The world's pixel map, brought up to date with its drawing; it belongs to the world.
PixMapHandle GetGWorldPixMap(GWorldPtr world);
// Pixel maps never move or purge: locking brings a world's pixel map up to date with its
// drawing; unlocking hands pixels written into it to the world's image.
Boolean LockPixels(PixMapHandle pm);
void UnlockPixels(PixMapHandle pm);

// A port drawing into an existing pixel map of any accepted depth, with local coordinates equal
// to its bounds; its pixels are shown in the port now and drawing reaches the pixel map as for
// worlds. The pixel map stays the caller's. Null when the pixel map is not sound.
CGrafPtr NewPixMapPort(PixMapHandle pm);
// Brings the pixel map up to date and disposes the port (not the pixel map).
void DisposePixMapPort(CGrafPtr port);
// The pixel map behind a world or pixel-map port, up to date; null for other ports.
PixMapHandle GetPortPixMap(CGrafPtr port);

// ---- Copying pixels ------------------------------------------------------------------------
// Copies srcRect of the source (in its bounds' coordinates) into dstRect of a port (local
// coordinates), scaled to the nearest pixel, inside the port's clip and the mask region (local
// coordinates; null for none). Modes: srcCopy, srcOr, srcXor, srcBic, their notSrc forms, and
// transparent; source colours pass through srcCopy unchanged while the port's colours are
// black on white, otherwise black source pixels take the foreground and white ones the
// background colour. On ports without pixels (print) the exclusive-or modes draw like srcOr.
// While the port records a picture the copy is recorded instead of drawn.
void CopyBits(PixMapHandle src, CGrafPtr dst, const Rect* srcRect, const Rect* dstRect, short mode,
              RgnHandle maskRgn);
// The same from another port's image (srcRect in that port's local coordinates).
void CopyBits(CGrafPtr src, CGrafPtr dst, const Rect* srcRect, const Rect* dstRect, short mode,
              RgnHandle maskRgn);
