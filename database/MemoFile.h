// The memo file of an address database: the Note texts and Image pictures of its records,
// each a block known by the file position of its header. A 16-byte file header is followed by
// blocks laid back to back: tag 'MeMo', kind, data type and data length (16 bytes, big-endian),
// then the data. Released blocks stay in the file as free blocks (kind -1) and are reused
// best-fit; packing moves the used blocks to the front.
#pragma once
#include <vector>

#include "foundation/CBaseArray.h"
#include "platform/Files.h"
#include "platform/MacTypes.h"

constexpr OSType kMemoTag = FourCC("MeMo");
constexpr OSType kMemoFileType = FourCC("MVmm");
constexpr OSType kMemoFileCreator = FourCC("DU_2");
constexpr OSType kMemoJPEG = FourCC("JPEG");
constexpr SInt32 kMemoHeaderSize = 16;
constexpr SInt32 kMemoFileHeaderSize = 16;

enum : SInt32 {
  kMemoFree = -1,
  kMemoPicture = 1,
  kMemoText = 2,
};

// Results besides the file system's codes.
enum : OSErr {
  kMemoNoFile = 1,   // no file open, position 0, or a file header whose tag is wrong
  kMemoDamaged = 2,  // a block chain that cannot be walked (packing refuses to start)
};

// One block header as stored.
struct TMemoInfo {
  SInt32 tag = 0;
  SInt32 kind = 0;
  OSType type = 0;
  SInt32 length = 0;
};

// A free block: the position of its header and its size, header included.
struct TMemoFree {
  SInt32 pos;
  SInt32 size;
};

// A block moved by packing and how often its new position has been asked for.
struct TMemoPack {
  SInt32 oldPos;
  SInt32 newPos;
  SInt32 claims;
};

// The items of the base array are the free list, in ascending order of position.
class Z_CFileMemo : public CBaseArray {
 public:
  Z_CFileMemo();
  ~Z_CFileMemo() override;

  // Replaces any file of that name with an empty memo file, open for reading and writing.
  OSErr create(const FSSpec* spec);
  // Opens for reading and writing, else read-only; repairs a damaged block chain when it can.
  OSErr open(const FSSpec* spec);
  OSErr close(unsigned char unused = 0);

  bool IsOpen() const { return itsRefNum != -1; }
  bool IsWritable() const { return itsWritable != 0; }

  // The new block's position; 0 when nothing was written.
  SInt32 addMemo(const void* data, SInt32 length, SInt32 kind, OSType type);
  SInt32 addMemoH(Handle data, SInt32 kind, OSType type);
  // The data length of the block at pos (0 when there is none); fills `data` with exactly that
  // many bytes when given, kind and type when given.
  SInt32 getMemo(SInt32 pos, std::vector<UInt8>* data, SInt32* kind, OSType* type);
  Handle getMemoH(SInt32 pos, SInt32* kind, OSType* type);
  // The memo's position afterwards (moved when the length changed), 0 on failure. A kind of 0
  // keeps the stored kind.
  SInt32 changeMemo(SInt32 pos, const void* data, SInt32 length, SInt32 kind, OSType type);
  SInt32 changeMemoH(SInt32 pos, Handle data, SInt32 kind, OSType type);
  OSErr delMemo(SInt32 pos);

  SInt32 getFreeMemoAllSize();

  // Moves every used block to the front of the file. 0 only when every block was moved.
  OSErr pack();
  // The block's position after the last pack for its first claimant; 0 for later claims.
  SInt32 getPackedFpos(SInt32 oldPos);
  // Releases the blocks nobody claimed; their count.
  SInt32 packUnused();
  // The first error met while the last packUnused released blocks.
  OSErr PackUnusedError() const { return itsPackUnusedError; }

 private:
  OSErr read_(void* buffer, SInt32 count);
  OSErr write_(const void* buffer, SInt32 count);
  OSErr setfpos_(SInt16 mode, SInt32 offset);
  SInt32 geteof_();
  OSErr seteof_(SInt32 length);

  OSErr readMemoInfo(SInt32 pos, TMemoInfo* info);
  OSErr writeMemoInfo(SInt32 pos, const TMemoInfo& info);
  OSErr writeFreeInfo(const TMemoFree& entry);
  OSErr readMemoFileInfo();
  OSErr writeMemoFileInfo();
  OSErr openMemo();
  OSErr scanFreeMemo();
  SInt32 RecoverMemoInfo(SInt32 pos, SInt32 previous);
  OSErr RepairLength(SInt32 pos, TMemoInfo* info, SInt32 eof);
  SInt32 FindNextTag(SInt32 from, SInt32 eof, OSErr* err);
  bool FitsFile(SInt32 pos, const TMemoInfo& info, SInt32 eof) const;
  // The header at pos when it is a sound block inside the file; kMemoNoFile otherwise.
  OSErr readSoundBlock(SInt32 pos, TMemoInfo* info);
  OSErr checkChain();

  SInt32 getMinFreeMemo(SInt32 length);
  SInt32 getFreeMemo(SInt32 length);
  OSErr addFreeMemo(TMemoFree entry);
  OSErr updateFreeMemo();

  TMemoFree FreeAt(SInt32 index);
  void SetFreeAt(SInt32 index, const TMemoFree& entry);
  void EmptyFreeList() { RemoveItems(0, itsCount); }

  SInt16 itsRefNum = -1;
  SInt32 itsWritable = 0;
  FSSpec itsSpec{};
  CBaseArray itsPackMap{SInt32(sizeof(TMemoPack))};
  OSErr itsPackUnusedError = noErr;
  SInt32 itsFileInfo[4] = {0, 0, 0, 0};
};
