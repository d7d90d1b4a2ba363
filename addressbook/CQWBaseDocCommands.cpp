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
#include "platform/Commands.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "tools/CTools.h"
#include "tools/StatusTools.h"

namespace {

// The database document's commands.
enum : CommandT {
  kDocSave = 5,
  kDocSaveAs = 6,
  kDocPrint = 9,
  kDocUndo = 11,
  kDocAdd = 13801,
  kDocStore = 13802,
  kDocDelete = 13803,
  kDocDuplicate = 13804,
  kDocClear = 13805,
  kDocShowAll = 13813,
  kDocFastFind = 13815,
  kDocNew = 13816,
  kDocDeleteDuplicates = 13817,
  kDocDeleteAll = 13830,
  kDocNext = 30014,
  kDocPrevious = 30015,
  kDocFirst = 30016,
  kDocLast = 30017,
  kDocListFieldPopup = 30027,
  kDocDataEntry = 27,
  kDocImport = 12910,
  kDocMerge = 12911,
  kDocSplit = 12912,
  kDocAddressBook = 12917,
  kDocCategoryNames = 13014,
  kDocUserFields = 13015,
  kDocViewCategories = 13806,
  kDocFind = 13809,
  kDocFindAll = 13810,
  kDocSearch = 13811,
  kDocQuery = 13812,
  kDocSort = 13814,
  kDocSetCategories = 23501,
  kDocClearCategories = 23502,
  kDocInvertCategories = 23503,
  kDocExport = 23801,
  kDocReport = 23802,
  kDocPresortReport = 23803,
  kDocSearchText = 30023,
  kDocSortPopup = 30024,
  kDocFieldSearchText = 30026,
};

// What a mail address keeps besides letters and digits; everything else is percent-encoded,
// so that "?" and "&" cannot add headers or attachments.
constexpr const char* kKeptInMailto = "@.-_~+!$'*";

// A web address with its letters outside ASCII percent-encoded as UTF-8 bytes, as a URL carries
// them ("café" becomes "caf%C3%A9"); the rest stays as typed.
std::string EscapedNonAscii(const std::string& utf8) {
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
  std::string text = utf8;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  text.erase(0, text.find_first_not_of(' '));
  if (text.empty()) return {};
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F || (!mail && c == ' ')) return {};
  if (mail) {
    if (StartsWithNoCase(text, "mailto:")) text.erase(0, 7);
    // A colon left means another scheme ("javascript:a@b"), which is no mail address.
    if (text.empty() || text.find('@') == std::string::npos || text.find(':') != std::string::npos)
      return {};
    return "mailto:" + PercentEncoded(text, kKeptInMailto);
  }
  if (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://"))
    return EscapedNonAscii(text);
  // Any other scheme ("file:", "javascript:", "ftp://") is refused; a bare host gets http.
  const size_t colon = text.find(':');
  if (colon != std::string::npos) {
    const std::string head = text.substr(0, colon);
    const bool scheme = std::all_of(head.begin(), head.end(), [](unsigned char c) {
      return std::isalnum(c) || c == '+' || c == '-';
    });
    if (scheme || text.compare(colon, 3, "://") == 0) return {};
  }
  return "http://" + EscapedNonAscii(text);
}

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
    {kDocSaveAs,
     [](CQWBaseDoc& d, void*) {
       FSSpec spec;
       d.AskSaveAs(&spec);
     }},
    {kDocUndo, [](CQWBaseDoc& d, void*) { d.MakeUndo(); }},
    {kDocAdd, [](CQWBaseDoc& d, void*) { d.AddRecord(true); }},
    {kDocStore, [](CQWBaseDoc& d, void*) { d.StoreRecord(true); }},
    {kDocDelete, [](CQWBaseDoc& d, void*) { d.DeleteRecord(true, true); }},
    {kDocDuplicate, [](CQWBaseDoc& d, void*) { d.DuplicateRecord(); }},
    {kDocClear, [](CQWBaseDoc& d, void*) { d.ClearRecord(); }},
    {kDocShowAll,
     [](CQWBaseDoc& d, void*) {
       d.itsCfg.find.operation = 0;
       d.itsCfg.viewCategories = CategorySelection{1};
       d.DoRefreshBrowser(1);
     }},
    {kDocNew, [](CQWBaseDoc& d, void*) { d.NewRecord(); }},
    {kDocDeleteDuplicates, [](CQWBaseDoc& d, void*) { d.DeleteAllDuplicateRecord(); }},
    {kDocDeleteAll, [](CQWBaseDoc& d, void*) { d.DeleteAllRecords(); }},
    {kDocNext, [](CQWBaseDoc& d, void*) { d.GotoRecord(1); }},
    {kDocPrevious, [](CQWBaseDoc& d, void*) { d.GotoRecord(-1); }},
    {kDocFirst, [](CQWBaseDoc& d, void*) { d.GotoRecord(-2); }},
    {kDocLast, [](CQWBaseDoc& d, void*) { d.GotoRecord(2); }},
    {kDocListFieldPopup,
     [](CQWBaseDoc& d, void* param) {
       if (param) d.SetListField(*static_cast<SInt32*>(param));
     }},
    {kDocDataEntry, [](CQWBaseDoc& d, void*) { d.DataEntryOptions(); }},
    {kDocMerge, [](CQWBaseDoc& d, void*) { d.MergeDataBase(); }},
    {kDocSplit, [](CQWBaseDoc& d, void*) { d.SplitDataBase(); }},
    {kDocCategoryNames, [](CQWBaseDoc& d, void*) { d.CreateUserCategories(); }},
    {kDocUserFields, [](CQWBaseDoc& d, void*) { d.CreateUserFields(); }},
    {kDocViewCategories, [](CQWBaseDoc& d, void*) { d.SelectCategoriesToView(); }},
    {kDocFind, [](CQWBaseDoc& d, void*) { d.FindData(0, 1); }},
    {kDocFindAll, [](CQWBaseDoc& d, void*) { d.FindData(0, 2); }},
    {kDocSearch, [](CQWBaseDoc& d, void*) { d.SeachData(0, 1); }},
    {kDocQuery, [](CQWBaseDoc& d, void*) { d.QueryData(); }},
    {kDocSort, [](CQWBaseDoc& d, void*) { d.SortBase(0, -1); }},
    {kDocFastFind, [](CQWBaseDoc& d, void*) { d.MenuFastFind(); }},
    {kDocSetCategories, [](CQWBaseDoc& d, void*) { d.SetCategories(kCategorySet); }},
    {kDocClearCategories, [](CQWBaseDoc& d, void*) { d.SetCategories(kCategoryClear); }},
    {kDocInvertCategories, [](CQWBaseDoc& d, void*) { d.SetCategories(kCategoryInvert); }},
    {kDocImport, [](CQWBaseDoc& d, void*) { d.ImportDataBase(); }},
    {kDocAddressBook, [](CQWBaseDoc& d, void*) { d.ImportAddressBook(); }},
    {kDocExport, [](CQWBaseDoc& d, void*) { d.ExportDataBase(); }},
    {kDocReport,
     [](CQWBaseDoc& d, void*) {
       d.ReportDataBase(1);
       d.ChangeStatusTool(true);
     }},
    {kDocPresortReport,
     [](CQWBaseDoc& d, void*) {
       if (d.SortBase(2, 0) != 0) return;
       d.ReportDataBase(2);
       d.ChangeStatusTool(true);
     }},
    {kDocSearchText, [](CQWBaseDoc& d, void* param) { d.SearchFromBar(param, false); }},
    {kDocSortPopup,
     [](CQWBaseDoc& d, void* param) {
       const SInt32 item = param ? *static_cast<SInt32*>(param) : 0;
       if (item == 1) d.SortBase(1, -1);
       if (item == 2) d.SortBase(2, 0);
       if (item >= 4) d.SortBase(1, short(MenuItem2FieldID(item, 3, kViewSort)));
     }},
    {kDocFieldSearchText, [](CQWBaseDoc& d, void* param) { d.SearchFromBar(param, true); }},
};

