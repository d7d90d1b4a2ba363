// The file dialogs against the headless chooser's script: replies, cancels, the extra areas'
// names and results, the filters and the previews.
#include <gtest/gtest.h>

#include "foundation/FileDialogs.h"
#include "foundation/PictureImport.h"
#include "foundation/TextImport.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/NativeDialogs.h"
#include "platform/PngIO.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

// Turns a std::string into a Pascal string for one call. The pointer it converts to lies inside
// the object, so a temporary serves only until the end of the full expression.
struct PString {
  explicit PString(const std::string& s) { StdToP(s, text); }
  operator ConstStr255Param() const { return text; }
  Str255 text;
};

class FileDialogs : public testing::Test {
 protected:
  void SetUp() override {
    // The scripted answers, recorded dialogs and shown alerts are shared by the whole program, so
    // leftovers of an earlier test would shift the answers and counts here.
    HeadlessDialogs().fileDialogAnswers.clear();
    HeadlessDialogs().fileDialogs.clear();
    HeadlessAlerts().shown.clear();
    SetDatabaseFileTest(nullptr);
  }
  // Keeps a database test function set by one test from reaching the next.
  void TearDown() override { SetDatabaseFileTest(nullptr); }
  // Queues the answer for one dialog: the items clicked in its extra area, numbered from 1, then
  // whether it was confirmed and with which path. A dialog that finds no answer left is cancelled.
  void Script(std::vector<int> clicks, bool good, const fs::path& path) {
    HeadlessDialogs().fileDialogAnswers.push_back({std::move(clicks), {good, path}});
  }
  fs::path File(const std::string& name, const std::string& content = "x", OSType type = 0) {
    testsupport::WriteFileBytes(dir / name, {content.begin(), content.end()});
    // Type 0 leaves the file without a Finder type, so the filters have to judge it by name or
    // content.
    if (type) {
      FSSpec spec;
      FSMakeFSSpecFromPath(dir / name, &spec);
      FInfo info;
      info.fdType = type;
      FSpSetFInfo(&spec, &info);
    }
    return dir / name;
  }
  // The dialog shown last. At least one must have run since SetUp(), as back() needs a non-empty
  // list.
  const FileDialogSpec& Last() { return HeadlessDialogs().fileDialogs.back(); }
  TempDir dir;
};

TEST_F(FileDialogs, ExportAreaChangesTheNamesExtension) {
  // Only the last extension is exchanged, and each click starts from the name and not from an
  // added ending: vCard then LDIF gives Addresses.ldif. Going back to text brings the first
  // extension, .exp, back.
  struct Case {
    std::string name;
    std::vector<int> clicks;
    std::string saved;
    UInt8 format;
  } cases[] = {
      {"Addresses.exp", {kExportVCard}, "Addresses.vcf", kExportVCard},
      {"Addresses.exp", {kExportVCard, kExportLDIF}, "Addresses.ldif", kExportLDIF},
      {"Addresses.exp", {kExportText}, "Addresses.exp", kExportText},
      {"Addresses", {kExportLDIF}, "Addresses.ldif", kExportLDIF},
      {"my.addresses.exp", {kExportVCard, kExportText}, "my.addresses.exp", kExportText},
  };
  for (const Case& c : cases) {
    // The path is only the folder, so the file name in the reply is the one the dialog holds after
    // the clicks.
    Script(c.clicks, true, dir.path());
    StandardFileReply reply;
    UInt8 format = kExportText;
    EXPECT_EQ(DoExportDatabase(PString("Export as:"), PString(c.name), &reply, &format), noErr);
    EXPECT_TRUE(reply.sfGood) << c.name;
    EXPECT_EQ(PToStd(reply.sfFile.name), c.saved);
    EXPECT_EQ(format, c.format) << c.saved;
    EXPECT_EQ(Last().items.size(), 3u);
    EXPECT_EQ(Last().items[1].text, "vCard");
  }
}

