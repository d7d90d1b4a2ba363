#include "app/CDataBrowser.h"

#include <algorithm>
#include <memory>

#include "addressbook/AppBaseDocument.h"
#include "addressbook/QWBaseDialogs.h"
#include "app/CTesseApp.h"
#include "app/CTunesXMLSupport.h"
#include "app/LabelCatalogue.h"
#include "database/BaseConfig.h"
#include "document/TDocHeader.h"
#include "foundation/C3DCaption.h"
#include "foundation/CDBLabel.h"
#include "foundation/EditFields.h"
#include "foundation/FileUtils.h"
#include "foundation/TextCompare.h"
#include "framework/DialogHandler.h"
#include "framework/LayoutStream.h"
#include "framework/Window.h"
#include "platform/AppleDouble.h"
#include "platform/Folders.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"

namespace {

constexpr SInt16 kBrowserFont = kFontLiberationSans;
constexpr SInt16 kBrowserSize = 10;
const char kCustomCategory[] = "Custom";

bool SameText(const std::string& a, const std::string& b, bool caseSensitive) {
  return CompareText(a.data(), long(a.size()), b.data(), long(b.size()), caseSensitive, false) == 0;
}

// The first item id of a category's rows.
DataBrowserItemID FirstRowOf(DataBrowserItemID category) {
  DataBrowserItemID id = DataBrowserItemID(CountCategories()) + 1;
  const TFormatCategories& categories = *LabelsArray();
  for (DataBrowserItemID k = 1; k < category; ++k)
    id += DataBrowserItemID(categories[k - 1].rows.size());
  return id;
}

// The category holding a catalogue row; none for anything else.
DataBrowserItemID CategoryOf(DataBrowserItemID id) {
  const TFormatCategory* category = nullptr;
  if (!LabelsArray() || !FindFormatRow(SInt32(id), &category) || !category) return 0;
  return DataBrowserItemID(category - LabelsArray()->data()) + 1;
}

constexpr size_t kMaxItemName = 63;

// The files of a folder of the application folder whose type is one of `types`; the folder is
// made when it is missing.
std::vector<FSSpec> ListSourceFiles(const char* folderName, std::initializer_list<OSType> types) {
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  if (FindApplicationFolder(&vRefNum, &dirID) != noErr) return {};
  FSSpec folder;
  Str255 name;
  StdToP(folderName, name);
  if (FSMakeFSSpec(vRefNum, dirID, name, &folder) != noErr) {
    SInt32 created = 0;
    CreateNewFolder(&folder, &created);
    return {};
  }
  if (Z_GetDownFolder(&folder) != noErr) return {};
  std::vector<CatInfo> items;
  if (ListFolder(folder.vRefNum, folder.parID, &items) != noErr) return {};
  std::vector<FSSpec> files;
  for (const CatInfo& item : items) {
    if (item.isFolder) continue;
    FSSpec spec;
    if (FSMakeFSSpec(folder.vRefNum, folder.parID, item.name, &spec) != noErr) continue;
    FInfo info;
    // A file whose Finder information cannot be read is kept.
    if (FSpGetFInfo(&spec, &info) == noErr &&
        (info.fdCreator != kApplicationCreator || (info.fdFlags & kIsInvisible) ||
         std::find(types.begin(), types.end(), info.fdType) == types.end()))
      continue;
    files.push_back(spec);
  }
  return files;
}

std::vector<std::string> FileNames(const std::vector<FSSpec>& files) {
  std::vector<std::string> names;
  for (const FSSpec& file : files) names.push_back(PToStd(file.name).substr(0, kMaxItemName));
  return names;
}

}  // namespace

std::vector<FSSpec> GetDatabases() { return ListSourceFiles("Databases", {kBaseFileType}); }

std::vector<FSSpec> GetMyLabels() {
  return ListSourceFiles("My Labels", {kLabelDocMagic, kLabelTemplateType});
}

