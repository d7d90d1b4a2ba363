/*
 * Connects the dialog table to the program's real windows. Most overrides hand their arguments to
 * the free function of the same name, turning references into the pointers it takes. The
 * field-list dialogs first get a copy of the list brought to the length they expect, and for
 * export and report the copy replaces the caller's list only on OK. The modeless windows are found
 * through the static pointers of CQWBaseDoc, which are null while no window is recorded.
 */
#include "addressbook/QWBaseDialogs.h"

#include <algorithm>
#include <cstdlib>

#include "addressbook/CBulkMail.h"
#include "addressbook/CDataEntryOptions.h"
#include "addressbook/CExportDB.h"
#include "addressbook/CFindAll.h"
#include "addressbook/CImportDB.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQuery.h"
#include "addressbook/CReportDB.h"
#include "addressbook/CSetCtg.h"
#include "addressbook/CSortCrit.h"
#include "addressbook/CSrchFlds.h"
#include "addressbook/CUserCategories.h"
#include "addressbook/CUserFields.h"
#include "addressbook/CViewCtg.h"
#include "database/FieldCatalogue.h"
#include "foundation/EditFields.h"
#include "framework/DialogHandler.h"
#include "framework/Window.h"
#include "platform/MacRoman.h"

bool QWBaseDialogs::AskNewDatabaseName(Str255 ioName) { return AskDatabaseName(ioName); }

// `ioName` is both the proposal and the result, and changes only on OK. A layout that cannot be
// built or lacks the name field gives false, just as Cancel does.
bool QWBaseDialogs::AskDatabaseName(Str255 ioName, const char* title, const char* prompt) {
  DialogHandler handler(kNameLayout, Commander::GetTopCommander());
  Window* dialog = handler.GetDialog();
  auto* field = dialog ? dialog->FindPane<C3DEditField>(kNameField) : nullptr;
  if (!field) return false;
  Str255 text;
  // A null title keeps the one from the layout. A given one is UTF-8 and must become a Mac Roman
  // Pascal string before a pane can take it.
  if (title) {
    StdToP(Utf8ToMacRoman(title), text);
    dialog->SetDescriptor(text);
  }
  Pane* promptPane = dialog->FindPaneByID(kNamePrompt);
  // A layout without the prompt pane is accepted; only the name field is required.
  if (prompt && promptPane) {
    StdToP(Utf8ToMacRoman(prompt), text);
    promptPane->SetDescriptor(text);
  }
  field->SetDescriptor(ioName);
  // With the whole proposal selected, the first key typed replaces it.
  field->SelectAll();
  Commander::SwitchTarget(field);
  if (handler.RunModal() != msg_OK) return false;
  // Read while `handler` is still in scope, since the field belongs to the dialog it runs.
  field->GetDescriptor(ioName);
  return true;
}

MessageT QWBaseDialogs::DialogDataEntryOptions(Commander& super, TBaseData& cfg) {
  // The leading :: is needed here and in the calls like it: without it the name would resolve to
  // this member, which takes a reference and not a pointer.
  return ::DialogDataEntryOptions(&super, cfg);
}

MessageT QWBaseDialogs::DlogQuery(Commander& super, TFindData& find, SInt32 dateOrder,
                                  const CategoryNames& names, CategorySelection& categories) {
  // Any nonzero order becomes 1 before the narrowing; a plain cast would turn 256 into 0.
  return ::DlogQuery(&super, find, SInt8(dateOrder != 0), names, categories);
}

MessageT QWBaseDialogs::DlogSortCrit(Commander& super, TBaseSort& sort) {
  return ::DlogSortCrit(&super, sort);
}

MessageT QWBaseDialogs::DialogBulkMail(Commander& super, SInt32& mode) {
  return ::DialogBulkMail(&super, mode);
}

MessageT QWBaseDialogs::DlogViewCtg(Commander& super, const CategoryNames& names,
                                    CategorySelection& categories) {
  return ::DlogViewCtg(&super, names, categories);
}

MessageT QWBaseDialogs::DlogSetCtg(Commander& super, ConstStr255Param title,
                                   const CategoryNames& names, CategorySelection& categories) {
  return ::DlogSetCtg(&super, title, names, categories);
}

MessageT QWBaseDialogs::DialogUserCategories(Commander& super, CategoryNames& names) {
  // The array holds kCategoryCount slots, as many as the dialog reads and writes through the bare
  // pointer.
  return ::DialogUserCategories(&super, names.data());
}

