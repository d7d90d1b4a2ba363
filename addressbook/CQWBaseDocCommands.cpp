// The database document's answers to menu and palette commands, their status, the messages of
// the database view's panes, key presses and the status shown in the palettes.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/DatabaseDialogs.h"
#include "addressbook/exchange/ExchangeText.h"
#include "foundation/Alerts.h"
#include "foundation/Dates.h"
#include "foundation/Processes.h"
#include "framework/CommandNumbers.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "tools/CTools.h"
#include "tools/StatusTools.h"

namespace {

// What a mail address keeps besides letters and digits; everything else is percent-encoded,
// so that "?" and "&" cannot add headers or attachments.
constexpr const char* kKeptInMailto = "@.-_~+!$'*";

// A web address with its letters outside ASCII percent-encoded as UTF-8 bytes, as a URL carries
// them ("café" becomes "caf%C3%A9"); the rest stays as typed.
std::string EscapedNonAscii(const std::string& utf8) {
  // The result grows byte by byte, so a letter of two UTF-8 bytes yields two escapes, while bytes
  // below 0x80 are copied unchanged, including a "%" already typed as part of an escape.
  std::string ascii;
  for (unsigned char c : utf8) {
    const char byte[2] = {char(c), 0};
    ascii += c < 0x80 ? std::string(byte) : PercentEncoded(byte, "");
  }
  return ascii;
}

}  // namespace

// The address the web or mail button opens for a field's text; empty when the text is no
// address of that kind.
std::string CQWBaseDoc::FieldURL(const std::string& utf8, bool mail) {
  // The input must be UTF-8, since EscapedNonAscii encodes its bytes as they are. Only spaces at
  // the two ends are dropped, and text made up of spaces ends up empty and is refused.
  std::string text = utf8;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  text.erase(0, text.find_first_not_of(' '));
  if (text.empty()) return {};
  // Control characters are refused for both kinds. A space inside refuses a web address only; in a
  // mail address it is percent-encoded further down, so "a b@c" gives "mailto:a%20b@c".
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F || (!mail && c == ' ')) return {};
  if (mail) {
    // A typed "mailto:" goes before the colon test, which would otherwise refuse it, and so that
    // the prefix added below does not appear twice.
    if (StartsWithNoCase(text, "mailto:")) text.erase(0, 7);
    // A colon left means another scheme ("javascript:a@b"), which is no mail address.
    if (text.empty() || text.find('@') == std::string::npos || text.find(':') != std::string::npos)
      return {};
    // The address part alone is encoded, not the prefix: "a@b?cc=c@d" becomes
    // "mailto:a@b%3Fcc%3Dc@d", one odd address rather than an address with a copy header.
    return "mailto:" + PercentEncoded(text, kKeptInMailto);
  }
  if (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://"))
    return EscapedNonAscii(text);
  // Any other scheme ("file:", "javascript:", "ftp://") is refused; a bare host gets http.
  const size_t colon = text.find(':');
  // A colon may also introduce a port, so the text before it decides. "example.com:8080" has a dot
  // in its head, is no scheme and gets http, while "localhost:8080" has only letters there and is
  // refused. An empty head, as in ":80", counts as a scheme too.
  if (colon != std::string::npos) {
    const std::string head = text.substr(0, colon);
    const bool scheme = std::all_of(head.begin(), head.end(), [](unsigned char c) {
      return std::isalnum(c) || c == '+' || c == '-';
    });
    if (scheme || text.compare(colon, 3, "://") == 0) return {};
  }
  return "http://" + EscapedNonAscii(text);
}

// The record is stored first because the address is read from the current record, not from the
// editor on screen. An address that is empty, longer than kMaxURLLength or not accepted by
// Z_OpenURL ends in the same alert.
void CQWBaseDoc::OpenFieldURL(SInt32 fieldID, bool mail) {
  StoreRecord(true);
  Str255 value;
  itsBase->Current().GetField(fieldID, value);
  const std::string url = FieldURL(MacRomanToUtf8(PToStd(value)), mail);
  if (!url.empty() && url.size() <= kMaxURLLength && Z_OpenURL(url.c_str()) == noErr) return;
  Str255 message;
  StdToP("The URL is not valid", message);
  DoAlrtMessage(kURLAlert, message, nullptr, nullptr, nullptr);
}

