/*
 * Tracks a frame outline by keeping the untouched rectangle in itsStart and the current one in
 * itsWork, both in page units. Each outline is drawn in exclusive-or, so drawing the same itsWork
 * again removes it; itsWork may therefore change only between an erase and the next draw. The
 * frame itself is not altered until the release.
 */
#include "tools/CResizeRectTask.h"

#include "foundation/AppCursors.h"
#include "foundation/ERectEdit.h"
#include "foundation/StyledOvals.h"
#include "foundation/StyledRects.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/QuickDraw.h"

namespace {

constexpr Pattern kGreyResizeOutline = {{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}};

}  // namespace

void CResizeRectTask::BeginTrack(Point&) {
  itsFrame->GetRect(&itsStart, 0, 0);
  itsWork = itsStart;
  DrawDottedERect(itsWork);
}

void CResizeRectTask::KeepTrack(Point& now, Point, Point, SInt16, UInt8 draw) {
  ShowCursor(gFrameResizeCurs);
  // With `draw` zero, itsWork stays as it was and the call below erases the last outline.
  // Otherwise the rectangle is rebuilt from itsStart, so rounding does not build up over the drag:
  // a handle at h 200 with the mouse at 230 is moved by 30.
  if (draw) {
    Point page = now;
    itsFrame->UnscalePoint(&page);
    itsWork = itsStart;
    Point handle;
    RptERect(itsWork, itsHandle, handle);
    if (itsShift) {
      ERect2ERectProp(itsWork, itsHandle, page, itsStart);
    } else {
      Inset1ERect(itsWork, SInt16(page.h - handle.h), SInt16(page.v - handle.v), itsHandle,
                  itsStart, kInsetFree);
    }
  }
  DrawDottedERect(itsWork);
}

void CResizeRectTask::EndTrack(Point&, Point, Point) {
  // Erases the last outline, even when no drag took place and the frame is left alone.
  DrawDottedERect(itsWork);
  if (!itsDragged) return;
  itsFrame->SetRect(&itsWork);
  if (FrameKindHas(itsFrame->GetFrameType(), kTraitChainedText) && itsMovement != 0)
    itsFrame->InvalidText(1);
}

void CResizeRectTask::DrawDottedERect(const ERect& rect) {
  ERect scaled = rect;
  itsFrame->ScaleRect(&scaled);
  RectInfo outline;
  ERect2RI(scaled, outline);
  // Set after scaling, so the outline stays one unit thick at any view scale.
  outline.penWidth = 1;
  outline.lineStyle = 1;
  outline.sides = kBorderAll;
  PenState saved;
  GetPenState(&saved);
  PenNormal();
  PenMode(patXor);
  PenPat(&kGreyResizeOutline);
  ForeColor(blackColor);
  switch (FrameKindOutline(itsShapeKind)) {
    case FrameOutline::kRoundRect: DrawRoundCornRect(&outline, 0); break;
    case FrameOutline::kOval: DrawStyledOval(outline, 1, 0); break;
    case FrameOutline::kArc: DrawStyledOval(outline, 0, 0); break;
    default: DrawStyledRect(outline);
  }
  SetPenState(&saved);
}
