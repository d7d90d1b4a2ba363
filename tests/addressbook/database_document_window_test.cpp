// End to end under a private X server: show_database on a new database takes two records typed
// into its editors (Tab, Return, Shift-Return), a delete and its undo; its dump and, after it
// quit, Python reading the records file find both; the window is not blank.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "support/Xvfb.h"

namespace {

class DatabaseDocumentWindow : public testsupport::RealWindowTest {
 protected:
  struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    std::string Middle() const { return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2); }
  };
  void SetUp() override {
    RealWindowTest::SetUp();
    if (IsSkipped()) return;
    log_ = dir / "log.txt";
    const std::filesystem::path input = dir / "input";
    ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
    program = testsupport::Spawn(
        {"sh", "-c",
         "XDG_CONFIG_HOME='" + (dir / "config").string() + "' exec '" +
             testsupport::ProgramPath("show_database").string() + "' '" +
             (dir / "People.dbl").string() + "' > '" + log_.string() + "' < '" + input.string() + "'"},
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
  Area PaneArea(const std::string& id) const {
    std::istringstream lines(Log());
    Area a;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("pane 7002 " + id + " ", 0) == 0)
        std::istringstream(line.substr(11 + id.size())) >> a.x >> a.y >> a.w >> a.h;
    return a;
  }
  void Do(const std::string& actions) { EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions; }
  // The rows of a fresh dump, each its tab-separated line.
  std::vector<std::string> Dump() {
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
        current.push_back(line);
      }
    }
    return rows;
  }
  // A stored record's first and last names as the dump shows them.
  static std::string Names(const std::string& row) {
    std::istringstream cells(row);
    std::string cell, first, last;
    for (int field = 1; std::getline(cells, cell, '\t'); ++field) {
      if (field == 3) first = cell;
      if (field == 4) last = cell;
    }
    return first + " " + last;
  }

  std::ofstream input_;
  std::string window_;

 private:
  std::filesystem::path log_;
};

TEST_F(DatabaseDocumentWindow, TypedRecordsADeleteAndItsUndoReachTheFile) {
  Do("windowfocus --sync " + window_);
  Do("mousemove " + PaneArea("2804").Middle() + " click 1");
  Do("type --delay 30 Ann");
  Do("key Tab");
  Do("type --delay 30 Adams");
  Do("key Return shift+Return");
  Do("type --delay 30 Bo");
  Do("key Tab");
  Do("type --delay 30 Baker");
  Do("key Return");
  std::vector<std::string> rows;
  ASSERT_TRUE(testsupport::WaitUntil([&] { return (rows = Dump()).size() == 2; },
                                     testsupport::kWindowDeadline))
      << Log();
  EXPECT_EQ(Names(rows[0]), "Ann Adams") << Log();
  EXPECT_EQ(Names(rows[1]), "Bo Baker") << Log();

  input_ << "command 13803" << std::endl;  // delete Baker; item 1 of alert 1032 agrees
  EXPECT_TRUE(Saw("alert 1032 ")) << Log();
  EXPECT_EQ(Dump().size(), 1u) << Log();
  input_ << "command 11" << std::endl;
  EXPECT_EQ(Dump().size(), 2u) << Log();

  PixelImage shot;
  ASSERT_TRUE(x->WaitUntilDrawn(window_, dir / "window.png", 8, &shot));
  input_ << "quit" << std::endl;
  input_.close();
  EXPECT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0) << Log();
  program = -1;

  // The records follow the 8000-byte block: marker, flags (0x80 deleted), a 16-bit word, the
  // 32-bit slack, 28 field lengths, the fields' bytes, then slack + 1 zero bytes.
  std::ofstream(dir / "read.py") << R"(
import sys
b = open(sys.argv[1], 'rb').read()
assert b[12:16] == b'MVdb', 'not a records file'
names, p = [], 8000
while p + 36 <= len(b):
    flags, slack = b[p + 1], int.from_bytes(b[p + 4:p + 8], 'big', signed=True)
    lengths = b[p + 8:p + 36]
    data = b[p + 36:p + 36 + sum(lengths)]
    at = lambda n: data[sum(lengths[:n - 1]):sum(lengths[:n])].decode('mac_roman')
    if not flags & 0x80 and at(4):
        names.append(at(3) + ' ' + at(4))
    p += 36 + sum(lengths) + slack + 1
print('|'.join(sorted(names)))
)";
  std::string out;
  ASSERT_EQ(testsupport::RunCommand("python3 " + (dir / "read.py").string() + " " +
                                        (dir / "People.dbl").string(),
                                    &out),
            0)
      << out;
  EXPECT_EQ(out, "Ann Adams|Bo Baker\n");
}

}  // namespace