TEST_F(FileDialogs, SaveAsAreaGivesKindAndPreview) {
  // Items 1 and 2 choose the kind, label or PostScript, and item 3 switches the preview on and
  // off. Choosing PostScript disables item 3 but keeps its value: 3 then 2 gives true, while in 2
  // then 3 the second click has no effect.
  struct Case {
    std::vector<int> clicks;
    std::string saved;
    OSType kind;
    Boolean preview;
  } cases[] = {
      {{}, "Sheet.lbl", kSaveLabelDocument, false},
      {{2}, "Sheet.ps", kSavePostScript, false},
      {{2, 1}, "Sheet.lbl", kSaveLabelDocument, false},  // the label ending comes back
      {{3}, "Sheet.lbl", kSaveLabelDocument, true},
      {{3, 3}, "Sheet.lbl", kSaveLabelDocument, false},
      {{3, 2}, "Sheet.ps", kSavePostScript, true},   // the preview byte keeps its value
      {{2, 3}, "Sheet.ps", kSavePostScript, false},  // the check box is disabled
  };
  for (const Case& c : cases) {
    Script(c.clicks, true, dir.path());
    StandardFileReply reply;
    OSType kind = 0;
    // Neither true nor false, so the comparison below fails unless the dialog writes the value.
    Boolean preview = 2;
    EXPECT_EQ(DoCustomSaveAsDocument(nullptr, PString("Save as:"), PString("Sheet.lbl"), &reply,
                                     &kind, &preview),
              noErr);
    ASSERT_TRUE(reply.sfGood);
    EXPECT_EQ(PToStd(reply.sfFile.name), c.saved);
    EXPECT_EQ(kind, c.kind) << c.saved;
    EXPECT_EQ(preview, c.preview) << c.saved;
  }
  // The dialog's state after the last case, 2 then 3: PostScript is on, and the preview box is off
  // and disabled.
  EXPECT_FALSE(HeadlessDialogs().itemsEnabled[2]);
  EXPECT_EQ(HeadlessDialogs().itemValues, (std::vector<int>{0, 1, 0}));
}

// The name typed follows the kind chosen: a label document is written as NAME.lbl, so that is
// the file the reply says it replaces.
TEST_F(FileDialogs, SaveAsNameFollowsTheKindAndTellsWhatItReplaces) {
  File("other.lbl", "different");
  // With the label kind, other.ps becomes other.lbl, which exists and so counts as replaced. With
  // PostScript the name stays other.ps, and no such file exists.
  struct Case {
    std::vector<int> clicks;
    std::string typed, saved;
    bool replacing;
  } cases[] = {
      {{}, "other.ps", "other.lbl", true},
      {{}, "other", "other.lbl", true},
      {{2}, "other.ps", "other.ps", false},
      {{}, "new.txt", "new.lbl", false},
  };
  for (const Case& c : cases) {
    Script(c.clicks, true, dir / c.typed);
    StandardFileReply reply;
    OSType kind = 0;
    Boolean preview = false;
    EXPECT_EQ(DoCustomSaveAsDocument(nullptr, PString("Save as:"), PString("Sheet.lbl"), &reply,
                                     &kind, &preview),
              noErr);
    EXPECT_EQ(PToStd(reply.sfFile.name), c.saved) << c.typed;
    EXPECT_EQ(bool(reply.sfReplacing), c.replacing) << c.typed;
  }
}

TEST_F(FileDialogs, CancelLeavesTheOutParameters) {
  // A cancel is told by sfGood and not by the result, which stays noErr. The values set here
  // differ from what the dialogs would give, so any write to them would show.
  StandardFileReply reply;
  reply.sfGood = true;
  reply.sfType = FourCC("keep");
  StdToP("kept", reply.sfFile.name);
  UInt8 format = kExportVCard;
  OSType kind = FourCC("none");
  Boolean preview = true;  // the dialog's own state would give false
  Script({kExportLDIF}, false, {});
  EXPECT_EQ(DoExportDatabase(PString("m"), PString("A.vcf"), &reply, &format), noErr);
  EXPECT_EQ(format, kExportVCard);
  // The clicks choose PostScript and then try the preview box before the cancel; neither may reach
  // kind or preview.
  Script({2, 3}, false, {});
  EXPECT_EQ(DoCustomSaveAsDocument(nullptr, PString("m"), PString("S"), &reply, &kind, &preview),
            noErr);
  EXPECT_EQ(kind, FourCC("none"));
  EXPECT_TRUE(preview);
  const OSType types[] = {FourCC("MVld"), FourCC("MVlt")};
  EXPECT_EQ(DoOpenDocument(2, types, &reply), noErr);  // no script left: a cancel
  EXPECT_FALSE(reply.sfGood);
  EXPECT_EQ(reply.sfType, FourCC("keep"));
  EXPECT_EQ(PToStd(reply.sfFile.name), "kept");
}

