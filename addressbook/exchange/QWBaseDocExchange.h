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

enum : short { kImportNotUsable = 1 };

// Appends every record of the open file in the format: 0; kImportNotUsable when the file is not
// of the format (nothing changed); else the error that stopped it, shown with the file error
// alert. *imported counts the records appended, which stay after an error.
short ImportExchangeFile(CQWBase& base, TBaseData& cfg, const TExchangeFormat& format,
                         SInt16 refNum, ConstStr255Param title, SInt32* imported);
// The same with the import dialog's choices for delimited text in `context` (separator and
// columns); the other formats read only its date order and user-field names. *passedOver, when
// given, counts the records that could not be read and were left out.
short ImportExchangeFile(CQWBase& base, TBaseData& cfg, const TExchangeFormat& format,
                         const TExchangeContext& context, SInt16 refNum, ConstStr255Param title,
                         SInt32* imported, SInt32* passedOver = nullptr);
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
