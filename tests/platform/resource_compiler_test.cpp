/*
 * Runs the resource compiler as a separate program on small source texts and checks its exit
 * status, its messages and the bytes of the fork it writes. A test hands its source to the
 * fixture's Compile, which stores it in the temporary directory and starts the program; after a
 * success the test decodes out.rsrc into records and compares their fields. Source, output and
 * helper files share that one directory, so a second compile within a test works on the same paths
 * as the first. Tables of bad sources pair a text with a fragment of the message it must give.
 */
#include <gtest/gtest.h>

#include "platform/ResourceFork.h"
#include "support/TestSupport.h"

namespace {

// GoogleTest builds a new fixture object for each test, so `dir` is new as well and one test's
// out.rsrc cannot satisfy another's checks.
class ResourceCompiler : public ::testing::Test {
 protected:
  // Runs the compiler on one source; its exit status, and its messages in *output.
  int Compile(const std::string& source, std::string* output) {
    // The string's bytes go to disk unchanged, so a test can spell out UTF-8 sequences and line
    // ends exactly as the compiler will meet them.
    testsupport::WriteFileBytes(dir / "test.r", std::vector<uint8_t>(source.begin(), source.end()));
    return testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " +
                                       (dir / "out.rsrc").string() + " " +
                                       (dir / "test.r").string(),
                                   output);
  }
  testsupport::TempDir dir;
};

TEST_F(ResourceCompiler, CompilesStringsListsAndAlerts) {
  std::string output;
  ASSERT_EQ(
      Compile(
          "# comment\n"
          "resource 'STR#' 900 \"Database\" {\n  \"one\" \"Caf\xc3\xa9\"  # trailing comment\n}\n"
          "resource 'STR ' -4 { \"quote \\\" here\" }\n"
          "resource 'ALRT' 2061 { kind caution message \"^0\" button \"OK\" button \"Cancel\" }\n",
          &output),
      0)
      << output;
  std::vector<ResourceRecord> res;
  ASSERT_EQ(DecodeResourceFork(testsupport::ReadFileBytes(dir / "out.rsrc"), &res), noErr);
  // In order of type and id, whatever the order of the source: 'ALRT', 'STR ', 'STR#'.
  ASSERT_EQ(res.size(), 3u);
  // Types sort by their bytes: 'A' comes before 'S', and 'STR ' before 'STR#' because a space
  // (0x20) is below '#' (0x23).
  EXPECT_EQ(res[0].type, FourCC("ALRT"));
  // The message and the buttons are stored with a length byte in front: 2 for "^0", 2 for "OK" and
  // 6 for "Cancel". The 0, 2 between message and buttons is the number of buttons as a big-endian
  // word.
  EXPECT_EQ(res[0].data, (std::vector<uint8_t>{0, 1, 2, '^', '0', 0, 2, 2, 'O', 'K', 6, 'C', 'a',
                                               'n', 'c', 'e', 'l'}));
  EXPECT_EQ(res[1].id, -4);
  // The escaped quote is stored as one character without its backslash, which makes the length 12:
  // 5 + 1 + 1 + 1 + 4.
  EXPECT_EQ(res[1].data,
            (std::vector<uint8_t>{12, 'q', 'u', 'o', 't', 'e', ' ', '"', ' ', 'h', 'e', 'r', 'e'}));
  EXPECT_EQ(res[2].type, FourCC("STR#"));
  EXPECT_EQ(res[2].name, "Database");
  // A big-endian count of 2, then the strings with their length bytes. The two UTF-8 bytes C3 A9
  // become the single byte 8E, so the second length is 4 and not 5: lengths count converted
  // characters.
  EXPECT_EQ(res[2].data,
            (std::vector<uint8_t>{0, 2, 3, 'o', 'n', 'e', 4, 'C', 'a', 'f', 0x8E}));  // Mac Roman
}

