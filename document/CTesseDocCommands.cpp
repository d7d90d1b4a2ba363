// The label document as a commander: the command tables, their menu status, keys and the
// current tool. Attribute commands go to the current tool; menus of attributes live in
// CTesseDocMenus.cpp.
#include <algorithm>

#include "database/ActiveBase.h"
#include "document/CDPrintPreview.h"
#include "document/CPrintDoc.h"
#include "document/CTesseDoc.h"
#include "document/CTesseWnd.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentHost.h"
#include "document/DocumentMusicHost.h"
#include "document/DocumentPalettes.h"
#include "document/TGotoPage.h"
#include "frames/CDBezierInfo.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Fonts.h"
#include "platform/Menus.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"
#include "text/CLTxtMng.h"

namespace {

// Conditions of the commands whose status is only enabled or not.
enum class CmdWhen : UInt8 {
  kAlways,
  kPrintHidden,
  kFrameworkUnlessPrint,  // the framework's status while the print view is hidden
  kTextEditing,
  kSelection,
  kLabelView,
  kLabelViewNoTextTool,
  kTextOrDataSelection,
  kSelectionOrText,
  kNever,
};

struct CmdStatusRow {
  CommandT first;
  CommandT last;
  CmdWhen when;
};

// Edition services do not exist here: 20101 and 20102 stay disabled.
constexpr CmdStatusRow kCmdStatusRows[] = {
    {5, 6, CmdWhen::kPrintHidden},
    {8, 9, CmdWhen::kAlways},
    {27, 27, CmdWhen::kPrintHidden},
    {303, 303, CmdWhen::kAlways},
    {12902, 12902, CmdWhen::kTextEditing},
    {12903, 12903, CmdWhen::kPrintHidden},
    {12904, 12904, CmdWhen::kTextEditing},
    {12907, 12907, CmdWhen::kAlways},
    {12909, 12909, CmdWhen::kFrameworkUnlessPrint},
    {12910, 12910, CmdWhen::kPrintHidden},
    {12914, 12914, CmdWhen::kPrintHidden},
    {13001, 13001, CmdWhen::kAlways},
    {13002, 13003, CmdWhen::kTextEditing},
    {13005, 13006, CmdWhen::kPrintHidden},
    {13008, 13010, CmdWhen::kPrintHidden},
    {13101, 13102, CmdWhen::kSelection},
    {13103, 13103, CmdWhen::kSelectionOrText},
    {13104, 13106, CmdWhen::kSelection},
    {13109, 13113, CmdWhen::kSelection},
    {13116, 13117, CmdWhen::kLabelView},
    {13119, 13119, CmdWhen::kLabelView},
    {13120, 13121, CmdWhen::kLabelViewNoTextTool},
    {13203, 13206, CmdWhen::kTextEditing},
    {13209, 13209, CmdWhen::kTextOrDataSelection},
    {13210, 13210, CmdWhen::kTextEditing},
    {13212, 13214, CmdWhen::kTextEditing},
    {13301, 13306, CmdWhen::kLabelViewNoTextTool},
    {13406, 13406, CmdWhen::kPrintHidden},
    {13501, 13501, CmdWhen::kTextEditing},
    {13901, 13901, CmdWhen::kPrintHidden},
    {20101, 20102, CmdWhen::kNever},
    {20712, 20712, CmdWhen::kAlways},
    {20715, 20715, CmdWhen::kAlways},
    {21001, 21005, CmdWhen::kTextEditing},
    {23203, 23203, CmdWhen::kAlways},
    {23701, 23703, CmdWhen::kTextEditing},
};

// Commands that open an inspector dialog: disabled while its starter is not installed.
constexpr CommandT kCmdDialogCommands[] = {27,    13002, 13005, 13008, 13009, 13101, 13105,
                                           13114, 13204, 13206, 13209, 13210, 13406, 13407,
                                           13408, 20715, 21508, 21708, 30116, 30117, 30119};

using Route = CTesseDoc::CommandRoute;

// The document's commands by number. The status of the ones passed on is the document's; 5003,
// 13006, 13102 and 13103 are taken without effect.
constexpr CTesseDoc::CommandRow kCmdRoutes[] = {
    {5, 6, Route::kDocument},         {8, 9, Route::kDocument},
    {11, 16, Route::kDocument},       {27, 27, Route::kDocument},
    {301, 302, Route::kDocument},     {303, 303, Route::kNothing},
    {2001, 2015, Route::kTool},       {2017, 2018, Route::kTool},
    {5001, 5002, Route::kDialogEnd},  {5003, 5003, Route::kNothing},
    {5004, 5004, Route::kDialogEnd},  {5006, 5007, Route::kDialogEnd},
    {5012, 5013, Route::kDialogEnd},  {5017, 5017, Route::kDialogEnd},
    {5019, 5019, Route::kDialogEnd},  {5024, 5024, Route::kDialogEnd},
    {5033, 5034, Route::kDialogEnd},  {5040, 5040, Route::kDialogEnd},
    {5068, 5068, Route::kDialogEnd},  {5070, 5070, Route::kDialogEnd},
    {12902, 12904, Route::kDocument}, {12907, 12907, Route::kDocument},
    {12910, 12910, Route::kDocument}, {12914, 12916, Route::kDocument},
    {13001, 13001, Route::kNothing},  {13002, 13002, Route::kDocument},
    {13003, 13003, Route::kPassOn},   {13005, 13005, Route::kDocument},
    {13006, 13006, Route::kNothing},  {13008, 13009, Route::kDocument},
    {13010, 13010, Route::kPassOn},   {13101, 13101, Route::kDocument},
    {13102, 13103, Route::kNothing},  {13104, 13104, Route::kTool},
    {13105, 13105, Route::kDocument}, {13106, 13112, Route::kTool},
    {13113, 13113, Route::kPassOn},   {13114, 13114, Route::kDocument},
    {13115, 13115, Route::kNothing},  {13116, 13120, Route::kTool},
    {13121, 13121, Route::kPassOn},   {13122, 13123, Route::kTool},
    {13201, 13203, Route::kNothing},  {13204, 13204, Route::kDocument},
    {13205, 13205, Route::kPassOn},   {13206, 13206, Route::kDocument},
    {13209, 13210, Route::kDocument}, {13212, 13212, Route::kPassOn},
    {13213, 13215, Route::kTool},     {13301, 13306, Route::kNothing},
    {13402, 13402, Route::kDocument}, {13404, 13410, Route::kDocument},
    {20203, 20203, Route::kDocument}, {20205, 20205, Route::kDocument},
    {20712, 20712, Route::kPassOn},   {20715, 20715, Route::kDocument},
    {20801, 20804, Route::kText},     {21001, 21005, Route::kDocument},
    {21501, 21506, Route::kText},     {21508, 21508, Route::kDocument},
    {21601, 21609, Route::kText},     {21701, 21706, Route::kText},
    {21708, 21708, Route::kDocument}, {21710, 21711, Route::kText},
    {21900, 21900, Route::kText},     {23201, 23204, Route::kDocument},
    {23301, 23303, Route::kText},     {23701, 23703, Route::kDocument},
    {25201, 25211, Route::kText},     {30001, 30002, Route::kText},
    {30004, 30005, Route::kText},     {30116, 30117, Route::kDocument},
    {30119, 30119, Route::kDocument}, {30120, 30120, Route::kTool},
    {50410, 50413, Route::kDocument},
};

const CTesseDoc::CommandRow* CmdRouteOf(CommandT command) {
  const auto* row =
      std::lower_bound(std::begin(kCmdRoutes), std::end(kCmdRoutes), command,
                       [](const CTesseDoc::CommandRow& r, CommandT c) { return r.last < c; });
  return row != std::end(kCmdRoutes) && row->first <= command ? row : nullptr;
}

constexpr CommandT kCmdPrintWithData = 23201;
constexpr CommandT kCmdPrintPreviewMode = 23202;
constexpr CommandT kCmdPrintNoData = 23203;
constexpr CommandT kCmdPrintBulkMail = 23204;
constexpr SInt16 kCmdPrintMenu = 232;
constexpr SInt16 kCmdNoDataSource = 2;
constexpr SInt16 kCmdUndoStrings = 403;
constexpr SInt16 kCmdPrintViewMode = 3;
constexpr SInt16 kCmdPathKinds[] = {1, 3, 4, 16};
constexpr SInt16 kCmdDataKinds[] = {11, 12, 13, 14, 17, 18};

template <size_t N>
bool CmdListed(const CommandT (&list)[N], CommandT command) {
  return std::find(std::begin(list), std::end(list), command) != std::end(list);
}

template <size_t N>
bool KindListed(const SInt16 (&list)[N], SInt16 kind) {
  return std::find(std::begin(list), std::end(list), kind) != std::end(list);
}

}  // namespace