// ---- Commands ----

const CQWBaseDoc::CommandEntry CQWBaseDoc::kCommandTable[] = {
    {cmd_SaveAs,
     [](CQWBaseDoc& d, void*) {
       // AskSaveAs needs a place for the file it is given; the command has no further use for it.
       FSSpec spec;
       d.AskSaveAs(&spec);
     }},
    {cmd_Undo, [](CQWBaseDoc& d, void*) { d.MakeUndo(); }},
    {kCmdAddRecord, [](CQWBaseDoc& d, void*) { d.AddRecord(true); }},
    {kCmdStoreRecord, [](CQWBaseDoc& d, void*) { d.StoreRecord(true); }},
    {kCmdDeleteRecord, [](CQWBaseDoc& d, void*) { d.DeleteRecord(true, true); }},
    {kCmdDuplicateRecord, [](CQWBaseDoc& d, void*) { d.DuplicateRecord(); }},
    {kCmdClearRecord, [](CQWBaseDoc& d, void*) { d.ClearRecord(); }},
    {kCmdShowAllRecords,
     [](CQWBaseDoc& d, void*) {
       // Both settings must change before the refresh, which uses them: operation 0 ends a
       // find-all, and a first category entry other than 0 is the state in which FindCommandStatus
       // shows no mark at kCmdViewCategories.
       d.itsCfg.find.operation = 0;
       d.itsCfg.viewCategories = CategorySelection{1};
       d.DoRefreshBrowser(1);
     }},
    {kCmdNewRecord, [](CQWBaseDoc& d, void*) { d.NewRecord(); }},
    {kCmdDeleteDuplicateRecords, [](CQWBaseDoc& d, void*) { d.DeleteAllDuplicateRecord(); }},
    {kCmdDeleteAllRecords, [](CQWBaseDoc& d, void*) { d.DeleteAllRecords(); }},
    {kCmdNextRecord, [](CQWBaseDoc& d, void*) { d.GotoRecord(1); }},
    {kCmdPreviousRecord, [](CQWBaseDoc& d, void*) { d.GotoRecord(-1); }},
    {kCmdFirstRecord, [](CQWBaseDoc& d, void*) { d.GotoRecord(-2); }},
    {kCmdLastRecord, [](CQWBaseDoc& d, void*) { d.GotoRecord(2); }},
    {kCmdFastFindField,
     [](CQWBaseDoc& d, void* param) {
       // The parameter is a menu item number, not a field ID; SetListField does the conversion.
       // Without a parameter the command changes nothing but still counts as obeyed.
       if (param) d.SetListField(*static_cast<SInt32*>(param));
     }},
    {kCmdPreferences, [](CQWBaseDoc& d, void*) { d.DataEntryOptions(); }},
    {kCmdMergeDatabase, [](CQWBaseDoc& d, void*) { d.MergeDataBase(); }},
    {kCmdSplitDatabase, [](CQWBaseDoc& d, void*) { d.SplitDataBase(); }},
    {kCmdCategoryNames, [](CQWBaseDoc& d, void*) { d.CreateUserCategories(); }},
    {kCmdUserFields, [](CQWBaseDoc& d, void*) { d.CreateUserFields(); }},
    {kCmdViewCategories, [](CQWBaseDoc& d, void*) { d.SelectCategoriesToView(); }},
    {kCmdFind, [](CQWBaseDoc& d, void*) { d.FindData(0, 1); }},
    {kCmdFindAllMatching, [](CQWBaseDoc& d, void*) { d.FindData(0, 2); }},
    {kCmdSearch, [](CQWBaseDoc& d, void*) { d.SeachData(0, 1); }},
    {kCmdQuery, [](CQWBaseDoc& d, void*) { d.QueryData(); }},
    {kCmdSort, [](CQWBaseDoc& d, void*) { d.SortBase(0, -1); }},
    {kCmdFastFind, [](CQWBaseDoc& d, void*) { d.MenuFastFind(); }},
    {kCmdSetCategories, [](CQWBaseDoc& d, void*) { d.SetCategories(kCategorySet); }},
    {kCmdClearCategories, [](CQWBaseDoc& d, void*) { d.SetCategories(kCategoryClear); }},
    {kCmdInvertCategories, [](CQWBaseDoc& d, void*) { d.SetCategories(kCategoryInvert); }},
    {kCmdImport, [](CQWBaseDoc& d, void*) { d.ImportDataBase(); }},
    {kCmdImportAddressBook, [](CQWBaseDoc& d, void*) { d.ImportAddressBook(); }},
    {kCmdExport, [](CQWBaseDoc& d, void*) { d.ExportDataBase(); }},
    {kCmdReport,
     [](CQWBaseDoc& d, void*) {
       d.ReportDataBase(1);
       d.ChangeStatusTool(true);
     }},
    {kCmdBulkMailPresort,
     [](CQWBaseDoc& d, void*) {
       // The report needs the presorted order, so any result of the sort other than 0 ends the
       // command before a report is made.
       if (d.SortBase(2, 0) != 0) return;
       d.ReportDataBase(2);
       d.ChangeStatusTool(true);
     }},
    {kCmdSearchText, [](CQWBaseDoc& d, void* param) { d.SearchFromBar(param, false); }},
    {kCmdSortPopup,
     [](CQWBaseDoc& d, void* param) {
       // Items 1 and 2 are fixed entries, and fields start at item 4, hence the offset 3 in the
       // conversion. Item 3 and a missing parameter, read as 0, sort nothing. ChangeStatusTool
       // turns the sort back into an item with the same offset, so the two must change together.
       const SInt32 item = param ? *static_cast<SInt32*>(param) : 0;
       if (item == 1) d.SortBase(1, -1);
       if (item == 2) d.SortBase(2, 0);
       if (item >= 4) d.SortBase(1, short(MenuItem2FieldID(item, 3, kViewSort)));
     }},
    {kCmdFieldSearchText, [](CQWBaseDoc& d, void* param) { d.SearchFromBar(param, true); }},
};

