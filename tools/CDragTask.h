// The drag of a fields-palette button's picture (framework/DragTask.h).
#pragma once
#include "framework/DragTask.h"

class CDragTask : public DragTask {
 public:
  // `image` and its global rectangle at the mouse-down; the caller keeps the picture.
  CDragTask(const EventRecord& mouseDown, PicHandle image, const Rect& globalBounds)
      : DragTask(mouseDown) {
    SetImage(image, globalBounds);
  }
};
