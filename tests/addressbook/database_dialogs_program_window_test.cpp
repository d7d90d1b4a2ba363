// End to end under a private X server: show_database with the program's own dialogs opens the
// sort dialog (command 13814) and the find window (command 13809) in real windows and says their
// panes; a click on Descending and OK reverses the list, a last name typed into the find window
// and Find All leaves the one record found; dump shows both.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "support/Xvfb.h"

namespace {

namespace fs = std::filesystem;

class DatabaseDialogsProgramWindow : public testsupport::RealWindowTest {
 protected:
  struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    std::string Middle() const { return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2); }
  };
  // Three records made by db_script, the list sorted on LastName (field 4) ascending.
  void SetUp() override {
    RealWindowTest::SetUp();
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
    log_ = dir / "log.txt";
    const fs::path input = dir / "input";
    ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
    program = testsupport::Spawn(
        {"sh", "-c",
         "XDG_CONFIG_HOME='" + (dir / "config").string() + "' exec '" +
             testsupport::ProgramPath("show_database").string() + "' '" + base.string() +
             "' > '" + log_.string() + "' < '" + input.string() + "'"},
        x->display());
    input_.open(input);
    window_ = x->FindWindow("--pid " + std::to_string(program));
    ASSERT_FALSE(window_.empty()) << Log();
    ASSERT_TRUE(Saw("pane 7002 2805 ")) << Log();
  }
  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  size_t Count(const std::string& start) const {
    std::istringstream lines(Log());
    size_t n = 0;
    for (std::string line; std::getline(lines, line);) n += line.rfind(start, 0) == 0;
    return n;
  }
  bool Saw(const std::string& start, size_t n = 1) const {
    return testsupport::WaitUntil([&] { return Count(start) >= n; }, testsupport::kWindowDeadline);
  }
  // The place a "pane LAYOUT ID" line gave, the last one said.
  Area PaneArea(const std::string& layout, const std::string& id) const {
    const std::string start = "pane " + layout + " " + id + " ";
    std::istringstream lines(Log());
    Area a;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(start, 0) == 0) std::istringstream(line.substr(start.size())) >> a.x >> a.y >> a.w >> a.h;
    return a;
  }
  void Do(const std::string& actions) { EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions; }
  void Click(const std::string& layout, const std::string& id) {
    Do("mousemove --sync " + PaneArea(layout, id).Middle() + " click 1");
  }
  // The last names of a fresh dump's rows, in list order.
  std::vector<std::string> DumpedLastNames() {
    const size_t dumps = Count("end-dump");
    input_ << "dump" << std::endl;
    EXPECT_TRUE(Saw("end-dump", dumps + 1)) << Log();
    std::vector<std::string> rows, current;
    std::istringstream lines(Log());
    size_t seen = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line == "end-dump") {
        if (++seen == dumps + 1) rows = current;
        current.clear();
      } else if (line.find('\t') != std::string::npos) {
        std::istringstream cells(line);
        std::string cell;
        for (int field = 1; field <= 4 && std::getline(cells, cell, '\t'); ++field) {}
        current.push_back(cell);
      }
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

  std::ofstream input_;
  std::string window_;

 private:
  fs::path log_;
};

using DialogRows = std::vector<std::string>;

TEST_F(DatabaseDialogsProgramWindow, TheSortDialogAndTheFindWindowTakeClicksAndTypingAndChangeTheList) {
  EXPECT_EQ(ListBecomes({"Adams", "Baker", "Carter"}), (DialogRows{"Adams", "Baker", "Carter"})) << Log();

  // The sort dialog: LastName stays chosen, Descending is clicked, then OK.
  input_ << "command 13814" << std::endl;
  ASSERT_TRUE(Saw("window 201 ")) << Log();
  ASSERT_TRUE(Saw("pane 201 2017 ")) << Log();
  ASSERT_TRUE(Saw("pane 201 1 ")) << Log();
  EXPECT_FALSE(x->FindWindow("--name '^Sort$'").empty());
  Click("201", "2017");
  Click("201", "1");
  EXPECT_EQ(ListBecomes({"Carter", "Baker", "Adams"}), (DialogRows{"Carter", "Baker", "Adams"}))
      << Log();

  // The find window: "Baker" typed as the last name, then Find All.
  input_ << "command 13809" << std::endl;
  ASSERT_TRUE(Saw("window 209 ")) << Log();
  ASSERT_TRUE(Saw("pane 209 2805 ")) << Log();
  const std::string find = x->FindWindow("--name '^Find$'");
  ASSERT_FALSE(find.empty()) << Log();
  ASSERT_TRUE(x->WaitUntilDrawn(find, dir / "find.png", 3));
  Click("209", "2805");
  Do("type --delay 30 Baker");
  Click("209", "5");
  EXPECT_EQ(ListBecomes({"Baker"}), (DialogRows{"Baker"})) << Log();

  input_ << "quit" << std::endl;
  input_.close();
  EXPECT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0) << Log();
  program = -1;
}

}  // namespace
