// Whatever a person does in the main window loses nothing and crashes nothing: typing marks the
// document changed at once, the print view and the tools let go of frames the preview reloads,
// a print request leaves Save As PostScript working, a save without room on the disk leaves the
// old file, and a start clears what ended runs left.
// Headless, through the window system's event queue, with folders of the test's own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "document/CCurrPage.h"
#include "document/CTFileMng.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "frames/CFUndef.h"
#include "framework/AlertPresenter.h"
#include "platform/Clock.h"
#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "support/StartedProgramTest.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class EditingSession : public testsupport::StartedProgramTest<> {
 protected:
  testsupport::StartableApp& Start(LaunchOptions launch = {}) {
    return StartedProgramTest::Start(kMenuBar, UpperClassRegistrars{}, std::move(launch));
  }
  void TearDown() override {
    filefaults::Reset();
    StartedProgramTest::TearDown();
  }
  CTesseDoc& Document() { return *app->GetLabelDocument(); }
  // A button of the tool strip clicked: 51 the arrow, 52 text, 54 rectangle.
  void ChooseTool(PaneIDT button) {
    Headless().PostClick(
        MiddleOf(*MainWindow().FindPaneByID(FourCC("Vie4"))->FindPaneByID(button)));
    RunPosted();
  }
  // The main window's mode, chosen from its pop-up as a person does.
  void ChooseMode(SInt32 mode) {
    Headless().popUpAnswers.push_back(mode);
    Headless().PostClick(MiddleOf(*MainWindow().FindPaneByID(FourCC("BtPc"))));
    RunPosted();
    MainWindow().UpdatePort();
  }
  // A frame of the current tool dragged out on the page, `dh` points right of the middle.
  void DragOnPage(SInt16 dh) {
    const Point from = MiddleOf(*Document().GetPageView(), dh, -40);
    Headless().PostMouseDown(from);
    Headless().PostMouseMove(Point{SInt16(from.v + 20), SInt16(from.h + 30)});
    Headless().PostMouseUp(Point{SInt16(from.v + 40), SInt16(from.h + 60)});
    RunPosted();
  }
  void Type(const std::string& keys) {
    for (char c : keys) Headless().PostKey(UInt8(c), 0);
  }
};

TEST_F(EditingSession, TypingIntoAFrameMarksTheDocumentChangedWithTheKey) {
  Start();
  ChooseTool(52);
  DragOnPage(0);
  ASSERT_TRUE(Document().GetTextToolFrame());
  Document().SetModified(false);
  // Only the key's own turn: no idle layout or tool change may do the marking.
  Headless().PostKey('a', 0);
  while (Headless().PendingInput() > 0) app->ProcessNextEvent();
  EXPECT_TRUE(Document().IsModified());
}

// The preview reloads the page and every frame on it. Before, the text tool kept the frame it
// edited and the arrow a selection made before it, and both were used after they had gone.
TEST_F(EditingSession, ThePrintViewAndEveryToolLetGoOfTheFramesThePreviewReloads) {
  Start();
  ChooseTool(54);
  DragOnPage(-120);  // a rectangle, left selected by the arrow
  ChooseTool(52);
  DragOnPage(40);
  Type("Shelf 4");
  RunPosted();
  const SInt16 frames = Document().GetCurrPage()->GetFrameCount();

  ChooseMode(CTesseAppWnd::kPrintValue);
  EXPECT_EQ(Document().GetCurrentToolNumber(), kArrowTool);
  EXPECT_EQ(Document().GetTextToolFrame(), nullptr);
  EXPECT_EQ(Document().GetTool(kTextTool)->GetFrame(), nullptr);
  EXPECT_EQ(Document().GetTool(kArrowTool)->GetSelectedCount(), 0);

  ChooseMode(CTesseAppWnd::kLabelValue);
  ChooseTool(54);
  EXPECT_EQ(Document().GetCurrentToolNumber(), 4) << "the rectangle tool";
  ChooseTool(52);
  EXPECT_EQ(Document().GetCurrPage()->GetFrameCount(), frames);
  EXPECT_TRUE(Document().IsModified());
}

// Save As PostScript writes through the document's own printer, whatever a print request's
// document did with its own.
TEST_F(EditingSession, AfterAPrintRequestTheOpenDocumentStillSavesAsPostScript) {
  Start();
  for (const char* name : {"Kept.lbl", "Printed.lbl"}) {
    FSSpec saved;
    ASSERT_EQ(FSMakeFSSpecFromPath(dir / name, &saved), fnfErr);
    Document().DoAESave(saved, FourCC("MVld"));
  }
  Document().SetModified(false);
  app.reset();

  LaunchOptions launch;
  launch.requests = {{false, (dir / "Kept.lbl").string()}, {true, (dir / "Printed.lbl").string()}};
  Start(launch).StartUp();
  RunPosted();
  HeadlessDialogs().fileDialogAnswers.push_back({{2}, {true, dir / "Sheet.ps"}});
  ChooseMenuCommand(cmd_SaveAs);
  for (const auto& alert : HeadlessAlerts().shown) ADD_FAILURE() << alert.text;
  ASSERT_TRUE(fs::exists(dir / "Sheet.ps"));
  const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(dir / "Sheet.ps");
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 4)), "%!PS");
}

// The new version is written whole beside the old one, so a save needs the swap file's length and
// a margin of 10,000 bytes free; with less the disk-full alert refuses it before anything is
// written.
TEST_F(EditingSession, ASaveWithoutRoomOnTheDiskIsRefusedAndTheOldFileStays) {
  Start();
  FSSpec spec;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Kept.lbl", &spec), fnfErr);
  Document().DoAESave(spec, FourCC("MVld"));
  const std::vector<uint8_t> before = testsupport::ReadFileBytes(dir / "Kept.lbl");
  ASSERT_FALSE(before.empty());
  ChooseTool(54);
  DragOnPage(0);
  ASSERT_TRUE(Document().IsModified());
  HeadlessAlerts().shown.clear();

  auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> filesBefore = files();

  filefaults::LimitFreeBytes(9999);  // below the margin alone
  Headless().PostKey('s', 0, cmdKey);
  RunPosted();
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2065);
  EXPECT_EQ(HeadlessAlerts().shown[0].text,
            "The disk is full. Make room on the disk, then try again.");
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "Kept.lbl"), before);
  EXPECT_TRUE(Document().IsModified());
  EXPECT_EQ(files(), filesBefore) << "no part-written file stays beside it";

  filefaults::Reset();  // room again: Save saves
  ChooseMenuCommand(cmd_Save);
  EXPECT_FALSE(Document().IsModified());
  EXPECT_NE(testsupport::ReadFileBytes(dir / "Kept.lbl"), before);
}

// A swap file names its owner's process; the program's start removes those of processes that
// have ended and keeps those of a copy still running.
TEST_F(EditingSession, AStartRemovesTheSwapFilesOfEndedRunsOnly) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const fs::path folder = dir / "runtime" / "moravella-labels";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  const fs::path left = folder / ("Untitled 1." + std::to_string(ended) + ".k2Jd9a");
  const fs::path running = folder / ("Untitled 1." + std::to_string(getppid()) + ".p0Qx7c");
  testsupport::WriteFileBytes(left, {1, 2, 3});
  testsupport::WriteFileBytes(running, {1, 2, 3});
  Start();
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::exists(running));
  ASSERT_TRUE(app->GetSwapFile() && app->GetSwapFile()->IsActive());
}

}  // namespace
