// Scrollers: a view that holds a scrolling view and the scroll bars that move its image. The
// bars are sub-panes of the scroller along its right and bottom edges; a plain scroller moves
// the image when the thumb is let go, an active scroller while it is dragged.
//
// Layout data after the pane and view groups: horizontal bar's left and right indents,
// vertical bar's top and bottom indents (16 each; a negative left or top indent: no such bar),
// the scrolling view's pane id (32).
#pragma once
#include "framework/Broadcaster.h"
#include "framework/Control.h"
#include "framework/View.h"

struct ScrollerInfo {
  SInt16 hLeftIndent = -1;
  SInt16 hRightIndent = 0;
  SInt16 vTopIndent = -1;
  SInt16 vBottomIndent = 0;
  PaneIDT scrollingViewID = 0;
};

// A scroll bar: arrows step by the line step, the track by the page step, and the thumb is
// dragged (moving the value while dragged when the bar is live). Every change is broadcast.
class ScrollBar : public Control {
 public:
  ScrollBar(const PaneInfo& pane, MessageT valueMessage, bool live);

  void SetSteps(SInt32 line, SInt32 page);

 protected:
  void DrawSelf() override;
  SInt16 FindHotSpot(Point localPt) const override;
  Boolean PointInHotSpot(Point localPt, SInt16 part) const override;
  // Arrows and track act while held; the thumb follows the mouse. The work is done on the way,
  // so no click result follows.
  Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers) override;

 private:
  void Step(SInt16 part);
  void TrackThumb(Point localPt);

  bool live_;
  SInt32 line_ = 1;
  SInt32 page_ = 1;
};

class Scroller : public View, public Listener {
 public:
  static constexpr MessageT msg_HorizontalBar = FourCC("hbar");
  static constexpr MessageT msg_VerticalBar = FourCC("vbar");

  explicit Scroller(LayoutStream& stream);  // the pane, view and scroller data
  Scroller(const PaneInfo& pane, const ViewInfo& view, const ScrollerInfo& scroller);

  View* GetScrollingView() const { return scrolling_; }
  ScrollBar* GetHorizontalBar() const { return hBar_; }
  ScrollBar* GetVerticalBar() const { return vBar_; }
  // Sets the bars' ranges and values from the scrolling view's image, frame and position.
  void AdjustScrollBars();

  void ListenToMessage(MessageT message, void* param) override;
  void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) override;

 protected:
  void FinishCreateSelf() override;
  // A 1-pixel frame around the scroller.
  void DrawSelf() override;
  virtual bool ScrollsLive() const { return false; }

 private:
  ScrollBar* MakeBar(bool vertical);

  ScrollerInfo info_;
  View* scrolling_ = nullptr;
  ScrollBar* hBar_ = nullptr;
  ScrollBar* vBar_ = nullptr;
};

// A scroller whose image follows the thumb while it is dragged.
class ActiveScroller : public Scroller {
 public:
  explicit ActiveScroller(LayoutStream& stream) : Scroller(stream) {}
  ActiveScroller(const PaneInfo& pane, const ViewInfo& view, const ScrollerInfo& scroller)
      : Scroller(pane, view, scroller) {}

 protected:
  bool ScrollsLive() const override { return true; }
};