TEST_F(FileDialogs, RepliesNameTheChosenFile) {
  fs::path existing = File("Old.lbl");
  // The chosen file exists already, which is what sets sfReplacing; New.lbl below does not exist
  // and leaves it false.
  Script({}, true, existing);
  StandardFileReply reply;
  EXPECT_EQ(DoSaveAsDocument(nullptr, PString("Save the label as:"), PString("Old.lbl"),
                             FourCC("MVld"), &reply),
            noErr);
  EXPECT_TRUE(reply.sfGood);
  EXPECT_TRUE(reply.sfReplacing);
  EXPECT_EQ(FSSpecToPath(reply.sfFile), existing);
  EXPECT_EQ(Last().message, "Save the label as:");
  EXPECT_EQ(Last().defaultName, "Old.lbl");

  // A folder given by the caller becomes the one the dialog starts in.
  FSSpec folder;
  FSMakeFSSpecFromPath(dir.path(), &folder);
  Script({}, true, dir / "New.lbl");
  EXPECT_EQ(DoSaveAsDocument(&folder, PString("m"), PString("New.lbl"), 0, &reply), noErr);
  EXPECT_TRUE(reply.sfGood);
  EXPECT_FALSE(reply.sfReplacing);
  EXPECT_EQ(Last().folder, dir.path());

  fs::path label = File("Sheet.lbl");
  Script({}, true, label);
  const OSType types[] = {FourCC("MVld")};
  EXPECT_EQ(DoOpenDocument(1, types, &reply), noErr);
  EXPECT_TRUE(reply.sfGood);
  // Opening an existing file is no replacement, though the file is there.
  EXPECT_FALSE(reply.sfReplacing);
  EXPECT_EQ(FSSpecToPath(reply.sfFile), label);
  // Both files hold the same content and have no Finder type, so the filter tells them apart by
  // their extension.
  EXPECT_TRUE(Last().filter(label));
  EXPECT_FALSE(Last().filter(File("notes.txt")));
  EXPECT_TRUE(Last().preview != nullptr);
}

// A name with no Mac Roman form, or too long for one, is an error the user is told of.
TEST_F(FileDialogs, UnnamableChoicesShowTheFileErrorAlert) {
  // The first name has 68 characters, too many for a file name in an FSSpec; the second holds a
  // character Mac Roman lacks.
  for (std::string name : {std::string(64, 'n') + ".lbl", std::string("\xE4\xB8\xAD.lbl")}) {
    // Emptied for each name, so the count of one below belongs to this choice alone.
    HeadlessAlerts().shown.clear();
    Script({}, true, dir / name);
    StandardFileReply reply;
    EXPECT_EQ(DoSaveAsDocument(nullptr, PString("m"), PString("x"), 0, &reply), bdNamErr);
    EXPECT_FALSE(reply.sfGood);
    ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
    EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2062);
  }
}

TEST_F(FileDialogs, ImportChooserListsTextVCardAndLDIF) {
  const std::string vcard = "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n";
  // A text or vCard extension is enough, whatever the type and letter case. An empty extension
  // leaves the decision to the content, so Contacts. and People. are listed and Other. is not.
  // Type TEXT serves for a name without an extension, and a folder is listed so that the user can
  // enter it. The literal with the accented letter is split because the f would otherwise be read
  // as part of the hex escape.
  struct Case {
    fs::path file;
    bool listed;
  } cases[] = {
      {File("Contacts.TXT", "x", FourCC("BINA")), true},
      {File("Contacts.v\xC3\xA7"
            "f",
            "x", FourCC("BINA")),
       true},  // no regard to marks
      {File("Contacts.", vcard, FourCC("BINA")), true},
      {File("People.", "version: 1\n", FourCC("BINA")), true},
      {File("Other.", "plain words", FourCC("BINA")), false},
      {File("Plain", "x", FourCC("TEXT")), true},
      {File("Table.csv", "a,b"), false},
      {dir.path(), true},
  };
  for (const Case& c : cases) EXPECT_EQ(myFilterProcImportDB(c.file), c.listed) << c.file;
  // A file open for writing fails the content test.
  FSSpec spec;
  FSMakeFSSpecFromPath(dir / "Contacts.", &spec);
  SInt16 ref = 0;
  ASSERT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), noErr);
  EXPECT_FALSE(TestVCardFile(spec));
  EXPECT_FALSE(myFilterProcImportDB(dir / "Contacts."));
  // Once the file is closed the same test succeeds, so it was the open file and not the content
  // that made it fail.
  FSClose(ref);
  EXPECT_TRUE(TestVCardFile(spec));
}

