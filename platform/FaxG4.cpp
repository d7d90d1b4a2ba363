#include "platform/FaxG4.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace {

struct Code {
  uint32_t bits;
  uint8_t length;
};

// ITU-T T.4, Table 2: terminating codes of runs 0 to 63, white then black.
constexpr Code kWhiteTerminating[64] = {
    {0x35, 8}, {0x07, 6}, {0x07, 4}, {0x08, 4}, {0x0B, 4}, {0x0C, 4}, {0x0E, 4}, {0x0F, 4},
    {0x13, 5}, {0x14, 5}, {0x07, 5}, {0x08, 5}, {0x08, 6}, {0x03, 6}, {0x34, 6}, {0x35, 6},
    {0x2A, 6}, {0x2B, 6}, {0x27, 7}, {0x0C, 7}, {0x08, 7}, {0x17, 7}, {0x03, 7}, {0x04, 7},
    {0x28, 7}, {0x2B, 7}, {0x13, 7}, {0x24, 7}, {0x18, 7}, {0x02, 8}, {0x03, 8}, {0x1A, 8},
    {0x1B, 8}, {0x12, 8}, {0x13, 8}, {0x14, 8}, {0x15, 8}, {0x16, 8}, {0x17, 8}, {0x28, 8},
    {0x29, 8}, {0x2A, 8}, {0x2B, 8}, {0x2C, 8}, {0x2D, 8}, {0x04, 8}, {0x05, 8}, {0x0A, 8},
    {0x0B, 8}, {0x52, 8}, {0x53, 8}, {0x54, 8}, {0x55, 8}, {0x24, 8}, {0x25, 8}, {0x58, 8},
    {0x59, 8}, {0x5A, 8}, {0x5B, 8}, {0x4A, 8}, {0x4B, 8}, {0x32, 8}, {0x33, 8}, {0x34, 8}};
constexpr Code kBlackTerminating[64] = {
    {0x37, 10}, {0x02, 3},  {0x03, 2},  {0x02, 2},  {0x03, 3},  {0x03, 4},  {0x02, 4},  {0x03, 5},
    {0x05, 6},  {0x04, 6},  {0x04, 7},  {0x05, 7},  {0x07, 7},  {0x04, 8},  {0x07, 8},  {0x18, 9},
    {0x17, 10}, {0x18, 10}, {0x08, 10}, {0x67, 11}, {0x68, 11}, {0x6C, 11}, {0x37, 11}, {0x28, 11},
    {0x17, 11}, {0x18, 11}, {0xCA, 12}, {0xCB, 12}, {0xCC, 12}, {0xCD, 12}, {0x68, 12}, {0x69, 12},
    {0x6A, 12}, {0x6B, 12}, {0xD2, 12}, {0xD3, 12}, {0xD4, 12}, {0xD5, 12}, {0xD6, 12}, {0xD7, 12},
    {0x6C, 12}, {0x6D, 12}, {0xDA, 12}, {0xDB, 12}, {0x54, 12}, {0x55, 12}, {0x56, 12}, {0x57, 12},
    {0x64, 12}, {0x65, 12}, {0x52, 12}, {0x53, 12}, {0x24, 12}, {0x37, 12}, {0x38, 12}, {0x27, 12},
    {0x28, 12}, {0x58, 12}, {0x59, 12}, {0x2B, 12}, {0x2C, 12}, {0x5A, 12}, {0x66, 12}, {0x67, 12}};
// T.4, Table 3a: make-up codes of runs 64 to 1728 in steps of 64, white then black.
constexpr Code kWhiteMakeUp[27] = {{0x1B, 5}, {0x12, 5}, {0x17, 6}, {0x37, 7}, {0x36, 8}, {0x37, 8},
                                   {0x64, 8}, {0x65, 8}, {0x68, 8}, {0x67, 8}, {0xCC, 9}, {0xCD, 9},
                                   {0xD2, 9}, {0xD3, 9}, {0xD4, 9}, {0xD5, 9}, {0xD6, 9}, {0xD7, 9},
                                   {0xD8, 9}, {0xD9, 9}, {0xDA, 9}, {0xDB, 9}, {0x98, 9}, {0x99, 9},
                                   {0x9A, 9}, {0x18, 6}, {0x9B, 9}};
