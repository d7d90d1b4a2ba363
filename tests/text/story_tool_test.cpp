/*
 * Runs the story_tool program as a child process on small scripts and judges it by its exit
 * status, its standard output and the files it leaves behind. The story file and the "entries"
 * line printed by one run are the input of a later "read" run, so a story has to be built before
 * it can be read back or damaged. Paths lie in one temporary directory per test, which carries all
 * state between runs.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/BigEndian.h"
#include "support/TestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

class StoryToolTest : public ::testing::Test {
 protected:
  // Runs a script; the exit status, with standard output in `out`.
  int Run(const std::string& script, std::string* out = nullptr,
          const std::string& result = "out.story") {
    // Each run overwrites the same script file, so runs within a test have to follow one another.
    const auto scriptPath = dir / "script.txt";
    testsupport::WriteFileBytes(scriptPath, Bytes(script.begin(), script.end()));
    return testsupport::RunCommand(testsupport::ProgramPath("story_tool").string() + " " +
                                       scriptPath.string() + " " + (dir / result).string() +
                                       " 2>/dev/null",
                                   out);
  }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  testsupport::TempDir dir;
};

// "entries OFFSET COUNT" from the last line of the output.
std::pair<long, long> Entries(const std::string& out) {
  // The output must contain "entries": without it rfind gives npos and substr throws. Both callers
  // therefore assert exit status 0 first.
  const std::string last = out.substr(out.rfind("entries"));
  std::istringstream in(last);
  std::string word;
  long offset = 0, count = 0;
  in >> word >> offset >> count;
  return {offset, count};
}

TEST_F(StoryToolTest, AScriptBuildsWritesAndReadsBackAStory) {
  testsupport::WriteFileBytes(dir / "in.txt", Bytes{'o', 'n', 'e', '\n', 't', 'w', 'o'});
  std::string out;
  // Paragraphs 0 to 2 are "one", "two" and the empty one, so the added text is paragraph 3. In it
  // the 9 at position 5 becomes the page number, and the three characters "[x]" from position 10
  // become the six of "[Song]".
  ASSERT_EQ(Run("import " + Path("in.txt") +
                    "\n"
                    "add Page 9 of [x]\n"
                    "apply 3 0 4 0x20 0 1\n"
                    "page 3 5 0\n"
                    "field 3 10 200 3\n"
                    "insert 0 3 !\n"
                    "delete 1 0 0\n"
                    "styles 3\n"
                    "export " +
                    Path("out.txt") + "\n",
                &out),
            0)
      << out;
  // The imported lines, the new story's empty paragraph, then the added one: the page field
  // shows page 1 and the music field its name.
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "out.txt"),
            Bytes({'o', 'n', 'e', '!', '\n', 'w', 'o', '\n', '\n', 'P', 'a', 'g', 'e',
                   ' ', '1', ' ', 'o', 'f',  ' ', '[', 'S',  'o',  'n', 'g', ']', '\n'}));
  // The line feed put before the output lets the first line match a pattern that starts with one.
  // The style applied to 0 up to 4 ends before 4, hence "none" there.
  for (const char* line : {"\n0 field -1 -1 page 0 chars -100 -1 -1 -1 1 -1 -1 -1000 -1000 -100 "
                           "effect 0 run 0 4\n",
                           "\n4 none\n", "\n5 field -1 -1 page 1 ", "\n10 field 200 6 page 0 "})
    EXPECT_NE(("\n" + out).find(line), std::string::npos) << line << out;
  const auto [offset, count] = Entries(out);
  EXPECT_EQ(count, 4);

  std::string again;
  // The second run writes to again.story, which leaves out.story intact for the comparison below.
  ASSERT_EQ(Run("read " + Path("out.story") + " " + std::to_string(offset) + " " +
                    std::to_string(count) + "\nexport " + Path("again.txt") + "\n",
                &again, "again.story"),
            0);
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "again.txt"),
            testsupport::ReadFileBytes(dir / "out.txt"));
  // Reading and writing again must reproduce the file byte for byte, not just the same text.
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "again.story"),
            testsupport::ReadFileBytes(dir / "out.story"));
}

TEST_F(StoryToolTest, CutLengthenedAndGarbledStoriesAreRefused) {
  std::string out;
  ASSERT_EQ(Run("add Hello world\napply 1 0 5 0x60 0 18 1\nfield 1 6 4 5\n", &out), 0);
  const auto [offset, count] = Entries(out);
  const Bytes good = testsupport::ReadFileBytes(dir / "out.story");

  struct Case {
    const char* what;
    Bytes bytes;
    long offset, count;
  };
  // Each case departs from the good file and its true offset and count in one respect, so a
  // refusal can be put down to that change.
  std::vector<Case> cases = {
      {"cut", Bytes(good.begin(), good.end() - 5), offset, count},
      {"no entries", good, offset, 0},
      {"more entries than the file holds", good, offset, count + 1},
      {"entries before the file", good, -16, count},
  };
  Bytes lengthened = good;
  be::PutU32(lengthened.data() + offset + 6, 4000);  // paragraph 0's size
  cases.push_back({"a block longer than the file", lengthened, offset, count});
  // Each byte of the second paragraph's character count and run length set to 0xFF.
  const long second = be::GetS32(good.data() + offset + 16 + 10);
  // Bytes 4 and 5 hold the character count, 6 and 7 the length of the runs. One byte is changed at
  // a time, giving four cases.
  for (int at = 4; at < 8; ++at) {
    Bytes garbled = good;
    garbled[size_t(second + at)] = 0xFF;
    cases.push_back({"a garbled count or run length", garbled, offset, count});
  }
  for (const Case& c : cases) {
    testsupport::WriteFileBytes(dir / "bad.story", c.bytes);
    EXPECT_EQ(Run("read " + Path("bad.story") + " " + std::to_string(c.offset) + " " +
                  std::to_string(c.count) + "\n"),
              1)
        << c.what;
  }
  EXPECT_EQ(Run("unknown 1\n"), 1);
  EXPECT_EQ(Run("styles 9\n"), 1);
}

}  // namespace
