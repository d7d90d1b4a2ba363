// Saving a label document: Save As and its names, PostScript chosen in the dialog, a template
// opened unspecified, the preview picture, and a failed save that keeps the old file.
#include <cstring>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CAutoSave.h"
#include "document/CTesseDoc.h"
#include "document/DocumentTool.h"
#include "frames/FrameKinds.h"
#include "document/TDocHeader.h"
#include "framework/AlertPresenter.h"
#include "platform/Memory.h"
#include "foundation/FileUtils.h"
#include "platform/Clock.h"
#include "platform/MacRoman.h"
#include "platform/NativeDialogs.h"
#include "platform/Pictures.h"
#include "platform/PngIO.h"
#include "platform/QuickDraw.h"
#include "platform/Resources.h"
#include "support/DocumentPageModel.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Frame lines give kind, top, left, bottom and right. Page 2 is described before page 1, so the
// document is left on page 1 while page 2's frames lie parked in the swap file; the failed-save
// test depends on that. Frame 2 is the rounded rectangle whose left edge, at 80, the preview test
// looks for.
constexpr const char* kTwoPages = R"(
format Sheet 200 100 36 36 0 0 1 1 1 0
pages 2
page 2
frame 1 10 10 40 60
frame 3 50 20 90 70
page 1
frame 2 20 80 60 150
)";

FSSpec SpecAt(const fs::path& path) {
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  return spec;
}

class DocumentSave : public ::testing::Test {
 protected:
  // Alerts and dialog answers are shared by the whole test program, so leftovers of an earlier
  // test are dropped here. The record of dialogs shown, fileDialogs, is not cleared: tests look at
  // its last entry or compare its size before and after.
  void SetUp() override {
    HeadlessAlerts().shown.clear();
    HeadlessDialogs().fileDialogAnswers.clear();
    std::string error;
    doc = testsupport::BuildDocument(kTwoPages, &error);
    ASSERT_TRUE(doc) << error;
  }
  // The next file dialog chooses `name` in the test's folder after the clicks.
  void Choose(const std::string& name, std::vector<int> clicks = {}) {
    HeadlessDialogs().fileDialogAnswers.push_back({std::move(clicks), {true, dir / name}});
  }
  fs::path SaveAs(const std::string& name) {
    // Saves without a dialog, so no queued answer is used up. The path comes back whether or not
    // the save worked.
    doc->DoAESave(SpecAt(dir / name), kLabelDocMagic);
    return dir / name;
  }
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Members are destroyed in reverse order: the document goes first, while its folder and the
  // runtime directory still exist.
  ScopedRuntimeDir runtime;
  testsupport::TempDir dir;
  std::unique_ptr<CTesseDoc> doc;
};

TEST_F(DocumentSave, SaveAsNamesTheFileWithTheLabelEnding) {
  const struct {
    const char* chosen;
    const char* saved;
  } cases[] = {
      {"Label.old.txt", "Label.old.lbl"},  // only the last ending goes
      {"Label", "Label.lbl"},
      {"Sheet.lbl", "Sheet.lbl"},
  };
  // One document takes the three names in turn, so every round after the first starts from a
  // document that already has a file. Sheet.lbl must not turn into Sheet.lbl.lbl.
  for (const auto& c : cases) {
    doc->SetModified(true);
    Choose(c.chosen);
    FSSpec saved;
    EXPECT_TRUE(doc->AskSaveAs(&saved, false)) << c.chosen;
    EXPECT_EQ(PToStd(saved.name), c.saved);
    EXPECT_TRUE(fs::exists(dir / c.saved)) << c.saved;
    EXPECT_TRUE(doc->IsSpecified());
    Str255 name;
    doc->GetDescriptor(name);
    EXPECT_EQ(PToStd(name), c.saved);
  }
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"Label.lbl", "Label.old.lbl", "Sheet.lbl"}));
}

