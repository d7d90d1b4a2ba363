// An active scroller drawn without a frame: only a line along the inner edge of each scroll bar,
// and blank bars while it is inactive.
#pragma once
#include "framework/Scroller.h"

class LAScrollerNotBorder : public ActiveScroller {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::LAScrollerNotBorder;
  explicit LAScrollerNotBorder(LayoutStream& stream) : ActiveScroller(stream) {}
  LAScrollerNotBorder(const PaneInfo& pane, const ViewInfo& view, const ScrollerInfo& scroller)
      : ActiveScroller(pane, view, scroller) {}

 protected:
  void DrawSelf() override;
};
