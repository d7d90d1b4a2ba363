// The database document's vCard and LDIF operations, over its engine and configuration block,
// for the document to call. The file tests are TestVCardContent and TestLDIFContent
// (foundation/ExchangeContent.h). Refusing during a presort, the dialogs, storing the record
// being edited and the configuration block, and adding the rows to the list stay the
// document's.
#pragma once
#include "addressbook/exchange/CImportAddressBook.h"
#include "addressbook/exchange/CTextReport.h"
#include "addressbook/exchange/ExchangeDatabase.h"

// The format an import reads the open file in: vCard or LDIF by its name's ending (ignoring case),
// else by its first bytes; else delimited text.
const TExchangeFormat* ImportFormatOf(ConstStr255Param fileName, SInt16 refNum);

enum : short {
  kImportNotUsable = 1,  // the file is not of the format, or holds nothing to import
  kImportRefused = 2,    // a bad file the person chose not to import, or could not
};

// Alerts an import shows: ^0 the file's name throughout.
enum : SInt16 {
  kImportNotReadable = 1033,  // no file of the formats
  kImportSkipped = 1034,      // ^1 records skipped, ^2 imported
  kImportBadRows = 1035,      // ^1 line, ^2 problem, ^3 bad rows: Skip (1) or Stop (2)
  kImportNothingGood = 1036,  // ^1 line, ^2 problem: nothing can be imported
  kImportNoRecords = 1037,    // the file is empty, or holds no records
  kImportFull = 1038,         // ^1 records imported, the limit reached
  kImportCancelled = 1039,    // ^1 records in: Keep (1) or Take Out (2)
};
// STR# of the problems a reader finds, by EReadProblem.
constexpr short kImportProblems = 960;

// Appends every record of the open file in the format: 0; kImportNotUsable when the file is not
// of the format (nothing changed); else the error that stopped it, shown with the file error
// alert. *imported counts the records appended, which stay after an error.
short ImportExchangeFile(CQWBase& base, TBaseData& cfg, const TExchangeFormat& format,
                         SInt16 refNum, ConstStr255Param title, SInt32* imported);
// The same with the import dialog's choices for delimited text in `context` (separator, columns,
// header rows); the other formats read only its date order and user-field names. The file is
// read once before anything is imported: records it cannot read are named by line and problem,
// and the person skips them or stops with the database as it was. The end says how many came
// in and how many were skipped; at the database's limit it says so; after a Cancel it offers to
// take out what came in (the caller then builds the selection again). Alerts name the file `fileName` (the title when null).
// *passedOver, when given, counts the records skipped.
short ImportExchangeFile(CQWBase& base, TBaseData& cfg, const TExchangeFormat& format,
                         const TExchangeContext& context, SInt16 refNum, ConstStr255Param title,
                         SInt32* imported, SInt32* passedOver = nullptr,
                         ConstStr255Param fileName = nullptr);
short ImportVCard(CQWBase& base, TBaseData& cfg, SInt16 refNum, ConstStr255Param title,
                  SInt32* imported);
short ImportLDIF(CQWBase& base, TBaseData& cfg, SInt16 refNum, ConstStr255Param title,
                 SInt32* imported);

// The card of the engine's current record: the checked fields of the export list, the memos
// always.
void FillVCardRecordFromDatabase(CQWRecord& record, const TBaseData& cfg, TExchangeRecord& card);

// Writes the current list in an export format (1 delimited text, 2 vCard, 3 LDIF) to `target`,
// with the configuration's export list and separator. An existing file of that name is replaced
// only once the new one is complete; a failure shows the file error alert and Command-period
// (userCanceledErr) none, and both leave it as it was. Returns the error, noErr on success.
OSErr ExportExchangeFile(CQWBase& base, const TBaseData& cfg, short exportFormat,
                         const FSSpec& target, ConstStr255Param title);
// The same with the export-fields dialog's list and separator in `context`.
OSErr ExportExchangeFile(CQWBase& base, const TBaseData& cfg, short exportFormat,
                         const TExchangeContext& context, const FSSpec& target,
                         ConstStr255Param title);

// STR# 900 item of the note shown when the desktop's address book cannot be read.
enum : short { kAddressBookNotAvailable = 38 };

// Appends every person of the address book as a new record after naming the categories after
// its groups, under the progress title "Address Book". An address book that is not available
// shows the note and changes nothing. Returns 0, or the append error that stopped it (shown with
// the file error alert; the persons appended before stay). The caller stores the block.
short ImportAddressBook(CQWBase& base, TBaseData& cfg, const CImportAddressBook& book,
                        SInt32* imported);

// Writes the report of the current list to `target`: `list` is the report list (signed field
// ids, negative for unchecked fields; every field's widest value is measured, the checked ones
// are written). Replaces an existing file only once the new one is complete; a failure shows
// the file error alert, Command-period (userCanceledErr) none, and both leave it as it was.
OSErr ReportFile(CQWBase& base, const TBaseData& cfg, short layout, SInt32 width,
                 const std::vector<SInt32>& list, const FSSpec& target, ConstStr255Param title);
