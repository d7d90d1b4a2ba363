// The base of the modal mouse trackers: made for one mouse-down by a tool or a frame, run by
// `TrackMouse` until the button is released, then read and destroyed by its maker. The base is
// a rubber band: it keeps the point in the working area, snaps it to the guides, squares it
// with Shift, scrolls the view when the mouse leaves it, shows the point on the rulers and
// draws its feedback in exclusive-or so that drawing it again erases it.
#pragma once
#include "platform/Cursors.h"
#include "platform/MacTypes.h"

class CFUndef;
class CTesseDoc;
class CTesseView;
class CUndefTool;

enum TrackPhase : SInt16 { kTrackBegin = 0, kTrackKeep = 1, kTrackEnd = 2 };
// What happened in a step: bit 0 the point moved, bit 1 the view scrolled.
enum TrackMove : SInt16 { kTrackNothing = 0, kTrackMoved = 1, kTrackScrolled = 2 };

class CUndefTask {
 public:
  // `kind`: the undo kind the tool records after the drag (1 creation, 2 resize, 3 move,
  // 6 page scroll); `feedbackOnMove`: feedback is redrawn only when the point moved.
  CUndefTask(CUndefTool* tool, SInt16 kind, UInt8 feedbackOnMove);
  virtual ~CUndefTask() = default;
  CUndefTask(const CUndefTask&) = delete;
  CUndefTask& operator=(const CUndefTask&) = delete;

  // Runs the drag from `start` (view-local) until the button is released.
  void TrackMouse(Point start);

  CUndefTool* GetTool() const { return itsTool; }
  SInt16 GetKind() const { return itsKind; }
  UInt8 GetFeedbackOnMove() const { return itsFeedbackOnMove; }
  UInt8 GetTestMouse() const { return itsTestMouse; }
  // After the drag: the result in view image coordinates (not normalised), whether the point
  // ever moved, and the movement record (bit 0 moved, bit 1 scrolled).
  const Rect& GetResult() const { return itsResult; }
  bool WasDragged() const { return itsDragged != 0; }
  UInt8 GetMovement() const { return itsMovement; }

  // The frame worked on, set by a frame that makes its own tracker.
  void SetFrame(CFUndef* frame) { itsFrame = frame; }
  CFUndef* GetFrame() const { return itsFrame; }
  // The handle being dragged by a resize tracker (1 to 8 for rectangles); 0 otherwise.
  void SetHandle(SInt16 handle) { itsHandle = handle; }
  SInt16 GetHandle() const { return itsHandle; }
  // Off: the view never scrolls under the drag.
  void SetAutoScroll(UInt8 on) { itsAutoScroll = on; }
  // The frame kind whose outline the feedback draws.
  void SetShapeKind(SInt16 kind) { itsShapeKind = kind; }
  SInt16 GetShapeKind() const { return itsShapeKind; }

 protected:
  virtual void BeginTrack(Point& start);
  virtual void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw);
  virtual void EndTrack(Point& now, Point old, Point start);
  virtual void FeedBackTrack(SInt16 phase, Point& now, Point old, Point start, SInt16 move,
                             UInt8 after);
  virtual void InBoundTrack(SInt16 phase, Point& now, Point old, Point& start, SInt16 move);
  // With Shift: the point squared against the start, kept in the working area.
  void SquareOff(Point& now, Point start);
  // Clamps a point into a rectangle, both ends included.
  static void PInPanoramaBound(Point& point, const Rect& bounds);
  // The outline between two corners, by the shape kind, in exclusive-or.
  virtual void DrawDottedRect(Point first, Point second);
  // Shows the first point on both rulers while show position is set.
  virtual void DrawHairs(Point first, Point second);
  void GetStatusKey();
  void FocusView();
  // Shows a tool cursor; nothing when it was never loaded.
  static void ShowCursor(CursHandle cursor);

  CTesseDoc* itsDoc = nullptr;
  CTesseView* itsView = nullptr;
  CUndefTool* itsTool;
  CFUndef* itsFrame = nullptr;
  SInt16 itsKind;
  SInt16 itsHandle = 0;
  SInt16 itsDragged = 0;
  UInt8 itsFeedbackOnMove;
  UInt8 itsTestMouse = 0;  // a step counts as a move only when the mouse itself moved
  UInt8 itsShift = 0;
  UInt8 itsControl = 0;
  UInt8 itsCommand = 0;
  UInt8 itsOption = 0;
  Rect itsBounds{0, 0, 0, 0};  // the working area in view image coordinates
  SInt16 itsShapeKind = 1;
  Rect itsResult{0, 0, 0, 0};
  UInt8 itsMovement = 0;
  UInt8 itsAutoScroll = 1;
  UInt8 itsShowPosition = 1;
  // Set by trackers that run with the selection handles hidden: a redraw under the drag
  // leaves them off too.
  UInt8 itsHandlesHidden = 0;
  // The mouse now and at the last step, in the focused view's coordinates.
  Point itsMouse;
  Point itsPrevMouse;
  Point itsAnchor;  // the start point in image coordinates, once BeginTrack has placed it

 private:
  // Asks the view whether the point lies past its visible area, without scrolling.
  bool WouldScroll(Point point);
  // Scrolls one unit toward the point and redraws the view at once.
  void ScrollToward(Point point);
  void SnapToGuides(Point& point);
};
