// The open address database as a document: it owns the engine and its three files, builds the
// database view inside the main window's view 'Vie1', moves the current record between the
// engine and the field editors, keeps the configuration block (written back on closing and
// before a copy), answers the database commands and the view's pane messages, and keeps one
// level of undo of record operations. The records are edited in place: every stored record
// reaches the file at once, so there is no Save, and Save As continues on a copy.
#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "addressbook/AppBaseDocument.h"
#include "addressbook/CQWMemoPanes.h"
#include "addressbook/QWBaseWindowDocument.h"
#include "database/BaseConfig.h"
#include "database/QWBase.h"
#include "document/PrefsDatabaseWindow.h"
#include "framework/Broadcaster.h"
#include "framework/Commander.h"
#include "platform/Files.h"

class CFindAll;
class CQWBaseWnd;
class CQWBrowser;
class CQWEditText;
class CQWShowCR;
class CSrchFlds;
class Control;
class DatabaseHost;
class DocumentHost;

// The one undoable record operation.
struct TUndo {
  OSType kind = 0;       // 'UnAr', 'UnAs', 'UnDp', 'UnCf', 'UnDr'; 0 none
  SInt16 textIndex = 0;  // item of STR# 952 naming it in the Undo item
  SInt16 state = 0;      // 0 can be undone, 1 undone and can be redone
  SInt32 recordA = -1;   // file position of the record concerned
  SInt32 recordB = -1;   // 'UnAs': the record made from the edits
  std::vector<UInt8> savedImage;  // 'UnCf': the record as it was
};