CDataBrowser::CDataBrowser(LayoutStream& stream)
    : DataBrowser(stream, kBrowserFont, kBrowserSize), valueMessage_(stream.ReadU32()) {
  SetItemDataCallback([this](DataBrowserItemID id, DataBrowserPropertyID property,
                             std::string* text) { return ItemText(id, property, text); });
  SetCompareCallback([this](DataBrowserItemID a, DataBrowserItemID b,
                            DataBrowserPropertyID property) {
    std::string ta, tb;
    if (!ItemText(a, property, &ta) || !ItemText(b, property, &tb)) return a < b;
    const short order =
        CompareText(ta.data(), long(ta.size()), tb.data(), long(tb.size()), false, false);
    return order < 0 || (order == 0 && a < b);
  });
  SetNotificationCallback([this](DataBrowserItemID id, DataBrowserNotification what) {
    if (what == DataBrowserNotification::ContainerOpened) OpenCategory(id);
    if (what == DataBrowserNotification::ItemDoubleClicked) DoubleClicked(id);
  });
}

void CDataBrowser::SetBrowserData(TBorwserData data) {
  SetMultipleSelection(data.kind == kDatabases);
  const bool otherKind = data.kind != data_.kind;
  data_ = std::move(data);
  RemoveItems(kDataBrowserNoItem, {});
  if (otherKind) SetScrollPosition(0, 0);
  ConfigureDataBrowser();
  std::vector<DataBrowserItemID> ids;
  for (SInt32 id = 1; id <= GetCount(); ++id) ids.push_back(DataBrowserItemID(id));
  AddItems(kDataBrowserNoItem, ids, 0, data_.disclosure);
  lastItem_ = kDataBrowserNoItem;
}

void CDataBrowser::ConfigureDataBrowser() {
  RemoveColumns();
  const SInt16 minimum = SInt16(MeasureText(data_.title) * 1.5);
  AddColumn({data_.kind, data_.title, minimum, SInt16(3 * minimum)});
  if (data_.kind == kLabelFormats) {
    AddFormatColumn(kFormatSize, "Size");
    AddFormatColumn(kFormatDescription, "Description");
  }
  SetSortProperty(data_.kind);
}

void CDataBrowser::AddFormatColumn(DataBrowserPropertyID property, const std::string& title) {
  std::vector<std::string> texts{title};
  const SInt32 items = CountCatalogueItems();
  for (SInt32 id = CountCategories() + 1; id <= items; ++id)
    ItemText(DataBrowserItemID(id), property, &texts.emplace_back());
  // The cell's padding on both sides.
  const SInt16 widest = SInt16(MeasureWidest(texts) + 8);
  AddColumn({property, title, widest, SInt16(2 * widest)});
}

void CDataBrowser::DoubleClicked(DataBrowserItemID id) {
  if (data_.kind == kDatabases) {
    RenameDatabase(id);
    return;
  }
  if (!IsCategory(id)) {
    SInt32 format = SInt32(id);
    if (data_.kind == kLabelFormats && HasItem(id)) BroadcastMessage(msg_FormatOpened, &format);
    return;
  }
  if (IsContainerOpen(id))
    CloseContainer(id);
  else
    OpenContainer(id);
}

void CDataBrowser::RenameDatabase(DataBrowserItemID id) {
  std::string shown;
  if (!ItemText(id, &shown)) return;
  // The address book item names no file.
  const std::vector<FSSpec> databases = GetDatabases();
  const auto records = std::find_if(databases.begin(), databases.end(), [&](const FSSpec& file) {
    return PToStd(file.name).substr(0, kMaxItemName) == shown;
  });
  if (records == databases.end()) return;
  Str255 name;
  std::copy(records->name, records->name + records->name[0] + 1, name);
  if (!QWBaseDialogs::AskDatabaseName(name, "Rename Database", "New name of the database:"))
    return;
  // Only the open database is renamed, the one the click opened: its engine holds the files.
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  AppBaseDocument* document =
      app && app->IsBaseDocumentCurrent() ? app->GetBaseDocument() : nullptr;
  if (!document) return;
  const FSSpec open = document->GetRecordsFile();
  if (!IsEqualFSSpec(&open, &*records)) return;
  OSErr refused = noErr;
  if (!document->RenameFiles(PToStd(name), &refused)) {
    app->ObeyCommand(CTesseApp::kCloseCommand, nullptr);  // its files could not be reopened
    return;
  }
  if (refused != noErr) return;
  SetBrowserData(InitDataBrowser(1, 1));
  // Found by its new name: the folder's listing may place it elsewhere.
  SelectItemByName(PToStd(document->GetRecordsFile().name));
  SInt32 renamed = SInt32(lastItem_);
  BroadcastMessage(msg_DatabaseRenamed, &renamed);
}

