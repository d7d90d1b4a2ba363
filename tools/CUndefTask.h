// The base of the modal mouse trackers: made for one mouse-down by a tool or a frame, run by
// its tool and destroyed by it. This holds what the maker of a tracker gives it.
#pragma once
#include "platform/MacTypes.h"

class CFUndef;
class CUndefTool;

class CUndefTask {
 public:
  // `kind`: the undo kind the tool records after the drag (1 creation, 2 resize, 3 move,
  // 6 page scroll); `feedbackOnMove`: feedback is redrawn only when the point moved.
  CUndefTask(CUndefTool* tool, SInt16 kind, UInt8 feedbackOnMove)
      : itsTool(tool), itsKind(kind), itsFeedbackOnMove(feedbackOnMove) {}
  virtual ~CUndefTask() = default;
  CUndefTask(const CUndefTask&) = delete;
  CUndefTask& operator=(const CUndefTask&) = delete;

  CUndefTool* GetTool() const { return itsTool; }
  SInt16 GetKind() const { return itsKind; }
  UInt8 GetFeedbackOnMove() const { return itsFeedbackOnMove; }
  UInt8 GetTestMouse() const { return itsTestMouse; }

  // The frame worked on, set by a frame that makes its own tracker.
  void SetFrame(CFUndef* frame) { itsFrame = frame; }
  CFUndef* GetFrame() const { return itsFrame; }
  // The handle being dragged by a resize tracker (1 to 8 for rectangles); 0 otherwise.
  void SetHandle(SInt16 handle) { itsHandle = handle; }
  SInt16 GetHandle() const { return itsHandle; }
  // The frame kind whose outline the feedback draws.
  void SetShapeKind(SInt16 kind) { itsShapeKind = kind; }
  SInt16 GetShapeKind() const { return itsShapeKind; }

 protected:
  CUndefTool* itsTool;
  CFUndef* itsFrame = nullptr;
  SInt16 itsKind;
  SInt16 itsHandle = 0;
  UInt8 itsFeedbackOnMove;
  UInt8 itsTestMouse = 0;  // a step counts as a move only when the mouse itself moved
  SInt16 itsShapeKind = 1;
};
