#include "addressbook/exchange/QWBaseDocExchange.h"

#include <algorithm>

#include "database/BaseProgress.h"
#include "foundation/Alerts.h"
#include "foundation/ExchangeContent.h"
#include "foundation/FileUtils.h"
#include "framework/AlertPresenter.h"
#include "platform/Files.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"

namespace {

// The persons of the address book, one at a time, as the import loop reads records.
class AddressBookReader : public ExchangeReader {
 public:
  AddressBookReader(const CImportAddressBook& book, const TBaseData& cfg)
      : book_(book), cfg_(cfg) {}
  EReadResult ReadRecord(TExchangeRecord& record) override {
    if (next_ >= book_.GetRecordCount()) return EReadResult::end;
    book_.GetRecordData(next_++, cfg_.categoryNames, record);
    return EReadResult::record;
  }
  OSErr Error() const override { return noErr; }

 private:
  const CImportAddressBook& book_;
  const TBaseData& cfg_;
  SInt32 next_ = 0;
};

enum : short { kReportWriting = 16, kReportMeasuring = 17 };
constexpr SInt32 kReportProgressThreshold = 100;

// Calls `step` with each record of the current list as the engine's current record, until the
// end, a step's error or Command-period (userCanceledErr).
template <typename Step>
OSErr EachRecord(CQWBase& base, ConstStr255Param title, short message, Step step) {
  Str255 text;
  GetIndString(text, 950, message);
  SInt32 total = base.GetNumRecords();
  CQWBaseProgress progress(title, text, total, kReportProgressThreshold);
  for (SInt32 row = 0; row < total; ++row) {
    if (BaseCommandPeriod()) return userCanceledErr;
    if ((row == 0 ? base.Go(0, false) : base.Skip(false, 1, true, false)) == -1) break;
    if (OSErr err = step(base.Current())) return err;
    progress.Show();
  }
  return noErr;
}

// The alerts' parameters, kept until the alert that takes them is shown.
const unsigned char* PText(const std::string& text) {
  static Str255 texts[4];
  static int next = 0;
  unsigned char* param = texts[next++ % 4];
  StdToP(text, param);
  return param;
}

const unsigned char* PNumber(SInt32 n) { return PText(std::to_string(n)); }

// "1 record", "2 records": the counts the import alerts give.
const unsigned char* PRecords(SInt32 n) {
  return PText(std::to_string(n) + (n == 1 ? " record" : " records"));
}

void ShowFileError(OSErr err) {
  if (err != userCanceledErr) DoError(2061, GetSTRIndexIO(err), err);
}

}  // namespace

const TExchangeFormat* ImportFormatOf(ConstStr255Param fileName, SInt16 refNum) {
  std::string head;
  if (ReadFileHead(refNum, kExchangeHeadSize, &head) != noErr) head.clear();
  return ExchangeFormatForFile(PToStd(fileName), head);
}

short ImportExchangeFile(CQWBase& base, TBaseData& cfg, const TExchangeFormat& format,
                         SInt16 refNum, ConstStr255Param title, SInt32* imported) {
  return ImportExchangeFile(base, cfg, format, ExchangeContextOf(cfg), refNum, title, imported);
}

