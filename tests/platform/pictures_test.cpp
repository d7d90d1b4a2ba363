// Pictures: recording, bytes, replay at any scale, PICT files from outside, damaged pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "support/TestSupport.h"

namespace {

using Pixels = std::vector<RGBColor>;

// Reads the port row by row from its top left, so pixel (h, v) of a port at origin 0 is at index v
// * width + h. GetCPixel works on the current port, so the port is switched and the caller's is
// put back.
Pixels PortPixels(GrafPtr port) {
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port);
  Rect b;
  GetPortBounds(port, &b);
  Pixels out;
  for (int v = b.top; v < b.bottom; ++v)
    for (int h = b.left; h < b.right; ++h) {
      RGBColor c;
      GetCPixel(short(h), short(v), &c);
      out.push_back(c);
    }
  SetPort(saved);
  return out;
}

// Lists of different length give -1, so a size mismatch can't pass for the 0 that callers expect.
int Differences(const Pixels& a, const Pixels& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
  return n;
}

// Draws the drawing into a new port directly and through a recorded picture that went to bytes
// and back; the pixels of both are returned for comparison.
struct Replay {
  Pixels direct, replayed;
  std::vector<uint8_t> bytes;
};

// Runs draw twice, first into a plain port and then while a picture is open, so draw must use
// whatever port is current and do the same thing both times. The picture is then rebuilt from its
// bytes and drawn into a third port at its original size.
Replay RecordAndReplay(short width, short height, bool antialias,
                       const std::function<void()>& draw) {
  Replay out;
  GrafPtr direct = NewImagePort(width, height);
  SetPortAntialias(direct, antialias);
  SetPort(direct);
  draw();
  out.direct = PortPixels(direct);

  // The recorder keeps its default antialiasing because nothing should appear in it. The direct
  // and target ports must share one setting, or their edge pixels could differ.
  GrafPtr recorder = NewImagePort(width, height);
  SetPort(recorder);
  Rect frame{0, 0, height, width};
  PicHandle picture = OpenPicture(&frame);
  draw();
  ClosePicture();
  EXPECT_EQ(Differences(PortPixels(recorder),
                        Pixels(size_t(width) * height, RGBColor{0xFFFF, 0xFFFF, 0xFFFF})),
            0)
      << "recording draws nothing";
  // The picture is killed once its bytes are taken, so the replay rests on the bytes alone and
  // state missing from them shows up as differing pixels.
  out.bytes = PictureBytes(picture);
  KillPicture(picture);

  PicHandle copy = nullptr;
  std::string message;
  EXPECT_EQ(NewPictureFromBytes(out.bytes.data(), out.bytes.size(), &copy, &message), noErr)
      << message;
  GrafPtr target = NewImagePort(width, height);
  SetPortAntialias(target, antialias);
  SetPort(target);
  DrawPicture(copy, &frame);
  out.replayed = PortPixels(target);
  KillPicture(copy);
  DisposePort(target);
  DisposePort(recorder);
  DisposePort(direct);
  return out;
}

