// Turning pixel maps: 1-bit and 8-bit by nearest pixel along Bresenham scan lines, 8-bit with
// bilinear (tent) filtering, and 16- or 32-bit direct pixels. The angle turns the image
// clockwise on screen; frames pass 360 minus their own angle. Each result is the size of the
// turned image's bounding box with its top-left at (0, 0) and belongs to the caller.
#pragma once
#include "platform/GWorlds.h"

PixMapHandle RotatePixMap_1(PixMapHandle src, short angle);  // dispose with UPixMap::KillPixMap
PixMapHandle RotatePixMap_8(PixMapHandle src, short angle);
PixMapHandle RotatePixMapTent_8(PixMapHandle src, short angle);
// A new world of the source's depth, made with UZorGWorld::ZorNewGWorld (so it is also the
// shared one); dispose it with UZorGWorld::DeleteGWorld.
GWorldPtr RotatePixMap_Direct(PixMapHandle src, short angle);
