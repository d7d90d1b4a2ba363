// The preferences file: named view-state records, the document defaults, the main window's
// rectangle and any resource by type and number, in a preferences folder of the test's own;
// and the view state a label document stores when it closes, read back by an independent
// reader (tests/data/prefs_view_state.py) and restored into a new document.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HostedDocumentFixture.h"
#include "document/CHorizRule.h"
#include "document/CPref.h"
#include "document/CPrefResources.h"
#include "document/CTesseView.h"
#include "document/PrefsDatabaseWindow.h"
#include "document/TDocHeader.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

// A length-prefixed copy of a text.
struct PName {
  explicit PName(const std::string& text) {
    bytes[0] = UInt8(text.size());
    std::memcpy(bytes + 1, text.data(), text.size());
  }
  Str255 bytes;
};

TPrefGlobal RecordOfPage(SInt16 page) {
  TPrefGlobal record;
  record.page = page;
  return record;
}

// The resources of one type in the preferences file: id, name and size, in index order.
struct StoredResource {
  SInt16 id;
  std::string name;
  Size size;
};
std::vector<StoredResource> StoredOfType(ResType type) {
  std::vector<StoredResource> found;
  SInt16 ref = kResFileNotOpened;
  const SInt16 saved = CurResFile();
  if (OpenPrefsResFile(fsRdPerm, false, &ref, true) != noErr) return found;
  for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
    Handle h = Get1IndResource(type, i);
    SInt16 id;
    ResType t;
    Str255 name;
    GetResInfo(h, &id, &t, name);
    found.push_back({id, std::string(reinterpret_cast<char*>(name + 1), name[0]), GetHandleSize(h)});
  }
  CloseResFile(ref);
  UseResFile(saved);
  return found;
}

// Writes a resource of raw bytes into the preferences file.
void StoreRaw(ResType type, SInt16 id, const std::string& name, std::vector<UInt8> bytes) {
  Handle h = NewHandle(Size(bytes.size()));
  std::memcpy(*h, bytes.data(), bytes.size());
  ASSERT_EQ(SetResourceToPref(h, type, id, PName(name).bytes), noErr);
  DisposeHandle(h);
}

class PrefsFileTest : public ::testing::Test {
 protected:
  ScopedConfigDir config;
};

TEST_F(PrefsFileTest, TheRecordIs140BytesWithItsFieldsWhereTheyBelong) {
  TPrefGlobal p;
  p.page = 0x0102;
  p.zoomNumerator = 0x0304;
  p.zoomDenominator = 0x0506;
  p.pageViewByte = 0x0708;
  p.windowBounds = Rect{0x0910, 0x1112, 0x1314, 0x1516};
  p.scrollV = 0x1718;
  p.scrollH = 0x1920;
  p.zeroV = 0x2122;
  p.zeroH = 0x2324;
  std::memcpy(p.name, "\x03" "Doc", 4);
  p.rulersShown = 0x2526;
  p.zoomMode = 0x2728;
  p.unused102[37] = 0x29;
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  WriteTPrefGlobal(w, p);
  ASSERT_EQ(bytes.size(), kTPrefGlobalSize);
  struct Field {
    size_t offset;
    uint8_t first;
  };
  for (const Field& f : {Field{0, 0x01}, Field{2, 0x03}, Field{4, 0x05}, Field{12, 0x07},
                         Field{18, 0x09}, Field{24, 0x15}, Field{26, 0x17}, Field{28, 0x19},
                         Field{30, 0x21}, Field{32, 0x23}, Field{34, 3}, Field{35, 'D'},
                         Field{98, 0x25}, Field{100, 0x27}, Field{139, 0x29}})
    EXPECT_EQ(bytes[f.offset], f.first) << "offset " << f.offset;
  TPrefGlobal back;
  be::Reader r(bytes.data(), bytes.size());
  ASSERT_TRUE(ReadTPrefGlobal(r, &back));
  EXPECT_EQ(back, p);
  be::Reader shortReader(bytes.data(), 139);
  EXPECT_FALSE(ReadTPrefGlobal(shortReader, &back));
}

