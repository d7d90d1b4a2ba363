#include <algorithm>
#include <array>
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

// A pixel-by-pixel coder, the oracle of the fast one: it finds every changing element by walking
// pixels from a0, as ITU-T T.6 defines them, and it coded every mask of the test below exactly as
// the first, Ghostscript-checked version of the fast coder did.
namespace fax_oracle {

struct OracleCode {
  uint16_t bits;
  uint8_t length;
};

// ITU-T T.4, Table 2: terminating codes of runs 0 to 63, white then black.
constexpr OracleCode kOracleWhite[64] = {
    {0x35, 8}, {0x07, 6}, {0x07, 4}, {0x08, 4}, {0x0B, 4}, {0x0C, 4}, {0x0E, 4}, {0x0F, 4},
    {0x13, 5}, {0x14, 5}, {0x07, 5}, {0x08, 5}, {0x08, 6}, {0x03, 6}, {0x34, 6}, {0x35, 6},
    {0x2A, 6}, {0x2B, 6}, {0x27, 7}, {0x0C, 7}, {0x08, 7}, {0x17, 7}, {0x03, 7}, {0x04, 7},
    {0x28, 7}, {0x2B, 7}, {0x13, 7}, {0x24, 7}, {0x18, 7}, {0x02, 8}, {0x03, 8}, {0x1A, 8},
    {0x1B, 8}, {0x12, 8}, {0x13, 8}, {0x14, 8}, {0x15, 8}, {0x16, 8}, {0x17, 8}, {0x28, 8},
    {0x29, 8}, {0x2A, 8}, {0x2B, 8}, {0x2C, 8}, {0x2D, 8}, {0x04, 8}, {0x05, 8}, {0x0A, 8},
    {0x0B, 8}, {0x52, 8}, {0x53, 8}, {0x54, 8}, {0x55, 8}, {0x24, 8}, {0x25, 8}, {0x58, 8},
    {0x59, 8}, {0x5A, 8}, {0x5B, 8}, {0x4A, 8}, {0x4B, 8}, {0x32, 8}, {0x33, 8}, {0x34, 8}};
constexpr OracleCode kOracleBlack[64] = {
    {0x37, 10}, {0x02, 3},  {0x03, 2},  {0x02, 2},  {0x03, 3},  {0x03, 4},  {0x02, 4},  {0x03, 5},
    {0x05, 6},  {0x04, 6},  {0x04, 7},  {0x05, 7},  {0x07, 7},  {0x04, 8},  {0x07, 8},  {0x18, 9},
    {0x17, 10}, {0x18, 10}, {0x08, 10}, {0x67, 11}, {0x68, 11}, {0x6C, 11}, {0x37, 11}, {0x28, 11},
    {0x17, 11}, {0x18, 11}, {0xCA, 12}, {0xCB, 12}, {0xCC, 12}, {0xCD, 12}, {0x68, 12}, {0x69, 12},
    {0x6A, 12}, {0x6B, 12}, {0xD2, 12}, {0xD3, 12}, {0xD4, 12}, {0xD5, 12}, {0xD6, 12}, {0xD7, 12},
    {0x6C, 12}, {0x6D, 12}, {0xDA, 12}, {0xDB, 12}, {0x54, 12}, {0x55, 12}, {0x56, 12}, {0x57, 12},
    {0x64, 12}, {0x65, 12}, {0x52, 12}, {0x53, 12}, {0x24, 12}, {0x37, 12}, {0x38, 12}, {0x27, 12},
    {0x28, 12}, {0x58, 12}, {0x59, 12}, {0x2B, 12}, {0x2C, 12}, {0x5A, 12}, {0x66, 12}, {0x67, 12}};
// T.4, Table 3a: make-up codes of runs 64 to 1728 in steps of 64, white then black.
constexpr OracleCode kOracleWhiteMakeUp[27] = {
    {0x1B, 5}, {0x12, 5}, {0x17, 6}, {0x37, 7}, {0x36, 8}, {0x37, 8}, {0x64, 8},
    {0x65, 8}, {0x68, 8}, {0x67, 8}, {0xCC, 9}, {0xCD, 9}, {0xD2, 9}, {0xD3, 9},
    {0xD4, 9}, {0xD5, 9}, {0xD6, 9}, {0xD7, 9}, {0xD8, 9}, {0xD9, 9}, {0xDA, 9},
    {0xDB, 9}, {0x98, 9}, {0x99, 9}, {0x9A, 9}, {0x18, 6}, {0x9B, 9}};
constexpr OracleCode kOracleBlackMakeUp[27] = {
    {0x0F, 10}, {0xC8, 12}, {0xC9, 12}, {0x5B, 12}, {0x33, 12}, {0x34, 12}, {0x35, 12},
    {0x6C, 13}, {0x6D, 13}, {0x4A, 13}, {0x4B, 13}, {0x4C, 13}, {0x4D, 13}, {0x72, 13},
    {0x73, 13}, {0x74, 13}, {0x75, 13}, {0x76, 13}, {0x77, 13}, {0x52, 13}, {0x53, 13},
    {0x54, 13}, {0x55, 13}, {0x5A, 13}, {0x5B, 13}, {0x64, 13}, {0x65, 13}};
// T.4, Table 3b: make-up codes of runs 1792 to 2560 in steps of 64, both colours.
constexpr OracleCode kOracleExtended[13] = {
    {0x08, 11}, {0x0C, 11}, {0x0D, 11}, {0x12, 12}, {0x13, 12}, {0x14, 12}, {0x15, 12},
    {0x16, 12}, {0x17, 12}, {0x1C, 12}, {0x1D, 12}, {0x1E, 12}, {0x1F, 12}};
// T.6, Table 1.
constexpr OracleCode kOraclePass{0x1, 4}, kOracleHorizontal{0x1, 3}, kOracleEndOfLine{0x1, 12};
constexpr OracleCode kOracleVertical[7] = {{0x02, 7}, {0x02, 6}, {0x02, 3}, {0x1, 1},
                                           {0x03, 3}, {0x03, 6}, {0x03, 7}};

struct OracleBits {
  std::vector<uint8_t> bytes;
  int used = 0;  // bits in the last byte
  void Put(OracleCode c) {
    for (int i = c.length - 1; i >= 0; --i) {
      if (used % 8 == 0) {
        bytes.push_back(0);
        used = 0;
      }
      bytes.back() |= uint8_t(((c.bits >> i) & 1) << (7 - used));
      ++used;
    }
  }
};

// The tables are picked before indexing, as in the coder (GCC 12's undefined-behaviour sanitizer).
void OracleRun(OracleBits& out, int run, bool black) {
  const OracleCode* makeUp = black ? kOracleBlackMakeUp : kOracleWhiteMakeUp;
  const OracleCode* terminating = black ? kOracleBlack : kOracleWhite;
  for (; run >= 2624; run -= 2560) out.Put(kOracleExtended[12]);
  if (run >= 1792) {
    out.Put(kOracleExtended[(run - 1792) / 64]);
    run %= 64;
  } else if (run >= 64) {
    out.Put(makeUp[run / 64 - 1]);
    run %= 64;
  }
  out.Put(terminating[run]);
}

// A row's pixel; left of the row is white.
bool OraclePixel(const uint32_t* row, int x) { return x >= 0 && ((row[x / 32] >> (x & 31)) & 1); }

// The first changing element right of `from` (from 0 on when `from` is -1) whose pixel has the
// colour `black`, or any colour when `anyColour`; `width` when there is none.
int OracleNextChange(const uint32_t* row, int width, int from, bool anyColour, bool black) {
  for (int x = from + 1; x < width; ++x)
    if (OraclePixel(row, x) != OraclePixel(row, x - 1) &&
        (anyColour || OraclePixel(row, x) == black))
      return x;
  return width;
}

std::vector<uint8_t> OracleEncode(const uint32_t* rows, int rowWords, int width, int height) {
  OracleBits out;
  const std::vector<uint32_t> white(size_t(rowWords), 0);
  const uint32_t* reference = white.data();
  for (int y = 0; y < height; ++y) {
    const uint32_t* coding = rows + size_t(y) * size_t(rowWords);
    int a0 = -1;  // the imaginary white element before the row
    bool black = false;
    do {
      const int a1 = OracleNextChange(coding, width, a0, true, false);
      const int a2 = OracleNextChange(coding, width, a1, true, false);
      const int b1 = OracleNextChange(reference, width, a0, false, !black);
      const int b2 = OracleNextChange(reference, width, b1, true, false);
      if (b2 < a1) {
        out.Put(kOraclePass);
        a0 = b2;
      } else if (a1 - b1 >= -3 && a1 - b1 <= 3) {
        out.Put(kOracleVertical[a1 - b1 + 3]);
        a0 = a1;
        black = !black;
      } else {
        out.Put(kOracleHorizontal);
        OracleRun(out, a1 - std::max(a0, 0), black);
        OracleRun(out, a2 - a1, !black);
        a0 = a2;
      }
    } while (a0 < width);
    reference = coding;
  }
  out.Put(kOracleEndOfLine);
  out.Put(kOracleEndOfLine);
  return out.bytes;
}

}  // namespace fax_oracle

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

