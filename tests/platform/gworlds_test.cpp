// Off-screen worlds, pixel map blocks and their header, and CopyBits.
#include <gtest/gtest.h>

#include "platform/BigEndian.h"
#include "platform/GWorlds.h"
#include "platform/Memory.h"
#include "platform/WorldDrawing.h"
#include "support/TestSupport.h"

namespace {

constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kBlack{0, 0, 0};

// GetCPixel reads from the current port, so the port asked about is made current for the read and
// the caller's port is put back afterwards. Tests can therefore sample a pixel in the middle of
// drawing elsewhere.
RGBColor PortPixel(GrafPtr port, int h, int v) {
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port);
  RGBColor c;
  GetCPixel(short(h), short(v), &c);
  SetPort(saved);
  return c;
}

TEST(GWorldTest, DepthsGiveTheirPixelMaps) {
  // Depth 0 asks for no particular depth and is expected to give the same map as 32. Rows are not
  // padded: at one bit a pixel, 100 pixels need 12.5 bytes and take 13.
  struct Case {
    short depth;
    short pixelSize;
    long rowBytes;  // for a width of 100
    short pixelType;
  } cases[] = {
      {1, 1, 13, 0}, {8, 8, 100, 0}, {32, 32, 400, 16}, {0, 32, 400, 16}, {16, 16, 200, 16}};
  // Rect lists top, left, bottom, right, so this is 100 wide and 40 high. Its corner is off the
  // origin to show that the bounds are kept as given, not moved to zero.
  Rect bounds{20, 10, 60, 110};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, c.depth, &bounds, nullptr, nullptr, 0), noErr);
    PixMapHandle pm = GetGWorldPixMap(world);
    PixMapHeader h = GetPixMapHeader(pm);
    EXPECT_EQ(h.pixelSize, c.pixelSize);
    EXPECT_EQ(GetPixRowBytes(pm), c.rowBytes);
    // The top bit of the stored field marks a pixel map, while GetPixRowBytes gives the count
    // without it: 13 is stored as 0x800D.
    EXPECT_EQ(h.rowBytes & 0x8000, 0x8000);
    EXPECT_EQ(h.pixelType, c.pixelType);
    EXPECT_EQ(h.bounds, bounds);
    EXPECT_EQ(GetPixMapPixelBytes(pm), c.rowBytes * 40);
    EXPECT_EQ(GetPixMapColor(pm, 50, 20), kWhite);  // erased to white in any table
    Rect portRect;
    GetPortBounds(world, &portRect);
    EXPECT_EQ(portRect, bounds);  // local coordinates are the bounds
    DisposeGWorld(world);
  }
}

TEST(GWorldTest, RefusesBadDepthsAndRectangles) {
  // A pointer that is not null to begin with, so the null check below proves that a refused call
  // clears it.
  GWorldPtr world = reinterpret_cast<GWorldPtr>(1);
  // The second rectangle is 10 wide but has top equal to bottom, which is enough to count as
  // empty.
  Rect bounds{0, 0, 10, 10}, empty{0, 0, 0, 10};
  EXPECT_EQ(NewGWorld(&world, 3, &bounds, nullptr, nullptr, 0), cDepthErr);
  EXPECT_EQ(world, nullptr);
  EXPECT_EQ(NewGWorld(&world, 24, &bounds, nullptr, nullptr, 0), cDepthErr);
  EXPECT_EQ(NewGWorld(&world, 8, &empty, nullptr, nullptr, 0), paramErr);
}

// Drawing calls and direct pixel access must see the same contents, so each depth is painted
// through the port, read through the pixel map, written there, and read back through the port.
TEST(GWorldTest, DrawingReachesThePixelMapAndWrittenPixelsReachTheImage) {
  Rect bounds{0, 0, 8, 16};
  for (short depth : {1, 8, 32}) {
    SCOPED_TRACE(depth);
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, depth, &bounds, nullptr, nullptr, 0), noErr);
    GrafPtr saved;
    GDHandle savedDevice;
    GetGWorld(&saved, &savedDevice);
    SetGWorld(world, nullptr);
    // Covers rows 2 to 4 and columns 3 to 6. The right edge is outside, so (3, 2) is painted and
    // (7, 2) is not.
    Rect r{2, 3, 5, 7};
    PaintRect(&r);
    SetGWorld(saved, savedDevice);

    PixMapHandle pm = GetGWorldPixMap(world);
    ASSERT_TRUE(LockPixels(pm));
    EXPECT_EQ(GetPixMapColor(pm, 3, 2), kBlack);
    EXPECT_EQ(GetPixMapColor(pm, 7, 2), kWhite);
    SetPixMapColor(pm, 0, 0, kBlack);  // written into the pixels, then unlocked
    UnlockPixels(pm);
    EXPECT_EQ(PortPixel(world, 0, 0), kBlack);
    EXPECT_EQ(PortPixel(world, 4, 3), kBlack);  // the drawing is still there
    DisposeGWorld(world);
  }
}

