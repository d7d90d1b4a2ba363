/*
 * Connects this folder's classes and dialogs to the rest of the program through two tables: layout
 * class rows, from which panes are made out of a layout stream, and the document's dialog entries.
 * A starter opens a dialog from the document alone, a runner also takes an untyped record, and an
 * end entry receives a finished dialog's record under its layout number. InstallInspectorDialogs
 * calls InstallSettingsDialogs itself, so one call fills the whole set.
 */
#include "inspectors/InspectorClasses.h"

#include "document/CTesseDoc.h"
#include "document/DocumentDialogs.h"
#include "framework/CommandNumbers.h"
#include "framework/Layout.h"
#include "inspectors/CBPane.h"
#include "inspectors/CBarInfo.h"
#include "inspectors/CColorPane.h"
#include "inspectors/CCounter.h"
#include "inspectors/CDAlign.h"
#include "inspectors/CDCharInfo.h"
#include "inspectors/CDCreateColor.h"
#include "inspectors/CDDelPage.h"
#include "inspectors/CDFillInfo.h"
#include "inspectors/CDFindText.h"
#include "inspectors/CDFrameInfo.h"
#include "inspectors/CDFramePr.h"
#include "inspectors/CDGotoPage.h"
#include "inspectors/CDGraphicsInfo.h"
#include "inspectors/CDGroupInfo.h"
#include "inspectors/CDGuideSetup.h"
#include "inspectors/CDGuideSetupView.h"
#include "inspectors/CDInsPage.h"
#include "inspectors/CDLineInfo.h"
#include "inspectors/CDNewPrefs.h"
#include "inspectors/CDObjectInfo.h"
#include "inspectors/CDParagraphInfo.h"
#include "inspectors/CDPrefView.h"
#include "inspectors/CDReplicate.h"
#include "inspectors/CDRules.h"
#include "inspectors/CDRulesView.h"
#include "inspectors/CDTabs.h"
#include "inspectors/CDTextAround.h"
#include "inspectors/CDTextBoxInfo.h"
#include "inspectors/CFrameTable.h"
#include "inspectors/CLabelList.h"
#include "inspectors/CLabelType.h"
#include "inspectors/CLinesPane.h"
#include "inspectors/CPatTable.h"
#include "inspectors/CQAPane.h"
#include "inspectors/CQuickAddress.h"
#include "inspectors/CRuleView.h"
#include "inspectors/CVLPopup.h"
#include "inspectors/LineSpacing.h"
#include "inspectors/OtherValuePrompts.h"

namespace {

// A table row's maker for a dialog whose controls measure themselves in the system font.
struct MakeInSystemFontTag {};
// A class table row that gives this as its maker picks the LayoutClassRow overload below by type
// alone; the value is never read.
constexpr MakeInSystemFontTag kMakeInSystemFont;

template <class T>
Pane* MakeInSystemFont(LayoutStream& stream) {
  // Must come before the constructor, which builds the pane from the stream; set afterwards, the
  // font would miss any measuring done in there.
  UseSystemFontText();
  return new T(stream);
}

template <class T>
LayoutClassEntry LayoutClassRow(const char (&id)[5], const char* name, MakeInSystemFontTag) {
  return {FourCC(id), name, &MakeInSystemFont<T>};
}

// The document's own format, edited in place; no name check.
MessageT RunLabelTypeOnDocument(CTesseDoc* document, void* record) {
  // The record arrives untyped and the cast checks nothing, so whoever runs this command must pass
  // a TLabel.
  return DialogLabelType(document, static_cast<TLabel*>(record), kLabelTypeEdit);
}

// The shade menus' "Other..." item gives the part whose shade it asks for.
MessageT RunOtherShade(CTesseDoc* document, void* part) {
  // The part is read as an SInt16 and then narrowed, so the record must point to a full SInt16 and
  // not to a UInt8.
  return DialogOtherShadeBegin(document, UInt8(*static_cast<SInt16*>(part)));
}

}  // namespace

