#include "app/CSourceActions.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "addressbook/AppBaseDocument.h"
#include "app/CDataBrowser.h"
#include "app/CStdMenuButton.h"
#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "app/LabelCatalogue.h"
#include "database/BaseFileSet.h"
#include "document/CTesseDoc.h"
#include "document/DocumentDialogs.h"
#include "foundation/CDBLabel.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"

namespace {

constexpr ResIDT kDeleteQuestion = 128;

}  // namespace

CTesseApp* CSourceActions::App() const {
  return dynamic_cast<CTesseApp*>(Commander::GetTopCommander());
}

void CSourceActions::RebuildFormats() { window_.RebuildBrowser(0, UInt8(window_.GroupingValue())); }

void CSourceActions::NewFormat() {
  TLabel label{};
  if (DocumentDialogs::DialogLabelType(&window_, &label, kLabelTypeAddCustom) != msg_OK) return;
  AddCustom();
  RebuildFormats();
  ChooseCustomFormat(PToStd(label.name));
}

void CSourceActions::ChooseCustomFormat(const std::string& name) {
  CDataBrowser* browser = window_.GetBrowser();
  if (!browser) return;
  SInt32 id = browser->SelectItemByName(name);
  browser->SetLastItem(kDataBrowserNoItem);
  if (id > 0) window_.ListenToMessage(CTesseAppWnd::msg_BrowserItem, &id);
}

void CSourceActions::EditDocumentFormat() {
  auto* document = dynamic_cast<CTesseDoc*>(window_.GetSuperCommander());
  CDataBrowser* browser = window_.GetBrowser();
  if (!document || !browser) return;
  TLabel label;
  document->GetTLabel(&label);
  const bool custom = browser->IsCustom();
  const TLabel kept = label;
  if (!custom) {
    const std::string name = PToStd(label.name) + "_custom";
    StdToP(name.substr(0, sizeof(label.name) - 1), label.name);
  }
  if (DocumentDialogs::DialogLabelType(&window_, &label,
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
    browser->Refresh();
  } else {
    AddCustom();
    RebuildFormats();
    ChooseCustomFormat(PToStd(label.name));
  }
}

void CSourceActions::DeleteFormatButton() {
  CTesseApp* app = App();
  CTesseDoc* document = app ? app->GetLabelDocument() : nullptr;
  CDataBrowser* browser = window_.GetBrowser();
  // Only a custom format selected in the list is the user's to delete.
  if (!document || !browser || !browser->IsCustom()) return;
  TLabel label;
  document->GetTLabel(&label);
  if (!ConfirmDelete("Do you really want to delete the ", PToStd(label.name), " label format?") ||
      !app->CloseLabelDocument())
    return;
  OSErr err = noErr;
  std::unique_ptr<CDBLabel> file(GetCDBLabel(&err));
  const SInt32 index = file ? file->FindLabel(label) : 0;
  if (index <= 0) return;
  file->DeleteLabel(index);
  if (file->WriteLabel() != noErr) return;
  TLabel next;
  const bool remains = file->GetLabel(std::min(index, file->GetCount()), &next);
  file.reset();
  AddCustom();
  RebuildFormats();
  if (remains) ChooseCustomFormat(PToStd(next.name));
}

void CSourceActions::NewDatabase() {
  CTesseApp* app = App();
  if (!app) return;
  if (window_.GetSourceKind() != 1)
    window_.ListenToMessage(CTesseAppWnd::kDatabasesButton, nullptr);
  window_.RemoveDataBrowserSelection();
  if (!app->CloseBaseDocument() || !app->NewBaseDocument(nullptr, true)) return;
  window_.UpdateDataBrowserDatabases(app->GetBaseDocument()->GetTitle());
}

bool CSourceActions::ConfirmDelete(const std::string& first, const std::string& what,
                                   const std::string& last) {
  Str255 p0, p1, p2;
  StdToP(first, p0);
  StdToP(what, p1);
  StdToP(last, p2);
  ParamText(p0, p1, p2, nullptr);
  return ShowAlert(kDeleteQuestion) == 1;
}

bool CSourceActions::DeleteSelectedSources() {
  CTesseApp* app = App();
  CDataBrowser* browser = window_.GetBrowser();
  if (!app || !browser) return false;
  if (window_.GetMode() == CTesseAppWnd::kSourceView) {
    if (app->GetBaseDocument()) return browser->GetLastItem() && DeleteOpenDatabase();
    return browser->GetProperty() == CDataBrowser::kDatabases &&
           browser->GetSelectedItems().size() > 1 && DeleteDatabases();
  }
  if (window_.GetMode() != CTesseAppWnd::kLabelView) return false;
  if (window_.GroupingValue() != CStdMenuButton::kMyLabels)
    return browser->IsCustom() && DeleteCustomFormat();
  return browser->GetLastItem() && DeleteSavedLabel();
}

bool CSourceActions::DeleteOpenDatabase() {
  CTesseApp* app = App();
  const FSSpec records = app->GetBaseDocument()->GetRecordsFile();
  if (!ConfirmDelete("Do you really want to delete the ", PToStd(records.name), " database?") ||
      !app->CloseBaseDocument())
    return false;
  if (!BaseFileSet(records).Delete()) return false;
  window_.RebuildBrowser(1, 1);
  window_.GetBrowser()->SetLastItem(kDataBrowserNoItem);
  return true;
}

bool CSourceActions::DeleteDatabases() {
  if (!ConfirmDelete("Do you really want to delete ", "these", " databases?")) return false;
  CDataBrowser* browser = window_.GetBrowser();
  const std::vector<FSSpec> files = GetDatabases();
  // Exactly the selected databases, each with its companions; the address book is no file.
  for (DataBrowserItemID id : browser->GetSelectedItems())
    if (id >= 1 && id <= files.size()) BaseFileSet(files[id - 1]).Delete();
  window_.RebuildBrowser(1, 1);
  browser->SetLastItem(kDataBrowserNoItem);
  browser->Refresh();
  return true;
}

bool CSourceActions::DeleteCustomFormat() {
  CDataBrowser* browser = window_.GetBrowser();
  std::string code;
  if (!browser->GetItemDescriptor(browser->GetLastItem(), &code) ||
      !ConfirmDelete("Do you really want to delete the ", code, " label format?") ||
      !App()->CloseLabelDocument())
    return false;
  browser->DeleteCustomSelectedItem();
  DisposeLabelsArray();
  RebuildFormats();
  browser->SetLastItem(kDataBrowserNoItem);
  browser->OpenContainer(DataBrowserItemID(CountCategories()));
  return true;
}

bool CSourceActions::DeleteSavedLabel() {
  CTesseApp* app = App();
  CTesseDoc* document = app->GetLabelDocument();
  if (!document || !document->HasFile()) return false;
  const FSSpec file = document->GetFileSpec();
  if (!ConfirmDelete("Do you really want to delete the ", PToStd(file.name), " label?") ||
      !app->CloseLabelDocument() || FSpDelete(&file) != noErr)
    return false;
  window_.RebuildBrowser(0, UInt8(CStdMenuButton::kMyLabels));
  window_.GetBrowser()->SetLastItem(kDataBrowserNoItem);
  return true;
}
