// Text and dates between exchange files and the records: UTF-8 or Latin-1 (Windows-1252 at 0x80
// to 0x9F) to Mac Roman and back, line ends, the character sets a vCard names, and dates in
// ISO 8601 or in the database's order to the packed YYYYMMDD. Mac Roman codes are those of
// Python's mac_roman codec (é 0x8E, ë 0x91, “ 0xD2, € 0xDB, Ã 0xCC, © 0xA9).
#include <gtest/gtest.h>

#include <string>

#include "addressbook/exchange/ExchangeText.h"

namespace {

struct FileTextCase {
  const char* what;
  const char* bytes;
  ECharset charset;
  const char* macRoman;
};

const FileTextCase kFileTextCases[] = {
    {"ASCII keeps its bytes, every line end becomes CR", "a\r\nb\nc\rd", ECharset::unknown,
     "a\rb\rc\rd"},
    {"UTF-8", "Zo\xC3\xAB Ren\xC3\xA9", ECharset::unknown, "Zo\x91 Ren\x8E"},
    {"bytes that are no UTF-8 are Latin-1", "Zo\xEB", ECharset::unknown, "Zo\x91"},
    {"0x80 to 0x9F are Windows' letters", "\x93\x80\x94", ECharset::unknown, "\xD2\xDB\xD3"},
    {"declared Latin-1 wins over bytes that look like UTF-8", "\xC3\xA9", ECharset::latin1,
     "\xCC\xA9"},
    {"declared UTF-8", "\xE2\x82\xAC", ECharset::utf8, "\xDB"},
    {"a letter Mac Roman lacks loses its marks", "Dvo\xC5\x99\xC3\xA1k \xC5\x91", ECharset::utf8,
     "Dvor\x87k o"},
    {"anything else Mac Roman lacks is '?'", "\xE2\x9C\x93", ECharset::utf8, "?"},
    {"the old program's own files stay Mac Roman", "Ren\x8E\n", ECharset::macRoman, "Ren\x8E\r"},
};

TEST(ExchangeText, FileTextBecomesMacRomanWithCarriageReturns) {
  for (const FileTextCase& c : kFileTextCases)
    EXPECT_EQ(TextFromFile(c.bytes, c.charset), c.macRoman) << c.what;
}

TEST(ExchangeText, MacRomanGoesOutAsUtf8WithLineFeeds) {
  EXPECT_EQ(TextToFile("Ren\x8E\rZo\x91\r\n\xDB"), "Ren\xC3\xA9\nZo\xC3\xAB\n\xE2\x82\xAC");
}

TEST(ExchangeText, CharsetNamesAreMatchedWithoutCase) {
  const struct {
    const char* name;
    ECharset charset;
  } cases[] = {{"utf-8", ECharset::utf8},         {"UTF8", ECharset::utf8},
               {"iso-8859-1", ECharset::latin1},  {"Windows-1252", ECharset::latin1},
               {"us-ascii", ECharset::latin1},    {"UTF-16", ECharset::unknown},
               {"ISO-8859-2", ECharset::unknown}, {"", ECharset::unknown}};
  for (const auto& c : cases) EXPECT_EQ(CharsetNamed(c.name), c.charset) << c.name;
}

// Date order 0 is month first, 1 day first.
TEST(ExchangeText, FileDatesBecomePackedDatesOrNothing) {
  const struct {
    const char* value;
    SInt32 order;
    const char* packed;
  } cases[] = {
      {"2024-03-15", 0, "20240315"},
      {"20240315", 1, "20240315"},
      {" 2024-03-15T10:30:00Z ", 0, "20240315"},  // a time after the day is ignored
      {"2024-02-29", 0, "20240229"},
      {"03/15/2024", 0, "20240315"},
      {"15/03/2024", 1, "20240315"},
      {"15/03/2024", 0, ""},  // no month 15
      {"2023-02-29", 0, ""},  // 2023 is no leap year
      {"2024-13-01", 0, ""},
      {"", 0, ""},
      {"soon", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PackedDateFromFile(c.value, c.order), c.packed) << c.value << " order " << c.order;
}

TEST(ExchangeText, OnlyAValidPackedDateHasAnIsoForm) {
  EXPECT_EQ(IsoDate("20240315"), "2024-03-15");
  for (const char* bad : {"20241315", "20240230", "2024031", "2024-03-15", ""})
    EXPECT_EQ(IsoDate(bad), "") << bad;
}

}  // namespace
