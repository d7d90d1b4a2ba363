// A scroller whose left edge is a splitter: dragging the 10-pixel strip right of the database
// window's pane 101 widens that pane (and pane 221) and narrows the record list beside it. In
// any other window it is a plain scroller. Its image follows the thumb while it is dragged.
#pragma once
#include "framework/Periodical.h"
#include "framework/Scroller.h"

class SplitterHost;

class CScroller : public Scroller, public Periodical {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CScroller;
  static constexpr SInt16 kSplitterCursor = 200;
  static constexpr SInt16 kGripIcon = 7104;

  explicit CScroller(LayoutStream& stream) : Scroller(stream) {}
  CScroller(const PaneInfo& pane, const ViewInfo& view, const ScrollerInfo& scroller = {})
      : Scroller(pane, view, scroller) {}
  ~CScroller() override = default;

  bool IsDragging() const { return dragging_; }
  // The splitter strip in port coordinates; false outside a database window.
  bool CalcSplitterRect(Rect& portRect) const;

  void SpendTime(const EventRecord& event) override;
  void EventMouseUp(const EventRecord& event) override;

 protected:
  void FinishCreateSelf() override;
  void AdjustMouseSelf(Point portPt, const EventRecord& event) override;
  void ClickSelf(const MouseDownEvent& event) override;
  void DrawSelf() override;
  void DrawSplitter();
  bool ScrollsLive() const override { return true; }

 private:
  Pane* SplitPane(PaneIDT id) const;

  SplitterHost* host_ = nullptr;
  bool dragging_ = false;
  SInt16 lastH_ = 0;
};

// The same scroller under its own class id.
class CScroll : public CScroller {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CScroll;
  explicit CScroll(LayoutStream& stream) : CScroller(stream) {}
};
