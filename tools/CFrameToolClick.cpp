// The arrow tool's clicks, rubber band, keys and deletion.
#include <algorithm>
#include <memory>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/Alerts.h"
#include "foundation/AppCursors.h"
#include "foundation/RectUtils.h"
#include "framework/Pane.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Events.h"
#include "tools/CFrameTool.h"
#include "tools/CFrameToolMoveTask.h"
#include "tools/CPageDragTask.h"
#include "tools/CUndefTask.h"

namespace {

constexpr UInt16 kCommandMod = 0x0100, kShiftMod = 0x0200, kOptionMod = 0x0800,
                 kControlMod = 0x1000;
constexpr UInt8 kDeleteKeyCode = 51, kForwardDeleteKeyCode = 117, kLeftKeyCode = 123,
                kRightKeyCode = 124, kDownKeyCode = 125, kUpKeyCode = 126;
constexpr short kDeleteAlert = 247, kFrameMessages = 4000, kDeleteSeveralMessage = 11;

}  // namespace

void CFrameTool::DoClick(const EventRecord& event) {
  Point local;
  if (!LocalPoint(event, local)) return;
  const UInt16 mods = event.modifiers;
  if (Pane::GetClickCount() == 2) {
    DoubleClick(mods);
    return;
  }
  if ((mods & kOptionMod) && (mods & kControlMod)) {
    RunTracker(NewTask(kUndoChange), local);
    return;
  }
  SInt16 handle = 0;
  if (CFUndef* sized = InsideResizeRect(local, handle)) {
    if (CUndefTask* task = sized->ResizeTask(this, handle)) {
      DrawSelected(0);
      RunTracker(task, local);
    }
    return;
  }
  if (mods & kShiftMod) {
    if (CFUndef* frame = Page().InsideFrame(local, 0)) {
      DrawSelected(0);
      SetSelected(frame, 1);
      Select();
    }
    return;
  }
  if (CFUndef* inside = InsideSelectedFrame(local)) {
    if (itsFrames.size() == 1 && (mods & kOptionMod)) {
      ClickTheFrameItself(inside);
      return;
    }
    if (mods & kControlMod) {
      if (CFUndef* below = InsideAdditionFrame(local)) {
        DrawSelected(0);
        SetSelected(below, 1);
        Select();
      }
    } else {
      CFUndef* top = Page().InsideFrame(local, 0);
      if (top && !IsSelectedFrame(top) && !(mods & kCommandMod)) {
        Unselect(1);
        SetSelected(top, 1);
        Select();
      }
    }
    RunTracker(NewTask(kUndoMove), local);
    return;
  }
  if (CFUndef* frame = Page().InsideFrame(local, 0)) {
    Unselect(1);
    SetSelected(frame, 1);
    Select();
    RunTracker(NewTask(kUndoMove), local);
    return;
  }
  if (DragGuide(event)) return;
  Unselect(1);
  RunTracker(NewTask(kUndoCreate), local);
  ChangeStatusTool2();
}

void CFrameTool::DoubleClick(UInt16 modifiers) {
  if (itsFrames.empty()) return;
  CFUndef* first = itsFrames.front();
  if (itsFrames.size() == 1 && FrameKindHas(first->GetFrameType(), kTraitTextBox) &&
      !(modifiers & kCommandMod)) {
    itsDoc->SetCurrTool(kTextTool, 0);
    return;
  }
  first->FrameDialog(nullptr);
}

void CFrameTool::ClickTheFrameItself(CFUndef* frame) {
  DrawSelected(0);
  const short answered = frame->MouseDown();
  MakeUndo(kUndoFrameAction);
  DrawSelected(0);
  if (answered) {
    Invalid(1, 1);
  } else {
    DrawSelected(0);
  }
}

CUndefTask* CFrameTool::NewTask(SInt16 kind) {
  if (kind == kUndoMove) {
    if (!IsHasLokedFrame(0)) return new CFrameToolMoveTask(this);
    if (gFrameCursLock) SetCursor(*gFrameCursLock);
    return nullptr;
  }
  if (kind == kUndoChange) return new CPageDragTask(this);
  return CUndefTool::NewTask(kUndoCreate);
}