std::span<const CQWBaseDoc::CommandEntry> CQWBaseDoc::Commands() { return kCommandTable; }

// The table is asked first, then the list field menu, then the base class. True means the command
// was taken here, not that it succeeded.
Boolean CQWBaseDoc::ObeyCommand(CommandT command, void* param) {
  for (const CommandEntry& entry : kCommandTable) {
    if (entry.command != command) continue;
    entry.obey(*this, param);
    return true;
  }
  if (IsMenuCommand(command, kListFieldMenu)) {
    SetListField(SInt32((-command) & 0xFFFF));
    return true;
  }
  return Commander::ObeyCommand(command, param);
}

// The bar's search text (a Str255): at most 63 characters become the search text, or the
// prefix searched in the list field.
void CQWBaseDoc::SearchFromBar(void* param, bool inListField) {
  // The length is cut to 63 because the slot has 64 bytes, the first of which holds the length.
  // The slot is zeroed beforehand so that no tail of a longer earlier text stays behind the new
  // one.
  if (!param) return;
  TFindData& find = itsCfg.find;
  PSlot<64>& slot = inListField ? find.prefixText : find.searchText;
  const auto* text = static_cast<const UInt8*>(param);
  slot.fill(0);
  slot[0] = UInt8(std::min<int>(text[0], 63));
  std::memcpy(&slot[1], text + 1, slot[0]);
  // The prefix search belongs to the field the list shows at this moment, so a later change of the
  // list field does not alter the stored search.
  if (inListField) find.prefixField = itsCfg.listFieldID;
  SeachData(inListField ? 4 : 1, 0);
}

// A synthetic command is the negated pair of menu ID and item. Menu 200, item 5 is -(200 * 65536 +
// 5) = -13107205; negated again, its high 16 bits give 200 and its low 16 bits give 5.
bool CQWBaseDoc::IsMenuCommand(CommandT command, SInt16 menuID) {
  return IsSyntheticCommand(command) && SInt16((-command) >> 16) == menuID;
}