// --- The view shown and the selection ---

bool CTesseDoc::IsLabelViewShown() const {
  // A document without panes (tests, programs) counts its page as shown.
  return itsPane ? itsPane->IsVisible() : !IsPrintViewShown();
}

bool CTesseDoc::IsTextEditing() const {
  const DocumentTool* tool = GetCurrentTool();
  return IsLabelViewShown() && itsCurrTool == kTextTool && tool &&
         const_cast<DocumentTool*>(tool)->GetFrame();
}

bool CTesseDoc::HasSelection() const {
  DocumentTool* tool = GetCurrentTool();
  return IsLabelViewShown() && itsCurrTool == kArrowTool && tool && tool->GetSelectedCount() > 0;
}

SInt16 CTesseDoc::SelectedKind() const {
  DocumentTool* tool = GetCurrentTool();
  return itsCurrTool == kArrowTool && tool ? tool->GetFrameType() : 0;
}

bool CTesseDoc::IsWholeTextSelected() const {
  return HasSelection() && FrameKindHas(SelectedKind(), kTraitTextBox);
}

bool CTesseDoc::IsDataKindSelected() const {
  return HasSelection() && KindListed(kCmdDataKinds, SelectedKind());
}

namespace {

bool IsRedoKey(const EventRecord& key) {
  if (!(key.modifiers & cmdKey) || (key.modifiers & (optionKey | controlKey))) return false;
  const UInt8 c = UInt8(key.message & charCodeMask);
  const bool shift = key.modifiers & shiftKey;
  return ((c == 'z' || c == 'Z') && shift) || ((c == 'y' || c == 'Y') && !shift);
}

}  // namespace