// Mixes shapes with changes of pen, colour, pattern, clip and font, so a replay matches only if it
// repeats the state changes in order as well as the shapes. The coordinates are laid out for the
// 130 by 64 port its caller uses.
void DrawEverything() {
  Pattern gray;
  GetQDGlobalsGray(&gray);
  RGBColor red{0xDDDD, 0x1111, 0x2222}, blue{0x1111, 0x2222, 0xCCCC};
  Rect r{4, 4, 20, 30};
  PenSize(2, 3);
  FrameRect(&r);
  OffsetRect(&r, 30, 0);
  RGBForeColor(&red);
  PaintRoundRect(&r, 8, 6);
  OffsetRect(&r, 30, 0);
  FillOval(&r, &gray);
  OffsetRect(&r, 30, 0);
  PenNormal();
  FrameArc(&r, 45, 200);
  RGBBackColor(&blue);
  Rect e{24, 4, 40, 30};
  EraseRect(&e);
  BackColor(whiteColor);
  ForeColor(blackColor);
  // Inverting depends on what is already there, here the blue just erased into the same rectangle,
  // so the two steps must replay in this order.
  InvertOval(&e);
  PenPat(&gray);
  MoveTo(40, 24);
  LineTo(80, 38);
  PenNormal();
  // Until ClosePoly the lines are collected as corners, not drawn. The last LineTo returns to the
  // starting point and closes the outline.
  PolyHandle poly = OpenPoly();
  MoveTo(90, 24);
  LineTo(110, 30);
  LineTo(95, 40);
  LineTo(90, 24);
  ClosePoly();
  PaintPoly(poly);
  KillPoly(poly);
  RgnHandle rgn = NewRgn();
  SetRectRgn(rgn, 112, 24, 126, 40);
  RgnHandle hole = NewRgn();
  SetRectRgn(hole, 116, 28, 120, 32);
  // Cutting a 4 by 4 hole out of the 14 by 16 block leaves a region that its bounding box can't
  // describe, so the picture has to carry the full shape.
  DiffRgn(rgn, hole, rgn);
  PaintRgn(rgn);
  RgnHandle clip = NewRgn();
  SetRectRgn(clip, 0, 0, 60, 64);
  SetClip(clip);
  TextFont(kFontLiberationSans);
  TextSize(14);
  TextFace(bold | underline);
  MoveTo(4, 58);
  // The length byte 0x0B counts 7 characters, the accented one and 3 more. The literal is split
  // because a hex escape takes in every hex digit that follows: unsplit, \x8A would swallow the a
  // of "and".
  DrawString(
      reinterpret_cast<const unsigned char*>("\x0B"
                                             "Labels \x8A"
                                             "and"));
  // With no MoveTo in between, this string starts where the last one left the pen, so the replay
  // must also advance the pen correctly.
  DrawString(reinterpret_cast<const unsigned char*>("\x05 more"));
  // The clip above ends at column 60 and the copies below start at column 70, so without this wide
  // clip they would not show.
  Rect wide{-32767, -32767, 32767, 32767};
  ClipRect(&wide);
  // Pixels: an 8-bit map with two colours and a 32-bit map, copied and scaled.
  Rect pmBounds{0, 0, 3, 4};
  // The arguments after the bounds are bits per pixel, bytes per row and rows: 4 pixels take 4
  // bytes at 8 bits, and 16 in the 32-bit map further down.
  PixMapHandle indexed = NewPixMapBlock(pmBounds, 8, 4, 3);
  SetPixMapCTable(indexed, GetCTable(8));
  SetPixMapColor(indexed, 1, 1, red);
  // 8 wide and 6 high, twice the 4 by 3 source, so the copy is scaled as well.
  Rect dst{44, 70, 50, 78};
  GrafPtr port;
  GetPort(&port);
  CopyBits(indexed, port, &pmBounds, &dst, srcCopy, nullptr);
  PixMapHandle direct = NewPixMapBlock(pmBounds, 32, 16, 3);
  for (int v = 0; v < 3; ++v)
    for (int h = 0; h < 4; ++h)
      SetPixMapColor(direct, h, v, RGBColor{uint16_t(h * 0x4000), uint16_t(v * 0x7000), 0x8080});
  OffsetRect(&dst, 12, 0);
  CopyBits(direct, port, &pmBounds, &dst, srcCopy, nullptr);
  DisposePixMap(indexed);
  DisposePixMap(direct);
  DisposeRgn(rgn);
  DisposeRgn(hole);
  DisposeRgn(clip);
}

TEST(PictureTest, EveryKindOfDrawingReplaysTheSamePixels) {
  Replay r = RecordAndReplay(130, 64, true, DrawEverything);
  EXPECT_EQ(Differences(r.direct, r.replayed), 0);
}

// What the barcode renderer draws straight into the port must survive a picture unchanged.
TEST(PictureTest, BarsAndTextRecordedUnchanged) {
  Replay r = RecordAndReplay(80, 30, false, [] {
    for (int i = 0; i < 12; ++i) {
      // Bars start every 5 pixels and are 2, 3 or 4 wide in turn, leaving gaps of 3 down to 1, so
      // an edge that moves by one pixel shows up.
      Rect bar{2, short(4 + 5 * i), 20, short(6 + 5 * i + (i % 3))};
      PaintRect(&bar);
    }
    TextFont(kFontDejaVuSansMono);
    TextSize(8);
    MoveTo(6, 28);
    DrawString(
        reinterpret_cast<const unsigned char*>("\x06"
                                               "012345"));
  });
  EXPECT_EQ(Differences(r.direct, r.replayed), 0);
}