TEST_F(DocumentSave, PostScriptKeepsItsNameAndTheDocumentUnsaved) {
  doc->SetModified(true);
  Choose("Sheet.ps", {2});
  // False although a file was written: PostScript is an export, so the document keeps its changes
  // and still has no file of its own.
  EXPECT_FALSE(doc->AskSaveAs(nullptr, false));
  EXPECT_TRUE(doc->IsModified());
  EXPECT_FALSE(doc->IsSpecified());
  // A plain PostScript file: no companion gives it a label type.
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Sheet.ps"});
  const auto bytes = testsupport::ReadFileBytes(dir / "Sheet.ps");
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "%!PS");
  FSSpec spec = SpecAt(dir / "Sheet.ps");
  EXPECT_NE(GetFSpFileType(&spec), kLabelTemplateType);
  // Save asks for a name again.
  const size_t dialogs = HeadlessDialogs().fileDialogs.size();
  doc->Save();
  EXPECT_EQ(HeadlessDialogs().fileDialogs.size(), dialogs + 1);
}

TEST_F(DocumentSave, ATemplateOpensUnspecifiedAndSaveAsksAName) {
  const fs::path path = SaveAs("Template.lbl");
  FSSpec spec = SpecAt(path);
  FInfo info;
  // The template mark is the file type in the Finder information, not the name or the contents, so
  // changing fdType alone turns the saved label into a template.
  ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
  info.fdType = kLabelTemplateType;
  ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);
  // The file must be closed first, since OpenFile refuses one that is still open in another
  // document.
  doc.reset();

  doc = std::make_unique<CTesseDoc>(nullptr);
  ASSERT_TRUE(doc->OpenFile(spec, true));
  EXPECT_FALSE(doc->IsSpecified());
  const auto before = testsupport::ReadFileBytes(path);
  Choose("Copy.lbl");
  doc->Save();
  EXPECT_EQ(HeadlessDialogs().fileDialogs.back().defaultName, "Template.lbl");
  EXPECT_TRUE(fs::exists(dir / "Copy.lbl"));
  EXPECT_EQ(testsupport::ReadFileBytes(path), before);
}

TEST_F(DocumentSave, AFileOpenAlreadyIsNotOpenedAgainNorOverwrittenByPostScript) {
  const fs::path path = SaveAs("Open.lbl");
  CTesseDoc second(nullptr);
  EXPECT_FALSE(second.OpenFile(SpecAt(path), true));
  // AlertsSaying forgets what it has counted, so the same alert can be expected once here and once
  // more after the PostScript attempt below.
  EXPECT_EQ(AlertsSaying("already open"), 1);
  // Its own document may save over it as a label document, not as PostScript.
  const auto before = testsupport::ReadFileBytes(path);
  doc->DoAESave(SpecAt(path), kLabelTemplateType);
  EXPECT_EQ(AlertsSaying("already open"), 1);
  EXPECT_EQ(testsupport::ReadFileBytes(path), before);
  doc->SetModified(true);
  doc->DoAESave(SpecAt(path), kLabelDocMagic);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocumentSave, AFailedSaveKeepsTheOldFileAndTheChanges) {
  const fs::path path = SaveAs("Kept.lbl");
  const auto before = testsupport::ReadFileBytes(path);
  doc->SetModified(true);
  // Page 2's frames are parked in the swap file; cutting it makes them unreadable.
  doc->GetFrames()->GetFileMng()->ClearSwap(1);
  HeadlessAlerts().shown.clear();
  doc->DoSave();
  EXPECT_EQ(AlertsSaying("could not be saved"), 1);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(testsupport::ReadFileBytes(path), before);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Kept.lbl"});  // no temporary file left
}

