// The database document's import, export and report commands: the files and choices asked
// for through the dialogs' table, the work done by the exchange code. Nothing is written
// before the last question is answered.
#include <algorithm>
#include <string>

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/DatabaseDialogs.h"
#include "addressbook/exchange/CImportText.h"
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

// The import dialog's field list for a file whose first row names the columns: the field named
// by column c in row c, switched on; the other fields after, switched off.
std::vector<SInt32> HeaderList(const std::vector<SInt32>& order, const TextColumns& columns) {
  std::vector<SInt32> list(order.size(), 0);
  std::vector<bool> placed(kBaseFieldCount + 1, false);
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    const SInt16 column = columns[size_t(id)];
    if (column >= 1 && size_t(column) <= list.size()) {
      list[size_t(column - 1)] = id;
      placed[size_t(id)] = true;
    }
  }
  size_t next = 0;
  for (SInt32 entry : order) {
    const SInt32 id = entry < 0 ? -entry : entry;
    if (id <= 0 || id > kBaseFieldCount || placed[size_t(id)]) continue;
    while (next < list.size() && list[next] != 0) ++next;
    if (next < list.size()) list[next] = -id;
  }
  return list;
}

// Says "^0 cannot be imported" with the line and problem of the first record of a text file
// when that record is no text: true when it did.
bool RefusedAsNoText(UFileRecord& reader, ConstStr255Param fileName) {
  if (!reader.ReadRecord(1) || !reader.NotText()) return false;
  Str255 line, problem;
  StdToP(std::to_string(reader.GetLine()), line);
  GetIndString(problem, kImportProblems, short(EReadProblem::notText));
  ParamText(fileName, line, problem, nullptr);
  ShowAlert(kImportNothingGood);
  return true;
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
  SInt32 fileBytes = 0;
  GetEOF(ref, &fileBytes);
  if (fileBytes == 0) {
    FSClose(ref);
    ParamText(spec.name, nullptr, nullptr, nullptr);
    ShowAlert(kImportNoRecords);
    return 1;
  }
  Str255 title;
  GetDescriptor(title);
  const TExchangeFormat* format = ImportFormatOf(spec.name, ref);
  TExchangeContext context = ExchangeContextOf(itsCfg);
  if (format->exportFormat == kExportText) {
    FileSource bytes(ref);
    UFileRecord reader(bytes);
    if (RefusedAsNoText(reader, spec.name)) {
      FSClose(ref);
      return 1;
    }
    reader.SetDelemiter(reader.TestDelemiter());
    std::vector<SInt32> list = SignedList(itsCfg.importOrder, kViewImport);
    // A header of field names also says the separator ("First Name,Last Name" has as many
    // spaces as commas).
    const auto firstRowNamesFields = [&](short separator, TextColumns& columns) {
      reader.SetDelemiter(separator);
      return reader.ReadRecord(1) && CImportText::MatchHeader(reader, context, columns);
    };
    const short guessed = reader.GetDelemiterNum();
    TextColumns named{};
    for (short separator : {guessed, short(1), short(4), short(2), short(3), short(0)}) {
      if (firstRowNamesFields(separator, named)) {
        list = HeaderList(list, named);
        context.textHeaderRows = 1;
        reader.SetSkippedRecords(1);
        break;
      }
      reader.SetDelemiter(guessed);
    }
    SInt32 separator = reader.GetDelemiterNum();
    const SInt32 headerSeparator = separator;
    ImportMapping mapping{};
    if (dialogs->DialogImportDB(*this, spec.name, title, list, reader, mapping, separator) !=
        kDialogOK) {
      FSClose(ref);
      return 1;
    }
    if (separator != headerSeparator) {
      // Another separator splits the first row otherwise: it names the columns or not anew.
      TextColumns unused{};
      context.textHeaderRows = firstRowNamesFields(short(separator), unused) ? 1 : 0;
    }
    context.textSeparator = short(separator);
    context.textColumns.fill(0);
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
      context.textColumns[size_t(id)] = SInt16(mapping[size_t(id - 1)]);
  }
  StoreRecord(false);
  itsBase->Save_cache();
  SInt32 imported = 0, passedOver = 0;
  const short result = ImportExchangeFile(*itsBase, itsCfg, *format, context, ref, title, &imported,
                                          &passedOver, spec.name);
  FSClose(ref);
  if (result == kImportNotUsable) {
    ParamText(spec.name, nullptr, nullptr, nullptr);
    ShowAlert(kImportNotReadable);
  }
  BaseCfg2Wnd(false, false);  // a card's groups may have named categories
  // The list is built again: the blank record may hold the first person, and a Cancel may have
  // taken records out.
  if (imported > 0 || result == userCanceledErr)
    DoRefreshBrowser(1);
  else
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