TEST(PictureTest, DrawsScaledIntoAnyRectangle) {
  GrafPtr port = NewImagePort(40, 40);
  SetPort(port);
  Rect frame{0, 0, 10, 10}, square{2, 2, 5, 5};
  PicHandle picture = OpenPicture(&frame);
  PaintRect(&square);
  ClosePicture();
  Rect dst{10, 20, 30, 40};  // twice the size, moved
  DrawPicture(picture, &dst);
  Pixels px = PortPixels(port);
  for (int v = 0; v < 40; ++v)
    for (int h = 0; h < 40; ++h) {
      // The frame's 10 units become 20 pixels, so the square's 2 to 5 doubles to 4 to 10. Adding
      // the target's left 20 and top 10 gives columns 24 to 30 and rows 14 to 20.
      bool inside = h >= 24 && h < 30 && v >= 14 && v < 20;
      ASSERT_EQ(px[size_t(v) * 40 + h] == (RGBColor{0, 0, 0}), inside) << h << "," << v;
    }
  Rect bounds;
  EXPECT_EQ(*QDGetPictureBounds(picture, &bounds), frame);
  EXPECT_EQ(GetPictureSize(picture) % 2, 0);
  KillPicture(picture);
  DisposePort(port);
}

// Far-off parts of a picture drawn larger stay far off: their coordinates stop at the edge of
// the plane instead of wrapping round into view (10 x 6554 = 65540 would wrap to 4).
TEST(PictureTest, FarOffDrawingStaysOutOfView) {
  GrafPtr port = NewImagePort(100, 100);
  SetPort(port);
  // If the edges wrapped, the rectangle would show up: 65540 and 65580 would become 4 and 44, a
  // black block 40 wide and 50 high in the top left of the target.
  const Rect frame{0, 0, 10, 10}, far{0, 6554, 5, 6558}, dst{0, 0, 100, 100};
  struct Case {
    const char* what;
    void (*draw)(const Rect&);
  } cases[] = {
      {"rectangle", [](const Rect& r) { PaintRect(&r); }},
      {"text",
       [](const Rect& r) {
         MoveTo(r.left, r.bottom);
         TextSize(3);
         DrawString(reinterpret_cast<const unsigned char*>("\x02WW"));
       }},
  };
  for (const Case& c : cases) {
    // Clears the port so that marks from one case are not counted against the next.
    EraseRect(&dst);
    PicHandle picture = OpenPicture(&frame);
    c.draw(far);
    ClosePicture();
    DrawPicture(picture, &dst);
    Pixels px = PortPixels(port);
    EXPECT_EQ(std::count(px.begin(), px.end(), RGBColor{0xFFFF, 0xFFFF, 0xFFFF}), 100 * 100)
        << c.what;
    KillPicture(picture);
  }
  DisposePort(port);
}

TEST(PictureTest, CommentsAndNestedPictures) {
  GrafPtr port = NewImagePort(10, 10);
  SetPort(port);
  Rect frame{0, 0, 10, 10};
  PicHandle inner = OpenPicture(&frame);
  Handle data = nullptr;
  // The six bytes match the size passed to PicComment below; the second comment carries no data at
  // all.
  PtrToHand("rotate", &data, 6);
  PicComment(200, 6, data);
  PicComment(201, 0, nullptr);
  FrameOval(&frame);
  ClosePicture();
  PicHandle outer = OpenPicture(&frame);
  DrawPicture(inner, &frame);  // recorded again, comments and all
  ClosePicture();
  PictInfo info;
  ASSERT_EQ(GetPictInfo(outer, &info, 0, 0, 0, 0), noErr);
  // Both comments were recorded only in the inner picture, so a count of 2 shows that drawing it
  // passed them on to the outer one.
  EXPECT_EQ(info.commentCount, 2);
  EXPECT_EQ(info.ovalCount, 1);
  std::vector<uint8_t> bytes = PictureBytes(outer);
  // As big-endian words: opcode 0x00A1 for a comment with data, kind 0x00C8 = 200, size 6, then
  // the text.
  const uint8_t needle[] = {0x00, 0xA1, 0x00, 0xC8, 0x00, 0x06, 'r', 'o', 't', 'a', 't', 'e'};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), std::begin(needle), std::end(needle)),
            bytes.end());
  DisposeHandle(data);
  KillPicture(inner);
  KillPicture(outer);
  DisposePort(port);
}

