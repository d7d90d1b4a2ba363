// One swap file: byte ranges read and written at offsets, and a best-fit list of the free
// blocks inside it. The items of the array are the free blocks, {s32 offset, s32 length},
// in ascending order of offset, never touching or overlapping.
#pragma once
#include <cstdint>
#include <vector>

#include "foundation/CBaseArray.h"
#include "platform/Files.h"
#include "platform/MacTypes.h"

class CTFileMng : public CBaseArray {
 public:
  enum : UInt8 {
    kReady = 0,
    kVolumeLocked = 1,
    kNoTempFolder = 3,
    kCannotCreate = 4,
    kCannotOpen = 5,
    kNotCreated = 255,
  };
  static constexpr SInt32 kFreeBlockSize = 8;

  CTFileMng();
  ~CTFileMng() override;  // closes and deletes the file

  // Makes the file in the program's private swap folder, its name starting with `name`;
  // returns the state (0 ready).
  UInt8 CreateTFile(ConstStr255Param name);
  bool IsActive() const { return itsState == kReady; }
  UInt8 GetState() const { return itsState; }
  SInt16 GetRefNum() const { return itsRefNum; }
  const FSSpec& GetFileSpec() const { return itsFile; }

  SInt32 GetSizeSwap();
  bool IsFreeDisk(SInt32 bytes);  // strictly more than `bytes` free
  short SetPos(SInt32 pos);
  SInt32 GetPos();
  short ClearSwap(short mode);  // 1 cut the file, 2 empty the free list, 3 both

  short LoadData(SInt32 offset, SInt32 length, void* buffer);
  // Writes the bytes, unless the file already holds them there; the bytes read ahead follow.
  short SaveData(SInt32 offset, SInt32 length, const void* buffer);
  // Whether the file holds the range; no call into the system for bytes read ahead.
  bool HoldsRange(SInt32 offset, SInt32 length);

  // A stretch of the file.
  struct Range {
    SInt32 offset;
    SInt32 length;
  };
  // Reads the ranges, one read for each run of them lying close together, and answers the
  // reads that fall inside them from memory until ForgetReadAhead; a write through SaveData
  // changes them too.
  void ReadAhead(std::vector<Range> ranges);
  void ForgetReadAhead();
  // The fork to read a range from: the bytes read ahead when they hold all of it, else the file.
  SInt16 GetReadRefNum(SInt32 offset, SInt32 length) const;

  void SetFreeBlock(SInt32 offset, SInt32 length);
  SInt32 GetFreeBlock(SInt32 length);
  SInt32 GetMinBlock(SInt32 length);
  void HandleUpdater();

  SInt32 SaveHandle(Handle block, SInt32& length);
  short LoadHandle(Handle& block, SInt32 length, SInt32 offset);

  struct FreeBlock {
    SInt32 offset;
    SInt32 length;
  };
  FreeBlock GetFreeBlockAt(SInt32 index);

 protected:
  // Bytes free on the file's volume; tests replace it to simulate a full disk.
  virtual int64_t VolumeFreeBytes();

 private:
  void PutFreeBlockAt(SInt32 index, const FreeBlock& block);
  bool Holds(SInt32 offset, SInt32 length, const void* buffer);
  // The runs read ahead take the bytes written over them; a run they only partly cover is let go.
  void KeepReadAheadOver(SInt32 offset, SInt32 length, const void* buffer);

  UInt8 itsState = kNotCreated;
  FSSpec itsFile;
  SInt16 itsRefNum = -1;
  UInt8 itsAlertArmed = 1;
  bool itsFileMade = false;
  // Runs of the file read ahead, each a fork in memory over its bytes.
  struct ReadAheadRun {
    SInt32 offset;
    SInt32 length;
    SInt16 refNum;
  };
  std::vector<ReadAheadRun> itsReadAhead;
};
