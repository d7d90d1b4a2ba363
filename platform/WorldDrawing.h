// Drawing into an off-screen world in black on white, as pictures are rendered into pixels:
// for the life of a `WorldDrawing` the world is the current port, with black ink on a white
// background, whatever port the caller was drawing in; the caller's port and device come back
// after it.
#pragma once
#include "platform/GWorlds.h"
#include "platform/Pictures.h"

class WorldDrawing {
 public:
  explicit WorldDrawing(GWorldPtr world);
  ~WorldDrawing();
  WorldDrawing(const WorldDrawing&) = delete;
  WorldDrawing& operator=(const WorldDrawing&) = delete;

 private:
  CGrafPtr savedPort_ = nullptr;
  GDHandle savedDevice_ = nullptr;
};

// Draws the picture into `bounds` of the world over white.
void DrawPictureOnWhite(GWorldPtr world, PicHandle picture, const Rect& bounds);
