// Frames described in one argument, as the frame test programs take them:
// "KIND key=value ...", e.g. "0 x=10 y=20 w=100 h=50 angle=30 pen=2 fill=4 groups=7,12".
// Keys: x, y (origin h and v in points), w, h, angle, pen, style, sides, border or bcolor, fill
// or fcolor, back (colour numbers), bshade, fshade (percent), bpat, fpat (patterns), visible,
// locked, printable, units, wrap=MODE,DIST, field (a field id), groups (ids, oldest first),
// pathtext (the characters of the text along the outline), pathsize, font (a font number), pt
// (a size in points). Each key is one row of a table in FrameDescription.cpp.
// A line (kind 4) runs from x, y to x2, y2 (or to x + w, y + h); ends=S,E gives its start and
// end shapes. An arc (kind 6) is the rectangle dragged from x, y by a signed w and h, then
// turned by the angle about the middle of that rectangle. A curve (kind 16) takes
// curve=X,Y,..., four points a segment, each at (x, y) plus its coordinates; its size comes
// from the curve and the pen.
// A picture (kind 7) imports file=PATH (PICT, EPS or PNG) with embed=0|1 and lies in the frame
// by scale=H,V (percent), pan=H,V (points), fit=1 and pangle (degrees on top of the frame's).
// A text frame (kind 5) of a FakeFrameDocument or a label document shows a new story of
// story=PARA|PARA in its font and pt; the story's value runs on over the following words that name no key, so it may hold
// spaces.
// A value may be quoted, "...", as the dumps print texts: UTF-8, with \\, \" and \r for a
// backslash, a quote and a carriage return; a text frame takes text="..." as its story (a
// carriage return parting paragraphs) and runs=START:LEN:FONT:SIZE:FACE,... (story offsets, -1
// for a value the run leaves alone), and inset (the text's margin) and exempt (1: other
// frames' wrap does not push its text); a picture also takes rot (its own angle, as pangle),
// show and print.
// Barcode, counter, address-block, merge-field and memo-text frames (kinds 11 to 14, 20) take
// the keys of BarcodeDescription.h.
// Flags are digits 0 or 1 in groups: an address block (kind 13) takes
// qa=C,S,SSSSSSSSSS,NNNNNNNNNN,P (close-up, skip-empty, the ten fields' shown and new-line flags,
// the postal byte, which also sets the barcoded byte), or address=3,4/7/8,9,10 (the field ids
// shown, "/" starting a line) and postnet=0|1; a track frame (kind 17) tr=C,S,SSSS,NNNN;
// a playlist frame (kind 18) cols=BBBBBBB, its record's seven bytes, and is filled from the
// installed music source through the document. Field and memo pictures (kinds 15, 19) take
// their pictures from the preview samples or the database as they print or preview.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frames/CFUndef.h"

namespace testsupport {

// The words of a description, parted by spaces outside quotes; a quoted value stays in its
// word as written.
std::vector<std::string> DescriptionWords(const std::string& text);
// A value as a frame takes it: a quoted one unquoted and in Mac Roman; others as they are.
// False for a quote that does not close at the value's end.
bool UnquotedValue(const std::string& value, std::string* out);
// The Mac Roman text quoted as the dumps print it.
std::string QuotedValue(const std::string& macRoman);

// The frame, belonging to `document` and with its change mark cleared; null with a message
// in *error when the kind or a key is unknown or a value is not a number.
std::unique_ptr<CFUndef> MakeDescribedFrame(const std::string& description, FrameDocument& document,
                                            std::string* error);

}  // namespace testsupport