TEST(PictureTest, InfoGivesDepthAndColours) {
  GrafPtr port = NewImagePort(10, 10);
  SetPort(port);
  Rect frame{0, 0, 10, 10}, r{1, 1, 5, 5};
  PicHandle shapes = OpenPicture(&frame);
  RGBColor red{0xFFFF, 0, 0};
  RGBForeColor(&red);
  PaintRect(&r);
  ForeColor(blackColor);
  FrameOval(&frame);
  BackColor(whiteColor);
  EraseRect(&r);
  ClosePicture();
  PictInfo info;
  ASSERT_EQ(GetPictInfo(shapes, &info, returnColorTable, 256, medianMethod, 0), noErr);
  // Depth comes from pixel maps, and this picture has none.
  EXPECT_EQ(info.depth, 0);
  // Red from the rectangle, black from the oval and white from the erase, which paints in the
  // background colour.
  EXPECT_EQ(info.uniqueColors, 3);
  EXPECT_EQ(info.version, 2);
  ASSERT_NE(info.theColorTable, nullptr);
  // ctSize holds the last index, not the count, so three colours give 2.
  EXPECT_EQ((**info.theColorTable).ctSize, 2);
  EXPECT_EQ((**info.theColorTable).ctTable[0].rgb, red);
  DisposeCTable(info.theColorTable);

  PicHandle bits = OpenPicture(&frame);
  Rect pmBounds{0, 0, 2, 2};
  PixMapHandle pm = NewPixMapBlock(pmBounds, 8, 4, 2);
  SetPixMapCTable(pm, GetCTable(8));
  CopyBits(pm, port, &pmBounds, &r, srcCopy, nullptr);
  ClosePicture();
  ASSERT_EQ(GetPictInfo(bits, &info, 0, 0, 0, 0), noErr);
  EXPECT_EQ(info.depth, 8);
  EXPECT_EQ(info.pixMapCount, 1);
  EXPECT_EQ(info.uniqueColors, 1);  // index 0 only: white
  DisposePixMap(pm);
  KillPicture(shapes);
  KillPicture(bits);
  DisposePort(port);
}

// ---- Damaged pictures ----------------------------------------------------------------------

std::vector<uint8_t> SamplePicture() {
  // The contents serve the damage cases below, which look for the region, pixel map and text
  // opcodes in these bytes. Changing what is drawn, or its order, can move or remove what they
  // patch.
  GrafPtr port = NewImagePort(20, 20);
  SetPort(port);
  Rect frame{0, 0, 20, 20}, r{2, 2, 10, 12};
  PicHandle picture = OpenPicture(&frame);
  PaintOval(&r);
  RgnHandle rgn = NewRgn();
  SetRectRgn(rgn, 1, 1, 5, 5);
  RgnHandle other = NewRgn();
  SetRectRgn(other, 3, 3, 9, 9);
  // The overlapping squares join into a shape that is no rectangle, so the region is stored with
  // rows of toggles, which one damage case alters.
  UnionRgn(rgn, other, rgn);
  FrameRgn(rgn);
  Rect pmBounds{0, 0, 2, 12};
  // PICT packs rows of 8 bytes or more and stores shorter ones plain. These 12-byte rows are
  // therefore packed, as the packed-row case needs.
  PixMapHandle pm = NewPixMapBlock(pmBounds, 8, 12, 2);
  SetPixMapCTable(pm, GetCTable(8));
  CopyBits(pm, port, &pmBounds, &frame, srcCopy, nullptr);
  MoveTo(3, 15);
  DrawString(
      reinterpret_cast<const unsigned char*>("\x02"
                                             "ab"));
  ClosePicture();
  std::vector<uint8_t> bytes = PictureBytes(picture);
  DisposePixMap(pm);
  DisposeRgn(rgn);
  DisposeRgn(other);
  KillPicture(picture);
  DisposePort(port);
  return bytes;
}

// Gives the offset of the first match, or npos if there is none. The damage cases add to the
// result directly, so they rely on the sample holding the opcode.
size_t Find(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> needle) {
  auto it = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
  return it == bytes.end() ? std::string::npos : size_t(it - bytes.begin());
}

// Searching from the end suits the text opcode: text is drawn last, and the same two bytes might
// turn up earlier inside other data.
size_t FindLast(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> needle) {
  auto it = std::find_end(bytes.begin(), bytes.end(), needle.begin(), needle.end());
  return it == bytes.end() ? std::string::npos : size_t(it - bytes.begin());
}

