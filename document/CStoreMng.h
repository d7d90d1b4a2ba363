// Moves the data of one list entry between memory and the swap file, or between memory and a
// document stream. The owner points it at the entry in work before each call (EntryInWork).
#pragma once
#include "document/TMem.h"
#include "platform/MacTypes.h"

class CTFileMng;

class CStoreMng {
 public:
  // Result codes; 0 is success.
  enum : short {
    kSwapWriteFailed = 1,
    kNothingToLoad = 103,
    kSwapReadFailed = 104,
    kStreamWriteFailed = 105,
    kStreamReadFailed = 106,
    kSwapNotReady = 111,
    kNoSwapFile = 112,
  };

  explicit CStoreMng(CTFileMng* fileMng) : itsFileMng(fileMng) {}
  virtual ~CStoreMng() = default;
  CStoreMng(const CStoreMng&) = delete;
  CStoreMng& operator=(const CStoreMng&) = delete;

  virtual SInt32 GetNewSizeTM();
  virtual SInt32 GetOldSizeTM();
  // The bytes of the entry's data in use; a list whose blocks keep room to grow answers less
  // than the block, so that a stream never carries the stale bytes of that room.
  virtual SInt32 GetUsedSizeTM();
  virtual short PrepareHandle();
  virtual short SaveTmp();
  // Writes the entry's record at the offset through the swap file's SaveData.
  virtual short SaveTmpData(SInt32 offset);
  virtual short LoadTmp(UInt8 pinMask);
  virtual short LoadTmpData(SInt16 refNum, SInt32 offset);
  virtual short Read(SInt16 refNum, SInt32 position) = 0;
  virtual short Write(SInt16 refNum, SInt32 position) = 0;
  virtual short ReadData(SInt16 refNum);
  virtual short WriteData(SInt16 refNum);
  virtual short DeleteTM();

  CTFileMng* GetFileMng() const { return itsFileMng; }

 protected:
  // Points the store at an entry for the length of a scope.
  class EntryInWork {
   public:
    EntryInWork(CStoreMng* store, TMem* entry) : store_(store) { store_->itsTM = entry; }
    ~EntryInWork() { store_->itsTM = nullptr; }
    EntryInWork(const EntryInWork&) = delete;
    EntryInWork& operator=(const EntryInWork&) = delete;

   private:
    CStoreMng* store_;
  };

  TMem* itsTM = nullptr;
  CTFileMng* itsFileMng;
};
