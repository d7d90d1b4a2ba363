// A picture of one colour, as a user would import or paste it.
#pragma once
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"

namespace testsupport {

// A w by h picture at the origin filled with `color` (a classic colour such as redColor),
// recorded through an off-screen port of its own.
PicHandle SolidPicture(short w, short h, long color);

}  // namespace testsupport
