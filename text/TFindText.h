// A find request as the find dialog fills it: the text to find and its replacement
// (length-prefixed, at most 255 characters each), whole-word matching and ignoring the case of
// the letters a to z.
#pragma once
#include "platform/MacTypes.h"

struct TFindText {
  unsigned char find[256] = {0};
  unsigned char replace[256] = {0};
  UInt8 wholeWord = 0;
  UInt8 ignoreCase = 0;
};
