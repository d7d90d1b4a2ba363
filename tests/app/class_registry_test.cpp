// The one table of layout classes (resources/LayoutClassTable.def) against the layouts and the
// registry: every class a layout of the application names is registered, start-up registers
// every row of the table, the theme takes over the framework ids its rows name, and every
// class's stream constructor reads exactly the fields its row gives.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "addressbook/AddressBookClasses.h"
#include "app/AllClasses.h"
#include "foundation/ThemeControls.h"
#include "framework/Application.h"
#include "framework/Layout.h"
#include "framework/Pane.h"
#include "platform/BigEndian.h"
#include "platform/ResourceFork.h"
#include "resources/LayoutClasses.h"
#include "support/TestSupport.h"

namespace {

// Shows a four-character id as quoted text for failure messages. The high byte comes first:
// 0x70627574 shifted by 24 gives 'p', by 16 gives 0x7062, which the cast to char cuts to 0x62,
// 'b', and so on to 'pbut'.
std::string CodeText(uint32_t id) {
  std::string s;
  for (int shift = 24; shift >= 0; shift -= 8) s += char(id >> shift);
  return "'" + s + "'";
}

// Decodes a resource file and keeps its layout records in the order they were decoded. A decoding
// error is recorded as a failure but does not end the test, so callers that need a certain number
// of layouts must check the size themselves.
std::vector<ResourceRecord> Layouts(const std::filesystem::path& file) {
  std::vector<ResourceRecord> all, layouts;
  EXPECT_EQ(DecodeResourceFork(testsupport::ReadFileBytes(file), &all), noErr) << file;
  // The records are moved, not copied, out of `all`, which is not used again after this loop.
  for (ResourceRecord& r : all)
    if (r.type == kLayoutResType) layouts.push_back(std::move(r));
  return layouts;
}

// The class ids of one object and its sub-objects (the layout is sound: the compiler wrote it).
void CollectClasses(be::Reader& r, std::set<ClassIDT>& ids) {
  // An object is laid out as its class id (4 bytes), the byte length of its own data (4 bytes),
  // that data, a 2-byte count of sub-objects, then the sub-objects in the same form. The set folds
  // repeated classes into one entry.
  ids.insert(r.U32());
  // The inner call reads the length and the outer one skips that many bytes, so the walk needs no
  // knowledge of a class's fields.
  r.Skip(r.U32());
  // Each recursive call leaves the reader just past one sub-object, where its next sibling begins.
  // Testing ok() ends the loop once a read has failed, instead of running through a meaningless
  // count; the caller then sees the failure in the same reader.
  for (UInt16 count = r.U16(); count > 0 && r.ok(); --count) CollectClasses(r, ids);
}

// Puts the class registry in its state after start-up before each test, so the tests look at the
// final owner of an id and not at the first class registered for it.
class ClassRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    // The address book's registrar is handed in as a function pointer. Several tests run in one
    // process repeat this call, so registering the same classes again has to give the same result.
    RegisterAllClasses({&RegisterAllQWClasses});
    app = std::make_unique<Application>();
  }
  // Passed to BuildLayoutFromBytes by the tests that build panes. It is a fixture member, so it
  // outlives the panes, which are destroyed within the test bodies.
  std::unique_ptr<Application> app;
};

TEST_F(ClassRegistry, EveryClassALayoutOfTheApplicationNamesIsRegistered) {
  // Ids are gathered over all the layouts first, so a class missing from the registry is reported
  // once, however many layouts name it.
  std::set<ClassIDT> named;
  for (const ResourceRecord& layout : Layouts(testsupport::ProgramPath("MoravellaLabels.rsrc"))) {
    be::Reader r(layout.data);
    // The version has to be read, though its value is dropped, to bring the reader to the root
    // object's class id.
    r.U16();  // version
    CollectClasses(r, named);
    EXPECT_TRUE(r.ok()) << "layout " << layout.id;
  }
  // Without this check, a file that yields no layouts would leave the loop below with nothing to
  // test.
  EXPECT_FALSE(named.empty());
  for (ClassIDT id : named) EXPECT_TRUE(IsClassRegistered(id)) << CodeText(id);
}

// The framework ids the theme-drawn classes take over at the end of start-up, from the table.
const std::map<ClassIDT, std::string> kTakenOver = {
#define THEME_TAKEOVER(T, frameworkID) {FourCC(frameworkID), #T},
#include "resources/LayoutClassTable.def"
};

