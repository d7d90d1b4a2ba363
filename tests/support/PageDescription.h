// Pages and frames described one item a line, as the document issues' test programs take them
// ('#' starts a comment):
//   pages N                     N pages numbered from 1
//   size W H                    the page in points (default 200 100)
//   page P                      what follows lies on page P
//   frame KIND TOP LEFT BOTTOM RIGHT [angle=A] [pen=W] [border=C] [fill=C] [key=value ...]
//                               points from the page's top-left (a frame may lie beside it);
//                               colours 1 to 16, fill with the solid pattern; any key of
//                               FrameDescription.h, and n and line as below
//   frame n=N kind=K v=V h=H height=HT width=W [key=value ...]
//                               a frame line of a dump (FrameDumpLine.h): the frame is placed
//                               by v, h, height and width (a line by line=V1,H1,V2,H2, a curve
//                               by its curve=), takes the other keys as above, and must come
//                               out as frame number n
//                               a text frame also takes grow=0|1 and sel=START,END (story
//                               offsets; a selection when they differ, else the caret, which
//                               is the story's own)
//   guide h|v POSITION          a guide of the page, points from its top or left edge
// and, for a label document:
//   format NAME W H TOP LEFT VGAP HGAP COLUMNS ROWS SHAPE RADIUS
//                               the label format (points; shape 1 rectangle, 2 rounded, 3 oval)
//   defaults pasteboard=H,V guides=behind|front margins=on|off
//                               the document defaults (pasteboard percentages), any of them
#pragma once
#include <string>
#include <vector>

#include "foundation/TLabel.h"
#include "support/FakeLabelDocument.h"

namespace testsupport {

// The document defaults a description may set; -1 or an empty value leaves one as it is.
struct PageDefaults {
  SInt16 pasteboardH = -1;
  SInt16 pasteboardV = -1;
  SInt16 guidesBehind = -1;
  SInt16 marginsShown = -1;
};

// What a description is built into: a document with its pages, and how it sets the page size,
// the page count and the page shown.
class PageModelTarget {
 public:
  virtual ~PageModelTarget() = default;
  virtual PageListDocument& Document() = 0;
  virtual FrameDocument& Frames() = 0;
  virtual void SetPageCount(SInt16 count) = 0;
  virtual void SetPageSize(SInt16 width, SInt16 height) = 0;
  virtual void ShowPage(SInt16 number) = 0;
  // False with a message for a target without label formats or defaults.
  virtual bool Format(const TLabel&, std::string* error);
  virtual bool Defaults(const PageDefaults&, std::string* error);
};

bool BuildPageModel(const std::string& description, PageModelTarget& target, std::string* error);

// Builds the description into the document as the document does: each page is shown while
// its frames are made on it; the last page stays shown. False with a message in *error for an
// unknown item or a value that is not a number.
bool BuildPageModel(const std::string& description, FakeLabelDocument& document,
                    std::string* error);

// The frame as one line of keys that a description's frame line takes back: "frame n=N
// kind=K v=V h=H height=HT width=W angle pen style sides bcolor bshade fcolor fshade back bpat
// fpat visible locked printable units wrap=MODE,DIST groups=ID,... field", and a line's
// "line=V1,H1,V2,H2"; positions in points from pageOrigin.
std::string FrameKeysLine(CFUndef& frame, Point pageOrigin);

// Parks the page shown, then one line per frame, "frame PAGE ORDER KIND V H HEIGHT WIDTH
// ANGLE": the pages in order, each from its bottom frame up, then the pasteboard (page 0). V
// and H are the origin in points from the page's (or the page slot's) top-left.
std::vector<std::string> DescribeFrames(FakeLabelDocument& document);

}  // namespace testsupport