TEST_F(ResourceCompiler, ErrorsNameTheFileAndLineAndWriteNothing) {
  struct Case {
    std::string source;
    int line;
    std::string message;
  } cases[] = {
      {"resource 'STR#' 1 {\n \"a\"\n 12\n}\n", 3, "expected a text"},
      {"resource 'STR#' 1 {\n \"unterminated\n}\n", 2, "unterminated text"},
      {"\n\nresource 'XYZW' 1 { }\n", 3, "unknown resource type 'XYZW'"},
      {"resource 'STR ' 1 { \"a\" }\n\nresource 'STR ' 1 { \"b\" }\n", 3, "already defined at"},
      {"resource 'STR ' 1 { \"\xe2\x98\x83\" }\n", 1, "outside Mac Roman"},
      {"resource 'STR ' 1 {\n \"a\"\n", 1, "without its closing"},
      {"resource 'STR ' 99999 { \"a\" }\n", 1, "id out of range"},
      {"resource 'ALRT' 5 {\n kind loud\n}\n", 2, "note, caution or stop"},
      {"resource 'ALRT' 5 {\n kind note\n message \"m\"\n}\n", 4, "at least one button"},
      {"resource 'STR ' 1 { \"a\" \"b\" }\n", 1, "unexpected text"},
      {"resouce 'STR ' 1 { }\n", 1, "expected resource"},
  };
  for (const auto& c : cases) {
    // The cases share one directory, so the output is removed before each run; otherwise a file
    // left behind would blur the check that this run wrote nothing. Removing a file that does not
    // exist is no error, which covers the first case.
    std::filesystem::remove(dir / "out.rsrc");
    std::string output;
    EXPECT_NE(Compile(c.source, &output), 0) << c.source;
    std::string where = (dir / "test.r").string() + ":" + std::to_string(c.line) + ": ";
    // rfind with position 0 can match only at the very start, so this demands that the output
    // begins with the place, with nothing printed before it.
    EXPECT_EQ(output.rfind(where, 0), 0u) << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.rsrc"));
  }
}

// A 'TEXT' resource takes in a UTF-8 file beside the source: one line a row, in Mac Roman with
// a carriage return after each, without comment or empty lines; a CRLF file gives the same.
TEST_F(ResourceCompiler, TextResourcesTakeInAFileLineByLine) {
  // Mixes CRLF and LF ends on purpose. Of the four lines the comment and the empty one are
  // dropped, and the other two each come out ending in a single carriage return.
  const std::string rows = "# columns\r\nL100\tCaf\xc3\xa9\r\n\r\n5160\tx\n";
  testsupport::WriteFileBytes(dir / "rows.txt", std::vector<uint8_t>(rows.begin(), rows.end()));
  std::string output;
  ASSERT_EQ(Compile("resource 'TEXT' 128 \"Rows.txt\" { file \"rows.txt\" }\n", &output), 0)
      << output;
  std::vector<ResourceRecord> res;
  ASSERT_EQ(DecodeResourceFork(testsupport::ReadFileBytes(dir / "out.rsrc"), &res), noErr);
  ASSERT_EQ(res.size(), 1u);
  EXPECT_EQ(res[0].name, "Rows.txt");
  const std::string expected = "L100\tCaf\x8e\r5160\tx\r";
  EXPECT_EQ(res[0].data, std::vector<uint8_t>(expected.begin(), expected.end()));

  // The snowman (U+2603) has no Mac Roman code. It stands on the second line of the text file, and
  // the message must name that file and line, not the place of the `file` entry in test.r.
  const std::string snowman = "ok\n\xe2\x98\x83\n";
  testsupport::WriteFileBytes(dir / "rows.txt",
                              std::vector<uint8_t>(snowman.begin(), snowman.end()));
  EXPECT_NE(Compile("resource 'TEXT' 128 { file \"rows.txt\" }\n", &output), 0);
  EXPECT_NE(output.find("rows.txt:2: a character without a Mac Roman form"), std::string::npos)
      << output;
  EXPECT_NE(Compile("resource 'TEXT' 128 { file \"missing.txt\" }\n", &output), 0);
  EXPECT_NE(output.find("cannot be read"), std::string::npos) << output;
}