// Writes a class's fields as one string, so that two classes can be compared at once and a
// mismatch prints both lists. A field "size" of kind 2 and count 4 becomes "size:2x4 ". Order
// matters, since the fields are read from a stream; fallback values are left out, so two classes
// may differ in those.
std::string FieldList(const rescomp::LayoutClass& c) {
  std::string out;
  for (const rescomp::LayoutField& f : c.fields)
    out += f.name + ":" + std::to_string(int(f.kind)) + "x" + std::to_string(f.count) + " ";
  return out;
}

// A class the theme takes over reads the same fields as the framework class it replaces, so a
// layout written for one builds the other.
TEST_F(ClassRegistry, StartUpRegistersEveryRowOfTheTable) {
  // The map is keyed by framework id, so two takeover rows naming the same id would collapse into
  // one and fail here. Adding or removing a takeover in the table means changing this number too.
  EXPECT_EQ(kTakenOver.size(), 8u);
  for (const rescomp::LayoutClass& c : rescomp::LayoutClasses()) {
    auto over = kTakenOver.find(c.id);
    if (over == kTakenOver.end()) {
      // An id that is not taken over must still belong to the class of its own row.
      EXPECT_EQ(RegisteredClassName(c.id), c.name) << CodeText(c.id);
      continue;
    }
    EXPECT_EQ(RegisteredClassName(c.id), over->second) << CodeText(c.id);
    // The theme class is looked up by name because it needs a table row of its own, apart from the
    // framework row `c` whose id it takes.
    const rescomp::LayoutClass* theme = rescomp::FindLayoutClass(over->second);
    // Must be an ASSERT: the next line dereferences the pointer.
    ASSERT_NE(theme, nullptr) << over->second;
    EXPECT_EQ(FieldList(*theme), FieldList(c)) << c.name;
  }
}

// Packs the characters into an id, first character highest, the reverse of CodeText without its
// quotes: "butn" gives 0x6275746E. The cast to uint8_t keeps a character above 0x7F from being
// sign-extended over the bytes already packed.
ClassIDT IdOf(const std::string& code) {
  ClassIDT id = 0;
  for (char c : code) id = (id << 8) | uint8_t(c);
  return id;
}

