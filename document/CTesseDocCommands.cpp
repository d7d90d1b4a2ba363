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
#include "framework/CommandNumbers.h"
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

// Both ends of a run are included. FindCommandStatus takes the first row that holds the command
// and looks no further, so a command covered here never reaches a status function in
// kDocumentCommands or kToolCommands.
struct CmdStatusRow {
  CommandT first;
  CommandT last;
  CmdWhen when;
};

// Edition services do not exist here: subscribing stays disabled.
constexpr CmdStatusRow kCmdStatusRows[] = {
    {cmd_Save, cmd_SaveAs, CmdWhen::kPrintHidden},
    {kCmdFrameworkPageSetup, kCmdPrint, CmdWhen::kAlways},
    {kCmdPreferences, kCmdPreferences, CmdWhen::kPrintHidden},
    {kCmdSizeInert, kCmdSizeInert, CmdWhen::kAlways},
    {kCmdImportText, kCmdImportText, CmdWhen::kTextEditing},
    {kCmdPictureTool, kCmdPictureTool, CmdWhen::kPrintHidden},
    {kCmdExportText, kCmdExportText, CmdWhen::kTextEditing},
    {kCmdPageSetup, kCmdPageSetup, CmdWhen::kAlways},
    {kCmdClose, kCmdClose, CmdWhen::kFrameworkUnlessPrint},
    {kCmdImport, kCmdImport, CmdWhen::kPrintHidden},
    {kCmdLabelType, kCmdLabelType, CmdWhen::kPrintHidden},
    {kCmdFindInert, kCmdFindInert, CmdWhen::kAlways},
    {kCmdFindReplace, kCmdFindPassedOn, CmdWhen::kTextEditing},
    {kCmdColors, kCmdColorsPassedOn, CmdWhen::kPrintHidden},
    {kCmdRulerUnits, kCmdGuidesPassedOn, CmdWhen::kPrintHidden},
    {kCmdFrameProperties, kCmdSelectionInert, CmdWhen::kSelection},
    {kCmdSelectionOrTextInert, kCmdSelectionOrTextInert, CmdWhen::kSelectionOrText},
    {kCmdDuplicate, kCmdDeleteFrames, CmdWhen::kSelection},
    {kCmdBringToFront, kCmdSelectionPassedOn, CmdWhen::kSelection},
    {kCmdNewBarcode, kCmdNewCounter, CmdWhen::kLabelView},
    {kCmdNewAddressBlock, kCmdNewAddressBlock, CmdWhen::kLabelView},
    {kCmdInsertFieldFrame, kCmdInsertFieldPassedOn, CmdWhen::kLabelViewNoTextTool},
    {kCmdTextInert, kCmdLineSpacing, CmdWhen::kTextEditing},
    {kCmdCharacter, kCmdCharacter, CmdWhen::kTextOrDataSelection},
    {kCmdParagraph, kCmdParagraph, CmdWhen::kTextEditing},
    {kCmdParagraphPassedOn, kCmdInsertMusicField, CmdWhen::kTextEditing},
    {kCmdFirstLayoutInert, kCmdLastLayoutInert, CmdWhen::kLabelViewNoTextTool},
    {kCmdInsertPages, kCmdInsertPages, CmdWhen::kPrintHidden},
    {kCmdSpellingInert, kCmdSpellingInert, CmdWhen::kTextEditing},
    {kCmdPrintViewHidden, kCmdPrintViewHidden, CmdWhen::kPrintHidden},
    {kCmdSubscribeTo, kCmdSubscriberOptions, CmdWhen::kNever},
    {kCmdSizePassedOn, kCmdSizePassedOn, CmdWhen::kAlways},
    {kCmdOtherSize, kCmdOtherSize, CmdWhen::kAlways},
    {kCmdPageNumberArabic, kCmdPageNumberLowerAlpha, CmdWhen::kTextEditing},
    {kCmdPrintWithoutData, kCmdPrintWithoutData, CmdWhen::kAlways},
    {kCmdCheckParagraph, kCmdCheckWord, CmdWhen::kTextEditing},
};

// Commands that open an inspector dialog: disabled while its starter is not installed.
constexpr CommandT kCmdDialogCommands[] = {
    kCmdPreferences,     kCmdFindReplace,     kCmdColors,
    kCmdRulerUnits,      kCmdGuideSetup,      kCmdFrameProperties,
    kCmdReplicate,       kCmdAlign,           kCmdTabs,
    kCmdLineSpacing,     kCmdCharacter,       kCmdParagraph,
    kCmdInsertPages,     kCmdDeletePages,     kCmdGoToPage,
    kCmdOtherSize,       kCmdOtherLineWidth,  kCmdOtherZoom,
    kCmdBarcodeSettings, kCmdCounterSettings, kCmdAddressBlockSettings};

using Route = CTesseDoc::CommandRoute;

// The tool buttons' commands: every tool but the picture tool, whose button sends
// kCmdPictureTool.
constexpr CommandT kCmdToolsBeforePicture = CommandT(kCmdFirstTool) + kPictureTool - 1;
// The tool commands are numbered like the tools: command minus kCmdFirstTool is the tool number
// handed to SetCurrTool. Splitting the run on both sides of kPictureTool leaves exactly one number
// out, so a change in the order of the tools must keep that arithmetic true.
constexpr CommandT kCmdFirstToolAfterPicture = CommandT(kCmdFirstTool) + kPictureTool + 1;
constexpr CommandT kCmdLastToolButton = CommandT(kCmdFirstTool) + kCurveTool;