TEST(DamagedPictureTest, EveryTruncationIsRefused) {
  std::vector<uint8_t> bytes = SamplePicture();
  PicHandle picture = nullptr;
  // The whole picture must load first, which leaves the missing bytes as the only reason for the
  // refusals below.
  ASSERT_EQ(NewPictureFromBytes(bytes.data(), bytes.size(), &picture), noErr);
  KillPicture(picture);
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::string message;
    ASSERT_EQ(NewPictureFromBytes(bytes.data(), n, &picture, &message), badPictureErr) << n;
    // A refused load must leave a null handle, so a caller can't go on with an old one.
    EXPECT_EQ(picture, nullptr);
    EXPECT_FALSE(message.empty());
  }
}

TEST(DamagedPictureTest, CorruptionsAreRefused) {
  const std::vector<uint8_t> good = SamplePicture();
  // The first cases patch fixed places: a 2-byte size, then the frame's top at 2, left at 4,
  // bottom at 6 and right at 8, then the version opcode at 10. Copying the top over the bottom
  // makes a frame of height 0.
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"empty frame", [](auto& b) { b[6] = b[2], b[7] = b[3]; }},
      {"no version", [](auto& b) { b[11] = 0x12; }},
      {"unknown version-1 opcode", [](auto& b) { b[11] = 0x01, b[12] = 0xB5; }},
      {"region longer than the picture",
       [](auto& b) {
         // The region's size word follows the opcode; a high byte of 0x7F claims at least 32512
         // bytes.
         size_t at = Find(b, {0x00, 0x80});
         b[at + 2] = 0x7F;
       }},
      {"region with odd toggles",
       [](auto& b) {
         // Skips the opcode, the region's size and bounds (10 bytes) and the first row's vertical
         // position, and lands on its first toggle. The row's toggles 1 and 5 both become 0, so
         // they no longer increase.
         size_t at = Find(b, {0x00, 0x80}) + 2 + 10 + 2;
         b[at + 1] ^= 0x01, b[at + 3] = b[at + 1];
       }},
      {"text past the end",
       [](auto& b) {
         // The opcode is followed by a 4-byte position and then the length, which goes from 2 to
         // 255.
         size_t at = FindLast(b, {0x00, 0x28});
         b[at + 6] = 0xFF;
       }},
      {"pixel rows too short",
       [](auto& b) {
         // This is the low byte of the row size: 12 becomes 2, too little for 12 pixels of 8 bits.
         size_t at = Find(b, {0x00, 0x98});
         b[at + 3] = 0x02;
       }},
      {"colour table too long",
       [](auto& b) {
         // The pixel map record takes 46 bytes after the opcode. The colour table starts there,
         // with its last index 6 bytes in.
         size_t at = Find(b, {0x00, 0x98}) + 2 + 46;
         b[at + 6] = 0x7F;
       }},
      {"packed row overruns",
       [](auto& b) {
         // Steps over the map, the 8-byte table header, 256 colours of 8 bytes, and two rectangles
         // with a mode (18), then the row's count byte. 0x7F announces 128 literal bytes in a row
         // of 12.
         b[Find(b, {0x00, 0x98}) + 2 + 46 + 8 + 256 * 8 + 18 + 1] = 0x7F;
       }},
      {"no end opcode", [](auto& b) { b[b.size() - 1] = 0x00; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case damages a fresh copy, so its own change is what gets refused.
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    PicHandle picture = nullptr;
    std::string message;
    EXPECT_EQ(NewPictureFromBytes(bytes.data(), bytes.size(), &picture, &message), badPictureErr);
    EXPECT_FALSE(message.empty());
    // A damaged picture in a handle draws nothing at all.
    Handle h = nullptr;
    // The bytes go into a bare handle without passing through NewPictureFromBytes, so DrawPicture
    // has to find the damage itself.
    PtrToHand(bytes.data(), &h, Size(bytes.size()));
    GrafPtr port = NewImagePort(20, 20);
    SetPort(port);
    Rect frame{0, 0, 20, 20};
    DrawPicture(reinterpret_cast<PicHandle>(h), &frame);
    EXPECT_EQ(Differences(PortPixels(port), Pixels(400, RGBColor{0xFFFF, 0xFFFF, 0xFFFF})), 0);
    DisposePort(port);
    DisposeHandle(h);
  }
}

// ---- PICT files from outside ---------------------------------------------------------------

class PictFileTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so files from one test can't satisfy another.
  testsupport::TempDir dir_;

  // The number of pixels in which two image files differ, as ImageMagick counts them.
  static std::string DifferingPixels(const std::filesystem::path& a,
                                     const std::filesystem::path& b) {
    // compare exits with a non-zero status when the images differ, so the status is ignored and
    // the printed count is used.
    std::string out;
    testsupport::RunCommand("compare -metric AE " + a.string() + " " + b.string() + " null:", &out);
    return out;
  }
};

