#include <cstdio>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/FaxG4.h"
#include "support/TestSupport.h"

namespace {

struct FaxBitmap {
  int width, height;
  std::vector<uint32_t> words;  // pixel x of row y: bit x & 31 of word y * rowWords + x / 32
  int RowWords() const { return (width + 31) / 32; }
  bool Black(int x, int y) const {
    return (words[size_t(y * RowWords() + x / 32)] >> (x & 31)) & 1;
  }
};

FaxBitmap MakeFaxBitmap(int width, int height, const std::function<bool(int, int)>& black) {
  FaxBitmap b{width, height, {}};
  b.words.assign(size_t(b.RowWords() * height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (black(x, y)) b.words[size_t(y * b.RowWords() + x / 32)] |= 1u << (x & 31);
  // Bits past the width are left set in some rows: the coder must ignore them.
  if (width % 32 != 0)
    for (int y = 0; y < height; y += 2)
      b.words[size_t(y * b.RowWords() + b.RowWords() - 1)] |= ~0u << (width % 32);
  return b;
}

// Ghostscript's CCITTFaxDecode filter, drawing the data as an image mask one device pixel a
// sample; the page read back as a plain bitmap, 1 for every painted pixel.
std::string DecodedByGhostscript(const testsupport::TempDir& dir, const FaxBitmap& b,
                                 const std::vector<uint8_t>& coded) {
  std::string hex;
  char two[3];
  for (uint8_t byte : coded) {
    std::snprintf(two, sizeof two, "%02X", byte);
    hex += two;
  }
  const std::string w = std::to_string(b.width), h = std::to_string(b.height);
  const std::string program =
      "%!PS\n" + w + " " + h + " scale\n<< /ImageType 1 /Width " + w + " /Height " + h +
      " /BitsPerComponent 1 /Decode [0 1] /ImageMatrix [" + w + " 0 0 -" + h + " 0 " + h +
      "] /DataSource currentfile /ASCIIHexDecode filter << /Columns " + w + " /Rows " + h +
      " /K -1 >> /CCITTFaxDecode filter >> imagemask\n" + hex + ">\nshowpage\n";
  const auto ps = dir / "fax.ps", pbm = dir / "fax.pbm";
  testsupport::WriteFileBytes(ps, std::vector<uint8_t>(program.begin(), program.end()));
  std::string log;
  if (testsupport::RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbm -r72 -g" + w + "x" + h +
                                  " -sOutputFile=" + pbm.string() + " " + ps.string() + " 2>&1",
                              &log) != 0)
    return "gs failed: " + log;
  const auto bytes = testsupport::ReadFileBytes(pbm);
  std::istringstream text(std::string(bytes.begin(), bytes.end()));
  // Plain PBM: "P1", comment lines, the size, then a 0 or 1 digit a pixel.
  std::string line, bits;
  std::getline(text, line);
  while (std::getline(text, line) && line.rfind('#', 0) == 0) {}
  for (char c; text.get(c);)
    if (c == '0' || c == '1') bits += c;
  return bits;
}

std::string ExpectedBits(const FaxBitmap& b) {
  std::string bits;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) bits += b.Black(x, y) ? '1' : '0';
  return bits;
}

TEST(FaxG4, GhostscriptDecodesWhatWeCode) {
  if (!testsupport::HaveCommand("gs")) GTEST_SKIP() << "Ghostscript is not installed";
  std::mt19937 random(7);
  std::vector<std::vector<bool>> noise(23, std::vector<bool>(97));
  for (auto& row : noise)
    for (size_t x = 0; x < row.size(); ++x) row[x] = random() % 3 == 0;
  const struct {
    const char* what;
    FaxBitmap bitmap;
  } cases[] = {
      // Bars of 1 to 4 pixels repeated row after row: vertical modes under the row above.
      {"bars", MakeFaxBitmap(200, 5, [](int x, int) { return (x / 3 + x / 7) % 2 == 1; })},
      // Bars that shift by 1 to 5 pixels a row: vertical, pass and horizontal modes.
      {"slanted", MakeFaxBitmap(90, 12, [](int x, int y) { return ((x + y * (y % 5)) / 6) % 2; })},
      {"noise", MakeFaxBitmap(97, 23, [&](int x, int y) { return noise[size_t(y)][size_t(x)]; })},
      // Runs past 63, 1728 and 2560 pixels: make-up and extended make-up codes of both colours.
      {"long runs", MakeFaxBitmap(3000, 3,
                                  [](int x, int y) {
                                    return y == 0   ? x >= 5 && x < 2705
                                           : y == 1 ? x < 1800 || x == 2999
                                                    : x >= 64 && x < 128;
                                  })},
      {"all black", MakeFaxBitmap(40, 3, [](int, int) { return true; })},
      {"all white", MakeFaxBitmap(33, 2, [](int, int) { return false; })},
      {"edges", MakeFaxBitmap(64, 4, [](int x, int y) { return x == 0 || x == 63 || x == y; })},
  };
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    const FaxBitmap& b = c.bitmap;
    const std::vector<uint8_t> coded = EncodeFaxG4(b.words.data(), b.RowWords(), b.width, b.height);
    EXPECT_EQ(DecodedByGhostscript(dir, b, coded), ExpectedBits(b)) << c.what;
  }
}

}  // namespace
