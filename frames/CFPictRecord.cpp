// The picture frame's stored record: the base record, the picture block, the rotation block
// and, for an embedded picture, the picture's bytes. In the swap file the blocks are kept as
// in memory and the parked pictures stay where they are.
#include <vector>

#include "foundation/FileUtils.h"
#include "frames/CFPict.h"
#include "platform/Memory.h"

namespace {

constexpr SInt32 kBlocksSize = SInt32(kPictureBlockSize + kRotationBlockSize);

// The rotation block as a document stores it: nothing parked, the turned copy to be made again.
RotationBlock StoredRotation(const RotationBlock& r) {
  RotationBlock stored = r;
  stored.cached = 0;
  stored.cacheOffset = -1;
  stored.rotatedCached = 0;
  stored.rotatedAngle = 0;
  stored.rotatedSize = 0;
  stored.rotatedCacheOffset = -1;
  stored.redo = 1;
  return stored;
}

OSErr WriteBytes(SInt16 refNum, const std::vector<uint8_t>& bytes) {
  return WriteSome(refNum, bytes.data(), SInt32(bytes.size()));
}

OSErr WriteRotation(SInt16 refNum, const RotationBlock& r) {
  std::vector<uint8_t> bytes;
  be::Writer out(bytes);
  WriteRotationBlock(out, r);
  return WriteBytes(refNum, bytes);
}

}  // namespace

SInt32 CFPict::GetSize() { return CFRect::GetSize() + kBlocksSize; }

short CFPict::Write(SInt16 refNum, SInt32 position) {
  // An embedded picture must be at hand before anything is written: a frame that holds one and
  // cannot load it would otherwise be saved without it.
  const bool embeds = itsPict.embed && itsPict.kind != kPictNone;
  if (embeds) {
    if (Load(1) != 0) return ioErr;
    itsPict.size = SInt32(GetHandleSize(reinterpret_cast<Handle>(itsCurrent)));
  }
  OSErr err = CFRect::Write(refNum, position);
  std::vector<uint8_t> block;
  be::Writer out(block);
  WritePictureBlock(out, itsPict);
  if (err == noErr) err = WriteBytes(refNum, block);
  SInt32 rotationAt = 0, bytesAt = 0, endAt = 0;
  if (err == noErr) err = GetFPos(refNum, &rotationAt);
  RotationBlock stored = StoredRotation(itsRotation);
  if (err == noErr) err = WriteRotation(refNum, stored);
  if (err != noErr || !embeds) return err;
  err = GetFPos(refNum, &bytesAt);
  if (err == noErr) err = WriteSome(refNum, *reinterpret_cast<Handle>(itsCurrent), itsPict.size);
  if (err == noErr) err = GetFPos(refNum, &endAt);
  // Only a picture with a parked copy may go: it is read back from the swap file.
  PurgeImage();
  itsCurrent = nullptr;
  if (err != noErr) return err;
  stored.cached = 1;
  stored.cacheOffset = bytesAt;
  err = SetFPos(refNum, fsFromStart, rotationAt);
  if (err == noErr) err = WriteRotation(refNum, stored);
  if (err == noErr) err = SetFPos(refNum, fsFromStart, endAt);
  return err;
}

short CFPict::Read(SInt16 refNum, SInt32 position) {
  short err = CFRect::Read(refNum, position);
  SInt32 mark = 0, end = 0;
  if (err == noErr) err = GetFPos(refNum, &mark);
  if (err == noErr) err = GetEOF(refNum, &end);
  if (err != noErr) return err;
  if (end - mark < kBlocksSize) return eofErr;
  uint8_t raw[kBlocksSize];
  err = ReadSome(refNum, raw, kBlocksSize);
  if (err != noErr) return err;
  be::Reader in(raw, sizeof(raw));
  PictureBlock pict;
  RotationBlock rotation;
  if (!ReadPictureBlock(in, pict) || !ReadRotationBlock(in, rotation)) return paramErr;
  const SInt32 left = end - mark - kBlocksSize;
  const bool embedded = rotation.cacheOffset != -1;
  if (embedded && (pict.size <= 0 || pict.size > left)) return pict.size <= 0 ? paramErr : eofErr;
  Handle bytes = nullptr;
  if (embedded) {
    if (!(bytes = NewHandle(pict.size))) return memFullErr;
    err = ReadSome(refNum, *bytes, pict.size);
    if (err == noErr && CheckPicture(reinterpret_cast<PicHandle>(bytes)) != noErr) err = paramErr;
    if (err != noErr) {
      DisposeHandle(bytes);
      return err;
    }
  }
  UnLoad(0);
  itsPict = pict;
  itsRotation = rotation;
  itsRotation.cached = itsRotation.rotatedCached = 0;
  itsOutlineStale = 1;
  if (bytes) SetPictHandle(reinterpret_cast<PicHandle>(bytes), 0);
  return noErr;
}

short CFPict::SaveSwap(SInt16 refNum, SInt32 position) {
  if (position == -1) return 1;
  OSErr err = CFRect::Write(refNum, position);
  std::vector<uint8_t> blocks;
  be::Writer out(blocks);
  WritePictureBlock(out, itsPict);
  WriteRotationBlock(out, itsRotation);
  if (err == noErr) err = WriteBytes(refNum, blocks);
  return err;
}

short CFPict::LoadSwap(SInt16 refNum, SInt32 position) {
  if (position == -1) return 1;
  OSErr err = CFRect::Read(refNum, position);
  uint8_t raw[kBlocksSize];
  if (err == noErr) err = ReadSome(refNum, raw, kBlocksSize);
  if (err != noErr) return err;
  be::Reader in(raw, sizeof(raw));
  PictureBlock pict;
  RotationBlock rotation;
  if (!ReadPictureBlock(in, pict) || !ReadRotationBlock(in, rotation)) return paramErr;
  UnLoad(0);
  itsPict = pict;
  itsRotation = rotation;
  itsOutlineStale = 1;
  itsModified = 0;
  return noErr;
}
