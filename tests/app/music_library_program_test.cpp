// build/bin/music_library over the plistlib library: playlists, tracks and the raw playlist
// text, its JSON read back by Python's json module.
#include <string>

#include "MusicLibraryFixture.h"

namespace {

class MusicLibraryProgramTest : public MusicLibraryTest {
 protected:
  // The arguments go into a shell command line as they stand, so a case must quote what the shell
  // would split, as in tracks 'Café'. The parentheses bind the redirection to the program alone.
  // The result is the exit status, which the cases compare with 0, 1 and 2.
  int Run(const std::string& arguments, std::string* out) {
    // Standard output alone: messages on standard error are dropped.
    return testsupport::RunCommand("(" + testsupport::ProgramPath("music_library").string() + " " +
                                       arguments + " 2>/dev/null)",
                                   out);
  }
};

TEST_F(MusicLibraryProgramTest, PrintsPlaylistsAndTracksAsJsonLines) {
  WriteLibrary();
  struct Case {
    const char* arguments;
    const char* output;
  };
  // JSON lines are UTF-8 and end in a newline, while --text gives Mac Roman with carriage returns:
  // é is C3 A9 in one and 8E in the other. The digits after --text switch the columns on, so 10001
  // gives number and time, and 01000 the name alone. An unknown playlist prints nothing and still
  // exits with 0.
  const Case cases[] = {
      {"playlists",
       "\"Jazz\"\n\"jazz\"\n\"Jazz\"\n\"Empty\"\n\"Mixed\"\n\"Playlist Items\"\n\"Caf\xC3\xA9\"\n"
       "\"Snow\"\n\"Twelve\"\n"},
      {"tracks Jazz",
       "[\"Blue in Green\", \"Miles Davis\", \"Kind of Blue\", \"5:37\"]\n"
       "[\"So What\", \"Miles Davis\", \"Kind of Blue\", \"9:05\"]\n"
       "[\"Caf\xC3\xA9 M\xC3\xBCller\", \"Zo\xC3\xAB\", \"\", \"0:59\"]\n"
       "[\"Playlists\", \"Name\", \"Artist\", \"1:02:05\"]\n"},
      {"tracks 'Caf\xC3\xA9'", ""},
      {"tracks Nowhere", ""},
      {"tracks Twelve --text 10001",
       " 1.\t5:37\r 2.\t9:05\r 3.\t0:59\r 4.\t5:37\r 5.\t9:05\r 6.\t0:59\r 7.\t5:37\r 8.\t9:05\r"
       " 9.\t3:05\r10.\t1:00:00\r11.\t5:37\r12.\t9:05\r"},
      {"tracks Jazz --text 01000", "Blue in Green\rSo What\rCaf\x8E M\x9Fller\rPlaylists\r"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Run(c.arguments, &out), 0) << c.arguments;
    EXPECT_EQ(out, c.output) << c.arguments;
  }
  // Tabs and other control characters come out escaped; Python reads every line back.
  std::string out;
  // A pipeline's status is that of its last command, so the 0 is Python's: one line that
  // json.loads cannot read would raise and make it nonzero.
  ASSERT_EQ(testsupport::RunCommand(
                testsupport::ProgramPath("music_library").string() +
                    " tracks Mixed | python3 -c \"import json, sys; "
                    "rows = [json.loads(line) for line in sys.stdin]; print(len(rows), rows[0])\"",
                &out),
            0);
  EXPECT_EQ(out, "5 ['Tab\\tName', 'X', 'Side\\tA', '1:00:00']\n");
}

TEST_F(MusicLibraryProgramTest, RefusesBadArgumentsAndAMissingLibrary) {
  struct Case {
    const char* arguments;
    int status;
  };
  const Case cases[] = {
      {"", 2},
      {"tracks", 2},
      {"tracks Jazz --text 1100", 2},
      {"tracks Jazz --text 11201", 2},
      {"tracks Jazz --list 11111", 2},
      {"playlists", 1},  // no library yet
      {"tracks Jazz", 1},
  };
  // No library exists during this loop, so status 2 shows that bad arguments are reported as such
  // even then.
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Run(c.arguments, &out), c.status) << c.arguments;
    EXPECT_EQ(out, "") << c.arguments;
  }
  WriteLibrary();
  std::string out;
  // Five digits are well formed, but with every column off there is no text to give, hence 1 and
  // not 2.
  EXPECT_EQ(Run("tracks Jazz --text 00000", &out), 1);
}

}  // namespace