// Item and field ID describe the same choice and must be set together: the menu mark is tested
// against the item, while searches use the ID. The offset is 0 here, since this menu has no fixed
// entries before its fields.
void CQWBaseDoc::SetListField(SInt32 item) {
  itsCfg.listFieldItem = item;
  itsCfg.listFieldID = MenuItem2FieldID(item, 0, kViewSort);
  if (itsList) itsList->Refresh();
}

// Asking for a status also has effects: for the record commands it switches the view's buttons
// and, for some, the palette items. A new command that is in kCommandTable but has no case here is
// enabled without a mark.
void CQWBaseDoc::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                   UInt16& outMark, Str255 outName) {
  outEnabled = true;
  outUsesMark = false;
  // While the base is presorted, the commands that add, store, clear, import or delete records are
  // off; moving, finding, sorting and reporting stay available.
  const bool presort = Presorted();
  const bool records = itsBase && itsBase->GetNumRecords() > 0;
  const SInt32 mode = TestFindAllMode(itsCfg.find.operation, 0);
  switch (command) {
    case cmd_Save:
    case kCmdPrint:
    case kCmdLabelType:
    case kCmdPrintView:
    case kCmdTogglePreviewPalette: outEnabled = false; return;
    case cmd_SaveAs:
    case kCmdPreferences:
    case kCmdSplitDatabase:
    case kCmdDatabaseInert:
    case kCmdCategoryNames:
    case kCmdUserFields:
    case kCmdDatabaseSetupInert:
    case kCmdRecordPassedOn:
    case kCmdRecordPassedOn2:
    case kCmdFind:
    case kCmdSort:
    case kCmdSetCategories:
    case kCmdClearCategories:
    case kCmdInvertCategories:
    case kCmdExport:
    case kCmdReport:
    case kCmdBulkMailPresort: return;
    // CheckUndo gets outName as well, so the menu text and the enabled state come from the same
    // call.
    case cmd_Undo: outEnabled = CheckUndo(outName); return;
    case kCmdImport:
    case kCmdMergeDatabase:
    case kCmdImportAddressBook:
    case kCmdStoreRecord: outEnabled = !presort; return;
    case kCmdDuplicateRecord:
    case kCmdClearRecord:
      outEnabled = !presort;
      EnableRecordButton(command, outEnabled);
      return;
    case kCmdAddRecord:
    case kCmdNewRecord:
      outEnabled = !presort;
      CTools::EnableDIsableItems(command, outEnabled);
      EnableRecordButton(command, outEnabled);
      return;
    case kCmdDeleteRecord:
    case kCmdDeleteDuplicateRecords:
    case kCmdDeleteAllRecords:
      outEnabled = records && !presort;
      CTools::EnableDIsableItems(command, outEnabled);
      EnableRecordButton(command, outEnabled);
      return;
    // The moves have something to move through only with records.
    case kCmdNextRecord:
    case kCmdPreviousRecord:
    case kCmdFirstRecord:
    case kCmdLastRecord: outEnabled = records; return;
    case kCmdViewCategories:
      outUsesMark = true;
      // The first entry works in reverse: 0 means that a choice of categories is in force, and
      // only then is the command checked.
      outMark = itsCfg.viewCategories[0] == 0 ? checkMark : noMark;
      return;
    case kCmdFindAllMatching:
    case kCmdSearch:
    case kCmdQuery:
      outUsesMark = true;
      // The distance from kCmdFind is handed over as the mode to test, so the numbers of these
      // commands must keep their spacing from kCmdFind.
      outMark = TestFindAllMode(itsCfg.find.operation, SInt32(command - kCmdFind)) != 0 ? checkMark
                                                                                        : noMark;
      return;
    case kCmdShowAllRecords:
      outUsesMark = true;
      outMark = mode == 0 ? checkMark : noMark;
      return;
    // The command is offered only while there is an entry row and fastFindEntry is 0; with any
    // other value EditorChanged runs the fast find itself during typing.
    case kCmdFastFind: outEnabled = itsEntryRow >= 0 && itsCfg.fastFindEntry == 0; return;
    // outMark carries the item number of the list field here, not a mark character.
    case kCmdFastFindField: outMark = UInt16(itsCfg.listFieldItem); return;
    default: break;
  }
  if (IsMenuCommand(command, kListFieldMenu)) {
    outUsesMark = true;
    outMark = SInt32((-command) & 0xFFFF) == itsCfg.listFieldItem ? checkMark : noMark;
    return;
  }
  // The document's own commands are enabled as they stand; any other (the label document's
  // Text, Object and View menus among them) only by a commander above that takes it.
  for (const CommandEntry& entry : kCommandTable)
    if (entry.command == command) return;
  outEnabled = false;
  Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

// The view's button of a record command follows the command's status.
void CQWBaseDoc::EnableRecordButton(CommandT command, bool enable) {
  // A record button has its command number as pane ID, which is how it is found. Without a view or
  // such a pane nothing happens, and an unchanged state is left alone to spare the pane needless
  // calls.
  Pane* button = itsView ? itsView->FindPaneByID(PaneIDT(command)) : nullptr;
  if (!button || bool(button->IsEnabled()) == enable) return;
  enable ? button->Enable() : button->Disable();
}

Boolean CQWBaseDoc::HandleKeyPress(const EventRecord& keyEvent) {
  ActivateEdit(true);
  const char ch = char(keyEvent.message & charCodeMask);
  // Command-W is reported as not handled, in either letter case, instead of going on to the base
  // class.
  if ((keyEvent.modifiers & cmdKey) && (ch == 'W' || ch == 'w')) return false;
  return Commander::HandleKeyPress(keyEvent);
}

// ---- Pane messages ----

void CQWBaseDoc::EditorChanged(PaneIDT id) {
  // The change is noted before any test, so an editor that belongs to no base field marks the
  // record as changed too.
  itsChanged = true;
  const SInt32 fieldID = EditID2BaseFieldID(short(id));
  if (fieldID < 1 || fieldID > kBaseFieldCount) return;
  CQWEditText* editor = itsEditors[size_t(fieldID - 1)];
  if (!editor) return;
  // The buttons follow the address typed into any record, not only the entry record.
  if (fieldID == kFieldWWW || fieldID == kFieldEMail) {
    Str255 address;
    editor->GetDescriptor(address);
    EnableURLButton(fieldID == kFieldWWW ? kWebButton : kMailButton, address[0] != 0);
  }
  // The rest feeds the fast find, which needs an entry row; in other records typing ends here.
  if (itsEntryRow < 0) return;
  const size_t i = size_t(fieldID - 1);
  Str255 text;
  // A field of the fast find order that has no prefix yet takes only the text before the cursor.
  // Once its prefix is on, or if the field is outside the order, the whole text counts.
  if (itsFastFind.on[i] != 0 || itsFFindOrder[i] == 0)
    editor->GetDescriptor(text);
  else
    editor->GetDescriptorBeforCursor(text);
  // A date is turned into its packed form, using the document's date format, before it serves as a
  // prefix. Text that does not parse as a date stays as typed.
  if (fieldID == kFieldDate && text[0] != 0) {
    Str255 packed;
    if (StringDateToPDate(text, packed, SInt8(itsCfg.dateFormat))) std::memcpy(text, packed, 256);
  }
  PSlot<64>& typed = itsFastFind.prefix[i];
  typed.fill(0);
  typed[0] = UInt8(std::min<int>(text[0], 63));
  std::memcpy(&typed[1], text + 1, typed[0]);
  // Emptying the field switches its prefix off, so it no longer narrows the search.
  itsFastFind.on[i] = text[0] != 0 ? 1 : 0;
  if (itsCfg.fastFindEntry != 0 && IsFFindFields(fieldID)) {
    // The caret is saved and put back around the search, so that typing continues at the same
    // place.
    const SInt16 caret = editor->GetCursorPosition();
    FastFind();
    editor->SetCursorPosition(caret);
    return;
  }
  editor->Refresh();
}

void CQWBaseDoc::ListenToMessage(MessageT message, void* param) {
  // The parameter is read as a pane ID before the message is known, so whoever sends a message
  // with a parameter must point it at a PaneIDT. A null one gives 0.
  const PaneIDT id = param ? *static_cast<PaneIDT*>(param) : 0;
  switch (message) {
    case msg_EdHome:
    case msg_EdShiftPageUp: ObeyCommand(kCmdFirstRecord, nullptr); return;
    case msg_EdEnd:
    case msg_EdShiftPageDown: ObeyCommand(kCmdLastRecord, nullptr); return;
    case msg_EdUpArrow: SkipOn(-1); return;
    case msg_EdDownArrow: SkipOn(1); return;
    // A page is the number of records the list shows, negative for upwards; without a list the
    // step is one record.
    case msg_EdPageUp: SkipOn(-(itsList ? itsList->GetScreenRecord() : 1)); return;
    case msg_EdPageDown: SkipOn(itsList ? itsList->GetScreenRecord() : 1); return;
    case msg_EdReturn: StoreRecord(true); return;
    case msg_EdShiftReturn: NewRecord(); return;
    case msg_TabNext:
    case msg_TabPrevious: RotateTarget(message == msg_TabNext, id); return;
    case FourCC("Tb1c"):
    case FourCC("Tb2c"): ChangeRecord(); return;
    case FourCC("chPc"):
    case FourCC("chTt"): itsChanged = true; return;
    case msg_EditChanged: EditorChanged(id); return;
    case msg_EdFindNext:
    case FourCC("MgFN"): FindData(1, 0); return;
    case msg_EdFindPrevious:
    case FourCC("MgFP"): FindData(2, 0); return;
    case FourCC("MgFF"): FindData(0, 0); return;
    case FourCC("MgFA"): FindData(3, 0); return;
    case msg_EdSearchNext:
    case FourCC("MgSN"): SeachData(1, 0); return;
    case msg_EdSearchPrevious: SeachData(2, 0); return;
    case FourCC("MgSA"): SeachData(3, 0); return;
    case kWebButton: OpenFieldURL(kFieldWWW, false); return;
    case kMailButton: OpenFieldURL(kFieldEMail, true); return;
    // The record buttons send their commands.
    case kCmdNewRecord:
    // The message value is itself the command number, so it is passed on by a plain cast.
    case kCmdDuplicateRecord:
    case kCmdClearRecord:
    case kCmdDeleteRecord: ProcessCommand(CommandT(message), nullptr); return;
    default: break;
  }
  // Reached only by messages without a case above: numbers from the first category box upwards
  // count as a change to the record.
  if (message >= MessageT(kFirstCategoryBox)) itsChanged = true;
}

// ---- Palettes ----

void CQWBaseDoc::ChangeStatusTool(SInt16 force) {
  // Both states are read from the palettes first, so members not set below keep their present
  // values.
  StatusTool1 bar;
  StatusTool2 text;
  CTools::GetStatusTool(kTextBar, &text);
  CTools::GetStatusTool(kDatabaseBar, &bar);
  if (Presorted()) {
    bar.sortItem = 2;
  } else {
    bar.sortItem = 1;
    // The first sort field in use decides the item shown; -1 marks an unused place. If all are
    // unused, item 1 stays.
    for (SInt32 id : itsCfg.sort.fields)
      if (id != -1) {
        bar.sortItem = SInt16(FieldID2MenuItem(id, 3, kViewSort));
        break;
      }
  }
  const SInt32 mode = TestFindAllMode(itsCfg.find.operation, 0);
  // An active find-all mode is shown one higher, so mode 1 gives 2, and no mode gives 5. An open
  // Find window overrides either with 1.
  bar.findMode = SInt16(mode != 0 ? mode + 1 : 5);
  if (DatabaseDialogs* dialogs = GetDatabaseDialogs(); dialogs && dialogs->FindWindow())
    bar.findMode = 1;
  bar.fieldItem = SInt16(kFieldUnset);
  text.fontName[0] = 0;
  text.size = SInt16(kFieldUnset);
  text.face = 0;
  text.alignment = 169;
  CTools::ChangeStatusTool(kTextBar, &text, force != 0);
  CTools::ChangeStatusTool(kDatabaseBar, &bar, force != 0);
}
