/*
 * Turns a selection by running a tracking task from the click and recording undo afterwards. The
 * task is created only for a non-empty selection without locked frames, and its movement code
 * decides how the page is refreshed. Rotate and CorrectRotate apply an angle to the selection and
 * limit it to the panorama bounds.
 */
#include "tools/CRotateTool.h"

#include <memory>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/Geometry.h"
#include "frames/CFUndef.h"
#include "platform/Sound.h"
#include "tools/CFrameToolRotateTask.h"

namespace {

constexpr UInt16 kRotateShiftMod = 0x0200;

}  // namespace

void CRotateTool::Activate(DocumentTool* previous, SInt32 parameter) {
  CFrameTool::Activate(previous, parameter);
  // The cast also accepts other tools derived from CFrameTool, this one included, so the type
  // check is what restricts the takeover to the arrow tool. A null `previous` fails the cast.
  auto* arrow = dynamic_cast<CFrameTool*>(previous);
  if (!arrow || arrow->GetToolType() != kArrowTool) return;
  for (SInt16 i = 0; i < arrow->GetSavedCount(); ++i) SetSelected(arrow->GetSavedFrame(i), 0);
  Select();
}

void CRotateTool::DoClick(const EventRecord& event) {
  Point local;
  if (!LocalPoint(event, local)) return;
  // Clearing the selection here makes the next test succeed, so the frame under the click becomes
  // the new selection.
  if (event.modifiers & kRotateShiftMod) Unselect(1);
  if (GetSelectedCount() == 0) {
    SetSelected(itsDoc->GetCurrPage()->InsideFrame(local, 0), 1);
    Select();
  }
  // The pointer owns the task and deletes it after tracking. A null task skips tracking and undo,
  // but the status is still updated.
  std::unique_ptr<CUndefTask> task(NewTask(kUndoRotate));
  if (task) {
    task->TrackMouse(local);
    const UInt8 movement = task->GetMovement();
    if (movement == 3) {
      itsDoc->InvalidPage();
    } else if (movement == 1) {
      itsDoc->UpdateInvalidFrame(1, 0, 0);
    }
    // Only a turn changes the frames and takes their undo copies.
    if (movement != 0) MakeUndo(kUndoRotate);
  }
  ChangeStatusTool1();
}

CUndefTask* CRotateTool::NewTask(SInt16) {
  if (GetSelectedCount() == 0) return nullptr;
  if (IsHasLokedFrame(1)) {
    SysBeep(1);
    return nullptr;
  }
  return new CFrameToolRotateTask(this);
}

void CRotateTool::Rotate(double angle, Point& centre, UInt8 mode) {
  // The lookup returns null past the last item, which ends the loop.
  for (SInt16 i = 0; CFUndef* frame = GetSelectedFrame(i); ++i) frame->Rotate(angle, centre, mode);
  for (SInt16 i = 0; CFUndef* group = GetSelectedGroup(i); ++i) group->Rotate(angle, centre, mode);
  RotateSelectionBounds(angle, centre);
}

void CRotateTool::CorrectRotate(double& angle, Point& centre, UInt8 mode) {
  Rect limits;
  itsDoc->GetPanoramaBound(&limits);
  // The same `angle` goes through the whole loop, so a limit set by one frame carries over to the
  // next.
  for (SInt16 i = 0; CFUndef* frame = GetSelectedFrame(i); ++i)
    frame->CorrectRotate(angle, centre, limits, mode);
}
