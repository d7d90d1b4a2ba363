// The database document's life: making its view, naming and creating a new database, opening,
// copying under a new name and closing, and moving records between engine and editors.
#include "addressbook/CQWBaseDoc.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/CQWShowCR.h"
#include "addressbook/CQWUndoer.h"
#include "addressbook/DatabaseDialogs.h"
#include "database/ActiveBase.h"
#include "database/BaseFileSet.h"
#include "database/BaseFilesCheck.h"
#include "database/BaseProgress.h"
#include "database/RecoverDataBase.h"
#include "document/CPref.h"
#include "document/DatabaseHost.h"
#include "document/DocumentHost.h"
#include "foundation/Alerts.h"
#include "foundation/Dates.h"
#include "foundation/FileDialogs.h"
#include "foundation/FileUtils.h"
#include "foundation/TextCompare.h"
#include "framework/Control.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "platform/AppleDouble.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "tools/CTools.h"

namespace fs = std::filesystem;

namespace {

// The order matters: the first counter is the one BeginSetData refreshes and the only one
// RefreshShowRecord passes its redraw flag to.
constexpr PaneIDT kDocCounterIDs[3] = {4851, 4853, 4852};

std::string DocIndString(short list, short index) {
  Str255 text;
  GetIndString(text, list, index);
  return PToStd(text);
}

// The error alert of the engine's open steps, in its one text.
void DocOpenAlert(const char* text) {
  Str255 message;
  StdToP(text, message);
  DoAlrtMessage(CQWBaseDoc::kURLAlert, message, nullptr, nullptr, nullptr);
}

// Sets the invisible Finder flag of a file, which the lists of databases leave out.
bool HideFile(const FSSpec& spec) {
  FInfo info;
  // The existing info is read first, so that setting one flag keeps the file's type, creator and
  // other flags.
  if (FSpGetFInfo(&spec, &info) != noErr) return false;
  info.fdFlags |= kIsInvisible;
  return FSpSetFInfo(&spec, &info) == noErr;
}

// The length of a database's memo file; -1 when it has none.
SInt32 MemoLength(const FSSpec& records) {
  std::error_code ec;
  const auto length = fs::file_size(FSSpecToPath(BaseFileSet(records).Memo()), ec);
  // A length beyond SInt32 is reported as 2147483647, because a wrapped negative value could be
  // taken for a missing memo file.
  return ec ? -1 : SInt32(std::min<std::uintmax_t>(length, INT32_MAX));
}

// The mirror's window is named after what the user picked, not after its hidden files.
const UInt8* AddressBookTitle() {
  // Static, because the caller gets a pointer into this buffer after the function has returned.
  static Str255 title;
  StdToP("Address Book", title);
  return title;
}

}  // namespace

// ---- Making and closing ----

CQWBaseDoc::CQWBaseDoc(DocumentHost& host)
    : Commander(host.GetApplicationCommander()),
      itsHost(host),
      itsDatabaseHost(dynamic_cast<DatabaseHost*>(&host)) {
  itsBase = std::make_unique<CQWBase>(this);
  InitBasePref();
  if (itsDatabaseHost) itsDatabaseHost->SetDatabaseDocument(this);
  // The document goes into the command chain above the main window's commander and below the
  // application; the destructor takes it out again.
  if (Commander* main = itsHost.GetMainWindowCommander()) main->SetSuperCommander(this);
  EmptyFastFind();
}

// The view comes first because opening fills its list, editors and counters. When either step
// fails, the unique_ptr destroys the document while itsNotOpened is still true, so the destructor
// writes neither preferences nor a configuration block.
std::unique_ptr<CQWBaseDoc> CQWBaseDoc::Make(DocumentHost& host, const FSSpec* spec, bool askName) {
  std::unique_ptr<CQWBaseDoc> doc(new CQWBaseDoc(host));
  if (!doc->CreateWindow()) return nullptr;
  if (!(spec ? doc->OpenFile(*spec) : doc->NameNewDoc(askName))) return nullptr;
  return doc;
}