TEST_F(PrefsFileTest, AReadNeverMakesTheFileAndTheFirstWriteDoes) {
  TPrefGlobal record = RecordOfPage(9);
  EXPECT_NE(GetPrefs(&record, PName("Doc").bytes, kLabelViewType), noErr);
  EXPECT_EQ(record, TPrefGlobal{});
  TPref pref;
  EXPECT_NE(GetDocPrefs(&pref), noErr);
  EXPECT_EQ(GetResourceFromPref(FourCC("STR "), 20000), nullptr);
  Rect rect{1, 2, 3, 4};
  EXPECT_NE(GetAppRectPref(&rect), noErr);  // true: no rectangle
  EXPECT_EQ(rect.top | rect.left | rect.bottom | rect.right, 0);
  EXPECT_FALSE(std::filesystem::exists(config.PrefsFile().parent_path()));

  ASSERT_EQ(SavePrefs(RecordOfPage(3), PName("Doc").bytes, kLabelViewType), noErr);
  FSSpec spec;
  ASSERT_EQ(GetPrefsFileSpec(&spec, false), noErr);
  FInfo info;
  ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
  EXPECT_EQ(info.fdType, kPrefsFileType);
  EXPECT_EQ(info.fdCreator, kPrefsFileCreator);
  ASSERT_EQ(GetPrefs(&record, PName("Doc").bytes, kLabelViewType), noErr);
  EXPECT_EQ(record.page, 3);

  // The file is there, the rectangle is not: still true and 0, 0, 0, 0.
  rect = Rect{1, 2, 3, 4};
  EXPECT_EQ(GetAppRectPref(&rect), kPrefNotFound);
  EXPECT_EQ(rect.top | rect.left | rect.bottom | rect.right, 0);
  ASSERT_EQ(SetAppRectPref(Rect{40, 20, 600, 800}), noErr);
  ASSERT_EQ(GetAppRectPref(&rect), noErr);
  EXPECT_EQ(rect.top, 40);
  EXPECT_EQ(rect.right, 800);
  EXPECT_EQ(StoredOfType(kAppRectType).at(0).name, "app window rect");
}

TEST_F(PrefsFileTest, NamesAreExactAndEachNewOneTakesANewId) {
  ASSERT_EQ(SavePrefs(RecordOfPage(1), PName("Label").bytes, kLabelViewType), noErr);
  ASSERT_EQ(SavePrefs(RecordOfPage(2), PName("label").bytes, kLabelViewType), noErr);
  ASSERT_EQ(SavePrefs(RecordOfPage(3), PName("Label").bytes, kLabelViewType), noErr);
  // A database window of the same title is a record of another type.
  ASSERT_EQ(SavePrefs(RecordOfPage(4), PName("Label").bytes, kDatabaseViewType), noErr);
  const auto stored = StoredOfType(kLabelViewType);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_NE(stored[0].id, stored[1].id);
  EXPECT_EQ(stored[0].name, "Label");
  EXPECT_EQ(stored[1].name, "label");
  TPrefGlobal record;
  for (auto [name, page] : {std::pair{"Label", 3}, std::pair{"label", 2}, std::pair{"LABEL", 0}}) {
    GetPrefs(&record, PName(name).bytes, kLabelViewType);
    EXPECT_EQ(record.page, page) << name;
  }
  ASSERT_EQ(GetPrefs(&record, PName("Label").bytes, kDatabaseViewType), noErr);
  EXPECT_EQ(record.page, 4);
}

TEST_F(PrefsFileTest, AShortRecordIsLengthenedOnReadAndOnWrite) {
  for (ResType type : {kLabelViewType, kDatabaseViewType}) {
    // 40 bytes: page 7 and the name "Short" at 34, nothing after it.
    std::vector<UInt8> bytes(40, 0);
    bytes[1] = 7;
    bytes[34] = 5;
    std::memcpy(&bytes[35], "Short", 5);
    StoreRaw(type, 300, "Short", bytes);
    TPrefGlobal record;
    ASSERT_EQ(GetPrefs(&record, PName("Short").bytes, type), noErr);
    EXPECT_EQ(record.page, 7);
    EXPECT_EQ(record.zoomMode, 0);
    EXPECT_EQ(StoredOfType(type).at(0).size, 40);  // a read changes nothing
    record.zoomMode = 4;
    ASSERT_EQ(SavePrefs(record, PName("Short").bytes, type), noErr);
    const auto stored = StoredOfType(type);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, 300);
    EXPECT_EQ(stored[0].size, 140);
    ASSERT_EQ(GetPrefs(&record, PName("Short").bytes, type), noErr);
    EXPECT_EQ(record.zoomMode, 4);
  }
}

