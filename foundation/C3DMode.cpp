#include "foundation/C3DMode.h"

const RGBColor k3DBlack{0, 0, 0};
const RGBColor k3DWhite{0xFFFF, 0xFFFF, 0xFFFF};
const RGBColor k3DBackGray{0xDDDD, 0xDDDD, 0xDDDD};
const RGBColor k3DShadowGray{0xAAAA, 0xAAAA, 0xAAAA};

RGBColor ByteToGray(UInt8 level, short) {
  if (level >= 20) level = UInt8(level - 20);
  UInt16 grey = UInt16(level * 0x1111);
  return RGBColor{grey, grey, grey};
}

void GetGrayBackColor(RGBColor* color) { *color = k3DBackGray; }

bool IsGrayColor() { return true; }