constexpr Code kBlackMakeUp[27] = {
    {0x0F, 10}, {0xC8, 12}, {0xC9, 12}, {0x5B, 12}, {0x33, 12}, {0x34, 12}, {0x35, 12},
    {0x6C, 13}, {0x6D, 13}, {0x4A, 13}, {0x4B, 13}, {0x4C, 13}, {0x4D, 13}, {0x72, 13},
    {0x73, 13}, {0x74, 13}, {0x75, 13}, {0x76, 13}, {0x77, 13}, {0x52, 13}, {0x53, 13},
    {0x54, 13}, {0x55, 13}, {0x5A, 13}, {0x5B, 13}, {0x64, 13}, {0x65, 13}};
// T.4, Table 3b: make-up codes of runs 1792 to 2560 in steps of 64, both colours.
constexpr Code kExtendedMakeUp[13] = {{0x08, 11}, {0x0C, 11}, {0x0D, 11}, {0x12, 12}, {0x13, 12},
                                      {0x14, 12}, {0x15, 12}, {0x16, 12}, {0x17, 12}, {0x1C, 12},
                                      {0x1D, 12}, {0x1E, 12}, {0x1F, 12}};
// T.6, Table 1: the pass and horizontal modes, and vertical a1 - b1 from -3 to 3.
constexpr Code kPass{0x1, 4}, kHorizontal{0x1, 3};
constexpr Code kVertical[7] = {{0x02, 7}, {0x02, 6}, {0x02, 3}, {0x1, 1},
                               {0x03, 3}, {0x03, 6}, {0x03, 7}};
constexpr Code kEndOfLine{0x1, 12};  // twice: the end of the block

// Codes are gathered from the top of a 64-bit word down and stored four bytes at a time into
// `out`, which grows as needed and is cut to the bytes written by Finish.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out)
      : out_(out), next_(out.data()), end_(out.data() + out.size()) {}
  // Up to 32 bits at once.
  void Put(uint32_t bits, int length) {
    held_ |= uint64_t(bits) << (64 - count_ - length);
    count_ += length;
    if (count_ < 32) return;
    if (end_ - next_ < 4) Grow();
    const uint32_t top = uint32_t(held_ >> 32);
    next_[0] = uint8_t(top >> 24);
    next_[1] = uint8_t(top >> 16);
    next_[2] = uint8_t(top >> 8);
    next_[3] = uint8_t(top);
    next_ += 4;
    held_ <<= 32;
    count_ -= 32;
  }
  void Put(Code c) { Put(c.bits, c.length); }
  void Finish() {
    for (; count_ > 0; count_ -= 8, held_ <<= 8) {
      if (next_ == end_) Grow();
      *next_++ = uint8_t(held_ >> 56);
    }
    out_.resize(size_t(next_ - out_.data()));
  }

 private:
  void Grow() {
    const size_t used = size_t(next_ - out_.data());
    out_.resize(out_.size() * 2 + 64);
    next_ = out_.data() + used;
    end_ = out_.data() + out_.size();
  }

  std::vector<uint8_t>& out_;
  uint8_t* next_;
  uint8_t* end_;
  uint64_t held_ = 0;
  int count_ = 0;
};

