// helpconv on small help sources: a faulty source is refused with its file, the fault's line and
// the fault, and nothing is written; a sound one writes the resource source, the topic texts and
// the pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Runs helpconv as a separate process on a source written into a temporary folder, then judges it
// by its exit status, its printed output and the files it leaves there.
class HelpSourceProgram : public ::testing::Test {
 protected:
  // helpconv's exit status on `source`; its output in `output_`.
  int Convert(const std::string& source) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // helpconv reads it.
    std::ofstream(dir_ / "Help.txt") << source;
    // The closing 2>&1 puts error output into output_ too, so the fault messages can be compared
    // whichever stream they use.
    return testsupport::RunCommand(
        testsupport::ShellQuote(testsupport::ProgramPath("helpconv").string()) + " " +
            testsupport::ShellQuote((dir_ / "Help.txt").string()) + " " +
            testsupport::ShellQuote((dir_ / "res").string()) + " " +
            testsupport::ShellQuote((dir_ / "pages").string()) + " 2>&1",
        &output_);
  }

  // Each test gets a fresh fixture and so its own folder: pages written by the sound source cannot
  // upset the check that a faulty one writes nothing.
  testsupport::TempDir dir_;
  std::string output_;
};

// The link's quoted phrase must occur in the topic it leads to, so "labels" stands in topic 129's
// text.
const char kTwoTopics[] =
    "topic 128 Welcome\n"
    "See the [list of labels](129 \"labels\").\n"
    "topic 129 Contents\n"
    "Every labels page.\n";

TEST_F(HelpSourceProgram, ASoundSourceWritesTheResourceSourceTextsAndPages) {
  ASSERT_EQ(Convert(kTwoTopics), 0) << output_;
  for (const char* written : {"res/Help.r", "res/topic-128.txt", "res/topic-129.txt",
                              "pages/index.htm", "pages/topic-128.htm", "pages/topic-129.htm"})
    EXPECT_TRUE(fs::exists(dir_ / written)) << written;
}

TEST_F(HelpSourceProgram, AFaultySourceNamesItsLineAndWritesNothing) {
  const struct {
    const char* source;
    // Starts with the line number, counted from 1; 0 goes with faults pinned to no line, such as
    // too few topics.
    const char* fault;  // after the file's name and ':'
  } cases[] = {
      {"Hello\ntopic 128 A\nx\ntopic 129 B\ny\n", "1: text before the first topic"},
      {"topic 128 A\nx\ntopic 128 B\ny\n", "3: a topic id used twice"},
      {"topic 127 A\nx\n", "1: a topic starts with its id, 128 to 32767"},
      {"topic 128\nx\ntopic 129 B\ny\n", "1: a topic needs a title"},
      {"topic 128 A\nx\n", "0: the help needs at least two topics"},
      {"topic 128 A\ntopic 129 B\ny\n", "0: topic 128 has no text"},
      {"topic 128 A\nsee [B](130)\ntopic 129 B\ny\n", "2: a link to a topic that is not there"},
      {"topic 128 A\nsee [B](129 \"zebra\")\ntopic 129 B\ny\n",
       "2: the phrase is not in its topic"},
      {"topic 128 A\nsee [B\ntopic 129 B\ny\n", "2: a link's words end with ]"},
      {"topic 128 A\nsee [](129)\ntopic 129 B\ny\n", "2: a link needs words"},
      {"topic 128 A\nsee [B] there\ntopic 129 B\ny\n",
       "2: a link's words are followed by (ID) or (ID \"phrase\")"},
      {"topic 128 A\n\xE2\x9C\x93\ntopic 129 B\ny\n", "2: a character without a Mac Roman form"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Convert(c.source), 1) << c.source;
    const std::string expected = (dir_ / "Help.txt").string() + ":" + c.fault + "\n";
    EXPECT_EQ(output_, expected) << c.source;
    // The cases share one folder that is not emptied between them, so output left by one case also
    // fails those after it.
    EXPECT_FALSE(fs::exists(dir_ / "res") || fs::exists(dir_ / "pages")) << c.source;
  }
}

}  // namespace