// The document's commands by number. The status of the ones passed on is the document's;
// kCmdEndInert, kCmdColorsPassedOn, kCmdSelectionInert and kCmdSelectionOrTextInert are taken
// without effect.
constexpr CTesseDoc::CommandRow kCmdRoutes[] = {
    {cmd_Save, cmd_SaveAs, Route::kDocument},
    {kCmdFrameworkPageSetup, kCmdPrint, Route::kDocument},
    {cmd_Undo, cmd_SelectAll, Route::kDocument},
    {kCmdPreferences, kCmdPreferences, Route::kDocument},
    {kCmdLarger, kCmdSmaller, Route::kDocument},
    {kCmdSizeInert, kCmdSizeInert, Route::kNothing},
    {kCmdFirstTool, kCmdToolsBeforePicture, Route::kTool},
    {kCmdFirstToolAfterPicture, kCmdLastToolButton, Route::kTool},
    {kCmdEndObjectInfo, kCmdEndCharInfo, Route::kDialogEnd},
    {kCmdEndInert, kCmdEndInert, Route::kNothing},
    {kCmdEndParagraphInfo, kCmdEndParagraphInfo, Route::kDialogEnd},
    {kCmdEndInsertPages, kCmdEndGoToPage, Route::kDialogEnd},
    {kCmdEndFillInfo, kCmdEndFrameInfo, Route::kDialogEnd},
    {kCmdEndLineInfo, kCmdEndLineInfo, Route::kDialogEnd},
    {kCmdEndGroupInfo, kCmdEndGroupInfo, Route::kDialogEnd},
    {kCmdEndGuideSetup, kCmdEndGuideSetup, Route::kDialogEnd},
    {kCmdEndAlign, kCmdEndDeletePages, Route::kDialogEnd},
    {kCmdEndGraphicsInfo, kCmdEndGraphicsInfo, Route::kDialogEnd},
    {kCmdEndTextBoxInfo, kCmdEndTextBoxInfo, Route::kDialogEnd},
    {kCmdEndRulerUnits, kCmdEndRulerUnits, Route::kDialogEnd},
    {kCmdImportText, kCmdExportText, Route::kDocument},
    {kCmdPageSetup, kCmdPageSetup, Route::kDocument},
    {kCmdImport, kCmdImport, Route::kDocument},
    {kCmdLabelType, kCmdPrintFromPrintView, Route::kDocument},
    {kCmdFindInert, kCmdFindInert, Route::kNothing},
    {kCmdFindReplace, kCmdFindReplace, Route::kDocument},
    {kCmdFindPassedOn, kCmdFindPassedOn, Route::kPassOn},
    {kCmdColors, kCmdColors, Route::kDocument},
    {kCmdColorsPassedOn, kCmdColorsPassedOn, Route::kNothing},
    {kCmdRulerUnits, kCmdGuideSetup, Route::kDocument},
    {kCmdGuidesPassedOn, kCmdGuidesPassedOn, Route::kPassOn},
    {kCmdFrameProperties, kCmdFrameProperties, Route::kDocument},
    {kCmdSelectionInert, kCmdSelectionOrTextInert, Route::kNothing},
    {kCmdDuplicate, kCmdDuplicate, Route::kTool},
    {kCmdReplicate, kCmdReplicate, Route::kDocument},
    {kCmdDeleteFrames, kCmdBringForward, Route::kTool},
    {kCmdSelectionPassedOn, kCmdSelectionPassedOn, Route::kPassOn},
    {kCmdAlign, kCmdAlign, Route::kDocument},
    {kCmdNotLineInert, kCmdNotLineInert, Route::kNothing},
    {kCmdNewBarcode, kCmdInsertFieldFrame, Route::kTool},
    {kCmdInsertFieldPassedOn, kCmdInsertFieldPassedOn, Route::kPassOn},
    {kCmdNewMusicTrack, kCmdNewPlaylist, Route::kTool},
    {kCmdFontInert, kCmdTextInert, Route::kNothing},
    {kCmdTabs, kCmdTabs, Route::kDocument},
    {kCmdTextPassedOn, kCmdTextPassedOn, Route::kPassOn},
    {kCmdLineSpacing, kCmdLineSpacing, Route::kDocument},
    {kCmdCharacter, kCmdParagraph, Route::kDocument},
    {kCmdParagraphPassedOn, kCmdParagraphPassedOn, Route::kPassOn},
    {kCmdInsertTextField, kCmdTextOnPath, Route::kTool},
    {kCmdFirstLayoutInert, kCmdLastLayoutInert, Route::kNothing},
    {kCmdRulers, kCmdRulers, Route::kDocument},
    {kCmdGuides, kCmdMargins, Route::kDocument},
    {kCmdTogglePreviewPalette, kCmdTogglePreviewPalette, Route::kDocument},
    {kCmdClosePreviewPalette, kCmdClosePreviewPalette, Route::kDocument},
    {kCmdSizePassedOn, kCmdSizePassedOn, Route::kPassOn},
    {kCmdOtherSize, kCmdOtherSize, Route::kDocument},
    {kCmdAlignLeft, kCmdAlignJustify, Route::kText},
    {kCmdPageNumberArabic, kCmdPageNumberLowerAlpha, Route::kDocument},
    {kCmdFirstLineWidth, kCmdLastLineWidth, Route::kText},
    {kCmdOtherLineWidth, kCmdOtherLineWidth, Route::kDocument},
    {kCmdFirstLineStyle, kCmdLastLineStyle, Route::kText},
    {kCmdFirstZoom, kCmdLastZoom, Route::kText},
    {kCmdOtherZoom, kCmdOtherZoom, Route::kDocument},
    {kCmdZoomIn, kCmdZoomOut, Route::kText},
    {kCmdColor, kCmdColor, Route::kText},
    {kCmdPrintWithData, kCmdPrintBulkMail, Route::kDocument},
    {kCmdSpacingSingle, kCmdSpacingDouble, Route::kText},
    {kCmdCheckParagraph, kCmdCheckWord, Route::kDocument},
    {kCmdPlain, kCmdSubscript, Route::kText},
    {kCmdFontByName, kCmdSizeValue, Route::kText},
    {kCmdLeading, kCmdTracking, Route::kText},
    {kCmdBarcodeSettings, kCmdCounterSettings, Route::kDocument},
    {kCmdAddressBlockSettings, kCmdAddressBlockSettings, Route::kDocument},
    {kCmdInsertDBField, kCmdInsertDBField, Route::kTool},
    {kCmdPreviewPrevious, kCmdPreviewSource, Route::kDocument},
};

// The lookup below halves the table: its runs go up and do not overlap.
static_assert(std::adjacent_find(std::begin(kCmdRoutes), std::end(kCmdRoutes),
                                 [](const CTesseDoc::CommandRow& a,
                                    const CTesseDoc::CommandRow& b) {
                                   // Both ends of a run are included, so touching ends count as an
                                   // overlap: after a run that ends at 20 the next may start at
                                   // 21, but not at 20. A row inserted out of order stops the
                                   // build here instead of making the lookup miss commands.
                                   return a.last >= b.first || a.first > a.last;
                                 }) == std::end(kCmdRoutes));

// Finds the first run whose last command is not below the one asked for, then checks that the run
// has begun. With runs 10 to 12 and 20 to 25, command 15 lands on the second run and is turned
// down because 20 is above 15. The null that results makes ObeyCommand pass the command on.
const CTesseDoc::CommandRow* CmdRouteOf(CommandT command) {
  const auto* row =
      std::lower_bound(std::begin(kCmdRoutes), std::end(kCmdRoutes), command,
                       [](const CTesseDoc::CommandRow& r, CommandT c) { return r.last < c; });
  return row != std::end(kCmdRoutes) && row->first <= command ? row : nullptr;
}

