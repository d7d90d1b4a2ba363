// A numbered list: fixed-size entries that begin with a TMem, each naming an item by a 16-bit
// number whose data is in memory or parked in the swap file. The frame directory, the
// text-block list and the text engine's paragraph list derive from it.
#pragma once
#include "document/CStoreMng.h"
#include "document/TMem.h"
#include "foundation/CBaseArray.h"
#include "platform/MacTypes.h"

class CListMng : public CBaseArray, public CStoreMng {
 public:
  explicit CListMng(CTFileMng* fileMng);
  CListMng(SInt32 itemSize, CTFileMng* fileMng);
  // Disposes the entry array the list made or read; the items' data is the derived list's.
  ~CListMng() override;

  static void EmptyTM(TMem& entry) { entry = TMem(); }
  // Works on `block` as the entry array. The block stays its owner's (a text block's data is
  // its paragraph list's entry array): the list neither disposes it nor the one it held.
  void InitList(Handle block, SInt32 itemSize);
  // Forgets the entry array without disposing of it.
  void DisposeList();
  bool IsChange();

  SInt32 GetCurrentIndex() const { return itsCurrentIndex; }
  const TMem& GetCurrent() const { return itsCurrent; }
  const TMem& GetSaved() const { return itsSaved; }
  const TMem& GetInitial() const { return itsInitial; }
  // The document reader describes the stored entry array here before Read.
  void SetCurrentTM(const TMem& entry) { itsCurrent = entry; }

  virtual void SetInitListTM(const TMem& entry);
  short Read(SInt16 refNum, SInt32 position) override;
  short Write(SInt16 refNum, SInt32 position) override;
  virtual void SetNewTM(TMem& entry);
  virtual UInt16 FindMaxNumber();
  virtual UInt16 FindFreeNumber();
  virtual UInt16 GetNewNumber();
  virtual SInt32 FindItem(UInt16 number);
  virtual SInt32 FindItem(Handle block);
  virtual void DisposeTM(TMem& entry);
  virtual void DisposeTM1(TMem& entry);
  virtual void SetItem(SInt32 index, const TMem& entry);
  virtual void GetItem(SInt32 index, TMem& entry);
  virtual short LockData(UInt16 number, bool lock);
  virtual short UnlockData(UInt16 number);
  virtual short LoadData(UInt16 number, UInt8 pinMask);
  virtual short LoadDataIndex(SInt32 index, UInt8 pinMask);
  virtual short LoadData(UInt8 pinMask);
  virtual short UnloadData(UInt16 number);
  virtual short UnloadData();
  virtual short UnloadAllData(UInt8 keepMask);
  virtual void ResetCurrPage();
  virtual short DeleteData(UInt16 number);
  virtual void DeleteData();
  virtual void DeleteAllData();
  virtual void DeleteDataIndex(SInt32 first, SInt32 count);
  virtual UInt16 AddData(UInt8 pin);
  virtual UInt16 InsertData(SInt32 index, Handle block, UInt8 pin);
  virtual short Dublicate();
  virtual short PasteClipboard(SInt16 refNum, UInt16& number);
  virtual short CopyClipboard(SInt16 refNum, UInt16 number);
  virtual short CopyData(CListMng& source, SInt32 first, SInt32 last, SInt32 at);

 protected:
  // The fields of one entry read in place, without touching the current entry.
  UInt16 NumberAt(SInt32 index);
  UInt8 FlagsAt(SInt32 index);
  void SetFlagsAt(SInt32 index, UInt8 flags);
  bool IsNumberInUse(UInt16 number);
  // The index of the entry numbered `number` (not 0), or -1: the numbers are compared in place,
  // for a page's load asks once for each of hundreds of frames. Numbers are unique: a new entry
  // takes a fresh one, and a file's are checked when it opens.
  SInt32 IndexOfNumber(UInt16 number) const;
  // Appends or inserts `entry` as a new item and makes it current; false when memory is short.
  bool InsertEntry(SInt32 index, const TMem& entry);
  // Reads the entry at `index` into the current entry and makes it current.
  void MakeCurrent(SInt32 index);

  bool itsOwnsArray = true;
  UInt16 itsNextNumber = 0;
  UInt8 itsWrapped = 0;
  SInt32 itsCurrentIndex = -1;
  mutable SInt32 itsFoundIndex = 0;  // where IndexOfNumber last found its number
  TMem itsCurrent;
  TMem itsSaved;
  TMem itsInitial;

 private:
  bool AreEntriesInside(Handle entries, SInt32 streamLength) const;
};
