// The engine of one open address database: the records file (configuration block, then record
// images), the sort index, the memo file, four record images and the record cache. Records are
// numbered from 0 in index order and known by their file position; the index holds exactly the
// records of the current selection.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "database/BaseConfig.h"
#include "database/CBplus.h"
#include "database/MemoFile.h"
#include "database/QWRecord.h"
#include "database/RecordCache.h"
#include "database/RecordsFileCache.h"

class QWBaseDocument;

constexpr SInt32 kMaxLiveRecords = 32000;
constexpr SInt32 kMaxKeyLength = kIndexKeySize - 1;
constexpr SInt32 kIndexSpareRoom = 50000;

// STR# 900 items the engine shows.
enum : short {
  kBaseMsgNoIndex = 2,
  kBaseMsgDamaged = 8,
  kBaseMsgKeyMissing = 9,
  kBaseMsgTooMany = 10,
  kBaseMsgPresort500 = 27,
  kBaseMsgPresort200 = 28,
};

// Results of Update.
enum : short {
  kUpdateNone = 0,
  kUpdateInPlace = 1,
  kUpdateSortField = 2,
  kUpdateGrown = 11,
  kUpdateGrownSort = 12,
  kUpdateAppended = 20,
};

// Kinds of Find_Seach_Query.
enum : short { kWalkFind = 1, kWalkSearch = 2, kWalkQuery = 3, kWalkKeyPrefix = 4 };
// Operations of OperCategories.
enum : short { kCategorySet = 1, kCategoryClear = 2, kCategoryInvert = 3 };

// The typed prefixes of quick find: word and slot n - 1 belong to the field at catalogue
// position n.
struct TFastFindData {
  std::array<SInt32, kBaseFieldCount> on{};
  std::array<PSlot<64>, kBaseFieldCount> prefix{};
};

class CQWBase : private RecordCacheHost {
 public:
  explicit CQWBase(QWBaseDocument* doc = nullptr);
  ~CQWBase() override;
  CQWBase(const CQWBase&) = delete;
  CQWBase& operator=(const CQWBase&) = delete;

  // ---- Files ----
  OSErr New(const FSSpec& spec);
  // indexMode 0 leaves the index to the caller, 2 creates a new one. 1 for an index failure.
  OSErr Open(const FSSpec& spec, SInt8 permission, short indexMode);
  // The first error of the writes at close (appends, cached records, the pack); the files
  // stay whole whatever fails.
  OSErr Close(bool removeIndex, bool busy);
  bool IsOpen() const { return itsOpen; }
  bool IsWritable() const { return itsOpen && itsPermission != fsRdPerm; }
  // A write to the records file failed since it was opened (and was not undone): what the
  // file holds may differ from the counts, so its block is left as it was at closing.
  bool WriteFailed() const { return itsWriteFailed; }
  // The room the sort index of `records` records sorted by `sort` takes on the disk, with
  // some to spare.
  static SInt64 IndexRoom(const TBaseSort& sort, SInt32 records);
  // Closes the files without writing anything: a database refused at opening.
  void CloseUntouched();
  short CreateIndex(const FSSpec& spec);
  short OpenIndex(const FSSpec& spec);
  void CloseIndex(bool remove);
  OSErr CreateMemo(const FSSpec& spec);
  OSErr OpenMemo(const FSSpec& spec);
  void CloseMemo();
  // 1: take the counts and the current number from the prefix; 0: store them into it.
  void BasePrefix(short direction, TBasePrefix& prefix);
  SInt32 FileLength();
  short IsFreeDisk(SInt64 bytes);
  void SetFirstPosition(SInt32 pos) { itsFirstPos = pos; }
  SInt32 GetFirstPosition() const { return itsFirstPos; }
  SInt16 GetRefNum() const { return itsRefNum; }
  const FSSpec& GetSpec() const { return itsSpec; }
  Z_CFileMemo& GetMemo() { return itsMemo; }
  void SetDateFormat(SInt32 format);
  SInt32 GetDateFormat() const { return itsDateFormat; }