std::span<const CQWBaseDoc::CommandEntry> CQWBaseDoc::Commands() { return kCommandTable; }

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
  if (!param) return;
  TFindData& find = itsCfg.find;
  PSlot<64>& slot = inListField ? find.prefixText : find.searchText;
  const auto* text = static_cast<const UInt8*>(param);
  slot.fill(0);
  slot[0] = UInt8(std::min<int>(text[0], 63));
  std::memcpy(&slot[1], text + 1, slot[0]);
  if (inListField) find.prefixField = itsCfg.listFieldID;
  SeachData(inListField ? 4 : 1, 0);
}

bool CQWBaseDoc::IsMenuCommand(CommandT command, SInt16 menuID) {
  return IsSyntheticCommand(command) && SInt16((-command) >> 16) == menuID;
}

void CQWBaseDoc::SetListField(SInt32 item) {
  itsCfg.listFieldItem = item;
  itsCfg.listFieldID = MenuItem2FieldID(item, 0, kViewSort);
  if (itsList) itsList->Refresh();
}

void CQWBaseDoc::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                   UInt16& outMark, Str255 outName) {
  outEnabled = true;
  outUsesMark = false;
  const bool presort = Presorted();
  const bool records = itsBase && itsBase->GetNumRecords() > 0;
  const SInt32 mode = TestFindAllMode(itsCfg.find.operation, 0);
  switch (command) {
    case kDocSave:
    case kDocPrint:
    case 12914:
    case 12915:
    case 20203: outEnabled = false; return;
    case kDocSaveAs:
    case kDocDataEntry:
    case kDocSplit:
    case 12913:
    case kDocCategoryNames:
    case kDocUserFields:
    case 13016:
    case 13807:
    case 13808:
    case kDocFind:
    case kDocSort:
    case kDocSetCategories:
    case kDocClearCategories:
    case kDocInvertCategories:
    case kDocExport:
    case kDocReport:
    case kDocPresortReport: return;
    case kDocUndo: outEnabled = CheckUndo(outName); return;
    case kDocImport:
    case kDocMerge:
    case kDocAddressBook:
    case kDocStore: outEnabled = !presort; return;
    case kDocDuplicate:
    case kDocClear:
      outEnabled = !presort;
      EnableRecordButton(command, outEnabled);
      return;
    case kDocAdd:
    case kDocNew:
      outEnabled = !presort;
      CTools::EnableDIsableItems(command, outEnabled);
      EnableRecordButton(command, outEnabled);
      return;
    case kDocDelete:
    case kDocDeleteDuplicates:
    case kDocDeleteAll:
      outEnabled = records && !presort;
      CTools::EnableDIsableItems(command, outEnabled);
      EnableRecordButton(command, outEnabled);
      return;
    // The moves have something to move through only with records.
    case kDocNext:
    case kDocPrevious:
    case kDocFirst:
    case kDocLast: outEnabled = records; return;
    case kDocViewCategories:
      outUsesMark = true;
      outMark = itsCfg.viewCategories[0] == 0 ? checkMark : noMark;
      return;
    case kDocFindAll:
    case kDocSearch:
    case kDocQuery:
      outUsesMark = true;
      outMark = TestFindAllMode(itsCfg.find.operation, SInt32(command - kDocFind)) != 0 ? checkMark
                                                                                        : noMark;
      return;
    case kDocShowAll:
      outUsesMark = true;
      outMark = mode == 0 ? checkMark : noMark;
      return;
    case kDocFastFind: outEnabled = itsEntryRow >= 0 && itsCfg.fastFindEntry == 0; return;
    case kDocListFieldPopup: outMark = UInt16(itsCfg.listFieldItem); return;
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
  Pane* button = itsView ? itsView->FindPaneByID(PaneIDT(command)) : nullptr;
  if (!button || bool(button->IsEnabled()) == enable) return;
  enable ? button->Enable() : button->Disable();
}

Boolean CQWBaseDoc::HandleKeyPress(const EventRecord& keyEvent) {
  ActivateEdit(true);
  const char ch = char(keyEvent.message & charCodeMask);
  if ((keyEvent.modifiers & cmdKey) && (ch == 'W' || ch == 'w')) return false;
  return Commander::HandleKeyPress(keyEvent);
}

// ---- Pane messages ----

void CQWBaseDoc::EditorChanged(PaneIDT id) {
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
  if (itsEntryRow < 0) return;
  const size_t i = size_t(fieldID - 1);
  Str255 text;
  if (itsFastFind.on[i] != 0 || itsFFindOrder[i] == 0)
    editor->GetDescriptor(text);
  else
    editor->GetDescriptorBeforCursor(text);
  if (fieldID == kFieldDate && text[0] != 0) {
    Str255 packed;
    if (StringDateToPDate(text, packed, SInt8(itsCfg.dateFormat))) std::memcpy(text, packed, 256);
  }
  PSlot<64>& typed = itsFastFind.prefix[i];
  typed.fill(0);
  typed[0] = UInt8(std::min<int>(text[0], 63));
  std::memcpy(&typed[1], text + 1, typed[0]);
  itsFastFind.on[i] = text[0] != 0 ? 1 : 0;
  if (itsCfg.fastFindEntry != 0 && IsFFindFields(fieldID)) {
    const SInt16 caret = editor->GetCursorPosition();
    FastFind();
    editor->SetCursorPosition(caret);
    return;
  }
  editor->Refresh();
}

void CQWBaseDoc::ListenToMessage(MessageT message, void* param) {
  const PaneIDT id = param ? *static_cast<PaneIDT*>(param) : 0;
  switch (message) {
    case msg_EdHome:
    case msg_EdShiftPageUp: ObeyCommand(kDocFirst, nullptr); return;
    case msg_EdEnd:
    case msg_EdShiftPageDown: ObeyCommand(kDocLast, nullptr); return;
    case msg_EdUpArrow: SkipOn(-1); return;
    case msg_EdDownArrow: SkipOn(1); return;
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
    case kDocNew:
    case kDocDuplicate:
    case kDocClear:
    case kDocDelete: ProcessCommand(CommandT(message), nullptr); return;
    default: break;
  }
  if (message >= MessageT(kFirstCategoryBox)) itsChanged = true;
}

// ---- Palettes ----

void CQWBaseDoc::ChangeStatusTool(SInt16 force) {
  StatusTool1 bar;
  StatusTool2 text;
  CTools::GetStatusTool(kTextBar, &text);
  CTools::GetStatusTool(kDatabaseBar, &bar);
  if (Presorted()) {
    bar.sortItem = 2;
  } else {
    bar.sortItem = 1;
    for (SInt32 id : itsCfg.sort.fields)
      if (id != -1) {
        bar.sortItem = SInt16(FieldID2MenuItem(id, 3, kViewSort));
        break;
      }
  }
  const SInt32 mode = TestFindAllMode(itsCfg.find.operation, 0);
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