TEST_F(DocumentSave, ThePreviewPictureReplacesOrKeepsThePictures) {
  const fs::path path = SaveAs("Preview.lbl");
  FSSpec spec = SpecAt(path);
  // A picture of another id already in the file's resource fork.
  FSpCreateResFile(&spec, kLabelDocCreator, kLabelDocMagic, 0);
  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  ASSERT_NE(ref, kResFileNotOpened);
  Handle old = NewHandle(10);
  // The resource file takes over the handle here; CloseResFile writes it out and frees it, so the
  // test must not dispose of it.
  AddResource(old, FourCC("PICT"), 5, nullptr);
  CloseResFile(ref);
  // Opens the file anew on each call, so it sees what the last save left on disk. Opening makes
  // the fork the current one, and Count1Resources and Get1IndResource look in that one only, with
  // indices from 1.
  const auto pictures = [&spec] {
    std::vector<SInt16> ids;
    SInt16 r = FSpOpenResFile(&spec, fsRdPerm);
    for (SInt16 i = 1; i <= Count1Resources(FourCC("PICT")); ++i) {
      SInt16 id;
      ResType type;
      Str255 name;
      GetResInfo(Get1IndResource(FourCC("PICT"), i), &id, &type, name);
      ids.push_back(id);
      if (id == 1234) {
        EXPECT_EQ(PToStd(name), "Previw");
      }
    }
    CloseResFile(r);
    return ids;
  };

  // With the preview off a save leaves the pictures alone; with it on, 1234 becomes the only one,
  // so picture 5 goes even though its id differs.
  doc->GetPrefs().storePreview = 0;
  doc->DoSave();
  EXPECT_EQ(pictures(), std::vector<SInt16>{5});
  doc->GetPrefs().storePreview = 1;
  doc->DoSave();
  EXPECT_EQ(pictures(), std::vector<SInt16>{1234});
  // The first page at 100 %: 200 x 100, the rounded rectangle's left edge at (80, 40).
  SInt16 r = FSpOpenResFile(&spec, fsRdPerm);
  // The handle belongs to the open resource file, so the file may be closed only after the picture
  // has been drawn.
  PicHandle preview = reinterpret_cast<PicHandle>(Get1Resource(FourCC("PICT"), 1234));
  ASSERT_TRUE(preview);
  Rect frame;
  QDGetPictureBounds(preview, &frame);
  EXPECT_EQ(frame.right - frame.left, 200);
  EXPECT_EQ(frame.bottom - frame.top, 100);
  GrafPtr port = NewImagePort(200, 100);
  SetPort(port);
  // Rect order is top, left, bottom, right. The box has the picture's own size, so nothing is
  // scaled and a page point is a pixel.
  const Rect box{0, 0, 100, 200};
  DrawPicture(preview, &box);
  SetPort(nullptr);
  CloseResFile(r);
  const fs::path png = dir / "preview.png";
  ASSERT_EQ(WritePortPNG(port, png.string()), noErr);
  DisposePort(port);
  PixelImage image;
  ASSERT_EQ(ReadPng(png.string(), &image), noErr);
  fs::remove(png);
  const auto dark = [&image](int x, int y) { return (image.at(x, y) & 0xFF) < 128; };
  // Frame 2 runs from 20 to 60 down the page, so height 40 is the middle of its left side, clear
  // of the rounded corners. Either of two columns will do for the edge line; (40, 40) lies on
  // blank page and rules out a picture that is dark all over.
  EXPECT_TRUE(dark(80, 40) || dark(81, 40));
  EXPECT_FALSE(dark(40, 40));
  // The file still opens, with its picture beside it.
  doc.reset();
  CTesseDoc again(nullptr);
  EXPECT_TRUE(again.OpenFile(spec, true));
}

}  // namespace

