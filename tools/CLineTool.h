// The line tool (tool 7): a line frame without end shapes, tracked as a line that Shift turns
// horizontal, vertical or diagonal. A line is refused only when it is short both ways, so that
// the exactly horizontal and vertical lines of Shift are made.
#pragma once
#include "tools/CRectTool.h"

class CLineTool : public CRectTool {
 public:
  explicit CLineTool(CTesseDoc* document);

  SInt16 GetToolType() override { return 7; }
  SInt16 GetFrameType() override;
  CUndefTask* NewTask(SInt16 kind) override;
  bool TestFrame(Rect* viewRect) override;
};
