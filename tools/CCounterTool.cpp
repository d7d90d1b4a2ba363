/*
 * Places counter frames: the barcode tool sets the frame up first, then the frame is given the
 * numbering from a local copy, which keeps itsCounter out of the frame's reach.
 */
#include "tools/CCounterTool.h"

#include "foundation/AppCursors.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"

SInt16 CCounterTool::GetFrameType() { return kFrameCounter; }

void CCounterTool::SetFrame() {
  CBarCodeTool::SetFrame();
  if (!itsFrame) return;
  TCounter copy = itsCounter;
  itsFrame->SetCounterInfo(&copy);
}

const Cursor* CCounterTool::GetCurrCursor(Point) { return ToolCursor(gCounterCurs); }
