// Which look is in force, and the shared greys of the 3D panes. The appearance look is the
// program's only look; the older switches all answer off.
#pragma once
#include "platform/QuickDraw.h"

class C3DMode {
 public:
  static void Init3D() {}
  static bool IsEnableAppearance() { return true; }
  static short IsEnable3DCDEF() { return 0; }
  static short IsEnable3DWindowsBackColor() { return 0; }
  static short IsEnable3DEdit() { return 0; }
  static short IsEnable3DCaption() { return 0; }
  static short IsEnable3DFrame() { return 0; }
  static short IsEnable3DPane() { return 0; }
};

extern const RGBColor k3DBlack;       // 0, 0, 0
extern const RGBColor k3DWhite;       // 0xFFFF each
extern const RGBColor k3DBackGray;    // 0xDDDD each
extern const RGBColor k3DShadowGray;  // 0xAAAA each

// A grey level byte as a colour: bytes from 20 up count from 20; level x 0x1111 in each
// component (0 black, 15 white). The kind is not used.
RGBColor ByteToGray(UInt8 level, short kind = 0);
void GetGrayBackColor(RGBColor* color);
bool IsGrayColor();