MessageT QWBaseDialogs::DialogUserFields(Commander& super, UserFieldNames& names) {
  // Here too the array's length, kUserFieldCount, is what the dialog relies on, as the pointer
  // carries no size.
  return ::DialogUserFields(&super, names.data());
}

namespace {

// The field lists hold one entry per field of the export view; a shorter list is filled out
// with the fields it lacks, switched off, so the dialog never reads past it.
void FillFieldList(std::vector<SInt32>& list) {
  const size_t count = size_t(getCountBaseFields(kViewExport));
  // Walks the export order until the list is long enough. If the order is 1, 2, 3, 4 and the list
  // {3, -1}, places 1 and 3 are found and 2 and 4 appended, giving {3, -1, -2, -4}. Entries
  // already present keep their position and sign, and a list that is long enough is left alone.
  for (SInt32 place = 1; list.size() < count; ++place) {
    const SInt32 id = order2FieldID(place, kViewExport);
    // Compared without the sign, because a field that is switched off is in the list as its
    // negative.
    if (std::find_if(list.begin(), list.end(), [id](SInt32 e) { return std::abs(e) == id; }) ==
        list.end())
      list.push_back(-id);
  }
}

}  // namespace

MessageT QWBaseDialogs::DialogExportDB(Commander& super, std::vector<SInt32>& list,
                                       SInt32& separator) {
  // The dialog edits a copy, so Cancel also discards the fields that were filled in.
  std::vector<SInt32> shown = list;
  FillFieldList(shown);
  const MessageT message = ::DialogExportDB(&super, shown.data(), separator);
  // The list may come back longer than it went in, since the added fields are kept.
  if (message == msg_OK) list = shown;
  return message;
}

MessageT QWBaseDialogs::DialogReportDB(Commander& super, std::vector<SInt32>& list,
                                       SInt32& layout, SInt32& width) {
  // As for the export, only the list needs this copy; `layout` and `width` go to the dialog as the
  // caller's own variables.
  std::vector<SInt32> shown = list;
  FillFieldList(shown);
  const MessageT message = ::DialogReportDB(&super, shown.data(), layout, width);
  if (message == msg_OK) list = shown;
  return message;
}

MessageT QWBaseDialogs::DialogImportDB(Commander& super, ConstStr255Param fileCaption,
                                       ConstStr255Param baseCaption,
                                       const std::vector<SInt32>& list, UFileRecord& reader,
                                       ImportMapping& mapping, SInt32& separator) {
  std::vector<SInt32> fields = list;
  // Makes the list exactly as long as the import view: a shorter one is padded with 0, a longer
  // one loses its tail. With 5 import fields, {4, -2, 7} becomes {4, -2, 7, 0, 0}.
  fields.resize(size_t(getCountBaseFields(kViewImport)), 0);
  // The copy is dropped afterwards. What the user decides comes back through `mapping`, one entry
  // per catalogue field, and `separator`.
  return ::DialogImportDB(&super, fileCaption, baseCaption, fields.data(), separator, reader,
                          mapping.data());
}

void QWBaseDialogs::WindowFindAll(Commander& super, Listener& listener, const FindTexts& texts,
                                  const UserFieldNames& userNames, SInt16 flag,
                                  const CategoryNames& names, const CategorySelection& categories,
                                  SInt32 dateOrder) {
  ::WindowFindAll(&super, &listener, texts, userNames, flag, names, categories, dateOrder);
}

// Null tells the document that there is no find window to read. The result is not owned by the
// caller and should be asked for anew before each use.
DatabaseFindWindow* QWBaseDialogs::FindWindow() { return CQWBaseDoc::itsFindDialog; }

void QWBaseDialogs::CloseFindWindow() {
  // Does nothing when no window is recorded, so it can be called at any time.
  if (CFindAll* window = CQWBaseDoc::itsFindDialog) window->DoClose();
}

void QWBaseDialogs::WindowSrchFlds(Commander& super, Listener& listener, const TFindData& find) {
  ::WindowSrchFlds(&super, &listener, find);
}

// After CSrchFlds::DoClose this is null at once, even if the window object still exists.
DatabaseSearchWindow* QWBaseDialogs::SearchWindow() { return CQWBaseDoc::itsSeachDialog; }

void QWBaseDialogs::CloseSearchWindow() {
  // Goes through DoClose, not a delete, so that the shared pointer is cleared and the window
  // closes in its usual way.
  if (CSrchFlds* window = CQWBaseDoc::itsSeachDialog) window->DoClose();
}
