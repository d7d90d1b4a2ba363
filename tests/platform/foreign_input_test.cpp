// What other programs hand the program: clipboard text and images, and dropped file lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/PngIO.h"
#include "platform/Pictures.h"
#include "platform/ScrapImport.h"
#include "platform/UriList.h"
#include "support/TestSupport.h"

namespace {

using namespace std::string_literals;

// The CRC of PNG chunks (ISO 3309, as the PNG specification gives it).
uint32_t PngCrc(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFF;
}

TEST(ForeignClipboard, TextBecomesMacRomanWithCarriageReturns) {
  const struct {
    std::string utf8, scrap;
  } cases[] = {
      {"a\r\nb\nc\rd", "a\rb\rc\rd"},              // every line end one CR
      {"caf\xC3\xA9", "caf\x8E"},                  // é is 0x8E in Mac Roman
      {"\xE2\x82\xAC", "\xDB"},                    // € is 0xDB
      {"\xF0\x9F\x98\x80 x", "? x"},               // no Mac Roman form
      {"\r\n\r\n", "\r\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(ForeignTextToScrap(c.utf8), c.scrap) << c.utf8;
}

TEST(ForeignClipboard, ImagesBecomePicturesOfTheirSizeAndOthersNothing) {
  testsupport::TempDir dir;
  WritePng((dir / "i.png").string(), PixelImage{7, 3, std::vector<uint32_t>(21, 0xFF3366CC)});
  const std::vector<uint8_t> png = testsupport::ReadFileBytes(dir / "i.png");
  const std::optional<std::string> picture =
      ForeignImageToScrap(std::string(png.begin(), png.end()));
  ASSERT_TRUE(picture);
  PicHandle handle = nullptr;
  ASSERT_EQ(NewPictureFromBytes(reinterpret_cast<const uint8_t*>(picture->data()),
                                picture->size(), &handle),
            noErr);
  Rect frame;
  QDGetPictureBounds(handle, &frame);
  EXPECT_EQ(frame.right - frame.left, 7);
  EXPECT_EQ(frame.bottom - frame.top, 3);
  KillPicture(handle);
  EXPECT_FALSE(ForeignImageToScrap(""));
  EXPECT_FALSE(ForeignImageToScrap("no image at all"));
  // A PNG header that claims 40000 by 40000 pixels is refused before anything is decoded.
  std::string huge(png.begin(), png.end());
  for (int at : {16, 20}) huge.replace(size_t(at), 4, "\x00\x00\x9C\x40"s);
  const uint32_t crc = PngCrc(huge.substr(12, 17));  // the IHDR chunk's type and data
  for (int k = 0; k < 4; ++k) huge[size_t(29 + k)] = char(crc >> (24 - 8 * k));
  EXPECT_FALSE(ForeignImageToScrap(huge));
}

TEST(DroppedFileList, LocalPathsInOrderAndNothingElse) {
  const struct {
    std::string list;
    std::vector<std::string> paths;
  } cases[] = {
      {"file:///tmp/a.png\r\nfile:///tmp/b%20c.jpg\r\n", {"/tmp/a.png", "/tmp/b c.jpg"}},
      {"# a comment\r\nfile://localhost/etc/x\n", {"/etc/x"}},
      {"http://example.com/a.png\r\nfile://elsewhere.example/etc/x\r\n", {}},
      {"file:///tmp/caf%C3%A9", {"/tmp/caf\xC3\xA9"}},
      {"file:///tmp/a\0file:///tmp/b"s, {"/tmp/a"}},  // the text ends at a NUL
      {"file:///tmp/\xFF", {}},                         // no UTF-8: no list
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalPathsInUriList(c.list), c.paths) << c.list;
}

}  // namespace