short ImportExchangeFile(CQWBase& base, TBaseData& cfg, const TExchangeFormat& format,
                         const TExchangeContext& context, SInt16 refNum, ConstStr255Param title,
                         SInt32* imported, SInt32* passedOver, ConstStr255Param fileName) {
  *imported = 0;
  if (passedOver) *passedOver = 0;
  if (!fileName) fileName = title;
  // The scan: every record read once, nothing stored.
  TExchangeScan scan;
  {
    if (OSErr err = SetFPos(refNum, fsFromStart, 0)) {
      ShowFileError(err);
      return err;
    }
    FileSource bytes(refNum);
    std::unique_ptr<ExchangeReader> scanner = format.makeReader(bytes, context);
    scan = ScanExchange(*scanner, kMaxLiveRecords - base.GetNumRecords() + 1);
  }
  if (!scan.usable) return kImportNotUsable;
  if (scan.error != noErr) {
    ShowFileError(scan.error);
    return scan.error;
  }
  if (scan.records == 0 && scan.passedOver == 0) {
    SInt32 bytes = 0;
    GetEOF(refNum, &bytes);
    if (format.exportFormat != kExportText && bytes > 0) return kImportNotUsable;
    ParamText(fileName, nullptr, nullptr, nullptr);
    ShowAlert(kImportNoRecords);
    return kImportRefused;
  }
  if (scan.passedOver > 0) {
    Str255 problem;
    GetIndString(problem, kImportProblems, short(scan.problem));
    ParamText(fileName, PNumber(scan.problemLine), problem, PRecords(scan.passedOver));
    if (scan.records == 0) {
      ShowAlert(kImportNothingGood);
      return kImportRefused;
    }
    if (ShowAlert(kImportBadRows) != 1) return kImportRefused;
  }
  if (OSErr err = SetFPos(refNum, fsFromStart, 0)) {
    ShowFileError(err);
    return err;
  }
  FileSource bytes(refNum);
  std::unique_ptr<ExchangeReader> importer = format.makeReader(bytes, context);
  TExchangeImport result = ImportExchange(base, cfg, *importer, title);
  *imported = result.imported;
  if (passedOver) *passedOver = result.passedOver;
  if (!result.usable) return kImportNotUsable;
  if (result.error != noErr) {
    ShowFileError(result.error);
    return result.error;
  }
  if (result.cancelled) {
    ParamText(fileName, PRecords(result.imported), nullptr, nullptr);
    if (ShowAlert(kImportCancelled) == 2) {
      TakeOutImport(base, result);
      *imported = 0;
    }
    return userCanceledErr;
  }
  if (result.full) {
    ParamText(fileName, PRecords(result.imported), PNumber(result.passedOver), nullptr);
    ShowAlert(kImportFull);
  } else if (result.passedOver > 0) {
    ParamText(fileName, PRecords(result.passedOver), PRecords(result.imported), nullptr);
    ShowAlert(kImportSkipped);
  }
  return noErr;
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
  return ExportExchangeFile(base, cfg, exportFormat, ExchangeContextOf(cfg), target, title);
}

OSErr ExportExchangeFile(CQWBase& base, const TBaseData& cfg, short exportFormat,
                         const TExchangeContext& context, const FSSpec& target,
                         ConstStr255Param title) {
  const TExchangeFormat* format = ExchangeFormatNumbered(exportFormat);
  if (!format) return paramErr;
  ReplaceFile file(target);
  OSErr err = file.Open();
  if (err == noErr) err = ExportExchange(base, cfg, *format, context, file.refNum(), title);
  if (err == noErr) err = file.Commit(0, 0);
  if (err != noErr) file.Abandon();
  if (err != noErr) ShowFileError(err);
  return err;
}

short ImportAddressBook(CQWBase& base, TBaseData& cfg, const CImportAddressBook& book,
                        SInt32* imported) {
  *imported = 0;
  if (!book.Available()) {
    DoMsg(900, kAddressBookNotAvailable);
    return noErr;
  }
  book.GetUserCategories(cfg.categoryNames);
  AddressBookReader reader(book, cfg);
  Str255 title;
  StdToP("Address Book", title);
  TExchangeImport result = ImportExchange(base, cfg, reader, title);
  *imported = result.imported;
  if (result.error != noErr) ShowFileError(result.error);
  return result.error;
}

OSErr ReportFile(CQWBase& base, const TBaseData& cfg, short layout, SInt32 width,
                 const std::vector<SInt32>& list, const FSSpec& target, ConstStr255Param title) {
  std::vector<SInt32> widest(size_t(kBaseFieldCount + 1), 0);
  std::vector<SInt32> checked;
  for (SInt32 id : list) {
    if (id > 0 && id <= kBaseFieldCount) checked.push_back(id);
  }
  OSErr err = EachRecord(base, title, kReportMeasuring, [&](CQWRecord& record) -> OSErr {
    for (SInt32 id : list) {
      SInt32 field = id < 0 ? -id : id;
      if (field >= 1 && field <= kBaseFieldCount)
        widest[size_t(field)] = std::max(widest[size_t(field)], record.getFCSize(field));
    }
    return noErr;
  });
  CTextReport report(layout, width, checked, widest, cfg.dateFormat);
  ReplaceFile file(target);
  if (err == noErr) err = file.Open();
  std::string text;
  TExchangeRecord values;
  if (err == noErr)
    err = EachRecord(base, title, kReportWriting, [&](CQWRecord& record) -> OSErr {
      if (IsBlankRecord(record, cfg)) return noErr;
      RecordFromDatabase(record, cfg, EExportFields::all, values);
      report.WriteRecord(values, text);
      if (text.size() < (256 << 10)) return noErr;
      OSErr written = WriteSome(file.refNum(), text.data(), SInt32(text.size()));
      text.clear();
      return written;
    });
  if (err == noErr && !text.empty())
    err = WriteSome(file.refNum(), text.data(), SInt32(text.size()));
  if (err == noErr) err = file.Commit(0, 0);
  if (err != noErr) {
    file.Abandon();
    ShowFileError(err);
  }
  return err;
}
