// The picture path editor: while it is the target the File menu's import item reads
// "Import Graphic...", and the import command puts the chosen picture file's full path in it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "addressbook/CQWPictureText.h"
#include "framework/Window.h"
#include "platform/Files.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/NativeDialogs.h"
#include "support/FakeBaseWindow.h"
#include "support/HeadlessFixture.h"

namespace {

constexpr ResIDT kPicturePathLayout = 710;

class PicturePathEditor : public testsupport::HeadlessTest {
 protected:
  PicturePathEditor() : HeadlessTest("picture_path_test.r") {}
  void SetUp() override {
    HeadlessTest::SetUp();
    if (HasFatalFailure()) return;
    MenuHandle file = GetMenu(CQWPictureText::kFileMenu);
    ASSERT_TRUE(file);
    InsertMenu(file, 0);
    window = Open(kPicturePathLayout);
    ASSERT_TRUE(window);
    path = window->FindPane<CQWPictureText>(2815);
    other = window->FindPane<CQWEditText>(2805);
    ASSERT_TRUE(path && other);
    path->AddListener(&log);
  }
  void TearDown() override {
    ClearMenuBar();
    HeadlessTest::TearDown();
  }
  static std::string ImportItem() {
    Str255 text;
    GetMenuItemText(GetMenuHandle(CQWPictureText::kFileMenu), CQWPictureText::kImportItem, text);
    return PToStd(text);
  }
  bool Enabled(CommandT command) {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {0};
    path->FindCommandStatus(command, enabled, usesMark, mark, name);
    return enabled;
  }

  Window* window = nullptr;
  CQWPictureText* path = nullptr;
  CQWEditText* other = nullptr;
  basewindowtest::MessageLog log;
};

TEST_F(PicturePathEditor, TheImportItemNamesAGraphicOnlyWhileTheEditorIsTheTarget) {
  EXPECT_EQ(ImportItem(), "Import Addresses...");
  Commander::SwitchTarget(path);
  EXPECT_EQ(ImportItem(), "Import Graphic...");
  EXPECT_TRUE(Enabled(CQWPictureText::kImportMenuCommand));
  Commander::SwitchTarget(other);
  EXPECT_EQ(ImportItem(), "Import Addresses...");
  Commander::SwitchTarget(path);
  EXPECT_EQ(ImportItem(), "Import Graphic...");
}

TEST_F(PicturePathEditor, TheImportCommandPutsTheChosenFilesFullPathInTheEditor) {
  const std::filesystem::path picture = dir / "Photo of Ana \xc3\xa9.png";
  { std::ofstream(picture) << "not read"; }
  Commander::SwitchTarget(path);
  path->SetText("old.png");

  // Cancel at the chooser leaves the text as it was.
  HeadlessDialogs().fileDialogAnswers.push_back({{}, FileChoice{false, {}}});
  EXPECT_TRUE(path->ObeyCommand(CQWPictureText::kImportCommand, nullptr));
  EXPECT_EQ(path->GetText(), "old.png");
  EXPECT_TRUE(log.messages.empty());

  HeadlessDialogs().fileDialogAnswers.push_back({{}, FileChoice{true, picture}});
  EXPECT_TRUE(path->ObeyCommand(CQWPictureText::kImportCommand, nullptr));
  // A full path (the temporary folder is not the current one), which a picture frame's field
  // finds the file by.
  const std::string text = path->GetText();
  Str255 written;
  StdToP(text, written);
  FSSpec found;
  ASSERT_EQ(FSMakeFSSpec(0, 0, written, &found), noErr) << text;
  EXPECT_EQ(FSSpecToPath(found), picture);
  EXPECT_FALSE(log.messages.empty()) << "the change is told as typing is";
  EXPECT_TRUE(HeadlessDialogs().fileDialogAnswers.empty());
}

}  // namespace
