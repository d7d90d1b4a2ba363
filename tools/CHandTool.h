// The hand tool (tool 3): dragged on a picture it pans the picture inside its frame (undo kind
// 8); dragged anywhere else it scrolls the page with the mouse. Its status shows the frame
// under the last click.
#pragma once
#include "tools/CUndefTool.h"

class CHandTool : public CUndefTool {
 public:
  using CUndefTool::CUndefTool;

  SInt16 GetToolType() override { return 3; }
  void DoClick(const EventRecord& event) override;
  void GetStatusTool1(StatusTool1& status) override;
  const Cursor* GetCurrCursor(Point local) override;

 private:
  void ScrollPage(Point local);
};
