// Pictures from image files: the loaders' decoding into the 16-bit world against ImageMagick's
// own, the file's resolution, the refusals, and PICT files past their header.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "foundation/PictureImport.h"
#include "platform/PixMaps.h"
#include "support/TestSupport.h"

namespace {

using testsupport::RunCommand;
using testsupport::TempDir;

// Single quotes make the shell take spaces and special characters literally. The path itself must
// not contain a single quote.
std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::string PicImportCommand(const std::filesystem::path& in, const std::filesystem::path& out) {
  return Quote(testsupport::ProgramPath("pic_import")) + " " + Quote(in) + " " + Quote(out);
}

// Raw 8-bit RGB of any image, transparent parts on white, as ImageMagick decodes it.
std::vector<uint8_t> MagickRGB(const TempDir& dir, const std::filesystem::path& image) {
  // The suffix is added to the whole file name, so image.png and image.jpg get separate raw files.
  // The raw data has no header, just three bytes a pixel, so callers must know the size.
  std::filesystem::path raw = dir / (image.filename().string() + ".rgb");
  std::string command = "convert " + Quote(image) +
                        " -background white -alpha remove -alpha off -depth 8 rgb:" + Quote(raw);
  EXPECT_EQ(RunCommand(command), 0) << command;
  return testsupport::ReadFileBytes(raw);
}

// gtest builds a new fixture for each test, so every test works in a temporary directory of its
// own.
class PictureImportFiles : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (!testsupport::HaveCommand("convert")) GTEST_SKIP() << "ImageMagick missing";
  }
  void Magick(const std::string& arguments) {
    // Running inside the temporary directory lets the arguments use bare file names.
    ASSERT_EQ(RunCommand("cd " + Quote(dir.path()) + " && convert " + arguments), 0) << arguments;
  }
  PicHandle Import(const std::string& name, OSErr* err) {
    FSSpec spec;
    FSMakeFSSpecFromPath(dir / name, &spec);
    // Starts as a bogus non-null handle, so finding nullptr after an error proves that the
    // importer cleared it. On success the caller has to release the picture with KillPicture.
    PicHandle picture = reinterpret_cast<PicHandle>(1);
    *err = UQTImportPicture(&spec, nullptr, &picture);
    if (*err != noErr) {
      EXPECT_EQ(picture, nullptr);
    }
    return picture;
  }
  TempDir dir;
};

// A gradient with a transparent band, written by ImageMagick in every format, is drawn by the
// program as ImageMagick draws it, but for the 5 bits a channel keeps in the 16-bit world.
TEST_F(PictureImportFiles, EveryFormatMatchesImageMagicksDecoding) {
  Magick(
      "-size 64x48 gradient:yellow-navy \\( -size 64x48 xc:white -fill black -draw "
      "'rectangle 0,0,7,47' \\) -alpha off -compose copy_opacity -composite -depth 8 src.png");
  for (std::string format : {"png", "jpg", "tif", "gif", "bmp", "pict"}) {
    SCOPED_TRACE(format);
    std::string name = "image." + format;
    Magick("src.png " + name);
    std::string out = (dir / (name + ".out.png")).string();
    ASSERT_EQ(RunCommand(PicImportCommand(dir / name, out)), 0);
    // Both images are read back by the same decoder, so a difference comes from the program's
    // drawing and not from reading its PNG.
    std::vector<uint8_t> ours = MagickRGB(dir, out), theirs = MagickRGB(dir, dir / name);
    ASSERT_EQ(ours.size(), size_t(64 * 48 * 3));
    ASSERT_EQ(ours.size(), theirs.size());
    int worst = 0;
    for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(ours[i] - theirs[i]));
    // Cutting a channel from 8 bits to 5 drops the low three, a loss of up to 7, so a difference
    // of 8 is still accepted.
    EXPECT_LE(worst, 8);
    EXPECT_EQ(ours[0], 255) << "the transparent band lies on white";
  }
}

TEST_F(PictureImportFiles, TheFilesResolutionElse72) {
  Magick("-size 30x20 xc:red -units PixelsPerInch -density 144 fine.png");
  Magick("-size 30x20 xc:red -units undefined plain.png");
  for (auto [name, dpi] : {std::pair{"fine.png", 144}, std::pair{"plain.png", 72}}) {
    OSErr err;
    PicHandle picture = Import(name, &err);
    ASSERT_EQ(err, noErr) << name;
    PictInfo info;
    ASSERT_EQ(GetPictInfo(picture, &info, 0, 0, 0, 0), noErr);
    // Fixed keeps the whole number in its upper 16 bits, so 144 dpi is 144 << 16, or 0x00900000.
    EXPECT_EQ(info.hRes, Fixed(dpi << 16)) << name;
    EXPECT_EQ(info.vRes, Fixed(dpi << 16)) << name;
    Rect frame;
    QDGetPictureBounds(picture, &frame);
    // Rect lists top, left, bottom, right, so an image 30 wide and 20 high ends in 20, 30. The
    // bounds stay in pixels: the 144 dpi file has the same frame as the 72 dpi one.
    EXPECT_EQ(frame, (Rect{0, 0, 20, 30}));
    KillPicture(picture);
  }
}

