#include "database/RecordsScan.h"

#include <algorithm>
#include <cstring>

#include "database/QWRecord.h"
#include "platform/BigEndian.h"
#include "platform/Files.h"

namespace {

constexpr SInt32 kWindowSize = 256 * 1024;

}  // namespace

SInt32 SoundImageSize(const UInt8* bytes, SInt32 available, SInt32 bufferSize) {
  SInt32 fields = available < kRecordMinSize ? -1 : SoundFieldBytes(bytes, size_t(available));
  if (fields < 0) return -1;
  SInt64 size = kRecordMinSize + SInt64(fields) + be::GetS32(bytes + 4);
  if (size > bufferSize || size > available) return -1;
  return SInt32(size);
}

RecordsScan::RecordsScan(SInt16 refNum, SInt32 start, SInt32 end, SInt32 bufferSize)
    : refNum_(refNum), pos_(start), end_(end), bufferSize_(bufferSize), windowPos_(start) {
  window_.resize(size_t(std::max(kWindowSize, bufferSize)));
}

// Makes the window hold at least `need` bytes from pos_ (fewer at the end of the area).
bool RecordsScan::Fill(SInt32 need) {
  if (pos_ >= windowPos_ && pos_ + need <= windowPos_ + windowLen_) return true;
  SInt32 keep = std::max<SInt32>(0, windowPos_ + windowLen_ - pos_);
  if (keep > 0) std::memmove(window_.data(), window_.data() + (pos_ - windowPos_), size_t(keep));
  windowPos_ = pos_;
  windowLen_ = keep;
  SInt32 count = std::min<SInt32>(SInt32(window_.size()) - keep, end_ - (pos_ + keep));
  if (count <= 0) return true;
  err_ = FSReadAt(refNum_, pos_ + keep, &count, window_.data() + keep);
  if (err_ == eofErr) err_ = noErr;
  windowLen_ += count;
  return err_ == noErr;
}

bool RecordsScan::Next(SInt32* pos, const UInt8** image, SInt32* size) {
  if (bad_ || err_ != noErr || end_ - pos_ < kRecordMinSize) return false;
  SInt32 available = std::min(bufferSize_, end_ - pos_);
  if (!Fill(available)) return false;
  const UInt8* bytes = window_.data() + (pos_ - windowPos_);
  available = std::min(available, windowPos_ + windowLen_ - pos_);
  SInt32 stored = SoundImageSize(bytes, available, bufferSize_);
  if (stored < 0) {
    bad_ = true;
    return false;
  }
  *pos = pos_;
  *image = bytes;
  *size = stored;
  pos_ += stored;
  return true;
}
