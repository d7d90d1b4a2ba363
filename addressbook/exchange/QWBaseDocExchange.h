// The database document's vCard and LDIF operations, over its engine and configuration block,
// for the document to call. The file tests are TestVCardContent and TestLDIFContent
// (foundation/ExchangeContent.h). Refusing during a presort, the dialogs, storing the record
// being edited and the configuration block, and adding the rows to the list stay the
// document's.
#pragma once
#include "addressbook/exchange/ExchangeDatabase.h"

// The format an import reads the open file in: by its name's ending (ignoring case), else by its
// first bytes; null for delimited text.
const TExchangeFormat* ImportFormatOf(ConstStr255Param fileName, SInt16 refNum);

enum : short { kImportNotUsable = 1 };

// Appends every record of the open file in the format: 0; kImportNotUsable when the file is not
// of the format (nothing changed); else the error that stopped it, shown with the file error
// alert. *imported counts the records appended, which stay after an error.
short ImportExchangeFile(CQWBase& base, TBaseData& cfg, const TExchangeFormat& format,
                         SInt16 refNum, ConstStr255Param title, SInt32* imported);
short ImportVCard(CQWBase& base, TBaseData& cfg, SInt16 refNum, ConstStr255Param title,
                  SInt32* imported);
short ImportLDIF(CQWBase& base, TBaseData& cfg, SInt16 refNum, ConstStr255Param title,
                 SInt32* imported);

// The card of the engine's current record: the checked fields of the export list, the memos
// always.
void FillVCardRecordFromDatabase(CQWRecord& record, const TBaseData& cfg, TExchangeRecord& card);

// Writes the current list in export format 2 (vCard) or 3 (LDIF) to `target`. An existing file
// of that name is replaced only once the new one is complete; a failure shows the file error
// alert and leaves it as it was. Returns the error, noErr on success.
OSErr ExportExchangeFile(CQWBase& base, const TBaseData& cfg, short exportFormat,
                         const FSSpec& target, ConstStr255Param title);