class CQWBaseDoc : public Commander, public Listener, public QWBaseWindowDocument,
                   public PrefsDatabaseWindow, public AppBaseDocument {
 public:
  static constexpr OSType kUndoAdd = FourCC("UnAr"), kUndoAddStored = FourCC("UnAs"),
                          kUndoDuplicate = FourCC("UnDp"), kUndoClear = FourCC("UnCf"),
                          kUndoDelete = FourCC("UnDr");
  static constexpr short kMessageList = 900, kUndoTexts = 952, kProgressTexts = 950;
  static constexpr short kNameList = 300, kSaveAsPrompt = 200;
  static constexpr short kURLAlert = 128, kDeleteAlert = 1032;
  static constexpr short kDamagedFilesAlert = 1040, kNoIndexRoomAlert = 1041;
  static constexpr ResIDT kViewLayout = 7002, kControlList = 333;
  static constexpr SInt16 kListFieldMenu = 234;
  static constexpr SInt32 kDatabaseBar = 1, kTextBar = 2;  // the palettes' ids
  static constexpr PaneIDT kListID = 2860, kWebButton = 2870, kMailButton = 2871,
                           kFirstCategoryBox = 2830;
  // A typed name keeps this many characters, so that ".dbl" still fits 27.
  static constexpr size_t kNameChars = 23;

  // The name of the database that mirrors the desktop's address book.
  static constexpr const char* kAddressBookMirror = "MacOS_X_Address_Book";

  // Opens the database at `spec`, or makes a new one when `spec` is null, in the host's main
  // window; null (after its alerts) when that fails or the user cancels the name. A host that
  // is also a DatabaseHost lists the databases and keeps the database document. Without
  // `askName` the new database is the address book's mirror: hidden, replacing the last one.
  static std::unique_ptr<CQWBaseDoc> Make(DocumentHost& host, const FSSpec* spec,
                                          bool askName = true);
  // Stores the edits, the view state and the configuration block, then closes the files.
  ~CQWBaseDoc() override;
  CQWBaseDoc(const CQWBaseDoc&) = delete;
  CQWBaseDoc& operator=(const CQWBaseDoc&) = delete;

  // ---- AppBaseDocument ----
  // The document keeps no unsaved state (every stored record is in the file): it always
  // closes, storing the edits on the way, and is deleted.
  bool AttemptClose() override;
  void Show() override;
  void Hide() override;
  Commander* GetCommander() override { return this; }
  FSSpec GetRecordsFile() override { return itsSpec; }
  SInt32 CountLiveRecords() override;
  // The text report through the report dialog, into a file the user names; the program goes on.
  void DoPrint() override;
  // Appends the desktop's address book's persons; 0 (also when a presort refuses it).
  short ImportAddressBook() override;
  // The record and the configuration block are stored first; the current record is shown
  // again after the files are reopened.
  bool RenameFiles(const std::string& newName, OSErr* renameErr) override;

  CQWBaseWnd* GetView() const { return itsView; }
  const FSSpec& GetSpec() const { return itsSpec; }
  void GetDescriptor(Str255 outName) const;

  // ---- Commands, messages, keys, palettes ----
  // A command the document obeys, and what it does with the command's parameter.
  struct CommandEntry {
    CommandT command;
    void (*obey)(CQWBaseDoc& doc, void* param);
  };
  // Every command the document obeys, besides the items of the list-field menu (234).
  static std::span<const CommandEntry> Commands();
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;
  void ChangeStatusTool(SInt16 force) override;

  // ---- Save As ----
  // Asks for the copy's name and continues on the copy; whether the user confirmed.
  bool AskSaveAs(FSSpec* outSpec);
  // Copies the records and memo files to `target` (its extension replaced by ".dbl" and
  // ".mbl") and continues on the copy; the old files stay in use when a copy fails.
  bool DoAESave(const FSSpec& target);
  // Whether the file is a records file: its first 6412 bytes hold a block whose type and
  // creator words read 'MVdb' and 'DU_2' (either byte order). The open dialog's filter.
  static bool TestBase(const FSSpec& spec);

  // ---- Record operations and undo ----
  bool IsEmpty_1_Record();
  void NewRecord();
  void AddRecord(bool duplicate);
  void UpdateRecord(SInt16 refresh) override;
  // Stores the edited record; the engine's result (0 nothing, 1, 2, 11, 12).
  short StoreRecord(bool refresh);
  void ChangeRecord();
  bool GoOn(SInt32 row, bool store, bool entryCheck);
  void SkipOn(SInt32 rows);
  void GotoRecord(SInt32 step);
  SInt32 DuplicateRecord();
  void ClearRecord();
  void DeleteRecord(bool confirm, bool undo);
  short DeleteAllDuplicateRecord();
  short DeleteAllRecords();
  // Takes the undo step (null: clears it).
  void NotifyUndo(const TUndo* undo);
  // Typing was posted for undo: it takes the place of the record step.
  void NotifyUndo() override { NotifyUndo(nullptr); }
  // The Undo item's text; whether Undo is enabled.
  bool CheckUndo(Str255 outText) const;
  void MakeUndo();
  const TUndo& GetUndo() const { return itsUndo; }

  // ---- Display ----
  void SetData();
  void SetEmptyData();
  void BeginSetData(bool flag = true);
  void GetData();
  void EndGetData() { GetData(); }
  void SetDefaultFields();
  void Base2Browser(bool scroll, bool current);
  void RefreshShowRecord(bool force, bool redraw);
  void DoRefreshBrowser(short kind);
  void ActivateEdit(bool keep);
  Commander* Get1EditTarget(bool keep);
  Commander* Get1EditTarget() override { return Get1EditTarget(false); }
  bool IsChanged() const { return itsChanged; }
  SInt32 GetEntryRow() override { return itsEntryRow; }

  // ---- The modeless find and search windows: one of each while open ----
  static inline CFindAll* itsFindDialog = nullptr;
  static inline CSrchFlds* itsSeachDialog = nullptr;

  // ---- Find modes: up to three decimal digits, the latest the highest ----
  static SInt32 MakeFindAllMode(SInt32 word, SInt32 mode);
  static SInt32 TestFindAllMode(SInt32 word, SInt32 mode);

  // ---- Configuration (block work is in database/BaseConfig.h) ----
  // Reads the block of an open records file, refusing (unchanged) a file too short for one;
  // -1 after database alert 8.
  static SInt32 LoadBaseCfg(SInt16 refNum, TBaseData& cfg);
  // Writes the block; 8000, or -1 (after the disk-full alert when the room lacks) on any error.
  static SInt32 SaveBaseCfg(SInt16 refNum, const TBaseData& cfg);
  // 0 usable, 1 refused, 2 damaged and to be repaired, 3 version 17 (use the defaults).
  static short TestBaseCfg(const TBaseData& cfg, bool messages);
  void DefaultFFindCfg();
  void BaseCfg2Wnd(bool menus, bool date);
  // The database preferences: the block at the start of the preferences file's data fork.
  static void InitBasePref();
  static short WriteBasePref();
  static void Pref2BaseCfg(TBaseData& cfg);
  static TBaseData& PrefBaseData() { return sPrefDBD; }
  static bool PrefBaseDataRead() { return sPrefDBDInit; }
  // Forgets the preferences read, so the next document reads them again.
  static void ForgetBasePref() { sPrefDBDInit = false; }

  // ---- Fast find, find, search and query ----
  SInt32 FastFind();
  void FastSetData();
  void FastSetData2();
  void EmptyFastFindData(short) { EmptyFastFind(); }
  void MenuFastFind();
  bool IsFFindFields(SInt32 fieldID) const;
  // kind 0 first, 1 next, 2 previous, 3 all; dialog 1 opens the find window. The row found
  // or -1 (0 for the window and for kind 3).
  SInt32 FindData(short kind, short dialog);
  // kind as FindData, and 4 the palette's field search.
  short SeachData(short kind, short dialog);
  short QueryData();
  SInt32 GetLastFastFind() const { return itsLastFastFind; }

  // ---- Categories, user fields, data-entry options ----
  short SelectCategoriesToView();
  // operation kCategorySet, kCategoryClear or kCategoryInvert, on the records listed.
  short SetCategories(short operation);
  short CreateUserCategories();
  short CreateUserFields();
  short DataEntryOptions();

  // ---- Import, export and report: 1 when refused, cancelled or failed ----
  short ImportDataBase();
  short ExportDataBase();
  // kind 1 a report, 2 a report after a bulk-mail presort.
  short ReportDataBase(short kind);

  // ---- Merging and splitting: 1 when refused or cancelled ----
  short MergeDataBase();
  short SplitDataBase();

  // ---- QWBaseWindowDocument ----
  void DamageBaseCfg(SInt16 refNum) override;
  SInt32 GetFFindFieldsOrder(SInt32 n) override;
  CQWBase* GetBase() override { return itsBase.get(); }
  SInt32 GetRowCount() override { return itsBase ? itsBase->GetNumRecords() : 0; }
  short SortBase(short kind, short mode) override;
  const Str31* GetUserFieldNames() override;
  TBaseData& GetBaseData() override { return itsCfg; }
  void GetEntryText(SInt32 fieldID, Str255 outText) override;
  void CloseFindDialog() override;

  // ---- PrefsDatabaseWindow ----
  std::string GetTitle() override;
  Rect GetGlobalBounds() override;
  Point GetRecordListScroll() override;
  void ScrollRecordListTo(Point position) override;

  // The address the web button (or, with `mail`, the mail button) opens for a field's text
  // (UTF-8): http and https only, a bare host as http; mailto only, the address
  // percent-encoded. Empty when the text is no such address.
  static std::string FieldURL(const std::string& text, bool mail);
  // Whether a name may name a new database: not empty, no ':'.
  static bool IsValidNewName(ConstStr255Param name);
  // The name proposed for a new database among these names (without extensions).
  static std::string ProposedName(const std::vector<std::string>& existing);

 private:
  explicit CQWBaseDoc(DocumentHost& host);
  bool CreateWindow();
  bool NameNewDoc(bool askName);
  bool OpenFile(const FSSpec& spec);
  // What opening may do with a records file, measured before anything is written: open it,
  // repair it first (the person agreed), or leave it (the person declined, or the disk lacks
  // the room for its index; the message said so).
  enum class FilesCheck { sound, repair, refused };
  FilesCheck CheckFiles(const FSSpec& spec);
  bool Salvage(const FSSpec& spec);
  void FinishOpening(const FSSpec& spec);
  void SetTitle(ConstStr255Param name);
  bool Presorted() const { return itsCfg.sort.mailSort != 0; }
  void EmptyFastFind();
  void SetEntryRowToWork();
  void ShowRow(SInt32 row, bool scroll);
  void ShowUndeleted();
  void RefreshList();
  void EnableURLButton(PaneIDT id, bool enable);
  void OpenFieldURL(SInt32 fieldID, bool mail);
  void EditorChanged(PaneIDT id);
  void RotateTarget(bool next, PaneIDT from);
  bool FastFindInvolved() const;
  void FastValue(SInt32 fieldID, Str255 value, bool overlay);
  void ShowFastValue(SInt32 fieldID, ConstStr255Param value, const RGBColor* color);
  // Every fast-find field of the data-entry view, completed, in `color` (null: the normal one).
  void ShowFastValues(const RGBColor* color);
  void AcceptCompletion(SInt32 fieldID);
  void ShowFound(SInt32 row, bool beep);
  bool MergeFrom(const FSSpec& spec);
  bool SplitInto(const FSSpec& spec, ConstStr255Param name);
  void SetListField(SInt32 item);
  static bool IsMenuCommand(CommandT command, SInt16 menuID);
  void SearchFromBar(void* param, bool inListField);
  void EnableRecordButton(CommandT command, bool enable);
  void MarkDeleted(SInt32 pos);
  bool CopyOpenFile(SInt16 from, const FSSpec& to, OSType type);
  // The record's picture (110) and note (111) panes: found and listened to, filled from the
  // current record, stored into it when changed, emptied.
  void AttachMemoPanes();
  void ShowMemos();
  void TakeMemos();
  void EmptyMemos();

  DocumentHost& itsHost;
  DatabaseHost* itsDatabaseHost;  // the same host, when it keeps a list of databases
  TBaseData itsCfg;
  TUndo itsUndo;
  TFastFindData itsFastFind;
  std::array<SInt32, kBaseFieldCount> itsFFindOrder{};
  SInt32 itsEntryRow = -1;
  bool itsMenuFastFind = false;
  SInt32 itsLastFastFind = -1;
  std::unique_ptr<CQWBase> itsBase;
  CQWBrowser* itsList = nullptr;
  std::array<CQWEditText*, kBaseFieldCount> itsEditors{};
  std::array<Commander*, kBaseFieldCount> itsFieldTargets{};
  std::array<Control*, kCategoryCount> itsCategoryBoxes{};
  std::array<CQWShowCR*, 3> itsCounters{};  // 4851, 4853, 4852
  Str31 itsUserNames[kUserFieldCount] = {};
  bool itsChanged = false;
  bool itsNotOpened = true;
  CQWBaseWnd* itsView = nullptr;
  CQWMemoPanes itsMemos{nullptr, nullptr};
  FSSpec itsSpec{};

  static const CommandEntry kCommandTable[];
  static inline TBaseData sPrefDBD;
  static inline bool sPrefDBDInit = false;
};
