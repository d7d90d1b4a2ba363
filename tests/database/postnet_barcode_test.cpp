// The POSTNET digits of merge field 100 are what the barcode library's POSTNET encoder draws.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "barcode/Postal.h"
#include "database/FieldCatalogue.h"
#include "database/MergeValues.h"

namespace {

void SetZipSample(SInt32 id, const std::string& value) {
  Str255 text;
  text[0] = UInt8(value.size());
  std::memcpy(text + 1, value.data(), value.size());
  BaseFieldID2Preview(id, 1, text);
}

TEST(PostnetDigits, AreEncodedByThePostnetSymbology) {
  struct Case {
    const char* zip;
    const char* street;
    size_t digits;
  };
  const Case cases[] = {
      {"12345", "1 Main St", 5},        {"12345-6789", "123 Main St", 11},
      {"123456789", "PO BOX 4567", 11}, {"12345-6789-01", "5 Oak Road", 11},
      {"1234567", "123 Main St", 0},    {"", "", 0},
  };
  for (const Case& c : cases) {
    SetZipSample(kFieldZipCode, c.zip);
    SetZipSample(kFieldStreet, c.street);
    Str255 digits;
    GetPostnet(nullptr, digits);
    ASSERT_EQ(digits[0], c.digits) << c.zip;
    TBarInfo info{};
    info.symbology = kBarPostnet;
    std::memcpy(info.data, digits, size_t(digits[0]) + 1);
    BarSymbol symbol;
    bool drawn = DrawPNetBarcode(info, symbol);
    EXPECT_EQ(drawn, c.digits != 0) << c.zip;
    // Frame bars, five bars per digit and five for the check digit.
    if (drawn) {
      EXPECT_EQ(symbol.bars.size(), 2 + 5 * (c.digits + 1)) << c.zip;
    }
  }
}

}  // namespace
