/*
 * Holds the pointer to the dialogs in use and the default answers of the dialog table. The modal
 * defaults cancel without touching the caller's values and the modeless ones open nothing, so an
 * implementation overrides just the dialogs it wants to answer. The three file choosers run real
 * file dialogs instead, and pass their replies through ReplyMessage, which decides between OK and
 * Cancel.
 */
#include "addressbook/DatabaseDialogs.h"

#include "foundation/FileDialogs.h"

namespace {
// Not owned: nothing here deletes the object, so whoever installs it must keep it alive until it
// is replaced or set to null.
DatabaseDialogs* gDatabaseDialogs = nullptr;

// An error and a user's cancel both end as kDialogCancel, and `outSpec` then keeps its former
// value. The error code itself does not reach the caller.
MessageT ReplyMessage(OSErr err, const StandardFileReply& reply, FSSpec& outSpec) {
  if (err != noErr || !reply.sfGood) return kDialogCancel;
  outSpec = reply.sfFile;
  return kDialogOK;
}
}  // namespace

void SetDatabaseDialogs(DatabaseDialogs* dialogs) { gDatabaseDialogs = dialogs; }
DatabaseDialogs* GetDatabaseDialogs() { return gDatabaseDialogs; }

// The parameters are unnamed because the defaults ignore them; a caller that writes back only on
// kDialogOK sees no change.
MessageT DatabaseDialogs::DialogDataEntryOptions(Commander&, TBaseData&) { return kDialogCancel; }
MessageT DatabaseDialogs::DlogQuery(Commander&, TFindData&, SInt32, const CategoryNames&,
                                    CategorySelection&) {
  return kDialogCancel;
}
MessageT DatabaseDialogs::DlogSortCrit(Commander&, TBaseSort&) { return kDialogCancel; }
MessageT DatabaseDialogs::DialogBulkMail(Commander&, SInt32&) { return kDialogCancel; }
MessageT DatabaseDialogs::DlogViewCtg(Commander&, const CategoryNames&, CategorySelection&) {
  return kDialogCancel;
}
MessageT DatabaseDialogs::DlogSetCtg(Commander&, ConstStr255Param, const CategoryNames&,
                                     CategorySelection&) {
  return kDialogCancel;
}
MessageT DatabaseDialogs::DialogUserCategories(Commander&, CategoryNames&) {
  return kDialogCancel;
}
MessageT DatabaseDialogs::DialogUserFields(Commander&, UserFieldNames&) { return kDialogCancel; }
MessageT DatabaseDialogs::DialogExportDB(Commander&, std::vector<SInt32>&, SInt32&) {
  return kDialogCancel;
}
MessageT DatabaseDialogs::DialogReportDB(Commander&, std::vector<SInt32>&, SInt32&, SInt32&) {
  return kDialogCancel;
}
MessageT DatabaseDialogs::DialogImportDB(Commander&, ConstStr255Param, ConstStr255Param,
                                         const std::vector<SInt32>&, UFileRecord&,
                                         ImportMapping&, SInt32&) {
  return kDialogCancel;
}

MessageT DatabaseDialogs::ChooseFile(ConstStr255Param prompt, const std::vector<OSType>& types,
                                     bool database, FSSpec& outSpec) {
  StandardFileReply reply;
  // The types go over as a count and a pointer into the vector, which therefore must not change
  // during the call.
  const OSErr err =
      DoChooseDocument(prompt, short(types.size()), types.data(), &reply, database);
  return ReplyMessage(err, reply, outSpec);
}

MessageT DatabaseDialogs::SaveFile(ConstStr255Param prompt, ConstStr255Param name, OSType type,
                                   FSSpec& outSpec) {
  StandardFileReply reply;
  const OSErr err = DoSaveAsDocument(nullptr, prompt, name, type, &reply);
  return ReplyMessage(err, reply, outSpec);
}

MessageT DatabaseDialogs::ExportFile(ConstStr255Param prompt, ConstStr255Param name,
                                     FSSpec& outSpec, SInt16& format) {
  StandardFileReply reply;
  // The dialog works on a byte-sized copy of the format. With 2 coming in and 3 chosen, `format`
  // becomes 3 on OK but stays 2 on Cancel.
  UInt8 chosen = UInt8(format);
  const OSErr err = DoExportDatabase(prompt, name, &reply, &chosen);
  const MessageT message = ReplyMessage(err, reply, outSpec);
  if (message == kDialogOK) format = chosen;
  return message;
}

// Opening nothing agrees with the default FindWindow, which returns null.
void DatabaseDialogs::WindowFindAll(Commander&, Listener&, const FindTexts&,
                                    const UserFieldNames&, SInt16, const CategoryNames&,
                                    const CategorySelection&, SInt32) {}
// Likewise matches the default SearchWindow, so a document finds no window to read from.
void DatabaseDialogs::WindowSrchFlds(Commander&, Listener&, const TFindData&) {}
