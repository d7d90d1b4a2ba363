#include <cmath>

#include <gtest/gtest.h>

#include "foundation/RectInfoRecord.h"
#include "support/TestSupport.h"

namespace {

RectInfo Sample() {
  RectInfo ri;
  ri.origin = Point{-12, 300};
  ri.size = Point{40, -7};
  ri.angle = 33.5f;
  ri.length = 123.25f;
  ri.penWidth = 4;
  ri.lineStyle = 9;
  ri.sides = 0x25;
  ri.pad = 0xAB;
  return ri;
}

TEST(RectInfoRecord, BytesMatchTheStoredLayout) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  WriteRectInfo(w, Sample());
  ASSERT_EQ(bytes.size(), kRectInfoSize);

  // The layout as an independent packer sees it: big-endian, no padding.
  testsupport::TempDir dir;
  const auto path = dir / "expected.bin";
  const std::string script =
      "import struct,sys; open(sys.argv[1],'wb').write(struct.pack('>hhhhffhhBB', -12, 300, 40, "
      "-7, 33.5, "
      "123.25, 4, 9, 0x25, 0xAB))";
  ASSERT_EQ(testsupport::RunCommand("python3 -c \"" + script + "\" " + path.string()), 0);
  EXPECT_EQ(bytes, testsupport::ReadFileBytes(path));

  be::Reader r(bytes.data(), bytes.size());
  RectInfo back;
  ASSERT_TRUE(ReadRectInfo(r, back));
  EXPECT_EQ(back, Sample());
  EXPECT_EQ(r.pos(), kRectInfoSize);
}

TEST(RectInfoRecord, ShortOrNonNumericRecordsAreRefused) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  WriteRectInfo(w, Sample());
  const RectInfo untouched{Point{1, 2}, Point{3, 4}, 5, 6, 7, 8, 9, 10};

  be::Reader shortReader(bytes.data(), kRectInfoSize - 1);
  RectInfo ri = untouched;
  EXPECT_FALSE(ReadRectInfo(shortReader, ri));
  EXPECT_EQ(ri, untouched);
  EXPECT_EQ(shortReader.pos(), 0u);

  for (float bad : {std::nanf(""), INFINITY}) {
    std::vector<uint8_t> damaged = bytes;
    be::PutF32(damaged.data() + 8, bad);
    be::Reader angleReader(damaged.data(), damaged.size());
    EXPECT_FALSE(ReadRectInfo(angleReader, ri));
    damaged = bytes;
    be::PutF32(damaged.data() + 12, bad);
    be::Reader lengthReader(damaged.data(), damaged.size());
    EXPECT_FALSE(ReadRectInfo(lengthReader, ri));
    EXPECT_EQ(ri, untouched);
  }
}

}  // namespace
