// What the splitter classes need of the windows they lie in.
//
// The window whose left pane a scroller's splitter widens: the database window implements it.
// Pane 101 is the pane left of the splitter, 221 (when present) widens with it, and 3861 is the
// scrolling view of the record list beside them.
#pragma once
#include "framework/Pane.h"

class SplitterHost {
 public:
  virtual ~SplitterHost() = default;
  // The window's pane of that id; null when it has none.
  virtual Pane* FindSplitPane(PaneIDT id) = 0;

  static constexpr PaneIDT kLeftPane = 101;
  static constexpr PaneIDT kWidenedPane = 221;
  static constexpr PaneIDT kRecordListPane = 3861;
};

// The view that drags the splitters between its panes (the main window): splitter grip panes
// pass their clicks, mouse-ups and cursor adjustment to it.
class SplitterGripOwner {
 public:
  virtual ~SplitterGripOwner() = default;
  virtual void SplitterClick(const MouseDownEvent& event) = 0;
  virtual void SplitterMouseUp(const EventRecord& event) = 0;
  virtual void SplitterAdjustMouse(Point portPt, const EventRecord& event) = 0;
};
