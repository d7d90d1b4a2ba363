// Keys typed in a dialog stay in it, in the real window under a private X server: with the
// whole text of a label's text frame selected, each text dialog opened over it from the Text
// menu takes Tab, letters, Delete, Shift+Tab, Return and Escape; the label saved afterwards
// holds the text as it was.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PngIO.h"
#include "support/Xvfb.h"

namespace {

using testsupport::kWindowDeadline;

// The tool strip's text tool; a point inside the label's text frame; the Text menu's title.
constexpr const char* kTextToolButton = "244 137";
constexpr const char* kInTextFrame = "600 300";
constexpr const char* kTextMenuTitle = "228 12";

// A dialog opened from the Text menu: the point of its item in the open menu (empty: by its
// key), its key, and its window's title (empty: one given as it opens).
struct TextDialog {
  const char* item;
  const char* key;
  const char* title;
};
const TextDialog kTextDialogs[] = {
    {"", "ctrl+f", "^Find and Replace$"},
    {"280 239", "", "^Character$"},
    {"280 264", "", "^Paragraph$"},
    {"280 289", "", ""},
};

class DialogKeysWindow : public testsupport::RealWindowTest {
 protected:
  // The text of the saved label's text frame, as edit_page dumps it.
  std::string SavedText(const std::filesystem::path& label) {
    std::string dump;
    std::ofstream(dir / "dump.txt") << "dump\nquit\n";
    x->Run(testsupport::ProgramPath("edit_page").string() + " '" + label.string() + "' < '" +
               (dir / "dump.txt").string() + "'",
           &dump);
    const size_t at = dump.find(" text=\"");
    if (at == std::string::npos) return "(no text frame) " + dump;
    return dump.substr(at + 7, dump.find("\" ", at + 7) - at - 7);
  }
};

TEST_F(DialogKeysWindow, KeysTypedInTheTextDialogsLeaveTheSelectedTextAsItWas) {
  testsupport::FreshHome home(dir / "home");
  const std::filesystem::path label = dir / "Text.lbl";
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("label_file").string() + " save '" +
                                    testsupport::TestData("pages/text.txt").string() + "' '" +
                                    label.string() + "'"),
            0);
  Launch("moravella-labels", {label.string()});
  const std::string window = x->FindWindow("--all --pid " + std::to_string(program) +
                                           " --name '^Moravella Labels : Text.lbl$'");
  ASSERT_FALSE(window.empty()) << "the label was not opened";
  PixelImage shown;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "opened.xwd", 4, &shown));
  // The text tool in the frame: its text typed over and then selected whole.
  ASSERT_EQ(x->Run(std::string("xdotool mousemove ") + kTextToolButton + " click 1"), 0);
  ASSERT_TRUE(x->WaitUntilChanged(window, dir / "tool.xwd", shown, &shown));
  ASSERT_EQ(x->Run(std::string("xdotool mousemove ") + kInTextFrame + " click 1"), 0);
  ASSERT_TRUE(x->WaitUntilChanged(window, dir / "clicked.xwd", shown, &shown));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+a type Hello"), 0);
  ASSERT_TRUE(x->WaitUntilChanged(window, dir / "typed.xwd", shown, &shown));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+a"), 0);
  ASSERT_TRUE(x->WaitUntilChanged(window, dir / "selected.xwd", shown, &shown));

  for (const TextDialog& d : kTextDialogs) {
    SCOPED_TRACE(*d.title ? d.title : d.item);
    ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "before.xwd", 4, &shown));
    if (*d.key) {
      ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key " + d.key), 0);
    } else {
      ASSERT_EQ(x->Run(std::string("xdotool mousemove ") + kTextMenuTitle + " click 1"), 0);
      ASSERT_TRUE(x->WaitUntilChanged(window, dir / "menu.xwd", shown, &shown));
      ASSERT_EQ(x->Run(std::string("xdotool mousemove ") + d.item + " click 1"), 0);
    }
    const std::string dialog =
        *d.title ? x->FindWindow(std::string("--name '") + d.title + "'") : OtherWindow(window);
    ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
    ASSERT_TRUE(x->WaitUntilDrawn(dialog, dir / "dialog.xwd", 4));
    for (const char* keys : {"Tab", "z q", "Delete", "Tab Tab", "shift+Tab", "BackSpace", "Return"})
      ASSERT_EQ(x->Run("xdotool windowfocus --sync " + dialog + " key --delay 30 " + keys), 0);
    // Return chose the default button; a dialog still open goes with Escape (one closing
    // meanwhile takes no focus, and so no key).
    x->Run("xdotool windowfocus --sync " + dialog + " key Escape");
    ASSERT_TRUE(WaitUntilClosed(dialog)) << "the dialog stayed open";
  }

  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+s"), 0);
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+q"), 0);
  ASSERT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0) << "the label was not saved";
  EXPECT_EQ(SavedText(label), "Hello");
}

}  // namespace
