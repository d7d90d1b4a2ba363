/*
 * Saves the caller's port and device before switching to the given world, and restores both in the
 * destructor, so DrawPictureOnWhite needs no cleanup.
 */
#include "platform/WorldDrawing.h"

WorldDrawing::WorldDrawing(GWorldPtr world) {
  GetGWorld(&savedPort_, &savedDevice_);
  SetGWorld(world, nullptr);
  ForeColor(blackColor);
  BackColor(whiteColor);
}

WorldDrawing::~WorldDrawing() { SetGWorld(savedPort_, savedDevice_); }

void DrawPictureOnWhite(GWorldPtr world, PicHandle picture, const Rect& bounds) {
  const WorldDrawing drawing(world);
  EraseRect(&bounds);
  DrawPicture(picture, &bounds);
}
