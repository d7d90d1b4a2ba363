// The curve tool's editing task: it edits a working copy of one curve frame's curve, and the
// frame keeps a pointer to it while it is open. This holds what the frame asks of it.
#pragma once
#include "tools/CUndefTask.h"

class CBezierTask : public CUndefTask {
 public:
  using CUndefTask::CUndefTask;
  // Rescales the working copy after the frame's size changed.
  virtual void ScaleItsBezier() {}
};