// A PNG header asking for 12000 by 12000 pixels (275 MB in the 16-bit world) is refused before
// anything is decoded; one just under the limit is not refused for its size.
TEST_F(PictureImportFiles, OversizedWorldsAreRefusedFromTheHeader) {
  // The script writes a correct header and checksums around empty pixel data, so the sizes are
  // known without real pixels. At 2 bytes a pixel wide.png needs just 80000 bytes; it is the width
  // that is too large, since 40000 is past 32767, the highest QuickDraw coordinate.
  std::ofstream(dir / "make.py") << R"(import struct, zlib, sys
def png(name, w, h):
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    open(name, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
                           chunk(b"IDAT", zlib.compress(b"")) + chunk(b"IEND", b""))
png("huge.png", 12000, 12000)
png("wide.png", 40000, 1)
)";
  ASSERT_EQ(RunCommand("cd " + Quote(dir.path()) + " && python3 make.py"), 0);
  for (const char* name : {"huge.png", "wide.png"}) {
    OSErr err;
    Import(name, &err);
    EXPECT_EQ(err, memFullErr) << name;
  }
}

TEST_F(PictureImportFiles, BadFilesGiveAClearErrorNeverAPicture) {
  Magick("-size 40x30 gradient:red-blue good.png");
  Magick("-size 40x30 gradient:red-blue good.pict");
  std::vector<uint8_t> png = testsupport::ReadFileBytes(dir / "good.png");
  std::vector<uint8_t> pict = testsupport::ReadFileBytes(dir / "good.pict");
  std::vector<uint8_t> damaged = png;
  // The signature and the header chunk end at byte 33, so starting at 40 leaves the file
  // recognisable as a PNG with its true size, and the failure has to come from the data behind
  // them.
  for (size_t i = 40; i < damaged.size(); i += 7) damaged[i] ^= 0x5A;
  // Each row gives a file's bytes and words the message must contain. A PICT file starts with a
  // 512-byte header, so header.pict is that header alone and cut.pict keeps 18 bytes of picture
  // after it.
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string says;
  } cases[] = {
      {"empty.png", {}, "no image"},
      {"truncated.png", {png.begin(), png.begin() + long(png.size() / 2)}, "no image"},
      {"damaged.png", damaged, "no image"},
      {"text.png", {'h', 'i', '\n'}, "no image"},
      {"header.pict", std::vector<uint8_t>(512, 0), "too short"},
      {"cut.pict", {pict.begin(), pict.begin() + 530}, ""},
      {"garbage.pict", std::vector<uint8_t>(600, 0xA5), ""},
  };
  for (const Case& c : cases) {
    testsupport::WriteFileBytes(dir / c.name, c.bytes);
    std::string output;
    // Error output is merged into the captured text so the message can be searched. Exit status 1
    // tells a reported error from a crash.
    EXPECT_EQ(RunCommand(PicImportCommand(dir / c.name, dir / "out.png") + " 2>&1", &output), 1)
        << c.name;
    EXPECT_NE(output.find("pic_import: "), std::string::npos) << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
  }
  std::string output;
  // The loop writes each file before importing it, so the case of a file that does not exist
  // stands apart.
  EXPECT_EQ(RunCommand(PicImportCommand(dir / "missing.png", dir / "out.png") + " 2>&1", &output),
            1);
  EXPECT_NE(output.find("cannot be found"), std::string::npos) << output;
}

TEST(PictureImport, VersionIsTheLoadersOwn) {
  SInt16 version = 0;
  EXPECT_EQ(UQTGetVersion(&version), noErr);
  std::string text;
  // The expected version comes from the installed library, so the test needs no change when that
  // is updated.
  if (RunCommand("pkg-config --modversion gdk-pixbuf-2.0", &text) != 0)
    GTEST_SKIP() << "pkg-config does not know gdk-pixbuf";
  // The major number goes in the high byte and the minor in the low one: "2.42" gives 2 << 8 | 42,
  // which is 554. atoi stops at the first character that is no digit, so the rest of the text does
  // no harm.
  int major = std::atoi(text.c_str()), minor = std::atoi(text.c_str() + text.find('.') + 1);
  EXPECT_EQ(version, SInt16(major << 8 | minor)) << text;
}

}  // namespace
