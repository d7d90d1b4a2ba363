/*
 * Runs the edit_text program on small scripts and compares what it prints, or its exit status,
 * with the expected result. RunEdit writes the script into the fixture's temporary directory,
 * passes options and path to the program and hands back its standard output. The scripts build up
 * state line by line, so a dump shows the effect of all the lines before it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

class EditTextTest : public ::testing::Test {
 protected:
  // Runs a script with the options; the exit status, with standard output in `out`.
  int RunEdit(const std::string& script, std::string* out, const std::string& options = "") {
    // The same path is overwritten by later calls in a test. Standard error is thrown away, so
    // error messages never mix with the compared output.
    const auto path = dir / "script.txt";
    testsupport::WriteFileBytes(path, std::vector<uint8_t>(script.begin(), script.end()));
    return testsupport::RunCommand(testsupport::ProgramPath("edit_text").string() + " " + options +
                                       " " + path.string() + " 2>/dev/null",
                                   out);
  }
  testsupport::TempDir dir;
};

TEST_F(EditTextTest, DumpsParagraphsCaretSelectionBeepsAndAlerts) {
  std::string out;
  // Shift-Return stores a zero byte inside the paragraph, and Return starts a new one. In the
  // second half, Backspace at 1 0 joins the paragraphs with the caret at 9, after the zero byte.
  // Left moves it to 8, and Backspace then removes the "b" and leaves it at 7.
  ASSERT_EQ(RunEdit("type caf\xC3\xA9 a\\b\n"
                    "key return shift\n"
                    "key return\n"
                    "type xyz\n"
                    "select 0 1 0 3\n"
                    "dump\n"
                    "caret 1 0\n"
                    "key backspace\n"
                    "key left\n"
                    "key backspace\n"
                    "dump\n",
                    &out),
            0);
  // A leak checker may add its report after the output.
  const std::string expected =
      "para 0 caf\xC3\xA9 a\\x5Cb\\x00\n"
      "para 1 xyz\n"
      "caret 0 3\n"
      "selection 0 1 0 3\n"
      "beeps 0\n"
      "para 0 caf\xC3\xA9 a\\x5C\\x00xyz\n"
      "caret 0 7\n"
      "selection none\n"
      "beeps 0\n";
  EXPECT_EQ(out.substr(0, expected.size()), expected);
}

TEST_F(EditTextTest, ANarrowFrameWrapsAndClicksWork) {
  std::string out;
  // The clicks line gives the click count, the paragraph and the character: a double click at
  // character 5 selects "bbb", which runs from 4 to 7.
  ASSERT_EQ(RunEdit("type aaa bbb ccc ddd\nclicks 2 0 5\ndump\n", &out, "--width 40 --height 200"),
            0);
  EXPECT_NE(out.find("selection 0 4 0 7\n"), std::string::npos) << out;
}

TEST_F(EditTextTest, AttributesAndFindAndReplaceRunOnTheStory) {
  std::string out;
  // The size 0x12 is 18, and the second face command leaves face 2 in place of 1. With option c,
  // replacing "cat" goes on to select "Cat" at 11. Without it, replaceall finds neither "Cat" nor,
  // because of w, the start of "catalog", so it beeps and changes nothing.
  ASSERT_EQ(RunEdit("type The cat, a Cat and catalog\n"
                    "select 0 4 0 7\n"
                    "attr size 0x12\n"
                    "attr face 0x4001\n"
                    "attr face 0x4002\n"
                    "charinfo 0x20 1\n"
                    "runs 0\n"
                    "caret 0 0\n"
                    "find cat/wc\n"
                    "replace cat/dog/wc\n"
                    "dump\n"
                    "caret 0 0\n"
                    "replaceall cat/cow/w\n"
                    "dump\n",
                    &out),
            0);
  const std::string expected =
      "run 4 7 0x60 18 2\n"
      "override 0x0\n"
      "para 0 The dog, a Cat and catalog\n"
      "caret 0 14\n"
      "selection 0 11 0 14\n"
      "beeps 0\n"
      "para 0 The dog, a Cat and catalog\n"
      "caret 0 0\n"
      "selection none\n"
      "beeps 1\n";
  EXPECT_EQ(out.substr(0, expected.size()), expected);
}

TEST_F(EditTextTest, ABadLineStopsWithAMessage) {
  std::string out;
  // Exit status 1 is expected for an unknown key name, a paragraph that does not exist, an unknown
  // attribute, an unknown search option and a replace without its second part.
  EXPECT_EQ(RunEdit("type a\nkey sideways\n", &out), 1);
  EXPECT_EQ(RunEdit("caret 9 0\n", &out), 1);
  EXPECT_EQ(RunEdit("attr weight 3\n", &out), 1);
  EXPECT_EQ(RunEdit("find a/q\n", &out), 1);
  EXPECT_EQ(RunEdit("replace abc\n", &out), 1);
}

}  // namespace
