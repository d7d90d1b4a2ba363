// Picture frame records made by frame_record, read with Python's struct and copied back.
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "frames/FrameTestSupport.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"

namespace {

using frametest::WriteBoxPict;
using testsupport::ProgramPath;
using testsupport::RunCommand;
using testsupport::ShellQuote;
using testsupport::TempDir;

// The fields tests/data/picture_record.py reads from a record.
std::map<std::string, std::string> RecordFields(const std::filesystem::path& record) {
  // The check is an EXPECT because ASSERT cannot be used in a function that returns a value. After
  // a failed run the caller still gets a map, with whatever fields were printed.
  std::string output;
  EXPECT_EQ(RunCommand("python3 " + testsupport::TestData("picture_record.py").string() + " " +
                           ShellQuote(record.string()),
                       &output),
            0);
  std::map<std::string, std::string> fields;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // Splits at the first equals sign, so a value may contain more of them; a line without one is
    // skipped.
    const size_t equals = line.find('=');
    if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return fields;
}

// The arguments reach a shell as they stand, so callers quote each path and description. Output is
// thrown away, leaving the exit status as the only result.
int FrameRecord(const std::string& arguments) {
  return RunCommand(ProgramPath("frame_record").string() + " " + arguments + " >/dev/null 2>&1");
}

TEST(PictureRecord, EmbeddedAndLinkedLayouts) {
  TempDir dir;
  const std::vector<uint8_t> pict = WriteBoxPict(dir / "box.pict", 40, 30);
  const struct {
    const char* embed;
    bool bytesFollow;
  } cases[] = {{"1", true}, {"0", false}};
  for (const auto& c : cases) {
    const std::filesystem::path made = dir / "made", copied = dir / "copied";
    ASSERT_EQ(
        FrameRecord("make " + ShellQuote(made.string()) + " " +
                    ShellQuote("7 x=10 y=12 w=100 h=80 pangle=20 scale=50,75 pan=3,-4 embed=" +
                               std::string(c.embed) + " file=" + (dir / "box.pict").string())),
        0);
    auto f = RecordFields(made);
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(made);
    EXPECT_EQ(f["kind"], "1");
    // Vertical comes first: the picture 40 wide and 30 high reads as top 0, left 0, bottom 30,
    // right 40. The frame's own 100 by 80 must not appear here.
    EXPECT_EQ(f["rect"], "0,0,30,40");
    EXPECT_EQ(f["given"], "0,0,30,40");
    EXPECT_EQ(f["scale"], "50,75");
    // Given as pan=3,-4, horizontal first, but stored vertical first.
    EXPECT_EQ(f["pan"], "-4,3");
    EXPECT_EQ(f["angle"], "20");
    EXPECT_EQ(f["type"], "PICT");
    EXPECT_EQ(f["name"], "box.pict");
    EXPECT_EQ(f["hasfile"], "1");
    EXPECT_EQ(f["embed"], c.embed);
    // Stored as nothing parked and the turned copy to be made again.
    EXPECT_EQ(f["rotatedcached"], "0");
    EXPECT_EQ(f["rotatedangle"], "0");
    EXPECT_EQ(f["rotatedoffset"], "-1");
    EXPECT_EQ(f["redo"], "1");
    if (c.bytesFollow) {
      // The rotation block's final copy names the picture bytes, which follow it directly.
      EXPECT_EQ(f["cached"], "1");
      EXPECT_EQ(f["cacheoffset"], f["blocksend"]);
      EXPECT_EQ(f["size"], std::to_string(pict.size()));
      const size_t at = std::stoul(f["blocksend"]);
      // Comparing through to the end of the record also proves that nothing trails the picture.
      EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + long(at), bytes.end()), pict);
    } else {
      EXPECT_EQ(f["cached"], "0");
      EXPECT_EQ(f["cacheoffset"], "-1");
      EXPECT_EQ(f["length"], f["blocksend"]) << "a linked picture ends with its blocks";
    }
    ASSERT_EQ(
        FrameRecord("copy 7 " + ShellQuote(made.string()) + " " + ShellQuote(copied.string())), 0);
    // Byte equality covers the fields not checked by name above: copying must neither lose nor
    // alter any of them.
    EXPECT_EQ(testsupport::ReadFileBytes(copied), bytes) << "embed " << c.embed;
  }
}

TEST(PictureRecord, CopyRefusesDamagedRecords) {
  TempDir dir;
  const std::vector<uint8_t> pict = WriteBoxPict(dir / "box.pict", 40, 30);
  const std::filesystem::path made = dir / "made";
  ASSERT_EQ(FrameRecord("make " + ShellQuote(made.string()) + " " +
                        ShellQuote("7 w=100 h=80 file=" + (dir / "box.pict").string())),
            0);
  const std::vector<uint8_t> good = testsupport::ReadFileBytes(made);
  // Counted back from the end, where the picture bytes lie. With a 100-byte picture in a 400-byte
  // record this gives 126, and the picture's length is then overwritten at 128 to 131.
  const size_t blocksAt = good.size() - pict.size() - 174;
  std::vector<uint8_t> longer = good, damaged = good;
  be::PutU32(longer.data() + blocksAt + 2, uint32_t(pict.size() + 1));  // one byte past the end
  // A PICT opens with a 2-byte size and an 8-byte rectangle, so offset 10 is its first opcode. The
  // stored length stays right, so only a look inside the picture can find this damage.
  damaged[good.size() - pict.size() + 10] = 0xFF;                       // inside the first opcodes
  damaged[good.size() - pict.size() + 11] = 0xFF;
  for (const auto* bytes : {&longer, &damaged}) {
    testsupport::WriteFileBytes(dir / "bad", *bytes);
    EXPECT_EQ(FrameRecord("copy 7 " + ShellQuote((dir / "bad").string()) + " " +
                          ShellQuote((dir / "out").string())),
              1);
    // A refused copy must leave no output file behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
  }
}

}  // namespace
