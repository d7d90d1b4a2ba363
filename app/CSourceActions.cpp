/*
 * Carries out the making, editing and deleting of label formats, saved labels and databases, and
 * brings the browser list back in step. Deletions follow one path: ask through ConfirmDelete,
 * close the open document if there is one, delete from the disk, then rebuild the list. A refusal
 * at the question or at the closing ends the action before anything is deleted. Names and file
 * specifications are copied before the document closes.
 */
#include "app/CSourceActions.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "addressbook/AppBaseDocument.h"
#include "app/CDataBrowser.h"
#include "app/CStdMenuButton.h"
#include "app/CTesseApp.h"
#include "app/LabelCatalogue.h"
#include "app/SourceListWindow.h"
#include "database/BaseFileSet.h"
#include "document/CTesseDoc.h"
#include "document/DocumentDialogs.h"
#include "foundation/CDBLabel.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"

namespace {

constexpr ResIDT kDeleteQuestion = 128;

}  // namespace

CTesseDoc* CSourceActions::ShownLabelDocument() const {
  CTesseDoc* document = app_.GetLabelDocument();
  return document && app_.GetCurrentDocument() == document ? document : nullptr;
}

void CSourceActions::RebuildFormats() { window_.RebuildBrowser(0, UInt8(window_.GroupingValue())); }

void CSourceActions::NewFormat() {
  TLabel label{};
  if (DocumentDialogs::DialogLabelType(window_.GetCommander(), &label, kLabelTypeAddCustom) !=
      msg_OK)
    return;
  AddCustom();
  RebuildFormats();
  ChooseCustomFormat(PToStd(label.name));
}

void CSourceActions::ChooseCustomFormat(const std::string& name) {
  const SInt32 id = browser_.SelectItemByName(name);
  browser_.SetLastItem(kDataBrowserNoItem);
  if (id > 0) window_.ChooseBrowserItem(id);
}

void CSourceActions::EditDocumentFormat() {
  CTesseDoc* document = ShownLabelDocument();
  if (!document) return;
  TLabel label;
  document->GetTLabel(&label);
  const bool custom = browser_.IsCustom();
  // The dialog edits label in place, so this copy is what FindLabel can still match in the file
  // when the old record is to be replaced.
  const TLabel kept = label;
  if (!custom) {
    // A format that isn't custom is left as it is; the edit becomes a new custom one, so "Address"
    // starts out as "Address_custom". The name is cut to one less than the array's size to leave
    // room for the Pascal length byte.
    const std::string name = PToStd(label.name) + "_custom";
    StdToP(name.substr(0, sizeof(label.name) - 1), label.name);
  }
  if (DocumentDialogs::DialogLabelType(window_.GetCommander(), &label,
                                       custom ? kLabelTypeEdit : kLabelTypeAddCustom) != msg_OK)
    return;
  if (custom) {
    OSErr err = noErr;
    std::unique_ptr<CDBLabel> file(GetCDBLabel(&err));
    if (const SInt32 index = file ? file->FindLabel(kept) : 0; index > 0)
      file->ChangeLabel(index, label);
    file.reset();
    AddCustom();
    document->DocSetup(&label, true);
    browser_.Refresh();
  } else {
    AddCustom();
    RebuildFormats();
    ChooseCustomFormat(PToStd(label.name));
  }
}

void CSourceActions::DeleteFormatButton() {
  CTesseDoc* document = app_.GetLabelDocument();
  // Only a custom format selected in the list is the user's to delete.
  if (!document || !browser_.IsCustom()) return;
  TLabel label;
  // The label is read now because CloseLabelDocument deletes the document, and the record is
  // looked up by this copy afterwards.
  document->GetTLabel(&label);
  if (!ConfirmDelete("Do you really want to delete the ", PToStd(label.name), " label format?") ||
      !app_.CloseLabelDocument())
    return;
  OSErr err = noErr;
  std::unique_ptr<CDBLabel> file(GetCDBLabel(&err));
  const SInt32 index = file ? file->FindLabel(label) : 0;
  if (index <= 0) return;
  file->DeleteLabel(index);
  if (file->WriteLabel() != noErr) return;
  TLabel next;
  // Finds the neighbour to choose next: deleting record 2 of 5 leaves 4, and min(2, 4) picks the
  // one that moved up; deleting record 5 gives min(5, 4), the new last one.
  const bool remains = file->GetLabel(std::min(index, file->GetCount()), &next);
  file.reset();
  AddCustom();
  RebuildFormats();
  if (remains) ChooseCustomFormat(PToStd(next.name));
}