  // ---- Record access ----
  SInt32 Read(SInt32 pos, SInt32 number, bool relocate, bool copy);
  SInt32 Read_n(SInt32 number, bool relocate, bool copy);
  SInt32 Go(SInt32 number, bool copy);
  SInt32 Skip(bool relocate, SInt32 count, bool read, bool copy);
  SInt32 Num2Pos(SInt32 number, bool useCache);
  SInt32 Pos2Num(bool relocate);
  int SetEntry(bool useCurrent);
  // The image at pos into buffer; the next record's position (the end of the file for a bad
  // image, -1 for position -1). size -1 reads the stored size, else exactly size bytes.
  SInt32 Read_if(SInt32 pos, UInt8* buffer, SInt32 size);
  OSErr Write_if(SInt32 pos, const UInt8* buffer, SInt32 size);
  OSErr Write(SInt32 pos, SInt32 number, bool force);
  void Curr2Work();
  void Work2Curr(bool copy);
  void Curr2Browser(bool back);
  // Preloads the records of index positions first to last into the record cache.
  SInt32 Browser_cache(SInt32 first, SInt32 last) { return itsCache.Browser_cache(first, last); }
  const CRecordCache& GetCache() const { return itsCache; }
  bool IsDelete() const { return (itsCurrent.GetFlags() & kRecordDeleted) != 0; }
  bool IsEmpty() const { return (itsCurrent.GetFlags() & kRecordEmpty) != 0; }
  SInt32 GetAllRecords() const { return itsAllRecords; }
  SInt32 GetNumRecords() const { return itsLiveRecords; }
  SInt32 GetNumDelRecords() const { return itsDeletedRecords; }
  SInt32 GetNumEmptyRecords() const { return itsEmptyRecords; }
  SInt32 GetMemoGarbage() const { return itsMemoGarbage; }
  short IsFieldChange(SInt32 fieldID, bool lengthsFirst);

  CQWRecord& Current() { return itsCurrent; }
  CQWRecord& Work() { return itsWork; }
  CQWRecord& Browser() { return itsBrowser; }
  SInt32 CurrentNumber() const { return itsCurrNum; }
  SInt32 CurrentPosition() const { return itsCurrPos; }
  SInt32 WorkNumber() const { return itsWorkNum; }
  SInt32 WorkPos() const { return itsWorkPos; }

  // ---- Record changes ----
  // Records appended between these two calls (by an import, say) go to the file together: at
  // EndAppends, before the file is next read or written elsewhere, and at Close. EndAppends
  // returns the first error of those writes.
  void BeginAppends() { itsFileCache.BeginBatch(); }
  // Writes the changed images the record cache holds and forgets its record numbers; the
  // first error of those writes.
  OSErr Save_cache();
  OSErr EndAppends();
  SInt32 Append(bool number, bool copy);
  short Update(bool number, bool copy);
  short Delete(bool copy);
  short UnDelete(SInt32 pos);
  SInt32 Duplicate(bool number, bool copy);
  void MarkDamageBase();
  // Packs the records and memo files when enough is deleted; the packed files are written
  // beside the old ones and take their place only once both are complete and on the disk.
  // A failed pack leaves the files as they were and returns the error.
  OSErr Pack();
  void SetDPoint();
  void EmptyIndex();
  bool IsDamaged() const { return itsDamaged; }
  bool NeedsIndexRebuild() const { return itsIndexRebuild; }

  // ---- Index maintenance ----
  short AddKeys(SInt32 pos);
  // The keys of a rebuilt selection; how many were added.
  SInt32 AddAllKeys(IndexKeys& keys);
  short DeleteKeys();
  short UpdateKeys();
  short UpdateKeys1();

  // ---- Selection, keys, find, categories, presort ----
  void SetSortField(const TBaseSort& sort);
  const TBaseSort& GetSortField() const { return itsSort; }
  void MakeIndexEntry(bool useCurrent);
  // Appends a field's part to the key of `length` characters in `key`; the new length.
  SInt32 MakeIndexStr(char* key, SInt32 length, SInt32 fieldID, const UInt8* image) const;
  SInt32 GetKeyLen() const;
  bool RangeKey(short mode, SInt32 mask) const;
  bool FindCategories(const CategorySelection& selection) const;
  static SInt32 CalcOperationMask(const CategorySelection& selection);
  static SInt32 InvertMask(SInt32 bits, SInt32 mask);
  void Setup(const CategorySelection& selection, const TFindData& find);
  short FindData(const TFindData& find, short set);
  short SeachData(const TFindData& find, short unused = 1);
  short QueryData(const TFindData& find);
  SInt32 Find_Seach_Query(short direction, short kind, const TFindData& find);
  SInt32 Fast_Find(const TFastFindData& data, bool onlyByKey);
  short FastFindData(const TFastFindData& data, SInt32 keyField);
  void OperCategories(const CategorySelection& selection, short operation);
  void MailProxod(short n);
  void MarkRecord(const unsigned char* prefix, short n);