bool CDataBrowser::IsCategory(DataBrowserItemID id) const {
  return data_.kind == kLabelFormats && id >= 1 && SInt32(id) <= GetCount();
}

DataBrowserItemID CDataBrowser::MoveAnchor(SInt32 step) {
  const std::vector<DataBrowserItemID> rows = GetRows();
  if (rows.empty()) return kDataBrowserNoItem;
  const std::vector<DataBrowserItemID> selected = GetSelectedItems();
  SInt32 row = step > 0 ? -1 : SInt32(rows.size());
  if (!selected.empty()) {
    const DataBrowserItemID from = step > 0 ? selected.back() : selected.front();
    row = SInt32(std::find(rows.begin(), rows.end(), from) - rows.begin());
  }
  row = std::clamp<SInt32>(row + step, 0, SInt32(rows.size()) - 1);
  const DataBrowserItemID id = rows[size_t(row)];
  SetSelectedItems({id}, DataBrowserSetOption::Assign);
  RevealItem(id);
  return id;
}

SInt32 CDataBrowser::GetCount() const {
  if (data_.kind == kLabelFormats) return LabelsArray() ? CountCategories() : 0;
  return data_.names ? SInt32(data_.names->size()) : 0;
}

bool CDataBrowser::ItemText(DataBrowserItemID id, DataBrowserPropertyID property,
                            std::string* text) const {
  if (data_.kind == kLabelFormats) {
    if (!LabelsArray() || id < 1) return false;
    if (SInt32(id) <= CountCategories()) {
      if (property != kLabelFormats) return false;
      *text = PToStd((*LabelsArray())[id - 1].name);
      return true;
    }
    const TFormatRow* row = FindFormatRow(SInt32(id));
    if (!row) return false;
    *text = property == kFormatSize          ? RowSizeText(*row)
            : property == kFormatDescription ? PToStd(row->description)
                                             : PToStd(row->code);
    return true;
  }
  if (!data_.names || id < 1 || id > data_.names->size()) return false;
  *text = (*data_.names)[id - 1];
  return true;
}

bool CDataBrowser::GetItemDescriptor(DataBrowserItemID id, std::string* text) const {
  return ItemText(id, text);
}

bool CDataBrowser::GetTLabel(DataBrowserItemID id, TLabel* label) const {
  return GetCatalogueTLabel(SInt32(id), label);
}

void CDataBrowser::OpenCategory(DataBrowserItemID category) {
  if (data_.kind != kLabelFormats || !LabelsArray() || category < 1 ||
      SInt32(category) > CountCategories())
    return;
  const DataBrowserItemID first = FirstRowOf(category);
  std::vector<DataBrowserItemID> rows;
  for (size_t r = 0; r < (*LabelsArray())[category - 1].rows.size(); ++r)
    rows.push_back(first + DataBrowserItemID(r));
  AddItems(category, rows);
}

void CDataBrowser::SelectItem(DataBrowserItemID id, DataBrowserSetOption option) {
  if (id == kDataBrowserNoItem || !HasItem(id)) return;
  SetSelectedItems({id}, option);
  lastItem_ = option == DataBrowserSetOption::Remove ? kDataBrowserNoItem : id;
}

void CDataBrowser::ShowSelected(DataBrowserItemID id) {
  RevealItem(id);
  SetScrollPosition(GetScrollTop(), 0);
  SelectItem(id, DataBrowserSetOption::Assign);
}

