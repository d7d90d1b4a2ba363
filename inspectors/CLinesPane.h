// A plain pane that draws a sample line of style 1 across itself, in a frame.
#pragma once
#include "framework/Pane.h"

class CLinesPane : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CLinesPane;
  explicit CLinesPane(LayoutStream& stream) : Pane(stream) {}

 protected:
  void DrawSelf() override;
};