// A run shorter than 2624 pixels: its make-up code, when it has one, and its terminating code as
// one code of up to 25 bits. The tables are picked before indexing: GCC 12 with
// -fsanitize=undefined reads the wrong entry of `(black ? a : b)[run % 64]`.
Code RunCode(int run, bool black) {
  const Code* terminating = black ? kBlackTerminating : kWhiteTerminating;
  const Code end = terminating[run % 64];
  if (run < 64) return end;
  const Code* makeUp64 = black ? kBlackMakeUp : kWhiteMakeUp;
  const Code makeUp = run >= 1792 ? kExtendedMakeUp[(run - 1792) / 64] : makeUp64[run / 64 - 1];
  return {makeUp.bits << end.length | end.bits, uint8_t(makeUp.length + end.length)};
}

// Horizontal mode: its code, then the runs a0a1 in a0's colour and a1a2 in the other; runs of
// 2624 pixels and more first take make-up codes of 2560 each.
void PutHorizontal(BitWriter& out, int a0a1, int a1a2, bool black) {
  out.Put(kHorizontal);
  for (int run : {a0a1, a1a2}) {
    for (; run >= 2624; run -= 2560) out.Put(kExtendedMakeUp[12]);
    out.Put(RunCode(run, black));
    black = !black;
  }
}

// The changing elements of a row, found a word at a time: where a pixel's colour differs from
// the one before it (white before the first). `width` follows them three times: the coder's b1
// may be the second of them and b2 the third, and no search passes the first.
void Changes(const uint32_t* row, int width, int* out) {
  int count = 0;
  uint32_t before = 0;
  auto add = [&](int w, uint32_t flips) {
    for (; flips; flips &= flips - 1) out[count++] = w * 32 + std::countr_zero(flips);
  };
  const int full = width / 32;
  for (int w = 0; w < full; ++w) {
    const uint32_t word = row[w];
    add(w, word ^ ((word << 1) | before));
    before = word >> 31;
  }
  if (width % 32 != 0)
    add(full, (row[full] ^ ((row[full] << 1) | before)) & ((1u << (width % 32)) - 1));
  out[count] = out[count + 1] = out[count + 2] = width;
}

// Both rows' changing elements are walked once. a1 is coding[a]; elements alternate from black
// on, so a0's colour is black when a is odd, and b1, of the other colour, has a's parity. r is
// the first reference element right of a0 (from 0 on at the start).
void EncodeRow(BitWriter& out, const int* reference, const int* coding, int width) {
  int a0 = 0;
  size_t a = 0, r = 0;
  for (;;) {
    const int a1 = coding[a];
    const size_t b = r + ((r ^ a) & 1);
    const int b1 = reference[b], b2 = reference[b + 1];
    if (b2 < a1) {
      out.Put(kPass);
      a0 = b2;
    } else if (a1 - b1 >= -3 && a1 - b1 <= 3) {
      out.Put(kVertical[a1 - b1 + 3]);
      a0 = a1;
      ++a;
    } else {
      PutHorizontal(out, a1 - a0, coding[a + 1] - a1, a & 1);
      a0 = coding[a + 1];
      a += 2;
    }
    if (a0 >= width) return;
    while (reference[r] <= a0) ++r;  // stops at the first of the trailing `width`s
  }
}

}  // namespace

std::vector<uint8_t> EncodeFaxG4(const uint32_t* rows, int rowWords, int width, int height) {
  std::vector<uint8_t> coded(size_t(height) * 4 + 16);
  BitWriter out(coded);
  // Two rows' changing elements, each at most `width` and three `width`s after them.
  const size_t stride = size_t(width) + 3;
  const auto changes = std::make_unique_for_overwrite<int[]>(2 * stride);
  int* reference = changes.get();
  int* coding = reference + stride;
  reference[0] = reference[1] = reference[2] = width;
  for (int y = 0; y < height; ++y) {
    Changes(rows + size_t(y) * size_t(rowWords), width, coding);
    EncodeRow(out, reference, coding, width);
    std::swap(reference, coding);
  }
  out.Put(kEndOfLine);
  out.Put(kEndOfLine);
  out.Finish();
  return coded;
}
