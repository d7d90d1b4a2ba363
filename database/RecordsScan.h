// Sequential reading of the records area in large pieces, for the walks over every image
// (rebuilding the selection, packing). Each image is checked before it is handed out.
#pragma once
#include <vector>

#include "platform/MacTypes.h"

// The stored size of the image at the start of `bytes` when it is sound: marker, field count,
// slack not negative, no length over its field's maximum, not larger than `bufferSize` and all
// of it inside the `available` bytes. -1 otherwise.
SInt32 SoundImageSize(const UInt8* bytes, SInt32 available, SInt32 bufferSize);

class RecordsScan {
 public:
  RecordsScan(SInt16 refNum, SInt32 start, SInt32 end, SInt32 bufferSize);

  // The next image, or false at the end of the area (fewer than 37 bytes left), at a bad image
  // (IsBad) or when the file cannot be read (Error).
  bool Next(SInt32* pos, const UInt8** image, SInt32* size);
  bool IsBad() const { return bad_; }
  OSErr Error() const { return err_; }

 private:
  bool Fill(SInt32 need);

  SInt16 refNum_;
  SInt32 pos_;
  SInt32 end_;
  SInt32 bufferSize_;
  std::vector<UInt8> window_;
  SInt32 windowPos_;  // file position of window_[0]
  SInt32 windowLen_ = 0;
  bool bad_ = false;
  OSErr err_ = noErr;
};
