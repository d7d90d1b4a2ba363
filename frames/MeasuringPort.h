// Text measured by a frame that may be sized with no port current (a document opened without a
// window): without one the fonts measure nothing and the frame would shrink to a point.
#pragma once
#include "platform/GWorlds.h"
#include "platform/QuickDraw.h"

// Runs `measure` in the current port, or in a small world of its own when there is none, so
// that a frame's size does not depend on where it was made.
template <class Measure>
void InAPort(Measure measure) {
  GrafPtr current = nullptr;
  GetPort(&current);
  GWorldPtr world = nullptr;
  const Rect one{0, 0, 1, 1};
  if (current || NewGWorld(&world, 8, &one, nullptr, nullptr, 0) != noErr) return measure();
  CGrafPtr savedPort;
  GDHandle savedDevice;
  GetGWorld(&savedPort, &savedDevice);
  SetGWorld(world, nullptr);
  measure();
  SetGWorld(savedPort, savedDevice);
  DisposeGWorld(world);
}
