/*
 * Compiles a picture described step by step into a version 2 PICT: size, frame, header, one or
 * more opcodes per step and an end opcode. Drawing steps run in source order, and colour and pen
 * settings hold for the steps after them. Opcodes must start at even offsets, and no padding is
 * added, so each step has to write an even number of bytes. Everything goes into a local buffer
 * first, because the size at its start is known only at the end.
 */
#include "resources/PictureTypes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/MacRoman.h"
#include "platform/PngIO.h"

namespace rescomp {

namespace {

// The range leaves out -32768, so it is the same on both sides of zero.
constexpr long kCoordinate = 32767;

struct PictRect {
  int16_t top, left, bottom, right;
};

int16_t Coordinate(Body& body) { return int16_t(body.Number(-kCoordinate, kCoordinate)); }

PictRect ReadRect(Body& body) {
  PictRect r;
  r.top = Coordinate(body);
  r.left = Coordinate(body);
  r.bottom = Coordinate(body);
  r.right = Coordinate(body);
  return r;
}

void PutRect(be::Writer& w, const PictRect& r) {
  w.S16(r.top);
  w.S16(r.left);
  w.S16(r.bottom);
  w.S16(r.right);
}

// The version opcode and the extended version 2 header at 72 dots per inch.
void PutHeader(be::Writer& w, const PictRect& frame) {
  w.U16(0x0011);
  w.U16(0x02FF);
  w.U16(0x0C00);
  w.S16(-2);
  w.U16(0);
  // Resolutions are 16.16 fixed-point numbers, hence the shift.
  w.U32(72 << 16);
  w.U32(72 << 16);
  PutRect(w, frame);
  w.U32(0);
}

void PaintPoly(Body& body, be::Writer& w) {
  std::vector<std::pair<int16_t, int16_t>> points;
  // The list has no count or closing mark; it ends at the first token that is not a number,
  // normally the next step's word.
  while (body.NextIs(Token::kNumber)) {
    // Read into a variable first, since two reads as arguments of one call could happen in either
    // order.
    const int16_t v = Coordinate(body);
    points.emplace_back(v, Coordinate(body));
  }
  if (points.size() < 3) body.Fail("a polygon needs at least three points");
  if (points.size() > 1000) body.Fail("a polygon holds at most 1000 points");
  // Starts inside out, so the first point sets all four sides.
  PictRect box{kCoordinate, kCoordinate, -kCoordinate, -kCoordinate};
  for (const auto& [v, h] : points) {
    box.top = std::min(box.top, v), box.bottom = std::max(box.bottom, v);
    box.left = std::min(box.left, h), box.right = std::max(box.right, h);
  }
  w.U16(0x0071);
  // The size counts itself (2 bytes), the box (8) and 4 bytes a point: a triangle gives 22.
  w.U16(uint16_t(10 + 4 * points.size()));
  PutRect(w, box);
  for (const auto& [v, h] : points) {
    w.S16(v);
    w.S16(h);
  }
}

// A PNG's pixels laid over white, a pixel a point, with their top-left at (T, L): a direct
// pixel map of unpacked x-R-G-B pixels.
void Png(Body& body, be::Writer& w) {
  const int16_t top = Coordinate(body), left = Coordinate(body);
  // The name is taken relative to the folder of the source file, not the current directory.
  const std::filesystem::path path =
      std::filesystem::path(body.File()).parent_path() / MacRomanToUtf8(body.String());
  PixelImage image;
  if (ReadPng(path.string(), &image) != noErr) body.Fail(path.string() + " is no readable PNG");
  // Keeps a row at 4096 bytes or less, clear of the flag in the top bit of rowBytes.
  if (image.width > 1024 || image.height > 1024) body.Fail("a PNG is at most 1024 pixels a side");
  const PictRect bounds{top, left, int16_t(top + image.height), int16_t(left + image.width)};
  const uint16_t rowBytes = uint16_t(4 * image.width);
  w.U16(0x009A);
  w.U32(0x000000FF);  // the base address of a direct pixel map
  // The top bit marks a pixel map rather than a bitmap: 100 pixels a row give 400 bytes, stored as
  // 0x8190.
  w.U16(uint16_t(0x8000 | rowBytes));
  PutRect(w, bounds);
  w.S16(0);  // version
  w.S16(1);  // packType: unpacked
  w.S32(0);  // packSize
  w.U32(72 << 16);
  w.U32(72 << 16);
  w.S16(16);    // pixelType: RGBDirect
  w.S16(32);    // pixelSize
  w.S16(3);     // cmpCount
  w.S16(8);     // cmpSize
  w.Zeros(12);  // planeBytes, pmTable, pmReserved
  // Source and destination are the same rectangle, so the image is drawn unscaled.
  PutRect(w, bounds);
  PutRect(w, bounds);
  w.S16(0);  // srcCopy
  for (uint32_t argb : image.pixels) {
    const uint32_t alpha = argb >> 24;
    w.U8(0);
    for (int shift = 16; shift >= 0; shift -= 8) {
      const uint32_t channel = (argb >> shift) & 0xFF;
      // Blends with white and rounds down: a channel of 200 at alpha 128 gives (25600 + 32385) /
      // 255 = 227.
      w.U8(uint8_t((channel * alpha + 255 * (255 - alpha)) / 255));
    }
  }
}

void Step(Body& body, const std::string& word, be::Writer& w) {
  static const std::map<std::string, uint16_t> kShapes = {
      {"frameRect", 0x0030}, {"paintRect", 0x0031}, {"frameOval", 0x0050}, {"paintOval", 0x0051}};
  if (auto shape = kShapes.find(word); shape != kShapes.end()) {
    w.U16(shape->second);
    PutRect(w, ReadRect(body));
  } else if (word == "frameRRect" || word == "paintRRect") {
    // The corner oval's height and width follow the rectangle.
    const PictRect r = ReadRect(body);
    const int16_t ovalHeight = Coordinate(body), ovalWidth = Coordinate(body);
    // The oval size is an opcode of its own and has to precede the shape that uses it, so the
    // source values are read before anything is written.
    w.U16(0x000B);
    w.S16(ovalHeight);
    w.S16(ovalWidth);
    w.U16(word == "frameRRect" ? 0x0040 : 0x0041);
    PutRect(w, r);
  } else if (word == "frameArc" || word == "paintArc") {
    // The start angle (degrees clockwise from 12 o'clock) and the arc's extent follow.
    w.U16(word == "frameArc" ? 0x0060 : 0x0061);
    PutRect(w, ReadRect(body));
    w.S16(int16_t(body.Number(-360, 360)));
    w.S16(int16_t(body.Number(-360, 360)));
  } else if (word == "color") {
    w.U16(0x001A);
    for (int i = 0; i < 3; ++i) w.U16(uint16_t(body.Number(0, 0xFFFF)));
  } else if (word == "pen") {
    w.U16(0x0007);
    // The source gives width first but the height is stored first: "pen 3 1" writes 1, then 3.
    const int16_t width = int16_t(body.Number(0, 255));
    w.S16(int16_t(body.Number(0, 255)));
    w.S16(width);
  } else if (word == "line") {
    w.U16(0x0020);
    for (int i = 0; i < 4; ++i) w.S16(Coordinate(body));
  } else if (word == "paintPoly") {
    PaintPoly(body, w);
  } else if (word == "png") {
    Png(body, w);
  } else {
    body.Fail("unknown picture step " + word);
  }
}

}  // namespace

void Picture(Body& body, be::Writer& out) {
  if (body.Word() != "frame") body.Fail("a picture starts with its frame");
  const PictRect frame = ReadRect(body);
  if (frame.top >= frame.bottom || frame.left >= frame.right) body.Fail("the frame is empty");
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  // Holds the place of the size so that the offsets after it are final.
  w.U16(0);  // the size, set at the end
  PutRect(w, frame);
  PutHeader(w, frame);
  while (!body.AtEnd()) Step(body, body.Word(), w);
  w.U16(0x00FF);
  // The field holds only the low 16 bits of the size: 70000 bytes are stored as 4464.
  be::PutU16(bytes.data(), uint16_t(bytes.size()));
  out.Bytes(bytes.data(), bytes.size());
}

}  // namespace rescomp