void RegisterInspectorClasses() {
  // Each INSPECTORS_CLASS line of the included table becomes one row here, with #T giving the
  // class name as text, so a new class needs its line in the table and its header above.
  static const LayoutClassEntry kClasses[] = {
#define INSPECTORS_CLASS(T, id, make, ...) LayoutClassRow<T>(id, #T, make),
#include "resources/LayoutClassTable.def"
  };
  RegisterClasses(kClasses);
}

void InstallInspectorDialogs() {
  DocumentDialogs::AddStarter(kFramePrCommand, DialogFramePrRun);
  DocumentDialogs::AddStarter(kCmdBarcodeSettings, DialogBarInfo);
  DocumentDialogs::AddStarter(kCmdCounterSettings, DialogCountSpecs);
  DocumentDialogs::AddStarter(kCmdAddressBlockSettings, DialogQuickAddress);
  DocumentDialogs::AddRunner(kCmdLabelType, RunLabelTypeOnDocument);
  DocumentDialogs::SetLabelDialogs(DialogLabelType, DialogLabelList);
  InstallSettingsDialogs();
}

void InstallSettingsDialogs() {
  DocumentDialogs::AddStarter(kCmdInsertPages, DialogInsPageBegin);
  DocumentDialogs::AddStarter(kCmdDeletePages, DialogDelPageBegin);
  DocumentDialogs::AddStarter(kCmdGoToPage, DialogGotoPageBegin);
  DocumentDialogs::AddStarter(kCmdReplicate, DialogReplicateRun);
  DocumentDialogs::AddStarter(kCmdGuideSetup, DialogGuideSetupBegin);
  DocumentDialogs::AddStarter(kCmdRulerUnits, DialogRulesBegin);
  // Insert pages starts under its own command but ends under 5006, its layout number, because that
  // is the command its record comes back with.
  DocumentDialogs::AddEnd(kInsPageLayout, DialogInsPageEnd);
  DocumentDialogs::AddEnd(kDelPageLayout, DialogDelPageEnd);
  DocumentDialogs::AddEnd(kGotoPageLayout, DialogGotoPageEnd);
  DocumentDialogs::AddEnd(kGuideSetupLayout, DialogGuideSetupEnd);
  DocumentDialogs::AddEnd(kRulesLayout, DialogRulesEnd);
  // A runner and not a starter, since the prompt must be told which part's shade to ask for.
  DocumentDialogs::AddRunner(207, RunOtherShade);
  // These three prompts apply their value before they return, so they have no end entry.
  DocumentDialogs::AddStarter(kCmdOtherSize, DialogOtherSizeBeginC);
  DocumentDialogs::AddStarter(kCmdOtherLineWidth, DialogOtherWidthBegin);
  DocumentDialogs::AddStarter(kCmdOtherZoom, DialogOtherZoomBegin);
  DocumentDialogs::AddStarter(kCmdAlign, DialogAlignBegin);
  DocumentDialogs::AddEnd(kAlignLayout, DialogAlignEnd);
  DocumentDialogs::AddStarter(kCmdPreferences, DialogNewPrefsRun);
  DocumentDialogs::AddStarter(kCmdColors, DialogCreateColorRun);
  DocumentDialogs::AddStarter(kCmdCharacter, DialogCharInfoBegin);
  DocumentDialogs::AddEnd(kCharInfoLayout, DialogCharInfoEnd);
  DocumentDialogs::AddStarter(kCmdParagraph, DialogParagraphInfoBegin);
  DocumentDialogs::AddEnd(kParagraphInfoLayout, DialogParagraphInfoEnd);
  DocumentDialogs::AddStarter(kCmdLineSpacing, DialogLineSpacingBegin);
  DocumentDialogs::AddStarter(kCmdFindReplace, DialogFindTextBegin);
  DocumentDialogs::AddStarter(kCmdTabs, DialogTabsBegin);
}