CQWBaseDoc::~CQWBaseDoc() {
  // Runs before anything is torn down, since GetGlobalBounds and GetRecordListScroll answer from
  // the view and the list.
  if (itsView && !itsNotOpened) CPref::WriteQWPref(this);
  TBasePrefix& p = itsCfg.prefix;
  if (!itsNotOpened && itsBase->IsOpen()) {
    UpdateRecord(0);
    // The records reach the file before the counts that describe them. When a write failed
    // the file may not hold what the counts say: the block stays as it was, and the next
    // opening compares it with the file.
    const bool written =
        itsBase->Save_cache() == noErr && itsBase->EndAppends() == noErr && !itsBase->WriteFailed();
    // With 0 the engine's counts go into the block, with 1, as after loading, the block's counts
    // go to the engine. The work row is stored beside them so that OpenFile can return to it.
    itsBase->BasePrefix(0, p);
    p.currentRecord = itsBase->WorkNumber();
    // The rebuild word reaches the file too, so the next opening makes the index afresh.
    if (p.damaged != 0 || p.indexRebuild != 0 || itsBase->NeedsIndexRebuild()) p.indexNotKept = 1;
    if (written && itsBase->IsWritable()) SaveBaseCfg(itsBase->GetRefNum(), itsCfg);
    itsBase->Close(p.indexNotKept != 0, false);
  } else if (itsBase->IsOpen()) {
    // A database that was refused at opening keeps its files as they were.
    itsBase->CloseUntouched();
  }
  // The document leaves the list of open databases before its engine and view are destroyed, so
  // nobody finds it there half gone.
  UActiveBase::DeleteBaseDoc(this);
  if (UActiveBase::sActiveBase == this) UActiveBase::SetActiveBaseDoc(nullptr);
  itsBase.reset();
  delete itsView;
  itsView = nullptr;
  if (itsDatabaseHost) itsDatabaseHost->SetDatabaseDocument(nullptr);
  // The link is set back to the application only if it still points here; one that has since been
  // given to another commander is left alone.
  if (Commander* main = itsHost.GetMainWindowCommander())
    if (main->GetSuperCommander() == this) main->SetSuperCommander(itsHost.GetApplicationCommander());
}

// Builds the view from its layout resource and connects it to the document. A missing main view,
// layout or record list is a failure; a missing counter, field editor or category box only leaves
// a null in its array, so code that walks those arrays must test each entry.
bool CQWBaseDoc::CreateWindow() {
  View* main = itsHost.GetMainView();
  Handle layout = GetResource(kLayoutResType, kViewLayout);
  if (!main || !layout) return false;
  std::string error;
  Pane* root = BuildLayoutFromBytes(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(*layout), GetHandleSize(layout)),
      itsHost.GetMainWindowCommander(), &error);
  itsView = dynamic_cast<CQWBaseWnd*>(root);
  // A root of another class is deleted here, because itsView stays null and the destructor would
  // not reach it.
  if (!itsView) {
    delete root;
    return false;
  }
  itsView->PutInside(main);
  LinkListenerToControls(this, itsView, kControlList);
  itsView->SetDocument(this);
  Rect frame;
  main->CalcLocalFrameRect(frame);
  itsView->DoSetBounds(frame);

  itsList = itsView->FindPane<CQWBrowser>(kListID);
  if (!itsList) return false;
  itsList->SetDocument(this);
  itsList->SetBase(itsBase.get());
  itsList->AddListener(this);
  itsList->DeleteAllRecord();
  for (size_t i = 0; i < itsCounters.size(); ++i) {
    itsCounters[i] = itsView->FindPane<CQWShowCR>(kDocCounterIDs[i]);
    if (itsCounters[i]) itsCounters[i]->SetDocument(this);
  }
  const SInt32 count = getCountBaseFields(kViewEntry);
  for (SInt32 place = 1; place <= count; ++place) {
    const SInt32 id = order2FieldID(place, kViewEntry);
    const TBaseFieldAttr* attr = getBaseFieldAttr(id);
    auto* editor =
        attr && attr->editID ? itsView->FindPane<CQWEditText>(PaneIDT(attr->editID)) : nullptr;
    if (!editor) continue;
    // The arrays are indexed by field id less one, not by place in the view: if place 1 holds
    // field 3, its editor goes into itsEditors[2].
    itsEditors[size_t(id - 1)] = editor;
    editor->SetDocument(this);
    editor->SetMaxChars(SInt16(attr->maxLen));
    editor->AddListener(this);
    // An editor whose orderV4 is not positive still shows and stores its field, but Get1EditTarget
    // can never choose it.
    if (attr->orderV4 > 0) itsFieldTargets[size_t(id - 1)] = editor;
  }
  for (int i = 0; i < kCategoryCount; ++i)
    itsCategoryBoxes[size_t(i)] = itsView->FindPane<Control>(PaneIDT(kFirstCategoryBox + i));
  AttachMemoPanes();
  auto* undoer = new CQWUndoer;
  undoer->SetDocument(this);
  itsView->AddAttachment(undoer);
  return true;
}

void CQWBaseDoc::SetTitle(ConstStr255Param name) {
  if (itsView) itsView->SetDescriptor(name);
}

void CQWBaseDoc::GetDescriptor(Str255 outName) const {
  if (itsView)
    itsView->GetDescriptor(outName);
  else
    outName[0] = 0;
}