TEST(GWorldTest, APictureIsDrawnOnWhiteInBlackWhateverTheCallersColours) {
  // The caller draws red on blue, and so did the world before: the world gets the picture's
  // dot in black on white all the same, and the caller's port and colours come back.
  GrafPtr caller = NewImagePort(4, 4);
  SetPort(caller);
  const Rect frame{0, 0, 8, 8}, dot{2, 2, 4, 4};
  // Recorded while the port still has its starting colours. The red and blue are set only after
  // ClosePicture, so they are no part of the picture.
  PicHandle picture = OpenPicture(&frame);
  PaintRect(&dot);
  ClosePicture();
  ForeColor(redColor);
  BackColor(blueColor);
  RGBColor fore, back;
  GetForeColor(&fore);
  GetBackColor(&back);
  GWorldPtr world = nullptr;
  ASSERT_EQ(NewGWorld(&world, 32, &frame, nullptr, nullptr, 0), noErr);
  {
    // The inner block limits the lifetime of this object, so that it has ended before
    // DrawPictureOnWhite is called on the same world.
    const WorldDrawing drawing(world);
    ForeColor(redColor);
    BackColor(blueColor);
    // Fills the world with blue, so white at (6, 6), outside the dot, can only come from the call
    // under test.
    EraseRect(&frame);
  }
  DrawPictureOnWhite(world, picture, frame);
  EXPECT_EQ(PortPixel(world, 3, 3), kBlack);
  EXPECT_EQ(PortPixel(world, 6, 6), kWhite);
  GrafPtr now = nullptr;
  GetPort(&now);
  EXPECT_EQ(now, caller);
  RGBColor foreAfter, backAfter;
  GetForeColor(&foreAfter);
  GetBackColor(&backAfter);
  EXPECT_EQ(foreAfter, fore);
  EXPECT_EQ(backAfter, back);
  KillPicture(picture);
  DisposeGWorld(world);
  SetPort(nullptr);
  DisposePort(caller);
}

// The expected colour is searched for in the world's own table instead of being written out, so
// the test does not depend on which 256 colours the table holds.
TEST(GWorldTest, EightBitWorldsTakeTheNearestColourOfTheirTable) {
  Rect bounds{0, 0, 4, 4};
  GWorldPtr world = nullptr;
  ASSERT_EQ(NewGWorld(&world, 8, &bounds, nullptr, nullptr, 0), noErr);
  GrafPtr saved;
  GetPort(&saved);
  SetPort(world);
  RGBColor nearlyRed{0xEC00, 0x0100, 0x0200};
  RGBForeColor(&nearlyRed);
  PaintRect(&bounds);
  SetPort(saved);
  PixMapHandle pm = GetGWorldPixMap(world);
  RGBColor c = GetPixMapColor(pm, 1, 1);
  CTabHandle table = GetPixMapCTable(pm);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(CTabEntryCount(table), 256);
  // The entry nearest the colour asked for, by the distance of the channels' high bytes.
  auto distance = [&](const RGBColor& e) {
    // Only high bytes count, here 236, 1 and 2. A pure red entry of 255, 0, 0 would lie at 19 × 19
    // + 1 + 4 = 366.
    const int r = (e.red >> 8) - (nearlyRed.red >> 8), g = (e.green >> 8) - (nearlyRed.green >> 8),
              b = (e.blue >> 8) - (nearlyRed.blue >> 8);
    return r * r + g * g + b * b;
  };
  RGBColor nearest = (**table).ctTable[0].rgb;
  // Entry 0 is the starting candidate. The strict comparison keeps the earlier entry when two are
  // equally near.
  for (int i = 1; i < 256; ++i)
    if (distance((**table).ctTable[i].rgb) < distance(nearest)) nearest = (**table).ctTable[i].rgb;
  EXPECT_EQ(c, nearest);
  DisposeGWorld(world);
}

// A 4 x 1 one-bit source: black, white, black, white.
PixMapHandle Stripes() {
  // One row of four pixels, held in a two-byte row. The caller owns the result and disposes of it.
  Rect bounds{0, 0, 1, 4};
  PixMapHandle pm = NewPixMapBlock(bounds, 1, 2, 1);
  SetPixMapCTable(pm, GetCTable(1));
  // 0xA0 is 1010 0000 in binary. The leftmost pixel is the highest bit, and a set bit is black in
  // the one-bit table.
  GetPixBaseAddr(pm)[0] = char(0xA0);
  return pm;
}