// The menu whose items 1 and 3 trade the P key in PrintItemStatus.
constexpr SInt16 kDocPrintSubmenu = 232;
// While the record source has this value, PrintItemStatus keeps its print items disabled, however
// many labels there are to print.
constexpr SInt16 kDocNoRecordSource = 2;
constexpr SInt16 kDocUndoStrings = 403;
// The view mode PrintCommand asks the host for when the host does not allow printing yet.
constexpr SInt16 kDocPrintViewMode = 3;
// Frame types whose first selected frame enables the text on path command.
constexpr SInt16 kCmdPathKinds[] = {1, 3, 4, 16};
// Frame types that enable the Character command while they are merely selected, without any text
// being edited.
constexpr SInt16 kCmdDataKinds[] = {11, 12, 13, 14, 17, 18};

// A plain search from the start, so the lists given to it need no order, unlike kCmdRoutes.
template <size_t N>
bool CmdListed(const CommandT (&list)[N], CommandT command) {
  return std::find(std::begin(list), std::end(list), command) != std::end(list);
}

template <size_t N>
bool KindListed(const SInt16 (&list)[N], SInt16 kind) {
  return std::find(std::begin(list), std::end(list), kind) != std::end(list);
}

}  // namespace

// The out-arguments of a status query, as the command tables answer them.
struct CTesseDoc::CommandAnswer {
  // These are references to the caller's own variables, so whatever a status function writes is
  // the answer at once. FindCommandStatus has already set them to enabled and without a mark; a
  // function that leaves a field alone keeps that default.
  Boolean& enabled;
  Boolean& usesMark;
  UInt16& mark;
  StringPtr name;
  // Sets usesMark in both cases. An item that is off has to say noMark explicitly, so that a check
  // mark from an earlier state is taken away.
  void Check(bool on) {
    usesMark = true;
    mark = on ? checkMark : noMark;
  }
};

// A row of the document's own commands: what the document does with a run of commands and,
// where the document gives it, their status. A command with no status here takes it from
// kCmdStatusRows, the text commands or the framework.
struct CTesseDoc::DocumentCommand {
  CommandT first;
  CommandT last;
  // May be null: CommandRowOf then passes over the row when it looks for an action. This is how an
  // inspector's command can have a status here and still fall through to its dialog in
  // ObeyDocumentCommand.
  void (*obey)(CTesseDoc& doc, CommandT command, void* param);
  // May be null too. The command's status then has to come from another step of FindCommandStatus,
  // which otherwise leaves it enabled if the command has a route of the document's own.
  void (*status)(CTesseDoc& doc, CommandT command, CommandAnswer& answer);
};

namespace {

// The table's row of the command that has what `part` points to; null when none has it.
template <size_t N, class Row, class Part>
const Row* CommandRowOf(const Row (&table)[N], CommandT command, Part Row::*part) {
  // A row that covers the command but has a null member does not end the search. Action and status
  // of one command may therefore stand in different rows, and a lookup for one is not stopped by a
  // row that gives just the other.
  for (const Row& row : table)
    if (command >= row.first && command <= row.last && row.*part) return &row;
  return nullptr;
}

}  // namespace