// 'DPRF' 128 shorter than its 60 bytes is taken as absent, never read past its end; so is a
// 'RECT' 128 shorter than 8.
TEST_F(PrefsFileTest, TheDocumentDefaultsComeFromAWholeResourceOnly) {
  TPref builtIn;
  CTesseDoc::InitPref(builtIn);
  EXPECT_EQ(builtIn.scrollStep, 32);

  TPref mine = builtIn;
  mine.scrollStep = 16;
  mine.rulerUnit = 3;
  mine.dialogLong = 77;
  ASSERT_EQ(SetDocPrefs(mine), noErr);
  EXPECT_EQ(StoredOfType(kDocPrefsType).at(0).name, "Document Preferences");
  TPref read;
  ASSERT_EQ(GetDocPrefs(&read), noErr);
  EXPECT_EQ(read, mine);
  TPref filled;
  CTesseDoc::InitPref(filled);
  EXPECT_EQ(filled, mine);

  std::vector<UInt8> bytes;
  be::Writer w(bytes);
  WriteTPref(w, mine);
  bytes.resize(59);
  StoreRaw(kDocPrefsType, kPrefsResourceID, "Document Preferences", bytes);
  EXPECT_EQ(GetDocPrefs(&read), kPrefNotFound);
  EXPECT_EQ(read, TPref{});
  TPref fresh;
  CTesseDoc::InitPref(fresh);
  EXPECT_EQ(fresh, builtIn);
  // The same for the main window's rectangle: 8 bytes or none.
  StoreRaw(kAppRectType, kPrefsResourceID, "app window rect", {0, 40, 0, 20, 2, 88});
  Rect rect{1, 2, 3, 4};
  EXPECT_EQ(GetAppRectPref(&rect), kPrefNotFound);
  EXPECT_EQ(rect.top | rect.left | rect.bottom | rect.right, 0);
}

TEST_F(PrefsFileTest, TheSampleRecordRoundTripsThroughTheResourceStore) {
  CPrefResources store;
  PreferenceResources& prefs = store;
  for (const std::string text : {"Ann Smith", "A much longer sample field value", ""}) {
    Handle h = NewHandle(Size(text.size()));
    if (!text.empty()) std::memcpy(*h, text.data(), text.size());
    ASSERT_EQ(prefs.SetResourceToPref(h, FourCC("STR "), 20001, PName("sample").bytes), noErr);
    DisposeHandle(h);
    Handle back = prefs.GetResourceFromPref(FourCC("STR "), 20001);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(*back, size_t(GetHandleSize(back))), text);
    DisposeHandle(back);
  }
  EXPECT_EQ(prefs.GetResourceFromPref(FourCC("STR "), 20002), nullptr);
  EXPECT_EQ(StoredOfType(FourCC("STR ")).size(), 1u);
}

// Reads are served from the resources as last read; a file that changed underneath (replaced,
// as any of our writes replaces it) is read again, and so is one that went away.
TEST_F(PrefsFileTest, AReadSeesTheFileAsItIsNow) {
  namespace fs = std::filesystem;
  ASSERT_EQ(SetAppRectPref(Rect{10, 20, 300, 400}), noErr);
  const fs::path companion = config.PrefsCompanion(), kept = companion.string() + ".kept";
  fs::copy_file(companion, kept);
  ASSERT_EQ(SetAppRectPref(Rect{50, 60, 500, 600}), noErr);
  Rect rect;
  ASSERT_EQ(GetAppRectPref(&rect), noErr);
  EXPECT_EQ(rect.top, 50);
  ASSERT_EQ(GetAppRectPref(&rect), noErr);
  EXPECT_EQ(rect.top, 50) << "a second read";

  fs::rename(kept, companion);  // another program puts the earlier file back
  ASSERT_EQ(GetAppRectPref(&rect), noErr);
  EXPECT_EQ(rect.top, 10);
  fs::remove(config.PrefsFile());
  fs::remove(companion);
  EXPECT_NE(GetAppRectPref(&rect), noErr);
  EXPECT_EQ(GetResourceFromPref(kAppRectType, kPrefsResourceID), nullptr);
}

// A database window's view state, through the fake of the database-window seam.
class FakeDatabaseWindow : public PrefsDatabaseWindow {
 public:
  std::string GetTitle() override { return title; }
  Rect GetGlobalBounds() override { return Rect{50, 60, 450, 660}; }
  Point GetRecordListScroll() override { return scroll; }
  void ScrollRecordListTo(Point position) override { scroll = position; }
  std::string title = "Addresses";
  Point scroll{120, 8};
};

TEST_F(PrefsFileTest, ADatabaseWindowGetsItsScrollPositionBack) {
  FakeDatabaseWindow window;
  EXPECT_EQ(CPref::ReadQWPref(&window), kPrefNotFound);
  ASSERT_EQ(CPref::WriteQWPref(&window), noErr);
  window.scroll = Point{0, 0};
  ASSERT_EQ(CPref::ReadQWPref(&window), noErr);
  EXPECT_EQ(window.scroll.v, 120);
  EXPECT_EQ(window.scroll.h, 8);
  TPrefGlobal record;
  ASSERT_EQ(GetPrefs(&record, PName("Addresses").bytes, kDatabaseViewType), noErr);
  EXPECT_EQ(record.windowBounds.top, 50);
  EXPECT_EQ(record.windowBounds.right, 660);
}