// The destination starts grey so that three outcomes can be told apart: painted black, painted
// white, or left alone. Exclusive or gives a fourth, since 0x80 with all bits flipped is 0x7F.
TEST(CopyBitsTest, TransferModes) {
  const RGBColor grey{0x8080, 0x8080, 0x8080}, inverted{0x7F7F, 0x7F7F, 0x7F7F};
  struct Case {
    short mode;
    RGBColor onBlack, onWhite;  // the result where the source is black and where it is white
  } cases[] = {
      {srcCopy, kBlack, kWhite},   {srcOr, kBlack, grey},        {srcXor, inverted, grey},
      {srcBic, kWhite, grey},      {notSrcCopy, kWhite, kBlack}, {notSrcOr, grey, kBlack},
      {transparent, kBlack, grey},
  };
  PixMapHandle src = Stripes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    GrafPtr port = NewImagePort(4, 1);
    SetPort(port);
    RGBForeColor(&grey);
    Rect all{0, 0, 1, 4};
    PaintRect(&all);
    // Grey was needed only for the fill. The foreground colour takes part in copying a one-bit
    // source, so it goes back to black before CopyBits.
    ForeColor(blackColor);
    CopyBits(src, port, &all, &all, c.mode, nullptr);
    EXPECT_EQ(PortPixel(port, 0, 0), c.onBlack);
    EXPECT_EQ(PortPixel(port, 1, 0), c.onWhite);
    DisposePort(port);
  }
  DisposePixMap(src);
}

TEST(CopyBitsTest, ExclusiveOrTwiceRestores) {
  PixMapHandle src = Stripes();
  GrafPtr port = NewImagePort(4, 1);
  SetPort(port);
  RGBColor teal{0x1234, 0x8888, 0x9999};
  SetCPixel(0, 0, &teal);
  Rect all{0, 0, 1, 4};
  CopyBits(src, port, &all, &all, srcXor, nullptr);
  // The port keeps 0x12, 0x88 and 0x99. Flipping gives 0xED, 0x77 and 0x66, and each byte is
  // doubled when read as 16 bits. Restoring therefore brings back 0x1212, not the 0x1234 first
  // asked for.
  EXPECT_EQ(PortPixel(port, 0, 0), (RGBColor{0xEDED, 0x7777, 0x6666}));
  EXPECT_EQ(PortPixel(port, 1, 0), kWhite);
  CopyBits(src, port, &all, &all, srcXor, nullptr);
  EXPECT_EQ(PortPixel(port, 0, 0), (RGBColor{0x1212, 0x8888, 0x9999}));  // 8 bits a channel
  DisposePort(port);
  DisposePixMap(src);
}

TEST(CopyBitsTest, ScalesAndClipsToTheMask) {
  PixMapHandle src = Stripes();
  GrafPtr port = NewImagePort(8, 2);
  SetPort(port);
  // Both directions double, so source pixel 0 covers columns 0 and 1 in both rows, pixel 1 covers
  // columns 2 and 3, and so on.
  Rect srcRect{0, 0, 1, 4}, dstRect{0, 0, 2, 8};
  RgnHandle mask = NewRgn();
  // SetRectRgn takes left, top, right, bottom, unlike the order of a Rect's fields.
  SetRectRgn(mask, 0, 0, 6, 2);  // the last source pixel pair is cut off
  CopyBits(src, port, &srcRect, &dstRect, srcCopy, mask);
  const bool blackCols[8] = {true, true, false, false, true, true, false, false};
  for (int v = 0; v < 2; ++v)
    for (int h = 0; h < 8; ++h) {
      SCOPED_TRACE(testing::Message() << h << "," << v);
      EXPECT_EQ(PortPixel(port, h, v), blackCols[h] && h < 6 ? kBlack : kWhite);
    }
  DisposeRgn(mask);
  DisposePort(port);
  DisposePixMap(src);
}

TEST(CopyBitsTest, WorldToWindowKeepsTheColours) {
  Rect bounds{0, 0, 3, 3};
  GWorldPtr world = nullptr;
  ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
  RGBColor colour{0x1200, 0x3400, 0x5600};
  SetPort(world);
  SetCPixel(1, 1, &colour);
  GrafPtr window = NewImagePort(6, 6);
  SetPort(window);
  // Same size as the source but moved by three each way, so world pixel (1, 1) lands on (4, 4) and
  // the untouched (0, 0) on (3, 3).
  Rect dst{3, 3, 6, 6};
  CopyBits(GetGWorldPixMap(world), window, &bounds, &dst, srcCopy, nullptr);
  EXPECT_EQ(PortPixel(window, 4, 4), (RGBColor{0x1212, 0x3434, 0x5656}));
  EXPECT_EQ(PortPixel(window, 3, 3), kWhite);
  DisposePort(window);
  DisposeGWorld(world);
}