TEST_F(FileDialogs, DatabaseChooserAsksTheDatabaseTestAndKnowsQWDB) {
  fs::path typed = File("Typed", "not a base", FourCC("QWDB"));
  fs::path base = File("Base.dbl", "BASE");
  fs::path other = File("Other.dbl", "other");
  // Type QWDB is accepted before any test is asked. With no test function set, a file without that
  // type is refused, while folders are still shown.
  EXPECT_TRUE(myDbFilterProc(typed));
  EXPECT_FALSE(myDbFilterProc(base));
  EXPECT_TRUE(myDbFilterProc(dir.path()));
  // Judges by name alone, so it says no to Typed, which must be listed all the same.
  SetDatabaseFileTest([](const FSSpec& file) { return PToStd(file.name) == "Base.dbl"; });
  EXPECT_TRUE(myDbFilterProc(typed));  // though the block test rejects it
  EXPECT_TRUE(myDbFilterProc(base));
  EXPECT_FALSE(myDbFilterProc(other));
  StandardFileReply reply;
  // No answer is queued, so the dialog is cancelled; what counts is the filter and message it was
  // given. The last argument selects the database filter.
  DoChooseDocument(PString("Choose a database"), 0, nullptr, &reply, true);
  EXPECT_TRUE(Last().filter(base));
  EXPECT_FALSE(Last().filter(other));
  EXPECT_EQ(Last().message, "Choose a database");
}

TEST(FilePreviews, FittingIntoThePreviewBox) {
  // The picture is scaled until one side fills the box and is centred on the other. In the first
  // case 50 by 100 grows by 1.2 to 60 by 120, which leaves 30 above and below. In the fourth the
  // height is 30 * 100 / 70 = 42.86, cut to 42, so it runs from 29 to 71. A frame without height
  // gives an empty rectangle instead of a division by zero.
  struct Case {
    Rect frame, box, fitted;
  } cases[] = {
      {{0, 0, 50, 100}, {0, 0, 120, 120}, {30, 0, 90, 120}},
      {{10, 10, 110, 60}, {0, 0, 120, 120}, {0, 30, 120, 90}},
      {{0, 0, 5, 5}, {20, 10, 120, 210}, {20, 60, 120, 160}},  // small pictures are enlarged
      {{0, 0, 30, 70}, {0, 0, 100, 100}, {29, 0, 71, 100}},
      {{0, 0, 0, 10}, {0, 0, 100, 100}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitPictureInRect(c.frame, c.box), c.fitted);
}

// A 100 by 50 image previewed in a 120 by 120 box is drawn 120 by 60, 30 below the top.
TEST(FilePreviews, ImageDrawnFittedElseNoPreview) {
  TempDir dir;
  PixelImage red{100, 50, std::vector<uint32_t>(5000, 0xFFFF0000)};
  ASSERT_EQ(WritePng((dir / "red.png").string(), red), noErr);
  testsupport::WriteFileBytes(dir / "notes.bin", {0, 1, 2});
  GrafPtr port = NewImagePort(120, 120);
  SetPort(port);
  Rect box{0, 0, 120, 120};
  // Gives the port a white ground, which the checks outside the image rely on.
  EraseRect(&box);
  ASSERT_TRUE(myPreviewProc(dir / "red.png", box));
  const std::string png = (dir / "preview.png").string();
  ASSERT_EQ(WritePortPNG(port, png), noErr);
  PixelImage drawn;
  ASSERT_EQ(ReadPng(png, &drawn), noErr);
  // Rows 29 and 30, and 89 and 90, lie on either side of the image's edges; the columns are both
  // ends and the middle. The mask drops the alpha byte.
  for (int x : {0, 60, 119}) {
    EXPECT_EQ(drawn.at(x, 29) & 0xFFFFFF, 0xFFFFFFu) << x;
    EXPECT_EQ(drawn.at(x, 30) & 0xFFFFFF, 0xFF0000u) << x;
    EXPECT_EQ(drawn.at(x, 89) & 0xFFFFFF, 0xFF0000u) << x;
    EXPECT_EQ(drawn.at(x, 90) & 0xFFFFFF, 0xFFFFFFu) << x;
  }
  EraseRect(&box);
  // A file that is no image still returns true, as the preview then draws a message in its place.
  ASSERT_TRUE(myPreviewProc(dir / "notes.bin", box));
  ASSERT_EQ(WritePortPNG(port, png), noErr);
  ASSERT_EQ(ReadPng(png, &drawn), noErr);
  int dark = 0;
  // Looks at the top 14 rows only. The lowest byte is blue, which is 255 on white and low on dark
  // text.
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 120; ++x) dark += (drawn.at(x, y) & 0xFF) < 128;
  EXPECT_GT(dark, 20) << "\"No Preview Available\" is written";
  DisposePort(port);
}