void CSourceActions::NewDatabase() {
  window_.ListDatabases();
  window_.RemoveDataBrowserSelection();
  if (!app_.CloseBaseDocument() || !app_.NewBaseDocument(nullptr, true)) return;
  window_.UpdateDataBrowserDatabases(app_.GetBaseDocument()->GetTitle());
}

bool CSourceActions::ConfirmDelete(const std::string& first, const std::string& what,
                                   const std::string& last) {
  Str255 p0, p1, p2;
  StdToP(first, p0);
  StdToP(what, p1);
  StdToP(last, p2);
  // The three parts go into the alert's ^0, ^1 and ^2 parameters, for example "Do you really want
  // to delete the ", "Clients" and " database?".
  ParamText(p0, p1, p2, nullptr);
  return ShowAlert(kDeleteQuestion) == 1;
}

bool CSourceActions::DeleteSelectedSources() {
  const SInt32 mode = window_.GetMode();
  if (mode == SourceListWindow::kSourceView) {
    // An open database takes the key for itself, so several selected databases can be deleted
    // together only while none is open.
    if (app_.GetBaseDocument()) return browser_.GetLastItem() && DeleteOpenDatabase();
    return browser_.GetProperty() == CDataBrowser::kDatabases &&
           browser_.GetSelectedItems().size() > 1 && DeleteDatabases();
  }
  if (mode != SourceListWindow::kLabelView) return false;
  // Under My Labels the key deletes the open saved label; under the other groupings it works on
  // formats, of which only custom ones can go.
  if (window_.GroupingValue() != CStdMenuButton::kMyLabels)
    return browser_.IsCustom() && DeleteCustomFormat();
  return browser_.GetLastItem() && DeleteSavedLabel();
}

bool CSourceActions::DeleteOpenDatabase() {
  const FSSpec records = app_.GetBaseDocument()->GetRecordsFile();
  if (!ConfirmDelete("Do you really want to delete the ", PToStd(records.name), " database?") ||
      !app_.CloseBaseDocument())
    return false;
  if (!BaseFileSet(records).Delete()) return false;
  window_.RebuildBrowser(1, 1);
  browser_.SetLastItem(kDataBrowserNoItem);
  return true;
}

bool CSourceActions::DeleteDatabases() {
  if (!ConfirmDelete("Do you really want to delete ", "these", " databases?")) return false;
  // The list is read once, before the first deletion, so ids keep matching while files go: id 3
  // stands for files[2] throughout. Ids outside 1 to the file count are passed over.
  const std::vector<FSSpec> files = GetDatabases();
  // Exactly the selected databases, each with its companions; the address book is no file.
  for (DataBrowserItemID id : browser_.GetSelectedItems())
    if (id >= 1 && id <= files.size()) BaseFileSet(files[id - 1]).Delete();
  window_.RebuildBrowser(1, 1);
  browser_.SetLastItem(kDataBrowserNoItem);
  browser_.Refresh();
  return true;
}

bool CSourceActions::DeleteCustomFormat() {
  std::string code;
  if (!browser_.GetItemDescriptor(browser_.GetLastItem(), &code) ||
      !ConfirmDelete("Do you really want to delete the ", code, " label format?") ||
      !app_.CloseLabelDocument())
    return false;
  browser_.DeleteCustomSelectedItem();
  DisposeLabelsArray();
  RebuildFormats();
  browser_.SetLastItem(kDataBrowserNoItem);
  browser_.OpenContainer(DataBrowserItemID(CountCategories()));
  return true;
}

bool CSourceActions::DeleteSavedLabel() {
  CTesseDoc* document = app_.GetLabelDocument();
  if (!document || !document->HasFile()) return false;
  const FSSpec file = document->GetFileSpec();
  // The short circuit fixes the order: question, closing, deletion. The file is deleted only once
  // its document has closed.
  if (!ConfirmDelete("Do you really want to delete the ", PToStd(file.name), " label?") ||
      !app_.CloseLabelDocument() || FSpDelete(&file) != noErr)
    return false;
  window_.RebuildBrowser(0, UInt8(CStdMenuButton::kMyLabels));
  browser_.SetLastItem(kDataBrowserNoItem);
  return true;
}