// A random mask of `height` rows, each row made after the one above it in one of the ways that
// give the coder's modes their work: blank and full rows, repeats, shifted copies with a few
// spans flipped (vertical and pass modes), noise, and runs from 1 to 3000 pixels (horizontal
// mode, make-up codes). Bits past the width and the padding words are random too.
struct RandomFaxMask {
  int width, height, rowWords;
  std::vector<uint32_t> words;
};

RandomFaxMask MakeRandomFaxMask(std::mt19937& random, int width, int height) {
  const int rowWords = (width + 31) / 32 + int(random() % 2);
  RandomFaxMask m{width, height, rowWords, std::vector<uint32_t>(size_t(rowWords * height))};
  auto chance = [&](int percent) { return int(random() % 100) < percent; };
  std::vector<bool> row(static_cast<size_t>(width)), above(row);
  for (int y = 0; y < height; ++y) {
    switch (random() % 6) {
      case 0:
      case 1: std::fill(row.begin(), row.end(), random() % 2 == 0); break;
      case 2: {
        const int shift = int(random() % 11) - 5;
        for (int x = 0; x < width; ++x)
          row[size_t(x)] = x - shift >= 0 && x - shift < width && above[size_t(x - shift)];
        for (int flips = int(random() % 4); flips > 0; --flips) {
          const int from = int(random() % unsigned(width)), to = from + int(random() % 9);
          for (int x = from; x < std::min(to, width); ++x) row[size_t(x)] = !row[size_t(x)];
        }
        break;
      }
      case 3: {
        const int percent = std::array{3, 30, 50, 70, 97}[random() % 5];
        for (int x = 0; x < width; ++x) row[size_t(x)] = chance(percent);
        break;
      }
      case 4: {
        bool black = random() % 2 == 0;
        for (int x = 0; x < width; black = !black) {
          const int run = chance(60)   ? 1 + int(random() % 8)
                          : chance(75) ? 9 + int(random() % 192)
                                       : 200 + int(random() % 2800);
          for (int end = std::min(x + run, width); x < end; ++x) row[size_t(x)] = black;
        }
        break;
      }
      default: row = above;
    }
    uint32_t* words = &m.words[size_t(y * rowWords)];
    for (int w = 0; w < rowWords; ++w) words[w] = uint32_t(random());
    for (int x = 0; x < width; ++x)
      if (row[size_t(x)])
        words[x / 32] |= 1u << (x & 31);
      else
        words[x / 32] &= ~(1u << (x & 31));
    above = row;
  }
  return m;
}

TEST(FaxG4, CodesEveryRandomMaskAsThePixelByPixelCoderDoes) {
  std::mt19937 random(20261216);
  for (int width : {1, 2, 31, 32, 33, 63, 64, 65, 97, 576, 608, 1728, 1729, 2560, 2561, 3000}) {
    for (int i = 0; i < 40; ++i) {
      const int height = 1 + int(random() % (width > 1000 ? 12 : 40));
      const RandomFaxMask m = MakeRandomFaxMask(random, width, height);
      const std::vector<uint8_t> expected =
          fax_oracle::OracleEncode(m.words.data(), m.rowWords, width, height);
      const std::vector<uint8_t> coded = EncodeFaxG4(m.words.data(), m.rowWords, width, height);
      const auto [e, c] =
          std::mismatch(expected.begin(), expected.end(), coded.begin(), coded.end());
      ASSERT_TRUE(e == expected.end() && c == coded.end())
          << "width " << width << ", mask " << i << " of " << height << " rows: byte "
          << (e - expected.begin()) << " of " << expected.size() << " (coded " << coded.size()
          << ")";
    }
  }
}

}  // namespace
