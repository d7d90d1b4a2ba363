// A position in a story: a paragraph (from 0) and a character inside it.
#pragma once
#include "platform/MacTypes.h"

struct TLayPos {
  SInt32 parag = 0;
  UInt16 pos = 0;
  friend bool operator==(const TLayPos&, const TLayPos&) = default;
};
