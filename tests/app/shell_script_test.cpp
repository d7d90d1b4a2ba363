// build/bin/shell_script: the main window at work, driven as the user drives it. The File menu
// through the modes, New and Open by mode, the information fields and title after every
// message, deleting databases (one open, several apart, none) and custom formats (Delete key and
// the delete-format button), and open and print requests routed by file type. Each run starts
// on folders of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDBLabel.h"
#include "platform/MacRoman.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnvFolder;

class ShellScriptRun : public ::testing::Test {
 protected:
  fs::path AppFolder() const { return dir / "data" / "moravella-labels"; }
  fs::path Databases() const { return AppFolder() / "Databases"; }
  void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  }
  // The lines the script printed; standard error is dropped.
  std::vector<std::string> Run(const std::string& script, int* status = nullptr) {
    const fs::path file = dir / "script.txt";
    std::ofstream(file) << script;
    std::string out;
    const int result = testsupport::RunCommand(
        "XDG_CONFIG_HOME=" + testsupport::ShellQuote((dir / "config").string()) +
            " XDG_DATA_HOME=" + testsupport::ShellQuote((dir / "data").string()) +
            " XDG_RUNTIME_DIR=" + testsupport::ShellQuote((dir / "runtime").string()) + " " +
            testsupport::ProgramPath("shell_script").string() + " " +
            testsupport::ShellQuote(file.string()) + " 2>/dev/null",
        &out);
    if (status) *status = result;
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(out.substr(start, end - start));
    return lines;
  }
  // The lines that start with `prefix`, in order.
  static std::vector<std::string> Only(const std::vector<std::string>& lines,
                                       const std::string& prefix) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
      if (line.rfind(prefix, 0) == 0) kept.push_back(line);
    return kept;
  }
  // Custom formats of these names in the application folder's custom formats file.
  void WriteCustomFormats(const std::vector<std::string>& names) {
    fs::create_directories(AppFolder());
    ScopedEnvFolder data{"XDG_DATA_HOME", dir / "data"};
    std::unique_ptr<CDBLabel> file(GetCDBLabel());
    for (const std::string& name : names) {
      TLabel label;
      StdToP(name, label.name);
      label.width = 144;
      label.height = 72;
      label.topMargin = label.leftMargin = 36;
      label.columns = 2;
      label.rows = 5;
      file->AddLabel(file->GetCount() + 1, label);
    }
  }
  std::vector<std::string> CustomFormats() {
    ScopedEnvFolder data{"XDG_DATA_HOME", dir / "data"};
    std::unique_ptr<CDBLabel> file(GetCDBLabel());
    std::vector<std::string> names;
    for (SInt32 i = 1; i <= file->GetCount(); ++i) {
      TLabel label;
      file->GetLabel(i, &label);
      names.push_back(PToStd(label.name));
    }
    return names;
  }

  testsupport::TempDir dir;
};

TEST_F(ShellScriptRun, TheFileMenuFollowsTheModeAndBack) {
  const std::vector<std::string> file = Only(
      Run("print\nset BtPc 1\nprint\nset BtPc 3\nprint\nset BtPc 2\nprint\nset BtPc 1\nprint\n"),
      "file ");
  const std::vector<std::string> expected{
      // Label view, from the source view the window is built in.
      "file New Label...|Open Label...|Close|-|Save|Save As...|-|Import Graphic...|Import "
      "Text...|Export Text...|-|Page Setup...|Print|Switch To Preview",
      "file New Database|Open Database...|Close|-|Save|Save As...|-|Import Database...|Import "
      "Text...|Export Text...|-|Page Setup...|Print",
      "file New Label...|Open Label...|Close|-|Save|Save As...|-|Import Graphic...|Import "
      "Text...|Export Text...|-|Page Setup...|Print",
      "file New Label...|Open Label...|Close|-|Save|Save As...|-|Import Graphic...|Import "
      "Text...|Export Text...|-|Page Setup...|Print|Switch To Preview",
      "file New Database|Open Database...|Close|-|Save|Save As...|-|Import Database...|Import "
      "Text...|Export Text...|-|Page Setup...|Print",
  };
  EXPECT_EQ(file, expected);
}

TEST_F(ShellScriptRun, NewAndOpenAreEnabledOnlyWhereTheyMakeSomething) {
  const std::vector<std::string> status = Only(
      Run("status 2\nstatus 3\nset BtPc 1\nstatus 2\nstatus 3\npress Btn2\nstatus 2\nstatus 3\n"
          "press Btn3\nstatus 2\nset BtPc 3\nstatus 2\nstatus 3\nstatus 12909\nset BtPc 2\n"
          "status 12909\nstatus 13601\nstatus 27\n"),
      "status ");
  const std::vector<std::string> expected{
      "status 2 enabled",  "status 3 enabled",        // label view
      "status 2 enabled",  "status 3 enabled",        // the databases
      "status 2 disabled", "status 3 disabled",       // the return address
      "status 2 disabled",                            // the playlists
      "status 2 disabled", "status 3 disabled",       // print view
      "status 12909 disabled",                        // the document keeps itself in print view
      "status 12909 enabled", "status 13601 enabled",
      "status 27 enabled"};  // the label document's preferences
  EXPECT_EQ(status, expected);
}

