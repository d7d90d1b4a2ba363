// Record pictures as the database keeps them: JPEG data in a handle. A picture is drawn on white
// at its frame's size and written by libjpeg; JPEG data is decoded by the image loaders and
// recorded as a picture of the image's pixels, a pixel a point.
#pragma once
#include "platform/Memory.h"
#include "platform/Pictures.h"

struct DecodedImage;

// The quality record pictures are written at.
constexpr int kRecordPictureQuality = 85;

// A new handle of JPEG data, or null for a null or damaged picture, an empty or oversized
// frame, or a failed encoding. The caller owns the handle.
Handle PictureToJPEGImage(PicHandle picture);
// A new picture with the image's size as its frame (origin 0, 0), or null for data that is no
// image the loaders read or an image of more than kMaxImportPixels pixels. The data is the
// caller's and stays unchanged.
PicHandle JPEGImageToPicture(Handle data);

// Whether an image is refused as a picture of its pixels: a side of none or of more than
// 32767 points, or more than kMaxImportPixels pixels.
bool RefusePictureImage(int width, int height);
// A new picture of the image's pixels, a pixel a point, with its size as the frame (origin
// 0, 0); null when it cannot be made.
PicHandle DecodedImageToPicture(const DecodedImage& image);