// The document's own commands (route kDocument); inspectors' commands with no row here open
// their dialog.
const CTesseDoc::DocumentCommand CTesseDoc::kDocumentCommands[] = {
    {cmd_Save, cmd_Save, [](CTesseDoc& d, CommandT, void*) { d.Save(); }, nullptr},
    {cmd_SaveAs, cmd_SaveAs, [](CTesseDoc& d, CommandT, void*) { d.AskSaveAs(nullptr, false); },
     nullptr},
    {kCmdFrameworkPageSetup, kCmdFrameworkPageSetup,
     [](CTesseDoc& d, CommandT, void*) { d.PageSetupCommand(); }, nullptr},
    {kCmdPageSetup, kCmdPageSetup, [](CTesseDoc& d, CommandT, void*) { d.PageSetupCommand(); },
     nullptr},
    {kCmdPrint, kCmdPrint, [](CTesseDoc& d, CommandT, void*) { d.PrintCommand(); }, nullptr},
    {cmd_Undo, cmd_Undo, [](CTesseDoc& d, CommandT, void*) { d.UndoCommand(); },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) { d.UndoStatus(a); }},
    {cmd_Cut, cmd_SelectAll, [](CTesseDoc& d, CommandT c, void*) { d.DoEditMenu(c); },
     [](CTesseDoc& d, CommandT c, CommandAnswer& a) { d.EditItemStatus(c, a); }},
    {kCmdLarger, kCmdSmaller, [](CTesseDoc& d, CommandT c, void*) { d.SizeStepCommand(c); },
     [](CTesseDoc& d, CommandT c, CommandAnswer& a) { d.SizeStepStatus(c, a); }},
    {kCmdImportText, kCmdImportText, [](CTesseDoc& d, CommandT, void*) { d.ImportText(); },
     nullptr},
    {kCmdPictureTool, kCmdPictureTool,
     [](CTesseDoc& d, CommandT, void*) { d.SetCurrTool(kPictureTool, 0); }, nullptr},
    {kCmdImport, kCmdImport, [](CTesseDoc& d, CommandT, void*) { d.SetCurrTool(kPictureTool, 0); },
     nullptr},
    {kCmdExportText, kCmdExportText, [](CTesseDoc& d, CommandT, void*) { d.ExportDocument(); },
     nullptr},
    {kCmdLabelType, kCmdLabelType, [](CTesseDoc& d, CommandT, void*) { d.LabelTypeCommand(); },
     nullptr},
    {kCmdPrintView, kCmdPrintView, [](CTesseDoc& d, CommandT, void*) { d.PrintPreview(); },
     nullptr},
    {kCmdPrintFromPrintView, kCmdPrintFromPrintView,
     [](CTesseDoc& d, CommandT, void*) { d.DoPrint(); },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       // Printing from the print view needs both the view on screen and at least one label to
       // print; with a count of 0 the item is disabled.
       a.enabled = d.IsPrintViewShown() && d.countPrintedLabels() > 0;
     }},
    {kCmdPrintWithData, kCmdPrintBulkMail,
     [](CTesseDoc& d, CommandT c, void*) { d.PrintItemCommand(c); },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) { d.PrintItemStatus(a.enabled); }},
    {kCmdRulers, kCmdRulers, [](CTesseDoc& d, CommandT, void*) { d.ShowHideRule(); },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) { d.ToggleStatus(d.itsRulersShown, a); }},
    {kCmdGuides, kCmdGuides,
     [](CTesseDoc& d, CommandT, void*) {
       // The flag is turned before the page is invalidated, so the redraw that follows finds the
       // new state.
       d.itsGuidesShown = !d.itsGuidesShown;
       d.InvalidPage();
     },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) { d.ToggleStatus(d.itsGuidesShown, a); }},
    {kCmdSnapToGuides, kCmdSnapToGuides,
     [](CTesseDoc& d, CommandT, void*) { d.itsSnapToGuides = !d.itsSnapToGuides; },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) { d.ToggleStatus(d.itsSnapToGuides, a); }},
    {kCmdDeletePages, kCmdDeletePages, nullptr,
     [](CTesseDoc& d, CommandT c, CommandAnswer& a) {
       // A document keeps at least one page, so the item needs two or more. It is also disabled
       // while the text tool is current in the label view; the same tool does not matter when
       // another view is shown.
       a.enabled = d.GetCountPage() >= 2 && !(d.IsLabelViewShown() && d.itsCurrTool == kTextTool) &&
                   DocumentDialogs::HasStarter(c);
     }},
    {kCmdGoToPage, kCmdGoToPage, nullptr,
     [](CTesseDoc& d, CommandT c, CommandAnswer& a) {
       // With a single page there is nowhere to go, so the command needs two or more pages as well
       // as a hidden print view.
       a.enabled = !d.IsPrintViewShown() && d.GetCountPage() >= 2 && DocumentDialogs::HasStarter(c);
     }},
    {kCmdShowLabel, kCmdShowLabel, [](CTesseDoc& d, CommandT, void*) { d.ShowLabel(); }, nullptr},
    {kCmdMargins, kCmdMargins,
     [](CTesseDoc& d, CommandT, void*) {
       // Unlike the guides, the margins also affect the dead zone. It is rebuilt after the flag
       // changes and before the page is invalidated, so the redraw does not work with the old
       // zone.
       d.itsMarginsShown = !d.itsMarginsShown;
       d.MakeDeadZone();
       d.InvalidPage();
     },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) { d.ToggleStatus(d.itsMarginsShown, a); }},
    {kCmdTogglePreviewPalette, kCmdTogglePreviewPalette,
     [](CTesseDoc& d, CommandT c, void* p) {
       // The flag is turned first, so both the palette call and the print view, which is handed
       // the command afterwards, run with the new value.
       d.itsPreviewPalette = !d.itsPreviewPalette;
       d.ShowPreviewPalette();
       d.PrintViewControl(c, p);
     },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       // The mark follows the flag even while the item is disabled, so the menu still tells
       // whether the palette will be there when the print view comes back.
       a.enabled = d.IsPrintViewShown();
       a.Check(d.itsPreviewPalette);
     }},
    {kCmdClosePreviewPalette, kCmdClosePreviewPalette,
     [](CTesseDoc& d, CommandT, void*) {
       // Sets the flag to 0 instead of turning it, so closing a palette that is already closed
       // changes nothing. Toggling here would open it again.
       d.itsPreviewPalette = 0;
       d.ShowPreviewPalette();
     },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       a.enabled = d.IsPrintViewShown() && d.itsPreviewPalette;
     }},
    {kCmdPageNumberArabic, kCmdPageNumberLowerAlpha,
     [](CTesseDoc& d, CommandT c, void*) {
       // The tool gets the distance from the first numbering command, so kCmdPageNumberArabic
       // gives 0 and the next command gives 1. The commands must stay consecutive and in the order
       // of the numbering styles that InsertPage takes.
       if (DocumentTool* tool = d.GetTool(kTextTool))
         tool->InsertPage(SInt16(c - kCmdPageNumberArabic));
     },
     nullptr},
    {kCmdFirstZoom, kCmdLastZoom, nullptr,
     [](CTesseDoc& d, CommandT c, CommandAnswer& a) { d.ZoomItemStatus(c, a); }},
    {kCmdOtherZoom, kCmdOtherZoom, nullptr,
     [](CTesseDoc& d, CommandT c, CommandAnswer& a) { d.ZoomItemStatus(c, a); }},
    {kCmdCheckParagraph, kCmdCheckWord,
     [](CTesseDoc& d, CommandT c, void*) {
       // The extent to check is the distance from kCmdCheckParagraph, which itself gives 0, so the
       // order of these commands is part of what Spell is told.
       d.itsTexts->GetLTxtMng().Spell(UInt8(c - kCmdCheckParagraph));
     },
     nullptr},
    {kCmdPreviewPrevious, kCmdPreviewSource,
     [](CTesseDoc& d, CommandT c, void* p) { d.PrintViewControl(c, p); },
     [](CTesseDoc& d, CommandT c, CommandAnswer& a) {
       // The order of the tests matters: itsPreview is asked for its own status only after it is
       // known to exist and to be on screen.
       a.enabled = d.IsPrintViewShown() && d.itsPreview && d.itsPreview->FindCommandStatus(c);
     }},
};