// --- The current tool ---

void CTesseDoc::SetCurrTool(SInt16 tool, SInt32 parameter) {
  DocumentTool* next = GetTool(tool);
  if (tool == itsCurrTool || !next) return;
  DocumentTool* previous = GetCurrentTool();
  if (previous) previous->Deactivate();
  itsCurrTool = tool;
  next->Activate(previous, parameter);
  next->ChangeZoom();
}

Boolean CTesseDoc::HandleKeyPress(const EventRecord& keyEvent) {
  const bool commandW = (keyEvent.modifiers & cmdKey) && (keyEvent.message & charCodeMask) == 'w';
  if (commandW) return Commander::HandleKeyPress(keyEvent);
  // Shift+Ctrl+Z and Ctrl+Y redo, as on the desktop: the Undo command once the record is undone.
  if (IsRedoKey(keyEvent)) {
    if (itsUndoOwner && itsUndoOwner->CanRedo() && !IsPrintViewShown())
      ObeyCommand(cmd_Undo, nullptr);
    return true;
  }
  // Without a tool in its slot nothing here takes the key.
  DocumentTool* tool = GetCurrentTool();
  if (IsLabelViewShown() && tool) {
    tool->DoKeyDown(keyEvent);
    return true;
  }
  if (IsPrintViewShown() && itsPreview) {
    itsPreview->HandleKeyPress(keyEvent);
    return true;
  }
  return Commander::HandleKeyPress(keyEvent);
}

bool CTesseDoc::GetEditMenuStatus(CommandT command) {
  DocumentTool* tool = GetCurrentTool();
  return tool && tool->GetEditMenuStatus(command);
}

void CTesseDoc::DoEditMenu(CommandT command) {
  if (DocumentTool* tool = GetCurrentTool()) tool->DoEditMenu(command);
}

void CTesseDoc::ChangeStatusTool1(const StatusTool1& status, UInt8 show) {
  if (DocumentPalettes* palettes = GetDocumentPalettes()) palettes->ChangeStatusTool(status, show);
  itsStatus1 = status;
}

