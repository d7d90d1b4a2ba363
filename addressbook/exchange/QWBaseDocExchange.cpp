#include "addressbook/exchange/QWBaseDocExchange.h"

#include "foundation/Alerts.h"
#include "foundation/ExchangeContent.h"
#include "platform/Files.h"
#include "platform/MacRoman.h"

namespace {

void ShowFileError(OSErr err) { DoError(2061, GetSTRIndexIO(err), err); }

}  // namespace

const TExchangeFormat* ImportFormatOf(ConstStr255Param fileName, SInt16 refNum) {
  std::string head;
  if (ReadFileHead(refNum, kExchangeHeadSize, &head) != noErr) head.clear();
  return ExchangeFormatForFile(PToStd(fileName), head);
}

short ImportExchangeFile(CQWBase& base, TBaseData& cfg, const TExchangeFormat& format,
                         SInt16 refNum, ConstStr255Param title, SInt32* imported) {
  *imported = 0;
  if (OSErr err = SetFPos(refNum, fsFromStart, 0)) {
    ShowFileError(err);
    return err;
  }
  FileSource bytes(refNum);
  std::unique_ptr<ExchangeReader> reader = format.makeReader(bytes, ExchangeContextOf(cfg));
  TExchangeImport result = ImportExchange(base, cfg, *reader, title);
  *imported = result.imported;
  if (!result.usable) return kImportNotUsable;
  if (result.error != noErr) ShowFileError(result.error);
  return result.error;
}

short ImportVCard(CQWBase& base, TBaseData& cfg, SInt16 refNum, ConstStr255Param title,
                  SInt32* imported) {
  return ImportExchangeFile(base, cfg, *ExchangeFormatNumbered(kExportVCard), refNum, title,
                            imported);
}

short ImportLDIF(CQWBase& base, TBaseData& cfg, SInt16 refNum, ConstStr255Param title,
                 SInt32* imported) {
  return ImportExchangeFile(base, cfg, *ExchangeFormatNumbered(kExportLDIF), refNum, title,
                            imported);
}

void FillVCardRecordFromDatabase(CQWRecord& record, const TBaseData& cfg, TExchangeRecord& card) {
  RecordFromDatabase(record, cfg, ExchangeFormatNumbered(kExportVCard)->fields, card);
}

OSErr ExportExchangeFile(CQWBase& base, const TBaseData& cfg, short exportFormat,
                         const FSSpec& target, ConstStr255Param title) {
  const TExchangeFormat* format = ExchangeFormatNumbered(exportFormat);
  if (!format) return paramErr;
  ReplaceFile file(target);
  OSErr err = file.Open();
  if (err == noErr) err = ExportExchange(base, cfg, *format, file.refNum(), title);
  if (err == noErr) err = file.Commit(0, 0);
  if (err != noErr) ShowFileError(err);
  return err;
}