class ViewStateTest : public HostedDocument {
 protected:
  // A document of three pages on page 2 at 3/2, scrolled, with its rulers' zero moved and the
  // rulers hidden.
  void ChangeTheView() {
    doc->AddPage(1, 2, -2, 0);
    ASSERT_EQ(doc->GoToPage(2), 0);
    doc->SetOtherZoom(3, 2);
    doc->GetPageView()->ScrollImageTo(40, 30, false);
    doc->SetPageViewByte(5);
    doc->SetRulerOffsets(12, -7);
    doc->ShowHideRule();
  }
};

TEST_F(ViewStateTest, ClosingStoresTheViewStateWhereAnOutsideReaderFindsIt) {
  ChangeTheView();
  doc.reset();
  std::string out;
  ASSERT_EQ(testsupport::RunCommand("python3 " +
                                        testsupport::TestData("prefs_view_state.py").string() +
                                        " " + config.PrefsCompanion().string() + " LABL Plain",
                                    &out),
            0)
      << out;
  EXPECT_EQ(out.substr(out.find(" resource ")),
            " resource Plain page 2 zoom 3/2 mode 7 view 5 scroll 30 40 zero -7 12 title Plain "
            "rulers 0\n");
}

TEST_F(ViewStateTest, ANewDocumentOfTheSameTitleGetsTheViewBack) {
  ChangeTheView();
  doc.reset();
  doc = MakeDocument();
  doc->UnloadPage();
  ASSERT_EQ(CPref::ReadPref(doc.get()), noErr);
  EXPECT_EQ(doc->GetCurrPage(0), 1);  // the new document has one page: 2 is clamped
  SInt16 mode, n, d;
  doc->GetCurrentZoom(mode, n, d);
  EXPECT_EQ(mode, kZoomOther);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(d, 2);
  EXPECT_EQ(doc->GetScrollPosition().h, 40);
  EXPECT_EQ(doc->GetScrollPosition().v, 30);
  EXPECT_EQ(doc->GetPageViewByte(), 5);
  SInt16 h, v;
  doc->GetRulerOffsets(h, v);
  EXPECT_EQ(h, 12);
  EXPECT_EQ(v, -7);
  EXPECT_FALSE(doc->IsRulersShown());
  EXPECT_FALSE(doc->GetHorizRule()->IsVisible());
}

// A stored zoom the document cannot show (a damaged file, or bytes a database record left in
// the shared record) opens the page at fit instead of dividing by zero.
TEST_F(ViewStateTest, AStoredZoomOutsideTheLimitsOpensAtFit) {
  struct Case {
    SInt16 numerator, denominator;
  };
  // 200 x 100 points with full pasteboards: a 600-point working area, so at most 5461 %.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{-3, 2}, Case{3, -2},
                        Case{1, 200}, Case{55, 1}}) {
    TPrefGlobal stored;
    stored.page = 1;
    stored.zoomNumerator = c.numerator;
    stored.zoomDenominator = c.denominator;
    stored.zoomMode = kZoomOther;
    stored.rulersShown = 1;
    std::memcpy(stored.name, "\x05" "Plain", 6);
    ASSERT_EQ(SavePrefs(stored, stored.name, kLabelViewType), noErr);
    doc->UnloadPage();
    ASSERT_EQ(CPref::ReadPref(doc.get()), noErr);
    SInt16 mode, n, d;
    doc->GetCurrentZoom(mode, n, d);
    EXPECT_EQ(mode, kZoomFit) << c.numerator << "/" << c.denominator;
    EXPECT_EQ(n, 217) << c.numerator << "/" << c.denominator;  // 434 / 200 against 268 / 100
    EXPECT_EQ(d, 100);
  }
}

// Opening a label file shows the view its document had when it was closed.
TEST_F(ViewStateTest, AnOpenedFileShowsTheViewItWasClosedWith) {
  testsupport::TempDir files;
  FSSpec spec;
  ASSERT_EQ(FSMakeFSSpecFromPath(files / "Plain.lbl", &spec), fnfErr);
  ChangeTheView();
  doc->DoAESave(spec, kLabelDocMagic);
  ASSERT_FALSE(doc->IsModified());
  doc.reset();
  doc = std::make_unique<CTesseDoc>(host.get());
  ASSERT_TRUE(doc->OpenFile(spec, false));
  EXPECT_EQ(doc->GetCurrPage(0), 2);
  SInt16 mode, n, d;
  doc->GetCurrentZoom(mode, n, d);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(d, 2);
  EXPECT_EQ(doc->GetScrollPosition().h, 40);
  EXPECT_FALSE(doc->IsRulersShown());
}

TEST_F(ViewStateTest, NothingStoredRestoresNothing) {
  doc->UnloadPage();
  EXPECT_EQ(CPref::ReadPref(doc.get()), kPrefNotFound);
  EXPECT_EQ(doc->GetCurrPage(0), kNoPageNumber);
}

}  // namespace