// The tools' and frames' commands (route kTool).
const CTesseDoc::DocumentCommand CTesseDoc::kToolCommands[] = {
    {kCmdFirstTool, kCmdToolsBeforePicture,
     [](CTesseDoc& d, CommandT c, void*) { d.SetCurrTool(SInt16(c - kCmdFirstTool), 0); },
     nullptr},
    {kCmdFirstToolAfterPicture, kCmdLastToolButton,
     [](CTesseDoc& d, CommandT c, void*) { d.SetCurrTool(SInt16(c - kCmdFirstTool), 0); },
     nullptr},
    {kCmdDuplicate, kCmdDuplicate, [](CTesseDoc& d, CommandT, void*) { d.Replicate(10, 10, 1); },
     nullptr},
    {kCmdDeleteFrames, kCmdDeleteFrames, [](CTesseDoc& d, CommandT, void*) { d.Delete(); },
     nullptr},
    {kCmdGroup, kCmdGroup, [](CTesseDoc& d, CommandT, void*) { d.Group(); },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       // ArrowInLabel gives null when another tool is current or the label view is hidden, so the
       // item is disabled without asking a tool whose selection does not apply.
       DocumentTool* arrow = d.ArrowInLabel();
       a.enabled = arrow && arrow->IsMakeGroup();
     }},
    {kCmdUngroup, kCmdUngroup, [](CTesseDoc& d, CommandT, void*) { d.UnGroup(); },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       DocumentTool* arrow = d.ArrowInLabel();
       a.enabled = arrow && arrow->IsMakeUnGroup();
     }},
    {kCmdBringToFront, kCmdBringToFront, [](CTesseDoc& d, CommandT, void*) { d.BringToFront(); },
     nullptr},
    {kCmdSendToBack, kCmdSendToBack, [](CTesseDoc& d, CommandT, void*) { d.SendToBack(); },
     nullptr},
    {kCmdSendBackward, kCmdSendBackward,
     [](CTesseDoc& d, CommandT, void*) { d.ShuffleBackward(); }, nullptr},
    {kCmdBringForward, kCmdBringForward, [](CTesseDoc& d, CommandT, void*) { d.ShuffleForward(); },
     nullptr},
    {kCmdAlign, kCmdAlign, nullptr,
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       // Gives the status only, since alignment needs at least two frames to line up. The command
       // itself is routed to the document, finds no action there and opens the alignment dialog.
       DocumentTool* arrow = d.ArrowInLabel();
       a.enabled = arrow && arrow->GetSelectedCount() >= 2;
     }},
    {kCmdNotLineInert, kCmdNotLineInert, nullptr,
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       // HasSelection is tested first because SelectedKind answers 0 when the arrow tool is not
       // current, and 0 would otherwise be looked up as if it were a frame kind.
       a.enabled = d.HasSelection() && !FrameKindHas(d.SelectedKind(), kTraitLine);
     }},
    {kCmdNewBarcode, kCmdNewBarcode,
     [](CTesseDoc& d, CommandT, void*) { d.StartSettingsDialog(kBarcodeTool, kCmdBarcodeSettings); },
     nullptr},
    {kCmdNewCounter, kCmdNewCounter,
     [](CTesseDoc& d, CommandT, void*) { d.StartSettingsDialog(kCounterTool, kCmdCounterSettings); },
     nullptr},
    {kCmdPrintAsBarcode, kCmdPrintAsBarcode,
     [](CTesseDoc& d, CommandT, void*) {
       if (DocumentTool* arrow = d.GetTool(kArrowTool)) arrow->MakeObjectBarcode();
     },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       a.enabled = d.HasSelection() && FrameKindHas(d.SelectedKind(), kTraitBarcodeLike);
       // The arrow tool is used without a null test because a.enabled is evaluated first: it is
       // true only if HasSelection found the arrow tool current and present. Dropping a.enabled
       // from this condition would lose that guard.
       a.Check(a.enabled && d.GetTool(kArrowTool)->IsHasBarcode());
     }},
    {kCmdNewAddressBlock, kCmdNewAddressBlock,
     [](CTesseDoc& d, CommandT, void*) {
       d.StartSettingsDialog(kAddressTool, kCmdAddressBlockSettings);
     },
     nullptr},
    {kCmdInsertFieldFrame, kCmdInsertFieldFrame,
     [](CTesseDoc& d, CommandT, void* p) {
       // The parameter points to the number of the field to insert. Without one nothing is
       // inserted, yet the command counts as obeyed, because ObeyToolCommand goes by the row it
       // found and not by what the action did.
       if (p) d.InsertField(*static_cast<const SInt16*>(p));
     },
     nullptr},
    {kCmdNewMusicTrack, kCmdNewMusicTrack,
     [](CTesseDoc& d, CommandT, void*) {
       // The tool becomes current before the dialog runs and stays current whatever the dialog
       // returns. NewPlaylist does it the other way round and changes tools only after OK. The
       // music host lives on the stack for the length of this call.
       d.SetCurrTool(kMusicTrackTool, 0);
       DocumentMusicHost music(&d);
       DocumentDialogs::DialogQuickiTunes(&music, nullptr);
     },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       a.enabled = d.IsLabelViewShown() && DocumentDialogs::HasMusicDialogs();
     }},
    {kCmdNewPlaylist, kCmdNewPlaylist, [](CTesseDoc& d, CommandT, void*) { d.NewPlaylist(); },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       // A playlist is made from the host's tracks, so the item needs a host that has at least
       // one. The host is optional and is tested before it is asked.
       a.enabled = d.IsLabelViewShown() && d.itsHost && d.itsHost->GetTrackCount() > 0 &&
                   DocumentDialogs::HasMusicDialogs();
     }},
    {kCmdInsertTextField, kCmdInsertTextField,
     [](CTesseDoc& d, CommandT, void* p) {
       if (p) d.InsertField(*static_cast<const SInt16*>(p));
     },
     nullptr},
    {kCmdInsertMusicField, kCmdInsertMusicField,
     [](CTesseDoc& d, CommandT, void* p) {
       // Takes the same kind of parameter as the other field commands, but the number goes to
       // InsertFieldITunes, so it counts music fields and not those of InsertField.
       if (p) d.InsertFieldITunes(*static_cast<const SInt16*>(p));
     },
     nullptr},
    {kCmdTextOnPath, kCmdTextOnPath, [](CTesseDoc& d, CommandT, void*) { d.TextOnPathCommand(); },
     [](CTesseDoc& d, CommandT, CommandAnswer& a) {
       DocumentTool* arrow = d.GetTool(kArrowTool);
       // The first selected frame alone decides, here as in TextOnPathCommand, so further selected
       // frames neither enable nor disable the item.
       CFUndef* first = d.itsCurrTool == kArrowTool && arrow ? arrow->GetSelectedFrame(0) : nullptr;
       a.enabled = first && KindListed(kCmdPathKinds, first->GetFrameType());
     }},
    {kCmdColor, kCmdColor, nullptr,
     [](CTesseDoc& d, CommandT, CommandAnswer& a) { d.ColorItemStatus(a); }},
    {kCmdInsertDBField, kCmdInsertDBField,
     [](CTesseDoc& d, CommandT, void* p) {
       if (p) d.InsertField(*static_cast<const SInt16*>(p));
     },
     nullptr},
};

// --- The view shown and the selection ---

bool CTesseDoc::IsLabelViewShown() const {
  // A document without panes (tests, programs) counts its page as shown.
  return itsPane ? itsPane->IsVisible() : !IsPrintViewShown();
}

// The text tool being current is not enough: it must also hold a frame, and the label view must be
// visible. The const_cast is there because GetFrame is not a const method; nothing is changed
// through it.
bool CTesseDoc::IsTextEditing() const {
  const DocumentTool* tool = GetCurrentTool();
  return IsLabelViewShown() && itsCurrTool == kTextTool && tool &&
         const_cast<DocumentTool*>(tool)->GetFrame();
}

// Asks the arrow tool alone, so frames do not count as selected while another tool is current or
// the label view is hidden.
bool CTesseDoc::HasSelection() const {
  DocumentTool* tool = GetCurrentTool();
  return IsLabelViewShown() && itsCurrTool == kArrowTool && tool && tool->GetSelectedCount() > 0;
}

