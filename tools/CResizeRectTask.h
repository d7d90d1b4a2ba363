// The tracker that drags one resize handle of a frame.
#pragma once
#include "tools/CUndefTask.h"

class CResizeRectTask : public CUndefTask {
 public:
  CResizeRectTask(CUndefTool* tool, SInt16 kind, UInt8 feedbackOnMove)
      : CUndefTask(tool, kind, feedbackOnMove) {
    itsTestMouse = 1;
  }
};
