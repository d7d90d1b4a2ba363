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
#include "tools/CTools.h"
#include "platform/Menus.h"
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

Boolean CQWBaseDoc::ObeyCommand(CommandT command, void* param) {
  switch (command) {
    case kDocSaveAs: {
      FSSpec spec;
      AskSaveAs(&spec);
      return true;
    }
    case kDocUndo: MakeUndo(); return true;
    case kDocAdd: AddRecord(true); return true;
    case kDocStore: StoreRecord(true); return true;
    case kDocDelete: DeleteRecord(true, true); return true;
    case kDocDuplicate: DuplicateRecord(); return true;
    case kDocClear: ClearRecord(); return true;
    case kDocShowAll:
      itsCfg.find.operation = 0;
      itsCfg.viewCategories = CategorySelection{1};
      DoRefreshBrowser(1);
      return true;
    case kDocNew: NewRecord(); return true;
    case kDocDeleteDuplicates: DeleteAllDuplicateRecord(); return true;
    case kDocDeleteAll: DeleteAllRecords(); return true;
    case kDocNext: GotoRecord(1); return true;
    case kDocPrevious: GotoRecord(-1); return true;
    case kDocFirst: GotoRecord(-2); return true;
    case kDocLast: GotoRecord(2); return true;
    case kDocListFieldPopup:
      if (param) SetListField(*static_cast<SInt32*>(param));
      return true;
    default: break;
  }
  if (IsMenuCommand(command, kListFieldMenu)) {
    SetListField(SInt32((-command) & 0xFFFF));
    return true;
  }
  if (ObeyFindCommand(command, param)) return true;
  return Commander::ObeyCommand(command, param);
}

// The commands that find, order, group, merge and split records.
bool CQWBaseDoc::ObeyFindCommand(CommandT command, void* param) {
  switch (command) {
    case 27: DataEntryOptions(); return true;
    case 12911: MergeDataBase(); return true;
    case 12912: SplitDataBase(); return true;
    case 13014: CreateUserCategories(); return true;
    case 13015: CreateUserFields(); return true;
    case 13806: SelectCategoriesToView(); return true;
    case 13809: FindData(0, 1); return true;
    case 13810: FindData(0, 2); return true;
    case 13811: SeachData(0, 1); return true;
    case 13812: QueryData(); return true;
    case 13814: SortBase(0, -1); return true;
    case kDocFastFind: MenuFastFind(); return true;
    case 23501:
    case 23502:
    case 23503: SetCategories(short(command - 23500)); return true;
    case 12910: ImportDataBase(); return true;
    case 23801: ExportDataBase(); return true;
    case 23802:
      ReportDataBase(1);
      ChangeStatusTool(true);
      return true;
    case 23803:
      if (SortBase(2, 0) == 0) {
        ReportDataBase(2);
        ChangeStatusTool(true);
      }
      return true;
    case 30023:
    case 30026: {
      if (!param) return true;
      TFindData& find = itsCfg.find;
      PSlot<64>& slot = command == 30023 ? find.searchText : find.prefixText;
      const auto* text = static_cast<const UInt8*>(param);
      slot.fill(0);
      slot[0] = UInt8(std::min<int>(text[0], 63));
      std::memcpy(&slot[1], text + 1, slot[0]);
      if (command == 30026) find.prefixField = itsCfg.listFieldID;
      SeachData(command == 30023 ? 1 : 4, 0);
      return true;
    }
    case 30024: {
      const SInt32 item = param ? *static_cast<SInt32*>(param) : 0;
      if (item == 1) SortBase(1, -1);
      if (item == 2) SortBase(2, 0);
      if (item >= 4) SortBase(1, short(MenuItem2FieldID(item, 3, kViewSort)));
      return true;
    }
    default: return false;
  }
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
    case 27:
    case 12912:
    case 12913:
    case 13014:
    case 13015:
    case 13016:
    case 13807:
    case 13808:
    case 13809:
    case 13814:
    case 23501:
    case 23502:
    case 23503:
    case 23801:
    case 23802:
    case 23803: return;
    case kDocUndo: outEnabled = CheckUndo(outName); return;
    case 12910:
    case 12911:
    case 12917:
    case kDocStore:
    case kDocDuplicate:
    case kDocClear: outEnabled = !presort; return;
    case kDocAdd:
    case kDocNew:
      outEnabled = !presort;
      CTools::EnableDIsableItems(command, outEnabled);
      return;
    case kDocDelete:
    case kDocDeleteDuplicates:
    case kDocDeleteAll:
      outEnabled = records && !presort;
      CTools::EnableDIsableItems(command, outEnabled);
      return;
    case 13806:
      outUsesMark = true;
      outMark = itsCfg.viewCategories[0] == 0 ? checkMark : noMark;
      return;
    case 13810:
    case 13811:
    case 13812:
      outUsesMark = true;
      outMark = TestFindAllMode(itsCfg.find.operation, SInt32(command - 13809)) != 0
                    ? checkMark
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
  Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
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