// Answers 0 when the arrow tool is not current or is missing. It does not look at the view or at
// the number of frames, which is why its callers here test HasSelection first.
SInt16 CTesseDoc::SelectedKind() const {
  DocumentTool* tool = GetCurrentTool();
  return itsCurrTool == kArrowTool && tool ? tool->GetFrameType() : 0;
}

// True for a text box picked as a frame with the arrow tool. It excludes IsTextEditing, which
// needs the text tool to be current.
bool CTesseDoc::IsWholeTextSelected() const {
  return HasSelection() && FrameKindHas(SelectedKind(), kTraitTextBox);
}

bool CTesseDoc::IsDataKindSelected() const {
  return HasSelection() && KindListed(kCmdDataKinds, SelectedKind());
}

namespace {

// Accepts Z with Shift and Y without it, each with the command key and with neither Option nor
// Control. Both letter cases are compared because Shift and Caps Lock change the character. Z
// without Shift gives false and is left for the ordinary Undo command.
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
  // Choosing the current tool again, or a tool whose slot is empty, changes nothing; in particular
  // the current tool is not deactivated and its selection or text is left alone.
  if (tool == itsCurrTool || !next) return;
  DocumentTool* previous = GetCurrentTool();
  // The old tool is deactivated while itsCurrTool still names it, so anything it asks of the
  // document during this call still sees it as current. Only then does the number change, and the
  // new tool is activated with a pointer to its predecessor, which may be null. ChangeZoom comes
  // last, on a tool that is already active.
  if (previous) previous->Deactivate();
  itsCurrTool = tool;
  next->Activate(previous, parameter);
  next->ChangeZoom();
}

// The order of the tests is the precedence: command-W goes to the framework, the redo keys to the
// undo owner, and every other key to the current tool or the print view. Since those two branches
// report the key as taken, a new shortcut has to be tested ahead of them.
Boolean CTesseDoc::HandleKeyPress(const EventRecord& keyEvent) {
  const bool commandW = (keyEvent.modifiers & cmdKey) && (keyEvent.message & charCodeMask) == 'w';
  if (commandW) return Commander::HandleKeyPress(keyEvent);
  // Shift+Ctrl+Z and Ctrl+Y redo, as on the desktop: the Undo command once the record is undone.
  if (IsRedoKey(keyEvent)) {
    // Redo runs the same command as undo, so CanRedo is needed here: without it the redo key would
    // undo when there is nothing to redo.
    if (itsUndoOwner && itsUndoOwner->CanRedo() && !IsPrintViewShown())
      ObeyCommand(cmd_Undo, nullptr);
    // The key is taken even when nothing was redone. Otherwise it would go on to the current tool
    // as an ordinary key press.
    return true;
  }
  // Without a tool in its slot nothing here takes the key.
  DocumentTool* tool = GetCurrentTool();
  if (IsLabelViewShown() && tool) {
    tool->DoKeyDown(keyEvent);
    return true;
  }
  // Reached when the label view is hidden or has no current tool. The print view then takes every
  // remaining key.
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

// The palettes are told first and the record is stored afterwards, unchanged. These stored colors
// are what ColorItemStatus reports later.
void CTesseDoc::ChangeStatusTool1(const StatusTool1& status, UInt8 show) {
  if (DocumentPalettes* palettes = GetDocumentPalettes()) palettes->ChangeStatusTool(status, show);
  itsStatus1 = status;
}

void CTesseDoc::ChangeStatusTool2(const StatusTool2& status, UInt8 show) {
  // Stored first, unlike the other status record, because the font name is filled in on the stored
  // copy. The palettes must be given that copy: the caller's record may carry a name that does not
  // match its font number.
  itsStatus2 = status;
  GetFontName(itsStatus2.font, itsStatus2.fontName);
  if (DocumentPalettes* palettes = GetDocumentPalettes())
    palettes->ChangeStatusTool(itsStatus2, show);
}

// --- Dispatch ---

std::span<const CTesseDoc::CommandRow> CTesseDoc::CommandTable() { return kCmdRoutes; }

Boolean CTesseDoc::ObeyCommand(CommandT command, void* param) {
  if (IsSyntheticCommand(command)) {
    // A synthetic command is the negative of the menu number in the high 16 bits and the item in
    // the low 16. Item 3 of menu 232 is 232 * 65536 + 3 = 15204355, sent as -15204355; negating
    // and splitting it gives 232 and 3 again.
    const CommandT menu = (-command) >> 16;
    const CommandT item = (-command) & 0xFFFF;
    if (ObeyMenuItem(SInt16(menu), SInt16(item))) return true;
    return Commander::ObeyCommand(command, param);
  }
  // A command in none of the runs has no row and is treated like one marked kPassOn, so it ends at
  // the framework's commander.
  const CommandRow* row = CmdRouteOf(command);
  bool handled = false;
  switch (row ? row->route : Route::kPassOn) {
    case Route::kPassOn: break;
    // Answers true without doing anything, which keeps the command from reaching a commander above
    // that might act on it.
    case Route::kNothing: return true;
    // A refused record answers false, and its dialog stays open.
    case Route::kDialogEnd: return ObeyDialogEnd(command, param);
    case Route::kDocument: handled = ObeyDocumentCommand(command, param); break;
    case Route::kTool: handled = ObeyToolCommand(command, param); break;
    case Route::kText: handled = ObeyTextCommand(command, param); break;
  }
  // A route only says who is asked first. If the function asked has nothing for the command it
  // answers false, and the framework gets its turn.
  if (!handled) return Commander::ObeyCommand(command, param);
  return true;
}

void CTesseDoc::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                  UInt16& outMark, Str255 outName) {
  // The defaults are enabled and without a mark, and each later step changes only what differs.
  // The first step that knows the command ends the search: synthetic menu items, missing dialogs,
  // kCmdStatusRows, the two command tables, the text commands, and at last the framework.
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
  // Comes before kCmdStatusRows, so an inspector that cannot be opened is disabled whatever the
  // selection or the view would allow.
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
        // The framework is asked only when the print view is hidden, and then it fills in all the
        // answers, including the mark and the name.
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
    // The label type dialog is started through Run and not Start, so it is missing from
    // kCmdDialogCommands and needs its own test here. The test can only disable the item; it does
    // not override the row's condition.
    if (command == kCmdLabelType) outEnabled = outEnabled && DocumentDialogs::HasRunner(command);
    return;
  }
  CommandAnswer answer{outEnabled, outUsesMark, outMark, outName};
  // Both tables are searched whatever route the command has, since an action and its status may
  // lie apart: kCmdColor is obeyed as a text command but has its status in kToolCommands, and the
  // zoom commands have theirs in kDocumentCommands.
  const auto* row = CommandRowOf(kDocumentCommands, command, &DocumentCommand::status);
  if (!row) row = CommandRowOf(kToolCommands, command, &DocumentCommand::status);
  if (row) {
    row->status(*this, command, answer);
    return;
  }
  if (TextCommandStatus(command, outEnabled, outUsesMark, outMark)) return;
  // The document's own commands are enabled as they stand; any other only by a commander above
  // that takes it.
  if (const CommandRow* row = CmdRouteOf(command); row && row->route != Route::kPassOn) return;
  // Cleared before the framework is asked, because the default set at the top is enabled. A
  // command that no commander answers for thus stays disabled.
  outEnabled = false;
  Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

