// The database document's import, export and report commands: the files and choices asked
// for through the dialogs' table, the work done by the exchange code. Nothing is written
// before the last question is answered.
#include <algorithm>
#include <string>

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/DatabaseDialogs.h"
#include "addressbook/exchange/QWBaseDocExchange.h"
#include "addressbook/exchange/UFileRecord.h"
#include "database/BaseFileSet.h"
#include "foundation/Alerts.h"
#include "foundation/FileUtils.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "platform/Sound.h"

namespace {

enum : ResIDT { kImportNotReadable = 1033, kImportPassedOver = 1034 };

enum : short {
  kNoRecordsToWrite = 23,
  kExportPrompt = 22,
  kImportPrompt = 29,
  kReportNames = 953,
};

// A field order as its signed field list, for the view's fields.
std::vector<SInt32> SignedList(FieldOrder order, ETypeFields view) {
  std::vector<SInt32> list(size_t(getCountBaseFields(view)));
  convertArray(list.data(), SInt32(list.size()), order.data(), 1);
  return list;
}

// Says what an import could not read: the whole file (also when a file with bytes gave
// nothing), or some of its entries.
void ReportUnreadImport(ConstStr255Param fileName, SInt32 fileBytes, short result, SInt32 imported,
                        SInt32 passedOver) {
  const bool unreadable = result == kImportNotUsable ||
                          (result == noErr && imported == 0 && passedOver == 0 && fileBytes > 0);
  if (!unreadable && passedOver == 0) return;
  Str255 left, taken;
  StdToP(std::to_string(passedOver), left);
  StdToP(std::to_string(imported), taken);
  ParamText(fileName, left, taken, nullptr);
  ShowAlert(unreadable ? kImportNotReadable : kImportPassedOver);
}

// The title with its extension (from the last '.') replaced.
std::string WithEnding(const std::string& title, const std::string& ending) {
  return BaseFileSet::Stem(title) + ending;
}

}  // namespace

short CQWBaseDoc::ImportDataBase() {
  if (Presorted()) {
    SysBeep(1);
    return 1;
  }
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  Str255 prompt;
  GetIndString(prompt, kMessageList, kImportPrompt);
  FSSpec spec;
  if (!dialogs || dialogs->ChooseFile(prompt, {FourCC("TEXT")}, false, spec) != kDialogOK) return 1;
  if (IsFileOpened(&spec, true) != noErr) return 1;
  SInt16 ref = 0;
  if (OSErr err = FSpOpenDF(&spec, fsRdPerm, &ref)) {
    DoError(2061, GetSTRIndexIO(err), err);
    return 1;
  }
  Str255 title;
  GetDescriptor(title);
  const TExchangeFormat* format = ImportFormatOf(spec.name, ref);
  TExchangeContext context = ExchangeContextOf(itsCfg);
  if (format->exportFormat == kExportText) {
    FileSource bytes(ref);
    UFileRecord reader(bytes);
    reader.SetDelemiter(reader.TestDelemiter());
    SInt32 separator = reader.GetDelemiterNum();
    ImportMapping mapping{};
    if (dialogs->DialogImportDB(*this, spec.name, title,
                                SignedList(itsCfg.importOrder, kViewImport), reader, mapping,
                                separator) != kDialogOK) {
      FSClose(ref);
      return 1;
    }
    context.textSeparator = short(separator);
    context.textColumns.fill(0);
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
      context.textColumns[size_t(id)] = SInt16(mapping[size_t(id - 1)]);
  }
  StoreRecord(false);
  itsBase->Save_cache();
  SInt32 imported = 0, passedOver = 0, fileBytes = 0;
  GetEOF(ref, &fileBytes);
  const short result =
      ImportExchangeFile(*itsBase, itsCfg, *format, context, ref, title, &imported, &passedOver);
  FSClose(ref);
  ReportUnreadImport(spec.name, fileBytes, result, imported, passedOver);
  if (itsList) {
    itsList->AddRecord(imported);
    itsList->Refresh();
  }
  BaseCfg2Wnd(false, false);  // a card's groups may have named categories
  RefreshShowRecord(true, true);
  return result == noErr ? 0 : 1;
}

short CQWBaseDoc::ExportDataBase() {
  if (itsBase->GetNumRecords() == 0) {
    DoMsg(kMessageList, kNoRecordsToWrite);
    return 1;
  }
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  Str255 prompt, proposed;
  GetIndString(prompt, kMessageList, kExportPrompt);
  StdToP(WithEnding(GetTitle(), ".exp"), proposed);
  FSSpec spec;
  SInt16 format = kExportText;
  if (!dialogs || dialogs->ExportFile(prompt, proposed, spec, format) != kDialogOK) return 1;
  if (IsFileOpened(&spec, true) != noErr) return 1;
  TExchangeContext context = ExchangeContextOf(itsCfg);
  if (format == kExportText) {
    std::vector<SInt32> list = SignedList(itsCfg.exportOrder, kViewExport);
    SInt32 separator = itsCfg.exportSeparator - 1;
    if (dialogs->DialogExportDB(*this, list, separator) != kDialogOK) return 1;
    itsCfg.exportSeparator = separator + 1;
    context.textSeparator = short(separator);
    context.textFields.clear();
    for (SInt32 id : list)
      if (id > 0) context.textFields.push_back(id);
  }
  StoreRecord(false);
  itsBase->Save_cache();
  Str255 title;
  GetDescriptor(title);
  return ExportExchangeFile(*itsBase, itsCfg, format, context, spec, title) == noErr ? 0 : 1;
}

short CQWBaseDoc::ReportDataBase(short kind) {
  if (itsBase->GetNumRecords() == 0) {
    DoMsg(kMessageList, kNoRecordsToWrite);
    return 1;
  }
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  std::vector<SInt32> list = SignedList(itsCfg.reportOrder, kViewExport);
  SInt32 layout = kReportLines, width = 100;
  if (!dialogs || dialogs->DialogReportDB(*this, list, layout, width) != kDialogOK) return 1;
  convertArray(list.data(), SInt32(list.size()), itsCfg.reportOrder.data(), 0);
  Str255 prompt, ending, proposed;
  GetIndString(prompt, kMessageList, CTextReport::PromptItem(kind, short(layout)));
  GetIndString(ending, kReportNames, CTextReport::NameItem(kind, short(layout)));
  StdToP(GetTitle() + PToStd(ending), proposed);
  FSSpec spec;
  // The report is plain text, and its save dialog is asked for text.
  if (dialogs->SaveFile(prompt, proposed, FourCC("TEXT"), spec) != kDialogOK) return 1;
  if (IsFileOpened(&spec, true) != noErr) return 1;
  StoreRecord(false);
  itsBase->Save_cache();
  return ReportFile(*itsBase, itsCfg, short(layout), width, list, spec, proposed) == noErr ? 0 : 1;
}
