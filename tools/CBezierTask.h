// The curve tool's task: a new curve built click by click, or an existing curve frame taken up
// for editing. It lives from the first click (or from the tool's choice with one curve frame
// selected) until the tool is left, holds the curve in view image coordinates of the current
// zoom, and draws its feedback over the page in exclusive-or. While a new curve is built it
// repeats: the piece still being placed follows the mouse.
#pragma once
#include <vector>

#include "foundation/Geometry.h"
#include "framework/Periodical.h"
#include "frames/TBezierComplex.h"
#include "platform/MacTypes.h"

class CBezierTool;
class CFBezier;
class CTesseDoc;

class CBezierTask : public Periodical {
 public:
  // Construction states of a new curve; an edited curve stays in kHasSegments.
  enum : SInt16 { kNoPoint = 0, kStartPlaced = 1, kBendPlaced = 2, kHasSegments = 4 };
  // Everything one click changes, for the curve tool's undo.
  struct Snapshot {
    std::vector<TPsCurve> segments;
    TdPoint pending[4];
    SInt16 state = kNoPoint;
    Point last{0, 0};
    bool straight = false;
  };

  // A new curve (the tool may be null: no document, no drawing).
  explicit CBezierTask(CBezierTool* tool);
  // An existing curve frame put into editing: it disappears from the page and its curve is
  // shown with its points.
  explicit CBezierTask(CFBezier* frame);
  ~CBezierTask() override;

  // The rubber band of a new curve, redrawn when the mouse moved.
  void SpendTime(const EventRecord& event) override;
  // One click at a view image point: a construction step, or a point of an edited curve
  // dragged until the button is released.
  void DoMouseClick(Point p, UInt8 final);
  // The point of the curve under a click: segment and part (0 start, 1 and 2 the control
  // points, 3 end), the later one in segment order winning; -1, -1 for none.
  void FindCurve(Point p, SInt16& segment, SInt16& part);
  // The first segment whose line passes within 2 pixels of the point, else -1.
  SInt16 IsInCurveBody(Point p);
  // Inserting a point into an edited curve's body is not offered.
  void AddCurvePoint(SInt16, Point) {}
  void ClickInCurvePoint(Point p, SInt16 segment, SInt16 part);
  // Ends the construction (the pending piece committed whole, ending at the last click) or
  // the editing; the edited frame, null for a new curve.
  CFBezier* EndTrack();
  // The curve back in page units relative to its box, and the frame's origin and size.
  void CalcBezierRect();
  // The whole curve in exclusive-or: 0 the line, 14 with ovals on the ends and joints and
  // squares on the control points.
  void Draw(SInt16 flags);
  // What the page's redraw must put back over the frames.
  void DrawOverlay();
  // An edited curve takes a copy of the curve (nothing for null or a new curve).
  void SetTBezier(TBezierComplex** curve);
  // Follows a change of zoom.
  virtual void ScaleItsBezier();

  Snapshot TakeSnapshot() const;
  // Back to a snapshot, the screen following.
  void Restore(const Snapshot& snapshot);

  SInt16 GetState() const { return itsState; }
  CFBezier* GetEditedFrame() const { return itsFrame; }
  // The edited frame is being deleted (a document closes its frames before its tools).
  void ForgetFrame() { itsFrame = nullptr; }
  TBezierComplex** GetCurve() const { return itsCurve; }
  RectInfo& GetGeometry() { return itsGeometry; }
  const TdPoint* GetPending() const { return itsPending; }
  Point GetLastMouse() const { return itsLast; }

 private:
  // Appends the pending piece, whole or its first half (the pending piece becoming the second
  // half); false, with a beep and nothing changed, when the curve cannot grow.
  bool AddCurve(UInt8 whole);
  void NewCurveClick(Point p);
  // The exclusive-or feedback of a new curve as its state says it is shown; drawing it again
  // erases it.
  void DrawFeedback();
  void DrawSegment(TPsCurve segment, UInt8 markers);
  void DrawSolid(const TPsCurve& segment);
  void DrawLine(Point from, Point to);
  void DrawLine(TdPoint from, TdPoint to);
  // The quadratic from the start through the pull of the bend to the point, as a cubic.
  TPsCurve RubberCurve(TdPoint end) const;
  bool FocusView();
  double CurrentScale() const;
  void SetSegments(const std::vector<TPsCurve>& segments);

  CTesseDoc* itsDoc = nullptr;
  double itsScale = 1.0;
  CFBezier* itsFrame = nullptr;
  CBezierTool* itsTool = nullptr;
  RectInfo itsGeometry;
  SInt16 itsState = kNoPoint;
  TdPoint itsPending[4];
  Point itsLast{0, 0};
  // The straight line from the start to the mouse is still shown (until the first rubber
  // curve after the bend point).
  bool itsStraight = false;
  TBezierComplex** itsCurve = nullptr;
};
