// A frame as one line of edit_page's dump, which a page description takes back whole
// (PageDescription.h): the common keys of FrameKeysLine, then what the frame's kind adds — the
// barcode family's settings (sym= data= narrow= wide= gap= barheight= barangle= opts=), a
// counter's numbering and text=, an address block's qa=, a curve's curve=, a music-track
// list's cols=, a text frame's inset= exempt= text= runs= sel= grow=, a picture's pan= rot=
// scale= fit= show= print=.
#pragma once
#include <string>
#include <vector>

#include "frames/CFUndef.h"

namespace testsupport {

// Positions in points from the page slot's top-left.
std::string DumpedFrameLine(CFUndef& frame, const Rect& slot);

// "a,b,c".
std::string CommaJoined(const std::vector<std::string>& items);

}  // namespace testsupport
