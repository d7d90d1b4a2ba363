#include "resources/LayoutClasses.h"

#include <climits>
#include <map>

namespace rescomp {

namespace {

using Kind = LayoutField::Kind;
using Words = std::vector<std::pair<std::string, long>>;

LayoutField Field(const char* name, Kind kind, int bytes, const char* fallback) {
  LayoutField f;
  f.name = name;
  f.kind = kind;
  f.bytes = bytes;
  f.fallback = fallback;
  return f;
}
LayoutField Numbers(const char* name, int bytes, long min, long max, const char* fallback,
                    int count = 1) {
  LayoutField f = Field(name, Kind::kNumbers, bytes, fallback);
  f.count = count;
  f.min = min;
  f.max = max;
  return f;
}
LayoutField U8(const char* name, const char* fallback = "0") {
  return Numbers(name, 1, 0, 255, fallback);
}
LayoutField Bool(const char* name) { return Numbers(name, 1, 0, 1, "0"); }
LayoutField S16(const char* name, const char* fallback = "0") {
  return Numbers(name, 2, -32768, 32767, fallback);
}
LayoutField S32(const char* name) { return Numbers(name, 4, INT32_MIN, INT32_MAX, "0"); }
LayoutField Id(const char* name) { return Field(name, Kind::kId, 4, "0"); }
LayoutField Code(const char* name) { return Field(name, Kind::kCode, 4, nullptr); }
LayoutField Text(const char* name) { return Field(name, Kind::kText, 0, "\"\""); }
LayoutField Flag(const char* name, uint8_t given, uint8_t absent) {
  LayoutField f = Field(name, Kind::kFlag, 1, nullptr);
  f.given = given;
  f.absent = absent;
  return f;
}
LayoutField Word(const char* name, int bytes, Words words, const char* fallback) {
  LayoutField f = Field(name, Kind::kWord, bytes, fallback);
  f.words = std::move(words);
  return f;
}
LayoutField Bits(const char* name, int bytes, Words words) {
  LayoutField f = Field(name, Kind::kBits, bytes, nullptr);
  f.words = std::move(words);
  return f;
}
LayoutField Bounds(const char* name) {
  LayoutField f = Numbers(name, 2, -32768, 32767, "0 0 0 0", 4);
  f.kind = Kind::kBounds;
  return f;
}

// The data groups of the framework's base classes (framework/LayoutStream.h).
struct FieldGroup {
  using Aliases = std::vector<std::pair<std::string, std::vector<std::string>>>;
  FieldGroup(std::vector<LayoutField> f, Aliases a = {})
      : fields(std::move(f)), aliases(std::move(a)) {}
  std::vector<LayoutField> fields;
  Aliases aliases;
};

const FieldGroup kPane{
    {Id("id"), Numbers("width", 2, 0, 32767, "0"), Numbers("height", 2, 0, 32767, "0"),
     Flag("hidden", 0, 1), Flag("disabled", 0, 1), Numbers("bind", 1, 0, 1, "0 0 0 0", 4),
     S32("left"), S32("top"), Id("user")},
    {{"frame", {"left", "top", "width", "height"}}}};
const FieldGroup kView{{Numbers("image", 4, INT32_MIN, INT32_MAX, "0 0", 2),
                        Numbers("scroll", 4, INT32_MIN, INT32_MAX, "0 0", 2),
                        Numbers("unit", 2, -32768, 32767, "1 1", 2)}};
const FieldGroup kWindow{
    {Text("title"), Bounds("frame"),
     Word("layer", 1, {{"regular", 0}, {"modal", 1}, {"floating", 2}}, "regular"),
     Bits("attributes", 4, {{"closebox", 1}, {"resizable", 2}, {"menubar", 4}, {"popup", 8}}),
     Numbers("minSize", 2, 0, 32767, "64 32", 2),
     Numbers("maxSize", 2, 0, 32767, "32767 32767", 2)}};
const FieldGroup kDialog{{Id("default"), Id("cancel")}};
const FieldGroup kControl{
    {Id("message"), S32("value"), S32("minimum"), S32("maximum"), Text("title"), Id("refCon")}};
const FieldGroup kTraits{
    {S16("font"), Numbers("size", 2, 0, 32767, "12"), U8("face"),
     Word("justification", 1, {{"left", 0}, {"center", 1}, {"right", -1}}, "left"),
     Numbers("color", 2, 0, 65535, "0 0 0", 3)}};

// The data of the program's own base classes.
const FieldGroup kEditField{{Text("text"), S16("maxChars", nullptr)}};
const FieldGroup kGraphic{{Code("graphics"), S16("normal"), S16("pushed")}};
const FieldGroup kMButton{
    {Bool("toggle"), Bool("broadcastOnPress"), S16("firstIcon"), S16("secondIcon"), S16("offset")}};
const FieldGroup kLinkedMenu{{S16("menu"), S16("linkedPane")}};
const FieldGroup kScroller{{S16("hLeftIndent", "-1"), S16("hRightIndent"), S16("vTopIndent", "-1"),
                            S16("vBottomIndent"), Id("scrollingView")}};

// A group with some fields named for what they mean to one class.
FieldGroup Renamed(FieldGroup group, const std::map<std::string, std::string>& names) {
  for (LayoutField& f : group.fields)
    if (names.count(f.name)) f.name = names.at(f.name);
  return group;
}
const FieldGroup kPopupControl = Renamed(kControl, {{"minimum", "menu"}});

constexpr uint32_t Id4(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
         uint32_t(uint8_t(s[2])) << 8 | uint32_t(uint8_t(s[3]));
}

LayoutClass Class(const char* name, const char (&id)[5], std::vector<FieldGroup> groups) {
  LayoutClass c;
  c.name = name;
  c.id = Id4(id);
  for (FieldGroup& g : groups) {
    c.fields.insert(c.fields.end(), g.fields.begin(), g.fields.end());
    c.aliases.insert(c.aliases.end(), g.aliases.begin(), g.aliases.end());
  }
  return c;
}

std::vector<LayoutClass> MakeClasses() {
  const FieldGroup kEdit[] = {kPane, kTraits, kEditField};
  const std::vector<FieldGroup> edit(std::begin(kEdit), std::end(kEdit));
  auto with = [](std::vector<FieldGroup> groups, const FieldGroup& more) {
    groups.push_back(more);
    return groups;
  };
  const std::vector<FieldGroup> graphic{kPane, kControl, kGraphic};
  const std::vector<FieldGroup> mButton = with(graphic, kMButton);
  const std::vector<FieldGroup> popButton = with(mButton, kLinkedMenu);
  const FieldGroup table{{S16("rowHeight", "16"), S16("colWidth"), S16("columns", "1")}};
  const std::vector<FieldGroup> threeDPanel{
      kPane, {{Numbers("grays", 1, 0, 255, "0 0 0", 3), U8("byte"), S16("value")}}};
  const std::vector<FieldGroup> qwEdit =
      with(edit, {{Word("keyFilter", 1, {{"none", 0}, {"integer", 1}}, "none")}});
  return {
      // framework/
      Class("Pane", "pane", {kPane}),
      Class("TextEditView", "txtv", {kPane, kTraits, {{Text("text")}}}),
      Class("View", "view", {kPane, kView}),
      Class("LMultiPanelView", "mpvw",
            {kPane, kView, {{Numbers("panels", 2, 0, 32767, "0 0 0 0 0 0 0 0", 8)}}}),
      Class("Window", "wind", {kWindow}),
      Class("DialogBox", "dlog", {kWindow, kDialog}),
      Class("StdButton", "pbut", {kPane, kControl}),
      Class("StdCheckBox", "cbox", {kPane, kControl}),
      Class("StdRadioButton", "rbut", {kPane, kControl}),
      Class("StdPopupMenu", "popm", {kPane, kPopupControl}),
      Class("Slider", "sldr", {kPane, kControl}),
      // foundation/: panes, controls, windows and dialogs on the theme
      Class("C3DPanel", "3Dpa", {kPane, {{U8("kind")}}}),
      Class("C3DFrame", "3Dfm", {kPane, {{U8("byte")}}}),
      Class("C3DCaption", "3Dca", {kPane, kTraits, {{Text("text")}}}),
      Class("C3DStdCDEFButton", "3Dpb", {kPane, kControl}),
      Class("C3DStdCDEFCheckBox", "3Dcb", {kPane, kControl}),
      Class("C3DStdCDEFRadioButton", "3Drb", {kPane, kControl}),
      Class("C3DStdCDEFPopupMenu", "3Dpm", {kPane, kPopupControl}),
      Class("CThreeDPanel", "3DPA", threeDPanel),
      Class("CThreeDFrame", "3DFM",
            {kPane, {{Numbers("grays", 1, 0, 255, "0 0", 2), U8("byte"), U8("spare")}}}),
      Class("C3DEditField", "3DED", edit),
      Class("C3DWindow", "3Dwn", {kWindow}),
      Class("C3DDialogBox", "3Ddg", {kWindow, kDialog}),
      Class("C3DStdCDEFTabControl", "3DTB", {kPane, Renamed(kControl, {{"title", "tabs"}})}),
      Class("C3DDialogTab", "3Ddt", {kWindow, kDialog}),
      Class("CDialogBox", "DLGB", {kWindow, kDialog}),
      Class("CEditPaste", "PSTE", edit),
      // foundation/: numeric fields, arrows and the "Other..." dialog
      Class("CIntFieldN", "CEdI", with(edit, {{Bool("signed"), S32("minimum"), S32("maximum")}})),
      Class("CFloatFieldN", "CEdF",
            with(edit, {{Bool("signed"), S32("minimum"), S32("maximum"), S16("precision")}})),
      Class("CVCtrlPaletteN", "Vctl", {kPane, kControl, {{S16("step", "1")}}}),
      Class("CIntField", "CEDI", edit),
      Class("CFloatField", "CEDF", edit),
      Class("CVCtrlPalette", "vctl", {kPane, kControl}),
      Class("CDOtherValue", "CDOV", {kWindow, kDialog}),
      Class("CDBezierInfo", "BezI", {kWindow, kDialog}),
      Class("CTextEditView", "ctxV", {kPane, kTraits, {{Text("text")}}}),
      // foundation/: buttons, pop-ups, scrollers, splitters and wells
      Class("CMButton", "mbtn", mButton),
      Class("CPopTextButton", "ptxb", popButton),
      Class("CPopTextSpecialButton", "ptsb", popButton),
      Class("CPopPaneButton", "ppnb", popButton),
      Class("CVTextPopup", "VPtx", popButton),
      Class("CVPanePopup", "VPpn", popButton),
      Class("CFontPopupMenu", "FPop", {kPane, kPopupControl}),
      Class("CPopupMenu", "cPop", {kPane, kPopupControl}),
      Class("CGDPopup", "BCGD", graphic),
      Class("CVTextEdPop", "VPte", with(graphic, kLinkedMenu)),
      Class("CVPaneRect", "VPtt", with(graphic, kLinkedMenu)),
      Class("CBWIcon", "BWIC", graphic),
      Class("CStdButton", "bSTD", {kPane, Renamed(kControl, {{"refCon", "icon"}})}),
      Class("CStdTextButton", "bSTT", {kPane, kControl}),
      Class("CCicnButton", "cccn", {kPane, kControl, {{S16("normal"), S16("pushed")}}}),
      Class("CStdLiveControl", "lvcl", {kPane, kControl}),
      Class("CTButton", "tbtn", mButton),
      Class("CToolButton", "tlbt", graphic),
      Class("CButton", "cBut", graphic),
      Class("LPictControl", "pcnl", {kPane, kControl}),
      Class("CWellView", "WlVw", {kPane, kView}),
      Class("CWellViewClip", "WlCl", {kPane, kView}),
      Class("CScroller", "cscl", {kPane, kView, kScroller}),
      Class("CScroll", "TsSl", {kPane, kView, kScroller}),
      Class("LAScrollerNotBorder", "AsNb", {kPane, kView, kScroller}),
      Class("CVScroll", "vscr", {kPane, kControl}),
      Class("CSplitterPane", "CSPn", {kPane}),
      Class("LCloseabaleWindow", "WnCl", {kWindow}),
      // document/: the document pane, its page view, rulers and bottom bar
      Class("CTesseWnd", "Mwnd", {kPane, kView}),
      Class("CTesseView", "TSVw", {kPane, kView}),
      Class("CHorizRule", "MhVw", {kPane, kView}),
      Class("CVertRule", "MvVw", {kPane, kView}),
      Class("CMidleRule", "MmPn", {kPane}),
      Class("CWBPopup", "WPIN", mButton),
      Class("CWNPopup", "WPNV", mButton),
      Class("CWPPopup", "WPIP", {kPane}),
      // document/: the sheet previews, the print view and the pre-print dialog
      Class("CPPane", "CPpn", threeDPanel),
      Class("LSPane", "lsPn", threeDPanel),
      Class("CDPrintPreview", "CDPP", {kPane, kView}),
      Class("CPrintPreview", "CPrp", threeDPanel),
      Class("CTargetEdit", "CTED", edit),
      Class("CPreprintDialog", "CPrd", {kWindow, kDialog}),
      // text/: the spelling dialog, its edit field and its suggestion list
      Class("CDSpellCheck", "CSCh", {kWindow, kDialog}),
      Class("CSpellEdit", "CSEd", edit),
      Class("CSTable", "CSTb", {kPane, kView, table}),
      // inspectors/: the frame-properties dialog, its panels and pickers
      Class("CDFramePr", "FINF", {kWindow, kDialog}),
      Class("CDObjectInfo", "CDOI", {kPane, kView}),
      Class("CDFrameInfo", "CDFR", {kPane, kView}),
      Class("CDFillInfo", "CDFI", {kPane, kView}),
      Class("CDTextAround", "CDTA", {kPane, kView}),
      Class("CDTextBoxInfo", "CDTS", {kPane, kView}),
      Class("CDGraphicsInfo", "CDGG", {kPane, kView}),
      Class("CDGroupInfo", "CDGI", {kPane, kView}),
      Class("CDLineInfo", "CDLI", {kPane, kView}),
      Class("CFrameTable", "CFRT", {kPane, kView, table}),
      Class("CFrameTbl", "CLIT", {kPane, kView, table}),
      Class("CPatTable", "CTAB", {kPane, kView, table}),
      Class("CFPatTable", "CTAF", {kPane, kView, table}),
      Class("CLPatTable", "CTAL", {kPane, kView, table}),
      Class("CVLPopup", "VLbt", graphic),
      Class("CLinesPane", "LnPn", {kPane}),
      // tools/: the palettes and their edit fields
      Class("CToolPalette1", "Plt1", {kPane, kView}),
      Class("CToolPalette2", "Plt2", {kPane, kView}),
      Class("CToolPalette3", "Plt3", {kPane, kView}),
      Class("CFontPalette", "Tefn", edit),
      Class("CSizePalette", "Tesz", edit),
      Class("CLeadingPalette", "Teld", edit),
      Class("CTrackPalette", "Tetr", edit),
      Class("CInsertDBField", "TeIn", edit),
      Class("CSortDB", "TeSr", edit),
      Class("CBrowseDB", "TeBr", edit),
      Class("CFindDBField", "TeFn", edit),
      Class("CToolPalette4", "Plt4", {kPane, kView}),
      Class("CToolPalette5", "Plt5", {kPane, kView}),
      Class("CAddrBookPalette", "AdFl", {kPane, kView}),
      Class("CPictButton", "cPBn", graphic),
      // database/
      Class("CBaseTextItem", "BsTx", {kPane}),
      // inspectors/: the barcode, counter and address-block dialogs, the label-type editor and
      // list, and their panes
      Class("CBarInfo", "CBIn", {kWindow, kDialog}),
      Class("CCounter", "CCIn", {kWindow, kDialog}),
      Class("CQuickAddress", "CQAd", {kWindow, kDialog}),
      Class("CLabelType", "CLTp", {kWindow, kDialog}),
      Class("CLabelList", "CLlt", {kWindow, kDialog}),
      Class("CBPane", "CBpn", threeDPanel),
      Class("CQAPane", "CQAp", threeDPanel),
      Class("CLabelListBox", "LLBX", {kPane, kView, table}),
      // inspectors/: the page, guide and ruler-unit dialogs
      Class("CDInsPage", "CDIP", {kWindow, kDialog}),
      Class("CDDelPage", "CDDP", {kWindow, kDialog}),
      Class("CDGotoPage", "CDGP", {kWindow, kDialog}),
      Class("CDReplicate", "CDRp", {kWindow, kDialog}),
      Class("CDGuideSetup", "CDGS", {kWindow, kDialog}),
      Class("CDRules", "CDRJ", {kWindow, kDialog}),
      Class("CDAlign", "CDAL", {kWindow, kDialog}),
      // inspectors/: the preferences dialog with its panels, the palette colour editor
      Class("CDNewPrefs", "CNPr", {kWindow, kDialog}),
      Class("CDPrefView", "CPRv", {kPane, kView}),
      Class("CDRulesView", "CDRj", {kPane, kView}),
      Class("CDGuideSetupView", "CDGs", {kPane, kView}),
      Class("CDCreateColor", "CDCC", {kWindow, kDialog}),
      Class("CColorPane", "CCPn", threeDPanel),
      // inspectors/: the text dialogs, the tabs dialog and its ruler
      Class("CDCharInfo", "CDCI", {kWindow, kDialog}),
      Class("CDParagraphInfo", "CDPI", {kWindow, kDialog}),
      Class("CDFindText", "CDRR", {kWindow, kDialog}),
      Class("CDTabs", "CDCR", {kWindow, kDialog}),
      Class("CRuleView", "RLVW", {kPane, kView}),
      // addressbook/: the database view, its record list and counters, the field tables
      Class("CQWBaseWnd", "QWwn", {kPane, kView}),
      Class("CQWBrowser", "QWBr", {kPane, kView, table}),
      Class("CQWShowCR", "QWCR", threeDPanel),
      Class("CQWShowAR", "QWAR", threeDPanel),
      Class("CQWShowFR", "QWFR", threeDPanel),
      Class("CFieldBox", "CFBX", {kPane, kView, table}),
      Class("CImportBox", "Cibx", {kPane, kView, table}),
      Class("CQWEditText", "QWED", qwEdit),
      Class("CQWDateText", "QWDE", qwEdit),
      Class("CQWZipText", "QWZE", qwEdit),
      Class("CQWStateText", "QWSE", qwEdit),
      Class("CQWNumText", "QWNE", qwEdit),
      Class("CQWPictureText", "QWPE", qwEdit),
      Class("CPicture", "cPct", {kPane}),
      Class("CMemoTextView", "cmtv", {kPane, kTraits, {{Text("text")}}}),
      Class("CDImportImage", "cGtP", {kWindow, kDialog}),
      // addressbook/: the database dialogs and the sample-record editor
      Class("CDataEntryOptions", "CDeo", {kWindow, kDialog}),
      Class("CQuery", "QEry", {kWindow, kDialog}),
      Class("CSortCrit", "StCr", {kWindow, kDialog}),
      Class("CBulkMail", "Cbms", {kWindow, kDialog}),
      Class("CViewCtg", "VCtg", {kWindow, kDialog}),
      Class("CSetCtg", "SCtg", {kWindow, kDialog}),
      Class("CUserCategories", "CUsC", {kWindow, kDialog}),
      Class("CUserFields", "CUsF", {kWindow, kDialog}),
      Class("CExportDB", "CEdb", {kWindow, kDialog}),
      Class("CReportDB", "CRdb", {kWindow, kDialog}),
      Class("CImportDB", "CIDB", {kWindow, kDialog}),
      Class("CFindAll", "FAll", {kWindow, kDialog}),
      Class("CSrchFlds", "SrFl", {kWindow, kDialog}),
      Class("CQWPreference", "QWPf", {kWindow, kDialog}),
      Class("CLabelPreview", "LPvw", {kPane, kView}),
      // app/: the track browser and the music dialogs
      Class("CiTunesBrowser", "iTBr", {kPane}),
      Class("CQuickiTunes", "CQId", {kWindow, kDialog}),
      Class("CQIPane", "CQIp", threeDPanel),
      Class("CiTunesPlayList", "CILs", {kWindow, kDialog}),
      // app/: the main window and its source browser
      Class("CTesseAppWnd", "Mawd", {kWindow}),
      Class("CPPView", "CPPV", {kPane, kView}),
      Class("CStdMenuButton", "smBn", {kPane, kPopupControl}),
      // app/: the help window and its text
      Class("CHelpTopics", "ChpT", {kWindow, kDialog}),
      Class("CTextEdit", "CTed", {kPane, kTraits, {{Text("text")}}}),
      Class("CDataBrowser", "DtBr", {kPane, {{Id("message")}}}),
  };
}

}  // namespace

const std::vector<LayoutClass>& LayoutClasses() {
  static const std::vector<LayoutClass> classes = MakeClasses();
  return classes;
}

const LayoutClass* FindLayoutClass(const std::string& name) {
  for (const LayoutClass& c : LayoutClasses())
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace rescomp
