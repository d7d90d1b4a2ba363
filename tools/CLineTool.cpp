/*
 * Adapts CRectTool to lines by supplying the frame type, the line tracker and a size test, which
 * runs before the document is asked about its frame limit.
 */
#include "tools/CLineTool.h"

#include "document/CTesseDoc.h"
#include "frames/FrameKinds.h"
#include "tools/CNewLineTask.h"

namespace {

constexpr short kMinLineExtent = 4;

}  // namespace

CLineTool::CLineTool(CTesseDoc* document) : CRectTool(document) {
  itsDefaults.geometry.sides = 0;
}

SInt16 CLineTool::GetFrameType() { return kFrameLine; }

CUndefTask* CLineTool::NewTask(SInt16 kind) {
  auto* task = new CNewLineTask(this, kind, 1);
  task->SetShapeKind(kFrameLine);
  return task;
}

bool CLineTool::TestFrame(Rect* viewRect) {
  if (IsTooSmall(*viewRect, kMinLineExtent, kMinLineExtent, true)) return false;
  return itsDoc->IsLimitFrame();
}