void CQWBaseDoc::Show() {
  if (!itsView) return;
  itsView->Show();
  itsView->Activate();
  CTools::ShowHideTool(CQWBaseWnd::kDatabasePalette, true);
  CTools::EnableDIsable(CQWBaseWnd::kShowDisabledA, 0);
  CTools::EnableDIsable(CQWBaseWnd::kShowDisabledB, 0);
  CTools::EnableDIsable(CQWBaseWnd::kShowEnabled, 1);
}

void CQWBaseDoc::Hide() {
  if (!itsView) return;
  itsView->Hide();
  CTools::ShowHideTool(CQWBaseWnd::kDatabasePalette, false);
}

// ---- A new database ----

std::string CQWBaseDoc::ProposedName(const std::vector<std::string>& existing) {
  auto taken = [&](const std::string& name) {
    return std::any_of(existing.begin(), existing.end(), [&](const std::string& e) {
      Str255 a, b;
      StdToP(e, a);
      StdToP(name, b);
      return EqualString(a, b, true, false);
    });
  };
  std::string name = DocIndString(kNameList, 1);
  // Item 1 is proposed as it stands; once taken, item 2 is tried with 1, 2, 3 and so on. If item 1
  // reads "A" and item 2 "B", then existing "A" and "B1" give "B2".
  for (int n = 1; taken(name); ++n) name = DocIndString(kNameList, 2) + std::to_string(n);
  return name;
}

bool CQWBaseDoc::IsValidNewName(ConstStr255Param name) {
  return name[0] > 0 && std::memchr(name + 1, ':', name[0]) == nullptr;
}

// Makes the database files, writes the configuration block and shows one new record. Without
// askName the mirror's fixed name is used; with askName but no dialogs available, the proposed
// name is taken without a question. Every failure after the files exist closes and deletes them.
bool CQWBaseDoc::NameNewDoc(bool askName) {
  const std::vector<FSSpec> databases =
      itsDatabaseHost ? itsDatabaseHost->GetDatabases() : std::vector<FSSpec>{};
  std::vector<std::string> names;
  for (const FSSpec& spec : databases) names.push_back(BaseFileSet::Stem(PToStd(spec.name)));
  Str255 name;
  StdToP(askName ? ProposedName(names) : std::string(kAddressBookMirror), name);
  DatabaseDialogs* dialogs = askName ? GetDatabaseDialogs() : nullptr;
  if (dialogs) {
    if (!dialogs->AskNewDatabaseName(name)) return false;
    // The typed name is cut before the extension goes on, so the extension is never lost.
    name[0] = UInt8(std::min<size_t>(name[0], kNameChars));
    if (!IsValidNewName(name)) {
      Str255 text;
      StdToP("A database name may not be empty or contain \":\".", text);
      AlrtWarn(text);
      return false;
    }
  }
  std::string fileName = PToStd(name) + BaseFileSet::kRecordsEnding;

  fs::path folder;
  FSSpec folderSpec;
  // The new file goes beside the first database listed, else into the host's folder, else into
  // "Databases" in the application folder. Only that last folder is created here.
  if (!databases.empty()) {
    folder = FSSpecToPath(databases.front()).parent_path();
  } else if (itsDatabaseHost && itsDatabaseHost->GetDatabasesFolder(&folderSpec)) {
    folder = FSSpecToPath(folderSpec);
  } else {
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    if (FindApplicationFolder(&vRefNum, &dirID) != noErr || PathForFolderID(dirID, &folder) != noErr)
      return false;
    folder /= "Databases";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return false;
  }
  FSSpec spec;
  OSErr err = FSMakeFSSpecFromPath(folder / MacRomanToUtf8(fileName), &spec);
  // fnfErr is the expected answer for a new name: the spec is filled in although no file exists
  // yet.
  if (err != noErr && err != fnfErr) return false;
  // The mirror is made afresh each time (an open one stays, and is refused below).
  if (!askName) BaseFileSet(spec).Delete();
  if (IsFileOpened(&spec, true) != noErr) return false;
  if (itsBase->New(spec) != noErr) return false;
  // A mirror that cannot be made invisible would turn up in the lists of databases, so it is
  // removed again.
  if (!askName && !HideFile(spec)) {
    itsBase->Close(true, false);
    BaseFileSet(spec).Delete();
    return false;
  }

  DefaultBaseCfg(itsCfg, false);
  // Each user field name becomes a Pascal string of ten dots: length byte 10, the dots, and zeros
  // in the rest of the slot.
  for (int k = 0; k < kUserFieldCount; ++k) {
    itsCfg.names[size_t(k)].fill(0);
    const char* dots = "..........";
    itsCfg.names[size_t(k)][0] = UInt8(std::strlen(dots));
    std::memcpy(&itsCfg.names[size_t(k)][1], dots, std::strlen(dots));
  }
  DefaultFFindCfg();
  // The preferences go on last, over the defaults and the dotted names set above.
  Pref2BaseCfg(itsCfg);
  const SInt32 first = SaveBaseCfg(itsBase->GetRefNum(), itsCfg);
  // The block must be in the file before any record, because SaveBaseCfg's result is also the
  // position where the records begin. On -1, or a block that fails its own test, the unfinished
  // files are deleted.
  if (first == -1 || TestBaseCfg(itsCfg, true) != 0) {
    itsBase->Close(true, false);
    BaseFileSet(spec).Delete();
    return false;
  }
  itsBase->SetFirstPosition(first);
  itsBase->SetSortField(itsCfg.sort);
  itsBase->SetDateFormat(itsCfg.dateFormat);
  itsCfg.prefix.damaged = 0;
  // From here on the destructor treats the database as opened and stores its edits and block, so
  // this must stay after the last step that can fail.
  itsNotOpened = false;
  itsChanged = false;
  itsSpec = spec;
  SetTitle(askName ? spec.name : AddressBookTitle());
  UActiveBase::AddBaseDoc(this);
  UActiveBase::SetActiveBaseDoc(this);
  BaseCfg2Wnd(true, true);
  NewRecord();
  Show();
  // The name dialog gave the keys back to the application: the new record takes them.
  ActivateEdit(false);
  return true;
}

