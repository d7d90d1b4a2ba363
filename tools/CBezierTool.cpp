/*
 * Builds a curve frame from clicks, or reshapes an existing one, through a task held in itsTask.
 * Activate opens a task on the curve the arrow tool leaves selected; otherwise the first DoClick
 * creates an empty one. The page's frame is untouched until Deactivate, which ends the task,
 * writes the curve through SetUpFrame and remembers the frame's number for the next tool. Each
 * click takes a snapshot first, so DoUndo can swap the task's state with it.
 */
#include "tools/CBezierTool.h"

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/AppCursors.h"
#include "framework/Pane.h"
#include "frames/CFBezier.h"
#include "frames/FrameKinds.h"
#include "tools/CFrameTool.h"
#include "tools/CRectTool.h"

namespace {

constexpr UInt8 kAllSides = 255;

}  // namespace

CBezierTool::~CBezierTool() = default;

SInt16 CBezierTool::GetFrameType() { return kFrameBezier; }

bool CBezierTool::IsValidType(SInt16 kind) { return FrameKindHas(kind, kTraitCurve); }

void CBezierTool::Activate(DocumentTool* previous, SInt32 parameter) {
  CUndefTool::Activate(previous, parameter);
  auto* arrow = dynamic_cast<CFrameTool*>(previous);
  // The arrow tool has already dropped its selection here, so the frame is found by the number it
  // saved; several saved frames start no edit.
  if (!arrow || arrow->GetToolType() != kArrowTool || arrow->GetSavedCount() != 1 || itsTask)
    return;
  auto* curve = dynamic_cast<CFBezier*>(arrow->GetSavedFrame(0));
  if (!curve || !IsValidType(curve->GetFrameType())) return;
  itsFrame = curve;
  itsTask = std::make_unique<CBezierTask>(curve);
}

void CBezierTool::Deactivate() {
  CUndefTool::Deactivate();
  // Leaving without a task, or with a curve that has no segments, keeps this 0, and the arrow tool
  // then selects nothing.
  itsRemembered = 0;
  if (!itsTask) return;
  CFBezier* edited = itsTask->EndTrack();
  itsFrame = edited;
  if (edited) {
    itsTask->Draw(14);
    edited->SkipNextRescale();
    SetUpFrame();
  } else if (GetTBezierCount(itsTask->GetCurve()) > 0) {
    if (NewFrame()) {
      SetUpFrame();
    } else {
      // No room: the committed segments drawn on the page go with the curve.
      itsDoc->InvalidPage();
    }
  }
  if (itsFrame) {
    itsRemembered = itsFrame->GetFrameNumber();
    itsFrame->Invalid(1, 0);
    itsDoc->GetCurrPage()->UpdateInvalidFrame(1, 0, 0);
  }
  itsFrame = nullptr;
  itsTask.reset();
}

void CBezierTool::DoClick(const EventRecord& event) {
  // A double click during an unfinished bend does not leave the tool; it falls through as an
  // ordinary click.
  if (Pane::GetClickCount() == 2 &&
      (!itsTask || itsTask->GetState() > CBezierTask::kBendPlaced)) {
    itsDoc->SetCurrTool(kArrowTool, 0);
    return;
  }
  Point local;
  if (!LocalPoint(event, local)) return;
  if (!itsTask) itsTask = std::make_unique<CBezierTask>(this);
  // The snapshot must come before the click changes the curve, and the task must already exist or
  // MakeUndo refuses.
  MakeUndo(kUndoFrameAction);
  itsTask->DoMouseClick(local, 0);
}

CFUndef* CBezierTool::NewFrame() {
  itsFrame = itsDoc->AddFrame(GetFrameType());
  return itsFrame;
}

void CBezierTool::SetUpFrame() {
  auto* frame = dynamic_cast<CFBezier*>(itsFrame);
  if (!frame || !itsTask) return;
  itsTask->CalcBezierRect();
  // The frame needs the new curve before GetFrameRect, which asks the frame itself for its
  // outline.
  frame->SetTBezier(itsTask->GetCurve());
  RectInfo& geometry = itsTask->GetGeometry();
  geometry.sides = kAllSides;
  Rect bounds{0, 0, 0, 0};
  GetFrameRect(&geometry, bounds);
  frame->SetRect(&geometry);
}

void CBezierTool::GetFrameRect(RectInfo* geometry, Rect& bounds) {
  auto* frame = dynamic_cast<CFBezier*>(itsFrame);
  if (!frame || !FrameKindHas(frame->GetFrameType(), kTraitCurve)) return;
  frame->CalcRect(geometry->penWidth, bounds);
  // Height goes first, as Point holds v before h: bounds of top 10, left 20, bottom 50, right 120
  // give a size of 40 by 100.
  geometry->size = Point{SInt16(bounds.bottom - bounds.top), SInt16(bounds.right - bounds.left)};
}

const Cursor* CBezierTool::GetCurrCursor(Point) { return ToolCursor(gGrafCurs); }

void CBezierTool::DrawTask() {
  if (itsTask) itsTask->DrawOverlay();
}

void CBezierTool::ChangeZoom() {
  // An edited curve follows its frame's rescale; a new one follows here.
  if (itsTask && !itsTask->GetEditedFrame()) itsTask->ScaleItsBezier();
}

bool CBezierTool::MakeUndo(SInt16 kind) {
  if (!itsTask || kind != kUndoFrameAction) return false;
  // Clearing comes before TakeSnapshot because ClearUndo drops itsRecord.
  ClearUndo();
  itsUndoKind = kind;
  itsRecord = itsTask->TakeSnapshot();
  itsDoc->Notify(this);
  return true;
}

void CBezierTool::DoUndo() {
  if (!itsTask || !itsRecord) return;
  // The present state becomes the new record, so calling this again redoes the click; itsRedo
  // flips between 0 and 1 to match.
  CBezierTask::Snapshot kept = itsTask->TakeSnapshot();
  itsTask->Restore(*itsRecord);
  itsRecord = std::move(kept);
  itsRedo = itsRedo ? 0 : 1;
}

void CBezierTool::ClearUndo() {
  CUndefTool::ClearUndo();
  itsRecord.reset();
}