// The registrars' ids, in start-up order; our names for the framework's classes. Each id
// yields its class unless the class is not built yet (the list below, which later work
// shortens). The last registrar takes over framework ids for the theme-drawn classes.
TEST_F(ClassRegistry, StartUpRegistersEveryIdOfTheRegistrars) {
  // Written out by hand rather than taken from the table, so that a wrong row there shows up as a
  // difference. A class may stand under two ids, as C3DCaption does under 'capt' and '3Dca'. For
  // an id the theme takes over, the name expected is the theme's.
  const std::vector<std::pair<const char*, const char*>> kIds = {
      // RegisterAllPPClasses
      {"butn", "LButton"},
      {"capt", "C3DCaption"},
      {"dlog", "C3DDialogBox"},
      {"edit", "C3DEditField"},
      {"lbox", "LListBox"},
      {"pane", "Pane"},
      {"pict", "LPicture"},
      {"scrl", "LScroller"},
      {"sctl", "LStdControl"},
      {"pbut", "C3DStdCDEFButton"},
      {"cbox", "C3DStdCDEFCheckBox"},
      {"rbut", "C3DStdCDEFRadioButton"},
      {"popm", "C3DStdCDEFPopupMenu"},
      {"txtv", "TextEditView"},
      {"view", "View"},
      {"wind", "C3DWindow"},
      {"wtha", "LWindowThemeAttachment"},
      {"radg", "LRadioGroup"},
      {"tabg", "LTabGroup"},
      {"mpvw", "LMultiPanelView"},
      {"ascr", "LActiveScroller"},
      {"ChpT", "CHelpTopics"},
      {"CTed", "CTextEdit"},
      {"CPrp", "CPrintPreview"},
      {"CPrd", "CPreprintDialog"},
      {"CTED", "CTargetEdit"},
      {"bSTD", "CStdButton"},
      {"CDSr", "CDStart"},
      {"WlVw", "CWellView"},
      {"DtBr", "CDataBrowser"},
      {"bSTT", "CStdTextButton"},
      {"Mawd", "CTesseAppWnd"},
      {"FINF", "CDFramePr"},
      {"cccn", "CCicnButton"},
      {"pcnl", "LPictControl"},
      {"TsSl", "CScroll"},
      {"Plt4", "CToolPalette4"},
      {"Plt5", "CToolPalette5"},
      {"iTBr", "CiTunesBrowser"},
      {"CSPn", "CSplitterPane"},
      {"CNPr", "CDNewPrefs"},
      {"CPRv", "CDPrefView"},
      {"CDGs", "CDGuideSetupView"},
      {"CDRj", "CDRulesView"},
      {"Teld", "CLeadingPalette"},
      {"Tetr", "CTrackPalette"},
      {"BezI", "CDBezierInfo"},
      {"cPop", "CPopupMenu"},
      {"AdFl", "CAddrBookPalette"},
      {"cPBn", "CPictButton"},
      {"AsNb", "LAScrollerNotBorder"},
      {"WnCl", "LCloseabaleWindow"},
      {"WlCl", "CWellViewClip"},
      {"ctxV", "CTextEditView"},
      {"CQId", "CQuickiTunes"},
      {"CQIp", "CQIPane"},
      {"CILs", "CiTunesPlayList"},
      {"smBn", "CStdMenuButton"},
      {"lvcl", "CStdLiveControl"},
      {"CPPV", "CPPView"},
      {"tbtn", "CTButton"},
      {"cPct", "CPicture"},
      {"cGtP", "CDImportImage"},
      {"cmtv", "CMemoTextView"},
      {"lsPn", "LSPane"},
      {"cBut", "CButton"},
      // RegisterAllQWClasses registers the database window's scroller
      {"cscl", "CScroller"},
      // RegisterVqmClasses
      {"CEdI", "CIntFieldN"},
      {"CEdF", "CFloatFieldN"},
      {"Vctl", "CVCtrlPaletteN"},
      {"CEDI", "CIntField"},
      {"CEDF", "CFloatField"},
      {"mbtn", "CMButton"},
      {"vctl", "CVCtrlPalette"},
      {"CDOV", "CDOtherValue"},
      // RegisterAllDlogClasses
      {"CBIn", "CBarInfo"},
      {"CCIn", "CCounter"},
      {"CLlt", "CLabelList"},
      {"LPvw", "CLabelPreview"},
      {"CLTp", "CLabelType"},
      {"CQAd", "CQuickAddress"},
      {"CUsC", "CUserCategories"},
      {"CUsF", "CUserFields"},
      {"CEdb", "CExportDB"},
      {"CIDB", "CImportDB"},
      {"CRdb", "CReportDB"},
      {"CDeo", "CDataEntryOptions"},
      {"QEry", "CQuery"},
      {"SCtg", "CSetCtg"},
      {"StCr", "CSortCrit"},
      {"SrFl", "CSrchFlds"},
      {"VCtg", "CViewCtg"},
      {"FAll", "CFindAll"},
      {"QWPf", "CQWPreference"},
      {"Cbms", "CBulkMail"},
      // RegisterAllPaneClasses
      {"CFBX", "CFieldBox"},
      {"Cibx", "CImportBox"},
      {"LLBX", "CLabelListBox"},
      {"CBpn", "CBPane"},
      {"CPpn", "CPPane"},
      {"CQAp", "CQAPane"},
      // InitDLGClass
      {"BWIC", "CBWIcon"},
      {"DLGB", "CDialogBox"},
      // InitDLGClassShV
      {"CDOI", "CDObjectInfo"},
      {"CDCI", "CDCharInfo"},
      {"FPop", "CFontPopupMenu"},
      {"VPtx", "CVTextPopup"},
      {"VPpn", "CVPanePopup"},
      {"CDTA", "CDTextAround"},
      {"CDPI", "CDParagraphInfo"},
      {"CDCR", "CDTabs"},
      {"CDIP", "CDInsPage"},
      {"CDGP", "CDGotoPage"},
      {"CDDP", "CDDelPage"},
      {"CTAB", "CPatTable"},
      {"CTAF", "CFPatTable"},
      {"CTAL", "CLPatTable"},
      {"CDFI", "CDFillInfo"},
      {"CFRT", "CFrameTable"},
      {"CLIT", "CFrameTbl"},
      {"CDFR", "CDFrameInfo"},
      {"CCPn", "CColorPane"},
      {"CDCC", "CDCreateColor"},
      {"VLbt", "CVLPopup"},
      {"CDLI", "CDLineInfo"},
      {"LnPn", "CLinesPane"},
      {"VPtt", "CVPaneRect"},
      {"CDGI", "CDGroupInfo"},
      {"CDRR", "CDFindText"},
      {"CDGS", "CDGuideSetup"},
      {"CDAL", "CDAlign"},
      {"CDGG", "CDGraphicsInfo"},
      {"CDTS", "CDTextBoxInfo"},
      {"CDRJ", "CDRules"},
      {"RLVW", "CRuleView"},
      {"VPte", "CVTextEdPop"},
      {"CPRF", "CDPref"},
      {"BCGD", "CGDPopup"},
      {"vscr", "CVScroll"},
      {"CDPP", "CDPrintPreview"},
      {"CSCh", "CDSpellCheck"},
      {"CSTb", "CSTable"},
      {"CSEd", "CSpellEdit"},
      {"PSTE", "CEditPaste"},
      // RegisterAll3DClasses
      {"3Dpa", "C3DPanel"},
      {"3Dfm", "C3DFrame"},
      {"3Dca", "C3DCaption"},
      {"3Dpb", "C3DStdCDEFButton"},
      {"3Dcb", "C3DStdCDEFCheckBox"},
      {"3Drb", "C3DStdCDEFRadioButton"},
      {"3Dpm", "C3DStdCDEFPopupMenu"},
      {"3DPA", "CThreeDPanel"},
      {"3DFM", "CThreeDFrame"},
      {"3DED", "C3DEditField"},
      {"3Dwn", "C3DWindow"},
      {"3Ddg", "C3DDialogBox"},
      {"3DTB", "C3DStdCDEFTabControl"},
      {"3Ddt", "C3DDialogTab"},
      // InitMainView
      {"MmPn", "CMidleRule"},
      {"MvVw", "CVertRule"},
      {"MhVw", "CHorizRule"},
      {"TSVw", "CTesseView"},
      {"Mwnd", "CTesseWnd"},
      {"WPIN", "CWBPopup"},
      {"WPIP", "CWPPopup"},
      {"WPNV", "CWNPopup"},
      // CTools::InitToolPalette
      {"ptxb", "CPopTextButton"},
      {"ppnb", "CPopPaneButton"},
      {"ptsb", "CPopTextSpecialButton"},
      {"Plt1", "CToolPalette1"},
      {"Plt2", "CToolPalette2"},
      {"Plt3", "CToolPalette3"},
      {"Tefn", "CFontPalette"},
      {"Tesz", "CSizePalette"},
      {"TeIn", "CInsertDBField"},
      {"TeSr", "CSortDB"},
      {"TeFn", "CFindDBField"},
      {"TeBr", "CBrowseDB"},
  };
  // Not built yet: the framework classes the program's layouts do not use, and the classes
  // of the parts still to come.
  const std::set<std::string> kNotBuilt = {
      "LButton",
      "LListBox",
      "LPicture",
      "LScroller",
      "LStdControl",
      "LWindowThemeAttachment",
      "LRadioGroup",
      "LTabGroup",
      "LActiveScroller",
      "CDStart",
      "CDPref",
  };
  for (const auto& [code, name] : kIds) {
    const ClassIDT id = IdOf(code);
    // The check works both ways: a listed class must not be registered, so the set cannot go stale
    // once the class is built. The match is by class name, so one entry covers all the ids of that
    // class.
    if (kNotBuilt.count(name))
      EXPECT_FALSE(IsClassRegistered(id)) << code << " " << name << " is built: take it off";
    else
      EXPECT_EQ(RegisteredClassName(id), name) << code;
  }
  // Ids are case-sensitive: these pairs name different classes.
  EXPECT_NE(RegisteredClassName(FourCC("CEDI")), RegisteredClassName(FourCC("CEdI")));
  // The two codes differ in their first byte alone, 0x56 for 'V' and 0x76 for 'v'.
  EXPECT_NE(RegisteredClassName(FourCC("vctl")), RegisteredClassName(FourCC("Vctl")));
}