// The help file's own types, their bytes read back by Python's struct: 'ordr' ids (>h each),
// 'styl' a count and 20-byte runs (>ihhhBxh3H: start, line height, ascent, font, face, size,
// colour), 'lnks' 8-byte records (4 unread bytes, >hh target and offset).
TEST_F(ResourceCompiler, HelpTypesStoreTheLayoutsTheHelpWindowReads) {
  std::string output;
  ASSERT_EQ(Compile("resource 'ordr' 128 { 128 130 -2 }\n"
                    "resource 'styl' 128 {\n"
                    "  run 0 { font 21 size 12 }\n"
                    "  run 7 { font 21 size 12 face bold face underline color 0 0 65535 }\n"
                    "  run 20 { }\n"
                    "}\n"
                    "resource 'lnks' 128 { link 130 45 link 128 0 }\n",
                    &output),
            0)
      << output;
  std::vector<ResourceRecord> res;
  ASSERT_EQ(DecodeResourceFork(testsupport::ReadFileBytes(dir / "out.rsrc"), &res), noErr);
  ASSERT_EQ(res.size(), 3u);  // 'lnks', 'ordr', 'styl'
  // The file names are the type codes as decimal numbers; the script below builds the same names
  // from FourCC, so the two must stay in step.
  for (const ResourceRecord& r : res)
    testsupport::WriteFileBytes(dir / std::to_string(r.type), r.data);
  // The '>' formats are big-endian and unpadded, so the single pad byte after the face is written
  // out as x and a run takes 4 + 2 + 2 + 2 + 1 + 1 + 2 + 6 = 20 bytes. With three runs the 'styl'
  // data must be 2 + 60 = 62 bytes long.
  const std::string script =
      "import struct, sys\n"
      "d = sys.argv[1] + '/'\n"
      "o = open(d + '" + std::to_string(FourCC("ordr")) + "', 'rb').read()\n"
      "s = open(d + '" + std::to_string(FourCC("styl")) + "', 'rb').read()\n"
      "l = open(d + '" + std::to_string(FourCC("lnks")) + "', 'rb').read()\n"
      "print(struct.unpack('>%dh' % (len(o) // 2), o))\n"
      "n = struct.unpack_from('>H', s)[0]\n"
      "print(n, len(s) == 2 + 20 * n)\n"
      "for i in range(n): print(struct.unpack_from('>ihhhBxh3H', s, 2 + 20 * i))\n"
      "for i in range(len(l) // 8): print(l[8*i:8*i+4] == bytes(4), struct.unpack_from('>hh', l, 8*i+4))\n";
  testsupport::WriteFileBytes(dir / "read.py", std::vector<uint8_t>(script.begin(), script.end()));
  ASSERT_EQ(testsupport::RunCommand("python3 " + (dir / "read.py").string() + " " + dir.path().string(),
                                    &output),
            0)
      << output;
  // Line height: the size with a quarter for leading (12 + 14 / 4 = 15); a run without
  // settings is 12-point font 0, plain and black.
  EXPECT_EQ(output,
            "(128, 130, -2)\n"
            "3 True\n"
            "(0, 15, 12, 21, 0, 12, 0, 0, 0)\n"
            "(7, 15, 12, 21, 5, 12, 0, 0, 65535)\n"
            "(20, 15, 12, 0, 0, 12, 0, 0, 0)\n"
            "True (130, 45)\n"
            "True (128, 0)\n");
}

TEST_F(ResourceCompiler, HelpTypesRefuseWhatTheWindowCouldNotRead) {
  // Run starts must rise strictly: a first run at 3 and a second run at 0 again are both refused.
  // In the 'lnks' case with one number, the closing brace arrives where the offset is due.
  const std::pair<std::string, std::string> cases[] = {
      {"resource 'ordr' 128 { }\n", "at least one topic"},
      {"resource 'styl' 128 { run 3 { } }\n", "runs start at 0 and rise"},
      {"resource 'styl' 128 { run 0 { } run 0 { } }\n", "runs start at 0 and rise"},
      {"resource 'styl' 128 { run 0 { face shadow } }\n", "plain, bold, italic or underline"},
      {"resource 'styl' 128 { run 0 { size 0 } }\n", "out of range"},
      {"resource 'lnks' 128 { link 130 }\n", "expected a number"},
      {"resource 'lnks' 128 { to 130 0 }\n", "expected link"},
  };
  for (const auto& [source, message] : cases) {
    std::string output;
    EXPECT_NE(Compile(source, &output), 0) << source;
    EXPECT_NE(output.find(message), std::string::npos) << source << output;
  }
}

}  // namespace
