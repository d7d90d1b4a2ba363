// The text tool's drag selection: follows the mouse over the frame being edited, highlighting in
// exclusive-or the range between the start point and the mouse, one region per step changed by
// what differs, so that the highlight leaves no trace once it is inverted away.
#pragma once
#include "platform/Regions.h"
#include "text/TLayPos.h"
#include "tools/CUndefTask.h"

class CLTxtMng;

class CTextTask : public CUndefTask {
 public:
  CTextTask(CUndefTool* tool, SInt16 kind);
  ~CTextTask() override;

  // A non-empty range was dragged.
  bool IsSelected() const { return itsSelected != 0; }
  // The positions under the start point and under the last mouse point.
  const TLayPos& GetStartPos() const { return itsStartPos; }
  const TLayPos& GetCurrPos() const { return itsCurrPos; }

 protected:
  void BeginTrack(Point& start) override;
  void KeepTrack(Point& now, Point old, Point start, SInt16 move, UInt8 draw) override;
  void EndTrack(Point& now, Point old, Point start) override;
  void FeedBackTrack(SInt16, Point&, Point, Point, SInt16, UInt8) override {}

 private:
  CLTxtMng& Story() const;
  // The highlight between two caret points of line records l1 and l2 (1-based).
  RgnHandle WantedRegion(Point p1, SInt16 h1, SInt32 l1, Point p2, SInt32 l2) const;
  void SetHighlight(bool on);

  RgnHandle itsHilite = nullptr;
  UInt8 itsSelected = 0;
  SInt16 itsStartHeight = 0;
  TLayPos itsCurrPos;
  TLayPos itsStartPos;
};
