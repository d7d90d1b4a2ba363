// The stored 308-byte barcode settings record: size, offsets (read back by Python's struct)
// and refusal of short input.
#include <gtest/gtest.h>

#include "BarTestSupport.h"

namespace {

// Neighbouring numeric fields get different values, so two of them swapped or shifted show up in
// the bytes; the negative ones show whether the sign survives.
TBarInfo Sample() {
  TBarInfo info;
  StdToP("9780201633610", info.data);
  info.barHeight = 1.25;
  info.narrowWidth = 5;
  info.spaceWidth = -6;
  info.charGap = 7;
  info.angle = 90.5;
  info.symbology = kBarISBN;
  info.showText = 1, info.outerLeadingDigit = 2, info.outerCheckDigit = 3, info.showStartStop = 4;
  info.checkChar = 5, info.bearerBars = 6, info.rebuild = 7, info.isbnPrefix = 2;
  info.symbolRect = {-16, -17, 300, 400};
  info.origin = {12, -13};
  // A sixth has no exact binary form, so Python prints 0.16666666666666666 only if the double
  // comes through whole.
  info.textSize = 1.0 / 6;
  return info;
}

TEST(BarInfoRecordTest, FieldsSitAtTheirOffsets) {
  std::vector<uint8_t> bytes;
  WriteBarInfo(Sample(), bytes);
  // Checked before the skip, so the size is tested even without Python.
  ASSERT_EQ(bytes.size(), kBarInfoSize);
  if (!testsupport::HaveCommand("python3")) GTEST_SKIP() << "python3 is not installed";
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "bar.bin", bytes);
  std::string out;
  // The `>` reads big-endian without padding, so the three formats meet end to end: 22 bytes from
  // 256 reach 278, 10 more reach 288 and 20 more reach 308. Byte 0 is the length of the data, 13
  // here.
  std::string script =
      "import struct,sys; b=open(sys.argv[1],'rb').read(); "
      "print(len(b), b[0], b[1:14].decode(), struct.unpack_from('>d3hd', b, 256), "
      "struct.unpack_from('>h8B', b, 278), "
      "struct.unpack_from('>4h2hd', b, 288))";
  ASSERT_EQ(
      testsupport::RunCommand("python3 -c \"" + script + "\" " + (dir / "bar.bin").string(), &out),
      0)
      << out;
  EXPECT_EQ(out,
            "308 13 9780201633610 (1.25, 5, -6, 7, 90.5) (13, 1, 2, 3, 4, 5, 6, 7, 2) "
            "(-16, -17, 300, 400, 12, -13, 0.16666666666666666)\n");
}

TEST(BarInfoRecordTest, ReadsBackWhatWasWritten) {
  std::vector<uint8_t> bytes;
  WriteBarInfo(Sample(), bytes);
  bytes.push_back(0xEE);  // a longer stream: only the record is read
  std::optional<TBarInfo> read = ReadBarInfo(bytes);
  ASSERT_TRUE(read);
  std::vector<uint8_t> again;
  WriteBarInfo(*read, again);
  // Comparing the rewritten bytes covers the whole record, not just the fields named below.
  EXPECT_EQ(again, std::vector<uint8_t>(bytes.begin(), bytes.begin() + kBarInfoSize));
  EXPECT_EQ(read->symbolRect, Sample().symbolRect);
  EXPECT_EQ(read->origin, Sample().origin);
}

TEST(BarInfoRecordTest, RefusesShortInput) {
  std::vector<uint8_t> bytes;
  WriteBarInfo(Sample(), bytes);
  // Leaves 307 bytes, one too few.
  bytes.pop_back();
  EXPECT_FALSE(ReadBarInfo(bytes));
  EXPECT_FALSE(ReadBarInfo({}));
}

}  // namespace
