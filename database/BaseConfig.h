// The configuration block at the start of a records file: 6232 stored bytes of counts, flags
// and settings of the database, padded with zeros to 8000, where the first record starts.
// Numbers are 4-byte big-endian words; strings are length-prefixed in fixed slots.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "database/FieldCatalogue.h"
#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

constexpr SInt32 kBaseCfgStoredSize = 6232;
constexpr SInt32 kBaseCfgAreaSize = 8000;  // also the position of the first record
constexpr SInt32 kBaseCfgTestSize = 6412;  // bytes the recognition test reads
constexpr SInt32 kBaseVersion = 18;
constexpr SInt32 kBaseValidMark = 100;
constexpr OSType kBaseFileType = FourCC("MVdb");
constexpr OSType kBaseCreator = FourCC("DU_2");
constexpr int kCategoryCount = 14;
// A category's name: its 32-byte slot's length byte and at most 31 characters.
constexpr size_t kCategoryNameMax = 31;

// A length-prefixed string in a slot of N bytes (at most N - 1 characters).
template <size_t N>
using PSlot = std::array<UInt8, N>;
// Word 0 non-zero: all records; words 1 to 14: one per category.
using CategorySelection = std::array<SInt32, kCategoryCount + 1>;
// Per catalogue position: the field's 1-based place in a list, negative when left out.
using FieldOrder = std::array<SInt32, kBaseFieldCount>;

struct TBasePrefix {
  SInt32 damaged = 0;       // -1 or 1 once a bad record was met
  SInt32 indexRebuild = 0;  // an index operation failed, or the file was packed
  SInt32 version = 0;
  OSType fileType = 0;
  OSType creator = 0;
  SInt32 allRecords = 0;  // images in the file, deleted ones included
  SInt32 liveRecords = 0;
  SInt32 deletedRecords = 0;
  SInt32 emptyRecords = 0;
  SInt32 currentRecord = 0;  // index-order number of the record current at saving
  SInt32 indexNotKept = 0;   // build a new index at open, delete it at close
  SInt32 validMark = 0;      // written as 100 always
  std::array<SInt32, 3> reserved{};

  void write_(be::Writer& w) const;
  void read_(be::Reader& r);
};

struct TBaseSort {
  std::array<SInt32, 3> fields{-1, -1, -1};  // sort field ids, -1 none
  SInt32 mailSort = 0;                       // 0 off, 1, 2
  SInt32 descending = 0;

  void write_(be::Writer& w) const;
  void read_(be::Reader& r);
};

struct TFindData {
  SInt32 operation = 0;  // operation digits
  SInt32 queryField = 0;
  SInt32 prefixField = 0;
  SInt32 queryCondition = 0;  // 0 to 11, -1 none
  CategorySelection findCategories{};
  std::array<PSlot<40>, kBaseFieldCount> findStrings{};
  CategorySelection selectCategories{};
  std::array<PSlot<40>, kBaseFieldCount> selectStrings{};
  CategorySelection queryCategories{};
  PSlot<64> queryText{};
  PSlot<64> searchText{};
  PSlot<64> prefixText{};

  // The three category selections are not stored: reading leaves them as they are.
  void write_(be::Writer& w) const;
  void read_(be::Reader& r);
};

struct TBaseData {
  TBasePrefix prefix;
  SInt32 dateFormat = 0;
  SInt32 reserved64 = 0;
  CategorySelection viewCategories{};
  SInt32 listFieldItem = 0;  // item in the list-field menu 234
  SInt32 listFieldID = 0;    // the field the record list shows
  FieldOrder fillOrder{};
  FieldOrder exportOrder{};
  FieldOrder reportOrder{};
  FieldOrder importOrder{};
  SInt32 exportSeparator = 0;  // item of the export dialog's separator menu
  TBaseSort sort;
  TFindData find;
  std::array<PSlot<64>, kBaseFieldCount> defaultValues{};  // by field id; Date packed YYYYMMDD
  std::array<PSlot<32>, kBaseFieldCount> names{};          // 1 to 6: the user fields' names
  std::array<PSlot<32>, kCategoryCount> categoryNames{};
  SInt32 fastFindEntry = 0;
  std::array<SInt32, 9> reserved{};

  // The stored block, kBaseCfgStoredSize bytes.
  void write_(be::Writer& w) const;
  void read_(be::Reader& r);
  std::vector<UInt8> Bytes() const;
};

// Sets the defaults of a database; with keepCounts the damage word, the counts, the default
// values (but the Date's) and the category names stay.
void DefaultBaseCfg(TBaseData& cfg, bool keepCounts);
// The configuration of a new database: the defaults, with the user fields not yet named.
TBaseData NewBaseCfg();

// Reads the block of an open records file from 0, keeping the file position. A file shorter
// than the area gets a new default block when `create` is set. A block whose valid mark is
// not 100 gets the defaults over all but its counts, values and names. Returns the first
// record position, or -1 when the file is too short or cannot be read (cfg then unchanged).
SInt32 LoadBaseCfg(SInt16 refNum, TBaseData& cfg, bool create);
// Writes the block and its zero padding from 0 in one piece, keeping the file position; a
// block the file already holds is left unwritten. dskFulErr, with nothing written, when the
// volume lacks the room.
OSErr SaveBaseCfg(SInt16 refNum, const TBaseData& cfg);

// What a block says about opening its file.
enum class BaseCfgCheck {
  usable,
  damaged,        // a bad record was met: offer the salvage
  wrongIdentity,  // not 'MVdb' and 'DU_2'
  version17,      // opens with the defaults and a new index
  olderVersion,   // below 17: refused
  otherVersion,   // refused
};
BaseCfgCheck CheckBaseCfg(const TBaseData& cfg);

// Whether the first bytes of a file are a configuration block: the type and creator words
// read 'MVdb' and 'DU_2', as stored or both byte-swapped.
bool IsBaseCfgBlock(const UInt8* bytes, size_t size);
