// The database document's ordering and grouping of records: sorting, the bulk-mail presort,
// the categories viewed, set, cleared and inverted, their names and the user fields' names,
// and the data-entry options, which new databases take over through the preferences.
#include <algorithm>

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/DatabaseDialogs.h"
#include "foundation/Alerts.h"
#include "platform/Resources.h"

namespace {

// The fewest records a presort mode works on.
SInt32 PresortMinimum(SInt32 mode) { return mode == 1 ? 500 : 200; }

// DataEntryOptions compares the configuration with the engine's own block through it, so that an
// order left as it was brings no new sort.
bool SameSortBlock(const TBaseSort& a, const TBaseSort& b) {
  return a.fields == b.fields && a.mailSort == b.mailSort && a.descending == b.descending;
}

}  // namespace

// Kind 0 asks for the criteria, kind 1 sorts by fieldID alone and other values ask for a presort
// mode. The choice is made on a copy of the sort block. The result is 0 after a sort and also when
// the criteria dialog is cancelled; a presort that does not take place gives 1.
short CQWBaseDoc::SortBase(short kind, short fieldID) {
  StoreRecord(false);
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  TBaseSort sort = itsCfg.sort;
  short refill = 2;
  if (kind == 0) {
    if (!dialogs || dialogs->DlogSortCrit(*this, sort) != kDialogOK) return 0;
    sort.mailSort = 0;
    refill = 1;
  } else if (kind == 1) {
    sort.mailSort = 0;
    // The field goes in the first slot and -1 in the other two: field 5 gives {5, -1, -1}.
    sort.fields = {fieldID, -1, -1};
  } else {
    SInt32 mode = sort.mailSort;
    if (!dialogs || dialogs->DialogBulkMail(*this, mode) != kDialogOK) return 1;
    if (mode != 1 && mode != 2) return 1;
    // Mode 1 with 499 records is refused with message 27; mode 2 passes with exactly 200 and is
    // refused below that with message 28.
    if (itsBase->GetNumRecords() < PresortMinimum(mode)) {
      DoMsg(kMessageList, short(26 + mode));
      itsCfg.sort.mailSort = 0;
      ChangeStatusTool(true);
      return 1;
    }
    sort.mailSort = mode;
  }
  // Configuration and engine get the same block, which the comparison in DataEntryOptions relies
  // on.
  itsCfg.sort = sort;
  itsBase->SetSortField(itsCfg.sort);
  DoRefreshBrowser(refill);
  return 0;
}

short CQWBaseDoc::SelectCategoriesToView() {
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  if (!dialogs ||
      dialogs->DlogViewCtg(*this, itsCfg.categoryNames, itsCfg.viewCategories) != kDialogOK)
    return 0;
  DoRefreshBrowser(1);
  return 1;
}

short CQWBaseDoc::SetCategories(short operation) {
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  Str255 title;
  GetIndString(title, kProgressTexts, short(10 + operation));
  CategorySelection selection{};
  if (!dialogs || dialogs->DlogSetCtg(*this, title, itsCfg.categoryNames, selection) != kDialogOK)
    return 0;
  // The edits of the record shown go in first: showing it again would drop them.
  StoreRecord(false);
  itsBase->OperCategories(selection, operation);
  SetData();
  return 1;
}

short CQWBaseDoc::CreateUserCategories() {
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  if (!dialogs || dialogs->DialogUserCategories(*this, itsCfg.categoryNames) != kDialogOK) return 0;
  BaseCfg2Wnd(false, false);
  return 1;
}

short CQWBaseDoc::CreateUserFields() {
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  // The dialog works on a copy of the names, so leaving it without OK keeps those in the
  // configuration.
  UserFieldNames names;
  std::copy_n(itsCfg.names.begin(), kUserFieldCount, names.begin());
  if (!dialogs || dialogs->DialogUserFields(*this, names) != kDialogOK) return 0;
  std::copy(names.begin(), names.end(), itsCfg.names.begin());
  BaseCfg2Wnd(true, false);
  ChangeStatusTool(true);
  return 1;
}

short CQWBaseDoc::DataEntryOptions() {
  DatabaseDialogs* dialogs = GetDatabaseDialogs();
  // The dialog edits itsCfg in place, so the old list item is kept here to tell at the end whether
  // it changed.
  const SInt32 listItem = itsCfg.listFieldItem;
  if (!dialogs || dialogs->DialogDataEntryOptions(*this, itsCfg) != kDialogOK) {
    // Without OK the sort block comes back from the engine, which holds the order in force.
    itsCfg.sort = itsBase->GetSortField();
    return 0;
  }
  itsBase->SetDateFormat(itsCfg.dateFormat);
  itsBase->Work2Curr(true);
  SetData();
  // A new order refills the list. Otherwise a redraw is enough, and just for a list of dates,
  // since the browser formats dates with the engine's date format as it draws them.
  if (!SameSortBlock(itsCfg.sort, itsBase->GetSortField())) {
    itsBase->SetSortField(itsCfg.sort);
    DoRefreshBrowser(1);
  } else if (itsCfg.listFieldID == kFieldDate && itsList) {
    itsList->Refresh();
  }
  ActivateEdit(false);
  // The whole configuration is copied and marked as set before the preferences are written.
  sPrefDBD = itsCfg;
  sPrefDBDInit = true;
  WriteBasePref();
  if (itsCfg.listFieldItem != listItem) SetListField(itsCfg.listFieldItem);
  return 1;
}