// A value for a field the source must give, by the field's kind.
std::string RequiredValue(const rescomp::LayoutField& field) {
  using Kind = rescomp::LayoutField::Kind;
  // The values just have to be accepted by the compiler and read back; what they mean to the class
  // is not tested. Flags and bits would fall to the default case, but LayoutSource leaves them out
  // beforehand.
  switch (field.kind) {
    case Kind::kCode: return "'ICN#'";
    case Kind::kText: return "\"\"";
    default: {
      std::string zeros;
      // One zero for each number the field holds: a count of 4 gives " 0 0 0 0".
      for (int i = 0; i < field.count; ++i) zeros += " 0";
      return zeros;
    }
  }
}

// A layout of one object of class `c` with the fields it must be given.
std::string LayoutSource(int id, const rescomp::LayoutClass& c) {
  std::string source = "resource 'Layo' " + std::to_string(id) + " { " + c.name + " {";
  // Fields with a fallback, flags and bits are omitted, which leaves the compiler to fill them in.
  // The layout therefore also tests that what it writes for omitted fields matches what the
  // constructor reads.
  for (const rescomp::LayoutField& f : c.fields)
    if (!f.fallback && f.kind != rescomp::LayoutField::Kind::kFlag &&
        f.kind != rescomp::LayoutField::Kind::kBits)
      source += " " + f.name + " " + RequiredValue(f);
  return source + " } }\n";
}

