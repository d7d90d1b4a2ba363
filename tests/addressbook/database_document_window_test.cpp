// End to end under a private X server: show_database on a new database takes two records typed
// into its editors (Tab, Return, Shift-Return), a delete and its undo; its dump and, after it
// quit, Python reading the records file find both; the window is not blank. A records file cut
// short says so when it opens, and its repair shows the records that could be read.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/EditPageWindow.h"
#include "support/TestSupport.h"

namespace {

class DatabaseDocumentWindow : public testsupport::EditPageWindow {
 protected:
  void SetUp() override {
    EditPageWindow::SetUp();
    if (IsSkipped()) return;
    window_ =
        StartProgram("show_database", "'" + (dir / "People.dbl").string() + "'", "pane 7002 2805 ");
    ASSERT_FALSE(window_.empty()) << Log();
  }
  // The rows of a fresh dump, each its tab-separated line.
  std::vector<std::string> Dump() {
    std::vector<std::string> rows;
    for (const std::string& line : Dumped(""))
      if (line.find('\t') != std::string::npos) rows.push_back(line);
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

  std::string window_;
};

TEST_F(DatabaseDocumentWindow, TypedRecordsADeleteAndItsUndoReachTheFile) {
  Do("windowfocus --sync " + window_);
  // Each step waits until the program has taken the last one, so that a loaded program is
  // never sent keys, nor asked for a dump, while earlier keys still wait.
  for (const std::string& step :
       {"mousemove " + PaneBox("7002 2804").Middle() + " click 1", std::string("type Ann"),
        std::string("key Tab"), std::string("type Adams"), std::string("key Return"),
        std::string("key shift+Return"), std::string("type Bo"), std::string("key Tab"),
        std::string("type Baker"), std::string("key Return")}) {
    Do(step);
    Settle();
  }
  std::vector<std::string> rows;
  ASSERT_TRUE(testsupport::WaitUntil([&] { return (rows = Dump()).size() == 2; },
                                     testsupport::kWindowDeadline))
      << Log();
  EXPECT_EQ(Names(rows[0]), "Ann Adams") << Log();
  EXPECT_EQ(Names(rows[1]), "Bo Baker") << Log();

  input << "command 13803" << std::endl;  // delete Baker; item 1 of alert 1032 agrees
  EXPECT_TRUE(Saw("alert 1032 ")) << Log();
  EXPECT_EQ(Dump().size(), 1u) << Log();
  input << "command 11" << std::endl;
  EXPECT_EQ(Dump().size(), 2u) << Log();

  PixelImage shot;
  ASSERT_TRUE(x->WaitUntilDrawn(window_, dir / "window.xwd", 8, &shot));
  input << "quit" << std::endl;
  input.close();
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
  ASSERT_EQ(
      testsupport::RunCommand(
          "python3 " + (dir / "read.py").string() + " " + (dir / "People.dbl").string(), &out),
      0)
      << out;
  EXPECT_EQ(out, "Ann Adams|Bo Baker\n");
}

// A records file cut inside its third record, opened as the program opens a database: the
// damage is said (item 1, Repair, answers it) before the list shows the two records read.
class CutDatabaseWindow : public DatabaseDocumentWindow {
 protected:
  void SetUp() override { EditPageWindow::SetUp(); }  // the program starts on the cut file
};

TEST_F(CutDatabaseWindow, ACutRecordsFileSaysSoAndItsRepairShowsWhatWasRead) {
  if (IsSkipped()) return;
  const std::filesystem::path base = dir / "People.dbl";
  std::string script = "new " + base.string() + "\n";
  for (const char* last : {"Adams", "Baker", "Clark", "Dunn"})
    script += std::string("type 4 ") + last + "\nkey Return\nkey Shift-Return\n";
  script += "close\n";
  std::ofstream(dir / "make.txt") << script;
  std::string out;
  ASSERT_EQ(testsupport::RunCommand("XDG_CONFIG_HOME='" + (dir / "config").string() + "' " +
                                        testsupport::ProgramPath("db_script").string() + " < '" +
                                        (dir / "make.txt").string() + "'",
                                    &out),
            0)
      << out;
  // Where the third image starts: each is 36 bytes of header, its fields and slack + 1.
  const std::string b = testsupport::ReadFileText(base);
  size_t at = 8000;
  for (int i = 0; i < 2 && at + 36 <= b.size(); ++i) {
    size_t size = 37 + ((size_t(uint8_t(b[at + 6])) << 8) | uint8_t(b[at + 7]));
    for (size_t f = 0; f < 28; ++f) size += uint8_t(b[at + 8 + f]);
    at += size;
  }
  ASSERT_LT(at + 20, b.size());
  std::filesystem::resize_file(base, at + 20);  // too little of the third to be kept

  window_ = StartProgram("show_database", "'" + base.string() + "'", "pane 7002 2805 ");
  ASSERT_FALSE(window_.empty()) << Log();
  ASSERT_EQ(Lines("alert ").size(), 1u) << Log();
  EXPECT_EQ(Lines("alert ")[0].rfind("alert 1040 ", 0), 0u) << Log();
  EXPECT_NE(Lines("alert ")[0].find("the file holds 2 readable records"), std::string::npos)
      << Log();
  std::vector<std::string> names;
  for (const std::string& row : Dump()) names.push_back(Names(row));
  EXPECT_EQ(names, (std::vector<std::string>{" Adams", " Baker"})) << Log();
  input << "quit" << std::endl;
  input.close();
  EXPECT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0) << Log();
  program = -1;
}

}  // namespace