TEST_F(ShellScriptRun, NewInSourceViewMakesADatabaseAndTheFieldsFollowEveryMessage) {
  const std::vector<std::string> lines = Run(
      "set BtPc 1\nprint\ncommand 2\nprint\npress Btn2\nprint\npress Btn1\nprint\nset BtPc 2\n"
      "print\n");
  const std::vector<std::string> info = Only(lines, "info ");
  ASSERT_EQ(info.size(), 5u);
  EXPECT_EQ(info[0], "info |||");
  // The new database's name and count, and its file's dates (today's).
  EXPECT_EQ(info[1].rfind("info New Database 1|0|", 0), 0u) << info[1];
  EXPECT_EQ(info[1].size(), std::string("info New Database 1|0|01/01/2000|01/01/2000").size());
  EXPECT_EQ(info[2], "info |||");
  EXPECT_EQ(info[3].rfind("info New Database 1|0|", 0), 0u) << info[3];
  // Label view: the label document's name and the source it draws from.
  EXPECT_EQ(info[4].rfind("info J40065|New Database 1||", 0), std::string::npos);
  EXPECT_EQ(info[4].rfind("info J40065|", 0), 0u) << info[4];
  const std::vector<std::string> browser = Only(lines, "browser ");
  EXPECT_EQ(browser[1], "browser dtbs Address Book *New Database 1.dbl");
  EXPECT_TRUE(fs::exists(Databases() / "New Database 1.dbl"));
  const std::vector<std::string> titles = Only(lines, "title ");
  EXPECT_EQ(titles.back(), "title Moravella Labels : J40065");
}

TEST_F(ShellScriptRun, DeleteRemovesExactlyTheSelectedDatabasesWithTheirMemos) {
  for (const char* name : {"A", "B", "C", "D"}) {
    Touch(Databases() / (std::string(name) + ".dbl"));
    Touch(Databases() / (std::string(name) + ".mbl"));
  }
  auto present = [&] {
    std::string left;
    for (const auto& entry : fs::directory_iterator(Databases()))
      left += entry.path().filename().string() + " ";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Databases()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& n : names) joined += n + " ";
    return joined;
  };
  struct Case {
    const char* script;
    const char* left;
    const char* alert;
  };
  const Case cases[] = {
      // Nothing selected: no question, nothing deleted.
      {"set BtPc 1\nkey delete\nprint\n", "A.dbl A.mbl B.dbl B.mbl C.dbl C.mbl D.dbl D.mbl ", ""},
      // Two apart, refused.
      {"set BtPc 1\nselect A.dbl\nadd C.dbl\nanswer 2\nkey delete\nprint\n",
       "A.dbl A.mbl B.dbl B.mbl C.dbl C.mbl D.dbl D.mbl ",
       "alert Do you really want to delete these databases?"},
      // Two apart: B between them stays.
      {"set BtPc 1\nselect A.dbl\nadd C.dbl\nanswer 1\nkey delete\nprint\n",
       "B.dbl B.mbl D.dbl D.mbl ", "alert Do you really want to delete these databases?"},
      // The open one, refused and then confirmed: with its memo file.
      {"set BtPc 1\nselect D.dbl\nanswer 2\nkey delete\nanswer 1\nkey delete\nprint\n",
       "B.dbl B.mbl ", "alert Do you really want to delete the D.dbl database?"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Run(c.script);
    EXPECT_EQ(present(), c.left) << c.script;
    const std::vector<std::string> alerts = Only(lines, "alert ");
    if (*c.alert)
      EXPECT_FALSE(alerts.empty() || alerts.front() != c.alert) << c.script;
    else
      EXPECT_TRUE(alerts.empty()) << c.script;
  }
}

TEST_F(ShellScriptRun, InLabelViewDeleteAsksAboutTheFormatNotTheOpenDatabase) {
  Touch(Databases() / "A.dbl");
  WriteCustomFormats({"Mine", "Yours", "Theirs"});
  const std::vector<std::string> lines =
      Run("set BtPc 1\nselect A.dbl\nset BtPc 2\nselect Yours\nanswer 1\nkey delete\nprint\n");
  EXPECT_EQ(Only(lines, "alert "),
            std::vector<std::string>{"alert Do you really want to delete the Yours label format?"});
  EXPECT_TRUE(fs::exists(Databases() / "A.dbl"));
  EXPECT_EQ(CustomFormats(), (std::vector<std::string>{"Mine", "Theirs"}));
}

TEST_F(ShellScriptRun, TheDeleteFormatButtonAsksAndDeletesOnlyACustomFormat) {
  WriteCustomFormats({"Mine", "Yours", "yours"});
  struct Case {
    const char* script;
    std::vector<std::string> left;
    size_t alerts;
  };
  const Case cases[] = {
      // A catalogue format selected: nothing, and nothing asked.
      {"select J40065\npress Btn3\nprint\n", {"Mine", "Yours", "yours"}, 0},
      // Refused.
      {"select yours\nanswer 2\npress Btn3\nprint\n", {"Mine", "Yours", "yours"}, 1},
      // The name matched exactly: "Yours" stays.
      {"select yours\nanswer 1\npress Btn3\nprint\n", {"Mine", "Yours"}, 1},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Run(c.script);
    EXPECT_EQ(CustomFormats(), c.left) << c.script;
    EXPECT_EQ(Only(lines, "alert ").size(), c.alerts) << c.script;
  }
}

}  // namespace
