// Rendered symbols read back by a real scanner (zbarimg), upright and turned a quarter,
// and the exit status of the rendering program for data that cannot be encoded.
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

// One symbol to draw and the lines the scanner should print for it; a set, since an add-on is
// reported as a symbol of its own and the order does not matter.
struct ScanCase {
  std::string name;
  std::string code, data, options;
  std::set<std::string> expected;
};

// Runs barcode_png; its exit status.
int Render(const std::string& code, const std::string& data, const std::filesystem::path& png,
           const std::string& options) {
  std::string out;
  // The data stands in single quotes so that the shell leaves characters such as `*` alone; it
  // must hold no single quote itself. The options stay unquoted to split into several arguments.
  return testsupport::RunCommand(testsupport::ProgramPath("barcode_png").string() + " " + code +
                                     " '" + data + "' '" + png.string() + "' " + options,
                                 &out);
}

std::set<std::string> Scan(const std::filesystem::path& png) {
  std::string out;
  // The enable options let the scanner report add-ons, UPC and ISBN under their own type names,
  // which the expected lines rely on. Its error output is dropped so that only results are read as
  // lines.
  testsupport::RunCommand(
      "{ zbarimg -q -Sean2.enable -Sean5.enable -Supca.enable -Supce.enable -Sisbn13.enable '" +
          png.string() + "' 2>/dev/null; }",
      &out);
  std::set<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.insert(line);
  return lines;
}

class ScanTest : public ::testing::TestWithParam<std::tuple<ScanCase, int>> {};

TEST_P(ScanTest, ScannerReadsTheData) {
  if (!testsupport::HaveCommand("zbarimg")) GTEST_SKIP() << "zbarimg is not installed";
  const auto& [c, angle] = GetParam();
  testsupport::TempDir dir;
  auto png = dir / "symbol.png";
  ASSERT_EQ(Render(c.code, c.data, png, c.options + " --text --angle " + std::to_string(angle)), 0);
  EXPECT_EQ(Scan(png), c.expected) << c.name << " at " << angle;
}

// Expected data includes the check digits the program adds. For 590123412345 the weights 1 and 3
// give 17 + 3 x 22 = 83, so 7 follows. InterleavedBearers gains a check digit 4, making nine
// digits, and a leading 0 restores the even count that digit pairs need.
const ScanCase kScanCases[] = {
    {"Ean13", "11", "590123412345", "", {"EAN-13:5901234123457"}},
    {"Ean13AddOn2", "11", "59012341234512", "", {"EAN-13:5901234123457", "EAN-2:12"}},
    {"Ean13AddOn5", "11", "59012341234552495", "", {"EAN-13:5901234123457", "EAN-5:52495"}},
    {"Ean8", "12", "9638507", "", {"EAN-8:96385074"}},
    {"Ean8AddOn2", "12", "963850712", "", {"EAN-8:96385074", "EAN-2:12"}},
    {"UpcA", "9", "03600029145", "", {"UPC-A:036000291452"}},
    {"UpcE", "10", "123456", "", {"UPC-E:01234565"}},
    {"Isbn", "13", "020163361", "--isbn-prefix 1", {"ISBN-13:9780201633610"}},
    {"Issn", "14", "123456700", "", {"EAN-13:9771234567003"}},
    {"Code39", "7", "CODE-39", "", {"CODE-39:CODE-39"}},
    {"Code39Check", "7", "abc", "--check", {"CODE-39:ABCX"}},
    {"Code128", "8", "HI345678", "", {"CODE-128:HI345678"}},
    {"Code128SetC", "8", "É1234ÑHello", "", {"CODE-128:1234Hello"}},
    {"Code128SetA", "8", "HiÖXYZ", "", {"CODE-128:HiXYZ"}},
    {"Interleaved", "6", "1234567890", "", {"I2/5:1234567890"}},
    {"InterleavedCheck", "6", "1234567", "--check", {"I2/5:12345670"}},
    {"InterleavedBearers", "6", "12345678", "--check --bearers", {"I2/5:0123456784"}},
    {"Codabar", "15", "A1234B", "", {"Codabar:A1234B"}},
    {"CodabarCheck", "15", "A1234B", "--check", {"Codabar:A12347B"}},
    {"CodabarWide", "15", "C12:34/56.78+9D", "--module 3", {"Codabar:C12:34/56.78+9D"}},
};

// Each of the 20 cases runs at both angles, 40 tests in all.
INSTANTIATE_TEST_SUITE_P(Symbols, ScanTest,
                         ::testing::Combine(::testing::ValuesIn(kScanCases),
                                            ::testing::Values(0, 90)),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so the angle is appended: `Ean13_90`.
                           return std::get<0>(info.param).name + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST(BarcodePngTest, PlaceholderForDataThatCannotBeEncoded) {
  testsupport::TempDir dir;
  const ScanCase invalid[] = {
      {"Ean8Short", "12", "1234", "", {}},
      {"Code39Star", "7", "AB*C", "", {}},
      {"IsbnPrefix", "13", "020163361", "--isbn-prefix 3", {}},
      {"Code128Empty", "8", "", "", {}},
      {"PostnetEight", "1", "12345678", "", {}},
  };
  for (const ScanCase& c : invalid) {
    // Status 3 means the data was refused; it is checked even where the scanner is not installed.
    // Every case writes over the same picture, so the scan must follow its own rendering.
    EXPECT_EQ(Render(c.code, c.data, dir / "p.png", c.options), 3) << c.name;
    if (testsupport::HaveCommand("zbarimg")) {
      EXPECT_TRUE(Scan(dir / "p.png").empty()) << c.name;
    }
  }
  std::string out;
  // A code without data or a picture path is a usage error, with status 2 instead of 3.
  EXPECT_EQ(testsupport::RunCommand(testsupport::ProgramPath("barcode_png").string() + " 11", &out),
            2);
}

}  // namespace