// --- Dialog ends ---

bool CTesseDoc::ObeyDialogEnd(CommandT command, void* param) {
  // An end without a record has nothing to apply and counts as accepted.
  if (!param) return true;
  // Starts as true, so a record is refused only if End says so. The two answers are separate:
  // applied tells whether someone handled the end, accepted whether the values were taken.
  bool accepted = true;
  const bool applied = DocumentDialogs::End(ResIDT(command), this, param, &accepted);
  if (!accepted) return false;
  // Without the inspectors' go-to-page end (tests, test programs) the document goes itself.
  if (!applied && command == kCmdEndGoToPage) {
    const SInt32 page = static_cast<TGotoPage*>(param)->page;
    // The page arrives as 32 bits and GoToPage takes 16, so it is clamped before the cast: 40000
    // becomes 32767, where a bare cast would wrap to -25536.
    GoToPage(SInt16(std::clamp<SInt32>(page, -32768, 32767)));
  }
  // These three ends can change the number of pages or the page shown, so the page bar is brought
  // up to date. A refused record has returned before this point.
  if (command == kCmdEndInsertPages || command == kCmdEndGoToPage || command == kCmdEndDeletePages)
    RefreshPageBar();
  return true;
}

// --- Document commands ---

void CTesseDoc::PageSetupCommand() {
  // The setup may change the page, so what depends on it follows in order: the dead zone is
  // rebuilt, the page is invalidated, and the host is shown the label as it now stands.
  HandlePageSetup();
  MakeDeadZone();
  InvalidPage();
  if (itsHost) itsHost->ShowFormatPreview(itsLabel);
}

void CTesseDoc::PrintCommand() {
  // A document without a host prints directly. With a host that allows it, the command is sent out
  // again as one of the print item commands, chosen by whether a database is active, so the real
  // work is done in PrintItemCommand.
  if (!itsHost || itsHost->MayPrint()) {
    ProcessCommand(UActiveBase::GetActiveBase() ? kCmdPrintWithData : kCmdPrintWithoutData);
    return;
  }
  // Reached only with a host, since the test above lets a document without one print. Instead of
  // printing, the view is switched, and the user prints from there.
  itsHost->SetViewMode(kDocPrintViewMode);
}

void CTesseDoc::LabelTypeCommand() {
  // The dialog works on a copy, so cancelling leaves the document's label as it was. The result
  // starts as msg_Cancel so that a dialog which runs but sets no result also changes nothing.
  TLabel label = itsLabel;
  MessageT result = msg_Cancel;
  if (DocumentDialogs::Run(kCmdLabelType, this, &label, &result) && result == msg_OK)
    DocSetup(&label, true);
}

// A row with an action comes first, then the list of inspectors. A command such as
// kCmdDeletePages, whose row has a status but a null action, is passed over by the first search
// and opens its dialog. A command found in neither answers false and goes to the framework.
bool CTesseDoc::ObeyDocumentCommand(CommandT command, void* param) {
  if (const auto* row = CommandRowOf(kDocumentCommands, command, &DocumentCommand::obey)) {
    row->obey(*this, command, param);
    return true;
  }
  if (!CmdListed(kCmdDialogCommands, command)) return false;
  // Start needs somewhere to put a result, but nothing here reads it; the values entered in an
  // inspector come back as a separate end command through ObeyDialogEnd.
  MessageT result = 0;
  DocumentDialogs::Start(command, this, &result);
  return true;
}

bool CTesseDoc::ObeyToolCommand(CommandT command, void* param) {
  // There is no fallback to a dialog as in ObeyDocumentCommand: a tool command without an action
  // answers false and goes to the framework.
  const auto* row = CommandRowOf(kToolCommands, command, &DocumentCommand::obey);
  if (row) row->obey(*this, command, param);
  return row != nullptr;
}

// Serves redo as well: HandleKeyPress sends the same command once the owner can redo. The menus
// are asked to update even without an owner, since the text and state of the Undo item depend on
// the record.
void CTesseDoc::UndoCommand() {
  if (itsUndoOwner) itsUndoOwner->DoUndo();
  SetUpdateCommandStatus(true);
}

void CTesseDoc::UndoStatus(CommandAnswer& answer) {
  // An owner whose record is gone names nothing: the item still needs its disabled text.
  answer.enabled = itsUndoOwner && itsUndoOwner->GetMenuStatus(answer.name);
  if (!answer.enabled) GetIndString(answer.name, kDocUndoStrings, 1);
  // The print view is taken into account last, after the text is settled. An owner with a valid
  // record therefore keeps its own wording on the item while the print view merely disables it;
  // tested earlier, the item would get the general text instead.
  answer.enabled = answer.enabled && !IsPrintViewShown();
}

void CTesseDoc::EditItemStatus(CommandT command, CommandAnswer& answer) {
  answer.enabled = !IsPrintViewShown() && GetEditMenuStatus(command);
  // Asking for the status has a side effect: the palettes' buttons for the commands up to Paste
  // are set to the same state as the menu items. The later edit commands have no such call.
  if (command <= cmd_Paste)
    if (DocumentPalettes* palettes = GetDocumentPalettes())
      palettes->EnableDIsableItems(command, answer.enabled);
}

void CTesseDoc::SizeStepCommand(CommandT command) {
  // An unset size counts as 12.
  const SInt16 size = itsStatus2.size == kUnsetStatus ? 12 : itsStatus2.size;
  // Each step is 2, so from 12 the commands give 14 and 10. An unset size gives the same two
  // results.
  SetSize(SInt16(command == kCmdLarger ? size + 2 : size - 2));
}