TEST_F(FileDialogs, TextAndPictureImportChoosers) {
  fs::path text = File("note", "caf\xC3\xA9\n");
  // The length is given because the string starts with a zero byte, at which a plain literal would
  // end.
  fs::path binary = File("data", std::string("\0\1", 2));
  Script({}, true, text);
  Handle block = nullptr;
  ASSERT_EQ(ImpTextOptDlog(&block), noErr);
  // The accented letter arrives as the single Mac Roman byte 8E and the line feed as a carriage
  // return. The block has no closing zero, so its length comes from the handle.
  EXPECT_EQ(std::string(*block, size_t(GetHandleSize(block))), "caf\x8E\r");
  DisposeHandle(block);
  EXPECT_EQ(Last().message, "Select a Text File to Import");
  EXPECT_TRUE(Last().filter(text));
  EXPECT_FALSE(Last().filter(binary));
  // With no answer left the dialog is cancelled, and block must be set to null, since it still
  // holds the handle disposed above.
  EXPECT_EQ(ImpTextOptDlog(&block), kNoFileChosenErr);
  EXPECT_EQ(block, nullptr);

  fs::path image = dir / "red.png";
  ASSERT_EQ(WritePng(image.string(), PixelImage{2, 2, std::vector<uint32_t>(4, 0xFFFF0000)}),
            noErr);
  Script({}, true, image);
  FSSpec chosen;
  // The result is not an error code: 1 means a file was chosen and 0 a cancel.
  EXPECT_EQ(ImpPicOptDlog(&chosen), 1);
  EXPECT_EQ(FSSpecToPath(chosen), image);
  EXPECT_EQ(Last().message, "Select an Image for Import");
  EXPECT_EQ(Last().action, "Import");
  EXPECT_TRUE(Last().filter(image));
  EXPECT_TRUE(Last().filter(File("art.eps", "%!PS")));
  EXPECT_FALSE(Last().filter(text));
  EXPECT_EQ(ImpPicOptDlog(&chosen), 0);
  EXPECT_EQ(Z_IsMacLinkPresent(), kNoTranslationErr);
}

}  // namespace

namespace {

// Writes its four bytes and remembers the path whatever result it is told to return, so a failing
// print leaves a file behind that the caller has to remove.
class FakePrinter : public PostScriptPrinter {
 public:
  OSErr MakePDFDocument(Window*, Handle, const std::filesystem::path& file) override {
    testsupport::WriteFileBytes(file, {'%', '!', 'P', 'S'});
    written = file;
    return result;
  }
  OSErr result = noErr;
  std::filesystem::path written;
};

// The chosen file is replaced only by a complete print; a failed one leaves it and says why.
TEST(PostScriptSave, ReplacesTheFileOnlyOnSuccess) {
  testsupport::TempDir dir;
  FakePrinter printer;
  SetPostScriptPrinter(&printer);
  std::filesystem::path target = dir / "Sheet.ps";
  testsupport::WriteFileBytes(target, {'o', 'l', 'd'});
  FSSpec spec;
  ASSERT_EQ(FSMakeFSSpecFromPath(target, &spec), noErr);
  HeadlessAlerts().shown.clear();
  // The print fails after its file has been written, so the old content survives only if the
  // printer was given another path than the target.
  printer.result = -9701;
  EXPECT_EQ(DoSaveAsPostscript(nullptr, &spec, nullptr), -9701);
  EXPECT_EQ(testsupport::ReadFileBytes(target), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_NE(printer.written, target);
  EXPECT_FALSE(std::filesystem::exists(printer.written));
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 128);
  EXPECT_EQ(HeadlessAlerts().shown[0].text,
            "Can't save the document as Postscript File Error = -9701");
  // The same call now succeeds: the new bytes take the target's place, and the file the printer
  // wrote to is gone.
  printer.result = noErr;
  EXPECT_EQ(DoSaveAsPostscript(nullptr, &spec, nullptr), noErr);
  EXPECT_EQ(testsupport::ReadFileBytes(target), (std::vector<uint8_t>{'%', '!', 'P', 'S'}));
  EXPECT_FALSE(std::filesystem::exists(printer.written));
  // The target is the only entry in its folder, so no working file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // The printer is a local object, so the pointer to it must be withdrawn before the test ends.
  SetPostScriptPrinter(nullptr);
}

}  // namespace
