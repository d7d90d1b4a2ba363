// The database document's dialogs as the program shows them: layout 131 asks for the name of
// a new database; the other dialogs and the find and search windows are the program's own
// windows built from their layouts (CSortCrit, CQuery, CFindAll, ...).
#pragma once
#include "addressbook/DatabaseDialogs.h"

class QWBaseDialogs : public DatabaseDialogs {
 public:
  static constexpr short kNameLayout = 131;
  static constexpr short kNameField = 3;
  static constexpr short kNamePrompt = 4;
  bool AskNewDatabaseName(Str255 ioName) override;
  // Layout 131 pre-filled with `ioName`, retitled and re-prompted when `title` and `prompt` are
  // given (UTF-8; the layout's own words are for a new database); false when cancelled.
  static bool AskDatabaseName(Str255 ioName, const char* title = nullptr,
                              const char* prompt = nullptr);

  MessageT DialogDataEntryOptions(Commander& super, TBaseData& cfg) override;
  MessageT DlogQuery(Commander& super, TFindData& find, SInt32 dateOrder,
                     const CategoryNames& names, CategorySelection& categories) override;
  MessageT DlogSortCrit(Commander& super, TBaseSort& sort) override;
  MessageT DialogBulkMail(Commander& super, SInt32& mode) override;
  MessageT DlogViewCtg(Commander& super, const CategoryNames& names,
                       CategorySelection& categories) override;
  MessageT DlogSetCtg(Commander& super, ConstStr255Param title, const CategoryNames& names,
                      CategorySelection& categories) override;
  MessageT DialogUserCategories(Commander& super, CategoryNames& names) override;
  MessageT DialogUserFields(Commander& super, UserFieldNames& names) override;
  MessageT DialogExportDB(Commander& super, std::vector<SInt32>& list,
                          SInt32& separator) override;
  MessageT DialogReportDB(Commander& super, std::vector<SInt32>& list, SInt32& layout,
                          SInt32& width) override;
  MessageT DialogImportDB(Commander& super, ConstStr255Param fileCaption,
                          ConstStr255Param baseCaption, const std::vector<SInt32>& list,
                          UFileRecord& reader, ImportMapping& mapping,
                          SInt32& separator) override;

  void WindowFindAll(Commander& super, Listener& listener, const FindTexts& texts,
                     const UserFieldNames& userNames, SInt16 flag, const CategoryNames& names,
                     const CategorySelection& categories, SInt32 dateOrder) override;
  DatabaseFindWindow* FindWindow() override;
  void CloseFindWindow() override;
  void WindowSrchFlds(Commander& super, Listener& listener, const TFindData& find) override;
  DatabaseSearchWindow* SearchWindow() override;
  void CloseSearchWindow() override;
};