namespace {

// Autosave on the virtual clock: 5 minutes are 18,000 ticks.
class DocumentAutoSave : public DocumentSave {
 protected:
  void SetUp() override {
    DocumentSave::SetUp();
    clock_testing::UseVirtualClock(1000);
    path = SaveAs("Auto.lbl");
    doc->GetPrefs().autosaveMinutes = 5;
    // Comes after the change, so that the document takes over the 5 minutes; the first check of
    // the period relies on it.
    doc->SetPref2Doc(false);
    HeadlessAlerts().shown.clear();
  }
  // The clock is shared by all tests of the program, so the real one must come back.
  void TearDown() override { clock_testing::UseRealClock(); }
  // Lets the timer run after `ticks`; whether the file changed.
  bool RunAfter(uint32_t ticks) {
    const auto before = testsupport::ReadFileBytes(path);
    const auto stamp = fs::last_write_time(path);
    clock_testing::AdvanceTicks(ticks);
    doc->GetAutoSave().SpendTime(EventRecord{});
    // Both are compared: a save of equal contents shows only in the time, and one within the time
    // stamp's resolution only in the bytes.
    return fs::last_write_time(path) != stamp || testsupport::ReadFileBytes(path) != before;
  }
  fs::path path;
};

TEST_F(DocumentAutoSave, AsksWithTheMinutesUntilToldToAlwaysSave) {
  EXPECT_EQ(doc->GetAutoSave().GetPeriod(), 18000);
  doc->SetModified(true);
  EXPECT_FALSE(RunAfter(17999));
  EXPECT_TRUE(HeadlessAlerts().shown.empty());

  HeadlessAlerts().answers = {kAutoSaveSkip};
  EXPECT_FALSE(RunAfter(1));
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, kAutoSaveAlert);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("5 minutes"), std::string::npos);
  EXPECT_TRUE(doc->IsModified());

  HeadlessAlerts().answers = {kAutoSaveAlways};
  EXPECT_TRUE(RunAfter(18000));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(doc->GetAutoSave().IsAsking());

  // From now on it saves without asking, and only when there are changes.
  HeadlessAlerts().shown.clear();
  EXPECT_FALSE(RunAfter(18000));
  doc->SetModified(true);
  EXPECT_FALSE(RunAfter(17999));  // the period runs from when it last found no changes
  EXPECT_TRUE(RunAfter(1));
  EXPECT_TRUE(HeadlessAlerts().shown.empty());

  // A new interval asks again; 0 stops it.
  doc->GetAutoSave().SetSaveTime(1);
  EXPECT_TRUE(doc->GetAutoSave().IsAsking());
  doc->GetAutoSave().SetSaveTime(0);
  // Modified again, so that only the interval of 0 can explain why nothing is saved in 100,000
  // ticks, more than five of the first periods.
  doc->SetModified(true);
  EXPECT_FALSE(RunAfter(100000));
}

}  // namespace

