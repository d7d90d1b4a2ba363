// The grip of a splitter between two panes of the main window. The main window drags the
// splitter; the grip only draws itself and hands the mouse on.
#pragma once
#include "framework/Pane.h"

class CSplitterPane : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CSplitterPane;
  static constexpr SInt16 kGripIcon = 7104;

  explicit CSplitterPane(LayoutStream& stream) : Pane(stream) {}
  explicit CSplitterPane(const PaneInfo& info) : Pane(info) {}

  void EventMouseUp(const EventRecord& event) override;

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;
  void AdjustMouseSelf(Point portPt, const EventRecord& event) override;
};
