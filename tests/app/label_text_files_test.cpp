// A text frame's story goes out as a desktop text file and comes in from one, through the File
// menu and the file chooser as a person uses them: Export Text proposes the document's name
// ending in ".txt" beside its file and writes UTF-8 with line feeds (read back by Python);
// Import Text reads UTF-8 and a classic Mac's Mac Roman with carriage returns.
// Headless, through the window system's event queue, with folders of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "document/CGTxtMng.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Memory.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "support/StartedProgramTest.h"
#include "support/TestSupport.h"
#include "text/CLTxtMng.h"

namespace fs = std::filesystem;

namespace {

class LabelTextFiles : public testsupport::StartedProgramTest<> {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    StartedProgramTest::Start(kMenuBar, UpperClassRegistrars{}, LaunchOptions{});
    HeadlessDialogs().fileDialogs.clear();
  }
  CTesseDoc& Document() { return *app->GetLabelDocument(); }
  // A new text frame dragged out with the text tool, `dv` points below the page's middle; the
  // text tool stays on it.
  void DrawTextFrame(SInt16 dv) {
    ChooseTextTool();
    const Point from = MiddleOf(*Document().GetPageView(), -100, dv);
    Headless().PostMouseDown(from);
    Headless().PostMouseMove(Point{SInt16(from.v + 10), SInt16(from.h + 100)});
    Headless().PostMouseUp(Point{SInt16(from.v + 30), SInt16(from.h + 200)});
    RunPosted();
  }
  void ChooseTextTool() {
    Headless().PostClick(
        MiddleOf(*MainWindow().FindPaneByID(FourCC("Vie4"))->FindPaneByID(kTextButton)));
    RunPosted();
  }
  void Type(const std::string& macRoman) {
    for (char c : macRoman) Headless().PostKey(UInt8(c), c == '\r' ? kVKReturn : 0);
    RunPosted();
  }
  // File > Export Text, confirmed with the name proposed in `expectedFolder` (the caller checks
  // that the chooser proposed that folder); the file written.
  fs::path ExportText() {
    HeadlessDialogs().fileDialogAnswers.push_back({{}, FileChoice{true, expectedFolder, false}});
    ChooseMenuCommand(kExportTextCommand);
    EXPECT_FALSE(HeadlessDialogs().fileDialogs.empty());
    if (HeadlessDialogs().fileDialogs.empty()) return {};
    return expectedFolder / HeadlessDialogs().fileDialogs.back().defaultName;
  }
  void ImportText(const fs::path& file) {
    HeadlessDialogs().fileDialogAnswers.push_back({{}, FileChoice{true, file, false}});
    ChooseMenuCommand(kImportTextCommand);
  }
  // The lines of a file as Python reads it in UTF-8, line feeds kept as written.
  std::string ReadByPython(const fs::path& file) {
    std::string out;
    const int status = testsupport::RunCommand(
        "python3 -c 'import sys; t = open(sys.argv[1], encoding=\"utf-8\", newline=\"\").read(); "
        "print(\"CR\" if \"\\r\" in t else \"no CR\"); print(t.split(\"\\n\"))' " +
            testsupport::ShellQuote(file.string()),
        &out);
    EXPECT_EQ(status, 0) << out;
    return out;
  }
  fs::path MyLabels() const { return dir / "data" / "moravella-labels" / "My Labels"; }

  static constexpr PaneIDT kTextButton = 52;
  static constexpr CommandT kImportTextCommand = 12902, kExportTextCommand = 12904;
  fs::path expectedFolder;
};

// An unsaved document's text is proposed in "My Labels"; a saved one's beside its file, named
// after it with ".txt" in place of ".lbl". Python reads the file as UTF-8 with line feeds:
// "Caf\x8E" typed (Mac Roman e acute) is "Café" there.
TEST_F(LabelTextFiles, ExportTextProposesTheDocumentsNameBesideItAndWritesUtf8Lines) {
  const struct {
    const char* what;
    bool saved;
    SInt16 dv;  // where its text frame goes
  } kCases[] = {{"unsaved", false, -60}, {"saved as Shelf.lbl", true, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    expectedFolder = MyLabels();
    if (c.saved) {
      expectedFolder = dir / "shelves";
      fs::create_directories(expectedFolder);
      HeadlessDialogs().fileDialogAnswers.push_back(
          {{}, FileChoice{true, expectedFolder / "Shelf.lbl", false}});
      ChooseMenuCommand(6);  // Save As
      ASSERT_TRUE(fs::exists(expectedFolder / "Shelf.lbl"));
    }
    DrawTextFrame(c.dv);
    Type("Caf\x8E\rLine two");
    const fs::path written = ExportText();
    const FileDialogSpec& shown = HeadlessDialogs().fileDialogs.back();
    EXPECT_EQ(shown.kind, FileDialogSpec::save);
    EXPECT_EQ(fs::weakly_canonical(shown.folder), fs::weakly_canonical(expectedFolder));
    if (c.saved) {
      EXPECT_EQ(shown.defaultName, "Shelf.txt");
    }
    EXPECT_TRUE(shown.defaultName.ends_with(".txt")) << shown.defaultName;
    EXPECT_EQ(shown.defaultName.find(".lbl"), std::string::npos) << shown.defaultName;
    ASSERT_TRUE(fs::exists(written)) << written;
    EXPECT_EQ(ReadByPython(written), "no CR\n['Café', 'Line two', '']\n");
  }
}

// A UTF-8 file (the desktop's) and a Mac Roman file with carriage returns (a classic Mac's)
// both come into the text frame as the same text.
TEST_F(LabelTextFiles, ImportTextReadsUtf8AndMacRomanWithCarriageReturns) {
  const struct {
    const char* what;
    std::string bytes;
  } kCases[] = {
      {"UTF-8, LF",
       "Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x80\x9C"
       "ok\xE2\x80\x9D\nzwei\n"},
      {"Mac Roman, CR",
       "Gr\x9F\xA7"
       "e \xD2"
       "ok\xD3\rzwei\r"},
  };
  SInt16 dv = -60;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir / "in.txt";
    testsupport::WriteFileBytes(file, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
    DrawTextFrame(dv);
    dv = SInt16(dv + 60);
    ImportText(file);
    Handle joined = nullptr;
    ASSERT_EQ(Document().GetTextBlocks()->GetLTxtMng().Text2Handle(joined), 0);
    ASSERT_TRUE(joined);
    // Mac Roman inside: u umlaut 0x9F, sharp s 0xA7, the curly quotes 0xD2 and 0xD3; the new
    // frame's empty paragraph, split at the caret, stays in front of the lines that came in.
    EXPECT_EQ(std::string(*joined, size_t(GetHandleSize(joined))),
              "\rGr\x9F\xA7"
              "e \xD2"
              "ok\xD3\rzwei\r");
    DisposeHandle(joined);
  }
}

}  // namespace