// ---- Opening ----

bool CQWBaseDoc::OpenFile(const FSSpec& spec) {
  if (IsFileOpened(&spec, true) != noErr || IsDriveLocked(spec.vRefNum, true) != noErr)
    return false;
  // What is not a records file is refused untouched: no default block is written over it.
  if (!TestBase(spec)) {
    DoMsg(kMessageList, 2);
    return false;
  }
  // This check only reads. A repair the person agrees to is carried out further down, after the
  // file is open for writing and its block has passed TestBaseCfg.
  const FilesCheck check = CheckFiles(spec);
  if (check == FilesCheck::refused) return false;
  if (itsBase->Open(spec, fsRdWrPerm, 0) != noErr) {
    DocOpenAlert("Erorr open database.");
    return false;
  }
  DefaultBaseCfg(itsCfg, false);
  DefaultFFindCfg();
  const SInt32 loaded = LoadBaseCfg(itsBase->GetRefNum(), itsCfg);
  if (loaded != -1) itsBase->BasePrefix(1, itsCfg.prefix);
  bool created = false;
  // An index marked as not kept is made afresh without trying the old one; otherwise the old one
  // is opened, and replaced only if that fails. A new index sets created, which makes
  // DoRefreshBrowser below run the engine's Setup instead of listing what the index already holds.
  if (itsCfg.prefix.indexNotKept != 0) {
    created = itsBase->CreateIndex(spec) == 0;
  } else if (itsBase->OpenIndex(spec) != 0) {
    created = itsBase->CreateIndex(spec) == 0;
  }
  if (!itsBase->GetIndex().IsOpen()) {
    DocOpenAlert("Erorr create/open database index file.");
    return false;
  }
  if (loaded == -1) return false;
  itsBase->SetFirstPosition(kBaseCfgAreaSize);
  // A usable block is followed by the repair agreed to in CheckFiles, if any. Result 3 swaps the
  // stored settings for defaults, 2 salvages the records, and anything else refuses the file.
  // Whichever path changes the records or the settings sets created, so the list is set up anew.
  switch (TestBaseCfg(itsCfg, true)) {
    case 0:
      if (check == FilesCheck::repair) {
        if (!Salvage(spec)) return false;
        created = true;
      }
      break;
    case 3:
      DefaultBaseCfg(itsCfg, false);
      DefaultFFindCfg();
      created = true;
      break;
    case 2:
      if (!Salvage(spec)) return false;
      created = true;
      break;
    default: return false;
  }
  FinishOpening(spec);
  itsBase->SetSortField(itsCfg.sort);
  // The setting applies to this one refresh and is switched off right after it, so later refreshes
  // run without it.
  itsBase->SetEmptyToDeleted(true);
  DoRefreshBrowser(created ? 1 : 0);
  itsBase->SetEmptyToDeleted(false);
  ActivateEdit(false);
  // DoRefreshBrowser ends on row 0, so the row stored at the last closing can only be shown after
  // it.
  GoOn(itsCfg.prefix.currentRecord, false, true);
  ChangeStatusTool(1);
  return true;
}

