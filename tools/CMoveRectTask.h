// The tracker that drags one frame to a new place.
#pragma once
#include "tools/CUndefTask.h"

class CMoveRectTask : public CUndefTask {
 public:
  using CUndefTask::CUndefTask;
};