const Cursor* CFrameTool::GetCurrCursor(Point local) {
  CursHandle cursor = gFrameArrowCurs;
  SInt16 handle = 0;
  if (KeyIsDown(kVKControl) && KeyIsDown(kVKOption)) {
    cursor = gFrameInsideCurs;
  } else if (InsideResizeRect(local, handle)) {
    cursor = gFrameResizeCurs;
  } else if (CFUndef* inside = InsideSelectedFrame(local)) {
    FrameInfo info;
    inside->GetFrameInfo(info);
    cursor = info.locked ? gFrameCursLock : gFrameMoveCurs;
  }
  return cursor ? *cursor : nullptr;
}

bool CFrameTool::RunTracker(CUndefTask* made, Point local) {
  std::unique_ptr<CUndefTask> task(made);
  if (!task) return false;
  task->TrackMouse(local);
  const SInt16 kind = task->GetKind();
  if (kind == kUndoCreate) {
    Rect result = task->GetResult();
    NewFrame(&result);
  } else {
    const UInt8 movement = task->GetMovement();
    if (movement == 3) {
      itsDoc->InvalidPage();
    } else if (movement == 1) {
      itsDoc->UpdateInvalidFrame(0, 0, 0);
    }
    if (kind == kUndoResize) DrawSelected(0);
    if (movement != 0) MakeUndo(kind);
  }
  task.reset();
  // A click may have chosen other frames: the format bar shows their font and size too.
  PublishStatus();
  return true;
}

CFUndef* CFrameTool::NewFrame(Rect* viewRect) {
  Rect band = *viewRect;
  RightRect(&band);
  Unselect(1);
  for (SInt16 i = 0; i < Page().GetFrameCount(); ++i) {
    CFUndef* frame = Page().GetFrame(i);
    if (!frame->GetPlace().selectable) continue;
    Rect r, common;
    frame->GetRect(&r, 1, 0);
    InsetNullRect(&r);
    if (SectRect(&r, &band, &common)) SetSelected(frame, 0);
  }
  Select();
  return nullptr;
}

void CFrameTool::DoKeyDown(const EventRecord& event) {
  const UInt8 code = UInt8((event.message & keyCodeMask) >> 8);
  const SInt16 step = (event.modifiers & kShiftMod) ? 10 : 1;
  switch (code) {
    // Both delete keys clear, as the Edit menu's Clear does, whichever route a key takes.
    case kDeleteKeyCode:
    case kForwardDeleteKeyCode: DoEditMenu(cmd_Clear); return;
    case kLeftKeyCode: MoveByKey(Point{0, SInt16(-step)}); return;
    case kRightKeyCode: MoveByKey(Point{0, step}); return;
    case kDownKeyCode: MoveByKey(Point{step, 0}); return;
    case kUpKeyCode: MoveByKey(Point{SInt16(-step), 0}); return;
    default: return;
  }
}

void CFrameTool::MoveByKey(Point offset) {
  if (itsFrames.empty()) return;
  DrawSelected(0);
  CorrectMove(offset, 0, 0);
  Move(offset, 0, 0);
  ScaleFRI(1);
  DrawSelected(0);
  Invalid(1, 1);
  ChangeStatusTool1();
  MakeUndo(kUndoMove);
}

void CFrameTool::DeleteSelectedFrames() {
  if (itsFrames.empty()) return;
  if (itsFrames.size() > 1 &&
      DoAlrtMessage2(kDeleteAlert, kFrameMessages, kDeleteSeveralMessage) == 2) {
    itsDoc->InvalidPage();
    return;
  }
  for (CFUndef* frame : itsFrames) frame->Invalid(1, 0);
  Page().InvalidFrame(4);
  for (CFUndef* frame : itsFrames) {
    while (SInt32 group = frame->GetGroup(-1)) {
      SetSelected1GroupFrame(Page().GetGroupFrame(group), 0);
      frame->UnGroup();
    }
  }
  itsDoc->Notify(nullptr);
  if (itsFrames.size() == 1) {
    DeleteOneFrame(itsFrames.front());
    PublishStatus();
    return;
  }
  const std::vector<CFUndef*> frames = itsFrames, groups = itsGroups;
  Unselect(1);
  for (CFUndef* frame : frames) DeleteFrame(frame);
  for (CFUndef* group : groups) DeleteFrame(group);
  itsDoc->InvalidPage();
  PublishStatus();
}