CQWBaseDoc::FilesCheck CQWBaseDoc::CheckFiles(const FSSpec& spec) {
  SInt16 ref = 0;
  // What cannot be read here is reported by the opening that follows.
  if (FSpOpenDF(&spec, fsRdPerm, &ref) != noErr) return FilesCheck::sound;
  TBaseData cfg;
  DefaultBaseCfg(cfg, false);
  bool measured = false, room = true;
  BaseFilesCheck files;
  SInt64 need = 0;
  // Only a block that reads as usable is compared with the file. For any other, measured stays
  // false and the answer is sound, which leaves the decision to TestBaseCfg in OpenFile.
  if (::LoadBaseCfg(ref, cfg, false) != -1 && CheckBaseCfg(cfg) == BaseCfgCheck::usable) {
    files = BaseFilesCheck::Measure(ref, kBaseCfgAreaSize, MemoLength(spec));
    measured = true;
    // Reading needs no room, but the sort index is written beside the records.
    need = CQWBase::IndexRoom(cfg.sort, files.images);
    VolumeInfo volume;
    // Free space that cannot be determined counts as enough; only a known shortage refuses the
    // file.
    room = GetForkVolumeInfo(ref, &volume) != noErr || volume.freeBytes >= UInt64(need);
  }
  FSClose(ref);
  Str255 name, detail;
  std::memcpy(name, spec.name, size_t(spec.name[0]) + 1);
  if (!room) {
    // Rounds up to whole kilobytes: 2500 bytes give (2500 + 1023) / 1024 = 3 KB, where plain
    // division would say 2.
    StdToP(std::to_string((need + 1023) / 1024) + " KB", detail);
    DoAlrtMessage(kNoIndexRoomAlert, name, detail, nullptr, nullptr);
    return FilesCheck::refused;
  }
  if (!measured || files.Matches(cfg.prefix)) return FilesCheck::sound;
  StdToP(files.Describe(cfg.prefix), detail);
  // Only the alert's button 1 agrees to the repair; any other result leaves the file alone.
  return DoAlrtMessage(kDamagedFilesAlert, name, detail, nullptr, nullptr) == 1
             ? FilesCheck::repair
             : FilesCheck::refused;
}

bool CQWBaseDoc::Salvage(const FSSpec& spec) {
  if (RecoverDataBase(itsBase->GetRefNum(), spec, kBaseCfgAreaSize, MemoLength(spec)) != 0)
    return false;
  // DoRefreshBrowser hands the find and the category choice to Setup, so both are reset here and
  // the salvaged records are not listed through the old ones.
  itsCfg.find.operation = 0;
  itsCfg.viewCategories = CategorySelection{1};
  return true;
}

// Called only after every check in OpenFile has passed. Until itsNotOpened turns false here, a
// refusal ends in the destructor's CloseUntouched branch. The stored preferences are read before
// Show, so the window does not first appear without them.
void CQWBaseDoc::FinishOpening(const FSSpec& spec) {
  itsCfg.prefix.damaged = 0;
  itsNotOpened = false;
  itsChanged = false;
  itsSpec = spec;
  itsBase->SetDateFormat(itsCfg.dateFormat);
  SetTitle(spec.name);
  UActiveBase::AddBaseDoc(this);
  UActiveBase::SetActiveBaseDoc(this);
  CPref::ReadQWPref(this);
  BaseCfg2Wnd(true, true);
  Show();
}

// ---- Save As ----

bool CQWBaseDoc::AskSaveAs(FSSpec* outSpec) {
  Str255 prompt, name;
  GetIndString(prompt, kSaveAsPrompt, 2);
  GetDescriptor(name);
  StandardFileReply reply{};
  if (DoSaveAsDocument(nullptr, prompt, name, kBaseFileType, &reply) != noErr || !reply.sfGood)
    return false;
  // DoAESave replaces the extension and records the result in itsSpec, so that is what the caller
  // gets, not the file picked in the dialog.
  if (!DoAESave(reply.sfFile)) return false;
  *outSpec = itsSpec;
  if (itsDatabaseHost) itsDatabaseHost->UpdateDataBrowserDatabases(itsSpec.name);
  return true;
}

// Copies the data fork in blocks into a ReplaceFile. Commit is reached only when every byte has
// been written; any error returns before it.
bool CQWBaseDoc::CopyOpenFile(SInt16 from, const FSSpec& to, OSType type) {
  ReplaceFile target(to);
  if (target.Open() != noErr) return false;
  std::vector<UInt8> buffer(4096);
  SInt32 eof = 0;
  if (GetEOF(from, &eof) != noErr) return false;
  for (SInt32 at = 0; at < eof;) {
    // The last block is cut to what remains: a file of 10000 bytes is copied as 4096, 4096 and
    // 1808.
    SInt32 n = std::min<SInt32>(SInt32(buffer.size()), eof - at);
    // A read of no bytes is treated as a failure, because the position would not advance and the
    // loop would never end.
    if (FSReadAt(from, at, &n, buffer.data()) != noErr || n <= 0) return false;
    SInt32 written = n;
    if (FSWriteAt(target.refNum(), at, &written, buffer.data()) != noErr || written != n)
      return false;
    at += n;
  }
  return target.Commit(kBaseCreator, type) == noErr;
}

