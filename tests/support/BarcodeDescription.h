// The keys of described barcode, counter and merge-field frames (kinds 11, 12 and 14), which
// act on the frame once it has taken its attribute block:
//   data=TEXT sym=N (symbology) barcode=N:TEXT (both) barcoded=0|1 field=ID align=N
//   counter=START,STEP,REPEAT,PAD,WIDTH prefix=TEXT suffix=TEXT
//   narrow=DOTS wide=DOTS gap=DOTS barheight=INCHES barangle=DEGREES opts=A,B,C,D,E,F,G,H (the
//   record's flag bytes, show-text first) start step repeat pad padwidth index left (the
//   counter's numbers) text=TEXT (a counter's: what it must show)
// (font and pt are keys of every frame, FrameDescription.h).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "frames/CFUndef.h"

namespace testsupport {

using DescribedKeys = std::vector<std::pair<std::string, std::string>>;

bool IsBarcodeFamilyKey(const std::string& name);
// Applies the keys in order; false with a message for a bad value or a frame of another kind.
bool ApplyBarcodeFamilyKeys(CFUndef& frame, const DescribedKeys& keys, std::string* error);

}  // namespace testsupport