void CTesseDoc::ChangeStatusTool2(const StatusTool2& status, UInt8 show) {
  itsStatus2 = status;
  GetFontName(itsStatus2.font, itsStatus2.fontName);
  if (DocumentPalettes* palettes = GetDocumentPalettes())
    palettes->ChangeStatusTool(itsStatus2, show);
}

// --- Dispatch ---

std::span<const CTesseDoc::CommandRow> CTesseDoc::CommandTable() { return kCmdRoutes; }

Boolean CTesseDoc::ObeyCommand(CommandT command, void* param) {
  if (IsSyntheticCommand(command)) {
    const CommandT menu = (-command) >> 16;
    const CommandT item = (-command) & 0xFFFF;
    if (ObeyMenuItem(SInt16(menu), SInt16(item))) return true;
    return Commander::ObeyCommand(command, param);
  }
  const CommandRow* row = CmdRouteOf(command);
  bool handled = false;
  switch (row ? row->route : Route::kPassOn) {
    case Route::kPassOn: break;
    case Route::kNothing: return true;
    // A refused record answers false, and its dialog stays open.
    case Route::kDialogEnd: return ObeyDialogEnd(command, param);
    case Route::kDocument: handled = ObeyDocumentCommand(command, param); break;
    case Route::kTool: handled = ObeyToolCommand(command, param); break;
    case Route::kText: handled = ObeyTextCommand(command, param); break;
  }
  if (!handled) return Commander::ObeyCommand(command, param);
  if (command == 13404 || command == 13410) InvalidPage();
  return true;
}