bool CQWBaseDoc::DoAESave(const FSSpec& target) {
  if (IsFileOpened(&target, true) != noErr || IsDriveLocked(target.vRefNum, true) != noErr)
    return false;
  const BaseFileSet copy = BaseFileSet::Named(target, PToStd(target.name));
  const FSSpec records = copy.Records(), memo = copy.Memo();
  bool copied = false;
  {
    // The inner block destroys the busy object before the alert for a failed copy can appear.
    CQWBaseWorking busy(4, true);
    GotoRecord(-2);
    // Records waiting in the engine's cache or its batched appends reach the file first.
    OSErr err = itsBase->Save_cache();
    if (err == noErr) err = itsBase->EndAppends();
    // The copy's block counts what the copy holds.
    itsBase->BasePrefix(0, itsCfg.prefix);
    itsCfg.prefix.currentRecord = itsBase->WorkNumber();
    // The block is written into the old file first, because the copy is made from that file byte
    // by byte and must carry the current counts and settings.
    if (err == noErr && SaveBaseCfg(itsBase->GetRefNum(), itsCfg) == -1) err = ioErr;
    if (err == noErr) {
      SInt16 memoRef = 0;
      const FSSpec oldMemo = BaseFileSet(itsSpec).Memo();
      // The memo file is opened only after the records are copied, so a true result also means
      // that memoRef is open and has to be closed.
      copied = CopyOpenFile(itsBase->GetRefNum(), records, kBaseFileType) &&
               FSpOpenDF(&oldMemo, fsRdPerm, &memoRef) == noErr;
      if (copied) {
        copied = CopyOpenFile(memoRef, memo, FourCC("MVmm"));
        FSClose(memoRef);
      }
    }
  }
  if (!copied) {
    DoError(kMessageList, 7, ioErr);
    return false;
  }
  // The old files are closed only now, when both copies are complete; up to here a failure leaves
  // the document working on them.
  itsBase->Close(true, false);
  if (itsBase->Open(records, fsRdWrPerm, 2) != noErr) {
    DocOpenAlert("Erorr open database.");
    return false;
  }
  itsBase->BasePrefix(1, itsCfg.prefix);
  itsBase->SetFirstPosition(kBaseCfgAreaSize);
  itsBase->SetSortField(itsCfg.sort);
  itsSpec = records;
  // Only records and memo were copied, not the sort index, so the list is set up again from the
  // copy.
  DoRefreshBrowser(1);
  SetTitle(records.name);
  UActiveBase::SetActiveBaseDoc(this);
  return true;
}

bool CQWBaseDoc::TestBase(const FSSpec& spec) {
  SInt16 ref = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &ref) != noErr) return false;
  std::vector<UInt8> bytes(static_cast<size_t>(kBaseCfgTestSize));
  SInt32 n = kBaseCfgTestSize;
  // A read that reports an error still counts if all the bytes asked for arrived.
  const bool read = FSReadAt(ref, 0, &n, bytes.data()) == noErr || n == kBaseCfgTestSize;
  FSClose(ref);
  return read && IsBaseCfgBlock(bytes.data(), size_t(n));
}

// ---- Showing and taking records ----

void CQWBaseDoc::EnableURLButton(PaneIDT id, bool enable) {
  Pane* button = itsView ? itsView->FindPaneByID(id) : nullptr;
  if (!button) return;
  if (enable)
    button->Enable();
  else
    button->Disable();
  button->Refresh();
}

void CQWBaseDoc::SetData() {
  itsChanged = false;
  // Typing into the record shown before can no longer be undone.
  if (itsView) itsView->PostAction(nullptr);
  CQWRecord& record = itsBase->Current();
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    CQWEditText* editor = itsEditors[size_t(id - 1)];
    if (!editor) continue;
    Str255 text;
    record.GetField(id, text);
    // The date is stored packed and shown in the database's format. When it does not convert, the
    // stored text is shown unchanged; GetData makes the reverse conversion under the same rule.
    if (id == kFieldDate) {
      Str255 shown;
      if (PDateToStringDate(text, shown, SInt8(itsCfg.dateFormat))) std::memcpy(text, shown, 256);
    }
    editor->ForceSetDescriptor(text, nullptr);
    if (id == kFieldWWW) EnableURLButton(kWebButton, text[0] != 0);
    if (id == kFieldEMail) EnableURLButton(kMailButton, text[0] != 0);
  }
  const SInt32 bits = record.GetProp();
  // Bit 0 belongs to the first box: a value of 5, binary 101, ticks the first and third boxes and
  // clears the others.
  for (int i = 0; i < kCategoryCount; ++i)
    if (Control* box = itsCategoryBoxes[size_t(i)]) box->SetValue((bits >> i) & 1);
  ShowMemos();
}