SInt32 CDataBrowser::SelectItemByName(const std::string& name) {
  if (data_.kind != kLabelFormats) {
    for (SInt32 id = 1; id <= GetCount(); ++id) {
      std::string text;
      if (ItemText(DataBrowserItemID(id), &text) && SameText(text, name, true)) {
        SelectItem(DataBrowserItemID(id), DataBrowserSetOption::Assign);
        break;
      }
    }
    return -1;
  }
  SInt32 found = -1;
  for (SInt32 k = 1; LabelsArray() && k <= CountCategories(); ++k) {
    const std::vector<TFormatRow>& rows = (*LabelsArray())[k - 1].rows;
    for (size_t r = 0; r < rows.size(); ++r) {
      if (!SameText(PToStd(rows[r].code), name, true)) continue;
      const DataBrowserItemID id = FirstRowOf(DataBrowserItemID(k)) + DataBrowserItemID(r);
      if (!IsContainerOpen(DataBrowserItemID(k)) && !OpenContainer(DataBrowserItemID(k))) continue;
      ShowSelected(id);
      found = SInt32(id);
    }
  }
  return found;
}

bool CDataBrowser::IsCustom() const {
  const std::vector<DataBrowserItemID> selected = GetSelectedItems();
  if (!LabelsArray() || selected.empty()) return false;
  const TFormatCategory* category = nullptr;
  if (!FindFormatRow(SInt32(selected.front()), &category) || !category) return false;
  return PToStd(category->name) == kCustomCategory;
}

OSErr CDataBrowser::DeleteCustomSelectedItem() {
  if (lastItem_ == kDataBrowserNoItem || !HasItem(lastItem_)) return paramErr;
  TLabel label;
  const bool noFormat = GetTLabel(lastItem_, &label);
  RemoveItems(CategoryOf(lastItem_), {lastItem_});
  if (noFormat) return noErr;
  OSErr err = noErr;
  std::unique_ptr<CDBLabel> file(GetCDBLabel(&err));
  if (!file) return err;
  // Only a format that bears the name is deleted: none found deletes nothing.
  if (const SInt32 index = file->FindLabel(label); index > 0) file->DeleteLabel(index);
  --lastItem_;
  return err;
}

void CDataBrowser::ClickSelf(const MouseDownEvent& event) {
  DataBrowser::ClickSelf(event);
  if (RowAt(event.whereLocal) < 0) return;
  const std::vector<DataBrowserItemID> selected = GetSelectedItems();
  if (selected.size() > 1) {
    lastItem_ = kDataBrowserNoItem;
    SInt32 several = kSeveralItems;
    BroadcastMessage(valueMessage_, &several);
  } else if (selected.size() == 1 && selected.front() != lastItem_) {
    const DataBrowserItemID previous = lastItem_;
    lastItem_ = selected.front();
    SInt32 id = SInt32(lastItem_);
    BroadcastMessage(valueMessage_, &id);
    // A choice the window did not take: the previous item is selected again.
    if (id == 0 && previous != kDataBrowserNoItem)
      SelectItem(previous, DataBrowserSetOption::Assign);
  }
}

TBorwserData InitDataBrowser(UInt8 mode, UInt8 kind) {
  TBorwserData data;
  if (mode == 1 && kind == 1) {
    data.kind = CDataBrowser::kDatabases;
    data.title = "Databases";
    data.names = FileNames(GetDatabases());
    data.names->push_back(CDataBrowser::kAddressBook);
  } else if (mode == 1 && kind == 2) {
    data.kind = CDataBrowser::kReturnAddress;
    data.title = "Return Address";
  } else if (mode == 1 && kind == 3) {
    data.kind = CDataBrowser::kPlaylists;
    data.title = "Playlists";
    CTunesXMLSupport library;
    if (std::unique_ptr<PlaylistList> playlists = library.GetPlaylists()) {
      data.names.emplace();
      for (const std::string& name : *playlists)
        data.names->push_back(name.substr(0, kMaxItemName));
    }
  } else if (mode == 0 && kind == 3) {
    data.kind = CDataBrowser::kMyLabels;
    data.title = "My Labels";
    data.names = FileNames(GetMyLabels());
  } else if (mode == 0) {
    if (!LabelsArray()) {
      SetLabelsArray(CreatelabelsDatFile(kind == kGroupByType ? kGroupByType : kGroupByCategory));
      AddCustom();
    }
    data.kind = CDataBrowser::kLabelFormats;
    data.title = "Label Formats";
    data.disclosure = true;
  }
  return data;
}
