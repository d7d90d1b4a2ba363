/*
 * Checks three low-level platform services by round trip and at their limits: resizable handle
 * blocks, big-endian byte streams, and conversion between Mac Roman and UTF-8. The handle test
 * sets an allocation limit partway through and has to lift it before its later allocations.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/BigEndian.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

TEST(Handles, ResizeKeepsContentsAndFailureLeavesBlockAlone) {
  Handle h = NewHandle(4);
  ASSERT_NE(h, nullptr);
  std::memcpy(*h, "abcd", 4);
  SetHandleSize(h, 8);
  EXPECT_EQ(MemError(), noErr);
  EXPECT_EQ(GetHandleSize(h), 8);
  EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);

  // The limit lies between the current 8 bytes and the 17 asked for, so the resize fails and the
  // size must stay 8.
  SetAllocationLimitForTesting(16);
  SetHandleSize(h, 17);
  EXPECT_EQ(MemError(), memFullErr);
  EXPECT_EQ(GetHandleSize(h), 8);
  EXPECT_EQ(NewHandle(100), nullptr);
  // The limit is lifted before the copy, which needs a second block that grows to 10 bytes.
  SetAllocationLimitForTesting(-1);

  Handle copy = h;
  ASSERT_EQ(HandToHand(&copy), noErr);
  EXPECT_NE(copy, h);
  EXPECT_EQ(std::memcmp(*copy, "abcd", 4), 0);
  ASSERT_EQ(PtrAndHand("ef", copy, 2), noErr);
  EXPECT_EQ(GetHandleSize(copy), 10);
  DisposeHandle(copy);
  DisposeHandle(h);
}

TEST(BigEndian, WriterAndReaderAgreeAndReaderStopsAtTheEnd) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  w.S16(-2);
  w.U32(0x01020304);
  w.F64(2.5);
  const unsigned char name[] = "\x05Hello";
  w.PString(name, 8);
  // The string takes 6 bytes with its length byte but fills its whole 8-byte field.
  ASSERT_EQ(bytes.size(), 2u + 4 + 8 + 8);
  EXPECT_EQ(bytes[2], 0x01);
  EXPECT_EQ(bytes[5], 0x04);

  be::Reader r(bytes.data(), bytes.size());
  EXPECT_EQ(r.S16(), -2);
  EXPECT_EQ(r.U32(), 0x01020304u);
  EXPECT_EQ(r.F64(), 2.5);
  unsigned char back[8];
  r.PString(back, 8);
  EXPECT_EQ(PToStd(back), "Hello");
  EXPECT_TRUE(r.ok());
  // All 22 bytes are used up, so this read yields 0; only ok() tells that from a stored zero.
  EXPECT_EQ(r.U16(), 0);
  EXPECT_FALSE(r.ok());
}

TEST(MacRoman, RoundTripsThroughUtf8AndFoldsCaseAndAccents) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += char(c);
  EXPECT_EQ(Utf8ToMacRoman(MacRomanToUtf8(all)), all);
  EXPECT_EQ(MacRomanToUtf8("\x8E"), "\xC3\xA9");      // é
  EXPECT_EQ(Utf8ToMacRoman("\xE2\x82\xAC"), "\xDB");  // euro sign
  // Three bytes of one unmappable character give a single question mark.
  EXPECT_EQ(Utf8ToMacRoman("\xE4\xB8\xAD"), "?");
  EXPECT_EQ(Utf8ToMacRoman("a\xFF"), "a?");
  EXPECT_EQ(MacRomanUpper(0x8E), 0x83);  // é -> É
  EXPECT_EQ(MacRomanLower(0x83), 0x8E);
  EXPECT_EQ(MacRomanBaseLetter(0x8E), 'e');
  EXPECT_EQ(MacRomanBaseLetter(0x80), 'A');
  EXPECT_EQ(MacRomanUpper('q'), 'Q');
}

TEST(MacRoman, ExactConversionRefusesWhatHasNoMacRomanForm) {
  struct Case {
    const char* utf8;
    bool converts;
    const char* macRoman;
  };
  const Case cases[] = {
      {"Caf\xC3\xA9", true, "Caf\x8E"},    // é is 0x8E
      {"\xE2\x82\xAC 5", true, "\xDB 5"},  // euro sign is 0xDB
      {"", true, ""},
      {"\xE4\xB8\xAD\xE6\x96\x87", false, ""},  // CJK: no Mac Roman form
      {"a\xFF", false, ""},                     // not UTF-8
  };
  for (const Case& c : cases) {
    std::string out;
    ASSERT_EQ(Utf8ToMacRomanExact(c.utf8, &out), c.converts) << c.utf8;
    if (c.converts) {
      EXPECT_EQ(out, c.macRoman) << c.utf8;
    }
  }
}