// Clears what the panes show; DoRefreshBrowser falls back on it when GoOn finds no row 0 to
// display.
void CQWBaseDoc::SetEmptyData() {
  itsChanged = false;
  if (itsView) itsView->PostAction(nullptr);
  Str255 empty = {0};
  for (CQWEditText* editor : itsEditors)
    if (editor) editor->ForceSetDescriptor(empty, nullptr);
  EnableURLButton(kWebButton, false);
  EnableURLButton(kMailButton, false);
  for (Control* box : itsCategoryBoxes)
    if (box) box->SetValue(0);
  EmptyMemos();
  ActivateEdit(false);
}

void CQWBaseDoc::BeginSetData(bool) {
  SetData();
  if (itsCounters[0]) itsCounters[0]->Refresh();
}

void CQWBaseDoc::GetData() {
  // Without a change the record is not touched at all, so whatever alters an editor or a box must
  // set itsChanged, or the edit is lost here.
  if (!itsChanged) return;
  CQWRecord& record = itsBase->Current();
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    CQWEditText* editor = itsEditors[size_t(id - 1)];
    // A field without an editor keeps the value already in the record.
    if (!editor) continue;
    Str255 text;
    editor->GetDescriptor(text);
    if (id == kFieldDate && text[0] != 0) {
      Str255 packed;
      if (StringDateToPDate(text, packed, SInt8(itsCfg.dateFormat))) std::memcpy(text, packed, 256);
    }
    record.SetField(id, text);
  }
  // The word is built from zero, the reverse of SetData: the first and third boxes ticked give 1 +
  // 4 = 5. A category without a box therefore ends up cleared.
  SInt32 bits = 0;
  for (int i = 0; i < kCategoryCount; ++i)
    if (Control* box = itsCategoryBoxes[size_t(i)]; box && box->GetValue() != 0) bits |= SInt32(1) << i;
  record.SetProp(bits);
  TakeMemos();
}

void CQWBaseDoc::SetDefaultFields() {
  CQWRecord& record = itsBase->Current();
  record.Erase();
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
    if (itsEditors[size_t(id - 1)]) record.SetField(id, itsCfg.defaultValues[size_t(id - 1)].data());
  EmptyMemos();
  // Cleared last, after the fields are filled, so that a record holding only defaults does not
  // count as changed or grown.
  record.SetFlags(UInt8(record.GetFlags() & ~(kRecordGrown | kRecordChanged)));
}

void CQWBaseDoc::Base2Browser(bool scroll, bool current) {
  SInt32 row = current ? itsBase->CurrentNumber() : itsBase->WorkNumber();
  // When the engine gives no row number, the row is worked out from the current file position, or
  // is 0 when there is no position either.
  if (row == -1) row = itsBase->CurrentPosition() == -1 ? 0 : itsBase->Pos2Num(false);
  if (!itsList) return;
  if (scroll) itsList->ScrollToRecord(row, false);
  itsList->SelectRecord(row);
}

void CQWBaseDoc::RefreshShowRecord(bool force, bool redraw) {
  for (size_t i = 0; i < itsCounters.size(); ++i) {
    if (!itsCounters[i]) continue;
    if (force)
      itsCounters[i]->ForceDraw(i == 0 && redraw);
    else
      itsCounters[i]->Refresh();
  }
}

void CQWBaseDoc::RefreshList() {
  if (itsList) itsList->Refresh();
  RefreshShowRecord(false, false);
}

// Kind 0 only fills the list again from the engine's present order. Any other kind runs Setup with
// the current categories and find, and kind 1 first stores the edited record, so that it is sorted
// and filtered by its new contents.
void CQWBaseDoc::DoRefreshBrowser(short kind) {
  if (itsList) {
    itsList->SelectRecord(0);
    itsList->ScrollToRecord(0, false);
  }
  if (kind != 0) {
    if (kind == 1 && itsBase->GetNumRecords() > 0) UpdateRecord(0);
    itsBase->Setup(itsCfg.viewCategories, itsCfg.find);
  }
  // An undo step does not survive a refresh, whatever its kind.
  NotifyUndo(nullptr);
  if (itsList) {
    itsList->DeleteAllRecord();
    itsList->AddRecord(itsBase->GetNumRecords());
  }
  if (!GoOn(0, false, true)) SetEmptyData();
  RefreshShowRecord(true, true);
  if (itsList) itsList->Refresh();
  ChangeStatusTool(0);
}

