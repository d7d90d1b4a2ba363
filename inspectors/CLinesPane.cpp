/*
 * Draws a framed sample line and puts back the foreground colour it found.
 */
#include "inspectors/CLinesPane.h"

#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"
#include "platform/QuickDraw.h"

void CLinesPane::DrawSelf() {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  RGBColor fore;
  GetForeColor(&fore);
  PenNormal();
  ForeColor(blackColor);
  EraseRect(&frame);
  FrameRect(&frame);
  InsetRect(&frame, 2, 4);
  // The thickness equals the inset height: a pane 20 high gives 12.
  DrawStyleStrongLine(frame.left, frame.top, frame.right, frame.top, kStyleSolid,
                      short(frame.bottom - frame.top), kNoUnderlay, 0, 0);
  RGBForeColor(&fore);
}
