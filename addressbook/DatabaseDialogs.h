// The dialogs the database document runs, behind one table so that tests and the scripted
// programs answer them: the program installs its windows, a test its script.
//
// Every modal runner takes the document as super commander and the caller's values, returns
// the message that ended it (kDialogOK or kDialogCancel) and writes the values back only on
// kDialogOK. The defaults cancel, but for the file dialogs, which show the program's own.
#pragma once
#include <array>
#include <vector>

#include "database/BaseConfig.h"
#include "framework/Broadcaster.h"
#include "platform/Files.h"
#include "platform/MacTypes.h"

class Commander;
class UFileRecord;

// The 14 category names and the six user-field names: 32-byte slots, at most 31 characters.
using CategoryNames = std::array<PSlot<32>, kCategoryCount>;
using UserFieldNames = std::array<PSlot<32>, kUserFieldCount>;
// One find text per field in catalogue order, at most 39 characters.
using FindTexts = std::array<PSlot<40>, kBaseFieldCount>;
// Per field in catalogue order the file column (from 1) that feeds it, 0 for none.
using ImportMapping = std::array<SInt32, kBaseFieldCount>;

enum : MessageT { kDialogOK = 900, kDialogCancel = 901 };

// The open find window: the document reads it before every find.
class DatabaseFindWindow {
 public:
  virtual ~DatabaseFindWindow() = default;
  // The texts (the Date text in its stored form, by the date order) and the category block,
  // whose selection comes back as all categories when no single one is on.
  virtual void GetData(FindTexts& texts, CategorySelection& categories, SInt32 dateOrder) = 0;
};

// The open search window: the document reads its search text before every search.
class DatabaseSearchWindow {
 public:
  virtual ~DatabaseSearchWindow() = default;
  virtual void GetData(TFindData& find) = 0;
};

class DatabaseDialogs {
 public:
  virtual ~DatabaseDialogs() = default;
  // The one-string dialog 131: the name of a new database, shown pre-filled with `ioName`;
  // false when the user cancels.
  virtual bool AskNewDatabaseName(Str255 ioName) = 0;

  // ---- Modal dialogs ----
  // The whole block in place: default values, date order, fast-find entry, sort fields, fill
  // order and the list-field menu item.
  virtual MessageT DialogDataEntryOptions(Commander& super, TBaseData& cfg);
  // The query part of the find block (field, condition, value: the Date value stored as
  // YYYYMMDD, shown in `dateOrder`) and its category selection.
  virtual MessageT DlogQuery(Commander& super, TFindData& find, SInt32 dateOrder,
                             const CategoryNames& names, CategorySelection& categories);
  // The three sort fields and the descending flag; the mail-sort mode is not touched.
  virtual MessageT DlogSortCrit(Commander& super, TBaseSort& sort);
  // The mail-sort mode: 1 or 2 on OK.
  virtual MessageT DialogBulkMail(Commander& super, SInt32& mode);
  virtual MessageT DlogViewCtg(Commander& super, const CategoryNames& names,
                               CategorySelection& categories);
  // Entries 1 to 14 of `categories` (entry 0 untouched); the window is titled `title`.
  virtual MessageT DlogSetCtg(Commander& super, ConstStr255Param title,
                              const CategoryNames& names, CategorySelection& categories);
  virtual MessageT DialogUserCategories(Commander& super, CategoryNames& names);
  virtual MessageT DialogUserFields(Commander& super, UserFieldNames& names);
  // The export order as a signed field list (negative: left out) and the separator item - 1.
  virtual MessageT DialogExportDB(Commander& super, std::vector<SInt32>& list,
                                  SInt32& separator);
  // The report list, the layout and the line width.
  virtual MessageT DialogReportDB(Commander& super, std::vector<SInt32>& list, SInt32& layout,
                                  SInt32& width);
  // The delimited-text import: the captions of the file and the database, the import order as
  // a signed field list, the open file's reader (to show its records), and back the mapping
  // and the separator number (UFileRecord's, the menu item - 1).
  virtual MessageT DialogImportDB(Commander& super, ConstStr255Param fileCaption,
                                  ConstStr255Param baseCaption, const std::vector<SInt32>& list,
                                  UFileRecord& reader, ImportMapping& mapping,
                                  SInt32& separator);

  // ---- Files ----
  // An existing file of one of `types` (a database when `database` is set), asked with
  // `prompt`.
  virtual MessageT ChooseFile(ConstStr255Param prompt, const std::vector<OSType>& types,
                              bool database, FSSpec& outSpec);
  // A file to write, proposing `name`.
  virtual MessageT SaveFile(ConstStr255Param prompt, ConstStr255Param name, OSType type,
                            FSSpec& outSpec);
  // The export's file and format (1 delimited text, 2 vCard, 3 LDIF; in: the first choice).
  virtual MessageT ExportFile(ConstStr255Param prompt, ConstStr255Param name, FSSpec& outSpec,
                              SInt16& format);

  // ---- Modeless windows: one of each at most ----
  // Opens the find window (or brings it to the front) with the find texts, the user-field
  // names, a flag (0), the category names, the find categories and the date order.
  // `listener` (the document) hears its buttons: 'MgFF', 'MgFN', 'MgFP', 'MgFA'.
  virtual void WindowFindAll(Commander& super, Listener& listener, const FindTexts& texts,
                             const UserFieldNames& userNames, SInt16 flag,
                             const CategoryNames& names, const CategorySelection& categories,
                             SInt32 dateOrder);
  // Null while no find window is open.
  virtual DatabaseFindWindow* FindWindow() { return nullptr; }
  virtual void CloseFindWindow() {}
  // Opens the search window on the find block's search text; its buttons send 'MgSN' and
  // 'MgSA' to `listener`.
  virtual void WindowSrchFlds(Commander& super, Listener& listener, const TFindData& find);
  virtual DatabaseSearchWindow* SearchWindow() { return nullptr; }
  virtual void CloseSearchWindow() {}
};

// The dialogs in use; null (the default) takes every proposal as it stands.
void SetDatabaseDialogs(DatabaseDialogs* dialogs);
DatabaseDialogs* GetDatabaseDialogs();
