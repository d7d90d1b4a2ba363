// One-bit images in the two-dimensional fax coding of ITU-T T.6 (Group 4, "K -1" of a
// CCITTFaxDecode filter): a symbol's mask in a few dozen bytes, coded far faster than deflate.
#pragma once
#include <cstdint>
#include <vector>

// `height` rows of `width` pixels, each row `rowWords` 32-bit words apart, pixel x in bit
// (x & 31) of word x / 32; a set bit is black. Bits are written from the most significant bit
// of each byte on (a decoder gives black as 0 unless told BlackIs1); the end-of-block code ends
// the data.
std::vector<uint8_t> EncodeFaxG4(const uint32_t* rows, int rowWords, int width, int height);
