// The address exchange against an open database: a record of the engine as the formats carry
// it and back, the categories by name, and the two loops the database document runs, the export
// of the current list and the import of a file.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "addressbook/exchange/ExchangeFormats.h"
#include "database/BaseConfig.h"
#include "database/QWBase.h"

// STR# 950 items of the exchange's progress window.
enum : short { kBaseTextExporting = 14, kBaseTextImporting = 15 };

// Unnamed category slots that "Category N" claimed during one import: no other name takes them.
using CategoryClaims = std::array<bool, kCategoryCount>;

// What a reader or writer needs of the database: its date order, its user fields' names, and for
// delimited text the export separator, the export list's checked fields and, as columns 1, 2,
// ..., the import list's checked fields.
TExchangeContext ExchangeContextOf(const TBaseData& cfg);

// A record never filled in, or whose fields are all empty (the delivery point aside, which the
// engine fills itself): the exports and the report leave it out.
bool IsBlankRecord(CQWRecord& record, const TBaseData& cfg);

// The record as an export writes it: the fields `fields` chooses, the note without a trailing
// zero byte, the categories by name ("Category N" for an unnamed one).
void RecordFromDatabase(CQWRecord& record, const TBaseData& cfg, EExportFields fields,
                        TExchangeRecord& out);
// The category bits of the names: a name is the category of that name (ignoring case); else
// "Category N" is the unnamed category N; else the name goes to the first unnamed category
// that nothing claimed. Names that find no category are dropped; no name is cleared.
SInt32 CategoryBitsForNames(const std::vector<std::string>& names,
                            std::array<PSlot<32>, kCategoryCount>& categoryNames,
                            CategoryClaims& claims);
// Fills the engine's current record, emptied first, from an exchanged record. A picture that
// is no JPEG is converted to one, or dropped when it cannot be read.
void RecordToDatabase(const TExchangeRecord& in, CQWRecord& record, TBaseData& cfg,
                      CategoryClaims& claims);

struct TExchangeImport {
  bool usable = true;            // false: the file is not of the reader's format; nothing changed
  SInt32 imported = 0;           // records appended (the blank record filled among them)
  SInt32 passedOver = 0;         // damaged records left out
  bool full = false;             // stopped at the database's limit with records left
  bool cancelled = false;        // stopped by Command-period or the progress window's Cancel
  OSErr error = noErr;           // the read or append failure that ended the import
  std::vector<SInt32> appended;  // file positions of the records appended
  SInt32 filledBlank = -1;       // position of the blank record taken out for them, -1 none
};

// Appends every record the reader gives as a new record, showing progress titled `title`, until
// the end, a failure, the database's limit or Command-period. When the database held only its
// blank starting record, that record is taken out once one came in, so that the people are the
// records; the caller builds the selection again (CQWBase::Setup). The configuration's category
// names may change: the caller stores the block.
TExchangeImport ImportExchange(CQWBase& base, TBaseData& cfg, ExchangeReader& reader,
                               ConstStr255Param title);

// What a reader gives before anything is imported: the records, and the records it passes
// over with the first one's problem and line. Reading stops once more than `most` records came.
struct TExchangeScan {
  bool usable = true;
  SInt32 records = 0;
  SInt32 passedOver = 0;
  EReadProblem problem = EReadProblem::none;
  SInt32 problemLine = 0;
  OSErr error = noErr;
};
TExchangeScan ScanExchange(ExchangeReader& reader, SInt32 most);

// Marks every record an import stored deleted and brings back the blank record it took out; the
// caller builds the selection again (CQWBase::Setup).
void TakeOutImport(CQWBase& base, const TExchangeImport& import);

// Writes the records of the current list, in list order, to the open file in the format,
// showing progress titled `title`, until the end, a write failure or Command-period
// (userCanceledErr). A record with no value to write is left out.
OSErr ExportExchange(CQWBase& base, const TBaseData& cfg, const TExchangeFormat& format,
                     const TExchangeContext& context, SInt16 refNum, ConstStr255Param title);