TEST_F(PictFileTest, ImageMagickPicturesDrawLikeTheirPngs) {
  if (!testsupport::HaveCommand("convert")) GTEST_SKIP() << "ImageMagick is not installed";
  const char* images[] = {
      ("-size 23x11 xc:white -fill black -draw 'rectangle 2,2 9,8' -fill red -draw 'point "
       "20,5'"),                                                                 // palette
      "-size 40x16 gradient:red-blue -fill '#123456' -draw 'circle 8,8 12,12'",  // many
                                                                                 // colours
      "-size 3x2 xc:'#808000'",                                                  // short rows
  };
  // The PNG is both the source of the PICT file and the reference for the result, so pict2png is
  // tested on pictures that ImageMagick wrote.
  for (const char* image : images) {
    SCOPED_TRACE(image);
    std::filesystem::path png = dir_ / "in.png", pict = dir_ / "in.pict", out = dir_ / "out.png";
    ASSERT_EQ(
        testsupport::RunCommand("convert " + std::string(image) + " -depth 8 " + png.string()), 0);
    ASSERT_EQ(testsupport::RunCommand("convert " + png.string() + " " + pict.string()), 0);
    std::string log;
    ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("pict2png").string() + " " +
                                          pict.string() + " " + out.string(),
                                      &log),
              0)
        << log;
    EXPECT_EQ(DifferingPixels(out, png), "0");
  }
}

TEST_F(PictFileTest, OurPictFilesReadBackAndPict2pngScales) {
  GrafPtr port = NewImagePort(8, 8);
  SetPort(port);
  Rect frame{0, 0, 4, 6}, r{1, 1, 3, 3};
  PicHandle picture = OpenPicture(&frame);
  PaintRect(&r);
  ClosePicture();
  std::filesystem::path pict = dir_ / "ours.pict", out = dir_ / "ours.png";
  ASSERT_EQ(WritePictFile(pict.string(), picture), noErr);
  std::vector<uint8_t> file = testsupport::ReadFileBytes(pict);
  // The file is the fixed header followed by the picture's bytes and nothing else.
  ASSERT_EQ(file.size(), kPictFileHeaderBytes + size_t(GetPictureSize(picture)));
  PicHandle back = nullptr;
  ASSERT_EQ(ReadPictFile(pict.string(), &back), noErr);
  EXPECT_EQ(PictureBytes(back), PictureBytes(picture));
  std::string log;
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("pict2png").string() + " " +
                                        pict.string() + " " + out.string() + " --scale 3",
                                    &log),
            0)
      << log;
  if (testsupport::HaveCommand("convert")) {
    std::string size;
    testsupport::RunCommand("identify -format %wx%h " + out.string(), &size);
    // The frame is 6 wide and 4 high, so a scale of 3 gives 18 by 12.
    EXPECT_EQ(size, "18x12");
    std::string pixel;
    // The square from 1 to 3 covers pixels 3 to 8 at this scale, so (4, 4) lies inside it and must
    // be black.
    testsupport::RunCommand("convert " + out.string() + " -crop 1x1+4+4 -depth 8 txt:-", &pixel);
    EXPECT_NE(pixel.find("#000000"), std::string::npos) << pixel;
  }
  KillPicture(picture);
  KillPicture(back);
  DisposePort(port);
}

TEST_F(PictFileTest, Pict2pngRefusesDamagedFiles) {
  std::vector<uint8_t> bytes(kPictFileHeaderBytes, 0);
  std::vector<uint8_t> picture = SamplePicture();
  // Half the picture follows a full header, so the failure comes from the picture data and not
  // from the header.
  bytes.insert(bytes.end(), picture.begin(), picture.begin() + picture.size() / 2);
  testsupport::WriteFileBytes(dir_ / "cut.pict", bytes);
  testsupport::WriteFileBytes(dir_ / "tiny.pict", std::vector<uint8_t>(100, 0));
  for (const char* name : {"cut.pict", "tiny.pict", "missing.pict"}) {
    SCOPED_TRACE(name);
    std::string log;
    EXPECT_EQ(
        testsupport::RunCommand(testsupport::ProgramPath("pict2png").string() + " " +
                                    (dir_ / name).string() + " " + (dir_ / "out.png").string(),
                                &log),
        1);
    // The message must name the file at fault, and no output may be left behind.
    EXPECT_NE(log.find(name), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.png"));
  }
}

}  // namespace