void CTesseDoc::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                  UInt16& outMark, Str255 outName) {
  outEnabled = true;
  outUsesMark = false;
  outMark = noMark;
  if (IsSyntheticCommand(command)) {
    const CommandT menu = (-command) >> 16;
    const CommandT item = (-command) & 0xFFFF;
    if (MenuItemStatus(SInt16(menu), SInt16(item), outEnabled, outUsesMark, outMark)) return;
    Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
    return;
  }
  if (CmdListed(kCmdDialogCommands, command) && !DocumentDialogs::HasStarter(command)) {
    outEnabled = false;
    return;
  }
  for (const CmdStatusRow& row : kCmdStatusRows) {
    if (command < row.first || command > row.last) continue;
    switch (row.when) {
      case CmdWhen::kAlways: outEnabled = true; break;
      case CmdWhen::kPrintHidden: outEnabled = !IsPrintViewShown(); break;
      case CmdWhen::kFrameworkUnlessPrint:
        if (IsPrintViewShown()) {
          outEnabled = false;
        } else {
          Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
        }
        break;
      case CmdWhen::kTextEditing: outEnabled = IsTextEditing(); break;
      case CmdWhen::kSelection: outEnabled = HasSelection(); break;
      case CmdWhen::kLabelView: outEnabled = IsLabelViewShown(); break;
      case CmdWhen::kLabelViewNoTextTool:
        outEnabled = IsLabelViewShown() && itsCurrTool != kTextTool;
        break;
      case CmdWhen::kTextOrDataSelection:
        outEnabled = IsTextEditing() || IsDataKindSelected();
        break;
      case CmdWhen::kSelectionOrText: outEnabled = HasSelection() || IsTextEditing(); break;
      case CmdWhen::kNever: outEnabled = false; break;
    }
    if (command == 12914) outEnabled = outEnabled && DocumentDialogs::HasRunner(command);
    return;
  }
  if (DocumentCommandStatus(command, outEnabled, outUsesMark, outMark, outName) ||
      ToolCommandStatus(command, outEnabled, outUsesMark, outMark) ||
      TextCommandStatus(command, outEnabled, outUsesMark, outMark))
    return;
  // The document's own commands are enabled as they stand; any other only by a commander above
  // that takes it.
  if (const CommandRow* row = CmdRouteOf(command); row && row->route != Route::kPassOn) return;
  outEnabled = false;
  Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

// --- Dialog ends ---

bool CTesseDoc::ObeyDialogEnd(CommandT command, void* param) {
  if (!param) return true;
  bool accepted = true;
  const bool applied = DocumentDialogs::End(ResIDT(command), this, param, &accepted);
  if (!accepted) return false;
  // Without the inspectors' go-to-page end (tests, test programs) the document goes itself.
  if (!applied && command == kGotoPageCommand) {
    const SInt32 page = static_cast<TGotoPage*>(param)->page;
    GoToPage(SInt16(std::clamp<SInt32>(page, -32768, 32767)));
  }
  if (command == 5006 || command == kGotoPageCommand || command == 5034) RefreshPageBar();
  return true;
}

// --- Document commands ---

void CTesseDoc::PageSetupCommand() {
  HandlePageSetup();
  MakeDeadZone();
  InvalidPage();
  if (itsHost) itsHost->ShowFormatPreview(itsLabel);
}

void CTesseDoc::PrintCommand() {
  if (!itsHost || itsHost->MayPrint()) {
    ProcessCommand(UActiveBase::GetActiveBase() ? kCmdPrintWithData : kCmdPrintNoData);
    return;
  }
  itsHost->SetViewMode(kCmdPrintViewMode);
}

void CTesseDoc::LabelTypeCommand() {
  TLabel label = itsLabel;
  MessageT result = msg_Cancel;
  if (DocumentDialogs::Run(12914, this, &label, &result) && result == msg_OK)
    DocSetup(&label, true);
}

bool CTesseDoc::ObeyDocumentCommand(CommandT command, void* param) {
  MessageT result = 0;
  switch (command) {
    case cmd_Save: Save(); return true;
    case cmd_SaveAs: AskSaveAs(nullptr, false); return true;
    case 8:
    case 12907: PageSetupCommand(); return true;
    case 9: PrintCommand(); return true;
    case 11:
      if (itsUndoOwner) itsUndoOwner->DoUndo();
      SetUpdateCommandStatus(true);
      return true;
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Paste:
    case cmd_Clear:
    case cmd_SelectAll: DoEditMenu(command); return true;
    case 301:
    case 302: {
      const SInt16 size = itsStatus2.size == kUnsetStatus ? 12 : itsStatus2.size;
      SetSize(SInt16(command == 301 ? size + 2 : size - 2));
      return true;
    }
    case 12902: ImportText(); return true;
    case 12903:
    case 12910: SetCurrTool(kPictureTool, 0); return true;
    case 12904: ExportDocument(); return true;
    case 12914: LabelTypeCommand(); return true;
    case 12916: DoPrint(); return true;
    case kCmdPrintWithData:
      DoPrint();
      UActiveBase::itsBulkMail = false;
      return true;
    case kCmdPrintPreviewMode:
      UActiveBase::itsPreview = true;
      DoPrint();
      UActiveBase::itsPreview = false;
      return true;
    case kCmdPrintNoData:
      UActiveBase::itsPreview = true;
      DoPrint();
      UActiveBase::itsPreview = false;
      return true;
    case kCmdPrintBulkMail:
      UActiveBase::itsBulkMail = true;
      DoPrint();
      UActiveBase::itsBulkMail = false;
      return true;
    case 13402: ShowHideRule(); return true;
    case 13404: itsGuidesShown = !itsGuidesShown; return true;
    case 13405: itsSnapToGuides = !itsSnapToGuides; return true;
    case 13410:
      itsMarginsShown = !itsMarginsShown;
      MakeDeadZone();
      return true;
    case 20205:
      itsPreviewPalette = 0;
      ShowPreviewPalette();
      return true;
    case 12915: PrintPreview(); return true;
    case 13409: ShowLabel(); return true;
    case 20203:
      itsPreviewPalette = !itsPreviewPalette;
      ShowPreviewPalette();
      [[fallthrough]];
    case 50410:
    case 50411:
    case 50412:
    case 50413:
      if (IsPrintViewShown() && itsPreview) itsPreview->HandleTool5Command(command, param);
      return true;
    case 21001:
    case 21002:
    case 21003:
    case 21004:
    case 21005:
      if (DocumentTool* tool = GetTool(kTextTool)) tool->InsertPage(SInt16(command - 21001));
      return true;
    case 23701:
    case 23702:
    case 23703: itsTexts->GetLTxtMng().Spell(UInt8(command - 23701)); return true;
    default: break;
  }
  if (CmdListed(kCmdDialogCommands, command)) {
    DocumentDialogs::Start(command, this, &result);
    return true;
  }
  (void)param;
  return false;
}

bool CTesseDoc::DocumentCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark,
                                      UInt16& mark, Str255 name) {
  const bool printHidden = !IsPrintViewShown();
  switch (command) {
    case 11:
      // An owner whose record is gone names nothing: the item still needs its disabled text.
      enabled = itsUndoOwner && itsUndoOwner->GetMenuStatus(name);
      if (!enabled) GetIndString(name, kCmdUndoStrings, 1);
      enabled = enabled && printHidden;
      return true;
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Paste:
    case cmd_Clear:
    case cmd_SelectAll:
      enabled = printHidden && GetEditMenuStatus(command);
      if (command <= cmd_Paste)
        if (DocumentPalettes* palettes = GetDocumentPalettes())
          palettes->EnableDIsableItems(command, enabled);
      return true;
    case 301: enabled = itsStatus2.size < 400; return true;
    case 302: enabled = itsStatus2.size == kUnsetStatus || itsStatus2.size >= 7; return true;
    case 12916: enabled = IsPrintViewShown() && countPrintedLabels() > 0; return true;
    case 20203:
      enabled = IsPrintViewShown();
      usesMark = true;
      mark = itsPreviewPalette ? checkMark : noMark;
      return true;
    case 20205: enabled = IsPrintViewShown() && itsPreviewPalette; return true;
    case 50410:
    case 50411:
    case 50412:
    case 50413:
      enabled = IsPrintViewShown() && itsPreview && itsPreview->FindCommandStatus(command);
      return true;
    case kCmdPrintWithData:
    case kCmdPrintPreviewMode:
    case kCmdPrintBulkMail: {
      // The print view's record source, else the print job's.
      const SInt32 source =
          itsPreview ? itsPreview->getPreviewDBTarget() : itsPrintDoc->GetRecordSource();
      enabled = countPrintedLabels() > 0 && source != kCmdNoDataSource;
      // In the label view Ctrl+P is the way to the print view's, not a print item's.
      if (MenuHandle menu = GetMenuHandle(kCmdPrintMenu)) {
        const bool keys = IsPrintViewShown();
        SetItemCmd(menu, 1, keys && enabled ? 'P' : 0);
        SetItemCmd(menu, 3, keys && !enabled ? 'P' : 0);
      }
      return true;
    }
    case 13402:
    case 13404:
    case 13405:
    case 13410: {
      const UInt8 on = command == 13402   ? itsRulersShown
                       : command == 13404 ? itsGuidesShown
                       : command == 13405 ? itsSnapToGuides
                                          : itsMarginsShown;
      enabled = printHidden;
      usesMark = true;
      mark = on ? checkMark : noMark;
      return true;
    }
    case 13407:
      enabled = GetCountPage() >= 2 && !(IsLabelViewShown() && itsCurrTool == kTextTool) &&
                DocumentDialogs::HasStarter(command);
      return true;
    case 13408:
      enabled = printHidden && GetCountPage() >= 2 && DocumentDialogs::HasStarter(command);
      return true;
    case 21701:
    case 21702:
    case 21703:
    case 21704:
    case 21705:
    case 21706:
    case 21708: {
      SInt16 zoomMode, n, d;
      GetCurrentZoom(zoomMode, n, d);
      const SInt16 asked = command == 21708 ? SInt16(kZoomOther) : SInt16(command - 21701);
      enabled = printHidden && (command != 21708 || DocumentDialogs::HasStarter(command));
      usesMark = true;
      mark = zoomMode == asked ? checkMark : noMark;
      return true;
    }
    default: return false;
  }
}

