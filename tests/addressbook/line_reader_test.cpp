// The exchange files' line reader: every line end, the byte-order marks, UTF-16 in either order
// (surrogate pairs as RFC 2781 section 2.1 gives them) turned into UTF-8, lines cut at the
// limit, and the pieces that fall across the reader's 64 KiB reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addressbook/exchange/LineReader.h"

namespace {

using namespace std::string_literals;

struct LineCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

std::vector<std::string> ReadLines(const std::string& bytes, size_t maxLine = kMaxExchangeLine) {
  StringSource source(bytes);
  LineReader reader(source, maxLine);
  std::vector<std::string> lines;
  for (std::string line; reader.Next(line);) lines.push_back(line);
  return lines;
}

// Little-endian UTF-16 of ASCII text.
std::string Utf16LE(const std::string& ascii) {
  std::string out;
  for (char c : ascii) out += std::string{c, '\0'};
  return out;
}

// U+1F600 is D83D DE00 in UTF-16 and F0 9F 98 80 in UTF-8; U+10302 is RFC 2781's D800 DF02.
const LineCase kLineCases[] = {
    {"CR, LF and CR LF each end one line", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    {"empty lines are kept, no line after the last end", "\n\r\n\r", {"", "", ""}},
    {"other bytes pass as they are", "Ren\xE9\t\x8E\n", {"Ren\xE9\t\x8E"}},
    {"a UTF-8 mark is dropped", "\xEF\xBB\xBFZo\xC3\xAB\r\n", {"Zo\xC3\xAB"}},
    {"UTF-16 LE after its mark", "\xFF\xFE"s + Utf16LE("ab\r\ncd"), {"ab", "cd"}},
    {"UTF-16 BE after its mark", "\xFE\xFF\0a\0\xE9\0\n"s, {"a\xC3\xA9"}},
    {"UTF-16 LE known by its zero bytes", Utf16LE("x\ry"), {"x", "y"}},
    {"UTF-16 BE known by its zero bytes", "\0O\0K"s, {"OK"}},
    {"a surrogate pair is one character", "\xFF\xFE\x3D\xD8\x00\xDE"s, {"\xF0\x9F\x98\x80"}},
    {"RFC 2781's pair, big-endian", "\xFE\xFF\xD8\x00\xDF\x02"s, {"\xF0\x90\x8C\x82"}},
    {"a lone low half is U+FFFD", "\xFF\xFE\x00\xDC"s + Utf16LE("a"), {"\xEF\xBF\xBD\x61"}},
    {"a high half without its low one is U+FFFD",
     "\xFF\xFE\x3D\xD8"s + Utf16LE("a"),
     {"\xEF\xBF\xBD\x61"}},
    {"a high half at the end is U+FFFD", "\xFF\xFE" + Utf16LE("a") + "\x3D\xD8", {"a\xEF\xBF\xBD"}},
};

TEST(LineReader, LineEndsMarksAndUtf16) {
  for (const LineCase& c : kLineCases) EXPECT_EQ(ReadLines(c.bytes), c.lines) << c.what;
}

TEST(LineReader, ALongLineIsCutAtTheLimitAndTheNextStartsAfterItsEnd) {
  StringSource source("abcdefg\nxy\n");
  LineReader reader(source, 4);
  std::string line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "abcd");
  EXPECT_TRUE(reader.Overlong());
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "xy");
  EXPECT_FALSE(reader.Overlong());
  EXPECT_FALSE(reader.Next(line));
}

// The reader takes 64 KiB at a time: a CR LF or a surrogate pair split between two reads is
// still one line end or one character, and a line longer than a read comes whole.
TEST(LineReader, PiecesSplitBetweenReadsStayWhole) {
  constexpr size_t kRead = 64 << 10;
  const std::string first(kRead - 1, 'a');
  EXPECT_EQ(ReadLines(first + "\r\nb"), (std::vector<std::string>{first, "b"}))
      << "CR last in the first read, LF first in the next";

  const std::string twoReads(2 * kRead + 10, 'z');
  EXPECT_EQ(ReadLines(twoReads + "\nq"), (std::vector<std::string>{twoReads, "q"}));

  // After the mark, the high half fills the first read's last two bytes.
  const std::string units((kRead - 4) / 2, 'u');
  EXPECT_EQ(ReadLines("\xFF\xFE" + Utf16LE(units) + "\x3D\xD8\x00\xDE"s),
            (std::vector<std::string>{units + "\xF0\x9F\x98\x80"}));
}

}  // namespace