void CTesseDoc::SizeStepStatus(CommandT command, CommandAnswer& answer) {
  // Larger is offered up to 399 and Smaller from 7, which leads to 5; at 6 it is disabled. An
  // unset size is let through by name for Smaller, because SizeStepCommand counts it as 12
  // whatever number kUnsetStatus has.
  answer.enabled = command == kCmdLarger ? itsStatus2.size < 400
                                         : itsStatus2.size == kUnsetStatus || itsStatus2.size >= 7;
}

void CTesseDoc::PrintViewControl(CommandT command, void* param) {
  // Without a visible print view the command is dropped silently, though it still counts as obeyed
  // by the row that called this.
  if (IsPrintViewShown() && itsPreview) itsPreview->HandleTool5Command(command, param);
}

void CTesseDoc::ToggleStatus(bool on, CommandAnswer& answer) const {
  answer.enabled = !IsPrintViewShown();
  // The mark is set even when the print view disables the item, so the menu goes on showing the
  // state that will apply in the label view.
  answer.Check(on);
}

void CTesseDoc::PrintItemCommand(CommandT command) {
  // The active base's switches of this way of printing are on during the print only.
  const bool preview = command == kCmdPrintSample || command == kCmdPrintWithoutData;
  const bool bulkMail = command == kCmdPrintBulkMail;
  // The switches belong to the class and not to this document, so they must be set before DoPrint
  // and cleared after it, or the next print of any kind would inherit them. Printing with data
  // clears the bulk mail switch as well, although it does not set it.
  if (preview) UActiveBase::itsPreview = true;
  if (bulkMail) UActiveBase::itsBulkMail = true;
  DoPrint();
  if (preview) UActiveBase::itsPreview = false;
  if (bulkMail || command == kCmdPrintWithData) UActiveBase::itsBulkMail = false;
}

void CTesseDoc::PrintItemStatus(Boolean& enabled) {
  // The print view's record source, else the print job's.
  const SInt32 source =
      itsPreview ? itsPreview->getPreviewDBTarget() : itsPrintDoc->GetRecordSource();
  // Both conditions are needed: some label to print and a record source other than
  // kDocNoRecordSource. Printing without data does not come here, as kCmdStatusRows already
  // answers it as enabled.
  enabled = countPrintedLabels() > 0 && source != kDocNoRecordSource;
  // In the label view Ctrl+P is the way to the print view's, not a print item's.
  if (MenuHandle menu = GetMenuHandle(kDocPrintSubmenu)) {
    // At most one of the two items holds the key. In the print view it is item 1 when printing
    // with records is possible and item 3 when it is not; outside it both get 0, which removes the
    // key. The menu is changed each time a status is asked for.
    const bool keys = IsPrintViewShown();
    SetItemCmd(menu, 1, keys && enabled ? 'P' : 0);
    SetItemCmd(menu, 3, keys && !enabled ? 'P' : 0);
  }
}

void CTesseDoc::ZoomItemStatus(CommandT command, CommandAnswer& answer) {
  SInt16 zoomMode, n, d;
  GetCurrentZoom(zoomMode, n, d);
  const bool other = command == kCmdOtherZoom;
  answer.enabled = !IsPrintViewShown() && (!other || DocumentDialogs::HasStarter(command));
  // A preset's mode is its distance from the first zoom command, so the third preset is checked
  // when the mode is 2. The order of the commands must therefore match the zoom modes. The other
  // item is compared with kZoomOther instead.
  answer.Check(zoomMode == (other ? SInt16(kZoomOther) : SInt16(command - kCmdFirstZoom)));
}

// --- Tools and frames ---

void CTesseDoc::StartSettingsDialog(SInt16 tool, CommandT dialog) {
  // The tool is made current before its dialog opens and is not changed back here, whatever comes
  // of the dialog. As the result is not read, a failed start goes unnoticed too.
  SetCurrTool(tool, 0);
  MessageT result = 0;
  DocumentDialogs::Start(dialog, this, &result);
}

void CTesseDoc::NewPlaylist() {
  // The starting choice of columns: the first five on, the last two off. The dialog gets the array
  // itself, and what it holds after OK goes to the tool.
  UInt8 columns[7] = {1, 1, 1, 1, 1, 0, 0};
  DocumentMusicHost music(this);
  // Leaving the dialog with anything but OK returns before the tool is changed, so a cancelled
  // playlist leaves the current tool and its selection alone.
  if (DocumentDialogs::DialogiTunesPlayList(&music, columns) != msg_OK) return;
  SetCurrTool(kMusicListTool, 0);
  if (DocumentTool* tool = GetTool(kMusicListTool)) tool->SetColumns(columns);
}

void CTesseDoc::TextOnPathCommand() {
  DocumentTool* arrow = GetTool(kArrowTool);
  CFUndef* first = arrow ? arrow->GetSelectedFrame(0) : nullptr;
  // The dialog is given the address of the frame's own text record and not a copy, so there is
  // nothing to copy back after OK. What remains is to mark the frame as invalid and then have the
  // invalid frames updated, in that order.
  if (first && DialogBezierInfo(this, &first->GetBezTextInfo()) == msg_OK) {
    first->Invalid(1, 0);
    UpdateInvalidFrame(1, 1, 0);
  }
}

void CTesseDoc::ColorItemStatus(CommandAnswer& answer) {
  const SInt16 target = TargetFromKeys(255, false);
  // With the text tool, target 0 is read as 3, so the item shows the text color where it would
  // show the border color for another tool. Targets 1, 2 and 3 stand for fill, background and
  // text, and the rest give the border.
  const SInt16 shown = itsCurrTool == kTextTool && target == 0 ? 3 : target;
  answer.usesMark = true;
  // The mark carries a color value here and not a menu character such as checkMark, so whoever
  // reads the status of this command must take it as a color.
  answer.mark = UInt16(shown == 3   ? itsStatus1.textColor
                       : shown == 2 ? itsStatus1.backColor
                       : shown == 1 ? itsStatus1.fillColor
                                    : itsStatus1.borderColor);
  DocumentTool* tool = GetCurrentTool();
  // The arrow tool works on a selection and needs at least one selected frame; any other tool
  // needs the frame it is working in.
  answer.enabled = tool && (itsCurrTool == kArrowTool ? tool->GetSelectedCount() > 0
                                                      : tool->GetFrame() != nullptr);
}

// The status functions use this to get a tool they may ask about its selection. It is null when
// the label view is hidden, when another tool is current or when the slot is empty, so one null
// test covers all three.
DocumentTool* CTesseDoc::ArrowInLabel() const {
  DocumentTool* arrow = GetTool(kArrowTool);
  return IsLabelViewShown() && itsCurrTool == kArrowTool ? arrow : nullptr;
}