// --- Tools and frames ---

bool CTesseDoc::ObeyToolCommand(CommandT command, void* param) {
  DocumentTool* arrow = GetTool(kArrowTool);
  MessageT result = 0;
  if ((command >= 2001 && command <= 2015) || command == 2017 || command == 2018) {
    SetCurrTool(SInt16(command - 2001), 0);
    return true;
  }
  switch (command) {
    case 13104: Replicate(10, 10, 1); return true;
    case 13106: Delete(); return true;
    case 13107: Group(); return true;
    case 13108: UnGroup(); return true;
    case 13109: BringToFront(); return true;
    case 13110: SendToBack(); return true;
    case 13111: ShuffleBackward(); return true;
    case 13112: ShuffleForward(); return true;
    case 13116:
      SetCurrTool(kBarcodeTool, 0);
      DocumentDialogs::Start(30116, this, &result);
      return true;
    case 13117:
      SetCurrTool(kCounterTool, 0);
      DocumentDialogs::Start(30117, this, &result);
      return true;
    case 13118:
      if (arrow) arrow->MakeObjectBarcode();
      return true;
    case 13119:
      SetCurrTool(kAddressTool, 0);
      DocumentDialogs::Start(30119, this, &result);
      return true;
    case 13120:
    case 30120:
    case 13213:
      if (param) InsertField(*static_cast<const SInt16*>(param));
      return true;
    case 13214:
      if (param) InsertFieldITunes(*static_cast<const SInt16*>(param));
      return true;
    case 13122: {
      SetCurrTool(kMusicTrackTool, 0);
      DocumentMusicHost music(this);
      DocumentDialogs::DialogQuickiTunes(&music, nullptr);
      return true;
    }
    case 13123: {
      UInt8 columns[7] = {1, 1, 1, 1, 1, 0, 0};
      DocumentMusicHost music(this);
      if (DocumentDialogs::DialogiTunesPlayList(&music, columns) != msg_OK) return true;
      SetCurrTool(kMusicListTool, 0);
      if (DocumentTool* tool = GetTool(kMusicListTool)) tool->SetColumns(columns);
      return true;
    }
    case 13215: {
      CFUndef* first = arrow ? arrow->GetSelectedFrame(0) : nullptr;
      if (first && DialogBezierInfo(this, &first->GetBezTextInfo()) == msg_OK) {
        first->Invalid(1, 0);
        UpdateInvalidFrame(1, 1, 0);
      }
      return true;
    }
    default: return false;
  }
}