namespace {

// The text tool as export sees it: the text frame it works on.
CFUndef* gStoryFrame = nullptr;
// Only GetFrame has an answer; the other overrides do nothing. It reads the global on every call,
// so a test can take the frame away after the tool has been made.
class StoryFrameTool : public DocumentTool {
 public:
  void Activate(DocumentTool*, SInt32) override {}
  void Deactivate() override {}
  void ActivatePage() override {}
  void DeactivatePage() override {}
  void DoClick(const EventRecord&) override {}
  const Cursor* GetCurrCursor(Point) override { return nullptr; }
  void ClearUndo() override {}
  void ChangeZoom() override {}
  CFUndef* GetFrame() override { return gStoryFrame; }
};

class TextExport : public DocumentSave {
 protected:
  void SetUp() override {
    // Installed before the base SetUp builds the document, so that it is there whenever the
    // document makes a tool. Tools other than the text tool get none.
    SetDocumentToolFactory([](CTesseDoc*, SInt16 tool) -> std::unique_ptr<DocumentTool> {
      if (tool != kTextTool) return nullptr;
      return std::make_unique<StoryFrameTool>();
    });
    DocumentSave::SetUp();
    gStoryFrame = doc->GetFrames()->NewFrame(kFrameText, 1);
    ASSERT_TRUE(gStoryFrame);
    doc->GetCurrPage()->AddFrame(gStoryFrame);
    const std::string story = "First line\rSecond line";
    Handle text = NewHandle(Size(story.size()));
    std::memcpy(*text, story.data(), story.size());
    ASSERT_EQ(doc->GetTextBlocks()->ImportText(text, 0), 0);
    DisposeHandle(text);
    doc->GetFrames()->SetTextNumber(gStoryFrame->GetFrameNumber(),
                                    doc->GetTextBlocks()->GetCurrent().number);
    doc->SetCurrentToolNumber(kTextTool);
    testsupport::WriteFileBytes(dir / "Story.txt", {'o', 'l', 'd'});
  }
  void TearDown() override {
    // The document goes first, as it holds the frame that gStoryFrame points to; after that the
    // pointer is stale and is cleared. The factory would otherwise serve later tests too.
    doc.reset();
    gStoryFrame = nullptr;
    SetDocumentToolFactory(nullptr);
  }
  std::string Story() {
    const auto bytes = testsupport::ReadFileBytes(dir / "Story.txt");
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(TextExport, TheStoryReplacesTheChosenFileWhole) {
  Choose("Story.txt");
  doc->ExportDocument();
  // Every paragraph of the story, each ending in a line feed; the old text is gone.
  EXPECT_NE(Story().find("First line\nSecond line\n"), std::string::npos) << Story();
  EXPECT_EQ(Story().find("old"), std::string::npos) << Story();
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Story.txt"});
  EXPECT_EQ(HeadlessDialogs().fileDialogs.back().message, "Export the text as:");
}

TEST_F(TextExport, AStoryThatCannotBeReadLeavesTheOldFile) {
  doc->UnloadPage();  // the text is parked, then its swap file is cut
  doc->GetFrames()->GetFileMng()->ClearSwap(1);
  Choose("Story.txt");
  doc->ExportDocument();
  EXPECT_EQ(AlertsSaying("could not be exported"), 1);
  EXPECT_EQ(Story(), "old");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Story.txt"});
}

TEST_F(TextExport, ImportedTextJoinsTheStory) {
  testsupport::WriteFileBytes(dir / "Import.txt", {'N', 'e', 'w', ' ', 'w', 'o', 'r', 'd', 's', '\n'});
  Choose("Import.txt");
  doc->SetModified(false);
  EXPECT_EQ(doc->ImportText(), noErr);
  EXPECT_TRUE(doc->IsModified());
  Choose("Story.txt");
  doc->ExportDocument();
  EXPECT_NE(Story().find("New words\n"), std::string::npos) << Story();
  // The old lines must still follow each other directly, so the import goes before or after them,
  // not in between.
  EXPECT_NE(Story().find("First line\nSecond line\n"), std::string::npos) << Story();
  // A cancelled chooser changes nothing.
  doc->SetModified(false);
  // No answer is queued, which counts as a cancel.
  EXPECT_NE(doc->ImportText(), noErr);
  EXPECT_FALSE(doc->IsModified());
}

// Imported text that overflows a frame whose text may continue goes on in a new linked frame
// on a page added for it.
TEST_F(TextExport, ImportedTextFlowsOnIntoANewPage) {
  FrameInfo info;
  gStoryFrame->GetFrameInfo(info);
  // The upper four bits hold the flow setting, here 1, and the lower four must survive: 0x03 would
  // become 0x13.
  info.units = UInt8(0x10 | (info.units & 0x0F));
  gStoryFrame->SetFrameInfo(info);
  const Point o = doc->GetCurrPage()->GetPageOrigin(0);
  // The frame's rectangle includes the page's origin, so it is added. The frame is 50 points high,
  // far too low for the 40 lines imported below.
  Rect r{SInt16(o.v + 10), SInt16(o.h + 10), SInt16(o.v + 60), SInt16(o.h + 150)};
  gStoryFrame->SetRect(&r);
  std::vector<uint8_t> lines;
  for (int i = 0; i < 40; ++i) lines.insert(lines.end(), {'L', 'i', 'n', 'e', '\n'});
  testsupport::WriteFileBytes(dir / "Import.txt", lines);
  Choose("Import.txt");
  const SInt16 pages = doc->GetCountPage();
  EXPECT_EQ(doc->ImportText(), noErr);
  EXPECT_GT(doc->GetCountPage(), pages);
  TFrameAtr entry;
  doc->GetFrames()->GetFrameAtr(gStoryFrame->GetFrameNumber(), entry);
  EXPECT_NE(entry.next, 0);
}

TEST_F(TextExport, NothingWithoutATextFrameOfTheTextTool) {
  const size_t dialogs = HeadlessDialogs().fileDialogs.size();
  // The factory returns no tool for the arrow, and further down the text tool is there but has no
  // frame; both cases end before any dialog opens.
  doc->SetCurrentToolNumber(kArrowTool);
  doc->ExportDocument();
  EXPECT_EQ(doc->ImportText(), 1);
  doc->SetCurrentToolNumber(kTextTool);
  gStoryFrame = nullptr;
  doc->ExportDocument();
  EXPECT_EQ(doc->ImportText(), 1);
  EXPECT_EQ(HeadlessDialogs().fileDialogs.size(), dialogs);
  EXPECT_EQ(Story(), "old");
}

}  // namespace