// Sends one minimal layout per table row through the real compiler and then through the class's
// stream constructor, so table, compiler and constructor have to agree on the fields.
TEST_F(ClassRegistry, EveryClassReadsExactlyTheFieldsTheCompilerWrites) {
  std::string source;
  const auto& classes = rescomp::LayoutClasses();
  // The resource id carries the row's index: row 3 becomes layout 1003. All rows go into one
  // source file, so the compiler runs once.
  for (size_t i = 0; i < classes.size(); ++i) source += LayoutSource(1000 + int(i), classes[i]);
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "all.r", std::vector<uint8_t>(source.begin(), source.end()));
  std::string output;
  // A failed compile ends the test here, with the compiler's own output as the message, since
  // there would be no layouts to read.
  ASSERT_EQ(
      testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " +
                                  (dir / "all.rsrc").string() + " " + (dir / "all.r").string(),
                              &output),
      0)
      << output;
  const auto layouts = Layouts(dir / "all.rsrc");
  // Makes sure that no row was dropped on the way; a missing layout would otherwise go untested
  // without notice.
  ASSERT_EQ(layouts.size(), classes.size());
  for (const ResourceRecord& layout : layouts) {
    // The row is found from the id, not from the position in the file, so the order in which the
    // compiler stores resources does not matter.
    const rescomp::LayoutClass& c = classes[size_t(layout.id - 1000)];
    std::string error;
    Pane* pane = BuildLayoutFromBytes(layout.data, app.get(), &error);
    // An EXPECT, so that one class that cannot be built does not hide the results of those after
    // it.
    EXPECT_TRUE(pane) << c.name << ": " << error;
    // The caller owns the pane. After a failed build the pointer is null, and deleting null does
    // nothing.
    delete pane;
  }
}

// 'pbut' builds the theme-drawn button, not the framework's own.
TEST_F(ClassRegistry, TheThemeTakesOverTheFrameworksButton) {
  // The source names the framework's row, so the compiled layout carries the framework's id; it is
  // the registry that decides which class gets built from it.
  const std::string source = LayoutSource(1000, *rescomp::FindLayoutClass("StdButton"));
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "b.r", std::vector<uint8_t>(source.begin(), source.end()));
  std::string output;
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " +
                                        (dir / "b.rsrc").string() + " " + (dir / "b.r").string(),
                                    &output),
            0)
      << output;
  const auto layouts = Layouts(dir / "b.rsrc");
  // Guards the use of layouts[0] below.
  ASSERT_EQ(layouts.size(), 1u);
  std::string error;
  // The unique_ptr frees the pane at the end of the test body, while the application still exists.
  std::unique_ptr<Pane> pane(BuildLayoutFromBytes(layouts[0].data, app.get(), &error));
  ASSERT_TRUE(pane) << error;
  // Tests the type of the object actually built, where the tests above compare registered names. A
  // class derived from C3DStdCDEFButton would pass as well.
  EXPECT_NE(dynamic_cast<C3DStdCDEFButton*>(pane.get()), nullptr);
}

}  // namespace