bool CTesseDoc::ToolCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark,
                                  UInt16& mark) {
  DocumentTool* arrow = GetTool(kArrowTool);
  const bool arrowInLabel = IsLabelViewShown() && itsCurrTool == kArrowTool && arrow;
  switch (command) {
    case 13107: enabled = arrowInLabel && arrow->IsMakeGroup(); return true;
    case 13108: enabled = arrowInLabel && arrow->IsMakeUnGroup(); return true;
    case 13114: enabled = arrowInLabel && arrow->GetSelectedCount() >= 2; return true;
    case 13115: enabled = HasSelection() && !FrameKindHas(SelectedKind(), kTraitLine); return true;
    case 13118: {
      usesMark = true;
      enabled = HasSelection() && FrameKindHas(SelectedKind(), kTraitBarcodeLike);
      mark = enabled && arrow->IsHasBarcode() ? checkMark : noMark;
      return true;
    }
    case 13122: enabled = IsLabelViewShown() && DocumentDialogs::HasMusicDialogs(); return true;
    case 13123:
      enabled = IsLabelViewShown() && itsHost && itsHost->GetTrackCount() > 0 &&
                DocumentDialogs::HasMusicDialogs();
      return true;
    case 13215: {
      CFUndef* first = itsCurrTool == kArrowTool && arrow ? arrow->GetSelectedFrame(0) : nullptr;
      enabled = first && KindListed(kCmdPathKinds, first->GetFrameType());
      return true;
    }
    case 21900: {
      const SInt16 target = TargetFromKeys(255, false);
      const SInt16 shown = itsCurrTool == kTextTool && target == 0 ? 3 : target;
      usesMark = true;
      mark = UInt16(shown == 3   ? itsStatus1.textColor
                    : shown == 2 ? itsStatus1.backColor
                    : shown == 1 ? itsStatus1.fillColor
                                 : itsStatus1.borderColor);
      DocumentTool* tool = GetCurrentTool();
      enabled = tool && (itsCurrTool == kArrowTool ? tool->GetSelectedCount() > 0
                                                   : tool->GetFrame() != nullptr);
      return true;
    }
    default: return false;
  }
}
