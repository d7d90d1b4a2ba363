// End to end under a private X server: show_database with the program's own dialogs opens the
// sort dialog (command 13814) and the find window (command 13809) in real windows and says their
// panes; a click on Descending and OK reverses the list, a last name typed into the find window
// and Find All leaves the one record found; dump shows both.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EditPageWindow.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

class DatabaseDialogsProgramWindow : public testsupport::EditPageWindow {
 protected:
  // Three records made by db_script, the list sorted on LastName (field 4) ascending.
  void SetUp() override {
    EditPageWindow::SetUp();
    if (IsSkipped()) return;
    const fs::path base = dir / "Databases" / "People.dbl";
    fs::create_directories(base.parent_path());
    std::string script = "new " + base.string() + "\n";
    for (const char* names : {"Bo Baker", "Cy Carter", "Ann Adams"}) {
      const std::string both(names);
      const size_t space = both.find(' ');
      script += "type 3 " + both.substr(0, space) + "\ntype 4 " + both.substr(space + 1) +
                "\nkey Return\nkey Shift-Return\n";
    }
    script += "answer sort 4 -1 -1 0\ncmd 13814\nclose\n";
    std::ofstream(dir / "make.txt") << script;
    std::string out;
    ASSERT_EQ(testsupport::RunCommand("XDG_CONFIG_HOME='" + (dir / "config").string() + "' " +
                                          testsupport::ProgramPath("db_script").string() +
                                          " < '" + (dir / "make.txt").string() + "'",
                                      &out),
              0)
        << out;
    window_ = StartProgram("show_database", "'" + base.string() + "'", "pane 7002 2805 ");
    ASSERT_FALSE(window_.empty()) << Log();
  }
  void Click(const std::string& layout, const std::string& id) {
    Do("mousemove --sync " + PaneBox(layout + " " + id).Middle() + " click 1");
  }
  // The last names of a fresh dump's rows, in list order.
  std::vector<std::string> DumpedLastNames() {
    std::vector<std::string> rows;
    for (const std::string& line : Dumped("")) {
      if (line.find('\t') == std::string::npos) continue;
      std::istringstream cells(line);
      std::string cell;
      for (int field = 1; field <= 4 && std::getline(cells, cell, '\t'); ++field) {}
      rows.push_back(cell);
    }
    return rows;
  }
  // The rows' last names once they are `wanted`, else the last dump's.
  std::vector<std::string> ListBecomes(const std::vector<std::string>& wanted) {
    std::vector<std::string> rows;
    testsupport::WaitUntil([&] { return (rows = DumpedLastNames()) == wanted; },
                           testsupport::kWindowDeadline);
    return rows;
  }

  std::string window_;
};

using DialogRows = std::vector<std::string>;

TEST_F(DatabaseDialogsProgramWindow, TheSortDialogAndTheFindWindowTakeClicksAndTypingAndChangeTheList) {
  EXPECT_EQ(ListBecomes({"Adams", "Baker", "Carter"}), (DialogRows{"Adams", "Baker", "Carter"})) << Log();

  // The sort dialog: LastName stays chosen, Descending is clicked, then OK.
  input << "command 13814" << std::endl;
  ASSERT_TRUE(Saw("window 201 ")) << Log();
  ASSERT_TRUE(Saw("pane 201 2017 ")) << Log();
  ASSERT_TRUE(Saw("pane 201 1 ")) << Log();
  EXPECT_FALSE(x->FindWindow("--name '^Sort$'").empty());
  Click("201", "2017");
  Click("201", "1");
  EXPECT_EQ(ListBecomes({"Carter", "Baker", "Adams"}), (DialogRows{"Carter", "Baker", "Adams"}))
      << Log();

  // The find window: "Baker" typed as the last name, then Find All.
  input << "command 13809" << std::endl;
  ASSERT_TRUE(Saw("window 209 ")) << Log();
  ASSERT_TRUE(Saw("pane 209 2805 ")) << Log();
  const std::string find = x->FindWindow("--name '^Find$'");
  ASSERT_FALSE(find.empty()) << Log();
  ASSERT_TRUE(x->WaitUntilDrawn(find, dir / "find.xwd", 3));
  Click("209", "2805");
  Do("type --delay 30 Baker");
  Click("209", "5");
  EXPECT_EQ(ListBecomes({"Baker"}), (DialogRows{"Baker"})) << Log();

  input << "quit" << std::endl;
  input.close();
  EXPECT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0) << Log();
  program = -1;
}

}  // namespace
