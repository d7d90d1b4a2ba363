// Pages and frames described one item a line, as the document issues' test programs take them
// ('#' starts a comment):
//   pages N                     N pages numbered from 1
//   size W H                    the page in points (default 200 100)
//   page P                      what follows lies on page P
//   frame KIND TOP LEFT BOTTOM RIGHT [angle=A] [pen=W] [border=C] [fill=C]
//                               points from the page's top-left (a frame may lie beside it);
//                               colours 1 to 16, fill with the solid pattern
//   guide h|v POSITION          a guide of the page, points from its top or left edge
#pragma once
#include <string>
#include <vector>

#include "support/FakeLabelDocument.h"

namespace testsupport {

// Builds the description into the document as the document does: each page is shown while
// its frames are made on it; the last page stays shown. False with a message in *error for an
// unknown item or a value that is not a number.
bool BuildPageModel(const std::string& description, FakeLabelDocument& document,
                    std::string* error);

// Parks the page shown, then one line per frame, "frame PAGE ORDER KIND V H HEIGHT WIDTH
// ANGLE": the pages in order, each from its bottom frame up, then the pasteboard (page 0). V
// and H are the origin in points from the page's (or the page slot's) top-left.
std::vector<std::string> DescribeFrames(FakeLabelDocument& document);

}  // namespace testsupport