Commander* CQWBaseDoc::Get1EditTarget(bool keep) {
  if (keep) {
    Commander* target = Commander::GetTarget();
    // With keep, the present target stays if it is one of the fields with a positive fill order;
    // otherwise the search below picks one.
    for (size_t i = 0; i < itsFieldTargets.size(); ++i)
      if (target && itsFieldTargets[i] == target && itsCfg.fillOrder[i] > 0) return target;
  }
  Commander* best = nullptr;
  SInt32 bestOrder = 0;
  for (size_t i = 0; i < itsFieldTargets.size(); ++i) {
    const SInt32 order = itsCfg.fillOrder[i];
    // The lowest positive order wins, and the earlier field wins a tie: orders 0, 3, 2, 2 choose
    // the third field.
    if (itsFieldTargets[i] && order > 0 && (!best || order < bestOrder)) {
      best = itsFieldTargets[i];
      bestOrder = order;
    }
  }
  return best;
}

void CQWBaseDoc::ActivateEdit(bool keep) {
  // Does nothing while the view is hidden, so callers that want the keys in a field must call it
  // after Show.
  if (!itsView || !itsView->IsVisible()) return;
  if (Commander* target = Get1EditTarget(keep)) Commander::SwitchTarget(target);
}

// ---- Find modes ----

SInt32 CQWBaseDoc::MakeFindAllMode(SInt32 word, SInt32 mode) {
  // The units digit is the oldest mode. A mode already present is taken out, the newer ones move
  // down, and it goes into the first free digit: 21 with mode 3 gives 321, and 321 with mode 1
  // gives 132. If three other modes fill the word, it comes back unchanged.
  SInt32 d[3] = {word % 10, word / 10 % 10, word / 100 % 10};
  if (d[2] == mode) return word;
  if (d[0] == mode) {
    d[0] = d[1];
    d[1] = d[2];
    d[2] = 0;
  } else if (d[1] == mode) {
    d[1] = d[2];
    d[2] = 0;
  }
  for (SInt32& digit : d)
    if (digit == 0) {
      digit = mode;
      break;
    }
  return d[0] + 10 * d[1] + 100 * d[2];
}

// With mode 0 the loop runs to the highest digit and returns it as the latest mode: 132 gives 1.
// With another mode it returns that mode if present, else 0: 132 gives 3 for mode 3 and 0 for mode
// 4.
SInt32 CQWBaseDoc::TestFindAllMode(SInt32 word, SInt32 mode) {
  SInt32 last = 0;
  for (int i = 0; i < 3 && word != 0; ++i, word /= 10) {
    last = word % 10;
    if (mode != 0 && last == mode) return mode;
  }
  return mode == 0 ? last : 0;
}

// ---- What the panes and the preferences ask ----

SInt32 CQWBaseDoc::GetFFindFieldsOrder(SInt32 n) {
  // Looks up the field that holds place n and returns its id, which is the index plus one: with
  // places 0, 2, 1, asking for 1 gives field 3. No match gives 0.
  for (size_t i = 0; i < itsFFindOrder.size(); ++i)
    if (itsFFindOrder[i] == n) return SInt32(i + 1);
  return 0;
}

const Str31* CQWBaseDoc::GetUserFieldNames() {
  // The names are copied into a member array that the next call fills again, so a caller that
  // needs them longer must copy them.
  for (int i = 0; i < kUserFieldCount; ++i) std::memcpy(itsUserNames[i], itsCfg.names[size_t(i)].data(), 32);
  return itsUserNames;
}

void CQWBaseDoc::GetEntryText(SInt32 fieldID, Str255 outText) {
  // Set first, so that an id outside the field range yields an empty string.
  outText[0] = 0;
  if (fieldID < 1 || fieldID > kBaseFieldCount) return;
  const PSlot<64>& typed = itsFastFind.prefix[size_t(fieldID - 1)];
  std::memcpy(outText, typed.data(), size_t(typed[0]) + 1);
}

std::string CQWBaseDoc::GetTitle() {
  Str255 name;
  GetDescriptor(name);
  return PToStd(name);
}

Rect CQWBaseDoc::GetGlobalBounds() {
  Window* window = itsView ? itsView->GetWindow() : nullptr;
  return window ? window->GetGlobalBounds() : Rect{};
}

Point CQWBaseDoc::GetRecordListScroll() {
  if (!itsList) return Point{};
  // The stored place has 16 bits: a list scrolled further keeps the furthest it can say.
  const SPoint32 at = itsList->GetScrollPosition();
  // A Point takes the vertical part first. A list at 40000 is reported as 32767.
  return Point{SInt16(std::clamp<SInt32>(at.v, 0, 32767)),
               SInt16(std::clamp<SInt32>(at.h, 0, 32767))};
}

void CQWBaseDoc::ScrollRecordListTo(Point position) {
  // ScrollImageTo takes the horizontal part first, the opposite of the order inside a Point.
  if (itsList) itsList->ScrollImageTo(position.h, position.v, false);
}
