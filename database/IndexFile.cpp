#include "database/IndexFile.h"

#include <algorithm>

#include "database/IndexFatal.h"

namespace {
constexpr OSType kIndexFileType = FourCC("MVix");
constexpr OSType kIndexCreator = FourCC("DU_2");
}  // namespace

void IndexFile::Fail(const char* message, OSErr err, SInt32 pos) {
  SInt16 ref = refNum_;
  refNum_ = 0;
  if (ref > 0) FSClose(ref);
  IndexFailure failure;
  failure.message = message;
  failure.error = err;
  failure.position = pos;
  failure.fileName.assign(reinterpret_cast<const char*>(spec_.name + 1), spec_.name[0]);
  IndexFatal(failure);
}

void IndexFile::Create(const FSSpec& spec) {
  spec_ = spec;
  OSErr err = FSpDelete(&spec);
  if (err == noErr || err == fnfErr) err = FSpCreate(&spec, kIndexCreator, kIndexFileType, 0);
  if (err == noErr) err = FSpOpenDF(&spec, fsRdWrPerm, &refNum_);
  if (err != noErr || refNum_ <= 0) Fail(kIndexOpenCloseError, err, 0);
  end_ = 0;
}

void IndexFile::Open(const FSSpec& spec) {
  spec_ = spec;
  OSErr err = FSpOpenDF(&spec, fsRdWrPerm, &refNum_);
  if (err == noErr && refNum_ > 0) err = GetEOF(refNum_, &end_);
  if (err != noErr || refNum_ <= 0) Fail(kIndexOpenCloseError, err, 0);
}

void IndexFile::Close() {
  SInt16 ref = refNum_;
  refNum_ = 0;
  if (ref > 0) {
    OSErr err = FSClose(ref);
    if (err != noErr) Fail(kIndexOpenCloseError, err, 0);
  }
}

void IndexFile::Delete() { FSpDelete(&spec_); }

void IndexFile::ReadAt(SInt32 pos, UInt8* buffer, SInt32 count) {
  SInt32 n = count;
  OSErr err = FSReadAt(refNum_, pos, &n, buffer);
  if (err == noErr && n != count) err = eofErr;
  if (err != noErr) Fail(kIndexReadError, err, pos);
}

void IndexFile::WriteAt(SInt32 pos, const UInt8* buffer, SInt32 count) {
  SInt32 n = count;
  OSErr err = FSWriteAt(refNum_, pos, &n, buffer);
  if (err == noErr && n != count) err = ioErr;
  if (err != noErr) Fail(kIndexWriteError, err, pos);
  end_ = std::max(end_, pos + count);
}

BLOCK IndexFile::ReadTreeBlock(SInt32 pos) {
  if (!IsIndexBlockPosition(pos)) Damaged(pos);
  UInt8 bytes[kIndexBlockSize];
  ReadAt(pos, bytes, kIndexBlockSize);
  BLOCK b = BLOCK::Decode(bytes);
  if (b.position != pos || !b.IsValidTreeBlock()) Damaged(pos);
  return b;
}

BLOCK IndexFile::ReadFreeBlock(SInt32 pos) {
  if (!IsIndexBlockPosition(pos)) Damaged(pos);
  UInt8 bytes[kIndexBlockSize];
  ReadAt(pos, bytes, kIndexBlockSize);
  BLOCK b = BLOCK::Decode(bytes);
  bool linkOk = b.position == kNoBlock || (IsIndexBlockPosition(b.position) && b.position != pos);
  if (b.leftChild != kFreeBlockMark || !linkOk) Damaged(pos);
  return b;
}

void IndexFile::WriteBlock(SInt32 pos, const BLOCK& block) {
  UInt8 bytes[kIndexBlockSize];
  block.Encode(bytes);
  WriteAt(pos, bytes, kIndexBlockSize);
}

void IndexFile::WriteBlocks(SInt32 pos, const std::vector<BLOCK>& blocks) {
  std::vector<UInt8> bytes(blocks.size() * size_t(kIndexBlockSize));
  for (size_t i = 0; i < blocks.size(); ++i) blocks[i].Encode(&bytes[i * size_t(kIndexBlockSize)]);
  WriteAt(pos, bytes.data(), SInt32(bytes.size()));
}

bool IndexFile::ReadHeader(IndexHeader* header) {
  if (end_ < kIndexHeaderSize) return false;
  UInt8 bytes[kIndexHeaderSize];
  ReadAt(0, bytes, kIndexHeaderSize);
  *header = IndexHeader::Decode(bytes);
  return true;
}

void IndexFile::WriteHeader(const IndexHeader& header) {
  UInt8 bytes[kIndexHeaderSize];
  header.Encode(bytes);
  WriteAt(0, bytes, kIndexHeaderSize);
}

SInt32 IndexFile::End() {
  // A file whose end is not on a block boundary was cut or padded by something else.
  if (!IsIndexBlockPosition(end_)) Fail(kIndexReadError, ioErr, end_);
  return end_;
}
