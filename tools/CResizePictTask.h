// The tracker that drags one resize handle of a picture frame; at its end the tool scales or
// pans the picture with the frame.
#pragma once
#include "tools/CResizeRectTask.h"

class CResizePictTask : public CResizeRectTask {
 public:
  CResizePictTask(CUndefTool* tool, SInt16 kind, UInt8 feedbackOnMove)
      : CResizeRectTask(tool, kind, feedbackOnMove) {}
};
