// Record pictures as JPEG data and back, checked against ImageMagick's reading and writing of
// the same JPEG files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/JpegPictures.h"
#include "platform/QuickDraw.h"
#include "support/TestSupport.h"

namespace {

// Red on the left half, blue on the right, w by h.
PicHandle HalvesPicture(short w, short h) {
  GrafPtr saved;
  GetPort(&saved);
  // Recording needs a current port, but the drawing goes into the picture, so one pixel is enough.
  GrafPtr port = NewImagePort(1, 1);
  SetPort(port);
  const Rect frame{0, 0, h, w};
  PicHandle picture = OpenPicture(&frame);
  // The halves share the edge at w / 2, column 32 for a width of 64; an odd width gives the right
  // one the extra column.
  Rect left{0, 0, h, short(w / 2)}, right{0, short(w / 2), h, w};
  ForeColor(redColor);
  PaintRect(&left);
  ForeColor(blueColor);
  PaintRect(&right);
  ClosePicture();
  // The earlier port is made current again before this one is disposed of.
  SetPort(saved);
  DisposePort(port);
  return picture;
}

// Copies the bytes into a new handle, which the caller must dispose of.
Handle HandleOf(const std::vector<uint8_t>& bytes) {
  Handle h = NewHandle(Size(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), *h);
  return h;
}

// Keeps a path with spaces one word for the shell.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

class JpegPictures : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running; the failure tests below use no fixture and
    // run without ImageMagick.
    if (!testsupport::HaveCommand("convert")) GTEST_SKIP() << "ImageMagick missing";
  }
  // ImageMagick's reading of one pixel of a file, as "r,g,b" in 0..255.
  std::string Pixel(const std::filesystem::path& file, int x, int y) {
    std::string out;
    // Prints red and then blue with one comma between, each scaled from 0..1 to 0..255; the
    // callers parse exactly that shape.
    testsupport::RunCommand("convert " + Quoted(file) + " -format '%[fx:int(255*p{" +
                                std::to_string(x) + "," + std::to_string(y) +
                                "}.r)],%[fx:int(255*p{" + std::to_string(x) + "," +
                                std::to_string(y) + "}.b)]' info:",
                            &out);
    return out;
  }
  testsupport::TempDir dir;
};

TEST_F(JpegPictures, APictureBecomesJpegAtQuality85WithItsColours) {
  PicHandle picture = HalvesPicture(64, 48);
  Handle jpeg = PictureToJPEGImage(picture);
  KillPicture(picture);
  ASSERT_TRUE(jpeg);
  const std::filesystem::path file = dir / "halves.jpg";
  // The unnamed stream closes at the end of this statement, so the file is complete before
  // identify opens it.
  std::ofstream(file, std::ios::binary).write(*jpeg, GetHandleSize(jpeg));
  DisposeHandle(jpeg);
  std::string out;
  ASSERT_EQ(testsupport::RunCommand("identify -format '%m %w %h %Q' " + Quoted(file), &out), 0);
  EXPECT_EQ(out, "JPEG 64 48 85");
  // Red and blue away from the edge between them (JPEG blurs it a little).
  std::istringstream left(Pixel(file, 8, 24)), right(Pixel(file, 56, 24));
  int r = 0, b = 0;
  char comma;
  left >> r >> comma >> b;
  // JPEG is lossy, so the colours are held to ranges. Columns 8 and 56 both lie 24 from the edge
  // at column 32.
  EXPECT_GT(r, 200);
  EXPECT_LT(b, 60);
  right >> r >> comma >> b;
  EXPECT_LT(r, 60);
  EXPECT_GT(b, 200);
}

TEST_F(JpegPictures, ImageMagicksJpegBecomesAPictureOfItsSize) {
  const std::filesystem::path file = dir / "in.jpg";
  ASSERT_EQ(testsupport::RunCommand("convert -size 90x30 xc:red " + Quoted(file)), 0);
  Handle data = HandleOf(testsupport::ReadFileBytes(file));
  PicHandle picture = JPEGImageToPicture(data);
  // The data goes before the picture is used, so the picture must stand without it.
  DisposeHandle(data);
  ASSERT_TRUE(picture);
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  // 90x30 is width by height, while a Rect holds top, left, bottom, right.
  EXPECT_EQ(frame, (Rect{0, 0, 30, 90}));
  // Round trip: the picture drawn is still red.
  Handle again = PictureToJPEGImage(picture);
  KillPicture(picture);
  ASSERT_TRUE(again);
  std::ofstream(dir / "again.jpg", std::ios::binary).write(*again, GetHandleSize(again));
  DisposeHandle(again);
  std::istringstream pixel(Pixel(dir / "again.jpg", 45, 15));
  int r = 0, b = 0;
  char comma;
  pixel >> r >> comma >> b;
  EXPECT_GT(r, 200);
  EXPECT_LT(b, 60);
}

TEST(JpegPictureFailures, NothingOrDamagedDataGivesNull) {
  EXPECT_EQ(PictureToJPEGImage(nullptr), nullptr);
  EXPECT_EQ(JPEGImageToPicture(nullptr), nullptr);
  Handle empty = NewHandle(0);
  EXPECT_EQ(JPEGImageToPicture(empty), nullptr);
  DisposeHandle(empty);
  // The start of a JPEG, cut off inside its first segment's length.
  Handle truncated = HandleOf({0xFF, 0xD8, 0xFF, 0xE0, 0x00});
  EXPECT_EQ(JPEGImageToPicture(truncated), nullptr);
  DisposeHandle(truncated);
  Handle junk = HandleOf({'P', 'I', 'C', 'T'});
  EXPECT_EQ(JPEGImageToPicture(reinterpret_cast<Handle>(junk)), nullptr);
  PicHandle damaged = reinterpret_cast<PicHandle>(junk);  // no picture's bytes
  EXPECT_EQ(PictureToJPEGImage(damaged), nullptr);
  // Both names refer to one handle, so it is disposed of once, and the failed conversions must
  // have left it allocated.
  DisposeHandle(junk);
}

}  // namespace