  void SetKeyAlert(bool on) { itsKeyAlert = on; }
  void SetEmptyToDeleted(bool on) { itsEmptyToDeleted = on; }
  const ENTRY& GetEntry() const { return itsEntry; }
  CBplus& GetIndex() { return itsIndex; }

 private:
  // RecordCacheHost
  OSErr ReadImage(SInt32 pos, UInt8* image) override;
  OSErr WriteImage(SInt32 pos, const UInt8* image) override;
  SInt32 LocateNumber(SInt32 number) override;
  SInt32 NextIndexPosition() override;
  SInt32 WorkPosition() override { return itsWorkPos; }

  // Files
  void ForgetFile();
  FSSpec SiblingSpec(const char* ending) const;
  void CloseFiles();
  bool NeedsPacking();
  OSErr WritePackedRecords(Z_CFileMemo& packedMemo, const FSSpec& target, SInt32* written);
  OSErr ReopenAfterPack();
  void Title(Str255 title) const;

  // Access and changes
  SInt32 ImageSize() const { return itsImageSize; }
  SInt32 AppendRecord(bool number, bool copy, bool fillPoint);
  bool ReadCurrent(SInt32 pos, SInt32 number);
  void EraseCurrent();
  void OverRecord(SInt32 pos);
  short Updated();
  short IndexFailure(short message);
  void WriteError(OSErr err);
  bool IsLastInFile(SInt32 pos, SInt32 size);

  // Selection
  // The key of an image into `key` (kIndexKeySize bytes), terminated; its length.
  SInt32 BuildKey(const UInt8* image, char* key) const;
  static bool SelectsEveryRecord(const CategorySelection& selection);
  static bool HasFindTests(const TFindData& find);  // a digit 1, 2 or 3 among the operations
  bool PassesFindDigits(const TFindData& find);
  bool RecordTest(short kind, const TFindData& find);
  // The sound image at pos where it lies in a page of the records file, without a copy; null
  // when it is not sound or runs into the next page (Read_if reads it then).
  const UInt8* ImageInPage(SInt32 pos);
  void Presort();
  bool MarkNext(short n, const std::string& group, char mark);
  void RewriteCategories(SInt32 pos, SInt32 bits);

  QWBaseDocument* itsDoc;
  bool itsOpen = false;
  FSSpec itsSpec{};
  SInt16 itsRefNum = 0;
  SInt8 itsPermission = fsRdWrPerm;
  SInt32 itsDateFormat = 0;

  SInt32 itsImageSize = 0;
  CQWRecord itsCurrent, itsWork, itsScratch, itsBrowser;
  SInt32 itsCurrNum = -1, itsCurrPos = -1;
  SInt32 itsWorkNum = -1, itsWorkPos = -1;
  SInt32 itsBrowserNum = -1, itsBrowserPos = -1;
  SInt32 itsFirstPos = kBaseCfgAreaSize;

  bool itsDamaged = false;
  bool itsIndexRebuild = false;
  bool itsWriteFailed = false;
  TBaseSort itsSort;

  CBplus itsIndex;
  ENTRY itsEntry;
  Z_CFileMemo itsMemo;
  CRecordCache itsCache;
  std::vector<UInt8> itsImageBuffer;  // one raw image, for reads through the cache
  RecordsFileCache itsFileCache{itsRefNum};
  UInt64 itsFreeBytes = 0;  // free bytes on its volume not yet promised to appends

  SInt32 itsAllRecords = 0, itsLiveRecords = 0, itsDeletedRecords = 0, itsEmptyRecords = 0;
  SInt32 itsMemoGarbage = -1;
  bool itsKeyAlert = true;
  bool itsEmptyToDeleted = false;
};
