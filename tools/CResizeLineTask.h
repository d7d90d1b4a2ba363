// The tracker that drags one end of a line frame (handle 1 the start, 2 the end).
#pragma once
#include "tools/CUndefTask.h"

class CResizeLineTask : public CUndefTask {
 public:
  CResizeLineTask(CUndefTool* tool, SInt16 kind, UInt8 feedbackOnMove)
      : CUndefTask(tool, kind, feedbackOnMove) {}
};