// The header's bytes, checked by an outside reader of the classic layout.
TEST(PixMapHeaderTest, LayoutMatchesTheClassicRecord) {
  // The fields get distinct values where possible, so that two swapped ones would show. Those not
  // set here keep their defaults, which the expected text below also checks.
  PixMapHeader h;
  h.rowBytes = int16_t(0x8000 | 101);
  h.bounds = Rect{1, 2, 41, 102};
  h.packType = 4;
  h.packSize = 0x01020304;
  h.pixelType = 0;
  h.pixelSize = 8;
  h.cmpCount = 1;
  h.cmpSize = 8;
  h.pmTable = 0xCAFE;
  uint8_t bytes[kPixMapHeaderBytes];
  WritePixMapHeader(h, bytes);
  // A round trip alone would miss a mistake made alike in writing and reading, hence the separate
  // reader below.
  EXPECT_EQ(ReadPixMapHeader(bytes), h);

  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "header", std::vector<uint8_t>(bytes, bytes + sizeof bytes));
  std::string out;
  ASSERT_EQ(
      testsupport::RunCommand("python3 -c \"import struct,sys; d=open(sys.argv[1],'rb').read(); "
                              "print(len(d), struct.unpack('>IH4hhhiiihhhhIII', d))\" " +
                                  (dir / "header").string(),
                              &out),
      0);
  // The format is big-endian without padding and adds up to 50 bytes. 32869 is 0x8000 + 101,
  // 16909060 is 0x01020304, 4718592 is 72 in 16.16 fixed point, and 51966 is 0xCAFE.
  EXPECT_EQ(
      out,
      "50 (50, 32869, 1, 2, 41, 102, 0, 4, 16909060, 4718592, 4718592, 0, 8, 1, 8, 0, 51966, 0)\n");
}

TEST(PixMapHeaderTest, ShortOrDamagedBlocksAreNotSound) {
  Rect bounds{0, 0, 4, 10};
  // Ten pixels of 8 bits in rows of 12 bytes, four rows, so the block needs 48 bytes after its
  // header.
  PixMapHandle pm = NewPixMapBlock(bounds, 8, 12, 4);
  EXPECT_TRUE(PixMapIsSound(pm));
  SetHandleSize(reinterpret_cast<Handle>(pm), kPixMapHeaderBytes + 12 * 3);  // a row short
  EXPECT_FALSE(PixMapIsSound(pm));
  EXPECT_EQ(GetPixMapColor(pm, 0, 3), kWhite);  // reads outside the rows it holds give white
  SetPixMapColor(pm, 0, 3, kBlack);             // and writes are dropped
  // The full size is restored first, so that the bad pixel size is the only thing left to make the
  // map unsound.
  SetHandleSize(reinterpret_cast<Handle>(pm), kPixMapHeaderBytes + 12 * 4);
  PixMapHeader h = GetPixMapHeader(pm);
  h.pixelSize = 3;
  SetPixMapHeader(pm, h);
  EXPECT_FALSE(PixMapIsSound(pm));
  DisposePixMap(pm);
  EXPECT_EQ(NewPixMapBlock(bounds, 8, 0x3FFF, 1), nullptr);
}

TEST(InverseTableTest, CellsPointAtTheNearestEntry) {
  CTabHandle table = GetCTable(4);
  // Starts empty; MakeITable is expected to resize it to fit.
  auto inverse = reinterpret_cast<ITabHandle>(NewHandle(0));
  ASSERT_EQ(MakeITable(table, inverse, 4), noErr);
  // Four bits for each of three channels make 16 × 16 × 16 = 4096 cells of one byte, indexed as
  // 0xRGB.
  ASSERT_EQ(GetHandleSize(reinterpret_cast<Handle>(inverse)), kITabHeaderBytes + 4096);
  // Dereferenced only after MakeITable, because resizing a handle can move its block.
  const uint8_t* p = reinterpret_cast<const uint8_t*>(*reinterpret_cast<Handle>(inverse));
  EXPECT_EQ(be::GetU16(p + 4), 4);
  EXPECT_EQ(p[kITabHeaderBytes + 0xFFF], 0);   // white
  EXPECT_EQ(p[kITabHeaderBytes + 0x000], 15);  // black
  EXPECT_EQ(MakeITable(table, inverse, 7), paramErr);
  DisposeHandle(reinterpret_cast<Handle>(inverse));
  DisposeCTable(table);
}

}  // namespace
